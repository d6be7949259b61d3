// Gadgets on Windows: child windows of the program's windows, the system's
// controls in the default GUI font, and canvases.
#include <windows.h>
// commctrl.h needs the declarations of windows.h first.
#include <commctrl.h>

#include <utility>

#include "platform/win32/program_text_wide.h"
#include "platform/win32/window_table.h"

namespace {

// Counts up from 0 to the first number without an entry, so numbers of destroyed gadgets are used
// again; with gadgets 0, 1 and 3 in use this gives 2.
int LowestFreeNumber() {
  int gadget = 0;
  while (FindGadget(gadget)) ++gadget;
  return gadget;
}

// A gadget without an entry or handle answers 0, which the state queries below then read as their
// value.
LRESULT SendToGadget(int gadget, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
  HWND hwnd = GadgetHandle(gadget);
  return hwnd ? SendMessageW(hwnd, message, wParam, lParam) : 0;
}

// An unknown gadget counts as a label, which no switch here gives a state, so getting its state
// gives 0 and setting it does nothing.
GadgetKind KindOf(int gadget) {
  const GadgetEntry* entry = FindGadget(gadget);
  return entry ? entry->kind : GadgetKind::Label;
}

// The stock font is made for the system's DPI; at another DPI its height is
// scaled, once per DPI.
HFONT DefaultGuiFontAt(int dpi) {
  HFONT stock = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
  const int systemDpi = SystemDpi();
  // Dpi 0 is what WindowGadgetDpi reports for a window it does not know, and it keeps the stock
  // font.
  if (dpi == 0 || dpi == systemDpi) return stock;
  // The cached font lives in Gui().gadgetFonts under its DPI; operator[] adds an empty slot first,
  // so a failed creation leaves it empty and a later call tries again.
  HFONT& font = Gui().gadgetFonts[dpi];
  if (!font) {
    LOGFONTA description{};
    GetObjectA(stock, sizeof description, &description);
    // The height keeps its sign and scales by dpi over systemDpi: -12 at a system DPI of 96
    // becomes -18 at 144.
    description.lfHeight = MulDiv(description.lfHeight, dpi, systemDpi);
    font = CreateFontIndirectA(&description);
  }
  return font ? font : stock;
}

void SetControlFont(HWND hwnd, int dpi) {
  // TRUE has the control redraw in the new font at once.
  SendMessageA(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(DefaultGuiFontAt(dpi)), TRUE);
}

int CreateControl(int gadget, GadgetKind kind, const wchar_t* windowClass, const std::string& text, DWORD style, int x,
                  int y, int width, int height) {
  // CreateGadgetWindow may choose the number itself, so its answer replaces the one passed in.
  gadget = CreateGadgetWindow(gadget, kind, windowClass, text, style, x, y, width, height);
  if (gadget == NoGadget) return NoGadget;
  HWND hwnd = GadgetHandle(gadget);
  SetControlFont(hwnd, WindowGadgetDpi(Gui().windowBeingFilled));
  // Subclass id 0; ControlInputProcedure removes this subclass itself when the control is
  // destroyed.
  SetWindowSubclass(hwnd, ControlInputProcedure, 0, 0);
  return gadget;
}

}  // namespace

int CreateGadgetWindow(int gadget, GadgetKind kind, const wchar_t* windowClass, const std::string& text, DWORD style,
                       int x, int y, int width, int height) {
  // Gadgets go into the window that FillWindowWithGadgets named last; one that has no handle
  // yields NoGadget.
  const int window = Gui().windowBeingFilled;
  HWND parent = WindowHandle(window);
  if (!parent) return NoGadget;
  if (gadget == NoGadget) gadget = LowestFreeNumber();
  // A number already in use has its old gadget destroyed, so creating under it replaces that
  // gadget, even when the new window then fails.
  DestroyGadget(gadget);
  // The gadget's number goes in as the child window's ID.
  HWND hwnd = CreateWindowExW(0, windowClass, WideProgramText(text).c_str(), WS_CHILD | WS_VISIBLE | style, x, y, width,
                              height, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(gadget)),
                              GetModuleHandleW(nullptr), nullptr);
  if (!hwnd) return NoGadget;
  // The entry is made anew only once the window exists, so nothing such as the data of an earlier
  // gadget under this number survives.
  GadgetEntry& entry = Gui().gadgets[gadget] = GadgetEntry{};
  entry.hwnd = hwnd;
  entry.kind = kind;
  entry.window = window;
  return gadget;
}

// Only records the window; every creation after this uses it until the next call.
void FillWindowWithGadgets(int window) { Gui().windowBeingFilled = window; }

int WindowGadgetDpi(int window) {
  const auto found = Gui().windows.find(window);
  return found == Gui().windows.end() ? 0 : found->second.gadgetDpi;
}

int ListOpenHeightOf(int window) {
  const int dpi = WindowGadgetDpi(window);
  // ListOpenHeight is taken at 96 DPI: with a value of 200 a window at 144 DPI gets 300, and an
  // unknown window gets it unscaled.
  return dpi == 0 ? ListOpenHeight : MulDiv(ListOpenHeight, dpi, 96);
}

// A list's height is how far it opens, so it changes with the DPI too.
void SetWindowGadgetDpi(int window, int dpi) {
  const auto found = Gui().windows.find(window);
  if (found == Gui().windows.end()) return;
  // Stored before the loop, so that ListOpenHeightOf below already sees the new DPI.
  found->second.gadgetDpi = dpi;
  for (const auto& [number, entry] : Gui().gadgets) {
    // Canvases are skipped, since no control font is set on them.
    if (entry.window != window || entry.kind == GadgetKind::Canvas) continue;
    SetControlFont(entry.hwnd, dpi);
    if (entry.kind != GadgetKind::DropDownList) continue;
    RECT rect{};
    GetWindowRect(entry.hwnd, &rect);
    // The width is kept and only the opened height is changed.
    SetWindowPos(entry.hwnd, nullptr, 0, 0, rect.right - rect.left, ListOpenHeightOf(window),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

int CreateGroupBox(int gadget, int x, int y, int width, int height, const std::string& caption) {
  return CreateControl(gadget, GadgetKind::GroupBox, L"BUTTON", caption, BS_GROUPBOX, x, y, width, height);
}

int CreateCheckBox(int gadget, int x, int y, int width, int height, const std::string& text) {
  return CreateControl(gadget, GadgetKind::CheckBox, L"BUTTON", text, BS_AUTOCHECKBOX | WS_TABSTOP, x, y, width,
                       height);
}

int CreateLabel(int gadget, int x, int y, int width, int height, const std::string& text) {
  return CreateControl(gadget, GadgetKind::Label, L"STATIC", text, SS_LEFT, x, y, width, height);
}

int CreateTrackBar(int gadget, int x, int y, int width, int height, int minimum, int maximum) {
  gadget = CreateControl(gadget, GadgetKind::TrackBar, TRACKBAR_CLASSW, {}, TBS_HORZ | WS_TABSTOP, x, y, width,
                         height);
  if (gadget == NoGadget) return NoGadget;
  // The range is set without redrawing; the position, set last with a redraw, starts the thumb at
  // the minimum.
  SendToGadget(gadget, TBM_SETRANGEMIN, FALSE, minimum);
  SendToGadget(gadget, TBM_SETRANGEMAX, FALSE, maximum);
  SendToGadget(gadget, TBM_SETPOS, TRUE, minimum);
  return gadget;
}

// The height a drop-down list is made with is how far it may open.
int CreateDropDownList(int gadget, int x, int y, int width, int) {
  // The height argument is ignored in favour of the window's scaled open height.
  return CreateControl(gadget, GadgetKind::DropDownList, L"COMBOBOX", {}, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP,
                       x, y, width, ListOpenHeightOf(Gui().windowBeingFilled));
}

int CreateButton(int gadget, int x, int y, int width, int height, const std::string& text) {
  return CreateControl(gadget, GadgetKind::Button, L"BUTTON", text, BS_PUSHBUTTON | WS_TABSTOP, x, y, width,
                       height);
}

bool GadgetExists(int gadget) { return FindGadget(gadget) != nullptr; }

bool GadgetFocused(int gadget) {
  HWND hwnd = GadgetHandle(gadget);
  return hwnd && GetFocus() == hwnd;
}

void AddGadgetItem(int gadget, const std::string& text) {
  if (KindOf(gadget) == GadgetKind::DropDownList) {
    // The temporary wide string lasts to the end of this statement, so through the whole send.
    SendToGadget(gadget, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(WideProgramText(text).c_str()));
  }
}

namespace {

// The control's modifier bits (HOTKEYF_) are not RegisterHotKey's (MOD_):
// shift and alt trade places.
constexpr std::pair<WORD, int> HotkeyModifiers[] = {
    {HOTKEYF_ALT, MOD_ALT}, {HOTKEYF_CONTROL, MOD_CONTROL}, {HOTKEYF_SHIFT, MOD_SHIFT}};

int CombinationFromControl(LRESULT value) {
  int modifiers = 0;
  for (const auto& [control, registered] : HotkeyModifiers) {
    // The control's value holds the key in its low byte and the HOTKEYF_ bits above it: Shift+A,
    // 0x0141, becomes 0x0441 with MOD_SHIFT.
    if (HIBYTE(LOWORD(value)) & control) modifiers |= registered;
  }
  return modifiers << 8 | LOBYTE(LOWORD(value));
}

WPARAM ControlFromCombination(int combination) {
  WORD modifiers = 0;
  for (const auto& [control, registered] : HotkeyModifiers) {
    if ((combination >> 8) & registered) modifiers |= control;
  }
  // The reverse of CombinationFromControl: 0x0441 gives the control 0x0141 again.
  return MAKEWORD(combination & 0xFF, modifiers);
}

}  // namespace

int CreateHotkeyControl(int gadget, int x, int y, int width, int height) {
  return CreateControl(gadget, GadgetKind::Hotkey, HOTKEY_CLASSW, {}, WS_TABSTOP, x, y, width, height);
}

int GetGadgetState(int gadget) {
  switch (KindOf(gadget)) {
    // An indeterminate check box reads 0 as well.
    case GadgetKind::CheckBox: return SendToGadget(gadget, BM_GETCHECK) == BST_CHECKED ? 1 : 0;
    case GadgetKind::TrackBar: return static_cast<int>(SendToGadget(gadget, TBM_GETPOS));
    // With nothing selected the list answers CB_ERR, -1.
    case GadgetKind::DropDownList: return static_cast<int>(SendToGadget(gadget, CB_GETCURSEL));
    case GadgetKind::Hotkey: return CombinationFromControl(SendToGadget(gadget, HKM_GETHOTKEY));
    default: return 0;
  }
}

// A list index outside the items clears the selection explicitly: what the
// list itself does with it differs between systems.
void SetGadgetState(int gadget, int state) {
  switch (KindOf(gadget)) {
    case GadgetKind::CheckBox: SendToGadget(gadget, BM_SETCHECK, state != 0 ? BST_CHECKED : BST_UNCHECKED); break;
    case GadgetKind::TrackBar: SendToGadget(gadget, TBM_SETPOS, TRUE, state); break;
    case GadgetKind::Hotkey: SendToGadget(gadget, HKM_SETHOTKEY, ControlFromCombination(state)); break;
    case GadgetKind::DropDownList: {
      // With three items, 3 or -2 clears the selection, while 0 to 2 select.
      const bool valid = state >= 0 && state < SendToGadget(gadget, CB_GETCOUNT);
      SendToGadget(gadget, CB_SETCURSEL, static_cast<WPARAM>(valid ? state : -1));
      break;
    }
    default: break;
  }
}

void SetGadgetData(int gadget, std::shared_ptr<void> data) {
  // The entry shares ownership of the data, and replacing it drops the entry's share of the old
  // one; data given to an unknown gadget is not kept.
  if (GadgetEntry* entry = FindGadget(gadget)) entry->data = std::move(data);
}

void* GetGadgetData(int gadget) {
  const GadgetEntry* entry = FindGadget(gadget);
  // The pointer stays good only while the entry or another owner still holds the data.
  return entry ? entry->data.get() : nullptr;
}

// Disabling also ends a capture that the gadget holds: EnableWindow releases
// it for a disabled window.
void EnableGadget(int gadget, bool enabled) {
  if (HWND hwnd = GadgetHandle(gadget)) EnableWindow(hwnd, enabled);
}
