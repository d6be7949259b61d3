#pragma once

// Repaints IconCanvas when a repaint was requested, and places every item.
void PaintBar();
