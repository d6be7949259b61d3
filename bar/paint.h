#pragma once

#include <vector>

// What a repaint showed of what changes with no event: the running marks, and
// the hover frame with its pressed look. The frame's box is wider than the
// hit box, so the pointer can enter or leave it without a change of hit.
struct TimedLook {
  std::vector<bool> marks;  // per item in bar order; empty with the marks off
  int hoverFrame = -1;      // the item whose frame is drawn
  bool hoverPressed = false;
  bool operator==(const TimedLook&) const = default;
};

struct PaintState {
  TimedLook shown;  // by the last repaint
};

extern PaintState paintState;
void ResetPaintState();

// Repaints IconCanvas when a repaint was requested, and places every item.
void PaintBar();

// How many cells a row of the bar holds: items fill the rows in bar order.
int ItemColumns();

// Places every item in its cell (DrawX, DrawY) for the plate's size and the
// display's scale, as the next repaint will draw it.
void PlaceItems();

// The repaint timer's tick: requests a repaint only where a running mark or
// the hover frame or its pressed look would change; with the marks off it takes
// no process list.
void RepaintWhatTimeChanged();
