// Dragging a free-floating bar by its grip strip, on the simulated desktop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bar/geometry.h"
#include "platform/windows_values.h"
#include "sim_fixture.h"

namespace {

using GripDragTest = SimProgramTest;

// One press: the bar's position mode, where the mouse is pressed, whether ConfigWindow is
// foreground at the time, and whether the bar should move.
struct DragCase {
  std::string name;
  int mode;
  int mouseX, mouseY;  // relative to the plate at (300, 400)
  bool configInFront;
  bool moves;
};

// The plate stands at (300, 400); a free horizontal bar with no items is the
// 15-pixel grip alone, a free vertical one is 42 wide and 15 high.
const DragCase dragCases[] = {
    {"free horizontal, on the grip", FreeHorizontal, 5, 20, false, true},
    {"free horizontal, outside the plate", FreeHorizontal, -100, -100, false, true},
    {"free horizontal, ConfigWindow in front", FreeHorizontal, 5, 20, true, false},
    {"free vertical, on the grip", FreeVertical, 30, 5, false, true},
    {"free vertical, outside the plate", FreeVertical, 500, 500, false, true},
    {"top bar never moves", Top, 5, 5, false, false},
    {"right bar never moves", Right, 5, 5, false, false},
};

TEST_F(GripDragTest, PressMovesBothWindowsOnlyWhenAllowed) {
  // Wait 1 places the mouse and presses. Wait 2 reads both windows and the canvas, then closes.
  // The simulated move loop shifts by (70, -30) whenever it runs.
  for (const DragCase& c : dragCases) {
    // SetUp runs again for each case, so every case starts with a fresh simulator and settings
    // file.
    SetUp();
    WriteSettingsFile("FensterPos = " + std::to_string(c.mode) + "\r\nX = 300\r\nY = 400\r\n");
    Sim().moveLoopDeltaX = 70;
    Sim().moveLoopDeltaY = -30;
    Rect before, plate, layer;
    bool canvasEnabled = false;
    RunProgram([&](int wait) {
      if (wait == 1) {
        before = WindowRect(BackWindow);
        SimMoveMouse(before.left + c.mouseX, before.top + c.mouseY);
        if (c.configInFront) {
          OpenWindow(ConfigWindow, 0, 0, 100, 100, "config", WindowCaption, NoWindow);
          BringToForeground(ConfigWindow);
        }
        SimQueueCode(static_cast<int>(MessageLeftButtonDown));
      }
      if (wait == 2) {
        plate = WindowRect(BackWindow);
        layer = WindowRect(IconWindow);
        canvasEnabled = Sim().gadgets.at(IconCanvas).enabled;
        SimQueueCode(EventCloseRequest, BackWindow);
      }
    });
    // A moving case therefore expects the plate at (370, 370) if it began at (300, 400), and the
    // icon layer must match it in either case.
    int dx = c.moves ? 70 : 0, dy = c.moves ? -30 : 0;
    EXPECT_EQ(plate.left, before.left + dx) << c.name;
    EXPECT_EQ(plate.top, before.top + dy) << c.name;
    EXPECT_EQ(layer, plate) << c.name;
    EXPECT_TRUE(canvasEnabled) << c.name;
  }
}

// The grip strip scales with the display: 19 pixels at 120 DPI, 23 at 144,
// 30 at 192. A free horizontal bar with one entry reaches past it.
TEST_F(GripDragTest, GripStripHasItsScaledWidth) {
  struct Case {
    int dpi, mouseX;
    bool moves;
  };
  // Each DPI is tried one pixel inside the strip and exactly at its width. At 120 DPI the strip is
  // 19 px: x 18 presses the grip and the plate moves to 370, while x 19 lands on the entry and the
  // plate stays at 300.
  for (Case c : {Case{120, 18, true}, Case{120, 19, false}, Case{144, 22, true}, Case{144, 23, false},
                 Case{192, 29, true}, Case{192, 30, false}}) {
    SetUp();
    SimPrimaryDisplay().dpi = c.dpi;
    WriteSettingsFile("FensterPos = 5\r\nX = 300\r\nY = 400\r\n[Items]\r\n0 = C:\\a.exe\r\n");
    Sim().moveLoopDeltaX = 70;
    Rect plate;
    RunProgram([&](int wait) {
      if (wait == 1) {
        // A y of 10 lies inside the bar, so only x decides between grip and entry.
        SimMoveMouse(300 + c.mouseX, 400 + 10);
        SimQueueCode(static_cast<int>(MessageLeftButtonDown));
      }
      if (wait == 2) {
        plate = WindowRect(BackWindow);
        SimQueueCode(EventCloseRequest, BackWindow);
      }
    });
    EXPECT_EQ(plate.left, c.moves ? 370 : 300) << c.dpi << " DPI, x " << c.mouseX;
  }
}

// The recorded calls must show gadget 0 disabled before the system move loop and enabled again
// after it, in that order and with nothing else in between.
TEST_F(GripDragTest, CanvasIsDisabledAroundTheMoveLoop) {
  WriteSettingsFile("FensterPos = 5\r\n");
  RunProgram([&](int wait) {
    if (wait == 1) {
      Rect plate = WindowRect(BackWindow);
      // (2, 2) from the plate's corner lies on the grip of a free horizontal bar with no entries.
      SimMoveMouse(plate.left + 2, plate.top + 2);
      SimQueueCode(static_cast<int>(MessageLeftButtonDown));
    }
    if (wait == 2) SimQueueCode(EventCloseRequest, BackWindow);
  });
  std::vector<std::string> drag;
  // Only gadget and move-loop lines are kept, so other recorded calls cannot break the order
  // check.
  for (const std::string& line : Sim().record) {
    if (line.find("Gadget") != std::string::npos || line.find("MoveLoop") != std::string::npos) drag.push_back(line);
  }
  EXPECT_EQ(drag, (std::vector<std::string>{"DisableGadget 0", "RunSystemMoveLoop 0", "EnableGadget 0"}));
}

}  // namespace
