// The least a bar-like program can cost while idle: one window, the same 2 ms
// wait as the main loop, one look at the mouse per pass, and the system
// libraries the bar loads (OLE, the shell's icons, the common controls), each
// used once. bench/idle measures the bar against it.
#include <ole2.h>
#include <windows.h>
#include <commctrl.h>
#include <shellapi.h>

namespace {

LRESULT CALLBACK FloorProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CLOSE) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcA(hwnd, message, wParam, lParam);
}

void LoadWhatTheBarLoads() {
  OleInitialize(nullptr);
  INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_STANDARD_CLASSES | ICC_BAR_CLASSES};
  InitCommonControlsEx(&controls);
  SHFILEINFOA info{};
  if (SHGetFileInfoA("C:\\windows\\notepad.exe", 0, &info, sizeof info, SHGFI_ICON | SHGFI_USEFILEATTRIBUTES)) {
    DestroyIcon(info.hIcon);
  }
}

}  // namespace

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
  for (;;) {
    MSG message;
    if (!PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
      MsgWaitForMultipleObjects(0, nullptr, FALSE, 2, QS_ALLINPUT);
      if (!PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) message.message = WM_NULL;
    }
    if (message.message == WM_QUIT) break;
    if (message.message != WM_NULL) {
      TranslateMessage(&message);
      DispatchMessageA(&message);
    }
    POINT cursor;
    GetCursorPos(&cursor);
  }
  OleUninitialize();
  return 0;
}
