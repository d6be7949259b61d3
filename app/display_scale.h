// A display scale, a work area and displays that change while the bar runs.
#pragma once

#include "platform/gui.h"

// The bar's windows report the DPI of the display the bar stands on. At a
// new DPI the entries' icons are looked up and drawn again, the bar is laid
// out again at its edge (a free bar keeps its place, or takes the one the
// system suggests with the report), the icons' places are set at once, the
// balloon closes and takes a font of the new DPI, and an open configuration
// window is sized anew. The configuration window's own report lays that
// window out at its display's scale; reports of other windows change nothing.
void ChangeDisplayScale(const Event& event);

// The bar measures its display again, takes that display's scale, and is
// laid out again in its work area, where a free bar is kept within reach.
void FollowBarDisplay();

// The displays, a work area or a scale changed: the plate's report makes the
// bar follow its display; the other windows hear the same and change nothing.
void FollowDisplayChange(const Event& event);

// Lays the bar out in its display's work area, measured now, and keeps a
// free bar within reach; at start-up and after every change of the displays.
void PlaceBarOnItsDisplay();
