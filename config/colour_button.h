// The colour button: a canvas on ConfigWindow that shows a colour as a
// rounded swatch in a three-ring bevel, looks hovered and pressed like a push
// button, and opens the colour dialog when clicked. The rings' insets are
// lengths of a 96-DPI screen, scaled like the controls of its window.
#pragma once

#include <cstdint>
#include <string>

#include "platform/gui.h"

// Attached to its canvas as the gadget's data.
struct ColourButtonRecord {
  std::int32_t gadget = 0;
  std::int32_t x = 0, y = 0;  // in the window's client area
  std::int32_t width = 0, height = 0;
  std::int32_t colour = 0;  // 0x00BBGGRR
};

struct ColourButtonState {
  // One for all colour buttons: a left press on one was reported and its
  // release not yet.
  bool ColourButtonPressed = false;
};

extern ColourButtonState colourButtonState;
void ResetColourButtonState();

// Makes the canvas on the window being filled; NoGadget asks the runtime for
// a free number. Returns the gadget number, NoGadget when no canvas was made.
int CreateColourButton(int gadget, int x, int y, int width, int height, int colour);
// Moves and sizes the button; it draws itself at the new size next time.
void SetColourButtonBounds(int gadget, int x, int y, int width, int height);
// 0 for a gadget that is no colour button; setting changes nothing then. The
// new colour shows at the next ColourButtonEvent.
int GetButtonColour(int gadget);
void SetButtonColour(int gadget, int colour);

// The colour as screen readers read the button's value, in 8-bit decimals:
// "Rot 205, Grün 205, Blau 205".
std::string ColourValueText(int colour);

// Handles the main loop's event for the button and repaints it; `window`
// holds the button. 1 when the user picked a colour during this call.
int ColourButtonEvent(int gadget, const Event& event, int window);
