// A small program for the launch tests: it leaves a file beside itself, named
// like itself with ".ran" appended, and ends. The name is its long one, in
// UTF-16, however it was started; the file holds the number of the ANSI code
// page the program ran with.
#include <windows.h>

#include <string>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  wchar_t path[MAX_PATH] = {}, longPath[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, path, MAX_PATH);
  if (!GetLongPathNameW(path, longPath, MAX_PATH)) return 1;
  const std::wstring marker = std::wstring(longPath) + L".ran";
  HANDLE file = CreateFileW(marker.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return 1;
  const std::string codePage = std::to_string(GetACP());
  DWORD written = 0;
  WriteFile(file, codePage.data(), static_cast<DWORD>(codePage.size()), &written, nullptr);
  CloseHandle(file);
  return 0;
}
