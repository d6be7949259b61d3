#include "settings/prefs_replace.h"

#include "platform/file.h"

namespace {

// Tries after the first, PauseBeforeRetry apart: about a second in all.
constexpr int Retries = 40;

void RemoveBackup(const std::string& path) {
  if (FileExistsAt(BackupPath(path))) DeleteFileAt(BackupPath(path));
}

// One try; the names standing afterwards decide the next step, since the
// replace's errors leave the old file in place, under the backup name or gone.
bool TryReplace(const std::string& path, bool& readOnly) {
  const std::string replacement = ReplacementPath(path);
  if (!FileExistsAt(path)) return RenameFileOver(replacement, path);
  switch (ReplaceFileOnce(path, replacement, BackupPath(path))) {
    case ReplaceOutcome::Replaced: return true;
    case ReplaceOutcome::ReadOnly: readOnly = true; return false;
    case ReplaceOutcome::NotSupported: return RenameFileOver(replacement, path);
    case ReplaceOutcome::Failed: return false;
  }
  return false;
}

bool RenameWithRetries(const std::string& from, const std::string& to) {
  for (int retry = 0;; ++retry) {
    if (RenameFileOver(from, to)) return true;
    if (retry == Retries) return false;
    PauseBeforeRetry();
  }
}

}  // namespace

std::string ReplacementPath(const std::string& path) { return path + ".new"; }

std::string BackupPath(const std::string& path) { return path + ".bak"; }

ReplaceResult PutReplacementInPlace(const std::string& path) {
  // A backup beside a standing file is the content before an earlier save
  // and never the only copy.
  if (FileExistsAt(path)) RemoveBackup(path);
  bool readOnly = false;
  for (int retry = 0;; ++retry) {
    if (TryReplace(path, readOnly)) {
      RemoveBackup(path);
      return ReplaceResult::Replaced;
    }
    if (readOnly || retry == Retries) break;
    PauseBeforeRetry();
  }
  return FileExistsAt(path) ? ReplaceResult::Unchanged : ReplaceResult::Pending;
}

bool RestoreSettingsFile(const std::string& path) {
  if (FileExistsAt(path)) return true;
  // The new file is the later content; where it stands but cannot be moved,
  // the backup must not take the name in its place.
  for (const std::string& copy : {ReplacementPath(path), BackupPath(path)}) {
    if (FileExistsAt(copy)) return RenameWithRetries(copy, path);
  }
  return false;
}

bool PrepareForSave(const std::string& path) {
  if (RestoreSettingsFile(path)) return true;
  if (FileExistsAt(ReplacementPath(path)) || FileExistsAt(BackupPath(path))) return false;
  const FileHandle file = CreateEmptyFile(path);
  if (!file.value) return false;
  CloseFile(file);
  return true;
}
