// The mouse buttons as the messages name them and as GetAsyncKeyState reads
// them. The messages follow the user's choice of primary button (the system
// swaps them for a left-handed user); GetAsyncKeyState reads the physical
// buttons. Both backends ask for a button's state through these.
#pragma once

#include "platform/windows_values.h"

// The virtual key of the button whose messages are the left button's.
constexpr int LeftButtonKey(bool buttonsSwapped) {
  return buttonsSwapped ? VirtualKeyRightButton : VirtualKeyLeftButton;
}

// The virtual key of the button whose messages are the right button's.
constexpr int RightButtonKey(bool buttonsSwapped) {
  return buttonsSwapped ? VirtualKeyLeftButton : VirtualKeyRightButton;
}
