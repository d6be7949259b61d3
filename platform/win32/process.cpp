#include <windows.h>

#include "platform/process.h"
#include "platform/win32/system_view.h"

bool StartProcess(const std::string& commandLine, const std::string& currentFolder) {
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = SW_SHOWNORMAL;
  PROCESS_INFORMATION process{};
  std::string writable = CommandLineInShellView(commandLine);  // CreateProcessA may write into it
  const char* folder = currentFolder.empty() ? nullptr : currentFolder.c_str();
  if (!CreateProcessA(nullptr, writable.data(), nullptr, nullptr, FALSE, NORMAL_PRIORITY_CLASS, nullptr, folder,
                      &startup, &process)) {
    return false;
  }
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return true;
}

bool ShellOpen(const std::string& file, const std::string& workingFolder) {
  SHELLEXECUTEINFOA info{};
  info.cbSize = sizeof info;
  // Without FLAG_NO_UI a file the shell cannot open brings up its error
  // dialog inside this call, which would hold the bar until it is answered.
  info.fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_FLAG_NO_UI;
  // No verb asks for the default one, as the documentation says. Wine takes
  // an empty verb for a verb of that name: a shortcut's handler then finds no
  // command, and the shell tries to run the link file as a program.
  info.lpVerb = nullptr;
  const std::string shownFile = PathInShellView(file), shownFolder = PathInShellView(workingFolder);
  info.lpFile = shownFile.c_str();
  info.lpDirectory = shownFolder.empty() ? nullptr : shownFolder.c_str();
  info.nShow = SW_SHOWNORMAL;
  if (!ShellExecuteExA(&info)) return false;
  if (info.hProcess) CloseHandle(info.hProcess);
  return true;
}
