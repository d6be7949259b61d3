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

#include "platform/shell.h"
#include "platform/win32/process_list.h"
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

std::string AnsiName(const UNICODE_STRING& name) {
  const int length = static_cast<int>(name.Length / sizeof(WCHAR));
  if (length == 0) return {};
  std::string text(static_cast<std::size_t>(WideCharToMultiByte(CP_ACP, 0, name.Buffer, length, nullptr, 0, nullptr, nullptr)), '\0');
  WideCharToMultiByte(CP_ACP, 0, name.Buffer, length, text.data(), static_cast<int>(text.size()), nullptr, nullptr);
  return text;
}

}  // namespace

std::vector<std::string> ProcessNamesBySnapshot() {
  std::vector<std::string> names;
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  if (snapshot == INVALID_HANDLE_VALUE) return names;
  PROCESSENTRY32 entry{};
  entry.dwSize = sizeof entry;
  for (BOOL found = Process32First(snapshot, &entry); found; found = Process32Next(snapshot, &entry)) {
    names.emplace_back(entry.szExeFile);
  }
  CloseHandle(snapshot);
  return names;
}

std::vector<std::string> ProcessNamesByQuery() {
  std::vector<std::string> names;
  const std::vector<char> list = QueryProcessList();
  for (std::size_t offset = 0; offset + sizeof(SYSTEM_PROCESS_INFORMATION) <= list.size();) {
    const auto& process = *reinterpret_cast<const SYSTEM_PROCESS_INFORMATION*>(list.data() + offset);
    names.push_back(AnsiName(process.ImageName));
    if (process.NextEntryOffset == 0) break;
    offset += process.NextEntryOffset;
  }
  return names;
}

std::vector<std::string> RunningProcessNames() {
  return RunsUnderWine() ? ProcessNamesByQuery() : ProcessNamesBySnapshot();
}
