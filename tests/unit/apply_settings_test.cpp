// Applying the configuration window's settings, on the simulated desktop.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <string>

#include "bar/geometry.h"
#include "config/apply_settings.h"
#include "config/colour_button.h"
#include "config/config_window.h"
#include "config/shortcut.h"
#include "interaction/keyboard.h"
#include "config_test_support.h"
#include "platform/gui.h"
#include "platform/windows_values.h"
#include "settings/settings.h"

namespace {

// The startup folder the sim reports. The autostart shortcut is expected at this folder plus
// "\Vorlix3.lnk".
constexpr const char* Startup = "C:\\Users\\u\\Start\\Programs\\Startup";
const std::string ShortcutPath = std::string(Startup) + "\\Vorlix3.lnk";

class ApplySettingsTest : public ConfigProgramTest {
 protected:
  // The shortcut's target, working folder and icon checked in the autostart test all come from
  // this module path.
  void SetUp() override {
    ConfigProgramTest::SetUp();
    Sim().specialFolders[SpecialFolderStartup] = Startup;
    Sim().modulePath = "C:\\Programme\\Vorlix\\Vorlix3.exe";
  }

  // Opens the window, lets `change` set its gadgets, clicks `button`, and
  // runs `check` on the pass after.
  // What the balloon shows, if it is open.
  static std::vector<std::u16string> BalloonTexts() {
    // This is empty both when no tooltip canvas is recorded and when the tooltip window is hidden,
    // so a balloon that was shown and hidden again counts as none.
    const auto balloon = Sim().gadgets.find(TooltipCanvas);
    return balloon == Sim().gadgets.end() || !WindowVisible(TooltipWindow) ? std::vector<std::u16string>{}
                                                                           : balloon->second.wideTexts;
  }

  // Filled inside the check lambdas, which run before ApplyWith returns, and compared afterwards.
  std::vector<std::u16string> balloon;

  void ApplyWith(const std::function<void()>& change, int button, const std::function<void()>& check) {
    // The change and the click run in the same pass, so the window sees the gadget states only
    // when the button fires.
    RunActions({ChooseSettings, [&] {
                  change();
                  ClickGadget(button);
                },
                check});
  }
};

// The two keys already in the file are rewritten where they stand. The unknown key, the comment
// and X stay, and the nine other keys follow in a fixed order before the next group; that makes
// eleven written keys.
TEST_F(ApplySettingsTest, WritesTheElevenKeysInOrderAfterTheExistingOnes) {
  WriteSettingsFile("; eigene Zeile\r\nX = 5\r\nRahmen = 0\r\nFremd = ja\r\nTransparenz = 90\r\n[Items]\r\n0 = C:\\a.exe\r\n");
  std::string written;
  ApplyWith(
      [] {
        SetGadgetState(TopmostBox, 1);
        SetGadgetState(BorderBox, 1);
        SetGadgetState(PositionCombo, 5);
        SetGadgetState(IconSizeCombo, 1);
        SetGadgetState(TransparencySlider, 120);
        SetButtonColour(ColourButton, 0x123456);
      },
      ApplyButton, [&] { written = ReadSettingsFile(); });
  // Worked numbers: 0x123456 is 1193046, and 2390 is (0x8 | 0x1) * 256 + 'V' (86), the default
  // hotkey, because the file names none.
  EXPECT_EQ(written,
            "; eigene Zeile\r\nX = 5\r\nRahmen = 1\r\nFremd = ja\r\nTransparenz = 120\r\n"
            "ImVordergrund = 1\r\nAutostart = 0\r\nAutomAusblenden = 0\r\nAktiveProgrammeMarkieren = 0\r\n"
            "FensterPos = 5\r\nHintergrundFarbe = 1193046\r\nItemgr\xF6sse = 1\r\nBildschirm = \r\n"
            "Tastenk\xFCrzel = 2390\r\n[Items]\r\n0 = C:\\a.exe\r\n");
}

TEST_F(ApplySettingsTest, EveryGadgetReachesItsSetting) {
  Settings applied;
  ApplyWith(
      [] {
        // The four check boxes set together map to ImVordergrund, Autostart, AutomAusblenden and
        // AktiveProgrammeMarkieren, checked in that order below.
        for (int box : {TopmostBox, AutostartBox, AutoHideBox, MarkRunningBox}) SetGadgetState(box, 1);
        SetGadgetState(BorderBox, 0);
        SetGadgetState(PositionCombo, 3);
        SetGadgetState(IconSizeCombo, 2);
        SetGadgetState(TransparencySlider, 17);
        SetButtonColour(ColourButton, 255);
      },
      ApplyButton, [&] { applied = settingsState.settings; });
  EXPECT_EQ(applied.ImVordergrund, 1);
  EXPECT_EQ(applied.Autostart, 1);
  EXPECT_EQ(applied.AutomAusblenden, 1);
  EXPECT_EQ(applied.AktiveProgrammeMarkieren, 1);
  EXPECT_EQ(applied.Rahmen, 0);
  EXPECT_EQ(applied.FensterPos, 3);
  EXPECT_EQ(applied.Itemgroesse, 2);
  EXPECT_EQ(applied.Transparenz, 17);
  EXPECT_EQ(applied.HintergrundFarbe, 255);
}

// Three items are given so that the new plate size shows the per-item cell.
TEST_F(ApplySettingsTest, SmallIconsRelayTheBarToSmallerCells) {
  WriteSettingsFile("[Items]\r\n0 = C:\\a.exe\r\n1 = C:\\b.exe\r\n2 = C:\\c.exe\r\n");
  Rect plate, layer;
  int iconSize = 0;
  ApplyWith([] { SetGadgetState(IconSizeCombo, 2); }, ApplyButton, [&] {
    plate = WindowRect(BackWindow);
    layer = WindowRect(IconWindow);
    iconSize = IconSize();
  });
  EXPECT_EQ(iconSize, 16);
  // With 16-pixel icons the plate is 78 wide, 26 per item for the three items, and 26 high,
  // centred on x 960.
  EXPECT_EQ(plate, (Rect{960 - 39, 0, 960 - 39 + 78, 26}));
  EXPECT_EQ(layer, plate);
}

TEST_F(ApplySettingsTest, TopmostStateColourAndAlphaReachThePlate) {
  struct Case {
    const char* name;
    int topmost, alpha, colour;
  };
  const Case cases[] = {{"not on top, opaque", 0, 255, 0x00FF00}, {"on top, almost invisible", 1, 1, 0x0000FF}};
  // Each case calls SetUp again so that it starts from a fresh desktop.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    SimWindow plate;
    int foreground = NoWindow;
    ApplyWith(
        [&] {
          SetGadgetState(TopmostBox, c.topmost);
          SetGadgetState(TransparencySlider, c.alpha);
          SetButtonColour(ColourButton, c.colour);
        },
        ApplyButton, [&] {
          plate = Sim().windows.at(BackWindow);
          foreground = Sim().foreground;
        });
    EXPECT_EQ(plate.topmost, c.topmost == 1);
    // The plate becomes the foreground in both cases, including when topmost is switched off.
    EXPECT_EQ(foreground, BackWindow) << "the topmost change also activates the plate";
    // The plate stays layered with alpha only. There is no colour key, and the chosen colour is
    // its background.
    EXPECT_TRUE(plate.exStyle & ExStyleLayered);
    EXPECT_EQ(plate.alpha, c.alpha);
    EXPECT_EQ(plate.layeredFlags, LayeredAlpha);
    EXPECT_EQ(plate.colourKey, 0u);
    EXPECT_EQ(plate.background, static_cast<std::uint32_t>(c.colour));
  }
}

TEST_F(ApplySettingsTest, AutostartMakesAndDeletesTheShortcut) {
  bool madeAfterFirst = false;
  ShellLink link;
  bool windowOpen = true;
  // Four passes: the window opens, Autostart is applied, then it is unchecked and saved, and
  // finally whether the window still exists is recorded.
  RunActions({ChooseSettings,
              [] {
                SetGadgetState(AutostartBox, 1);
                ClickGadget(ApplyButton);
              },
              [&] {
                madeAfterFirst = Sim().shellLinks.contains(ShortcutPath);
                if (madeAfterFirst) link = Sim().shellLinks.at(ShortcutPath);
                SetGadgetState(AutostartBox, 0);
                ClickGadget(SaveButton);
              },
              [&] { windowOpen = WindowExists(ConfigWindow); }});
  ASSERT_TRUE(madeAfterFirst);
  EXPECT_EQ(link.target, "C:\\Programme\\Vorlix\\Vorlix3.exe");
  // The working folder is the exe's folder with its trailing backslash, and the icon is the exe at
  // index 0.
  EXPECT_EQ(link.workingDirectory, "C:\\Programme\\Vorlix\\");
  EXPECT_EQ(link.arguments, "");
  EXPECT_EQ(link.description, "");
  EXPECT_EQ(link.showCommand, ShowNormal);
  EXPECT_EQ(link.hotkey, 0);
  EXPECT_EQ(link.iconPath, "C:\\Programme\\Vorlix\\Vorlix3.exe");
  EXPECT_EQ(link.iconIndex, 0);
  EXPECT_TRUE(Sim().shellLinks.empty()) << "unchecked and saved: the shortcut is gone";
  EXPECT_FALSE(windowOpen) << "Speichern closes the window";
}

TEST_F(ApplySettingsTest, NoStartupFolderMakesNoShortcut) {
  // With no startup folder known, no shortcut can be placed, but the setting itself is still
  // applied.
  Sim().specialFolders.clear();
  int autostart = 0;
  ApplyWith([] { SetGadgetState(AutostartBox, 1); }, ApplyButton, [&] { autostart = settingsState.settings.Autostart; });
  EXPECT_TRUE(Sim().shellLinks.empty());
  EXPECT_EQ(autostart, 1) << "the setting is applied all the same";
}

TEST_F(ApplySettingsTest, ReadOnlyFileTakesEffectOnTheBarButStaysAsItWas) {
  const std::string content = "Rahmen = 1\r\n";
  WriteSettingsFile(content);
  // A read-only file still lets the changes reach the bar and the shortcut. The file keeps its old
  // bytes, and the balloon reports that saving failed.
  chmod(SettingsFile().c_str(), 0444);
  int iconSize = 0;
  ApplyWith(
      [] {
        SetGadgetState(IconSizeCombo, 1);
        SetGadgetState(AutostartBox, 1);
      },
      ApplyButton, [&] {
        iconSize = IconSize();
        balloon = BalloonTexts();
      });
  EXPECT_EQ(iconSize, 24);
  EXPECT_TRUE(Sim().shellLinks.contains(ShortcutPath));
  EXPECT_EQ(ReadSettingsFile(), content);
  EXPECT_TRUE(balloon == std::vector<std::u16string>{u"Die Einstellungen konnten nicht gespeichert werden."});
}

TEST_F(ApplySettingsTest, UnopenableFileChangesNothingButSaveStillCloses) {
  // A plain file where the settings folder should be keeps the settings file from opening at all.
  // In that case none of the changes are applied.
  std::ofstream(appData / "Vorlix") << "not a folder";
  SimWindow plate;
  int iconSize = 0;
  bool windowOpen = true;
  ApplyWith(
      [] {
        SetGadgetState(TopmostBox, 0);
        SetGadgetState(IconSizeCombo, 2);
        SetGadgetState(AutostartBox, 1);
        SetGadgetState(TransparencySlider, 10);
      },
      SaveButton, [&] {
        plate = Sim().windows.at(BackWindow);
        iconSize = IconSize();
        windowOpen = WindowExists(ConfigWindow);
        balloon = BalloonTexts();
      });
  // Topmost on, alpha 200 and 32-pixel icons are the bar's values from before, since none of the
  // changes reached it.
  EXPECT_TRUE(plate.topmost);
  EXPECT_EQ(plate.alpha, 200);
  EXPECT_EQ(iconSize, 32);
  EXPECT_TRUE(Sim().shellLinks.empty());
  EXPECT_EQ(settingsState.settings.Autostart, 0);
  EXPECT_FALSE(windowOpen);
  // This message differs from the read-only case: here nothing was taken over, not only nothing
  // saved.
  EXPECT_TRUE(balloon == std::vector<std::u16string>{u"Die Einstellungen konnten nicht übernommen werden."});
}

// The folder is cut after the last "\" or "/". Surrounding quotes are dropped, text from "|" on is
// ignored, so "C:\Tools" gives "C:\", and a bare name or empty path gives "".
TEST(ShortcutTest, FolderOfPathFollowsTheShortcutConventions) {
  const struct {
    const char* path;
    const char* folder;
  } cases[] = {
      {"C:\\Programme\\Vorlix\\Vorlix3.exe", "C:\\Programme\\Vorlix\\"},
      {"\"C:\\Programme\\a b\\x.exe\"", "C:\\Programme\\a b\\"},
      {"C:/Tools/x.exe", "C:/Tools/"},
      {"C:\\Tools|D:\\Andere\\x.exe", "C:\\"},
      {"x.exe", ""},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(FolderOfPath(c.path), c.folder) << c.path;
}

TEST(ShortcutTest, ExplicitFolderAndIconAreKeptAndAFailingShellGivesZero) {
  // A plain TEST has no fixture, so the sim is reset here.
  SimReset();
  EXPECT_EQ(CreateShortcut("C:\\a\\b.exe", "L.lnk", "D:\\Arbeit", "-x", 3, "Text", 0x241, "C:\\i.ico", 2), 1);
  const ShellLink& link = Sim().shellLinks.at("L.lnk");
  EXPECT_EQ(link.workingDirectory, "D:\\Arbeit");
  EXPECT_EQ(link.iconPath, "C:\\i.ico");
  EXPECT_EQ(link.iconIndex, 2);
  EXPECT_EQ(link.arguments, "-x");
  EXPECT_EQ(link.showCommand, 3);
  EXPECT_EQ(link.hotkey, 0x241);
  // With the sim's shell link calls failing, CreateShortcut returns 0 and records no link.
  Sim().shellLinksFail = true;
  EXPECT_EQ(CreateShortcut("C:\\a\\b.exe", "M.lnk", "", "", 1, "", 0, "|", 0), 0);
  EXPECT_FALSE(Sim().shellLinks.contains("M.lnk"));
}

}  // namespace

namespace {

// "(none)" tells a missing note gadget apart from one whose text is empty.
std::string NoteText() { return GadgetExists(HotkeyNote) ? SimGadgetRecord(HotkeyNote).text : "(none)"; }

constexpr int WinAltV = (HotkeyModifierWin | HotkeyModifierAlt) << 8 | 'V';
constexpr int CtrlShiftK = (HotkeyModifierControl | HotkeyModifierShift) << 8 | 'K';

// What the hotkey control shows, what applying it keeps and registers, and
// the note beside it: a table over the file's setting, the user's change and
// the combinations other programs hold.
TEST_F(ApplySettingsTest, HotkeyControlAppliesItsCombinationAndTellsWhenItIsTaken) {
  struct Case {
    const char* name;
    std::string fileLine;  // the setting in the file, if any
    // The control shows the file's combination without the Windows bit. An untouched control keeps
    // the setting with that bit, and a cleared control, 0, leaves no hotkey.
    int typed;             // what the user sets in the control; -1 leaves it
    std::vector<unsigned> heldElsewhere;
    int shown;             // what the control shows on opening
    int kept;              // the setting after "Übernehmen"
    bool registered;
    std::string note;      // after "Übernehmen"
  };
  const std::string taken = "Von einem anderen Programm belegt";
  const Case cases[] = {
      {"no setting: Win+Alt+V, the control without the Windows key", "", -1, {}, WinAltV & ~(HotkeyModifierWin << 8),
       WinAltV, true, ""},
      {"left as it is, the Windows key stays", "", -1, {}, WinAltV & ~(HotkeyModifierWin << 8), WinAltV, true, ""},
      {"another combination typed", "", CtrlShiftK, {}, WinAltV & ~(HotkeyModifierWin << 8), CtrlShiftK, true, ""},
      {"a combination another program holds", "", CtrlShiftK,
       {static_cast<unsigned>(CtrlShiftK >> 8) << 16 | 'K'}, WinAltV & ~(HotkeyModifierWin << 8), CtrlShiftK, false,
       taken},
      {"the control cleared: no hotkey and no note", "", 0, {}, WinAltV & ~(HotkeyModifierWin << 8), 0, false, ""},
      {"a setting from the file", "Tastenk\xFCrzel = " + std::to_string(CtrlShiftK) + "\r\n", -1, {}, CtrlShiftK,
       CtrlShiftK, true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Paired with the TearDown at the end of the loop, so each case starts fresh.
    SetUp();
    WriteSettingsFile(c.fileLine + "[Items]\r\n0 = C:\\a.exe\r\n");
    // The sim refuses to register any combination in this set, so for those cases registration
    // fails and the note appears.
    for (unsigned held : c.heldElsewhere) Sim().hotkeysHeldElsewhere.insert(held);
    int shown = -1;
    std::string written, note;
    ApplyWith(
        [&] {
          shown = GetGadgetState(HotkeyControl);
          if (c.typed >= 0) SetGadgetState(HotkeyControl, c.typed);
        },
        ApplyButton, [&] {
          written = ReadSettingsFile();
          note = NoteText();
        });
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(settingsState.settings.Tastenkuerzel, c.kept);
    EXPECT_NE(written.find("Tastenk\xFCrzel = " + std::to_string(c.kept) + "\r\n"), std::string::npos) << written;
    EXPECT_EQ(keyboardState.hotkeyRegistered, c.registered);
    // Settings keep modifiers << 8 | key, while the sim's hotkeys hold modifiers << 16 | key.
    // Example: Ctrl+Shift+K becomes 0x6 << 16 | 'K'.
    const unsigned combination = static_cast<unsigned>(c.kept >> 8) << 16 | (c.kept & 0xFF);
    EXPECT_EQ(Sim().hotkeys.contains(combination), c.registered);
    // Exactly one hotkey is registered after a successful apply, which shows the one registered at
    // start was released first.
    EXPECT_EQ(Sim().hotkeys.size(), c.registered ? 1u : 0u) << "the old hotkey is given up";
    EXPECT_EQ(note, c.note);
    TearDown();
  }
}

// A bar that started without its hotkey says so when its window opens.
TEST_F(ApplySettingsTest, WindowOpenedWhileTheHotkeyIsTakenShowsTheNote) {
  // With no Tastenkürzel in the file, Win+Alt+V is taken elsewhere, so the bar starts unregistered
  // and the note must appear on opening, without any apply.
  Sim().hotkeysHeldElsewhere.insert(static_cast<unsigned>(HotkeyModifierWin | HotkeyModifierAlt) << 16 | 'V');
  WriteSettingsFile("[Items]\r\n0 = C:\\a.exe\r\n");
  std::string note;
  RunActions({ChooseSettings, [&] { note = NoteText(); }});
  EXPECT_EQ(note, "Von einem anderen Programm belegt");
}

}  // namespace
