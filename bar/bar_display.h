// The display the bar stands on. An edge bar stands on the display that the
// setting "Bildschirm" names, or on the primary display when it names none or
// one that is not connected; the setting stays, so the bar goes back when the
// display returns. A free bar stands wherever it was put, on the display it
// overlaps most.
#pragma once

#include "platform/screen.h"

// Reads the displays, keeps the bar's display and its work area for the
// layout, and returns that display (its DPI is the bar's scale).
DisplayInfo MeasureBarDisplay();

// A free bar that does not stand wholly on one display's work area moves,
// keeping its size, the shortest way onto one. True when it moved.
bool KeepFreeBarReachable();
