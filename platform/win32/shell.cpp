#include <windows.h>

#include <commctrl.h>
#include <shellapi.h>

#include <cstring>

#include "platform/file_icon_query.h"
#include "platform/shell.h"
#include "platform/win32/file_icon_flags.h"
#include "platform/win32/system_view.h"
#include "platform/win32/windows_names.h"

namespace {

HICON ToIcon(IconHandle icon) { return reinterpret_cast<HICON>(icon); }

// IID_IImageList; the system image lists are also image-list handles.
constexpr GUID ImageListInterface = {0x46eb5926, 0x582e, 0x4017, {0x9f, 0xdf, 0xe8, 0x99, 0x8d, 0xaa, 0x09, 0x50}};

HIMAGELIST SystemImageList(int list) {
  void* images = nullptr;
  return SUCCEEDED(SHGetImageList(list, ImageListInterface, &images)) ? static_cast<HIMAGELIST>(images) : nullptr;
}

// The system image's icon from the smallest of the extra-large and jumbo
// lists that is at least edge wide, else from the largest of them.
HICON LargerShellIcon(int index, int edge) {
  HIMAGELIST chosen = nullptr;
  for (const int list : {SHIL_EXTRALARGE, SHIL_JUMBO}) {
    HIMAGELIST images = SystemImageList(list);
    int width = 0, height = 0;
    if (!images || !ImageList_GetIconSize(images, &width, &height)) continue;
    chosen = images;
    if (width >= edge) break;
  }
  return chosen ? ImageList_GetIcon(chosen, index, ILD_TRANSPARENT) : nullptr;
}

}  // namespace

std::uint32_t ShellFileIconFlags(const std::string& path) {
  return FileIconFlags(GetFileAttributesA(PathInShellView(path).c_str()) != INVALID_FILE_ATTRIBUTES);
}

// The large icon is as wide as SM_CXICON; the image lists beyond it are
// asked only when that is too small, as after the scale changed at run time.
IconHandle ShellFileIcon(const std::string& path, int edge) {
  SHFILEINFOA info{};
  const std::string shown = PathInShellView(path);
  const UINT flags = ShellFileIconFlags(path);
  // A file the shell cannot read (through Sysnative, say) keeps its type's icon.
  if (!SHGetFileInfoA(shown.c_str(), 0, &info, sizeof info, flags) &&
      !SHGetFileInfoA(shown.c_str(), 0, &info, sizeof info, flags | SHGFI_USEFILEATTRIBUTES)) {
    return NoIcon;
  }
  if (edge <= GetSystemMetrics(SM_CXICON)) return reinterpret_cast<IconHandle>(info.hIcon);
  if (HICON larger = LargerShellIcon(info.iIcon, edge)) {
    if (info.hIcon) DestroyIcon(info.hIcon);
    return reinterpret_cast<IconHandle>(larger);
  }
  return reinterpret_cast<IconHandle>(info.hIcon);
}

void FreeIcon(IconHandle icon) {
  if (icon != NoIcon) DestroyIcon(ToIcon(icon));
}

IconHandle IconFromImageData(const std::uint8_t* data, std::size_t size, int width, int height) {
  HICON icon = CreateIconFromResourceEx(const_cast<PBYTE>(data), static_cast<DWORD>(size), TRUE, 0x00030000, width,
                                        height, LR_DEFAULTCOLOR);
  return reinterpret_cast<IconHandle>(icon);
}

// DrawIconEx writes the icon's alpha into a 32-bit DIB section, which is then
// copied into the view.
bool DrawIconInto(IconHandle icon, const PixelView& view) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = view.width;
  info.bmiHeader.biHeight = -view.height;  // top-down
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!bitmap) return false;
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ previous = SelectObject(dc, bitmap);
  std::memset(bits, 0, static_cast<size_t>(view.width) * static_cast<size_t>(view.height) * 4);
  bool drawn = DrawIconEx(dc, 0, 0, ToIcon(icon), view.width, view.height, 0, nullptr, DI_NORMAL) != 0;
  GdiFlush();
  std::memcpy(view.pixels, bits, static_cast<size_t>(view.width) * static_cast<size_t>(view.height) * 4);
  SelectObject(dc, previous);
  DeleteDC(dc);
  DeleteObject(bitmap);
  return drawn;
}

bool IsFolder(const std::string& path) {
  std::string folder = path;
  while (!folder.empty() && folder.back() == '\\') folder.pop_back();
  if (folder.size() == 2 && folder[1] == ':') folder += '\\';  // "C:" alone names the drive's current folder
  DWORD attributes = GetFileAttributesA(PathInShellView(folder).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::size_t CharacterCount(const std::string& text) { return WideText(text).size(); }

std::u16string AnsiTextUtf16(const std::string& text) {
  const std::wstring wide = WideText(text);
  return {wide.begin(), wide.end()};
}

std::string UpperCaseAnsi(std::string text) {
  if (!text.empty()) CharUpperBuffA(text.data(), static_cast<DWORD>(text.size()));
  return text;
}
