// ConfigWindow: one gadget per setting, and the two buttons that apply them.
#pragma once

#include <string>
#include <vector>

#include "platform/gui.h"

// The configuration window's gadgets.
constexpr int GeneralGroup = 1;
constexpr int TopmostBox = 2;
constexpr int AutostartBox = 3;
constexpr int AutoHideBox = 4;
constexpr int BorderBox = 5;
constexpr int ViewGroup = 6;
constexpr int MarkRunningBox = 7;
constexpr int ColourLabel = 8;
constexpr int TransparencyLabel = 9;
constexpr int PositionLabel = 10;
constexpr int IconSizeLabel = 11;
constexpr int ColourButton = 12;
constexpr int TransparencySlider = 13;
constexpr int PositionCombo = 14;
constexpr int IconSizeCombo = 15;
constexpr int ApplyButton = 16;
constexpr int SaveButton = 17;
constexpr int DisplayLabel = 18;
constexpr int DisplayCombo = 19;
constexpr int HotkeyLabel = 20;
constexpr int HotkeyControl = 21;
constexpr int HotkeyNote = 22;

struct ConfigWindowState {
  int dpi = 0;  // the scale the open window's gadgets are laid out for
  // The display each entry of DisplayCombo stands for, by the system's name;
  // "" for the primary display.
  std::vector<std::string> displayNames;
  int shownHotkey = 0;  // the combination HotkeyControl was filled with
};

extern ConfigWindowState configWindowState;
void ResetConfigWindowState();

// Opens ConfigWindow centred on the screen, replacing one that is open, and
// creates its gadgets; no box checked, no item selected. Its size, its
// gadgets and their font follow the display's scale. Returns 0.
int OpenConfigWindow();

// Sizes the open ConfigWindow, its gadgets and their font anew for the
// display's scale.
void ScaleConfigWindow();

// The open ConfigWindow's own display changed its scale to dpi: the window
// takes the outer rectangle that the system suggests and lays its gadgets
// out at that scale, keeping what the user set in them. A report without a
// rectangle (a change of the display settings) changes nothing here: the
// window then follows the bar's scale.
void FollowConfigWindowScale(int dpi, const Rect& suggested);

// Shows the settings in the gadgets of the open ConfigWindow.
void FillConfigGadgets();

// The display the entry chosen in DisplayCombo stands for; the setting as it
// is when none is chosen.
std::string ChosenDisplayName();

// The hotkey as HotkeyControl sets it. The control cannot show the Windows
// key, so an unchanged control keeps the setting whole.
int ChosenHotkey();

// The note beside HotkeyControl: shown when the hotkey could not be
// registered, empty otherwise.
void ShowHotkeyNote(bool refused);
