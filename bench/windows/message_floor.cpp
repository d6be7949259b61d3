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
  HWND window = OpenFloorWindow(instance, "MessageFloor", "Message floor");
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
