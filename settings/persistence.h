// What the bar remembers between runs: the settings and the position in the
// file's initial group, the entries in its group "Items".
#pragma once

#include "settings/settings.h"

// Reads the settings and the position, and sets the icon size.
BarPosition& LoadSettings();

// Adds an item for every key line of the group "Items", in file order, and
// starts the lookups of their icons; FinishItemIconLookups gives them out.
void LoadItems();

// Writes the plate's position and the items, renumbered from "0", as the
// last group of the file; with no items the file has no group "Items".
void SaveItems();

// Saves as a normal exit does when the Windows session ends; once.
void SaveItemsAtSessionEnd();

// Makes sure that the settings folder and an openable settings file exist,
// without ever changing a file that is there.
void EnsureSettingsFile();
