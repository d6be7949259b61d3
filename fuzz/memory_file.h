// An in-memory file layer for the fuzzer: files are byte strings by path.
#pragma once

#include <string>

// A file that a FileAccess::ReadWrite open refuses, as the read-only
// attribute does.
void PutMemoryFile(const std::string& path, const std::string& bytes, bool readOnly);

// Null when there is no such file.
const std::string* MemoryFileBytes(const std::string& path);

// No files, no open handles, and reads that work. SimulateFileReadFailures
// (platform/sim/file_faults.h) makes every read fail, as a disk error would.
void ClearMemoryFiles();
