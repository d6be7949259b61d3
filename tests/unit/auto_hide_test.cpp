// Auto-hide on the simulated desktop: the order and the flags of the
// animations for every position mode, and what the bar shows afterwards.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bar/geometry.h"
#include "platform/windows_values.h"
#include "settings/settings.h"
#include "sim_fixture.h"

namespace {

using Lines = std::vector<std::string>;

// Builds the record line that the simulator writes for one AnimateWindow call, with the window
// number and the flags in decimal, so that expected and recorded animations compare as plain
// strings.
std::string Animate(int window, std::uint32_t flags) {
  return "AnimateWindow " + std::to_string(window) + " " + std::to_string(flags);
}

// Keeps only the recorded lines that begin with "AnimateWindow" (rfind at position 0 is a prefix
// test), in the order the simulator wrote them.
Lines AnimationLines() {
  Lines lines;
  for (const std::string& line : Sim().record) {
    if (line.rfind("AnimateWindow", 0) == 0) lines.push_back(line);
  }
  return lines;
}

// Lists both sequences one per line for the failure message, since a mismatch inside a ten-line
// vector is hard to read from the default output.
std::string Dump(const Lines& expected, const Lines& actual) {
  std::string text = "\n  expected:";
  for (const std::string& line : expected) text += "\n    " + line;
  text += "\n  actual:";
  for (const std::string& line : actual) text += "\n    " + line;
  return text;
}

using AutoHideTest = SimProgramTest;

// The icon layer uses these flags in every mode, and the plate uses them in the two free modes.
constexpr std::uint32_t LayerShow = AnimateActivate | AnimateCenter;
constexpr std::uint32_t LayerHide = AnimateHide | AnimateCenter;

// The mouse starts away from the bar for two passes, then rests on the bar's
// top-left corner pixel (cut off by the rounding, but inside the client
// rectangle) for two passes.
TEST_F(AutoHideTest, IconsGoFirstWhenHidingAndThePlateFirstWhenShowing) {
  // plateShow and plateHide are the flags expected for the plate in that mode. plateHides says
  // whether the plate is found hidden at wait 3: it is false only for the out-of-range modes 6 and
  // -1, whose plate flags are 0.
  struct Case {
    int mode;
    std::uint32_t plateShow, plateHide;
    bool plateHides;
  };
  const Case cases[] = {
      {Top, AnimateSlide | AnimateVerticalPositive, AnimateSlide | AnimateHide | AnimateVerticalNegative, true},
      {Bottom, AnimateSlide | AnimateVerticalNegative, AnimateSlide | AnimateHide | AnimateVerticalPositive, true},
      {Left, AnimateSlide | AnimateHorizontalPositive, AnimateSlide | AnimateHide | AnimateHorizontalNegative, true},
      {Right, AnimateSlide | AnimateHorizontalNegative, AnimateSlide | AnimateHide | AnimateHorizontalPositive, true},
      {FreeVertical, LayerShow, LayerHide, true},
      {FreeHorizontal, LayerShow, LayerHide, true},
      {6, 0, 0, false},
      {-1, 0, 0, false},
  };
  // SetUp is called again for each case to reset the simulator and the program state; the fixture
  // ran it only once before the test body.
  for (const Case& c : cases) {
    SetUp();
    WriteSettingsFile("AutomAusblenden = 1\r\nFensterPos = " + std::to_string(c.mode) +
                      "\r\n[Items]\r\n0 = C:\\a.exe\r\n");
    bool hiddenPlate = false, hiddenLayer = false, shownPlate = false, shownLayer = false;
    std::int64_t restingCost = -1, before = 0;
    RunProgram([&](int wait) {
      // Wait 3 comes after the two passes with the mouse away. Visibility is read there, before
      // the mouse moves onto the plate's own x and y.
      if (wait == 3) {
        hiddenPlate = !Sim().windows.at(BackWindow).visible;
        hiddenLayer = !Sim().windows.at(IconWindow).visible;
        SimMoveMouse(Sim().windows.at(BackWindow).x, Sim().windows.at(BackWindow).y);
      }
      // restingCost is the simulated time from wait 4 to wait 5, while the mouse already rests on
      // a shown bar. Expecting exactly 2 shows that this pass added no animation time.
      if (wait == 4) before = Sim().now;
      if (wait == 5) {
        restingCost = Sim().now - before;
        shownPlate = Sim().windows.at(BackWindow).visible;
        shownLayer = Sim().windows.at(IconWindow).visible;
        SimQueueCode(EventCloseRequest, BackWindow);
      }
    });
    // When hiding, the icon layer goes before the plate; when showing, the plate goes before the
    // layer. This is the order the test name states.
    const std::string hide[] = {Animate(IconWindow, LayerHide), Animate(BackWindow, c.plateHide)};
    const std::string show[] = {Animate(BackWindow, c.plateShow), Animate(IconWindow, LayerShow)};
    // Two hide pairs, then three show pairs. In the out-of-range modes the plate lines carry flags
    // 0.
    const Lines expected = {hide[0], hide[1], hide[0], hide[1], show[0], show[1],
                            show[0], show[1], show[0], show[1]};
    // AnimationLines is read twice: once to compare and once for the message. The second read runs
    // only when the check fails.
    EXPECT_EQ(AnimationLines(), expected) << "mode " << c.mode << Dump(expected, AnimationLines());
    EXPECT_EQ(hiddenPlate, c.plateHides) << "mode " << c.mode;
    EXPECT_TRUE(hiddenLayer) << "mode " << c.mode;
    EXPECT_TRUE(shownPlate) << "mode " << c.mode;
    EXPECT_TRUE(shownLayer) << "mode " << c.mode;
    EXPECT_EQ(restingCost, 2) << "mode " << c.mode << ": a pass over a shown bar animates nothing";
  }
}

TEST_F(AutoHideTest, SwitchingItOffShowsAHiddenBarAtOnce) {
  WriteSettingsFile("AutomAusblenden = 1\r\n");
  bool hidden = false, shown = false;
  RunProgram([&](int wait) {
    if (wait == 2) {
      hidden = !Sim().windows.at(BackWindow).visible && !Sim().windows.at(IconWindow).visible;
      // Sets the flag in memory directly, with no settings dialog. Clearing the record right after
      // it means that only animations made after the switch are counted.
      settingsState.settings.AutomAusblenden = 0;  // as applying the settings does
      Sim().record.clear();
    }
    if (wait == 3) {
      shown = Sim().windows.at(BackWindow).visible && Sim().windows.at(IconWindow).visible;
      SimQueueCode(EventCloseRequest, BackWindow);
    }
  });
  EXPECT_TRUE(hidden);
  EXPECT_TRUE(shown);
  // An empty list proves the bar appeared with no AnimateWindow call at all.
  EXPECT_EQ(AnimationLines(), Lines{}) << "shown without animation";
}

}  // namespace
