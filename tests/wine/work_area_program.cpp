// Sets the work area of the display that holds the rectangle, as a taskbar
// does when it grows or moves, and tells every window (SPIF_SENDCHANGE):
//   work_area_program LEFT TOP RIGHT BOTTOM
// Wine (8.0, measured here) neither sends that WM_SETTINGCHANGE nor lets
// other processes read the new work area; the program therefore sends the
// message itself as well, which Windows has already sent.
#include <windows.h>

#include <cstdlib>

int main(int argc, char** argv) {
  if (argc != 5) return 2;
  RECT area{std::atoi(argv[1]), std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4])};
  if (!SystemParametersInfoA(SPI_SETWORKAREA, 0, &area, SPIF_SENDCHANGE)) return 1;
  SendMessageTimeoutA(HWND_BROADCAST, WM_SETTINGCHANGE, SPI_SETWORKAREA, 0, SMTO_ABORTIFHUNG, 2000, nullptr);
  return 0;
}
