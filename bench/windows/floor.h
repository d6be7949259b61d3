// What both floors share with the bar: the system libraries it loads, each
// used once, and its main loop's 2 ms wait with one look at the mouse per pass.
#pragma once

#include <ole2.h>
#include <windows.h>
#include <commctrl.h>
#include <shellapi.h>

// Ends the loop on a close request, as the bar ends on one.
inline LRESULT CALLBACK FloorProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CLOSE) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcA(hwnd, message, wParam, lParam);
}

// OLE, the common controls and the shell's icons.
inline void LoadWhatTheBarLoads() {
  OleInitialize(nullptr);
  INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_STANDARD_CLASSES | ICC_BAR_CLASSES};
  InitCommonControlsEx(&controls);
  SHFILEINFOA info{};
  if (SHGetFileInfoA("C:\\windows\\notepad.exe", 0, &info, sizeof info, SHGFI_ICON | SHGFI_USEFILEATTRIBUTES)) {
    DestroyIcon(info.hIcon);
  }
}

// The floor's one small window, of a class of its own name.
inline HWND OpenFloorWindow(HINSTANCE instance, const char* className, const char* title) {
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = FloorProcedure;
  windowClass.hInstance = instance;
  windowClass.lpszClassName = className;
  RegisterClassA(&windowClass);
  return CreateWindowExA(WS_EX_TOOLWINDOW, className, title, WS_POPUP | WS_VISIBLE, 0, 500, 200, 42, nullptr, nullptr,
                         instance, nullptr);
}

// Until WM_QUIT.
inline void RunFloorLoop() {
  for (;;) {
    MSG message;
    if (!PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
      MsgWaitForMultipleObjects(0, nullptr, FALSE, 2, QS_ALLINPUT);
      if (!PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) message.message = WM_NULL;
    }
    if (message.message == WM_QUIT) return;
    if (message.message != WM_NULL) {
      TranslateMessage(&message);
      DispatchMessageA(&message);
    }
    POINT cursor;
    GetCursorPos(&cursor);
  }
}
