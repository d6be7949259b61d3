// The main loop's state, shared with the steps that request a repaint or quit.
#pragma once

struct LoopState {
  int RedrawFlag = 0;  // asks the next pass for one repaint of IconCanvas
  int QuitFlag = 0;    // ends the loop after the current pass
  int HoverIndex = 0;  // the hit that the last pass stored
  int currentEvent = 0;
  int KeyboardFocus = -1;  // the entry with the focus frame; -1 outside keyboard mode
  bool pointerWasAtBar = false;  // as the previous wait found it
};

extern LoopState loopState;
void ResetLoopState();
