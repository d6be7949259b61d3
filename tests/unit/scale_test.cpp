// The bar at 100, 125, 150 and 200 % display scaling on the simulated desktop:
// where painting puts the icons, what the hit test finds, and where a drop
// goes, all at the same scale.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <tuple>
#include <vector>

#include "bar/geometry.h"
#include "bar/hit_test.h"
#include "bar/item_list.h"
#include "bar/bar_display.h"
#include "bar/scale.h"
#include "interaction/drop.h"
#include "platform/windows_values.h"
#include "sim_fixture.h"

namespace {

TEST(MulDivRoundedTest, RoundsToNearestWithHalvesAwayFromZero) {
  struct Case {
    int number, numerator, denominator, expected;
  };
  const Case cases[] = {
      {10, 120, 96, 13},   // 12.5
      {5, 120, 96, 6},     // 6.25
      {3, 120, 96, 4},     // 3.75
      {5, 144, 96, 8},     // 7.5
      {7, 144, 96, 11},    // 10.5
      {15, 144, 96, 23},   // 22.5
      {32, 192, 96, 64},
      {-5, 144, 96, -8},   // -7.5
      {5, -144, 96, -8},
      {5, 144, -96, -8},
      {-5, -144, -96, -8},
      {0, 144, 96, 0},
      {5, 144, 0, -1},
      {INT_MAX, 2, 1, -1},  // the result does not fit
      {INT_MAX, 96, 96, INT_MAX},  // the product fits in 64 bits
      {INT_MIN, 1, 1, INT_MIN},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MulDivRounded(c.number, c.numerator, c.denominator), c.expected)
        << c.number << " * " << c.numerator << " / " << c.denominator;
  }
}

// The lengths of a bar of 32-pixel icons at each scale, worked out by hand.
struct Scale {
  int dpi;
  int icon;     // 32 scaled
  int cell;     // the scaled icon plus 10 scaled
  int margin;   // 5 scaled: the icon's place in its cell, and the hit box's extra
  int grip;     // 15 scaled
  int gripBodyLeft, gripLineLeft, firstGripLine, gripLinePitch;  // 2, 3, 8 and 6 scaled
  int hoverInset;  // 4 scaled
};

const Scale scales[] = {
    {96, 32, 42, 5, 15, 2, 3, 8, 6, 4},
    {120, 40, 53, 6, 19, 3, 4, 10, 8, 5},
    {144, 48, 63, 8, 23, 3, 5, 12, 9, 6},
    {192, 64, 84, 10, 30, 4, 6, 16, 12, 8},
};

constexpr std::uint32_t IconColour = 0x00FF00;
constexpr std::uint32_t HoverColour = 0x123456;
constexpr int Items = 3;

class ScaledBarTest : public SimProgramTest, public ::testing::WithParamInterface<std::tuple<Scale, int>> {
 protected:
  void SetUp() override {
    SimProgramTest::SetUp();
    Sim().extensionIcons[".exe"] = SimAddIcon(32, IconColour, 255);
    Sim().systemColours[SystemColourDarkShadow] = HoverColour;
    SimPrimaryDisplay().dpi = scale().dpi;
    std::string file = "FensterPos = " + std::to_string(mode()) + "\r\n[Items]\r\n";
    for (int i = 0; i < Items; ++i) file += std::to_string(i) + " = C:\\Tools\\tool" + std::to_string(i) + ".exe\r\n";
    WriteSettingsFile(file);
  }

  static const Scale& scale() { return std::get<0>(GetParam()); }
  static int mode() { return std::get<1>(GetParam()); }
  static bool vertical() { return mode() == Left || mode() == FreeVertical; }
  static int gripOffset() { return mode() == FreeHorizontal || mode() == FreeVertical ? scale().grip : 0; }

  // A point of the plate given along the bar and across it.
  static int PlateX(int along, int across) { return vertical() ? across : along; }
  static int PlateY(int along, int across) { return vertical() ? along : across; }
  static void PointAt(int along, int across) {
    const Rect plate = WindowRect(BackWindow);
    SimMoveMouse(plate.left + PlateX(along, across), plate.top + PlateY(along, across));
  }
  static int HitAt(int along, int across) {
    PointAt(along, across);
    return HitTest();
  }
  static int DropAt(int along, int across) {
    return DropInsertionIndex(mode(), 32, PlateX(along, across), PlateY(along, across), 99, scale().dpi);
  }
  static std::uint32_t At(int along, int across) {
    return SimCanvasColour(IconCanvas, PlateX(along, across), PlateY(along, across));
  }
  // The icon's place along the bar, as painting stored it.
  static int Along(const BarItem& item) { return vertical() ? item.DrawY : item.DrawX; }
  static int Across(const BarItem& item) { return vertical() ? item.DrawX : item.DrawY; }
};

TEST_P(ScaledBarTest, PaintingHitTestAndDropAgree) {
  const Scale& s = scale();
  const int hit = s.icon + s.margin;  // the hit box reaches from the icon's place + 1 to + hit - 1
  RunProgram([&](int wait) {
    if (wait == 2) {
      // The plate: three cells along, one across, and the grip of a free bar.
      const SimWindow& plate = Sim().windows.at(BackWindow);
      const int length = Items * s.cell + gripOffset();
      EXPECT_EQ(vertical() ? plate.height : plate.width, length);
      EXPECT_EQ(vertical() ? plate.width : plate.height, s.cell);

      std::vector<int> along, across;
      for (const BarItem& item : itemList.items) {
        along.push_back(Along(item));
        across.push_back(Across(item));
      }
      const int first = gripOffset() + s.margin;
      EXPECT_EQ(along, (std::vector<int>{first, first + s.cell, first + 2 * s.cell}));
      EXPECT_EQ(across, (std::vector<int>(Items, s.margin)));

      for (int i = 0; i < Items; ++i) {
        const int a = along[static_cast<size_t>(i)], c = s.margin;
        // The image at its scaled size, with the key colour around it.
        EXPECT_EQ(At(a, c), IconColour) << i;
        EXPECT_EQ(At(a + s.icon - 1, c + s.icon - 1), IconColour) << i;
        EXPECT_EQ(At(a + s.icon, c + s.icon / 2), KeyColour) << i;
        EXPECT_EQ(At(a - 1, c + s.icon / 2), KeyColour) << i;
        // The hit box's four edges. Where the two scaled margins come to one
        // pixel more than the scaled gap (at 150 %), its far edge lies one
        // pixel past the cell, beyond the plate for the last icon and across.
        const int farAlong = std::min(a + hit - 1, length - 1), farAcross = std::min(c + hit - 1, s.cell - 1);
        EXPECT_EQ(HitAt(a + 1, c + 1), i);
        EXPECT_EQ(HitAt(farAlong, farAcross), i);
        EXPECT_EQ(HitAt(a, c + 1), -1) << i;
        EXPECT_EQ(HitAt(a + hit, c + 1), -1) << i;
        EXPECT_EQ(HitAt(a + 1, c), -1) << i;
        EXPECT_EQ(HitAt(a + 1, c + hit), -1) << i;
        // A drop on the icon's first half goes before it, on its second half after it.
        for (int x = a + 1; x < a + s.icon / 2; ++x) ASSERT_EQ(DropAt(x, c + 1), i - 1) << "icon " << i << " at " << x;
        for (int x = a + s.icon / 2 + 1; x < a + hit; ++x) ASSERT_EQ(DropAt(x, c + 1), i) << "icon " << i << " at " << x;
      }
      // Every point between two hit boxes (before the first, after the last)
      // drops into the gap between those icons.
      for (int gap = 0; gap <= Items; ++gap) {
        const int from = gap == 0 ? 0 : along[static_cast<size_t>(gap - 1)] + hit;
        const int to = gap == Items ? length - 1 : along[static_cast<size_t>(gap)];
        for (int x = from; x <= to; ++x) {
          ASSERT_EQ(HitAt(x, s.cell / 2), -1) << "gap " << gap << " at " << x;
          ASSERT_EQ(DropAt(x, s.cell / 2), gap - 1) << "gap " << gap << " at " << x;
        }
      }
      if (gripOffset()) {
        // The grip's lines run along the bar, one every pitch across it.
        EXPECT_EQ(At(s.gripBodyLeft - 1, s.firstGripLine), KeyColour);
        EXPECT_EQ(At(s.gripBodyLeft, s.firstGripLine), 0x4F4F4Fu);
        EXPECT_EQ(At(s.gripLineLeft, s.firstGripLine), 0x101010u);
        EXPECT_EQ(At(s.gripLineLeft, s.firstGripLine + 1), 0x4F4F4Fu);
        EXPECT_EQ(At(s.gripLineLeft, s.firstGripLine + s.gripLinePitch), 0x101010u);
      }
      PointAt(along[1] + s.icon / 2, s.margin + s.icon / 2);
    }
    if (wait == 3) {
      // The hover frame of the icon under the mouse stands its scaled inset before it.
      const int a = Along(itemList.items[1]), middle = s.margin + s.icon / 2;
      EXPECT_EQ(At(a - s.hoverInset, middle), HoverColour);
      EXPECT_EQ(At(a - s.hoverInset - 1, middle), KeyColour);
      EXPECT_EQ(At(a - s.hoverInset + 1, middle), KeyColour);
      SimQueueCode(EventCloseRequest, BackWindow);
    }
  });
}

std::string ScaleName(const ::testing::TestParamInfo<std::tuple<Scale, int>>& info) {
  const char* modes[] = {"Top", "Bottom", "Left", "Right", "FreeVertical", "FreeHorizontal"};
  return std::to_string(std::get<0>(info.param).dpi) + "Dpi" + modes[std::get<1>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(EveryScale, ScaledBarTest,
                         ::testing::Combine(::testing::ValuesIn(scales),
                                            ::testing::Values(Top, Left, FreeVertical, FreeHorizontal)),
                         ScaleName);

TEST(DisplayDpiTest, ReadFromTheBarsDisplayAndNeverBelow96) {
  struct Case {
    int reported, used;
  };
  for (Case c : {Case{96, 96}, Case{120, 120}, Case{144, 144}, Case{192, 192}, Case{0, 96}, Case{-1, 96},
                 Case{72, 96}}) {
    ResetBarState();
    SimReset();
    SimPrimaryDisplay().dpi = c.reported;
    EXPECT_EQ(DisplayDpi(), 96) << "before it is read";
    SetDisplayDpi(MeasureBarDisplay().dpi);
    EXPECT_EQ(DisplayDpi(), c.used) << c.reported;
  }
  ResetBarState();
  SimReset();
}

}  // namespace
