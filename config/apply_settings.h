// Putting the configuration window's settings into effect.
#pragma once

#include <string>

// Reads the gadgets of ConfigWindow into the settings, applies them to the
// bar, creates or deletes the autostart shortcut and writes the nine keys.
// Does nothing at all when the settings file cannot be opened.
void ApplySettings();

// "Vorlix3.lnk" in the user's startup folder; empty when the system names no
// startup folder.
std::string AutostartShortcutPath();
