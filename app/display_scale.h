// A display scale that changes while the bar runs.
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
