// The least a bar-like program can cost while idle: one window, the same 2 ms
// wait as the main loop, one look at the mouse per pass, and the system
// libraries the bar loads (OLE, the shell's icons, the common controls), each
// used once. bench/idle measures the bar against it.
#include "floor.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  LoadWhatTheBarLoads();
  HWND window = OpenFloorWindow(instance, "IdleFloor", "Idle floor");
  if (!window) return 1;
  RunFloorLoop();
  OleUninitialize();
  return 0;
}
