/*
 * Holds the one SettingsState and derives the settings paths and the icon size from it. The paths
 * need BuildAppDataDir first; until then, and after ResetSettingsState, they start from an empty
 * folder.
 */
#include "settings/settings.h"

#include "platform/environment.h"

SettingsState settingsState;

void ResetSettingsState() { settingsState = SettingsState{}; }

void BuildAppDataDir() { settingsState.appDataDir = EnvironmentVariable("appdata") + "\\"; }

std::string SettingsFolderPath() { return settingsState.appDataDir + "Vorlix"; }

std::string SettingsFilePath() { return SettingsFolderPath() + "\\Vorlix3.prefs"; }

void DeriveIconSize() {
  switch (settingsState.settings.Itemgroesse) {
    case 0: settingsState.iconSize = 32; break;
    case 1: settingsState.iconSize = 24; break;
    case 2: settingsState.iconSize = 16; break;
    default: break;
  }
}
