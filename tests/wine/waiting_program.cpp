// A program with no window for the running-mark tests: it stays until it is
// ended, for at most a minute.
#include <windows.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  Sleep(60000);
  return 0;
}
