// Shell links through the shell's link object: written with IShellLinkW and
// IPersistFile::Save, resolved with IShellLinkW without any dialog.
#include <windows.h>
// The shell's headers need the declarations of windows.h first.
#include <shlobj.h>
#include <shobjidl.h>

#include <cwchar>
#include <string>

#include "platform/shell_link.h"
#include "platform/win32/windows_names.h"

namespace {

void SetLinkProperties(IShellLinkW* shellLink, const ShellLink& link) {
  shellLink->SetPath(WideText(link.target).c_str());
  shellLink->SetArguments(WideText(link.arguments).c_str());
  shellLink->SetWorkingDirectory(WideText(link.workingDirectory).c_str());
  shellLink->SetDescription(WideText(link.description).c_str());
  shellLink->SetShowCmd(link.showCommand);
  shellLink->SetHotkey(static_cast<WORD>(link.hotkey));
  shellLink->SetIconLocation(WideText(link.iconPath).c_str(), link.iconIndex);
}

// The link counts as handed over once the shell was asked to save it.
bool SaveThroughPersistFile(IShellLinkW* shellLink, const std::string& linkPath) {
  IPersistFile* file = nullptr;
  if (FAILED(shellLink->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) return false;
  file->Save(WideText(linkPath).c_str(), TRUE);
  file->Release();
  return true;
}

bool Exists(const wchar_t* path) { return GetFileAttributesW(path) != INVALID_FILE_ATTRIBUTES; }

// Wine keeps a link's path in the ANSI code page, so a target whose name it
// cannot hold comes back with "?" for letters; the link's ID list still names
// the file. Where the path names an existing file, as it does on Windows,
// nothing changes.
void TakeTargetFromIdList(IShellLinkW* link, wchar_t (&target)[MAX_PATH + 1]) {
  PIDLIST_ABSOLUTE list = nullptr;
  if (!target[0] || Exists(target) || link->GetIDList(&list) != S_OK || !list) return;
  wchar_t fromList[MAX_PATH] = {};
  if (SHGetPathFromIDListW(list, fromList) && Exists(fromList)) std::wcscpy(target, fromList);
  CoTaskMemFree(list);
}

// Each step runs only after every earlier one returned S_OK. False when the
// target path was never asked for, or may have been cut.
bool ReadTarget(IShellLinkW* link, const std::string& linkPath, wchar_t (&target)[MAX_PATH + 1]) {
  IPersistFile* file = nullptr;
  bool asked = false;
  if (link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)) == S_OK &&
      file->Load(WideText(linkPath).c_str(), STGM_READ) == S_OK && link->Resolve(nullptr, SLR_NO_UI) == S_OK) {
    // S_FALSE: the target has no file-system path, and the buffer holds "".
    // An answer that fills the buffer may have been cut (some shells then
    // leave it without its zero, which the last element supplies): a cut
    // path would name another file, so the link counts as unresolved.
    asked = SUCCEEDED(link->GetPath(target, MAX_PATH, nullptr, 0)) && std::wcslen(target) < MAX_PATH - 1;
  }
  if (file) file->Release();
  if (asked) TakeTargetFromIdList(link, target);
  return asked;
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

// A target that the program cannot name leaves the link itself as the entry.
std::string ResolveShortcut(const std::string& linkPath) {
  wchar_t target[MAX_PATH + 1] = {};
  bool resolved = false;
  CoInitialize(nullptr);
  IShellLinkW* link = nullptr;
  if (CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                       reinterpret_cast<void**>(&link)) == S_OK) {
    resolved = ReadTarget(link, linkPath, target);
    link->Release();
  }
  CoUninitialize();
  return resolved ? NameFromWindows(target).value_or(linkPath) : linkPath;
}
