// The settings file's handle: opening with the sharing modes of the settings
// reader and one read of the whole content; and the steps a save takes to put
// a new content in place without ever leaving a torn file: a new file written
// beside it, flushed to the disk, then the system's replace, whose outcome
// the caller reads from the names that stand afterwards.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct FileHandle {
  std::intptr_t value = 0;  // 0: no file
};

enum class FileAccess { ReadWrite, ReadOnly };

// Whom else the file is shared with while it is open.
enum class FileSharing { OthersRead, OthersReadWrite };

// Opens an existing file. A file with the read-only attribute cannot be
// opened with FileAccess::ReadWrite.
FileHandle OpenExistingFile(const std::string& path, FileAccess access, FileSharing sharing);

// Creates the file for reading and writing, replacing any file of that name
// with an empty one; others may read it.
FileHandle CreateEmptyFile(const std::string& path);

// The whole content from the first byte; false when it cannot be read.
bool ReadWholeFile(FileHandle file, std::string& content);

// Writes the bytes after those written before through this handle.
bool AppendToFile(FileHandle file, std::string_view bytes);

// Hands everything written so far to the disk (FlushFileBuffers), so that
// it survives a power cut.
bool FlushFile(FileHandle file);

// What one replace (ReplaceFileA) left.
enum class ReplaceOutcome {
  Replaced,      // the new content stands at the path, the old one under the backup name
  ReadOnly,      // the file at the path has the read-only attribute: nothing changed
  NotSupported,  // the volume refuses the call as such (a network share): nothing changed
  Failed,        // another program holds a file, or a step failed; as the error's
                 // documentation says, the old file may stand under the backup name
                 // or be gone, the new one always keeps its name
};

// One try to put the closed file `replacement` in place of the file at
// `path`, keeping that file's attributes, security and creation time, with
// the old file under the name `backup` afterwards.
ReplaceOutcome ReplaceFileOnce(const std::string& path, const std::string& replacement, const std::string& backup);

// Renames a closed file, over one of the target name that is there
// (MoveFileEx with MOVEFILE_REPLACE_EXISTING, written through). A target
// with the read-only attribute is never replaced. False when nothing changed.
bool RenameFileOver(const std::string& from, const std::string& to);

bool FileExistsAt(const std::string& path);

// The wait before a file step is tried again, for a file that another
// program (an indexer, a virus scanner) holds for a moment.
void PauseBeforeRetry();

void CloseFile(FileHandle file);

// Deletes a file; false when it failed, for instance because there is none.
bool DeleteFileAt(const std::string& path);
