// A small program for the launch tests: it leaves a file beside itself, named
// like itself with ".ran" appended, and ends. The name is its long one, in
// UTF-16, however it was started; the file holds the number of the ANSI code
// page the program ran with. A second file, ".where" appended, holds its
// current folder and its command line, a line each, in UTF-8.
#include <windows.h>

#include <string>

namespace {

std::string Utf8(const std::wstring& text) {
  std::string bytes(text.size() * 3, '\0');
  const int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(),
                                         static_cast<int>(bytes.size()), nullptr, nullptr);
  bytes.resize(static_cast<size_t>(length));
  return bytes;
}

void WriteWhere(const std::wstring& file) {
  wchar_t folder[MAX_PATH] = {};
  GetCurrentDirectoryW(MAX_PATH, folder);
  const std::string text = Utf8(folder) + "\n" + Utf8(GetCommandLineW()) + "\n";
  HANDLE handle = CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return;
  DWORD written = 0;
  WriteFile(handle, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
  CloseHandle(handle);
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  wchar_t path[MAX_PATH] = {}, longPath[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, path, MAX_PATH);
  if (!GetLongPathNameW(path, longPath, MAX_PATH)) return 1;
  WriteWhere(std::wstring(longPath) + L".where");
  const std::wstring marker = std::wstring(longPath) + L".ran";
  HANDLE file = CreateFileW(marker.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return 1;
  const std::string codePage = std::to_string(GetACP());
  DWORD written = 0;
  WriteFile(file, codePage.data(), static_cast<DWORD>(codePage.size()), &written, nullptr);
  CloseHandle(file);
  return 0;
}
