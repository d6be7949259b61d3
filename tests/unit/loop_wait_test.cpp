// When the main loop sleeps and when it follows the pointer, on the
// simulated desktop: how long each wait lasts in virtual time, and that the
// bar still answers the pointer on the pass it arrives.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/loop_state.h"
#include "bar/geometry.h"
#include "interaction/context_menu.h"
#include "platform/gui.h"
#include "platform/screen.h"
#include "platform/windows_values.h"
#include "sim_fixture.h"

namespace {

// A top bar of three entries at (897, 0); entry i's hit box covers
// x = 897 + 6 + 42 * i to 897 + 41 + 42 * i and y = 6 to 41.
constexpr int BarLeft = 897;
constexpr int Tick = 500;  // the repaint timer's period
constexpr int Sleeps = -1;  // a wait that lasted until the timer's next tick

void PointAway() { SimMoveMouse(100, 500); }
void PointAtPlate() { SimMoveMouse(BarLeft + 3, 3); }
void PointAtFirstIcon() { SimMoveMouse(BarLeft + 20, 20); }

class LoopWaitTest : public SimProgramTest {
 protected:
  void StartBar(const std::string& settings) {
    WriteSettingsFile(settings + "[Items]\r\n0 = C:\\Tools\\Notepad.exe\r\n1 = D:\\Projekte\r\n"
                                 "2 = C:\\Desktop\\Editor.LNK\r\n");
  }

  // Runs the bar until the given wait, with `scene` at the start of every
  // wait; notes the virtual time at the start of each.
  void RunUntil(int lastWait, const std::function<void(int wait)>& scene) {
    RunProgram([&](int wait) {
      startOf[wait] = Sim().now;
      scene(wait);
      if (wait == lastWait) SimQueueCode(EventCloseRequest, BackWindow);
    });
  }

  // How long the wait lasted: its milliseconds, or Sleeps when it ended on a
  // tick of the repaint timer after longer than any poll.
  int Length(int wait) {
    const std::int64_t length = startOf.at(wait + 1) - startOf.at(wait);
    return length > 16 && startOf.at(wait + 1) % Tick == 0 ? Sleeps : static_cast<int>(length);
  }

  std::map<int, std::int64_t> startOf;
};

TEST_F(LoopWaitTest, FollowsThePointerOnlyWhileAPassCanChangeSomething) {
  struct Case {
    const char* name;
    const char* settings;
    std::function<void(int wait)> scene;  // from the second wait, after the first pass painted
    std::vector<int> lengths;             // of waits 3, 4 and 5
  };
  const Case cases[] = {
      {"pointer away, nothing under way", "", [](int) { PointAway(); }, {Sleeps, Sleeps, Sleeps}},
      {"pointer resting on the plate", "", [](int) { PointAtPlate(); }, {2, 2, 2}},
      {"pointer on an icon, its balloon open", "", [](int) { PointAtFirstIcon(); }, {2, 2, 2}},
      {"one pass more after the pointer left",
       "",
       [](int wait) { wait == 2 ? PointAtPlate() : PointAway(); },
       {2, 2, Sleeps}},
      {"a repaint that cannot be drawn yet",
       "",
       [](int wait) {
         if (wait != 2) return;
         Sim().gadgets.at(IconCanvas).drawable = false;
         loopState.RedrawFlag = 1;
       },
       {2, 2, 2}},
      {"configuration window open",
       "",
       [](int wait) {
         if (wait == 2) SimQueueCode(EventMenu, BackWindow, MenuSettings);
       },
       {2, 2, 2}},
      {"right press whose release may come anywhere",
       "",
       [](int wait) {
         if (wait != 2) return;
         SimQueueCode(MessageRightButtonDown);  // holds the right button
         PointAway();
       },
       {2, 2, 2}},
      {"auto-hide, bar hidden, pointer away", "AutomAusblenden = 1\r\n", [](int) { PointAway(); }, {16, 16, 16}},
      {"auto-hide, bar shown, pointer on it", "AutomAusblenden = 1\r\n", [](int) { PointAtPlate(); }, {2, 2, 2}},
  };
  for (const Case& c : cases) {
    SetUp();
    startOf.clear();
    StartBar(c.settings);
    RunUntil(6, c.scene);
    const std::vector<int> lengths = {Length(3), Length(4), Length(5)};
    EXPECT_EQ(lengths, c.lengths) << c.name << " (" << Sleeps << ": until the timer's tick)";
  }
}

TEST_F(LoopWaitTest, PointerWakesTheSleepingBarAndIsAnsweredOnThatPass) {
  StartBar("");
  bool balloonOnArrival = false, hoverFrameOnArrival = false, balloonAfterLeaving = true;
  RunUntil(9, [&](int wait) {
    if (wait == 3) PointAtFirstIcon();
    if (wait == 4) {
      balloonOnArrival = WindowExists(TooltipWindow);
      // The frame's top line, 4 pixels above the icon at y = 5.
      hoverFrameOnArrival = SimCanvasColour(IconCanvas, 20, 1) == SystemColour(SystemColourDarkShadow);
      PointAway();
    }
    if (wait == 5) balloonAfterLeaving = WindowExists(TooltipWindow);
  });
  EXPECT_EQ(Length(2), Sleeps) << "asleep before the pointer came";
  EXPECT_EQ(Length(3), 0) << "the pointer's move ends the wait at once";
  EXPECT_TRUE(balloonOnArrival);
  EXPECT_TRUE(hoverFrameOnArrival);
  EXPECT_FALSE(balloonAfterLeaving) << "closed on the pass after the pointer left";
  EXPECT_EQ(Length(7), Sleeps) << "asleep again";
}

// The hidden bar has no visible window to hear the pointer: the poll finds it
// within 16 ms, and the pass that finds it shows both windows (each with its
// 250 ms animation).
TEST_F(LoopWaitTest, HiddenBarShowsWithinAPollOfThePointerArriving) {
  StartBar("AutomAusblenden = 1\r\n");
  bool hiddenBefore = false, shownAfter = false;
  RunUntil(5, [&](int wait) {
    if (wait == 3) {
      hiddenBefore = !WindowVisible(BackWindow) && !WindowVisible(IconWindow);
      PointAtPlate();
    }
    if (wait == 4) shownAfter = WindowVisible(BackWindow) && WindowVisible(IconWindow);
  });
  EXPECT_TRUE(hiddenBefore);
  EXPECT_TRUE(shownAfter);
  EXPECT_EQ(startOf.at(4) - startOf.at(3), 16 + 2 * 250);
}

TEST(SimWaitTest, WaitForAMessageWithNoTimerNeverEnds) {
  SimReset();
  InitGuiRuntime();
  EXPECT_THROW(WaitForEvent(WaitForMessage), std::runtime_error);
  ReleaseGuiRuntime();
}

}  // namespace
