/*
 * Maps a path or a quoted command line to the name under which a 32-bit process under WoW64
 * reaches the file the 64-bit shell means. PathInShellView first checks for WoW64, then takes the
 * part behind the system folder. It tries that part under the Windows folder's Sysnative alias
 * only when the original path names nothing.
 */
#include "platform/win32/system_view.h"

#include <windows.h>

#include "platform/win32/windows_names.h"

namespace {

std::string FolderFrom(UINT(WINAPI* query)(LPSTR, UINT)) {
  char folder[MAX_PATH] = {};
  const UINT length = query(folder, MAX_PATH);
  // Zero means failure; MAX_PATH or more is the size the folder would need, so a truncated buffer
  // gives an empty result.
  return length > 0 && length < MAX_PATH ? std::string(folder, length) : std::string();
}

bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// The part of the path behind the system folder, from its backslash on;
// empty when the path does not lie inside that folder.
std::string PartInsideSystemFolder(const std::string& path) {
  const std::string system = SystemFolder();
  // For a 19-character folder such as C:\Windows\System32, the path needs more than 20 characters
  // and a backslash at index 19. So the folder alone, or a sibling such as System32x, gives
  // nothing.
  if (system.empty() || path.size() <= system.size() + 1 || path[system.size()] != '\\') return {};
  // Folder names compare without case.
  const bool same = CompareStringA(LOCALE_INVARIANT, NORM_IGNORECASE, path.c_str(), static_cast<int>(system.size()),
                                   system.c_str(), static_cast<int>(system.size())) == CSTR_EQUAL;
  // The part keeps its backslash, e.g. "\x.exe".
  return same ? path.substr(system.size()) : std::string();
}

}  // namespace

bool RunsUnderWow64() {
#ifdef _WIN64
  return false;
#else
  BOOL wow64 = FALSE;
  // A failed IsWow64Process counts as no WoW64.
  return IsWow64Process(GetCurrentProcess(), &wow64) && wow64;
#endif
}

std::string SystemFolder() { return FolderFrom(GetSystemDirectoryA); }

std::string PathInShellView(const std::string& path) {
  if (!RunsUnderWow64()) return path;
  const std::string inside = PartInsideSystemFolder(path);
  // A file this process already sees is never redirected.
  if (inside.empty() || Exists(path)) return path;
  // C:\Windows\System32\x.exe becomes C:\Windows\Sysnative\x.exe.
  const std::string native = FolderFrom(GetSystemWindowsDirectoryA) + "\\Sysnative" + inside;
  // The shell's buffers hold MAX_PATH characters: a longer name stays as is.
  return WideText(native).size() < MAX_PATH && Exists(native) ? native : path;
}

std::string CommandLineInShellView(const std::string& commandLine) {
  const size_t closing = commandLine.find('"', 1);
  if (commandLine.empty() || commandLine.front() != '"' || closing == std::string::npos) return commandLine;
  // For `"C:\x.exe" /s` the closing quote is at index 9; the path C:\x.exe is mapped and `" /s` is
  // appended unchanged.
  return '"' + PathInShellView(commandLine.substr(1, closing - 1)) + commandLine.substr(closing);
}
