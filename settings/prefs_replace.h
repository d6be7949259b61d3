// How a save puts its new file in place of the settings file so that a whole
// copy stands on the disk at every moment. The new content goes to
// "<file>.new" and is flushed; the replace then moves the old file to
// "<file>.bak" and the new one to the file's name, and the backup is removed
// only once the new file stands there. A replace that stops between its steps
// leaves no settings file but a whole new file (and the backup) beside it,
// which the next start puts back.
#pragma once

#include <string>

std::string ReplacementPath(const std::string& path);
std::string BackupPath(const std::string& path);

enum class ReplaceResult {
  Replaced,   // the new content stands at the path
  Unchanged,  // the old content stands at the path; the new file may go
  Pending,    // no file stands at the path: the new file and any backup must stay
};

// Puts the written and flushed new file in place of `path`. A step that fails
// because another program holds a file is tried again for about a second; a
// volume that does not take the replace gets a rename over the old file.
ReplaceResult PutReplacementInPlace(const std::string& path);

// Where no file stands at `path`, puts back the whole copy that an unfinished
// save left beside it: the new file, else the backup. True when a file stands
// at `path` afterwards.
bool RestoreSettingsFile(const std::string& path);

// A save writes its new file only while a file stands at `path`, so that a
// new file beside a missing settings file is always whole: puts back what an
// unfinished save left, else creates an empty file. False when a copy stands
// beside it that could not be put back, so the save must not write.
bool PrepareForSave(const std::string& path);
