// What the bar remembers between runs: the settings and the position in the
// file's initial group, the entries in its group "Items".
#pragma once

#include <string>

#include "settings/settings.h"

// Reads the settings and the position, and sets the icon size.
BarPosition& LoadSettings();

// Adds an item for every key line of the group "Items", in file order, and
// starts the lookups of their icons; FinishItemIconLookups gives them out.
void LoadItems();

// Writes the plate's position and the items, renumbered from "0", as the
// last group of the file; with no items the file has no group "Items".
// False when the file did not take them.
bool SaveItems();

// The entries and the place are saved this long after they change; a change
// within that time starts it anew, so a row of changes makes one save.
constexpr int SaveDelayMilliseconds = 1000;

// After a change of the entries or of the place: starts the wait for their save.
void SaveItemsSoon();

// A save that failed is tried again this long after, until one succeeds, so
// that a file held for a while by another program still gets the change.
constexpr int SaveRetryMilliseconds = 30000;

// The save timer's event: the save the wait was for.
void SaveItemsWhenDue();

// Told once for each row of failed saves, until a save succeeds again.
constexpr const char16_t* SaveFailedNotice = u"Die Einträge konnten nicht gespeichert werden.";

// Tells a failed save in a notice at the middle of the bar, when a bar is
// on screen to say it.
void ShowSaveNotice(const char16_t* notice);

struct SaveState {
  bool failing = false;     // the last save of the entries failed
  int failureNotices = 0;   // rows of failed saves told to the user
  std::u16string notice;    // the text of the last one
};

extern SaveState saveState;
void ResetSaveState();

// Saves as a normal exit does when the Windows session ends; once.
void SaveItemsAtSessionEnd();

// Where the settings file is missing, puts back the whole copy that an
// unfinished save left beside it (the new file first, else the backup), so
// that the start reads the entries of the last save that reached the disk.
void RestoreSettingsFile();

// Makes sure that the settings folder and an openable settings file exist,
// without ever changing a file that is there, nor making an empty one where
// a copy left by an unfinished save could not be put back.
void EnsureSettingsFile();
