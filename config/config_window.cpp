/*
 * Builds ConfigWindow from the GadgetPlaces table, whose lengths are given at 96 DPI and scaled to
 * configWindowState.dpi. OpenConfigWindow must run before FillConfigGadgets, which shows the
 * settings. ChosenHotkey and ChosenDisplayName read the user's choices back out. Two parts of
 * configWindowState tie these together: displayNames runs parallel to the DisplayCombo entries,
 * and shownHotkey holds what the hotkey control was filled with. ScaleConfigWindow and
 * FollowConfigWindowScale lay the same table out again at a new DPI without recreating the
 * gadgets.
 */
#include "config/config_window.h"

#include <algorithm>

#include "bar/geometry.h"
#include "bar/scale.h"
#include "config/colour_button.h"
#include "config/display_choices.h"
#include "platform/gui.h"
#include "platform/screen.h"
#include "settings/settings.h"

// Shared by every function here; dpi must be set before any length is scaled.
ConfigWindowState configWindowState;

void ResetConfigWindowState() { configWindowState = ConfigWindowState{}; }

namespace {

// Lengths of a 96-DPI screen, scaled to the window's DPI.
constexpr int ClientWidth = 535;
constexpr int ClientHeight = 220;
// The colour the button shows from creation until FillConfigGadgets sets the saved one.
constexpr int DefaultColour = 13487565;

enum class GadgetKind { GroupBox, CheckBox, Label, ColourButton, TrackBar, DropDownList, Button, Hotkey };

// x, y, width and height are 96-DPI lengths. text is the caption, or the accessible name for the
// colour button, and is unused by the kinds that take no text.
struct GadgetPlace {
  int gadget;
  GadgetKind kind;
  int x, y, width, height;
  const char* text;
};

// In the order of creation, which is also the Tab order: "Aktive Programme
// markieren" comes before "Rahmen zeichnen". The labels are wide enough for
// their text in the controls' font at every scale; the font grows with the
// DPI as the lengths do.
constexpr GadgetPlace GadgetPlaces[] = {
    {GeneralGroup, GadgetKind::GroupBox, 10, 10, 215, 150, "Allgemein"},
    {TopmostBox, GadgetKind::CheckBox, 20, 30, 195, 20, "Immer im Vordergrund"},
    {AutostartBox, GadgetKind::CheckBox, 20, 50, 195, 20, "Autostart"},
    {AutoHideBox, GadgetKind::CheckBox, 20, 70, 195, 20, "Automatisch ausblenden"},
    {MarkRunningBox, GadgetKind::CheckBox, 20, 90, 195, 20, "Aktive Programme markieren"},
    {BorderBox, GadgetKind::CheckBox, 20, 110, 195, 20, "Rahmen zeichnen"},
    {HotkeyLabel, GadgetKind::Label, 20, 133, 80, 20, "Tastenk\xFC" "rzel"},
    {HotkeyControl, GadgetKind::Hotkey, 105, 130, 110, 20, ""},
    {HotkeyNote, GadgetKind::Label, 10, 165, 185, 40, ""},
    {ViewGroup, GadgetKind::GroupBox, 240, 10, 285, 150, "Ansicht"},
    {ColourLabel, GadgetKind::Label, 250, 33, 110, 20, "Hintergrundfarbe"},
    {TransparencyLabel, GadgetKind::Label, 250, 58, 110, 20, "Transparenz"},
    {PositionLabel, GadgetKind::Label, 250, 83, 110, 20, "Fensterposition"},
    {IconSizeLabel, GadgetKind::Label, 250, 108, 110, 20, "Icongr\xF6" "sse"},
    {ColourButton, GadgetKind::ColourButton, 365, 30, 150, 20, "Hintergrundfarbe"},
    {TransparencySlider, GadgetKind::TrackBar, 365, 52, 150, 25, ""},
    {PositionCombo, GadgetKind::DropDownList, 365, 80, 150, 20, ""},
    {IconSizeCombo, GadgetKind::DropDownList, 365, 105, 150, 20, ""},
    {DisplayLabel, GadgetKind::Label, 250, 133, 110, 20, "Bildschirm"},
    {DisplayCombo, GadgetKind::DropDownList, 365, 130, 150, 20, ""},
    {ApplyButton, GadgetKind::Button, 345, 180, 180, 30, "\xDC" "bernehmen"},
    {SaveButton, GadgetKind::Button, 200, 180, 125, 30, "Speichern"},
};

// Reads configWindowState.dpi, so callers set it first.
int AtWindowScale(int length) { return ScaleLength(length, configWindowState.dpi); }

void CreateGadget(const GadgetPlace& place) {
  const int x = AtWindowScale(place.x), y = AtWindowScale(place.y);
  const int width = AtWindowScale(place.width), height = AtWindowScale(place.height);
  switch (place.kind) {
    case GadgetKind::GroupBox: CreateGroupBox(place.gadget, x, y, width, height, place.text); break;
    case GadgetKind::CheckBox: CreateCheckBox(place.gadget, x, y, width, height, place.text); break;
    case GadgetKind::Label: CreateLabel(place.gadget, x, y, width, height, place.text); break;
    case GadgetKind::ColourButton:
      // Screen readers name the button as its label does.
      CreateColourButton(place.gadget, x, y, width, height, DefaultColour);
      SetGadgetAccessibleName(place.gadget, place.text);
      break;
    // The slider's range is 1 to 255, so the transparency read from it is never 0.
    case GadgetKind::TrackBar: CreateTrackBar(place.gadget, x, y, width, height, 1, 255); break;
    case GadgetKind::DropDownList: CreateDropDownList(place.gadget, x, y, width, height); break;
    case GadgetKind::Button: CreateButton(place.gadget, x, y, width, height, place.text); break;
    case GadgetKind::Hotkey: CreateHotkeyControl(place.gadget, x, y, width, height); break;
  }
}

// The colour button goes through SetColourButtonBounds because it hit-tests and paints from the
// bounds stored in its record; moving the canvas alone would leave those stale.
void PlaceGadget(const GadgetPlace& place) {
  const int x = AtWindowScale(place.x), y = AtWindowScale(place.y);
  const int width = AtWindowScale(place.width), height = AtWindowScale(place.height);
  if (place.kind == GadgetKind::ColourButton) {
    SetColourButtonBounds(place.gadget, x, y, width, height);
  } else {
    SetGadgetBounds(place.gadget, x, y, width, height);
  }
}

void AddItems(int gadget, std::initializer_list<const char*> items) {
  for (const char* item : items) AddGadgetItem(gadget, item);
}

// Entries are added to a freshly created, empty DisplayCombo. Clearing displayNames first keeps
// index k of the names on entry k of the list.
void AddDisplayChoices() {
  configWindowState.displayNames.clear();
  for (const DisplayChoice& choice : DisplayChoices(ConnectedDisplays(), settingsState.settings.Bildschirm)) {
    AddGadgetItem(DisplayCombo, choice.text);
    configWindowState.displayNames.push_back(choice.name);
  }
}

// A name not found gives 0, the primary display's entry. The saved name is always found, because
// DisplayChoices appends it when it is not connected.
int DisplayIndex(const std::string& name) {
  const std::vector<std::string>& names = configWindowState.displayNames;
  const auto found = std::ranges::find(names, name);
  return found == names.end() ? 0 : static_cast<int>(found - names.begin());
}

void PlaceGadgetsAtScale(int dpi) {
  // Stored before PlaceGadget runs, because AtWindowScale reads it.
  configWindowState.dpi = dpi;
  SetWindowGadgetDpi(ConfigWindow, dpi);
  for (const GadgetPlace& place : GadgetPlaces) PlaceGadget(place);
}

// The window keeps its top-left corner and what the user set in it.
void ResizeAtScale(int dpi) {
  SetWindowSize(ConfigWindow, ScaleLength(ClientWidth, dpi), ScaleLength(ClientHeight, dpi));
  PlaceGadgetsAtScale(dpi);
}

}  // namespace

int OpenConfigWindow() {
  // Set before OpenWindow, whose client size is already scaled through AtWindowScale.
  configWindowState.dpi = DisplayDpi();
  if (!OpenWindow(ConfigWindow, 0, 0, AtWindowScale(ClientWidth), AtWindowScale(ClientHeight),
                  "Vorlix - Konfiguration", WindowCaption | WindowCentred, NoWindow)) {
    return 0;
  }
  // The colour button's ring insets read this window DPI.
  SetWindowGadgetDpi(ConfigWindow, configWindowState.dpi);
  for (const GadgetPlace& place : GadgetPlaces) CreateGadget(place);
  AddItems(PositionCombo, {"Oben", "Unten", "Links", "Rechts", "Frei - vertikal", "Frei - horizontal"});
  AddItems(IconSizeCombo, {"32*32", "24*24", "16*16"});
  AddDisplayChoices();
  // Returns 0 whether or not the window opened.
  return 0;
}

void ScaleConfigWindow() {
  if (WindowExists(ConfigWindow)) ResizeAtScale(DisplayDpi());
}

// Windows scales the frame of a window moved to a display of another scale
// and suggests its new outer rectangle, in which the client area has the
// new scale's size; the gadgets then follow inside it.
void FollowConfigWindowScale(int dpi, const Rect& suggested) {
  // A rectangle with no width or height stands for a report without one.
  if (!WindowExists(ConfigWindow) || suggested.Width() <= 0 || suggested.Height() <= 0) return;
  SetWindowOuterBounds(ConfigWindow, suggested);
  // A DPI below BaseDpi, such as 0, is laid out at BaseDpi.
  PlaceGadgetsAtScale(dpi >= BaseDpi ? dpi : BaseDpi);
}

void FillConfigGadgets() {
  const Settings& settings = settingsState.settings;
  SetGadgetState(TopmostBox, settings.ImVordergrund);
  SetGadgetState(AutostartBox, settings.Autostart);
  SetGadgetState(AutoHideBox, settings.AutomAusblenden);
  SetGadgetState(MarkRunningBox, settings.AktiveProgrammeMarkieren);
  SetGadgetState(BorderBox, settings.Rahmen);
  SetGadgetState(PositionCombo, settings.FensterPos);
  SetGadgetState(IconSizeCombo, settings.Itemgroesse);
  SetGadgetState(TransparencySlider, settings.Transparenz);
  SetButtonColour(ColourButton, settings.HintergrundFarbe);
  SetGadgetState(DisplayCombo, DisplayIndex(settings.Bildschirm));
  SetGadgetState(HotkeyControl, settings.Tastenkuerzel);
  // The control is read back instead of using the setting. A combination the control cannot show
  // reads back differently, and ChosenHotkey compares against this value.
  configWindowState.shownHotkey = GetGadgetState(HotkeyControl);
}

int ChosenHotkey() {
  const int chosen = GetGadgetState(HotkeyControl);
  // An unchanged control returns the whole setting, including any Windows key the control dropped.
  // Any change returns exactly what the control holds.
  return chosen == configWindowState.shownHotkey ? settingsState.settings.Tastenkuerzel : chosen;
}

void ShowHotkeyNote(bool refused) {
  if (!WindowExists(ConfigWindow)) return;
  // The table always holds HotkeyNote, so at is valid.
  const auto at = std::ranges::find(GadgetPlaces, HotkeyNote, &GadgetPlace::gadget);
  FillWindowWithGadgets(ConfigWindow);
  // Scales the table's 96-DPI place at the current dpi, so the note lands where the layout put the
  // original label.
  CreateGadget({at->gadget, at->kind, at->x, at->y, at->width, at->height,
                refused ? "Von einem anderen Programm belegt" : ""});
}

std::string ChosenDisplayName() {
  const std::vector<std::string>& names = configWindowState.displayNames;
  const int chosen = GetGadgetState(DisplayCombo);
  // An index outside displayNames, such as -1 when no entry is selected, keeps the saved display.
  return chosen >= 0 && chosen < static_cast<int>(names.size()) ? names[chosen] : settingsState.settings.Bildschirm;
}
