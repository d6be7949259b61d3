// The settings, the saved bar position, and where the settings file lives.
#pragma once

#include <cstdint>
#include <string>

struct Settings {
  std::int32_t ImVordergrund = 0;
  std::int32_t Autostart = 0;
  std::int32_t AutomAusblenden = 0;
  std::int32_t AktiveProgrammeMarkieren = 0;
  std::int32_t HintergrundFarbe = 0;
  std::int32_t FensterPos = 0;
  std::int32_t Itemgroesse = 0;
  std::int32_t Transparenz = 0;
  std::int32_t Rahmen = 0;
  // The system's name of the display an edge bar stands on; empty for the
  // primary display.
  std::string Bildschirm;
  // The hotkey to the bar: MOD_ values times 256 plus the virtual key; a
  // value without a key means no hotkey.
  std::int32_t Tastenkuerzel = 0;
};

// Win+Alt+V, the hotkey when the file names none.
constexpr std::int32_t DefaultHotkey = (0x8 | 0x1) << 8 | 'V';

// Top-left corner of the bar's plate when the program last ended normally.
struct BarPosition {
  std::int32_t X = 0;
  std::int32_t Y = 0;
};

struct SettingsState {
  Settings settings;
  BarPosition barPosition;
  std::string appDataDir;
  int iconSize = 0;  // 32, 24 or 16 once a valid "Itemgr\xF6sse" was read
  bool savedAtSessionEnd = false;
};

extern SettingsState settingsState;
void ResetSettingsState();

// The settings keys, in the program's 8-bit texts.
namespace SettingsKey {
constexpr const char* ImVordergrund = "ImVordergrund";
constexpr const char* Autostart = "Autostart";
constexpr const char* AutomAusblenden = "AutomAusblenden";
constexpr const char* AktiveProgrammeMarkieren = "AktiveProgrammeMarkieren";
constexpr const char* HintergrundFarbe = "HintergrundFarbe";
constexpr const char* FensterPos = "FensterPos";
constexpr const char* Itemgroesse = "Itemgr\xF6" "sse";
constexpr const char* Transparenz = "Transparenz";
constexpr const char* Rahmen = "Rahmen";
constexpr const char* Bildschirm = "Bildschirm";
constexpr const char* Tastenkuerzel = "Tastenk\xFC" "rzel";
constexpr const char* X = "X";
constexpr const char* Y = "Y";
}  // namespace SettingsKey

// Reads the environment variable "appdata" and keeps it with a "\" behind it.
void BuildAppDataDir();
std::string SettingsFolderPath();
std::string SettingsFilePath();

// Sets the icon size from "Itemgr\xF6sse": 0 gives 32, 1 gives 24, 2 gives 16;
// any other value keeps the size as it was.
void DeriveIconSize();
