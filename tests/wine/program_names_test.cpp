// Names that the ANSI code page (1252) cannot hold, with the real program:
// dropped from the shell, started by a click after a restart, and a settings
// folder of such a name.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "program_support.h"
#include "wine_support.h"

namespace {

const std::wstring Report = L"\u041E\u0442\u0447\u0451\u0442.txt";                 // Cyrillic
const std::wstring Lodz = L"\u0141\u00F3d\u017A.txt";                              // Polish
const std::wstring LodzLookAlike = L"L\u00F3dz.txt";                               // what best fit makes of it
const std::wstring Quoted = L"evil\uFF02 x.txt";                                   // a fullwidth quotation mark
const std::wstring Program = L"\u041F\u0440\u043E\u0433\u0440\u0430\u043C\u043C\u0430.exe";
const std::wstring Missing = L"\u0416.txt";                                         // no such file: no short form

bool Exists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

void WriteText(const std::wstring& path, const std::string& text) {
  HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  DWORD written = 0;
  WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
  CloseHandle(file);
}

std::string ReadText(const std::wstring& path) {
  std::string text;
  HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return text;
  char buffer[4096];
  DWORD read = 0;
  while (ReadFile(file, buffer, sizeof buffer, &read, nullptr) && read > 0) text.append(buffer, read);
  CloseHandle(file);
  return text;
}

// The long name of the file that an entry names.
std::wstring FileNamedBy(const std::string& entry) {
  wchar_t path[MAX_PATH] = {};
  return GetLongPathNameW(WideText(entry).c_str(), path, MAX_PATH) ? path : L"(" + WideText(entry) + L": no such file)";
}

std::vector<std::string> Entries(const std::string& settingsFile) {
  std::vector<std::string> entries;
  const size_t items = settingsFile.find("[Items]\r\n");
  if (items == std::string::npos) return entries;
  for (size_t at = items + 9, end; (end = settingsFile.find("\r\n", at)) != std::string::npos; at = end + 2) {
    const std::string line = settingsFile.substr(at, end - at);
    entries.push_back(line.substr(line.find(" = ") + 3));
  }
  return entries;
}

struct NotepadFound {
  HWND window = nullptr;
  std::string text;
};

BOOL CALLBACK FindNotepadText(HWND window, LPARAM parameter) {
  char name[64] = {};
  GetClassNameA(window, name, sizeof name);
  if (lstrcmpiA(name, "Notepad") != 0) return TRUE;
  auto* found = reinterpret_cast<NotepadFound*>(parameter);
  found->window = window;
  char text[256] = {};
  // Another process's control tells its text only when asked by message.
  if (HWND edit = FindWindowExA(window, nullptr, "Edit", nullptr)) {
    SendMessageA(edit, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
  }
  found->text = text;
  return FALSE;
}

// The text that a Notepad shows, once one shows any; it is closed afterwards.
std::string NotepadText() {
  NotepadFound found;
  WaitUntil([&] {
    found = {};
    EnumWindows(FindNotepadText, reinterpret_cast<LPARAM>(&found));
    return !found.text.empty();
  }, 20000);
  if (found.window) PostMessageA(found.window, WM_CLOSE, 0, 0);
  WaitUntil([&] { return !IsWindow(found.window); });
  return found.text;
}

std::string Click(int x) { return "xdotool mousemove " + std::to_string(x) + " 21 sleep 0.3 click 1 sleep 0.3 mousemove 10 600"; }

class ProgramNamesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = WideText(MakeCaseFolder("names-files"));
    WriteText(folder + L"\\" + Report, "Bericht");
    WriteText(folder + L"\\" + Lodz, "Lodz");
    WriteText(folder + L"\\" + LodzLookAlike, "Doppelgaenger");
    WriteText(folder + L"\\" + Quoted, "Dokument");
    CopyFileW(WideText(WindowsPath(VORLIX_MARKER_PROGRAM)).c_str(), (folder + L"\\evil.exe").c_str(), FALSE);
    CopyFileW(WideText(WindowsPath(VORLIX_MARKER_PROGRAM)).c_str(), (folder + L"\\" + Program).c_str(), FALSE);
    ASSERT_TRUE(SaveShortcut(folder + L"\\Bericht.lnk", folder + L"\\" + Report));
  }

  std::wstring folder;
};

// Dropped, each name is held by its short form and names the very file; the
// name without a file, and so without a short form, adds no entry. After a
// restart a click starts or opens what was dropped, and the document whose
// name holds a fullwidth quotation mark never starts the program beside it.
TEST_F(ProgramNamesTest, DroppedNamesNameTheirFilesAndStartAfterARestart) {
  const std::string oneEntry = "[Items]\r\n0 = C:\\windows\r\n";
  BarProcess bar("names", &oneEntry);
  ASSERT_TRUE(bar.Start());
  ASSERT_TRUE(bar.WaitForPlace({939, 0, 981, 42}));
  DragSource source(VORLIX_DRAG_SOURCE, bar.AppData() + "\\result.txt", DROPEFFECT_COPY,
                    {folder + L"\\" + Report, folder + L"\\" + Lodz, folder + L"\\" + Quoted, folder + L"\\" + Program,
                     folder + L"\\" + Missing, folder + L"\\Bericht.lnk"});
  ASSERT_TRUE(source.WindowShown());
  ASSERT_TRUE(source.DragTo(960, 21));
  EXPECT_EQ(source.FinalResult(), "1\n");
  ASSERT_TRUE(bar.WaitForPlace({834, 0, 1086, 42})) << "six entries";
  PostMessageA(bar.Plate(), WM_CLOSE, 0, 0);
  ASSERT_EQ(bar.WaitForExit(), 0u);

  const std::vector<std::string> entries = Entries(ReadFileBytes(bar.SettingsFilePath()));
  ASSERT_EQ(entries.size(), 6u) << ReadFileBytes(bar.SettingsFilePath());
  wchar_t windowsFolder[MAX_PATH] = {};
  ASSERT_TRUE(GetWindowsDirectoryW(windowsFolder, MAX_PATH));
  // File names compare without regard to case: the folder is "C:\\Windows" on
  // Windows and "C:\\windows" under Wine.
  const std::wstring expected[] = {windowsFolder, folder + L"\\" + Report, folder + L"\\" + Program,
                                   folder + L"\\" + Quoted, folder + L"\\" + Lodz, folder + L"\\" + Report};
  for (size_t k = 0; k < entries.size(); ++k) {
    EXPECT_EQ(_wcsicmp(FileNamedBy(entries[k]).c_str(), expected[k].c_str()), 0)
        << "entry " << k << ": " << entries[k];
    EXPECT_EQ(entries[k].find_first_of("?\""), std::string::npos) << entries[k];
  }

  // Icon i of six stands at x = 834 + 5 + 42 i.
  ASSERT_TRUE(bar.Start());
  ASSERT_TRUE(bar.WaitForPlace({834, 0, 1086, 42}));
  ASSERT_TRUE(RunOnDisplay(Click(834 + 21 + 42 * 2)));
  EXPECT_TRUE(WaitUntil([&] { return Exists(folder + L"\\" + Program + L".ran"); }, 20000)) << "the Cyrillic program";
  ASSERT_TRUE(RunOnDisplay(Click(834 + 21 + 42 * 4)));
  EXPECT_EQ(NotepadText(), "Lodz") << "the Polish document, not its look-alike";
  ASSERT_TRUE(RunOnDisplay(Click(834 + 21 + 42 * 3)));
  EXPECT_EQ(NotepadText(), "Dokument") << "the document with the fullwidth quotation mark";
  ASSERT_TRUE(RunOnDisplay(Click(834 + 21 + 42 * 1)));
  EXPECT_EQ(NotepadText(), "Bericht") << "the shortcut's Cyrillic target";
  EXPECT_FALSE(Exists(folder + L"\\evil.exe.ran")) << "the program beside the document never ran";
  PostMessageA(bar.Plate(), WM_CLOSE, 0, 0);
  EXPECT_EQ(bar.WaitForExit(), 0u);
}

// The text's width in Tahoma at 10 points at 96 DPI, measured through the
// wide call as the notice must be: the ANSI one would measure "?" for each
// character that code page 1252 lacks.
int TahomaWidth(const std::wstring& text) {
  HDC screen = GetDC(nullptr);
  HFONT font = CreateFontA(-MulDiv(10, 96, 72), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                           OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, "Tahoma");
  HGDIOBJ previous = SelectObject(screen, font);
  SIZE size{};
  GetTextExtentPoint32W(screen, text.c_str(), static_cast<int>(text.size()), &size);
  SelectObject(screen, previous);
  DeleteObject(font);
  ReleaseDC(nullptr, screen);
  return size.cx;
}

// Wine makes a short form for every file, so the name it cannot hold is that
// of a file that does not exist. The other name is added; the notice names the
// missing one in the balloon at the drop point, and stays there with the mouse
// away from the bar until its time has passed.
TEST_F(ProgramNamesTest, NameThatCannotBeHeldIsNamedInABalloonAtTheDropPoint) {
  ASSERT_TRUE(RunOnDisplay("xdotool mousemove 10 600"));
  const std::string oneEntry = "[Items]\r\n0 = C:\\windows\r\n";
  BarProcess bar("names-notice", &oneEntry);
  ASSERT_TRUE(bar.Start());
  ASSERT_TRUE(bar.WaitForPlace({939, 0, 981, 42}));
  DragSource source(VORLIX_DRAG_SOURCE, bar.AppData() + "\\result.txt", DROPEFFECT_COPY,
                    {folder + L"\\" + Report, folder + L"\\" + Missing});
  ASSERT_TRUE(source.WindowShown());
  ASSERT_TRUE(source.DragTo(960, 21));
  const DWORD dropped = GetTickCount();
  EXPECT_EQ(source.FinalResult(), "1\n");
  ASSERT_TRUE(bar.WaitForPlace({918, 0, 1002, 42})) << "the entry that can be held";
  HWND balloon = nullptr;
  ASSERT_TRUE(WaitUntil([&] { return (balloon = Balloon(bar.Plate())) != nullptr; }));
  ASSERT_TRUE(RunOnDisplay("xdotool mousemove 10 600"));

  // Below the drop point on a top bar, the arrow's tip on it: the box is the
  // text's width plus 8, the window 20 wider.
  const int box = TahomaWidth(L"Nicht aufgenommen, Name nicht darstellbar: " + Missing) + 8;
  RECT rect{};
  GetWindowRect(balloon, &rect);
  EXPECT_EQ(rect.right - rect.left, box + 20);
  EXPECT_EQ(rect.left, 960 - box / 2);
  EXPECT_EQ(rect.top, 21);

  Sleep(1500);
  EXPECT_EQ(Balloon(bar.Plate()), balloon) << "still there with the mouse away";
  EXPECT_TRUE(WaitUntil([&] { return Balloon(bar.Plate()) == nullptr; }, 10000));
  const DWORD shown = GetTickCount() - dropped;
  EXPECT_GE(shown, 4500u);
  PostMessageA(bar.Plate(), WM_CLOSE, 0, 0);
  ASSERT_EQ(bar.WaitForExit(), 0u);
}

// A program whose name code page 1252 cannot hold runs from its long name; its
// entry holds the short form, and the bar marks it while it runs.
TEST_F(ProgramNamesTest, EntryHeldByItsShortFormIsMarkedWhileItsProgramRuns) {
  const std::wstring waitingPath = folder + L"\\\u0416\u0434\u0430\u0442\u044C.exe";
  ASSERT_TRUE(CopyFileW(WideText(WindowsPath(VORLIX_WAITING_PROGRAM)).c_str(), waitingPath.c_str(), FALSE));
  wchar_t shortForm[MAX_PATH] = {};
  ASSERT_TRUE(GetShortPathNameW(waitingPath.c_str(), shortForm, MAX_PATH));
  constexpr std::uint32_t Plate = 0x3366CC;
  const std::string settings = "HintergrundFarbe = " + std::to_string(Plate) +
                               "\r\nRahmen = 0\r\nAktiveProgrammeMarkieren = 1\r\n[Items]\r\n0 = " + Narrow(shortForm) +
                               "\r\n";
  BarProcess bar("names-mark", &settings);
  ASSERT_TRUE(bar.Start());
  ASSERT_TRUE(bar.WaitForPlace({939, 0, 981, 42}));
  // The mark's left line beside the icon at x = 944: green at alpha 140 over the plate.
  constexpr std::uint32_t Mark = 0x176E5C;
  auto markColour = [] {
    Screenshot shot;
    return TakeScreenshot(shot) ? shot.Colour(944 - 3, 5 + 16) : 0u;
  };
  ASSERT_TRUE(WaitUntil([&] { return markColour() == Plate; }, 20000));
  ChildProcess waiting(L"\"" + waitingPath + L"\"");
  ASSERT_TRUE(waiting.Started());
  EXPECT_TRUE(WaitUntil([&] { return markColour() == Mark; }, 5000));
  EXPECT_TRUE(waiting.End() && WaitUntil([&] { return markColour() == Plate; }, 5000));
  PostMessageA(bar.Plate(), WM_CLOSE, 0, 0);
  ASSERT_EQ(bar.WaitForExit(), 0u);
}

// A settings folder whose name the ANSI code page cannot hold is reached by
// its short form: the file is made at the start, written at exit and read at
// the next start.
TEST(ProgramNamesSettingsTest, SettingsFolderWithACyrillicNameKeepsItsFile) {
  const std::wstring appData = WideText(MakeCaseFolder("names-appdata")) + L"\\\u041F\u0440\u043E\u0444\u0438\u043B\u044C";
  ASSERT_TRUE(CreateDirectoryW(appData.c_str(), nullptr));
  const std::wstring settingsFile = appData + L"\\Vorlix\\Vorlix3.prefs";
  {
    BarProcess bar(appData);
    ASSERT_TRUE(bar.Start());
    EXPECT_TRUE(WaitUntil([&] { return Exists(settingsFile); })) << "made at the start";
    PostMessageA(bar.Plate(), WM_CLOSE, 0, 0);
    ASSERT_EQ(bar.WaitForExit(), 0u);
  }
  const std::string written = ReadText(settingsFile);
  EXPECT_EQ(written.rfind("X = ", 0), 0u) << "written at exit: " << written;

  WriteText(settingsFile, "[Items]\r\n0 = C:\\windows\r\n1 = C:\\windows\\notepad.exe\r\n");
  BarProcess bar(appData);
  ASSERT_TRUE(bar.Start());
  EXPECT_TRUE(bar.WaitForPlace({918, 0, 1002, 42})) << "the two entries of the file";
  PostMessageA(bar.Plate(), WM_CLOSE, 0, 0);
  ASSERT_EQ(bar.WaitForExit(), 0u);
}

}  // namespace
