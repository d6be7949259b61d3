// The settings file's handle: opening with the sharing modes of the settings
// reader, one read of the whole content, and a rewrite in place.
#pragma once

#include <cstdint>
#include <string>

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

// Writes content from the first byte, then cuts the file off after it.
bool RewriteFile(FileHandle file, const std::string& content);

void CloseFile(FileHandle file);
