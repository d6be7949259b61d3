// The name balloon on the simulated desktop: its text, where it stands for
// every position mode, what it is made of, and when it opens and closes.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "bar/geometry.h"
#include "bar/tooltip.h"
#include "platform/windows_values.h"
#include "sim_fixture.h"

namespace {

// Only a last extension of .exe or .lnk, in any case, is dropped, and only when it ends the name.
// Setup.exe.lnk keeps its .exe, a trailing space or a longer extension keeps the whole name, and
// .exe alone leaves an empty text.
TEST(TooltipTextTest, OnlyAFinalLnkOrExeGoes) {
  struct Case {
    const char* name;
    const char* shown;
  };
  const Case cases[] = {
      {"Notepad.exe", "Notepad"}, {"Editor.LNK", "Editor"},   {"Setup.exe.lnk", "Setup.exe"},
      {"readme.txt", "readme.txt"}, {"Projekte", "Projekte"}, {".exe", ""},
      {"exe", "exe"},             {"Tool.Exe ", "Tool.Exe "}, {"\xE4rger.lnkx", "\xE4rger.lnkx"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(TooltipText(c.name), c.shown) << c.name;
}

// Spells a placement out field by field, so a failing case prints the actual and the expected one
// side by side.
std::string Describe(const TooltipPlacement& p) {
  std::string text = "window " + std::to_string(p.left) + "," + std::to_string(p.top) + " " +
                     std::to_string(p.width) + "x" + std::to_string(p.height) + ", box at " +
                     std::to_string(p.boxLeft) + "," + std::to_string(p.boxTop) + ", arrow";
  for (const Point& point : p.arrow) text += " (" + std::to_string(point.x) + "," + std::to_string(point.y) + ")";
  return text;
}

// In the top case the icon's middle is at 400 + 47 + 16 = 463, so the window starts at 463 - 68 /
// 2 = 429 and at y 5 + 32 = 37, just under the icon. It is 68 + 20 = 88 wide and 50 high, with the
// box 20 down under an arrow whose tip is at x 34.
TEST(PlaceTooltipTest, EverySideOfTheIconAndTheFallback) {
  struct Case {
    const char* name;
    int mode, plateX, plateY, drawX, drawY;
    TooltipPlacement expected;
  };
  // 32-pixel icons, a box 68 pixels wide (text 60), a 1920 x 1080 desktop;
  // the fallback position is (11, 22).
  const Case cases[] = {
      {"top: the worked example, below the icon", Top, 400, 0, 47, 5,
       {429, 37, 88, 50, 0, 20, {{{24, 20}, {44, 20}, {34, 0}, {34, 0}}}}},
      {"bottom: above the icon", Bottom, 400, 1038, 47, 5,
       {429, 993, 88, 50, 0, 0, {{{24, 20}, {44, 20}, {34, 40}, {34, 40}}}}},
      {"left: right of the icon", Left, 0, 300, 5, 47,
       {37, 351, 116, 50, 28, 0, {{{0, 12}, {32, 0}, {32, 23}, {0, 12}}}}},
      {"right: left of the icon", Right, 1878, 300, 5, 47,
       {1795, 351, 88, 50, 0, 0, {{{66, 0}, {88, 12}, {88, 12}, {66, 23}}}}},
      {"free vertical at half the desktop: left", FreeVertical, 960, 300, 5, 20,
       {877, 324, 88, 50, 0, 0, {{{66, 0}, {88, 12}, {88, 12}, {66, 23}}}}},
      {"free vertical one pixel left of half: right", FreeVertical, 959, 300, 5, 20,
       {996, 324, 116, 50, 28, 0, {{{0, 12}, {32, 0}, {32, 23}, {0, 12}}}}},
      {"free horizontal in the lower half: above", FreeHorizontal, 300, 540, 20, 5,
       {302, 495, 88, 50, 0, 0, {{{24, 20}, {44, 20}, {34, 40}, {34, 40}}}}},
      {"free horizontal in the upper half: below", FreeHorizontal, 300, 539, 20, 5,
       {302, 576, 88, 50, 0, 20, {{{24, 20}, {44, 20}, {34, 0}, {34, 0}}}}},
      {"no side: the caller's place, no arrow", 6, 400, 0, 47, 5, {11, 22, 88, 50, 0, 0, {}}},
  };
  // Side balloons are 28 wider, with the box moved 28 right to make room for the arrow: 68 + 20 +
  // 28 = 116. The free modes pick a side from the plate against half the desktop. At x 960 of 1920
  // the balloon goes left of the icon, at 960 + 5 - 88 = 877, and at x 959 it goes right, at 959 +
  // 5 + 32 = 996. At y 540 it goes above, at 540 + 5 - 50 = 495.
  for (const Case& c : cases) {
    // The fields in order are the mode, the plate, the icon's draw position, the icon size, the
    // box width, the desktop size and the fallback place. Mode 6 names no side, so it lands at the
    // fallback place with the same 88 x 50 and no arrow.
    TooltipInput input{c.mode, c.plateX, c.plateY, c.drawX, c.drawY, 32, 68, 1920, 1080, 11, 22};
    TooltipPlacement placement = PlaceTooltip(input);
    EXPECT_EQ(placement, c.expected) << c.name << "\n  actual:   " << Describe(placement)
                                     << "\n  expected: " << Describe(c.expected);
  }
}

// The checks compare sums rather than each part, so the tip's screen position must land on the
// icon's middle however an odd width such as 57 is halved.
TEST(PlaceTooltipTest, ArrowTipTouchesTheMiddleOfTheIconsEdge) {
  // A left bar: the tip lies on the icon's right edge, level with its middle.
  TooltipPlacement right = PlaceTooltip({Left, 0, 300, 5, 47, 24, 40, 1920, 1080, 0, 0});
  EXPECT_EQ(right.left + right.arrow[0].x, 5 + 24);
  EXPECT_EQ(right.top + right.arrow[0].y, 300 + 47 + 12);
  // A top bar with an odd box width: the tip is still over the icon's middle.
  TooltipPlacement below = PlaceTooltip({Top, 400, 0, 47, 5, 16, 57, 1920, 1080, 0, 0});
  EXPECT_EQ(below.left + below.arrow[2].x, 400 + 47 + 8);
  EXPECT_EQ(below.top + below.arrow[2].y, 5 + 16);
}

// At 144 DPI the box is 60 + 12 = 72 and the window 72 + 30 = 102 wide, so below the second icon
// it starts at 400 + 71 + 24 - 36 = 459. Side windows add the scaled 42, which gives 144.
TEST(PlaceTooltipTest, EverySideAtEachScale) {
  struct Case {
    const char* name;
    int dpi, mode, plateX, plateY, drawX, drawY, iconSize, boxWidth;
    TooltipPlacement expected;
  };
  // The second icon of a bar (first along a vertical one) and a text 60
  // pixels wide, so the box is 60 plus 8 scaled. The lengths at 120 DPI:
  // 10 -> 13, 12 -> 15, 20 -> 25, 23 -> 29, 50 -> 63; at 144: 2 -> 3, 23 -> 35,
  // 28 -> 42, 50 -> 75.
  const Case cases[] = {
      {"120: below", 120, Top, 400, 0, 59, 6, 40, 70,
       {444, 46, 95, 63, 0, 25, {{{22, 25}, {48, 25}, {35, 0}, {35, 0}}}}},
      {"120: left of the icon", 120, Right, 1867, 300, 6, 59, 40, 70,
       {1778, 364, 95, 63, 0, 0, {{{67, 0}, {95, 15}, {95, 15}, {67, 29}}}}},
      {"144: below", 144, Top, 400, 0, 71, 8, 48, 72,
       {459, 56, 102, 75, 0, 30, {{{21, 30}, {51, 30}, {36, 0}, {36, 0}}}}},
      {"144: above", 144, Bottom, 400, 977, 71, 8, 48, 72,
       {459, 910, 102, 75, 0, 0, {{{21, 30}, {51, 30}, {36, 60}, {36, 60}}}}},
      {"144: right of the icon", 144, Left, 0, 300, 8, 71, 48, 72,
       {56, 377, 144, 75, 42, 0, {{{0, 18}, {48, 0}, {48, 35}, {0, 18}}}}},
      {"144: left of the icon", 144, Right, 1857, 300, 8, 71, 48, 72,
       {1763, 377, 102, 75, 0, 0, {{{69, 0}, {102, 18}, {102, 18}, {69, 35}}}}},
      {"192: below", 192, Top, 400, 0, 94, 10, 64, 76,
       {488, 74, 116, 100, 0, 40, {{{18, 40}, {58, 40}, {38, 0}, {38, 0}}}}},
      {"192: right of the icon", 192, Left, 0, 300, 10, 94, 64, 76,
       {74, 402, 172, 100, 56, 0, {{{0, 24}, {64, 0}, {64, 46}, {0, 24}}}}},
  };
  for (const Case& c : cases) {
    // The twelfth field is the DPI. The fallback place is zero here, since every case names a
    // side.
    TooltipInput input{c.mode, c.plateX, c.plateY, c.drawX, c.drawY, c.iconSize, c.boxWidth, 1920, 1080, 0, 0, c.dpi};
    TooltipPlacement placement = PlaceTooltip(input);
    EXPECT_EQ(placement, c.expected) << c.name << "\n  actual:   " << Describe(placement)
                                     << "\n  expected: " << Describe(c.expected);
  }
}

// This runs icon sizes 32, 40, 48 and 64 with an odd and an even box width. Below the icon, the
// tip sits on its bottom edge at its middle; beside it, the tip sits on the facing side edge,
// level with its middle.
TEST(PlaceTooltipTest, ArrowTipTouchesTheIconAtEachScale) {
  for (int dpi : {96, 120, 144, 192}) {
    for (int boxWidth : {57, 72}) {
      const int s = dpi / 3;  // the 32-pixel icon at this DPI
      TooltipPlacement below = PlaceTooltip({Top, 400, 0, 47, 5, s, boxWidth, 1920, 1080, 0, 0, dpi});
      EXPECT_EQ(below.left + below.arrow[2].x, 400 + 47 + s / 2) << dpi;
      EXPECT_EQ(below.top + below.arrow[2].y, 5 + s) << dpi;
      TooltipPlacement right = PlaceTooltip({Left, 0, 300, 5, 47, s, boxWidth, 1920, 1080, 0, 0, dpi});
      EXPECT_EQ(right.left + right.arrow[0].x, 5 + s) << dpi;
      EXPECT_EQ(right.top + right.arrow[0].y, 300 + 47 + s / 2) << dpi;
      TooltipPlacement left = PlaceTooltip({Right, 1800, 300, 5, 47, s, boxWidth, 1920, 1080, 0, 0, dpi});
      EXPECT_EQ(left.left + left.arrow[1].x, 1800 + 5) << dpi;
      EXPECT_EQ(left.top + left.arrow[1].y, 300 + 47 + s / 2) << dpi;
    }
  }
}

// A top bar of three entries at (897, 0); entry i's hit box covers
// x = 897 + 6 + 42 * i to 897 + 41 + 42 * i and y = 6 to 41.
constexpr int BarLeft = 897;

// Three entries whose balloon texts are Notepad, Projekte and Editor; the folder keeps its whole
// name.
class TooltipProgramTest : public SimProgramTest {
 protected:
  void SetUp() override {
    SimProgramTest::SetUp();
    WriteSettingsFile("[Items]\r\n0 = C:\\Tools\\Notepad.exe\r\n1 = D:\\Projekte\r\n2 = C:\\Desktop\\Editor.LNK\r\n");
  }
};

TEST_F(TooltipProgramTest, BalloonShowsTheNameInADarkBoxBelowTheIcon) {
  SimWindow balloon;
  SimGadget box;
  SimFont font;
  std::intptr_t fontHandle = 0;
  RunProgram([&](int wait) {
    // Icons have their places from the first pass's repaint on.
    if (wait == 2) SimMoveMouse(BarLeft + 20, 20);
    if (wait == 4) {
      balloon = Sim().windows.at(TooltipWindow);
      box = Sim().gadgets.at(TooltipCanvas);
      fontHandle = tooltipState.font;
      font = Sim().fonts.at(fontHandle);
      SimQueueCode(EventCloseRequest, BackWindow);
    }
  });
  EXPECT_EQ(font.face, "Tahoma");
  // A negative height asks for the character height; 13 pixels is 10 points at 96 DPI, the same 10
  // points the 150 percent case checks at 144 DPI.
  EXPECT_EQ(font.height, -13);
  // "Notepad": 7 characters of the sim's fixed width, plus 8.
  const int w = 7 * SimCharacterWidth + 8;
  // The balloon is centred on the icon's middle, BarLeft + 5 + 16, and stands right at its bottom
  // edge, y 5 + 32.
  EXPECT_EQ(balloon.x, BarLeft + 5 + 16 - w / 2);
  EXPECT_EQ(balloon.y, 5 + 32);
  EXPECT_EQ(balloon.width, w + 20);
  EXPECT_EQ(balloon.height, 50);
  EXPECT_EQ(balloon.title, "");
  EXPECT_EQ(balloon.flags, WindowBorderless | WindowInvisible);
  EXPECT_EQ(balloon.owner, BackWindow);
  EXPECT_TRUE(balloon.visible);
  EXPECT_EQ(balloon.background, 0x202020u);
  // The window's shape is the arrow triangle, with its tip at the top middle and a base 20 wide
  // and 20 down, joined to a box from y 20 to 45 with corners of 6.
  Region expected{{WindingPolygonShape({{w / 2 - 10, 20}, {w / 2 + 10, 20}, {w / 2, 0}, {w / 2, 0}}),
                   RoundRectangleShape(0, 20, w, 45, 6, 6)}};
  EXPECT_EQ(balloon.region, expected);

  EXPECT_EQ(box.window, TooltipWindow);
  EXPECT_EQ(box.x, 0);
  EXPECT_EQ(box.y, 20);
  EXPECT_EQ(box.width, w);
  EXPECT_EQ(box.height, 25);
  // ASSERT stops at the first wrong pixel instead of reporting every one of a box full of them.
  for (std::uint32_t pixel : box.pixels) ASSERT_EQ(pixel, PixelFromColour(0x202020));
  // The text is drawn at (4, 3) inside the box, light on the dark fill, in the balloon's own font.
  EXPECT_EQ(box.texts, (std::vector<SimText>{{4, 3, "Notepad", 0xF9F9F9, fontHandle}}));
}

TEST_F(TooltipProgramTest, BalloonAt150PercentHasItsScaledSizesAndFont) {
  // Three 63-pixel cells from x = 960 - 94; the first icon at 8, 48 pixels.
  constexpr int barLeft = 866;
  // At 150 percent every length below is its 96-DPI value times 1.5, rounded.
  SimPrimaryDisplay().dpi = 144;
  SimWindow balloon;
  SimGadget box;
  SimFont font;
  std::intptr_t fontHandle = 0;
  RunProgram([&](int wait) {
    if (wait == 2) SimMoveMouse(barLeft + 8 + 24, 30);
    if (wait == 4) {
      balloon = Sim().windows.at(TooltipWindow);
      box = Sim().gadgets.at(TooltipCanvas);
      fontHandle = tooltipState.font;
      font = Sim().fonts.at(fontHandle);
      SimQueueCode(EventCloseRequest, BackWindow);
    }
  });
  EXPECT_EQ(font.height, -20);  // 10 points at 144 DPI
  // "Notepad" plus 8 scaled to 12; the window adds 20 scaled to 30.
  const int w = 7 * SimCharacterWidth + 12;
  EXPECT_EQ(balloon.x, barLeft + 8 + 24 - w / 2);
  EXPECT_EQ(balloon.y, 8 + 48);
  EXPECT_EQ(balloon.width, w + 30);
  EXPECT_EQ(balloon.height, 75);
  // The box 25 scaled to 38 high below an arrow 20 scaled to 30 high, its
  // corners 6 scaled to 9.
  Region expected{{WindingPolygonShape({{w / 2 - 15, 30}, {w / 2 + 15, 30}, {w / 2, 0}, {w / 2, 0}}),
                   RoundRectangleShape(0, 30, w, 68, 9, 9)}};
  EXPECT_EQ(balloon.region, expected);
  EXPECT_EQ(box.x, 0);
  EXPECT_EQ(box.y, 30);
  EXPECT_EQ(box.width, w);
  EXPECT_EQ(box.height, 38);
  for (std::uint32_t pixel : box.pixels) ASSERT_EQ(pixel, PixelFromColour(0x202020));
  // The inset of 4 becomes 6, and 3 becomes 4.5, drawn at 5, just as the box's 25 becomes 38.
  EXPECT_EQ(box.texts, (std::vector<SimText>{{6, 5, "Notepad", 0xF9F9F9, fontHandle}}));
}

TEST_F(TooltipProgramTest, BalloonOpensOnAnIconAndClosesOnlyOverNoIcon) {
  struct Step {
    const char* where;
    int x, y;
    const char* shown;  // the balloon's text on the pass after the move; nullptr for none
  };
  // An x of 44 past the bar's left lies between the first hit box's right edge at 41 and the
  // second's left edge at 48. The third icon's box includes its edges at 6 and 41, but not y 42.
  const Step steps[] = {
      {"away from the bar", 100, 500, nullptr},
      {"on the first icon", BarLeft + 20, 20, "Notepad"},
      {"still on it", BarLeft + 30, 30, "Notepad"},
      {"straight onto the second icon", BarLeft + 62, 20, "Projekte"},
      {"in the gap between them", BarLeft + 44, 20, nullptr},
      {"on the second icon", BarLeft + 62, 20, "Projekte"},
      {"on the third icon's edge", BarLeft + 84 + 6, 41, "Editor"},
      {"below the bar", BarLeft + 62, 42, nullptr},
      {"on the third icon", BarLeft + 84 + 41, 6, "Editor"},
  };
  std::vector<std::string> seen;
  // Step k's move happens at wait k + 1 and is read at wait k + 2, so seen[k] holds what step k
  // left; wait 1 only moves.
  RunProgram([&](int wait) {
    if (wait > 1) {
      auto box = Sim().gadgets.find(TooltipCanvas);
      seen.push_back(WindowExists(TooltipWindow) && box != Sim().gadgets.end() ? box->second.texts.at(0).text : "none");
    }
    size_t index = static_cast<size_t>(wait - 1);
    if (index < std::size(steps)) {
      SimMoveMouse(steps[index].x, steps[index].y);
    } else {
      SimQueueCode(EventCloseRequest, BackWindow);
    }
  });
  // There is one reading per step, since the close is queued in the same wait that reads the last
  // step. Among the five opens counted below are the second icon again after the gap and the third
  // icon again after leaving the bar.
  ASSERT_EQ(seen.size(), std::size(steps));
  for (size_t k = 0; k < seen.size(); ++k) {
    EXPECT_EQ(seen[k], steps[k].shown ? steps[k].shown : "none") << steps[k].where;
  }
  // Opened at each change of the icon under the mouse; never rebuilt in place.
  EXPECT_EQ(std::count(Sim().record.begin(), Sim().record.end(), "OpenWindow 3"), 5);
}

}  // namespace

namespace {

// Reads "none" when the balloon window is gone or has no canvas or no text, so a closed balloon
// compares like any other reading.
std::string BalloonText() {
  auto box = Sim().gadgets.find(TooltipCanvas);
  if (!WindowExists(TooltipWindow) || box == Sim().gadgets.end() || box->second.texts.empty()) return "none";
  return box->second.texts.at(0).text;
}

// The pointer's entry and the keyboard's: the balloon follows whichever
// moved last, and names the other when that one leaves the icons.
TEST_F(TooltipProgramTest, BalloonFollowsTheKeyboardFocusAndThePointer) {
  struct Step {
    const char* what;
    std::function<void()> act;
    const char* shown;  // on the pass after the step
  };
  // The hotkey focuses the first entry. Once Home has moved the focus with the pointer on the
  // third icon, the balloon stays on the focused entry even after the pointer leaves. After Escape
  // the pointer's entry remains, and leaving the icons then shows none.
  const Step steps[] = {
      {"the hotkey: the first entry", [] { SimInputHotkey(HotkeyModifierWin | HotkeyModifierAlt, 'V'); }, "Notepad"},
      {"right arrow", [] { SimInputKey(VirtualKeyRight); }, "Projekte"},
      {"the pointer onto the third icon", [] { SimMoveMouse(BarLeft + 84 + 20, 20); }, "Editor"},
      {"home", [] { SimInputKey(VirtualKeyHome); }, "Notepad"},
      {"the pointer away: the focused entry", [] { SimMoveMouse(100, 500); }, "Notepad"},
      {"the pointer onto the second icon", [] { SimMoveMouse(BarLeft + 62, 20); }, "Projekte"},
      {"escape: the entry under the pointer", [] { SimInputKey(VirtualKeyEscape); }, "Projekte"},
      {"the pointer away: none", [] { SimMoveMouse(100, 500); }, nullptr},
  };
  std::vector<std::string> seen;
  // Steps start at wait 2, once the icons have their places, and readings start at wait 3, so
  // seen[k] follows step k. Later passes may add readings, which is why the size check is a lower
  // bound.
  RunProgram([&](int wait) {
    if (wait > 2) seen.push_back(BalloonText());
    const size_t index = static_cast<size_t>(wait - 2);
    if (wait >= 2 && index < std::size(steps)) {
      steps[index].act();
    } else if (wait >= 2) {
      SimQueueCode(EventCloseRequest, BackWindow);
    }
  });
  ASSERT_GE(seen.size(), std::size(steps));
  for (size_t k = 0; k < std::size(steps); ++k) {
    EXPECT_EQ(seen[k], steps[k].shown ? steps[k].shown : "none") << steps[k].what;
  }
}

TEST_F(TooltipProgramTest, BalloonClosesWhenTheContextMenuOpens) {
  // The right click lands while the balloon is open over the first icon. The single list of
  // windows present under the menu must not hold the balloon, and at least a second open must
  // follow once the menu is gone.
  RunProgram([&](int wait) {
    if (wait == 2) SimMoveMouse(BarLeft + 20, 20);
    if (wait == 4) {
      SimQueueCode(MessageRightButtonDown);
      SimQueueCode(MessageRightButtonUp);
    }
    if (wait == 7) SimQueueCode(EventCloseRequest, BackWindow);
  });
  ASSERT_EQ(Sim().windowsUnderMenus.size(), 1u);
  EXPECT_EQ(std::count(Sim().windowsUnderMenus[0].begin(), Sim().windowsUnderMenus[0].end(), TooltipWindow), 0);
  // Back once the menu has gone, for the icon still under the pointer.
  EXPECT_GE(std::count(Sim().record.begin(), Sim().record.end(), "OpenWindow 3"), 2);
}

// On a display 800 pixels wide the widest box is 800 - 20 - 28 = 752, so a
// text of at most 744 pixels: 105 characters and the ellipsis.
TEST_F(TooltipProgramTest, NameWiderThanTheDisplayIsCutWithAnEllipsis) {
  // The bounds and the work area both shrink to 800 x 600. The bar's left edge is read from
  // BackWindow at each wait rather than taken from BarLeft.
  SimPrimaryDisplay().bounds = SimPrimaryDisplay().workArea = {0, 0, 800, 600};
  const std::string name(180, 'N');
  WriteSettingsFile("[Items]\r\n0 = C:\\Texte\\" + name + ".txt\r\n1 = C:\\kurz.txt\r\n");
  SimWindow longBalloon, shortBalloon;
  std::vector<std::u16string> longTexts;
  std::vector<SimText> shortTexts;
  RunProgram([&](int wait) {
    const int left = WindowRect(BackWindow).left;
    if (wait == 2) SimMoveMouse(left + 20, 20);
    if (wait == 4) {
      longBalloon = Sim().windows.at(TooltipWindow);
      longTexts = Sim().gadgets.at(TooltipCanvas).wideTexts;
      SimMoveMouse(left + 62, 20);
    }
    if (wait == 6) {
      shortBalloon = Sim().windows.at(TooltipWindow);
      shortTexts = Sim().gadgets.at(TooltipCanvas).texts;
      SimQueueCode(EventCloseRequest, BackWindow);
    }
  });
  // The cut text comes through among the canvas's wide texts, as 105 letters and then the
  // ellipsis, while the short name comes through among its narrow texts.
  EXPECT_EQ(longTexts, (std::vector<std::u16string>{std::u16string(105, u'N') + u"\u2026"}));
  // The width is 106 characters, plus the padding of 8 and the window's extra 20.
  EXPECT_EQ(longBalloon.width, 106 * SimCharacterWidth + 8 + 20);
  EXPECT_LE(longBalloon.width, 800);
  // A name that fits is drawn whole, as before.
  ASSERT_EQ(shortTexts.size(), 1u);
  EXPECT_EQ(shortTexts[0].text, "kurz.txt");
}

}  // namespace
