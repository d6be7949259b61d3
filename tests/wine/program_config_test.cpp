// The configuration window of the real program, opened from the context menu
// and used with the real mouse and keyboard: its gadgets, the autostart
// shortcut, applying a setting, closing, and the colour dialog.
#include <gtest/gtest.h>
#include <windows.h>
// The shell's and the controls' headers need the declarations of windows.h first.
#include <commctrl.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <string>
#include <vector>

#include "program_support.h"
#include "wine_support.h"

namespace {

std::string StartupShortcut() {
  char folder[MAX_PATH] = {};
  SHGetFolderPathA(nullptr, CSIDL_STARTUP, nullptr, 0, folder);
  return std::string(folder) + "\\Vorlix3.lnk";
}

class ProgramConfigTest : public ::testing::Test {
 protected:
  void SetUp() override { DeleteFileA(StartupShortcut().c_str()); }
  void TearDown() override { DeleteFileA(StartupShortcut().c_str()); }

  // Starts the bar with an empty settings folder and opens the configuration
  // window through the menu of the empty top bar at (960, 0).
  HWND Open(BarProcess& bar) { return bar.Start() ? OpenConfigurationWindow(bar, 980, 20) : nullptr; }

  // A click at a point of the window's client area.
  static bool ClickAt(HWND window, int x, int y) {
    POINT point{x, y};
    ClientToScreen(window, &point);
    return RunOnDisplay("xdotool mousemove " + std::to_string(point.x) + " " + std::to_string(point.y) +
                        " sleep 0.3 click 1 sleep 0.3");
  }

  // The gadget with the keyboard focus in the program's GUI thread; 0 for
  // the window itself, -1 for none.
  static int FocusedGadget(HWND config) {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(config, nullptr), &info) || !info.hwndFocus) return -1;
    return info.hwndFocus == config ? 0 : GetDlgCtrlID(info.hwndFocus);
  }

  // Presses Tab until the gadget has the focus, at most `times` times.
  static bool TabTo(HWND config, int gadget, int times = 12) {
    for (int i = 0; i < times && FocusedGadget(config) != gadget; ++i) {
      if (!RunOnDisplay("xdotool key Tab sleep 0.2")) return false;
    }
    return WaitUntil([&] { return FocusedGadget(config) == gadget; }, 2000);
  }

  static bool Checked(HWND config, int gadget) {
    return SendMessageA(GetDlgItem(config, gadget), BM_GETCHECK, 0, 0) == BST_CHECKED;
  }
};

struct GadgetPlace {
  int id;
  const char* windowClass;
  RECT rect;  // in the client area at 96 DPI; a list's height is its own
  const char* text;
};

const GadgetPlace gadgetsAt96[] = {
    {1, "Button", {10, 10, 225, 160}, "Allgemein"},
    {2, "Button", {20, 30, 215, 50}, "Immer im Vordergrund"},
    {3, "Button", {20, 50, 215, 70}, "Autostart"},
    {4, "Button", {20, 70, 215, 90}, "Automatisch ausblenden"},
    {7, "Button", {20, 90, 215, 110}, "Aktive Programme markieren"},
    {5, "Button", {20, 110, 215, 130}, "Rahmen zeichnen"},
    {20, "Static", {20, 133, 100, 153}, "Tastenk\xFC" "rzel"},
    {21, "msctls_hotkey32", {105, 130, 215, 150}, ""},
    {22, "Static", {10, 165, 195, 205}, ""},
    {6, "Button", {240, 10, 525, 160}, "Ansicht"},
    {8, "Static", {250, 33, 360, 53}, "Hintergrundfarbe"},
    {9, "Static", {250, 58, 360, 78}, "Transparenz"},
    {10, "Static", {250, 83, 360, 103}, "Fensterposition"},
    {11, "Static", {250, 108, 360, 128}, "Icongr\xF6" "sse"},
    {12, "Vorlix3Canvas", {365, 30, 515, 50}, ""},
    {13, "msctls_trackbar32", {365, 52, 515, 77}, ""},
    {14, "ComboBox", {365, 80, 515, 0}, ""},
    {15, "ComboBox", {365, 105, 515, 0}, ""},
    {18, "Static", {250, 133, 360, 153}, "Bildschirm"},
    {19, "ComboBox", {365, 130, 515, 0}, ""},
    {16, "Button", {345, 180, 525, 210}, "\xDC" "bernehmen"},
    {17, "Button", {200, 180, 325, 210}, "Speichern"},
};

// Each length of the 96-DPI place scaled by itself, as MulDiv rounds it.
int ScaledLength(int length, int dpi) { return MulDiv(length, dpi, 96); }

// The label's text in its own font is no wider than the label, so that it
// shows whole.
void ExpectWholeText(HWND label) {
  wchar_t text[64] = {};
  const int length = GetWindowTextW(label, text, 64);
  HDC dc = GetDC(label);
  const HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0)));
  SIZE extent{};
  GetTextExtentPoint32W(dc, text, length, &extent);
  SelectObject(dc, old);
  ReleaseDC(label, dc);
  RECT client{};
  GetClientRect(label, &client);
  EXPECT_LE(extent.cx, client.right) << Narrow(text);
}

// The client area and every gadget at the scale of the DPI: the rectangles
// above with their left, top, width and height each scaled.
void ExpectWindowAtScale(HWND config, int dpi) {
  RECT client{};
  GetClientRect(config, &client);
  EXPECT_EQ(client.right, ScaledLength(535, dpi));
  EXPECT_EQ(client.bottom, ScaledLength(220, dpi));
  for (const GadgetPlace& g : gadgetsAt96) {
    SCOPED_TRACE("gadget " + std::to_string(g.id) + " at " + std::to_string(dpi) + " DPI");
    HWND control = GetDlgItem(config, g.id);
    ASSERT_NE(control, nullptr);
    char name[64] = {}, text[64] = {};
    GetClassNameA(control, name, sizeof name);
    GetWindowTextA(control, text, sizeof text);
    EXPECT_STRCASEEQ(name, g.windowClass);
    EXPECT_STREQ(text, g.text);
    RECT rect{};
    GetWindowRect(control, &rect);
    MapWindowPoints(nullptr, config, reinterpret_cast<POINT*>(&rect), 2);
    const int left = ScaledLength(g.rect.left, dpi), top = ScaledLength(g.rect.top, dpi);
    EXPECT_EQ(rect.left, left);
    EXPECT_EQ(rect.top, top);
    EXPECT_EQ(rect.right, left + ScaledLength(g.rect.right - g.rect.left, dpi));
    if (g.rect.bottom) {
      EXPECT_EQ(rect.bottom, top + ScaledLength(g.rect.bottom - g.rect.top, dpi));
    }
    if (std::string(g.windowClass) == "Static") ExpectWholeText(control);
  }
}

// The window has its scaled client width, and its last gadget, which is
// placed last, stands at its scaled left edge.
bool WindowIsAtScale(HWND config, int dpi) {
  RECT client{}, save{};
  GetClientRect(config, &client);
  GetWindowRect(GetDlgItem(config, 17), &save);
  MapWindowPoints(nullptr, config, reinterpret_cast<POINT*>(&save), 2);
  return client.right == ScaledLength(535, dpi) && save.left == ScaledLength(200, dpi);
}

// The list's closed height follows the height of its font.
int ClosedListHeight(HWND config) {
  RECT rect{};
  GetWindowRect(GetDlgItem(config, 14), &rect);
  return rect.bottom - rect.top;
}

TEST_F(ProgramConfigTest, SettingsOpensTheWindowCentredWithEveryGadget) {
  BarProcess bar("config-window", nullptr);
  HWND config = Open(bar);
  ASSERT_NE(config, nullptr);

  RECT outer{};
  GetWindowRect(config, &outer);
  EXPECT_EQ(outer.left, (GetSystemMetrics(SM_CXSCREEN) - (outer.right - outer.left)) / 2);
  EXPECT_EQ(outer.top, (GetSystemMetrics(SM_CYSCREEN) - (outer.bottom - outer.top)) / 2);
  const LONG style = GetWindowLongA(config, GWL_STYLE);
  EXPECT_TRUE(style & WS_SYSMENU);
  EXPECT_FALSE(style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME));
  ExpectWindowAtScale(config, 96);
  // The defaults of an empty settings folder.
  EXPECT_TRUE(Checked(config, 5));
  EXPECT_FALSE(Checked(config, 2));
  EXPECT_EQ(SendMessageA(GetDlgItem(config, 13), TBM_GETPOS, 0, 0), 200);
  EXPECT_EQ(SendMessageA(GetDlgItem(config, 14), CB_GETCURSEL, 0, 0), 0);
  EXPECT_EQ(SendMessageA(GetDlgItem(config, 15), CB_GETCURSEL, 0, 0), 0);
  // Win+Alt+V: the control holds no Windows key and shows Alt+V.
  EXPECT_EQ(SendMessageA(GetDlgItem(config, 21), HKM_GETHOTKEY, 0, 0), MAKEWORD('V', HOTKEYF_ALT));
}

// Another program holds Win+Alt+V: the bar starts and works without it, and
// its configuration window says so beside the control.
TEST_F(ProgramConfigTest, HotkeyHeldByAnotherProgramIsNotedBesideTheControl) {
  ASSERT_TRUE(RegisterHotKey(nullptr, 1, MOD_WIN | MOD_ALT, 'V'));
  BarProcess bar("config-hotkey-taken", nullptr);
  HWND config = Open(bar);
  UnregisterHotKey(nullptr, 1);
  ASSERT_NE(config, nullptr);
  char note[64] = {};
  GetWindowTextA(GetDlgItem(config, 22), note, sizeof note);
  EXPECT_STREQ(note, "Von einem anderen Programm belegt");
  // The note wraps onto its second line and shows whole.
  HWND label = GetDlgItem(config, 22);
  HDC dc = GetDC(label);
  const HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0)));
  RECT client{}, needed{};
  GetClientRect(label, &client);
  needed.right = client.right;
  DrawTextA(dc, note, -1, &needed, DT_CALCRECT | DT_WORDBREAK);
  SelectObject(dc, old);
  ReleaseDC(label, dc);
  EXPECT_LE(needed.right, client.right);
  EXPECT_LE(needed.bottom, client.bottom);
}

TEST_F(ProgramConfigTest, At144DpiTheWindowAndEveryGadgetAreScaled) {
  DisplayDpiSetting scale(144);
  ASSERT_TRUE(scale.Set());
  BarProcess bar("config-window-144", nullptr);
  HWND config = Open(bar);
  ASSERT_NE(config, nullptr);
  ExpectWindowAtScale(config, 144);
}

// The system reports a new DPI to the bar, as when the scaling of its display
// changes: the open window is sized anew, keeps its corner and what is set
// in it, and its controls take a font of the new scale.
TEST_F(ProgramConfigTest, ChangedScaleSizesTheOpenWindowAnew) {
  BarProcess bar("config-window-rescaled", nullptr);
  HWND config = Open(bar);
  ASSERT_NE(config, nullptr);
  ASSERT_TRUE(ClickAt(config, 30, 60));  // "Autostart"
  ASSERT_TRUE(WaitUntil([&] { return Checked(config, 3); }));
  RECT before{};
  GetWindowRect(config, &before);
  const int listHeight = ClosedListHeight(config);

  ASSERT_TRUE(PostMessageA(bar.Plate(), WM_DPICHANGED, MAKEWPARAM(144, 144), 0));
  EXPECT_TRUE(WaitUntil([&] { return WindowIsAtScale(config, 144); }));
  ExpectWindowAtScale(config, 144);
  RECT after{};
  GetWindowRect(config, &after);
  EXPECT_EQ(after.left, before.left);
  EXPECT_EQ(after.top, before.top);
  EXPECT_TRUE(Checked(config, 3));
  EXPECT_GE(ClosedListHeight(config), listHeight * 4 / 3) << listHeight;

  ASSERT_TRUE(PostMessageA(bar.Plate(), WM_DPICHANGED, MAKEWPARAM(96, 96), 0));
  EXPECT_TRUE(WaitUntil([&] { return WindowIsAtScale(config, 96); }));
  ExpectWindowAtScale(config, 96);
  EXPECT_EQ(ClosedListHeight(config), listHeight);
}

// Moved alone to a display of 200 %: the window takes the rectangle that the
// system suggests, the client area of 200 % in a frame of its display, and
// lays its gadgets out at 200 % in it. What the user set stays, and the bar
// keeps its own scale.
TEST_F(ProgramConfigTest, OwnChangeOfScaleTakesTheSuggestedRectangleAndLaysTheGadgetsOut) {
  BarProcess bar("config-window-own-scale", nullptr);
  HWND config = Open(bar);
  ASSERT_NE(config, nullptr);
  ASSERT_TRUE(ClickAt(config, 30, 60));  // "Autostart"
  ASSERT_TRUE(WaitUntil([&] { return Checked(config, 3); }));
  RECT plateBefore{};
  GetWindowRect(bar.Plate(), &plateBefore);

  RECT suggested{100, 50, 100 + ScaledLength(535, 192), 50 + ScaledLength(220, 192)};
  AdjustWindowRectEx(&suggested, static_cast<DWORD>(GetWindowLongA(config, GWL_STYLE)), FALSE,
                     static_cast<DWORD>(GetWindowLongA(config, GWL_EXSTYLE)));
  const DpiChangeReport report(bar.ProcessId(), suggested);
  ASSERT_TRUE(report.Post(config, 192));
  EXPECT_TRUE(WaitUntil([&] { return WindowIsAtScale(config, 192); }));
  ExpectWindowAtScale(config, 192);
  RECT outer{};
  GetWindowRect(config, &outer);
  EXPECT_TRUE(EqualRect(&outer, &suggested)) << outer.left << "," << outer.top << " " << outer.right << ","
                                             << outer.bottom;
  EXPECT_TRUE(Checked(config, 3));
  RECT plateAfter{};
  GetWindowRect(bar.Plate(), &plateAfter);
  EXPECT_TRUE(EqualRect(&plateAfter, &plateBefore));
}

TEST_F(ProgramConfigTest, AutostartMakesAShortcutToTheProgramAndClearingItDeletesIt) {
  BarProcess bar("config-autostart", nullptr);
  HWND config = Open(bar);
  ASSERT_NE(config, nullptr);
  const std::string shortcut = StartupShortcut();

  ASSERT_TRUE(ClickAt(config, 30, 60));    // "Autostart"
  ASSERT_TRUE(WaitUntil([&] { return Checked(config, 3); }));
  ASSERT_TRUE(ClickAt(config, 435, 195));  // "\xDC" "bernehmen"
  ASSERT_TRUE(WaitUntil([&] { return FileExists(shortcut); }));

  CoInitialize(nullptr);
  IShellLinkA* link = nullptr;
  ASSERT_TRUE(SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                                         reinterpret_cast<void**>(&link))));
  IPersistFile* file = nullptr;
  ASSERT_TRUE(SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file))));
  std::wstring wide(shortcut.begin(), shortcut.end());
  EXPECT_TRUE(SUCCEEDED(file->Load(wide.c_str(), STGM_READ)));
  char target[MAX_PATH] = {}, folder[MAX_PATH] = {}, icon[MAX_PATH] = {};
  int iconIndex = -1;
  link->GetPath(target, MAX_PATH, nullptr, SLGP_RAWPATH);
  link->GetWorkingDirectory(folder, MAX_PATH);
  link->GetIconLocation(icon, MAX_PATH, &iconIndex);
  file->Release();
  link->Release();
  CoUninitialize();
  const std::string exe = WindowsPath(VORLIX_EXE);
  EXPECT_EQ(lstrcmpiA(target, exe.c_str()), 0) << target;
  EXPECT_EQ(lstrcmpiA(folder, exe.substr(0, exe.rfind('\\') + 1).c_str()), 0) << folder;
  EXPECT_EQ(lstrcmpiA(icon, exe.c_str()), 0) << icon;
  EXPECT_EQ(iconIndex, 0);

  ASSERT_TRUE(ClickAt(config, 30, 60));
  ASSERT_TRUE(WaitUntil([&] { return !Checked(config, 3); }));
  ASSERT_TRUE(ClickAt(config, 435, 195));
  EXPECT_TRUE(WaitUntil([&] { return !FileExists(shortcut); }));
  EXPECT_NE(ReadFileBytes(bar.SettingsFilePath()).find("Autostart = 0\r\n"), std::string::npos);
}

TEST_F(ProgramConfigTest, SmallIconsSavedRelayTheBarAndCloseTheWindow) {
  BarProcess bar("config-icons", nullptr);
  HWND config = Open(bar);
  ASSERT_NE(config, nullptr);
  // The list of icon sizes opens on a click; End picks "16*16".
  ASSERT_TRUE(ClickAt(config, 385, 110));
  ASSERT_TRUE(RunOnDisplay("xdotool sleep 0.3 key End sleep 0.2 key Return sleep 0.3"));
  ASSERT_TRUE(WaitUntil([&] { return SendMessageA(GetDlgItem(config, 15), CB_GETCURSEL, 0, 0) == 2; }));
  ASSERT_TRUE(ClickAt(config, 262, 195));  // "Speichern"

  EXPECT_TRUE(WaitUntil([&] { return !IsWindow(config); }));
  RECT small{960, 0, 986, 26};
  RECT rect{};
  EXPECT_TRUE(WaitUntil([&] {
    GetWindowRect(bar.Plate(), &rect);
    return EqualRect(&rect, &small);
  })) << rect.left << "," << rect.top << " " << rect.right << "," << rect.bottom;
  EXPECT_NE(ReadFileBytes(bar.SettingsFilePath()).find("Itemgr\xF6sse = 2\r\n"), std::string::npos);
}

// A read-only settings file: the setting takes effect, and the balloon at
// the middle of the empty bar, where no name balloon can open, tells that
// the file did not take it.
TEST_F(ProgramConfigTest, ApplyToAReadOnlyFileIsToldInTheBalloon) {
  BarProcess bar("config-read-only", nullptr);
  HWND config = Open(bar);
  ASSERT_NE(config, nullptr);
  const std::string path = bar.SettingsFilePath();
  const std::string before = ReadFileBytes(path);
  ASSERT_TRUE(SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY));
  ASSERT_TRUE(ClickAt(config, 30, 40));  // "Immer im Vordergrund"
  ASSERT_TRUE(RunOnDisplay("xdotool mousemove 1500 700"));
  ASSERT_TRUE(Balloon(bar.Plate()) == nullptr);
  ASSERT_TRUE(ClickAt(config, 430, 195));  // "Übernehmen"

  HWND balloon = nullptr;
  EXPECT_TRUE(WaitUntil([&] { return (balloon = Balloon(bar.Plate())) != nullptr; }));
  RECT plate{}, box{};
  GetWindowRect(bar.Plate(), &plate);
  GetWindowRect(balloon, &box);
  const int middle = (plate.left + plate.right) / 2;
  EXPECT_LT(box.left, middle);
  EXPECT_GT(box.right, middle);
  EXPECT_EQ(ReadFileBytes(path), before);
  SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
}

// Alt+F4 and Escape close the window as its close box does.
TEST_F(ProgramConfigTest, ClosingTheWindowAppliesNothing) {
  for (const char* keys : {"alt+F4", "Escape"}) {
    SCOPED_TRACE(keys);
    BarProcess bar(std::string("config-close-") + (keys[0] == 'a' ? "alt" : "escape"), nullptr);
    HWND config = Open(bar);
    ASSERT_NE(config, nullptr);
    const std::string before = ReadFileBytes(bar.SettingsFilePath());
    ASSERT_TRUE(ClickAt(config, 30, 60));  // "Autostart"
    ASSERT_TRUE(WaitUntil([&] { return Checked(config, 3); }));
    ASSERT_TRUE(RunOnDisplay(std::string("xdotool key ") + keys));

    EXPECT_TRUE(WaitUntil([&] { return !IsWindow(config); }));
    EXPECT_TRUE(IsWindow(bar.Plate())) << "only the window closes";
    EXPECT_EQ(ReadFileBytes(bar.SettingsFilePath()), before);
    EXPECT_FALSE(FileExists(StartupShortcut()));
  }
}

// Tab visits every gadget that takes input in the order of creation, the
// colour button in its place.
TEST_F(ProgramConfigTest, TabReachesEveryGadgetInOrderWithTheColourButton) {
  BarProcess bar("config-tab", nullptr);
  HWND config = Open(bar);
  ASSERT_NE(config, nullptr);
  ASSERT_TRUE(ClickAt(config, 100, 170));  // the window's bare background
  std::vector<int> order;
  for (int i = 0; i < 14; ++i) {
    ASSERT_TRUE(RunOnDisplay("xdotool key Tab sleep 0.2"));
    const int previous = order.empty() ? 0 : order.back();
    WaitUntil([&] { return FocusedGadget(config) != previous; }, 2000);
    order.push_back(FocusedGadget(config));
  }
  EXPECT_EQ(order, (std::vector<int>{2, 3, 4, 7, 5, 21, 12, 13, 14, 15, 19, 16, 17, 2}));
}

// Space and Enter on the focused colour button open the dialog; Escape there
// closes only the dialog.
TEST_F(ProgramConfigTest, SpaceOrEnterOnTheColourButtonOpensTheDialog) {
  BarProcess bar("config-colour-keys", nullptr);
  HWND config = Open(bar);
  ASSERT_NE(config, nullptr);
  ASSERT_TRUE(ClickAt(config, 100, 170));
  ASSERT_TRUE(TabTo(config, 12));
  for (const char* key : {"space", "Return"}) {
    SCOPED_TRACE(key);
    ASSERT_TRUE(RunOnDisplay(std::string("xdotool key ") + key));
    HWND dialog = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return (dialog = FindProcessWindow(bar.ProcessId(), "#32770", nullptr)) != nullptr; },
                          10000));
    ASSERT_TRUE(RunOnDisplay("xdotool key Escape"));
    EXPECT_TRUE(WaitUntil([&] { return !IsWindow(dialog); }));
    EXPECT_TRUE(WaitUntil([&] { return IsWindowEnabled(config) && FocusedGadget(config) == 12; }));
    EXPECT_TRUE(IsWindow(config)) << "Escape in the dialog leaves the window open";
  }
}

// Escape in an open drop-down list closes the list; the next one closes the
// window.
TEST_F(ProgramConfigTest, EscapeInAnOpenListClosesOnlyTheList) {
  BarProcess bar("config-list-escape", nullptr);
  HWND config = Open(bar);
  ASSERT_NE(config, nullptr);
  ASSERT_TRUE(ClickAt(config, 100, 170));
  ASSERT_TRUE(TabTo(config, 14));
  HWND list = GetDlgItem(config, 14);
  ASSERT_TRUE(RunOnDisplay("xdotool key alt+Down"));
  ASSERT_TRUE(WaitUntil([&] { return SendMessageA(list, CB_GETDROPPEDSTATE, 0, 0) != 0; }));
  ASSERT_TRUE(RunOnDisplay("xdotool key Escape sleep 0.5"));
  EXPECT_TRUE(WaitUntil([&] { return SendMessageA(list, CB_GETDROPPEDSTATE, 0, 0) == 0; }));
  EXPECT_TRUE(IsWindow(config));
  ASSERT_TRUE(RunOnDisplay("xdotool key Escape"));
  EXPECT_TRUE(WaitUntil([&] { return !IsWindow(config); }));
}

TEST_F(ProgramConfigTest, ColourButtonOpensTheDialogAndEscapeKeepsTheColour) {
  BarProcess bar("config-colour", nullptr);
  HWND config = Open(bar);
  ASSERT_NE(config, nullptr);
  ASSERT_TRUE(ClickAt(config, 385, 40));  // the colour button

  HWND dialog = nullptr;
  ASSERT_TRUE(WaitUntil([&] { return (dialog = FindProcessWindow(bar.ProcessId(), "#32770", nullptr)) != nullptr; },
                        10000));
  EXPECT_EQ(GetWindow(dialog, GW_OWNER), config) << "the configuration window was in front";
  EXPECT_FALSE(IsWindowEnabled(bar.Plate())) << "the dialog holds the whole program";
  ASSERT_TRUE(RunOnDisplay("xdotool key Escape"));
  EXPECT_TRUE(WaitUntil([&] { return !IsWindow(dialog); }));
  EXPECT_TRUE(WaitUntil([&] { return IsWindowEnabled(bar.Plate()); }));

  ASSERT_TRUE(ClickAt(config, 262, 195));  // "Speichern"
  EXPECT_TRUE(WaitUntil([&] { return !IsWindow(config); }));
  EXPECT_NE(ReadFileBytes(bar.SettingsFilePath()).find("HintergrundFarbe = 13487565\r\n"), std::string::npos)
      << ReadFileBytes(bar.SettingsFilePath());
}

}  // namespace
