// Dropping files on the bar, on the simulated desktop: where the new entries
// go, which names are resolved as shortcuts, and which drags the bar refuses.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "bar/folder_icon.h"
#include "bar/geometry.h"
#include "bar/item_list.h"
#include "bar/tooltip.h"
#include "interaction/drop.h"
#include "platform/path_parts.h"
#include "platform/shell_link.h"
#include "platform/windows_values.h"
#include "settings/settings.h"
#include "sim_fixture.h"

namespace {

using Paths = std::vector<std::string>;

// Three entries. At 96 DPI each cell is 42 pixels, so a top bar built from these settings is 126
// pixels long.
const char* const ThreeItems = "[Items]\r\n0 = C:\\a.exe\r\n1 = C:\\b.exe\r\n2 = C:\\c.exe\r\n";

// Turns each name through SimLatin1Name into the UTF-16 form that a simulated drop carries, in the
// same order, so narrow test names can go through the wide path.
std::vector<std::u16string> WideNames(const Paths& names) {
  std::vector<std::u16string> wide;
  for (const std::string& name : names) wide.push_back(SimLatin1Name(name));
  return wide;
}

// Used only in failure messages: each path is bracketed so empty or space-bearing entries stay
// visible. An empty list gives an empty string.
std::string Describe(const Paths& paths) {
  std::string text;
  for (const std::string& path : paths) text += "[" + path + "] ";
  return text;
}

// Each test writes its settings, runs the whole program in the simulation and reads the entries
// afterwards. SetUp is called again inside loops so that every case starts from a fresh desktop.
class DropTest : public SimProgramTest {
 protected:
  // Starts the program with the settings, drops `names` at (x, y) of
  // BackWindow's client area on the first pass, and quits on the second. The
  // plate as it stands on the second pass is kept in `plateAfterDrop`.
  std::uint32_t DropAt(const std::string& settings, int x, int y, const Paths& names,
                       std::uint32_t allowedEffects = DropEffectCopy | DropEffectMove) {
    // The narrow names are widened first, so both entry points share one run.
    return DropWideAt(settings, x, y, WideNames(names), allowedEffects);
  }
  // The names as the system holds them.
  std::uint32_t DropWideAt(const std::string& settings, int x, int y, const std::vector<std::u16string>& names,
                       std::uint32_t allowedEffects = DropEffectCopy | DropEffectMove) {
    // The settings file must exist before RunProgram, because the program reads it once at start.
    WriteSettingsFile(settings);
    // Stays None if the first pass never comes, so a program that stops early reads as a refused
    // drop.
    std::uint32_t effect = DropEffectNone;
    RunProgram([&](int wait) {
      const SimWindow& plate = Sim().windows.at(BackWindow);
      // (x, y) are client coordinates, so the plate's screen position is added. The drop offers a
      // file list with the given effects.
      if (wait == 1) effect = SimDropFiles(BackWindow, {names, true, allowedEffects, plate.x + x, plate.y + y});
      if (wait == 2) {
        // Copied rather than referenced, because the simulated window record may be gone once the
        // program has quit.
        plateAfterDrop = plate;
        // Without this close request RunProgram would keep waiting for more passes.
        SimQueueCode(EventCloseRequest, BackWindow);
      }
    });
    return effect;
  }

  // Only valid after a run that reached the second pass.
  SimWindow plateAfterDrop;
};

// The last argument, 7, is the index kept from an earlier drop. Results are the index of the entry
// the new one follows, and -1 means the front.
TEST(DropInsertionIndexTest, NearestGapAlongTheBar) {
  struct Case {
    const char* name;
    int mode, iconSize, x, y, expected;
  };
  // For a cell of 42 the boundaries fall at icon middles. For example, (x - 21) / 42 rounded down
  // gives -1 at x = 20, 0 at 21, 0 at 62, 1 at 63 and 2 at 125. A free bar first subtracts its
  // 15-pixel grip.
  const Case cases[] = {
      {"first half of the first cell", Top, 32, 20, 0, -1},
      {"second half of the first cell", Top, 32, 21, 0, 0},
      {"first half of the second cell", Bottom, 32, 62, 30, 0},
      {"second half of the second cell", Bottom, 32, 63, 30, 1},
      {"far beyond the last cell", Top, 32, 125, 0, 2},
      {"a left bar counts y only", Left, 32, 200, 63, 1},
      {"a right bar counts y only", Right, 24, 0, 17, 0},
      {"free horizontal, after the grip", FreeHorizontal, 32, 15 + 21, 0, 0},
      {"free vertical, after the grip", FreeVertical, 16, 0, 15 + 13, 0},
      {"free vertical, grip's middle", FreeVertical, 24, 0, 7, -1},
  };
  // The case name goes into the message so a failing row can be found among the cases.
  for (const Case& c : cases) {
    EXPECT_EQ(DropInsertionIndex(c.mode, c.iconSize, c.x, c.y, 7), c.expected) << c.name;
  }
}

// Every pixel of the grip strip must mean the front, for both orientations and all three icon
// sizes.
TEST(DropInsertionIndexTest, GripStripOfAFreeBarGoesFirstAtEveryIconSize) {
  for (int iconSize : {32, 24, 16}) {
    for (int at = 0; at < GripStrip; ++at) {
      // -2 on the outermost pixels of the 16-pixel grid; both leave no current item.
      int expected = iconSize == 16 && at <= 2 ? -2 : -1;
      EXPECT_EQ(DropInsertionIndex(FreeHorizontal, iconSize, at, 0, 7), expected) << iconSize << " x " << at;
      EXPECT_EQ(DropInsertionIndex(FreeVertical, iconSize, 0, at, 7), expected) << iconSize << " y " << at;
    }
  }
}

// The grip's width taken from the lowest coordinate does not wrap round to
// the far end of the bar.
TEST(DropInsertionIndexTest, LowestCoordinateOfAFreeBarStillMeansTheFront) {
  // The grip is taken from INT32_MIN here. Only a result below -1 is required, which a wrapped,
  // large positive index could not give.
  EXPECT_LT(DropInsertionIndex(FreeHorizontal, 16, INT32_MIN, 0, 0), -1);
  EXPECT_LT(DropInsertionIndex(FreeVertical, 32, 0, INT32_MIN, 0), -1);
}

TEST(DropInsertionIndexTest, ModeWithoutAnAxisKeepsThePreviousIndex) {
  // -1, 6 and 100 name no bar axis, so the previous index 4 comes back unchanged whatever the
  // point.
  for (int mode : {-1, 6, 100}) EXPECT_EQ(DropInsertionIndex(mode, 32, 63, 63, 4), 4) << mode;
}

// Only the final path component's last extension is compared, in any letter case. A name that is
// just ".lnk" counts, while a bare "lnk" or a path ending in a separator does not.
TEST(ShortcutNameTest, OnlyTheLastExtensionInAnyCaseCounts) {
  struct Case {
    const char* path;
    bool shortcut;
  };
  const Case cases[] = {
      {"C:\\Desktop\\Setup.LNK", true},     {"C:\\x\\editor.lnk", true},   {"C:/x/Mixed.Lnk", true},
      {"C:\\x\\notes.lnk.txt", false},      {"C:\\x\\file.lnkx", false},   {"C:\\folder.lnk\\readme", false},
      {"C:\\folder.lnk\\", false},          {"lnk", false},                {"C:\\x\\.lnk", true},
  };
  for (const Case& c : cases) EXPECT_EQ(IsShortcutName(c.path), c.shortcut) << c.path;
}

// A name from the system is held as it is when code page 1252 has each of its
// characters, else by its short form when that fits; otherwise it adds no
// entry. No character becomes "?" or a look-alike.
TEST_F(DropTest, DroppedNamesAreHeldExactlyOrByTheirShortForm) {
  // shortForm empty means the simulated volume gives no short name for this path.
  struct Case {
    const char* what;
    std::u16string name, shortForm;
    Paths expected;
  };
  // The euro sign is held as 0x80 because code page 1252 places it there. The fullwidth and
  // division-slash characters have no 1252 form, so without a short form they add nothing. In the
  // last case the short form still holds a Cyrillic folder name, so it fails too.
  const Case cases[] = {
      {"plain", u"C:\\Docs\\brief.txt", u"C:\\Docs\\BRIEF.TXT", {"C:\\Docs\\brief.txt"}},
      {"German", u"C:\\Docs\\\u00DCbersicht.txt", u"", {"C:\\Docs\\\xDC" "bersicht.txt"}},
      {"euro sign", u"C:\\Docs\\Preis \u20AC.txt", u"", {"C:\\Docs\\Preis \x80.txt"}},
      {"Cyrillic", u"C:\\Docs\\\u041E\u0442\u0447\u0451\u0442.txt", u"C:\\Docs\\9B3F~1.TXT", {"C:\\Docs\\9B3F~1.TXT"}},
      {"Polish", u"C:\\Docs\\\u0141\u00F3d\u017A.txt", u"C:\\Docs\\ODZ~1.TXT", {"C:\\Docs\\ODZ~1.TXT"}},
      {"fullwidth quote", u"C:\\Docs\\evil\uFF02 x.txt", u"C:\\Docs\\EVIL~1.TXT", {"C:\\Docs\\EVIL~1.TXT"}},
      {"fullwidth quote, no short form", u"C:\\Docs\\evil\uFF02 x.txt", u"", {}},
      {"fullwidth backslash", u"C:\\Docs\\a\uFF3C" "b.txt", u"", {}},
      {"division slash", u"C:\\Docs\\1\u2215" "2.txt", u"", {}},
      {"short form does not fit either", u"C:\\\u041F\\\u041E\u0442\u0447\u0451\u0442.txt",
       u"C:\\\u041F\\9B3F~1.TXT", {}},
  };
  for (const Case& c : cases) {
    SetUp();
    // An empty short form is not registered, so the program's lookup finds none at all.
    if (!c.shortForm.empty()) Sim().shortNames[c.name] = c.shortForm;
    // (21, 21) on an empty top bar. Where it lands does not matter with a single name.
    DropWideAt("", 21, 21, {c.name});
    EXPECT_EQ(ItemPaths(), c.expected) << c.what << ": " << Describe(ItemPaths());
  }
}

TEST_F(DropTest, NamesThatCannotBeHeldLeaveTheRestOfTheDrop) {
  // Only the Cyrillic name gets a short form. The fullwidth-backslash name has none and is left
  // out.
  Sim().shortNames[u"C:\\Docs\\\u041E\u0442\u0447\u0451\u0442.txt"] = u"C:\\Docs\\9B3F~1.TXT";
  // The drop falls at x = 21, so the new entries follow a.exe and stand in reverse order of the
  // list. The one name that cannot be held leaves just a gap in that order.
  DropWideAt(ThreeItems, 21, 21,
             {u"C:\\Docs\\one.txt", u"C:\\Docs\\a\uFF3C" "b.txt",
                                     u"C:\\Docs\\\u041E\u0442\u0447\u0451\u0442.txt", u"C:\\Docs\\\u00E4.txt"});
  EXPECT_EQ(ItemPaths(), (Paths{"C:\\a.exe", "C:\\Docs\\\xE4.txt", "C:\\Docs\\9B3F~1.TXT", "C:\\Docs\\one.txt",
                                "C:\\b.exe", "C:\\c.exe"}))
      << Describe(ItemPaths());
}

// On a volume that makes no short names, a name that code page 1252 cannot
// hold has no way in. The rest of the drop is added, and a notice in the
// balloon at the drop point names each such file by its long name.
TEST_F(DropTest, NamesThatCannotBeHeldAreNamedInANoticeAtTheDropPoint) {
  // Names kept as UTF-16 so the notice text can be compared unit for unit.
  const std::u16string report = u"\u041E\u0442\u0447\u0451\u0442.txt";  // Cyrillic
  const std::u16string lodz = u"\u0141\u00F3d\u017A.txt";                // Polish
  const std::u16string emoji = u"Urlaub \U0001F334.jpg";
  // The notice's fixed prefix. The long names follow it, separated by ", ".
  const std::u16string notice = u"Nicht aufgenommen, Name nicht darstellbar: ";
  struct Case {
    const char* what;
    std::vector<std::u16string> names;
    Paths expected;
    std::u16string shown;  // the notice's text; empty for none
  };
  // "three named, the rest counted": only the first three unheld names appear, and the other two
  // are summed up as " und 2 weitere".
  const Case cases[] = {
      {"one of two", {u"D:\\Docs\\one.txt", u"D:\\Docs\\" + report}, {"D:\\Docs\\one.txt"}, notice + report},
      {"none held", {u"D:\\Docs\\" + report, u"D:\\" + lodz}, {}, notice + report + u", " + lodz},
      {"on the system volume, by its short form", {u"C:\\Docs\\" + report}, {"C:\\Docs\\9B3F~1.TXT"}, u""},
      {"all held", {u"D:\\Docs\\\u00DC" u"bersicht.txt"}, {"D:\\Docs\\\xDC" "bersicht.txt"}, u""},
      {"three named, the rest counted",
       {u"D:\\a\\" + report, u"D:\\b\\" + lodz, u"D:\\" + emoji, u"D:\\c\\" + report, u"D:\\d\\" + lodz},
       {},
       notice + report + u", " + lodz + u", " + emoji + u" und 2 weitere"},
  };
  for (const Case& c : cases) {
    SetUp();
    // D: makes no short names, so the short name registered below for a D: path must be ignored.
    Sim().volumesWithoutShortNames.insert(u"D:");
    Sim().shortNames[u"C:\\Docs\\" + report] = u"C:\\Docs\\9B3F~1.TXT";
    // This entry exists to show that a recorded short name on such a volume is not used.
    Sim().shortNames[u"D:\\Docs\\" + report] = u"D:\\Docs\\9B3F~1.TXT";  // the volume makes none
    std::optional<SimWindow> balloon;
    std::optional<SimGadget> box;
    WriteSettingsFile("");
    int dropX = 0;
    RunProgram([&](int wait) {
      const SimWindow& plate = Sim().windows.at(BackWindow);
      if (wait == 1) {
        // Kept in screen coordinates for the balloon check. The y of 21 is passed as a screen
        // value, since a top bar stands at y = 0.
        dropX = plate.x + 21;
        SimDropFiles(BackWindow, {c.names, true, DropEffectCopy, dropX, 21});
      }
      if (wait == 2) {
        // Both are copied on the second pass, while the program is still running.
        if (WindowExists(TooltipWindow)) balloon = Sim().windows.at(TooltipWindow);
        if (Sim().gadgets.contains(TooltipCanvas)) box = Sim().gadgets.at(TooltipCanvas);
        SimQueueCode(EventCloseRequest, BackWindow);
      }
    });
    EXPECT_EQ(ItemPaths(), c.expected) << c.what << ": " << Describe(ItemPaths());
    if (c.shown.empty()) {
      EXPECT_FALSE(balloon) << c.what;
      continue;
    }
    ASSERT_TRUE(balloon && box) << c.what;
    // The notice is written as wide text only, so narrow texts stay empty.
    EXPECT_TRUE(box->texts.empty()) << c.what;
    EXPECT_TRUE(box->wideTexts == std::vector<std::u16string>{c.shown}) << c.what;
    // On a top bar the balloon hangs below the point, its arrow's tip on it.
    const int w = SimCharacterWidth * static_cast<int>(c.shown.size()) + 8;
    EXPECT_EQ(box->width, w) << c.what;
    // The box is centred on the drop point, so its left edge is half its width to the left.
    EXPECT_EQ(balloon->x, dropX - w / 2) << c.what;
    EXPECT_EQ(balloon->y, 21) << c.what;
    EXPECT_TRUE(balloon->visible) << c.what;
  }
}

TEST_F(DropTest, NewEntryTakesTheGapNearestTheDrop) {
  struct Case {
    int x;
    Paths expected;
  };
  // At 96 DPI the boundaries lie at 21, 63 and 105, the icon middles of 42-pixel cells.
  const Case cases[] = {
      {20, {"C:\\new.txt", "C:\\a.exe", "C:\\b.exe", "C:\\c.exe"}},
      {21, {"C:\\a.exe", "C:\\new.txt", "C:\\b.exe", "C:\\c.exe"}},
      {62, {"C:\\a.exe", "C:\\new.txt", "C:\\b.exe", "C:\\c.exe"}},
      {63, {"C:\\a.exe", "C:\\b.exe", "C:\\new.txt", "C:\\c.exe"}},
      {125, {"C:\\a.exe", "C:\\b.exe", "C:\\c.exe", "C:\\new.txt"}},
  };
  for (const Case& c : cases) {
    SetUp();
    // A permitted copy drop must report DropEffectCopy back to the source.
    EXPECT_EQ(DropAt(ThreeItems, c.x, 21, {"C:\\new.txt"}), DropEffectCopy) << c.x;
    EXPECT_EQ(ItemPaths(), c.expected) << "x " << c.x << ": " << Describe(ItemPaths());
    // Laid out for four entries on the pass after the drop, centred on the top edge.
    EXPECT_EQ(plateAfterDrop.width, 4 * 42) << c.x;
    // Four cells of 42 make 168, and centring on the 1920-pixel screen gives 960 - 84.
    EXPECT_EQ(plateAfterDrop.x, 960 - 84) << c.x;
  }
}

// At 150 % the cells are 63 pixels: the boundaries between gaps lie at the
// middles of the icons, x = 31.5, 94.5 and 157.5.
TEST_F(DropTest, NewEntryTakesTheGapNearestTheDropAt150Percent) {
  struct Case {
    int x;
    Paths expected;
  };
  // A pixel is whole, so x = 31 still lies before the 31.5 boundary and 32 lies after it.
  const Case cases[] = {
      {31, {"C:\\new.txt", "C:\\a.exe", "C:\\b.exe", "C:\\c.exe"}},
      {32, {"C:\\a.exe", "C:\\new.txt", "C:\\b.exe", "C:\\c.exe"}},
      {94, {"C:\\a.exe", "C:\\new.txt", "C:\\b.exe", "C:\\c.exe"}},
      {95, {"C:\\a.exe", "C:\\b.exe", "C:\\new.txt", "C:\\c.exe"}},
      {157, {"C:\\a.exe", "C:\\b.exe", "C:\\new.txt", "C:\\c.exe"}},
      {158, {"C:\\a.exe", "C:\\b.exe", "C:\\c.exe", "C:\\new.txt"}},
  };
  for (const Case& c : cases) {
    SetUp();
    // Set before the program starts, so the bar is laid out at 150 % from the first pass.
    SimPrimaryDisplay().dpi = 144;
    EXPECT_EQ(DropAt(ThreeItems, c.x, 31, {"C:\\new.txt"}), DropEffectCopy) << c.x;
    EXPECT_EQ(ItemPaths(), c.expected) << "x " << c.x << ": " << Describe(ItemPaths());
    // Four cells of 63 make 252, centred at 960 - 126. The height is one cell.
    EXPECT_EQ(plateAfterDrop.width, 4 * 63) << c.x;
    EXPECT_EQ(plateAfterDrop.height, 63) << c.x;
    EXPECT_EQ(plateAfterDrop.x, 960 - 126) << c.x;
  }
}

TEST_F(DropTest, DropOnTheGripOfAFreeBarGoesFirstAtEveryIconSize) {
  // Sizes 0, 1 and 2 of the icon-size key. x = 0 and x = 14 are the first and last pixels of the
  // 15-pixel grip.
  for (int size : {0, 1, 2}) {
    for (int x : {0, 14}) {
      SetUp();
      // The key's ö is written as byte 0xF6, as the settings file holds it in code page 1252.
      std::string settings = "FensterPos = 5\r\nItemgr\xF6" "sse = " + std::to_string(size) + "\r\n" + ThreeItems;
      DropAt(settings, x, 5, {"C:\\new.txt"});
      EXPECT_EQ(ItemPaths().front(), "C:\\new.txt") << "size " << size << " x " << x;
      EXPECT_EQ(ItemCount(), 4) << "size " << size << " x " << x;
    }
  }
}

TEST_F(DropTest, VerticalBarCountsTheDropY) {
  // FensterPos 3 is a vertical bar, so the y of 63 gives index 1 and x is ignored.
  DropAt(std::string("FensterPos = 3\r\n") + ThreeItems, 21, 63, {"C:\\new.txt"});
  EXPECT_EQ(ItemPaths(), (Paths{"C:\\a.exe", "C:\\b.exe", "C:\\new.txt", "C:\\c.exe"})) << Describe(ItemPaths());
  EXPECT_EQ(plateAfterDrop.height, 4 * 42);
}

TEST_F(DropTest, LowerRowOfAWrappedBarGivesTheIndexOfTheFirstRow) {
  // A row holds four cells, because 4 × 42 = 168 fits in 200 and five would need 210. Six entries
  // therefore make two rows.
  SimPrimaryDisplay().bounds.right = SimPrimaryDisplay().workArea.right = 200;  // four cells a row: six entries wrap into two rows
  std::string settings = "[Items]\r\n";
  for (int i = 0; i < 6; ++i) settings += std::to_string(i) + " = C:\\" + std::to_string(i) + ".exe\r\n";
  // The point is in the second row, yet only x = 63 counts, which gives index 1. The new entry is
  // thus third.
  DropAt(settings, 63, 42 + 21, {"C:\\new.txt"});
  ASSERT_EQ(plateAfterDrop.height, 2 * 42);
  EXPECT_EQ(itemList.items[2].Path, "C:\\new.txt") << Describe(ItemPaths());
  EXPECT_EQ(ItemCount(), 7);
}

TEST_F(DropTest, EmptyBarTakesTheDropAnywhere) {
  // x = 0 and x = 41 are the two ends of the only cell.
  for (int x : {0, 41}) {
    SetUp();
    DropAt("", x, 30, {"C:\\only.txt"});
    EXPECT_EQ(ItemPaths(), Paths{"C:\\only.txt"}) << x;
  }
}

TEST_F(DropTest, NamesOfOneDropStandInReverseOrder) {
  // Each name is put in after index 1 in turn, so every later name pushes the earlier ones right
  // and the order reverses.
  DropAt(ThreeItems, 63, 21, {"C:\\A.txt", "C:\\B.txt", "C:\\C.txt"});
  EXPECT_EQ(ItemPaths(), (Paths{"C:\\a.exe", "C:\\b.exe", "C:\\C.txt", "C:\\B.txt", "C:\\A.txt", "C:\\c.exe"}))
      << Describe(ItemPaths());
  // Six entries of 42 each.
  EXPECT_EQ(plateAfterDrop.width, 6 * 42);
}

// The second half of an empty bar's only cell gives index 0, which names no
// entry before the drop but would name its first new one.
TEST_F(DropTest, NamesOfOneDropOnAnEmptyBarStandInReverseOrderWhereverItFalls) {
  // 0 and 20 lie in the first half of the cell; 21 and 41 lie in the second.
  for (int x : {0, 20, 21, 41}) {
    SetUp();
    DropAt("", x, 21, {"C:\\A.txt", "C:\\B.txt", "C:\\C.txt"});
    EXPECT_EQ(ItemPaths(), (Paths{"C:\\C.txt", "C:\\B.txt", "C:\\A.txt"}))
        << "x " << x << ": " << Describe(ItemPaths());
  }
}

TEST_F(DropTest, EntryAlreadyOnTheBarIsAddedAgain) {
  // No duplicate check: x = 0 puts a second b.exe at the front and keeps the first.
  DropAt(ThreeItems, 0, 21, {"C:\\b.exe"});
  EXPECT_EQ(ItemPaths(), (Paths{"C:\\b.exe", "C:\\a.exe", "C:\\b.exe", "C:\\c.exe"})) << Describe(ItemPaths());
}

// A link that names no file (a shell folder) and one that cannot be loaded
// stay the entry themselves.
TEST_F(DropTest, ShortcutsAddTheirTargets) {
  // Registered as a folder so that Projekte.lnk's target is shown as one.
  Sim().folders = {"D:\\Projekte"};
  auto linkTo = [](const std::string& target) {
    ShellLink link;
    link.target = target;
    return link;
  };
  // broken.lnk is left out on purpose, which makes it a link that cannot be loaded.
  Sim().shellLinks = {{"C:\\Desktop\\Setup.LNK", linkTo("C:\\Setup\\setup.exe")},
                      {"C:\\Desktop\\Projekte.lnk", linkTo("D:\\Projekte")},
                      {"C:\\Desktop\\Drucker.lnk", linkTo("")}};
  // Dropped at the front, so the expected list is the drop in reverse order. notes.lnk.txt is not
  // a shortcut name and is kept as it is.
  DropAt("", 0, 0,
         {"C:\\Desktop\\Setup.LNK", "C:\\Desktop\\notes.lnk.txt", "C:\\Desktop\\Projekte.lnk",
          "C:\\Desktop\\Drucker.lnk", "C:\\Desktop\\broken.lnk"});
  EXPECT_EQ(ItemPaths(), (Paths{"C:\\Desktop\\broken.lnk", "C:\\Desktop\\Drucker.lnk", "D:\\Projekte",
                                "C:\\Desktop\\notes.lnk.txt", "C:\\Setup\\setup.exe"}))
      << Describe(ItemPaths());
  // The target D:\Projekte is a folder, so its entry must share the one folder icon.
  ASSERT_NE(folderIconState.icon, NoIcon);
  EXPECT_EQ(itemList.items[2].Icon, folderIconState.icon);
}

// Whether a dropped shortcut becomes its target or stays whole: it stays
// wherever the target alone would lose something.
TEST(ShortcutEntryTest, KeepsTheLinkWhereItsTargetAloneWouldLoseSomething) {
  const std::string Link = "C:\\Desktop\\Word.lnk", Word = "C:\\Office\\WINWORD.EXE";
  struct Case {
    const char* what;
    ShellLink link;
    bool wow64;
    std::string entry;
  };
  // A plain link whose show command is normal. Each case changes one field from this.
  auto to = [](const std::string& target) {
    ShellLink link;
    link.target = target;
    link.showCommand = ShowNormal;
    return link;
  };
  auto with = [&](auto change) {
    ShellLink link = to(Word);
    change(link);
    return link;
  };
  // Working folder and icon path are compared without regard to case or a trailing separator.
  // Under WOW64, a 32-bit bar sees %ProgramFiles% and System32 redirected, so those links stay
  // whole. A folder merely named like System32 is not redirected.
  const Case cases[] = {
      {"a plain link", to(Word), false, Word},
      {"show command 0 counts as normal", with([](ShellLink& l) { l.showCommand = 0; }), false, Word},
      {"arguments", with([](ShellLink& l) { l.arguments = "/safe"; }), false, Link},
      {"a working folder of its own", with([](ShellLink& l) { l.workingDirectory = "D:\\Briefe"; }), false, Link},
      {"the target's own folder", with([](ShellLink& l) { l.workingDirectory = "c:\\office\\"; }), false, Word},
      {"run as administrator", with([](ShellLink& l) { l.runAsAdministrator = true; }), false, Link},
      {"an icon of its own", with([](ShellLink& l) { l.iconPath = "C:\\Office\\word.ico"; }), false, Link},
      {"another icon of the target", with([&](ShellLink& l) { l.iconPath = Word, l.iconIndex = 2; }), false, Link},
      {"the target's first icon", with([](ShellLink& l) { l.iconPath = "c:\\office\\winword.exe"; }), false, Word},
      {"maximized", with([](ShellLink& l) { l.showCommand = ShowMaximized; }), false, Link},
      {"minimized", with([](ShellLink& l) { l.showCommand = ShowMinNoActive; }), false, Link},
      {"an ID list alone", to(""), false, Link},
      {"advertised by an installer", with([](ShellLink& l) { l.advertised = true; }), false, Link},
      {"%ProgramFiles% read by a 64-bit bar", to("%ProgramFiles%\\App\\app.exe"), false,
       "C:\\Program Files\\App\\app.exe"},
      {"%ProgramFiles% read by a 32-bit bar on 64-bit Windows", to("%ProgramFiles%\\App\\app.exe"), true, Link},
      {"System32 read by a 32-bit bar on 64-bit Windows", to("C:\\Windows\\system32\\notepad.exe"), true, Link},
      {"System32 read by a 64-bit bar", to("C:\\Windows\\System32\\notepad.exe"), false,
       "C:\\Windows\\System32\\notepad.exe"},
      {"a folder beside System32 read by a 32-bit bar", to("C:\\Windows\\System32x\\a.exe"), true,
       "C:\\Windows\\System32x\\a.exe"},
      {"a plain path read by a 32-bit bar", to(Word), true, Word},
  };
  for (const Case& c : cases) {
    // Resets everything, so a link or environment value from the previous case cannot leak in.
    SimReset();
    Sim().runsUnderWow64 = c.wow64;
    Sim().environment["PROGRAMFILES"] = c.wow64 ? "C:\\Program Files (x86)" : "C:\\Program Files";
    Sim().shellLinks = {{Link, c.link}};
    EXPECT_EQ(EntryForDroppedPath(Link), c.entry) << c.what;
  }
  SimReset();
  // After the reset no link is registered, so Link cannot be loaded and stays the entry.
  EXPECT_EQ(EntryForDroppedPath(Link), Link) << "a link that cannot be loaded";
  EXPECT_EQ(EntryForDroppedPath(Word), Word) << "not a link";
}

TEST_F(DropTest, ModeWithoutAnAxisInsertsWhereThePreviousDropDid) {
  WriteSettingsFile(ThreeItems);
  RunProgram([&](int wait) {
    const SimWindow& plate = Sim().windows.at(BackWindow);
    // x = 63 gives index 1, so first.txt follows b.exe, and index 1 is kept for later.
    if (wait == 1) SimDropFiles(BackWindow, {{u"C:\\first.txt"}, true, DropEffectCopy, plate.x + 63, 21});
    if (wait == 2) {
      // Changed in memory mid-run, so the next drop has no axis to measure along.
      settingsState.settings.FensterPos = 6;  // as a hand-edited file would give it
      // x = 150 is ignored. The kept index 1 puts second.txt after b.exe, ahead of first.txt.
      SimDropFiles(BackWindow, {{u"C:\\second.txt"}, true, DropEffectCopy, plate.x + 150, 21});
    }
    if (wait == 3) SimQueueCode(EventCloseRequest, BackWindow);
  });
  EXPECT_EQ(ItemPaths(), (Paths{"C:\\a.exe", "C:\\b.exe", "C:\\second.txt", "C:\\first.txt", "C:\\c.exe"}))
      << Describe(ItemPaths());

  SetUp();
  // The file starts with mode 6 and there has been no earlier drop. The expected list shows the
  // new entry after the first one.
  DropAt(std::string("FensterPos = 6\r\n") + ThreeItems, 150, 21, {"C:\\new.txt"});
  EXPECT_EQ(ItemPaths(), (Paths{"C:\\a.exe", "C:\\new.txt", "C:\\b.exe", "C:\\c.exe"})) << Describe(ItemPaths());
}

TEST_F(DropTest, DropWithoutNamesAddsNothing) {
  // An empty file list still counts as a drop, but it must leave the three entries untouched.
  DropAt(ThreeItems, 63, 21, {});
  EXPECT_EQ(ItemCount(), 3);
}

TEST_F(DropTest, RefusedDragsAddNothing) {
  struct Case {
    const char* name;
    int window;
    bool fileList;
    std::uint32_t effects;
  };
  // Only a drop that allows copying, carries a file list and lands on BackWindow is taken. Move or
  // link alone is refused.
  const Case cases[] = {
      {"move only", BackWindow, true, DropEffectMove},
      {"link only", BackWindow, true, DropEffectLink},
      {"move or link", BackWindow, true, DropEffectMove | DropEffectLink},
      {"no file list", BackWindow, false, DropEffectCopy},
      {"on the icon layer", IconWindow, true, DropEffectCopy},
  };
  for (const Case& c : cases) {
    SetUp();
    WriteSettingsFile(ThreeItems);
    // Starts as Copy so that the expectation proves the drop itself answered None.
    std::uint32_t effect = DropEffectCopy;
    RunProgram([&](int wait) {
      if (wait == 1) effect = SimDropFiles(c.window, {{u"C:\\new.txt"}, c.fileList, c.effects, 900, 20});
      if (wait == 2) SimQueueCode(EventCloseRequest, BackWindow);
    });
    EXPECT_EQ(effect, DropEffectNone) << c.name;
    EXPECT_EQ(ItemCount(), 3) << c.name;
  }
}

TEST_F(DropTest, DroppedEntriesAreSavedAtExit) {
  DropAt(ThreeItems, 63, 21, {"C:\\new.txt"});
  // At exit the keys are renumbered from 0 in the new order, with the dropped entry third.
  EXPECT_NE(ReadSettingsFile().find("[Items]\r\n0 = C:\\a.exe\r\n1 = C:\\b.exe\r\n2 = C:\\new.txt\r\n3 = C:\\c.exe\r\n"),
            std::string::npos)
      << ReadSettingsFile();
}

}  // namespace
