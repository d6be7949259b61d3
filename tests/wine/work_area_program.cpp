// Sets the work area of the display that holds the rectangle, as a taskbar
// does when it grows or moves, and tells every window (SPIF_SENDCHANGE):
//   work_area_program LEFT TOP RIGHT BOTTOM
#include <windows.h>

#include <cstdlib>

int main(int argc, char** argv) {
  if (argc != 5) return 2;
  RECT area{std::atoi(argv[1]), std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4])};
  return SystemParametersInfoA(SPI_SETWORKAREA, 0, &area, SPIF_SENDCHANGE) ? 0 : 1;
}
