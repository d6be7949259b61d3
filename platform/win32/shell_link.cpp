// Shell links written through the shell's link object, and the shell's
// special folders.
#include <windows.h>
// The shell's headers need the declarations of windows.h first.
#include <shlobj.h>
#include <shobjidl.h>

#include "platform/shell.h"

namespace {

std::wstring Wide(const std::string& text) {
  const int length = MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, nullptr, 0);
  std::wstring wide(static_cast<size_t>(length > 0 ? length : 1), L'\0');
  MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, wide.data(), length);
  return wide;
}

void SetLinkProperties(IShellLinkW* shellLink, const ShellLink& link) {
  shellLink->SetPath(Wide(link.target).c_str());
  shellLink->SetArguments(Wide(link.arguments).c_str());
  shellLink->SetWorkingDirectory(Wide(link.workingDirectory).c_str());
  shellLink->SetDescription(Wide(link.description).c_str());
  shellLink->SetShowCmd(link.showCommand);
  shellLink->SetHotkey(static_cast<WORD>(link.hotkey));
  shellLink->SetIconLocation(Wide(link.iconPath).c_str(), link.iconIndex);
}

// The link counts as handed over once the shell was asked to save it.
bool SaveThroughPersistFile(IShellLinkW* shellLink, const std::string& linkPath) {
  IPersistFile* file = nullptr;
  if (FAILED(shellLink->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) return false;
  file->Save(Wide(linkPath).c_str(), TRUE);
  file->Release();
  return true;
}

}  // namespace

bool SaveShellLink(const ShellLink& link, const std::string& linkPath) {
  CoInitialize(nullptr);
  bool handed = false;
  IShellLinkW* shellLink = nullptr;
  if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                 reinterpret_cast<void**>(&shellLink)))) {
    SetLinkProperties(shellLink, link);
    handed = SaveThroughPersistFile(shellLink, linkPath);
    shellLink->Release();
  }
  CoUninitialize();
  return handed;
}

std::string SpecialFolderPath(int folder) {
  PIDLIST_ABSOLUTE list = nullptr;
  if (FAILED(SHGetSpecialFolderLocation(nullptr, folder, &list))) return {};
  char path[2048] = {};
  const bool found = SHGetPathFromIDListA(list, path) && path[0];
  CoTaskMemFree(list);
  return found ? std::string(path) + "\\" : std::string();
}

std::string ModuleFilePath() {
  std::string path(MAX_PATH, '\0');
  for (;;) {
    const DWORD length = GetModuleFileNameA(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length < path.size()) return path.substr(0, length);
    path.resize(path.size() * 2);
  }
}
