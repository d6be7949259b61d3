#pragma once

// Repaints IconCanvas when a repaint was requested, and places every item.
void PaintBar();

// Places every item in its cell (DrawX, DrawY) for the plate's size and the
// display's scale, as the next repaint will draw it.
void PlaceItems();
