// The least the bar can cost at rest: the idle floor's window and libraries,
// but a loop that only waits for messages, woken by nothing but a 500 ms
// timer, as the repaint timer wakes the bar. bench/idle measures the resting
// bar against it.
#include "floor.h"

namespace {

constexpr UINT_PTR RepaintTimer = 1;
constexpr UINT RepaintPeriodMilliseconds = 500;

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  LoadWhatTheBarLoads();
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = FloorProcedure;
  windowClass.hInstance = instance;
  windowClass.lpszClassName = "MessageFloor";
  RegisterClassA(&windowClass);
  HWND window = CreateWindowExA(WS_EX_TOOLWINDOW, "MessageFloor", "Message floor", WS_POPUP | WS_VISIBLE, 0, 500,
                                200, 42, nullptr, nullptr, instance, nullptr);
  if (!window) return 1;
  SetTimer(window, RepaintTimer, RepaintPeriodMilliseconds, nullptr);
  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  OleUninitialize();
  return 0;
}
