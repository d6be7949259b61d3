// Times a program's start from CreateProcess to the moment it shows COUNT
// visible top-level windows with the given title, all at WIDTH x HEIGHT, and
// ends it. bench/startup runs it for the bar and for its floor.
//   launch_timer [appdata=FOLDER] TITLE COUNT WIDTH HEIGHT COMMAND-LINE
// (appdata=FOLDER starts the program with that settings folder, as the
// variable that Wine otherwise sets from its own profile.)
// Prints "MILLISECONDS WIDTH HEIGHT". With a size of 0 x 0 it waits until the
// windows have stood still for a second and prints the size they settled at,
// so that a first run finds the final size for the timed ones.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

struct Search {
  DWORD processId = 0;
  const char* title = nullptr;
  int count = 0;  // visible windows of the title
  int width = 0;  // the size of the last of them
  int height = 0;
  bool allOneSize = true;
};

BOOL CALLBACK CountWindow(HWND window, LPARAM parameter) {
  auto& search = *reinterpret_cast<Search*>(parameter);
  DWORD processId = 0;
  GetWindowThreadProcessId(window, &processId);
  char title[64] = "";
  if (processId != search.processId || !IsWindowVisible(window)) return TRUE;
  if (GetWindowTextA(window, title, sizeof title) <= 0 || std::strcmp(title, search.title) != 0) return TRUE;
  RECT rect;
  GetWindowRect(window, &rect);
  const int width = rect.right - rect.left, height = rect.bottom - rect.top;
  if (search.count > 0 && (width != search.width || height != search.height)) search.allOneSize = false;
  search.width = width;
  search.height = height;
  ++search.count;
  return TRUE;
}

Search Look(DWORD processId, const char* title) {
  Search search;
  search.processId = processId;
  search.title = title;
  EnumWindows(CountWindow, reinterpret_cast<LPARAM>(&search));
  return search;
}

double Milliseconds(const LARGE_INTEGER& from, const LARGE_INTEGER& to, const LARGE_INTEGER& frequency) {
  return 1000.0 * static_cast<double>(to.QuadPart - from.QuadPart) / static_cast<double>(frequency.QuadPart);
}

bool Reached(const Search& search, int count, int width, int height) {
  return search.count == count && search.allOneSize && (width == 0 || (search.width == width && search.height == height));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::strncmp(argv[1], "appdata=", 8) == 0) {
    SetEnvironmentVariableA("appdata", argv[1] + 8);
    --argc;
    ++argv;
  }
  if (argc < 6) {
    std::fprintf(stderr, "usage: launch_timer [appdata=FOLDER] TITLE COUNT WIDTH HEIGHT COMMAND-LINE\n");
    return 2;
  }
  const char* title = argv[1];
  const int count = std::atoi(argv[2]), width = std::atoi(argv[3]), height = std::atoi(argv[4]);
  std::string commandLine = argv[5];
  for (int i = 6; i < argc; ++i) commandLine += std::string(" ") + argv[i];
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  LARGE_INTEGER frequency, start, now;
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&start);
  if (!CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
    std::fprintf(stderr, "launch_timer: cannot start %s (error %lu)\n", commandLine.c_str(), GetLastError());
    return 1;
  }
  Search found;
  double reachedAt = -1, stillSince = -1;
  for (;;) {
    QueryPerformanceCounter(&now);
    const double elapsed = Milliseconds(start, now, frequency);
    if (elapsed > 30000 || WaitForSingleObject(process.hProcess, 0) == WAIT_OBJECT_0) break;
    Search seen = Look(process.dwProcessId, title);
    if (!Reached(seen, count, width, height)) {
      reachedAt = -1;
    } else if (width != 0) {
      found = seen;
      reachedAt = elapsed;
      break;
    } else if (reachedAt < 0 || seen.width != found.width || seen.height != found.height) {
      found = seen;
      reachedAt = stillSince = elapsed;
    } else if (elapsed - stillSince >= 1000) {
      break;
    }
    Sleep(1);
  }
  TerminateProcess(process.hProcess, 0);
  WaitForSingleObject(process.hProcess, 5000);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  if (reachedAt < 0) {
    std::fprintf(stderr, "launch_timer: %s did not show %d windows \"%s\"\n", commandLine.c_str(), count, title);
    return 1;
  }
  std::printf("%.1f %d %d\n", reachedAt, found.width, found.height);
  return 0;
}
