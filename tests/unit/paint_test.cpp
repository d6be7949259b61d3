// What the real program paints on IconCanvas and what its hit test finds, on
// the simulated desktop, pixel for pixel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "app/loop_state.h"
#include "bar/geometry.h"
#include "bar/hit_test.h"
#include "bar/item_list.h"
#include "platform/windows_values.h"
#include "sim_fixture.h"

namespace {

constexpr std::uint32_t Frame = 0x2080C0;

class PaintTest : public SimProgramTest {
 protected:
  void SetUp() override {
    SimProgramTest::SetUp();
    // Every entry ending in .exe gets this icon, so the tests find 0x00FF00 from DrawX to DrawX +
    // 31 and from DrawY to DrawY + 31, and KeyColour just outside it.
    Sim().extensionIcons[".exe"] = SimAddIcon(32, 0x00FF00, 255);
  }

  // Starts the bar with the given settings lines and entries, runs `look` on
  // the second wait (after the first pass painted), then quits.
  void RunBar(const std::string& settings, int items, const std::function<void()>& look) {
    // The settings lines come before the [Items] group, in the part of the file where the program
    // reads its keys. Entries are numbered from 0, so items = 2 gives "0 = C:\Tools\tool0.exe" and
    // "1 = C:\Tools\tool1.exe".
    std::string file = settings + "[Items]\r\n";
    for (int i = 0; i < items; ++i) file += std::to_string(i) + " = C:\\Tools\\tool" + std::to_string(i) + ".exe\r\n";
    WriteSettingsFile(file);
    // The checks and the close request share one wait, so the loop ends right after `look` has
    // read the painted canvas. `look` is captured by reference, which holds because RunProgram
    // returns before RunBar does.
    RunProgram([&](int wait) {
      if (wait == 1) {  // the bar is drawn before it shows, so before the first pass
        look();
        SimQueueCode(EventCloseRequest, BackWindow);
      }
    });
  }

  // DrawXs and DrawYs give each item's painted corner in list order, so a whole row is compared at
  // once.
  static std::vector<int> DrawXs() {
    std::vector<int> xs;
    for (const BarItem& item : itemList.items) xs.push_back(item.DrawX);
    return xs;
  }
  static std::vector<int> DrawYs() {
    std::vector<int> ys;
    for (const BarItem& item : itemList.items) ys.push_back(item.DrawY);
    return ys;
  }
  // Points the mouse at a point of the plate.
  static void PointAt(int x, int y) {
    // Turns plate coordinates into screen coordinates through BackWindow's rectangle, so a point
    // stays the same wherever the bar was placed.
    Rect plate = WindowRect(BackWindow);
    SimMoveMouse(plate.left + x, plate.top + y);
  }
  // Reads IconCanvas. KeyColour there is the keyed-out part through which the plate shows.
  static std::uint32_t At(int x, int y) { return SimCanvasColour(IconCanvas, x, y); }
};

TEST_F(PaintTest, TopBarPlacesIconsAndHitTestsTheirBoxes) {
  struct HitCase {
    int x, y, expected;
  };
  RunBar("", 3, [] {
    // A top bar's cells are 42 pixels, a 32-pixel icon plus 10, and the first icon is 5 pixels in,
    // so DrawX = 5 + 42 × i gives 5, 47 and 89.
    EXPECT_EQ(DrawXs(), (std::vector<int>{5, 47, 89}));
    EXPECT_EQ(DrawYs(), (std::vector<int>{5, 5, 5}));
    EXPECT_EQ(At(5, 5), 0x00FF00u);     // the first icon's top-left pixel
    EXPECT_EQ(At(4, 5), KeyColour);     // its margin
    EXPECT_EQ(At(47 + 31, 36), 0x00FF00u);
    // Item 0 is found from 6 to 41, past its icon's last column at 36, but not at x = 5, its
    // icon's first column. x = 46 falls between the boxes, x = 48 is in item 1's, and y = 42 is
    // below the row.
    for (HitCase c : {HitCase{6, 6, 0}, HitCase{41, 41, 0}, HitCase{5, 6, -1}, HitCase{42, 6, -1},
                      HitCase{48, 20, 1}, HitCase{46, 20, -1}, HitCase{20, 42, -1}}) {
      PointAt(c.x, c.y);
      EXPECT_EQ(HitTest(), c.expected) << c.x << "," << c.y;
    }
  });
}

TEST_F(PaintTest, FreeHorizontalBarHasItsGripBeforeTheIcons) {
  // The grip takes the first 15 pixels, so the icons start at 15 + 5 = 20 and then at 20 + 42 =
  // 62.
  RunBar("FensterPos = 5\r\n", 2, [] {
    EXPECT_EQ(DrawXs(), (std::vector<int>{20, 62}));
    EXPECT_EQ(At(2, 20), 0x4F4F4Fu);  // body from x = 2 ...
    EXPECT_EQ(At(14, 20), 0x4F4F4Fu);  // ... to x = 14
    EXPECT_EQ(At(1, 20), KeyColour);
    EXPECT_EQ(At(15, 20), KeyColour);
    std::vector<int> lines;
    // The grip's dark lines are 6 pixels apart from y = 8 to 32. Each one spans x = 3 to 13 and
    // stops short of the body's last column at 14.
    for (int y = 0; y < 42; ++y) {
      if (At(8, y) == 0x101010u) {
        lines.push_back(y);
        EXPECT_EQ(At(3, y), 0x101010u) << y;
        EXPECT_EQ(At(13, y), 0x101010u) << y;
        EXPECT_NE(At(14, y), 0x101010u) << y;
      }
    }
    EXPECT_EQ(lines, (std::vector<int>{8, 14, 20, 26, 32}));
  });
}

TEST_F(PaintTest, FreeVerticalBarWithSmallIcons) {
  // Itemgrösse 1 gives 24-pixel icons and 34-pixel cells, so the vertical bar is 34 wide. Its
  // icons go down from 20, behind the grip, at 20 + 34 × i.
  RunBar("FensterPos = 4\r\nItemgr\xF6sse = 1\r\n", 3, [] {
    EXPECT_EQ(WindowClientWidth(BackWindow), 34);
    EXPECT_EQ(DrawYs(), (std::vector<int>{20, 54, 88}));
    EXPECT_EQ(DrawXs(), (std::vector<int>{5, 5, 5}));
    std::vector<int> lines;
    for (int x = 0; x < 34; ++x) {
      if (At(x, 8) == 0x101010u) lines.push_back(x);
    }
    // Turned across, the grip's lines run along y = 8, and the 34-pixel width holds four of them.
    EXPECT_EQ(lines, (std::vector<int>{8, 14, 20, 26}));
  });
}

TEST_F(PaintTest, NarrowTopBarWrapsIntoASecondRow) {
  // On a 200-pixel display the bar is 199 wide. Four 42-pixel cells (168 pixels) fit, but a fifth
  // would need 210, so items 4 and 5 start a second row at DrawY 5 + 42 = 47.
  SimPrimaryDisplay().bounds.right = SimPrimaryDisplay().workArea.right = 200;
  RunBar("", 6, [] {
    EXPECT_EQ(WindowClientWidth(BackWindow), 199);
    EXPECT_EQ(DrawXs(), (std::vector<int>{5, 47, 89, 131, 5, 47}));
    EXPECT_EQ(DrawYs(), (std::vector<int>{5, 5, 5, 5, 47, 47}));
  });
}

TEST_F(PaintTest, FrameLiesOnTheLeftAndTopEdgesAndOnePixelInsideTheOthers) {
  for (int frame : {0, 1}) {
    // SetUp again gives each frame setting a fresh simulation and settings file.
    SetUp();
    RunBar("Rahmen = " + std::to_string(frame) + "\r\nHintergrundFarbe = " + std::to_string(Frame) + "\r\n", 4,
           [frame] {
             // Four cells give 4 × 42 = 168 pixels. The right and bottom lines sit at 166 and 40,
             // one pixel inside the edges at 167 and 41. With Rahmen = 0 all four places stay
             // KeyColour.
             ASSERT_EQ(WindowClientWidth(BackWindow), 168);
             std::uint32_t line = frame ? Frame : KeyColour;
             EXPECT_EQ(At(0, 20), line);
             EXPECT_EQ(At(166, 20), line);
             EXPECT_EQ(At(167, 20), KeyColour);
             EXPECT_EQ(At(83, 0), line);
             EXPECT_EQ(At(83, 40), line);
             EXPECT_EQ(At(83, 41), KeyColour);
             EXPECT_EQ(At(0, 0), KeyColour);  // the rounded corner
           });
  }
}

TEST_F(PaintTest, HoverFrameReachesFurtherThanTheHitBox) {
  WriteSettingsFile("[Items]\r\n0 = C:\\a.exe\r\n1 = C:\\b.exe\r\n");
  int hit = 0;
  std::uint32_t frameTop = 0, pressedTop = 0;
  RunProgram([&](int wait) {
    // x = 42 is right of icon 0 and outside every hit box, yet the hover frame is drawn there.
    if (wait == 2) PointAt(5 + 32 + 5, 20);  // in the band right of the icon
    if (wait == 3) {
      hit = HitTest();
      // Raising the flag forces a repaint, so the next wait sees the hover frame as painted at
      // this pointer position.
      loopState.RedrawFlag = 1;
    }
    if (wait == 4) {
      frameTop = At(20, 1);  // the hover frame's top line at DrawY - 4
      // With the left button held, the next repaint turns the same line from the hover colour to
      // the pressed colour.
      Sim().leftButton = true;
      loopState.RedrawFlag = 1;
    }
    if (wait == 5) {
      pressedTop = At(20, 1);
      SimQueueCode(EventCloseRequest, BackWindow);
    }
  });
  EXPECT_EQ(hit, -1);
  EXPECT_EQ(frameTop, Sim().systemColours[SystemColourDarkShadow]);
  EXPECT_EQ(pressedTop, Sim().systemColours[SystemColourButtonShadow]);
}

// The pressed colour follows the button whose messages are the left
// button's, also for a user who swapped the buttons.
TEST_F(PaintTest, PressedColourFollowsThePrimaryButton) {
  const struct {
    const char* name;
    bool swapped, leftHeld, rightHeld;
    int colourIndex;
  } cases[] = {
      {"left held", false, true, false, SystemColourButtonShadow},
      {"right held", false, false, true, SystemColourDarkShadow},
      {"swapped, left held", true, true, false, SystemColourButtonShadow},
      {"swapped, right held", true, false, true, SystemColourDarkShadow},
  };
  // In both swap states, leftButton gives the pressed colour and rightButton gives only the hover
  // colour.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    WriteSettingsFile("[Items]\r\n0 = C:\\a.txt\r\n");
    Sim().buttonsSwapped = c.swapped;
    std::uint32_t frameTop = 0;
    RunProgram([&](int wait) {
      if (wait == 2) PointAt(20, 20);
      if (wait == 3) {
        Sim().leftButton = c.leftHeld;
        Sim().rightButton = c.rightHeld;
        loopState.RedrawFlag = 1;
      }
      if (wait == 4) {
        frameTop = At(20, 1);
        Sim().leftButton = Sim().rightButton = false;
        SimQueueCode(EventCloseRequest, BackWindow);
      }
    });
    EXPECT_EQ(frameTop, Sim().systemColours[c.colourIndex]);
  }
}

// The repaint that a click's release asks for finds the button up again, but
// GetAsyncKeyState still reports the press once.
TEST_F(PaintTest, TheRepaintAfterAClickShowsThePressedColourOnce) {
  WriteSettingsFile("[Items]\r\n0 = C:\\a.txt\r\n");
  std::uint32_t afterClick = 0, later = 0;
  RunProgram([&](int wait) {
    if (wait == 2) PointAt(20, 20);
    if (wait == 3) {
      // The button is already up. Only the pressed-since-last-look bit is set, and the release
      // that follows asks for a repaint.
      Sim().leftButtonPressedSinceLook = true;
      SimQueueCode(static_cast<int>(MessageLeftButtonUp));
    }
    if (wait == 4) {
      afterClick = At(20, 1);
      // A second forced repaint finds the bit consumed and shows the plain hover colour.
      loopState.RedrawFlag = 1;
    }
    if (wait == 5) {
      later = At(20, 1);
      SimQueueCode(EventCloseRequest, BackWindow);
    }
  });
  EXPECT_EQ(afterClick, Sim().systemColours[SystemColourButtonShadow]);
  EXPECT_EQ(later, Sim().systemColours[SystemColourDarkShadow]);
}

TEST_F(PaintTest, EmptyBarPaintsOnlyBackgroundGripAndFrame) {
  RunBar("FensterPos = 5\r\nHintergrundFarbe = " + std::to_string(Frame) + "\r\n", 0, [] {
    // With no entries the bar is only the 15-pixel grip.
    EXPECT_EQ(WindowClientWidth(BackWindow), 15);
    EXPECT_EQ(At(8, 23), 0x4F4F4Fu);
    // The frame's right line lies at width − 2 = 13, over the grip's body, which shows again at
    // 14.
    EXPECT_EQ(At(13, 23), Frame);  // the frame's right line, drawn over the grip
    EXPECT_EQ(At(14, 23), 0x4F4F4Fu);
    PointAt(8, 23);
    EXPECT_EQ(HitTest(), -1);
  });
}

TEST_F(PaintTest, RunningProgramsAreMarkedWithOneSnapshotPerRepaint) {
  for (int marking : {0, 1}) {
    SetUp();
    // The entry C:\Tools\tool1.exe counts as running although this process path differs in folder
    // and letter case. explorer.exe matches no entry.
    Sim().processes = {u"C:\\WINDOWS\\TOOL1.EXE", u"C:\\Windows\\explorer.exe"};
    int snapshots = -1;
    std::uint32_t markOfRunning = 0, markOfOther = 0;
    RunBar("AktiveProgrammeMarkieren = " + std::to_string(marking) + "\r\nHintergrundFarbe = " +
               std::to_string(Frame) + "\r\n",
           3, [&] {
      // One repaint ran, so the snapshot count is 1 when marking is on and 0 when it is off.
      snapshots = Sim().processSnapshots;
      // The mark's left line lies 3 pixels left of the icon: 47 − 3 = 44 for item 1, and 5 − 3 = 2
      // for item 0, which is not running.
      markOfRunning = At(47 - 3, 20);  // left line of the mark around item 1
      markOfOther = At(5 - 3, 20);
    });
    // The mark is 0x007500 blended at 140 over the plate (0x2080C0) that
    // shows through the keyed-out canvas: green, not the key's purple.
    std::uint32_t blended = (0xC0 * 115 / 255) | ((((0x80 * 115) + (117 * 140)) / 255) << 8) | ((0x20 * 115 / 255) << 16);
    EXPECT_EQ(snapshots, marking) << marking;
    EXPECT_EQ(markOfRunning, marking ? blended : KeyColour) << marking;
    EXPECT_EQ(markOfOther, KeyColour) << marking;
  }
}

TEST_F(PaintTest, FailedDrawingStartKeepsTheRepaintRequest) {
  bool keptFlag = false, repaintedLater = false;
  RunProgram([&](int wait) {
    if (wait == 1) {
      // An undrawable canvas makes the start of drawing fail. The raised flag must survive that
      // failure, or the repaint would be lost.
      Sim().gadgets.at(IconCanvas).drawable = false;
      loopState.RedrawFlag = 1;  // a repaint falls due
    }
    if (wait == 2) {
      keptFlag = loopState.RedrawFlag == 1;
      Sim().gadgets.at(IconCanvas).drawable = true;
    }
    if (wait == 3) {
      // Once the canvas is drawable again, the next pass repaints and clears the flag.
      repaintedLater = loopState.RedrawFlag == 0 && At(1, 20) == KeyColour;
      SimQueueCode(EventCloseRequest, BackWindow);
    }
  });
  EXPECT_TRUE(keptFlag);
  EXPECT_TRUE(repaintedLater);
}

}  // namespace

namespace {

// Contrast is the largest difference between matching bytes of two colours. For 0x000000 against
// 0x808080 it is 128.
int Contrast(std::uint32_t a, std::uint32_t b) {
  int most = 0;
  for (int shift : {0, 8, 16}) {
    most = std::max(most, std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)));
  }
  return most;
}

// The focus frame of the second of two entries: its dark line at DrawX - 5,
// its light one at DrawX - 4, halfway down the icon; the icon layer covers
// the plate there whatever its opacity.
TEST_F(PaintTest, FocusFrameStandsOutOnEveryPlateAndTakesTheHighlightUnderHighContrast) {
  struct Case {
    const char* name;
    std::uint32_t plate;
    int opacity;
    bool highContrast;
  };
  const Case cases[] = {
      {"black plate, opaque", 0x000000, 255, false},      {"white plate, faint", 0xFFFFFF, 1, false},
      {"mid grey plate", 0x808080, 128, false},           {"the default plate", 0xCDCDCD, 200, false},
      {"red plate", 0x0000FF, 90, false},                 {"dark blue plate, high contrast", 0x800000, 200, true},
  };
  constexpr std::uint32_t Highlight = 0x3399FF;
  for (const Case& c : cases) {
    SetUp();
    Sim().highContrast = c.highContrast;
    Sim().systemColours[SystemColourHighlight] = Highlight;
    WriteSettingsFile("HintergrundFarbe = " + std::to_string(c.plate) + "\r\nTransparenz = " +
                      std::to_string(c.opacity) + "\r\n[Items]\r\n0 = C:\\a.exe\r\n1 = C:\\b.exe\r\n");
    std::uint32_t dark = 0, light = 0, unfocused = 0;
    std::uint32_t layerFlags = 0;
    RunProgram([&](int wait) {
      // The Win+Alt+V hotkey gives the bar keyboard focus, and Right moves the focus from entry 0
      // to entry 1.
      if (wait == 2) SimInputHotkey(HotkeyModifierWin | HotkeyModifierAlt, 'V');
      if (wait == 3) SimInputKey(VirtualKeyRight);
      if (wait == 5) {
        const BarItem& item = itemList.items.at(1);
        dark = At(item.DrawX - 5, item.DrawY + 16);
        light = At(item.DrawX - 4, item.DrawY + 16);
        // DrawX + 32 + 3 is where entry 0's frame line would lie if entry 0 had one.
        unfocused = At(itemList.items.at(0).DrawX + 32 + 3, item.DrawY + 16);  // its right line's place
        layerFlags = Sim().windows.at(IconWindow).layeredFlags;
        SimQueueCode(EventCloseRequest, BackWindow);
      }
    });
    SCOPED_TRACE(c.name);
    EXPECT_EQ(layerFlags, LayeredColourKey) << "the icon layer is colour-keyed, never translucent";
    EXPECT_EQ(unfocused, KeyColour) << "only the focused entry has a frame";
    if (c.highContrast) {
      EXPECT_EQ(dark, Highlight);
      EXPECT_EQ(light, Highlight);
    } else {
      EXPECT_EQ(dark, 0x000000u);
      EXPECT_EQ(light, 0xFFFFFFu);
      // A black line and a white line side by side: on any plate one of them differs by at least
      // 128 in some byte. On 0x808080 the black one differs by exactly 128.
      EXPECT_GE(std::max(Contrast(dark, c.plate), Contrast(light, c.plate)), 128);
    }
    // TearDown runs by hand because the loop calls SetUp again for each case.
    TearDown();
  }
}

}  // namespace
