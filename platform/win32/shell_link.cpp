// Shell links through the shell's link object: written with IShellLinkW and
// IPersistFile::Save, read and resolved with IShellLinkW without any dialog.
#include <windows.h>
// The shell's headers need the declarations of windows.h first.
#include <shlobj.h>
#include <shobjidl.h>

#include <cwchar>
#include <string>

#include "platform/shell_link.h"
#include "platform/win32/system_view.h"
#include "platform/windows_values.h"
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

bool Loaded(IShellLinkW* link, const std::string& linkPath) {
  IPersistFile* file = nullptr;
  if (link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)) != S_OK) return false;
  const bool loaded = file->Load(WideText(linkPath).c_str(), STGM_READ) == S_OK;
  file->Release();
  return loaded;
}

// S_FALSE: the target has no file-system path, and the buffer holds "".
// An answer that fills the buffer may have been cut (some shells then leave
// it without its zero, which the last element supplies): a cut path would
// name another file, so it counts as none.
std::wstring PathOf(IShellLinkW* link, DWORD flags) {
  wchar_t path[MAX_PATH + 1] = {};
  if (FAILED(link->GetPath(path, MAX_PATH, nullptr, flags)) || std::wcslen(path) >= MAX_PATH - 1) return {};
  return path;
}

std::string TargetOf(IShellLinkW* link) {
  wchar_t target[MAX_PATH + 1] = {};
  const std::wstring path = PathOf(link, 0);
  std::wcscpy(target, path.c_str());
  TakeTargetFromIdList(link, target);
  return NameFromWindows(target).value_or(std::string());
}

// A text that the program cannot hold becomes "?", which names no folder.
std::string TextOf(const std::wstring& text) { return NameFromWindows(text).value_or("?"); }

DWORD DataFlagsOf(IShellLinkW* link) {
  IShellLinkDataList* data = nullptr;
  DWORD flags = 0;
  if (link->QueryInterface(IID_IShellLinkDataList, reinterpret_cast<void**>(&data)) != S_OK) return 0;
  if (data->GetFlags(&flags) != S_OK) flags = 0;
  data->Release();
  return flags;
}

void ReadProperties(IShellLinkW* link, ShortcutReading& reading) {
  wchar_t text[INFOTIPSIZE + 1] = {};
  reading.hasArguments = SUCCEEDED(link->GetArguments(text, INFOTIPSIZE)) && text[0];
  text[0] = 0;
  if (SUCCEEDED(link->GetWorkingDirectory(text, MAX_PATH))) reading.workingDirectory = TextOf(text);
  text[0] = 0;
  if (SUCCEEDED(link->GetIconLocation(text, MAX_PATH, &reading.iconIndex))) reading.iconPath = TextOf(text);
  link->GetShowCmd(&reading.showCommand);
  const DWORD flags = DataFlagsOf(link);
  reading.runAsAdministrator = flags & SLDF_RUNAS_USER;
  reading.advertised = flags & SLDF_HAS_DARWINID;
}

// The path as stored is read raw, its environment strings unexpanded, and
// compared in the 32-bit view only where WoW64 can change what it names.
void ReadLink(IShellLinkW* link, const std::string& linkPath, ShortcutReading& reading) {
  if (!Loaded(link, linkPath)) return;
  ReadProperties(link, reading);
  if (link->Resolve(nullptr, LinkResolveFlags) != S_OK) return;
  reading.resolved = true;
  reading.target = TargetOf(link);
  if (!RunsUnderWow64() || reading.target.empty()) return;
  const std::string stored = NameFromWindows(PathOf(link, SLGP_RAWPATH)).value_or(std::string());
  reading.otherTargetForTheShell = ShellMayStartAnotherFile(stored, reading.target, SystemFolder());
}

// Runs read on a new link object, with COM for as long as it lives.
template <class Read>
void WithLinkObject(Read read) {
  CoInitialize(nullptr);
  IShellLinkW* link = nullptr;
  if (CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                       reinterpret_cast<void**>(&link)) == S_OK) {
    read(link);
    link->Release();
  }
  CoUninitialize();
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

ShortcutReading ResolveShortcut(const std::string& linkPath) {
  ShortcutReading reading;
  WithLinkObject([&](IShellLinkW* link) { ReadLink(link, linkPath, reading); });
  return reading;
}

std::string ShortcutTarget(const std::string& linkPath) {
  std::string target;
  WithLinkObject([&](IShellLinkW* link) {
    if (Loaded(link, linkPath)) target = TargetOf(link);
  });
  return target;
}
