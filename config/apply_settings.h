// Putting the configuration window's settings into effect.
#pragma once

// Reads the gadgets of ConfigWindow into the settings, applies them to the
// bar, creates or deletes the autostart shortcut and writes the nine keys.
// Does nothing at all when the settings file cannot be opened.
void ApplySettings();
