// The program on the simulated desktop: start-up, the main loop's dispatch and
// shutdown.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/loop_state.h"
#include "bar/geometry.h"
#include "platform/windows_values.h"
#include "settings/settings.h"
#include "sim_fixture.h"

namespace {

using ProgramTest = SimProgramTest;

// The colour ScribbleOnCanvas writes. It must differ from KeyColour, because a repaint is detected
// by pixel (0,0) turning back to KeyColour.
constexpr std::uint32_t Scribble = 0x123456;

// Marks a canvas pixel so that a test can see whether a repaint happened.
void ScribbleOnCanvas() {
  Sim().gadgets.at(IconCanvas).pixels[0] = PixelFromColour(Scribble);
  // Clearing the redraw request as well means only something that happens after this call can
  // cause the next repaint.
  loopState.RedrawFlag = 0;
}

// A fresh paint leaves pixel (0,0) keyed out, so it reads KeyColour only if the canvas was
// repainted after the last scribble.
bool CanvasWasRepainted() { return SimCanvasColour(IconCanvas, 0, 0) == KeyColour; }

// The callback runs at every wait of the main loop and gets the wait's number. At the first wait
// it copies the three windows and queues a close on the plate, so the loop ends after one pass.
TEST_F(ProgramTest, FirstStartOpensDefaultBarWithAnEmptySettingsFile) {
  bool fileWasEmptyInLoop = false;
  SimWindow plate, layer, owner;
  int exitCode = RunProgram([&](int wait) {
    if (wait != 1) return;
    // This is checked inside the loop, so the file must already exist, and be empty, while the bar
    // runs.
    fileWasEmptyInLoop = std::filesystem::exists(SettingsFile()) && std::filesystem::file_size(SettingsFile()) == 0;
    plate = Sim().windows.at(BackWindow);
    layer = Sim().windows.at(IconWindow);
    owner = Sim().windows.at(OwnerWindow);
    SimQueueCode(EventCloseRequest, BackWindow);
  });
  EXPECT_EQ(exitCode, 0);
  EXPECT_TRUE(fileWasEmptyInLoop);

  EXPECT_EQ(owner.title, "Vorlix");
  EXPECT_FALSE(owner.visible);
  EXPECT_EQ(plate.owner, OwnerWindow);
  EXPECT_EQ(layer.owner, BackWindow);
  for (const SimWindow* window : {&plate, &layer}) {
    EXPECT_EQ(window->title, "Vorlix 3");
    EXPECT_TRUE(window->visible);
    EXPECT_EQ(window->x, 960);  // an empty top bar starts at the middle
    EXPECT_EQ(window->y, 0);
    // With no items the plate is one cell square: the 32-pixel icon plus 10.
    EXPECT_EQ(window->width, 42);
    EXPECT_EQ(window->height, 42);
    EXPECT_EQ(window->region, RoundRectangleRegion(0, 0, 42, 42, 13, 13));
  }
  EXPECT_TRUE(plate.topmost);
  EXPECT_EQ(plate.layeredFlags, LayeredAlpha);
  EXPECT_EQ(plate.alpha, 200);
  EXPECT_EQ(plate.background, 0xCDCDCDu);
  EXPECT_EQ(layer.exStyle, ExStyleLayered);
  EXPECT_EQ(layer.layeredFlags, LayeredColourKey);
  EXPECT_EQ(layer.colourKey, KeyColour);
}

// File calls are dropped before comparing, so only the order of the other calls is fixed. Note
// that the GUI runtime is released before the file claim.
TEST_F(ProgramTest, StartUpAndShutdownRunInOrder) {
  RunProgram(QuitAt(1));
  std::vector<std::string> expected = {
      "InitGuiRuntime",    "ClaimFile",    "LoadFont Tahoma -13", "OpenWindow 10",     "OpenWindow 0",
      "OpenWindow 1",      "SetWindowCallback", "RegisterHotKey 0 1 16393 86", "DrawCanvas 0", "ShowWindow 0",
      "ShowWindow 1",
      "ReleaseGuiRuntime", "ReleaseFileClaim",
  };
  std::vector<std::string> actual;
  for (const std::string& line : Sim().record) {
    // rfind(prefix, 0) only looks for a match starting at position 0, so it works as a prefix
    // test.
    if (line.rfind("OpenFile", 0) != 0 && line.rfind("CreateFile", 0) != 0) actual.push_back(line);
  }
  EXPECT_EQ(actual, expected);
}

TEST_F(ProgramTest, SettingsAreReadBeforeTheBarOpens) {
  WriteSettingsFile("Transparenz = 90\r\nFensterPos = 5\r\nHintergrundFarbe = 255\r\nX = 300\r\nY = 400\r\n");
  SimWindow plate;
  RunProgram([&](int wait) {
    if (wait == 1) {
      plate = Sim().windows.at(BackWindow);
      SimQueueCode(EventCloseRequest, BackWindow);
    }
  });
  // A free bar keeps the place it was opened at.
  EXPECT_EQ(plate.x, 300);
  EXPECT_EQ(plate.y, 400);
  // An empty free bar is only as wide as its 15-pixel grip.
  EXPECT_EQ(plate.width, 15);
  EXPECT_EQ(plate.alpha, 90);
  EXPECT_EQ(plate.background, 255u);
}

// Opacity 0 would let every click through the plate on Windows, so the
// lowest is 1. The file keeps what it holds.
TEST_F(ProgramTest, PlateOpacityIsHeldToWhatAWindowCanHaveAndStillTakesClicks) {
  // Each case gives a stored Transparenz value and the alpha the plate must get. For example, 300
  // is held at 255 and -2147483648 at 1.
  struct Case {
    const char* transparenz;
    int alpha;
  };
  const Case cases[] = {{"0", 1},     {"1", 1},   {"255", 255},        {"300", 255},
                        {"256", 255}, {"-1", 1}, {"-2147483648", 1}, {"2147483647", 255}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.transparenz);
    // SetUp runs again for each case, so every run starts on a fresh simulated desktop and folder.
    SetUp();
    const std::string line = "Transparenz = " + std::string(c.transparenz) + "\r\n";
    WriteSettingsFile(line);
    int alpha = -1;
    RunProgram([&](int wait) {
      if (wait == 1) {
        alpha = Sim().windows.at(BackWindow).alpha;
        SimQueueCode(EventCloseRequest, BackWindow);
      }
    });
    EXPECT_EQ(alpha, c.alpha);
    // The raw line must still be in the file after the run: the limit applies only to the window,
    // never to the stored value.
    EXPECT_NE(ReadSettingsFile().find(line), std::string::npos) << ReadSettingsFile();
  }
}

TEST_F(ProgramTest, InvalidIconSizeFallsBackToLargeIcons) {
  // Size 7 is not accepted, so the icon size falls back to 32 and the plate is one 42-pixel cell.
  WriteSettingsFile("Itemgr\xF6sse = 7\r\n");
  int width = 0;
  RunProgram([&](int wait) {
    if (wait == 1) {
      width = Sim().windows.at(BackWindow).width;
      SimQueueCode(EventCloseRequest, BackWindow);
    }
  });
  EXPECT_EQ(settingsState.iconSize, 32);
  EXPECT_EQ(width, 42);
}

TEST_F(ProgramTest, ExistingSettingsFileIsNeverRecreated) {
  const std::string content = "; mine\r\nFensterPos = 1\r\n";
  WriteSettingsFile(content);
  auto before = std::filesystem::last_write_time(SettingsFile());
  std::string during;
  std::filesystem::file_time_type changedDuring;
  RunProgram([&](int wait) {
    if (wait == 1) {
      // Read during the run, while the bar is open: both the content and the modification time
      // must match what the test wrote.
      during = ReadSettingsFile();
      changedDuring = std::filesystem::last_write_time(SettingsFile());
      SimQueueCode(EventCloseRequest, BackWindow);
    }
  });
  EXPECT_EQ(during, content);
  EXPECT_EQ(changedDuring, before);
}

TEST_F(ProgramTest, BarThatCannotOpenEndsWithoutTouchingTheSettings) {
  // Each bar window is made to fail in turn. The run must end without a single wait and without
  // creating the settings folder. It must still release the GUI runtime and then, last, the file
  // claim.
  for (int failing : {BackWindow, IconWindow}) {
    SetUp();
    Sim().windowsThatFailToOpen = {failing};
    EXPECT_EQ(RunProgram(nullptr), 0) << "window " << failing;
    EXPECT_EQ(Sim().waits, 0) << "window " << failing;
    // Checking the parent folder shows that not even the folder is created.
    EXPECT_FALSE(std::filesystem::exists(SettingsFile().parent_path())) << "window " << failing;
    EXPECT_EQ(Sim().record.back(), "ReleaseFileClaim") << "window " << failing;
    EXPECT_EQ(Sim().record.rbegin()[1], "ReleaseGuiRuntime") << "window " << failing;
  }
}

// Another bar runs on a settings file: a start on the same file ends at once
// with exit code 0, shows nothing and leaves the file as it was, missing or
// not; a start on another file runs. A bar that ended leaves no claim.
TEST_F(ProgramTest, OneBarPerSettingsFile) {
  struct ClaimCase {
    const char* name;
    bool sameFile;
    bool fileExists;
  };
  const ClaimCase cases[] = {
      {"same file", true, true},
      {"same file, not yet created", true, false},
      {"another file", false, true},
  };
  const std::string content = "; mine\r\n[Items]\r\n0 = C:\\a.exe\r\n";
  for (const ClaimCase& c : cases) {
    SetUp();
    BuildAppDataDir();
    const std::string claimed = c.sameFile ? SettingsFilePath() : (appData / "other" / "Vorlix3.prefs").string();
    // A claim held elsewhere is placed first. For "another file" it is on a file in a sibling
    // folder, so the bar's own path stays free.
    SimClaimFileElsewhere(claimed);
    if (c.fileExists) WriteSettingsFile(content);
    const auto before = c.fileExists ? std::filesystem::last_write_time(SettingsFile()) : std::filesystem::file_time_type{};
    EXPECT_EQ(RunProgram(QuitAt(1)), 0) << c.name;
    // The bar is expected to run only when the foreign claim is on another file.
    const bool ran = !c.sameFile;
    EXPECT_EQ(Sim().waits > 0, ran) << c.name;
    EXPECT_EQ(std::ranges::count(Sim().record, "OpenWindow 0") == 1, ran) << c.name;
    // Afterwards the file exists if the test wrote it or if the bar ran, since a running bar
    // creates it.
    EXPECT_EQ(std::filesystem::exists(SettingsFile()), c.fileExists || ran) << c.name;
    if (c.fileExists && !ran) {
      EXPECT_EQ(ReadSettingsFile(), content) << c.name;
      EXPECT_EQ(std::filesystem::last_write_time(SettingsFile()), before) << c.name;
    }
    // Only the foreign claim may remain after the run; a second entry would be the bar's own claim
    // left behind.
    EXPECT_EQ(Sim().claimedFiles.size(), 1u) << c.name << ": the bar's own claim outlived it";
  }
}

struct CloseCase {
  int window;
  bool quits;
};

// A close request on the config or tooltip window closes only that window and keeps the loop
// going. Only BackWindow and IconWindow end the program.
TEST_F(ProgramTest, CloseRequestQuitsOnlyForBarWindows) {
  for (CloseCase c : {CloseCase{BackWindow, true}, CloseCase{IconWindow, true}, CloseCase{ConfigWindow, false},
                      CloseCase{TooltipWindow, false}}) {
    SetUp();
    bool stillOpen = false, closed = false;
    int exitCode = RunProgram([&](int wait) {
      if (wait == 1) {
        // The bar windows already exist, so window 5 is opened in their place. Otherwise the
        // window under test is opened first, so that there is something to close.
        OpenWindow(c.window == BackWindow || c.window == IconWindow ? 5 : c.window, 0, 0, 10, 10, "x", 0, NoWindow);
        SimQueueCode(EventCloseRequest, c.window);
      }
      if (wait == 2) {
        closed = !WindowExists(c.window);
        stillOpen = WindowExists(BackWindow);
      }
      if (wait == 3) SimQueueCode(EventCloseRequest, BackWindow);
    });
    EXPECT_EQ(exitCode, 0) << "window " << c.window;
    // A quitting close ends the loop at the first wait. Otherwise the test needs wait 2 to look at
    // the windows and wait 3 to close the plate.
    EXPECT_EQ(Sim().waits, c.quits ? 1 : 3) << "window " << c.window;
    if (!c.quits) {
      EXPECT_TRUE(closed) << "window " << c.window;
      EXPECT_TRUE(stillOpen) << "window " << c.window;
    }
  }
}

// Wait 2 follows the first pass, with no event queued. That pass must have repainted the canvas
// and cleared the redraw request, and the hover index must be -1 at the end.
TEST_F(ProgramTest, FirstPassPaintsWithoutAnEvent) {
  bool painted = false;
  RunProgram([&](int wait) {
    if (wait == 2) {
      painted = CanvasWasRepainted() && loopState.RedrawFlag == 0;
      SimQueueCode(EventCloseRequest, BackWindow);
    }
  });
  EXPECT_TRUE(painted);
  EXPECT_EQ(loopState.HoverIndex, -1);
}

// Builds an event with only its code, window and number set; the number defaults to -1.
Event MakeEvent(int code, int window = NoWindow, int number = -1) {
  Event event;
  event.code = code;
  event.window = window;
  event.number = number;
  return event;
}

struct RepaintCase {
  std::string name;
  Event event;
  bool repaints;
};

// At wait 2 the canvas is marked and one event queued. At wait 3 the test reads whether that
// event's pass repainted, and checks that the loop is still running.
TEST_F(ProgramTest, EventsThatRequestARepaint) {
  const RepaintCase cases[] = {
      {"left release away from every icon", MakeEvent(MessageLeftButtonUp), true},
      {"repaint timer, nothing changed since the last repaint", MakeEvent(EventTimer, BackWindow, RepaintTimer),
       false},
      {"another timer", MakeEvent(EventTimer, BackWindow, 7), false},
      {"gadget event of IconCanvas", MakeEvent(EventGadget, NoWindow, IconCanvas), false},
      {"right press", MakeEvent(MessageRightButtonDown), false},
      {"no event", MakeEvent(EventNone), false},
  };
  for (const RepaintCase& c : cases) {
    SetUp();
    bool repainted = true, running = false;
    RunProgram([&](int wait) {
      if (wait == 2) {
        ScribbleOnCanvas();
        SimQueue(c.event);
      }
      if (wait == 3) {
        repainted = CanvasWasRepainted();
        running = loopState.QuitFlag == 0;
        SimQueueCode(EventCloseRequest, BackWindow);
      }
    });
    EXPECT_EQ(repainted, c.repaints) << c.name;
    EXPECT_TRUE(running) << c.name;
  }
}

// The timer ticks every half second; a tick repaints only where a running
// mark or the hover frame's pressed look changed, and with the marks off it
// never takes the process list.
TEST_F(ProgramTest, TimerRepaintsOnlyWhatTimeChanged) {
  struct Case {
    const char* name;
    const char* settings;
    std::function<void(std::int64_t now)> scene;  // at every wait from the third on
    int repaints, snapshots;
  };
  // A point 20 pixels in from the plate's left edge lies inside the first icon's hit box.
  const auto firstIconX = [] { return WindowRect(BackWindow).left + 20; };
  const Case cases[] = {
      {"marks off, pointer away", "", [](std::int64_t) {}, 0, 0},
      {"marks on, nothing starts or ends", "AktiveProgrammeMarkieren = 1\r\n", [](std::int64_t) {}, 0, 4},
      {"marks on, the entry's program starts after 1.2 s",
       "AktiveProgrammeMarkieren = 1\r\n",
       [](std::int64_t now) {
         // The simulated process runs from another folder and with another letter case than the
         // entry's Tool.exe.
         if (now >= 1200 && Sim().processes.empty()) Sim().processes = {u"C:\\Apps\\tool.exe"};
       },
       1, 5},
      {"marks off, the pointer enters the band beside an icon, then leaves it",
       "",
       [&](std::int64_t now) {
         const int band = WindowRect(BackWindow).left + 5 + 32 + 5;  // in the frame's box, not the hit box
         if (now >= 200 && now < 1200 && Sim().mouseX != band) SimInputMove(band, 20);
         if (now >= 1200 && Sim().mouseX != 100) SimInputMove(100, 500);
       },
       2, 0},
      {"marks off, the pointer comes to an icon, then the left button is held there",
       "",
       [&](std::int64_t now) {
         if (now >= 200 && Sim().mouseX != firstIconX()) SimInputMove(firstIconX(), 20);
         if (now >= 700 && !Sim().leftButton) SimInputLeftDown(firstIconX(), 20);
       },
       2, 0},
  };
  for (const Case& c : cases) {
    SetUp();
    // Two entries are written after the case's settings, so a running mark has an entry to match.
    WriteSettingsFile(std::string(c.settings) + "[Items]\r\n0 = C:\\Tools\\Tool.exe\r\n1 = C:\\Tools\\Other.exe\r\n");
    int repaints = 0, snapshots = 0;
    RunProgram([&](int wait) {
      // Wait 1 sets the baseline: the canvas is marked and the snapshot count reset, so the counts
      // cover only later ticks.
      if (wait == 1) {  // the bar stands drawn
        ScribbleOnCanvas();
        Sim().processSnapshots = 0;
      }
      if (wait == 1) return;
      // Each repaint is counted and the canvas marked again, so the next repaint counts on its
      // own.
      if (CanvasWasRepainted()) {
        ++repaints;
        ScribbleOnCanvas();
      }
      c.scene(Sim().now);
      // The run stops at 2000 ms of simulated time, which is four half-second ticks. With marks on
      // and no change, that gives 4 snapshots, one per tick.
      if (Sim().now >= 2000) {
        snapshots = Sim().processSnapshots;
        SimQueueCode(EventCloseRequest, BackWindow);
      }
    });
    EXPECT_EQ(repaints, c.repaints) << c.name;
    EXPECT_EQ(snapshots, c.snapshots) << c.name;
  }
}

// The menu event numbered 2 ends the loop. That pass still runs to its end, so its hover step
// resets HoverIndex and no third wait follows.
TEST_F(ProgramTest, QuitEndsTheLoopAfterThePassRanToItsEnd) {
  RunProgram([&](int wait) {
    if (wait == 2) {
      loopState.HoverIndex = 5;  // the quit pass's hover step sets it back
      SimQueueCode(EventMenu, BackWindow, 2);
    }
  });
  EXPECT_EQ(Sim().waits, 2);
  EXPECT_EQ(loopState.HoverIndex, -1);
}

}  // namespace
