// Putting the configuration window's settings into effect.
#pragma once

// Told in the balloon, so that a click whose settings were not kept does not
// look like one whose settings were.
constexpr const char16_t* SettingsNotAppliedNotice = u"Die Einstellungen konnten nicht übernommen werden.";
constexpr const char16_t* SettingsNotSavedNotice = u"Die Einstellungen konnten nicht gespeichert werden.";

// Reads the gadgets of ConfigWindow into the settings, applies them to the
// bar, creates or deletes the autostart shortcut and writes the keys. Does
// nothing else when the settings file cannot be opened.
void ApplySettings();
