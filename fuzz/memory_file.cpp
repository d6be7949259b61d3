/*
 * Stands in for the platform file layer with files kept in memory: a map from path to bytes and a
 * read-only flag, plus a map from handle number to the path and writability an open granted. Opens
 * hand out handles; reads, appends and flushes go from handle to path to file on every call.
 * Renames move map entries, and ClearMemoryFiles empties everything at once.
 */
#include "fuzz/memory_file.h"

#include <map>

#include "platform/file.h"
#include "platform/sim/file_faults.h"

namespace {

struct MemoryFile {
  std::string bytes;
  bool readOnly = false;
};

struct OpenMemoryFile {
  std::string path;
  bool writable = false;
};

struct MemoryFileState {
  std::map<std::string, MemoryFile> files;
  std::map<std::intptr_t, OpenMemoryFile> handles;
  // Starts at 1 and only grows, so no handle number is handed out twice between clears.
  std::intptr_t nextHandle = 1;
  // Only ReadWholeFile obeys this; opens, appends and renames still work.
  bool readsFail = false;
};

MemoryFileState memory;

FileHandle NewHandle(const std::string& path, bool writable) {
  const std::intptr_t handle = memory.nextHandle++;
  memory.handles[handle] = {path, writable};
  return {handle};
}

// A handle keeps a path, not the file, so after a rename or delete it finds nothing, or whatever
// file now sits at that path.
MemoryFile* FileBehind(FileHandle file) {
  const auto open = memory.handles.find(file.value);
  if (open == memory.handles.end()) return nullptr;
  const auto found = memory.files.find(open->second.path);
  return found == memory.files.end() ? nullptr : &found->second;
}

}  // namespace

void PutMemoryFile(const std::string& path, const std::string& bytes, bool readOnly) {
  memory.files[path] = {bytes, readOnly};
}

const std::string* MemoryFileBytes(const std::string& path) {
  const auto found = memory.files.find(path);
  return found == memory.files.end() ? nullptr : &found->second.bytes;
}

void ClearMemoryFiles() { memory = MemoryFileState{}; }

void SimulateFileReadFailures(bool on) { memory.readsFail = on; }

void ResetFileFaults() { memory.readsFail = false; }

FileHandle OpenExistingFile(const std::string& path, FileAccess access, FileSharing) {
  const auto found = memory.files.find(path);
  if (found == memory.files.end()) return {};
  const bool writable = access == FileAccess::ReadWrite;
  if (writable && found->second.readOnly) return {};
  return NewHandle(path, writable);
}

FileHandle CreateEmptyFile(const std::string& path) {
  // operator[] makes the file when absent; a read-only file is refused and keeps its bytes, any
  // other is emptied.
  MemoryFile& file = memory.files[path];
  if (file.readOnly) return {};
  file.bytes.clear();
  return NewHandle(path, true);
}

bool ReadWholeFile(FileHandle file, std::string& content) {
  const MemoryFile* behind = FileBehind(file);
  if (!behind || memory.readsFail) return false;
  content = behind->bytes;
  return true;
}

bool AppendToFile(FileHandle file, std::string_view bytes) {
  MemoryFile* behind = FileBehind(file);
  // Only a handle from a ReadWrite open or CreateEmptyFile may append.
  if (!behind || !memory.handles[file.value].writable) return false;
  behind->bytes.append(bytes);
  return true;
}

bool FlushFile(FileHandle file) { return FileBehind(file) != nullptr; }

bool RenameFileOver(const std::string& from, const std::string& to) {
  const auto moved = memory.files.find(from);
  const auto found = memory.files.find(to);
  if (moved == memory.files.end() || (found != memory.files.end() && found->second.readOnly)) return false;
  // A read-only source moves with its flag; only a read-only target refuses.
  MemoryFile file = std::move(moved->second);
  memory.files.erase(moved);
  memory.files[to] = std::move(file);
  return true;
}

// Without a backup: the fuzzer looks at the settings file only.
ReplaceOutcome ReplaceFileOnce(const std::string& path, const std::string& replacement, const std::string&) {
  const auto found = memory.files.find(path);
  // Checked before the rename so the caller can tell ReadOnly from Failed; a missing path is
  // simply created by the rename.
  if (found != memory.files.end() && found->second.readOnly) return ReplaceOutcome::ReadOnly;
  return RenameFileOver(replacement, path) ? ReplaceOutcome::Replaced : ReplaceOutcome::Failed;
}

bool FileExistsAt(const std::string& path) { return memory.files.contains(path); }

void PauseBeforeRetry() {}

void CloseFile(FileHandle file) { memory.handles.erase(file.value); }

// Shell links of the simulated shell stay: no fuzzer looks at them.
bool DeleteFileAt(const std::string& path) { return memory.files.erase(path) > 0; }
