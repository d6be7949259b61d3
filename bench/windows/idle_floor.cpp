// The least a bar-like program can cost while idle: one window, the same 2 ms
// wait as the main loop, one look at the mouse per pass, and the system
// libraries the bar loads (OLE, the shell's icons, the common controls), each
// used once. bench/idle measures the bar against it.
#include "floor.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  LoadWhatTheBarLoads();
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = FloorProcedure;
  windowClass.hInstance = instance;
  windowClass.lpszClassName = "IdleFloor";
  RegisterClassA(&windowClass);
  HWND window = CreateWindowExA(WS_EX_TOOLWINDOW, "IdleFloor", "Idle floor", WS_POPUP | WS_VISIBLE, 0, 500, 200,
                                42, nullptr, nullptr, instance, nullptr);
  if (!window) return 1;
  RunFloorLoop();
  OleUninitialize();
  return 0;
}
