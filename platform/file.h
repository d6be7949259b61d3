// The settings file's handle: opening with the sharing modes of the settings
// reader and one read of the whole content; and what a save needs to put a
// new content in place without ever leaving a torn file: a new file written
// beside it, flushed to the disk, and put in place in one step.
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

// Puts the closed file `replacement` in place of the file at `path` in one
// step, keeping that file's attributes, security and creation time; where no
// file is there, renames it into place. A file with the read-only attribute
// is never replaced. Where another program holds the file for a moment, the
// replace is tried again for about a second. False when nothing changed.
bool ReplaceFileWith(const std::string& path, const std::string& replacement);

void CloseFile(FileHandle file);

// Deletes a file; false when it failed, for instance because there is none.
bool DeleteFileAt(const std::string& path);
