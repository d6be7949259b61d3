// The colour dialog, modal for the whole program: while it is open, the
// thread's other windows take no input and none stays on top of it.
#include <windows.h>
// commdlg.h needs the declarations of windows.h first.
#include <commdlg.h>

#include <vector>

#include "platform/colour_dialog.h"
#include "platform/win32/window_table.h"

namespace {

struct ModalChanges {
  std::vector<HWND> disabled;
  std::vector<HWND> wereTopmost;
};

BOOL CALLBACK HoldWindow(HWND hwnd, LPARAM parameter) {
  auto* changes = reinterpret_cast<ModalChanges*>(parameter);
  if (!IsWindowVisible(hwnd)) return TRUE;
  if (GetWindowLongPtrA(hwnd, GWL_EXSTYLE) & WS_EX_TOPMOST) {
    SetWindowPos(hwnd, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    changes->wereTopmost.push_back(hwnd);
  }
  if (IsWindowEnabled(hwnd) && hwnd != GetForegroundWindow()) {
    EnableWindow(hwnd, FALSE);
    changes->disabled.push_back(hwnd);
  }
  return TRUE;
}

void Release(const ModalChanges& changes) {
  for (HWND hwnd : changes.disabled) EnableWindow(hwnd, TRUE);
  for (HWND hwnd : changes.wereTopmost) {
    SetWindowPos(hwnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
}

// The common dialogs library brings the printing system with it (some
// megabytes); it is loaded when the dialog first opens, and kept until the
// runtime is released.
decltype(&ChooseColorA) LoadChooseColor() {
  if (!Gui().commonDialogs) Gui().commonDialogs = LoadLibraryA("comdlg32.dll");
  if (!Gui().commonDialogs) return nullptr;
  return reinterpret_cast<decltype(&ChooseColorA)>(
      reinterpret_cast<void*>(GetProcAddress(Gui().commonDialogs, "ChooseColorA")));
}

// The foreground window owns the dialog when it is one of this process's.
HWND OwnForegroundWindow() {
  HWND foreground = GetForegroundWindow();
  DWORD process = 0;
  GetWindowThreadProcessId(foreground, &process);
  return process == GetCurrentProcessId() ? foreground : nullptr;
}

}  // namespace

int ChooseColourDialog(int colour) {
  const auto chooseColor = LoadChooseColor();
  if (!chooseColor) return -1;
  const COLORREF start = colour < 0 ? 0 : static_cast<COLORREF>(colour);
  Gui().customColours[0] = start;
  CHOOSECOLORA choose{};
  choose.lStructSize = sizeof(choose);
  choose.hwndOwner = OwnForegroundWindow();
  choose.rgbResult = start;
  choose.lpCustColors = Gui().customColours;
  choose.Flags = CC_RGBINIT;
  ModalChanges changes;
  EnumThreadWindows(GetCurrentThreadId(), HoldWindow, reinterpret_cast<LPARAM>(&changes));
  const BOOL chosen = chooseColor(&choose);
  Release(changes);
  ForgetPassCursor();
  return chosen ? static_cast<int>(choose.rgbResult) : -1;
}
