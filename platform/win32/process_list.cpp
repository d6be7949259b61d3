// Under Wine a Toolhelp snapshot costs about three times the query that it is
// built on: it copies the list into a section and maps and unmaps that for
// every process it walks. The bar takes the list on every repaint while it
// marks running programs, so under Wine it asks the query directly. Windows
// keeps the snapshot.
#include <windows.h>
#include <winternl.h>
// tlhelp32.h needs the declarations of windows.h first.
#include <tlhelp32.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/path_parts.h"
#include "platform/shell.h"
#include "platform/win32/process_list.h"
#include "platform/win32/windows_names.h"
#include "platform/win32/wine.h"

namespace {

constexpr NTSTATUS InfoLengthMismatch = static_cast<NTSTATUS>(0xC0000004);
constexpr ULONG LargestList = 16u << 20;

using QueryFunction = NTSTATUS(NTAPI*)(SYSTEM_INFORMATION_CLASS, PVOID, ULONG, PULONG);

// The process list as the query gives it; empty when it gives none.
std::vector<char> QueryProcessList() {
  const auto query = reinterpret_cast<QueryFunction>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("ntdll.dll"), "NtQuerySystemInformation")));
  std::vector<char> list(64u << 10);
  while (query) {
    ULONG needed = 0;
    const NTSTATUS status = query(SystemProcessInformation, list.data(), static_cast<ULONG>(list.size()), &needed);
    if (status >= 0) return list;
    if (status != InfoLengthMismatch || list.size() >= LargestList) break;
    list.resize(std::max<std::size_t>(list.size() * 2, needed));
  }
  return {};
}

// The full path of the process's executable; empty when the process cannot
// be asked (it ended, or it is protected).
std::wstring ImagePath(DWORD processId) {
  HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId);
  if (!process) return {};
  std::wstring path(32768, L'\0');
  DWORD length = static_cast<DWORD>(path.size());
  if (!QueryFullProcessImageNameW(process, 0, path.data(), &length)) length = 0;
  CloseHandle(process);
  path.resize(length);
  return path;
}

// A program's executable name under the rule that the entries' names follow.
// A file name alone has no short form, so a name that the code page cannot
// hold is taken from the full path, as an entry of that program holds it.
std::string ProgramName(const std::wstring& executable, DWORD processId) {
  if (std::optional<std::string> exact = ExactAnsiName(executable)) return *exact;
  const std::wstring path = ImagePath(processId);
  if (path.empty()) return {};
  return FilePart(NameFromWindows(path).value_or(std::string()));
}

}  // namespace

std::vector<std::string> ProcessNamesBySnapshot() {
  std::vector<std::string> names;
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  if (snapshot == INVALID_HANDLE_VALUE) return names;
  PROCESSENTRY32W entry{};
  entry.dwSize = sizeof entry;
  for (BOOL found = Process32FirstW(snapshot, &entry); found; found = Process32NextW(snapshot, &entry)) {
    names.push_back(ProgramName(entry.szExeFile, entry.th32ProcessID));
  }
  CloseHandle(snapshot);
  return names;
}

std::vector<std::string> ProcessNamesByQuery() {
  std::vector<std::string> names;
  const std::vector<char> list = QueryProcessList();
  for (std::size_t offset = 0; offset + sizeof(SYSTEM_PROCESS_INFORMATION) <= list.size();) {
    const auto& process = *reinterpret_cast<const SYSTEM_PROCESS_INFORMATION*>(list.data() + offset);
    const std::wstring executable(process.ImageName.Buffer, process.ImageName.Length / sizeof(WCHAR));
    const auto processId = static_cast<DWORD>(reinterpret_cast<std::uintptr_t>(process.UniqueProcessId));
    names.push_back(ProgramName(executable, processId));
    if (process.NextEntryOffset == 0) break;
    offset += process.NextEntryOffset;
  }
  return names;
}

std::vector<std::string> RunningProcessNames() {
  return RunsUnderWine() ? ProcessNamesByQuery() : ProcessNamesBySnapshot();
}
