// Resolving a shell link through the shell link object, without any dialog.
#include <windows.h>
#include <shlobj.h>

#include <string>

#include "platform/shell_link.h"

namespace {

std::wstring WideFromAnsi(const std::string& text) {
  const int length = MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, nullptr, 0);
  std::wstring wide(static_cast<size_t>(length > 0 ? length : 1), L'\0');
  MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, wide.data(), length);
  return wide;
}

// Each step runs only after every earlier one returned S_OK. False when the
// target path was never asked for.
bool ReadTarget(IShellLinkA* link, const std::string& linkPath, char (&target)[261]) {
  IPersistFile* file = nullptr;
  bool asked = false;
  if (link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)) == S_OK &&
      file->Load(WideFromAnsi(linkPath).c_str(), STGM_READ) == S_OK && link->Resolve(nullptr, SLR_NO_UI) == S_OK) {
    // S_FALSE: the target has no file-system path, and the buffer holds "".
    asked = SUCCEEDED(link->GetPath(target, 260, nullptr, 0));
  }
  if (file) file->Release();
  return asked;
}

}  // namespace

std::string ResolveShortcut(const std::string& linkPath) {
  char target[261] = {};
  bool resolved = false;
  CoInitialize(nullptr);
  IShellLinkA* link = nullptr;
  if (CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                       reinterpret_cast<void**>(&link)) == S_OK) {
    resolved = ReadTarget(link, linkPath, target);
    link->Release();
  }
  CoUninitialize();
  return resolved ? std::string(target) : linkPath;
}
