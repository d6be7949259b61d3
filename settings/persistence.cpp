#include "settings/persistence.h"

#include "bar/balloon_notice.h"
#include "bar/geometry.h"
#include "bar/item_list.h"
#include "bar/items.h"
#include "config/config_window.h"
#include "platform/gui.h"
#include "platform/environment.h"
#include "settings/prefs_file.h"
#include "settings/prefs_replace.h"

namespace {

// A bar needs an icon size; a start-up with an unknown "Itemgr\xF6sse" has none yet.
constexpr int FallbackIconSize = 32;

// True when the settings file opens, for reading and writing or reading only.
bool SettingsFileOpens() {
  bool opened = PrefsOpen(SettingsFilePath());
  PrefsClose();
  return opened;
}

}  // namespace

BarPosition& LoadSettings() {
  Settings& settings = settingsState.settings;
  BarPosition& position = settingsState.barPosition;
  PrefsOpen(SettingsFilePath());
  settings.ImVordergrund = PrefsReadInt(SettingsKey::ImVordergrund, 0);
  settings.Autostart = PrefsReadInt(SettingsKey::Autostart, 0);
  settings.AutomAusblenden = PrefsReadInt(SettingsKey::AutomAusblenden, 0);
  settings.AktiveProgrammeMarkieren = PrefsReadInt(SettingsKey::AktiveProgrammeMarkieren, 0);
  settings.Rahmen = PrefsReadInt(SettingsKey::Rahmen, 1);
  settings.Transparenz = PrefsReadInt(SettingsKey::Transparenz, 200);
  settings.FensterPos = PrefsReadInt(SettingsKey::FensterPos, 0);
  settings.HintergrundFarbe = PrefsReadInt(SettingsKey::HintergrundFarbe, 13487565);
  settings.Itemgroesse = PrefsReadInt(SettingsKey::Itemgroesse, 0);
  settings.Bildschirm = PrefsReadString(SettingsKey::Bildschirm, "");
  settings.Tastenkuerzel = PrefsReadInt(SettingsKey::Tastenkuerzel, DefaultHotkey);
  position.X = PrefsReadInt(SettingsKey::X, 0);
  position.Y = PrefsReadInt(SettingsKey::Y, 0);
  DeriveIconSize();
  if (settingsState.iconSize == 0) settingsState.iconSize = FallbackIconSize;
  if (WindowExists(ConfigWindow)) FillConfigGadgets();
  PrefsClose();
  return position;
}

void LoadItems() {
  if (!PrefsOpen(SettingsFilePath())) return;
  PrefsSelectGroup("Items");
  if (PrefsBeginKeys()) {
    while (PrefsNextKey()) AddItemAwaitingIcon(PrefsKeyValue());
  }
  PrefsClose();
  StartItemIconLookups();
}

SaveState saveState;

void ResetSaveState() { saveState = SaveState{}; }

namespace {

// A failed save of the entries is told once for each row of failures.
void ReportSaveFailure() {
  ++saveState.failureNotices;
  saveState.notice = SaveFailedNotice;
  ShowSaveNotice(SaveFailedNotice);
}

bool NoteSaveResult(bool saved) {
  if (!saved && !saveState.failing) ReportSaveFailure();
  saveState.failing = !saved;
  return saved;
}

bool WriteItems() {
  if (!PrefsOpen(SettingsFilePath())) return false;
  Rect plate = WindowRect(BackWindow);
  PrefsWriteInt(SettingsKey::X, plate.left);
  PrefsWriteInt(SettingsKey::Y, plate.top);
  // Every group of that name goes: a second one in a hand-edited file would
  // otherwise be the one the next start loads.
  while (PrefsSelectGroup("Items")) PrefsRemoveGroup("Items");
  ResetCursor();
  while (const BarItem* item = NextItem()) PrefsWriteString(std::to_string(CurrentIndex()), item->Path);
  return PrefsClose();
}

}  // namespace

void ShowSaveNotice(const char16_t* notice) {
  if (!WindowExists(BackWindow)) return;
  const Rect plate = WindowRect(BackWindow);
  ShowBalloonNotice(notice, (plate.left + plate.right) / 2, (plate.top + plate.bottom) / 2);
}

bool SaveItems() { return NoteSaveResult(WriteItems()); }

void SaveItemsSoon() { AddWindowTimer(BackWindow, SaveTimer, SaveDelayMilliseconds); }

void SaveItemsWhenDue() {
  RemoveWindowTimer(BackWindow, SaveTimer);
  if (!SaveItems()) AddWindowTimer(BackWindow, SaveTimer, SaveRetryMilliseconds);
}

void SaveItemsAtSessionEnd() {
  if (settingsState.savedAtSessionEnd) return;
  settingsState.savedAtSessionEnd = true;
  SaveItems();
}

// A file that opens is never recreated, whatever the folder's letter case:
// on a system that ignores case, creating it would empty the user's file.
void EnsureSettingsFile() {
  if (SettingsFileOpens()) return;
  CreateFolder(SettingsFolderPath());
  PrepareForSave(SettingsFilePath());
}

void RestoreSettingsFile() { RestoreSettingsFile(SettingsFilePath()); }
