// The file layer over the Windows API: the settings file is held with the
// sharing modes its reader asks for and read in one piece; the steps of a
// save that puts a new file in its place.
#include <windows.h>

#include <new>

#include "platform/file.h"
#include "platform/win32/wine.h"

namespace {

HANDLE HandleOf(FileHandle file) { return reinterpret_cast<HANDLE>(file.value); }

FileHandle FromHandle(HANDLE handle) {
  if (handle == INVALID_HANDLE_VALUE) return {};
  return {reinterpret_cast<std::intptr_t>(handle)};
}

// Windows refuses to write a file with the read-only attribute by itself;
// Wine running as root does not, so the rule is also kept here.
bool HasReadOnlyAttribute(const std::string& path) {
  const DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY);
}

}  // namespace

FileHandle OpenExistingFile(const std::string& path, FileAccess access, FileSharing sharing) {
  if (access == FileAccess::ReadWrite && HasReadOnlyAttribute(path)) return {};
  const DWORD desired = access == FileAccess::ReadWrite ? GENERIC_READ | GENERIC_WRITE : GENERIC_READ;
  const DWORD share = sharing == FileSharing::OthersRead ? FILE_SHARE_READ : FILE_SHARE_READ | FILE_SHARE_WRITE;
  return FromHandle(CreateFileA(path.c_str(), desired, share, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
}

FileHandle CreateEmptyFile(const std::string& path) {
  if (HasReadOnlyAttribute(path)) return {};
  return FromHandle(CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
}

bool ReadWholeFile(FileHandle file, std::string& content) {
  const HANDLE handle = HandleOf(file);
  LARGE_INTEGER size;
  if (!GetFileSizeEx(handle, &size) || size.QuadPart > MAXDWORD) return false;
  if (SetFilePointer(handle, 0, nullptr, FILE_BEGIN) == INVALID_SET_FILE_POINTER) return false;
  try {
    content.resize(static_cast<std::size_t>(size.QuadPart));
  } catch (const std::bad_alloc&) {
    return false;
  }
  DWORD read = 0;
  if (!content.empty() && !ReadFile(handle, content.data(), static_cast<DWORD>(content.size()), &read, nullptr)) {
    return false;
  }
  content.resize(read);
  return true;
}

bool AppendToFile(FileHandle file, std::string_view bytes) {
  if (bytes.size() > MAXDWORD) return false;
  DWORD written = 0;
  return bytes.empty() || (WriteFile(HandleOf(file), bytes.data(), static_cast<DWORD>(bytes.size()), &written,
                                     nullptr) &&
                           written == bytes.size());
}

bool FlushFile(FileHandle file) { return FlushFileBuffers(HandleOf(file)) != FALSE; }

namespace {

constexpr DWORD RetryPauseMilliseconds = 25;

// Errors of a file that another program holds open or is deleting, and the
// replace's own errors of a step that failed (ERROR_UNABLE_TO_REMOVE_REPLACED,
// ERROR_UNABLE_TO_MOVE_REPLACEMENT, ERROR_UNABLE_TO_MOVE_REPLACEMENT_2).
// Anything else is a volume that does not take the call.
ReplaceOutcome OutcomeOf(DWORD error) {
  switch (error) {
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_ACCESS_DENIED:
    case ERROR_UNABLE_TO_REMOVE_REPLACED:
    case ERROR_UNABLE_TO_MOVE_REPLACEMENT:
    case ERROR_UNABLE_TO_MOVE_REPLACEMENT_2: return ReplaceOutcome::Failed;
    default: return ReplaceOutcome::NotSupported;
  }
}

bool MoveOver(const std::string& from, const std::string& to) {
  return MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != FALSE;
}

// Wine workaround: Wine's ReplaceFileA deletes the old file before it moves
// the new one in, so a process ended between the two would leave neither
// name. Its rename over an existing file is one step, and like the replace
// on Windows it refuses a file that is open; no backup is needed for it.
ReplaceOutcome RenameUnderWine(const std::string& path, const std::string& replacement) {
  return MoveOver(replacement, path) ? ReplaceOutcome::Replaced : ReplaceOutcome::Failed;
}

}  // namespace

ReplaceOutcome ReplaceFileOnce(const std::string& path, const std::string& replacement, const std::string& backup) {
  if (HasReadOnlyAttribute(path)) return ReplaceOutcome::ReadOnly;
  if (RunsUnderWine()) return RenameUnderWine(path, replacement);
  if (ReplaceFileA(path.c_str(), replacement.c_str(), backup.c_str(), REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr,
                   nullptr)) {
    return ReplaceOutcome::Replaced;
  }
  return OutcomeOf(GetLastError());
}

bool RenameFileOver(const std::string& from, const std::string& to) {
  return !HasReadOnlyAttribute(to) && MoveOver(from, to);
}

bool FileExistsAt(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

void PauseBeforeRetry() { Sleep(RetryPauseMilliseconds); }

void CloseFile(FileHandle file) { CloseHandle(HandleOf(file)); }

bool DeleteFileAt(const std::string& path) { return DeleteFileA(path.c_str()) != 0; }
