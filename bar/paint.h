#pragma once

#include <vector>

// What a repaint showed of what changes with no event: the running marks, and
// whether the hover frame had its pressed look.
struct TimedLook {
  std::vector<bool> marks;  // per item in bar order; empty with the marks off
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

// The repaint timer's tick: requests a repaint only where a running mark or
// the hover frame's pressed look would change; with the marks off it takes
// no process list.
void RepaintWhatTimeChanged();
