// Gadgets: the numbered controls on the program's windows. A gadget is made on
// the window being filled, which is the window opened last unless another one
// is chosen. Opening a window number again closes the old window with its
// gadgets. Each gadget keeps one pointer of user data.
#pragma once

#include <memory>
#include <string>

#include "platform/pixels.h"

constexpr int NoGadget = -1;

// The type of a canvas's gadget event. A canvas reports its mouse buttons
// after the button's own message; the left button up also carries the mouse
// position in the canvas's client coordinates.
constexpr int CanvasMouseEnter = 0x10001;
constexpr int CanvasMouseLeave = 0x10002;
constexpr int CanvasLeftButtonDown = 0x10004;
constexpr int CanvasLeftButtonUp = 0x10005;
constexpr int CanvasRightButtonDown = 0x10007;
constexpr int CanvasRightButtonUp = 0x10008;
// Space or Enter while a canvas that is a Tab stop has the keyboard focus;
// held keys do not repeat it.
constexpr int CanvasKeyPress = 0x10010;

// The type of a control's gadget event: a button or check box was clicked, a
// list's selection changed, a track bar moved.
constexpr int GadgetChanged = 0;

// How far a drop-down list may open, in pixels.
constexpr int ListOpenHeight = 350;

// Later gadgets go to this window.
void FillWindowWithGadgets(int window);

// The window's system controls draw in the default GUI font made for this
// DPI, and its drop-down lists open ListOpenHeight pixels of a 96-DPI screen
// at this DPI: the gadgets it has and those made later. Until this is called
// they take the system's own default GUI font and open ListOpenHeight.
void SetWindowGadgetDpi(int window, int dpi);
// The DPI set for the window's gadgets; 0 while none was set.
int WindowGadgetDpi(int window);

// Captions, texts and list items are the program's own texts
// (platform/program_text.h).
// Each creator returns the gadget's number, or NoGadget when it failed (no
// window being filled, say). The number NoGadget asks for the lowest free
// number; a gadget already of the given number is destroyed first.
int CreateGroupBox(int gadget, int x, int y, int width, int height, const std::string& caption);
int CreateCheckBox(int gadget, int x, int y, int width, int height, const std::string& text);
int CreateLabel(int gadget, int x, int y, int width, int height, const std::string& text);
int CreateTrackBar(int gadget, int x, int y, int width, int height, int minimum, int maximum);
int CreateDropDownList(int gadget, int x, int y, int width, int height);
int CreateButton(int gadget, int x, int y, int width, int height, const std::string& text);
// The system's hotkey control (msctls_hotkey32), a Tab stop. Its state is a
// key combination: MOD_ALT, MOD_CONTROL and MOD_SHIFT times 256 plus the
// virtual key, 0 for none. The control cannot hold the Windows key: a state
// with MOD_WIN shows without it.
int CreateHotkeyControl(int gadget, int x, int y, int width, int height);
// A canvas: a child showing a 32-bit pixel buffer, no Tab stop. From a left
// press on it to the release it holds the mouse capture.
int CreateCanvas(int gadget, int x, int y, int width, int height);

// The canvas becomes a Tab stop in its place in the order of creation and
// reports Space and Enter as CanvasKeyPress.
void MakeCanvasTabStop(int gadget);

bool GadgetExists(int gadget);
// Whether the gadget has the keyboard focus.
bool GadgetFocused(int gadget);
// A drop-down list's items, appended in order; an item's index is its place.
void AddGadgetItem(int gadget, const std::string& text);

// The state as a number: 1 or 0 for a check box (any non-zero value checks
// it), the selected index or -1 for a list (an index outside the items
// selects none), the position for a track bar (kept inside its range; the
// track bar is redrawn), the combination for a hotkey control. 0 for other
// gadgets.
int GetGadgetState(int gadget);
void SetGadgetState(int gadget, int state);

// The gadget keeps its data until it is destroyed, with its window or
// by a new gadget of its number.
void SetGadgetData(int gadget, std::shared_ptr<void> data);
void* GetGadgetData(int gadget);

// A canvas presents itself to screen readers as a push button with this name
// and value (program texts); its place and focus are its own. A new value
// is announced as a change of value.
void SetGadgetAccessibleName(int gadget, const std::string& name);
void SetGadgetAccessibleValue(int gadget, const std::string& value);

void SetGadgetBounds(int gadget, int x, int y, int width, int height);
// Disabling also ends a mouse capture the gadget holds.
void EnableGadget(int gadget, bool enabled);

// A canvas's pixels for drawing; an empty view when the canvas cannot be
// drawn on. StopCanvasDrawing shows what was drawn.
PixelView StartCanvasDrawing(int gadget);
void StopCanvasDrawing(int gadget);
