/*
 * Puts the configuration window's choices into effect on the bar and saves them. The order
 * matters: the settings file is opened first, and the gadgets are read into settingsState.settings
 * only after it opens. The settings are then applied to the bar window, the autostart shortcut and
 * the hotkey, written as keys, and the file is closed. Each of the two failures shows its own
 * notice in the balloon.
 */
#include "config/apply_settings.h"

#include <string>

#include "app/display_scale.h"
#include "app/loop_state.h"
#include "bar/geometry.h"
#include "bar/item_images.h"
#include "bar/open_bar.h"
#include "config/colour_button.h"
#include "config/config_window.h"
#include "config/shortcut.h"
#include "interaction/keyboard.h"
#include "platform/file.h"
#include "platform/gui.h"
#include "platform/shell.h"
#include "platform/windows_values.h"
#include "settings/persistence.h"
#include "settings/prefs_file.h"
#include "settings/settings.h"

namespace {

// Check boxes, combos and the slider give their state as an int. The colour is 0 for a gadget that
// is not a colour button. The display and the hotkey keep the current setting when nothing is
// chosen or the hotkey control was left unchanged.
void ReadConfigGadgets(Settings& settings) {
  settings.ImVordergrund = GetGadgetState(TopmostBox);
  settings.Autostart = GetGadgetState(AutostartBox);
  settings.AutomAusblenden = GetGadgetState(AutoHideBox);
  settings.AktiveProgrammeMarkieren = GetGadgetState(MarkRunningBox);
  settings.Rahmen = GetGadgetState(BorderBox);
  settings.FensterPos = GetGadgetState(PositionCombo);
  settings.Itemgroesse = GetGadgetState(IconSizeCombo);
  settings.Transparenz = GetGadgetState(TransparencySlider);
  settings.HintergrundFarbe = GetButtonColour(ColourButton);
  settings.Bildschirm = ChosenDisplayName();
  settings.Tastenkuerzel = ChosenHotkey();
}

// "Vorlix3.lnk" in the user's startup folder; empty when the system names no
// startup folder, which leaves the shortcut alone.
std::string AutostartShortcutPath() {
  const std::string folder = SpecialFolderPath(SpecialFolderStartup);
  return folder.empty() ? folder : folder + "Vorlix3.lnk";
}

// Only the value 1 creates the shortcut; any other value deletes it. Through CreateShortcut, the
// empty working directory becomes the program's folder and the icon "|" becomes the program
// itself.
void ApplyAutostart(int autostart) {
  const std::string link = AutostartShortcutPath();
  if (link.empty()) return;
  if (autostart == 1) {
    // A program path that cannot be named makes no shortcut to nothing.
    const std::string program = ModuleFilePath();
    if (!program.empty()) CreateShortcut(program, link, "", "", ShowNormal, "", 0, "|", 0);
  } else {
    DeleteFileAt(link);
  }
}

void WriteSettingsKeys(const Settings& settings) {
  PrefsWriteInt(SettingsKey::ImVordergrund, settings.ImVordergrund);
  PrefsWriteInt(SettingsKey::Autostart, settings.Autostart);
  PrefsWriteInt(SettingsKey::AutomAusblenden, settings.AutomAusblenden);
  PrefsWriteInt(SettingsKey::AktiveProgrammeMarkieren, settings.AktiveProgrammeMarkieren);
  PrefsWriteInt(SettingsKey::Rahmen, settings.Rahmen);
  PrefsWriteInt(SettingsKey::FensterPos, settings.FensterPos);
  PrefsWriteInt(SettingsKey::Transparenz, settings.Transparenz);
  PrefsWriteInt(SettingsKey::HintergrundFarbe, settings.HintergrundFarbe);
  PrefsWriteInt(SettingsKey::Itemgroesse, settings.Itemgroesse);
  PrefsWriteString(SettingsKey::Bildschirm, settings.Bildschirm);
  PrefsWriteInt(SettingsKey::Tastenkuerzel, settings.Tastenkuerzel);
}

}  // namespace

void ApplySettings() {
  // On failure this returns before the gadgets are read, so neither the settings nor the bar
  // change.
  if (!PrefsOpen(SettingsFilePath())) {
    ShowSaveNotice(SettingsNotAppliedNotice);
    return;
  }
  Settings& settings = settingsState.settings;
  ReadConfigGadgets(settings);
  SetWindowBackgroundColour(BackWindow, static_cast<std::uint32_t>(settings.HintergrundFarbe));
  // The icon size is derived from the freshly read Itemgroesse before the item images are rendered
  // below at that size.
  DeriveIconSize();
  // Another display may have another scale: the icons are then looked up anew.
  FollowBarDisplay();
  // Without SWP_NOACTIVATE: the bar is also activated.
  SetWindowTopmost(BackWindow, settings.ImVordergrund != 0, true);
  RenderItemImages();
  SetPlateOpacity();
  ApplyAutostart(settings.Autostart);
  RegisterBarHotkey();
  // This comes after RegisterBarHotkey, so the note reports this registration's outcome.
  ShowHotkeyNote(keyboardState.hotkeyRefused);
  WriteSettingsKeys(settings);
  // Asks the main loop to redraw the bar with the new settings.
  loopState.RedrawFlag = 1;
  // By this point the settings already act on the bar; a failed close only means they may not be
  // kept.
  if (!PrefsClose()) ShowSaveNotice(SettingsNotSavedNotice);
}
