// The colour button on the simulated desktop: its click rule, the colour
// dialog and the pixels of each look.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/colour_button.h"
#include "config_test_support.h"
#include "platform/screen.h"
#include "platform/sim/sim.h"
#include "platform/windows_values.h"

namespace {

// A 100 x 20 button at (335, 30) in window 2 at (100, 200).
constexpr int Window = 2, Button = 12, Left = 335, Top = 30;
// Screen position of the button's top-left pixel: the window origin (100, 200) plus the button
// offset (335, 30) gives (435, 230). The mouse cases below are placed from it.
constexpr int ScreenLeft = 100 + Left, ScreenTop = 200 + Top;
// Start colour of the button. It is also the colour the program's own colour button shows by
// default, 0xCDCDCD.
constexpr int Grey = 0xCDCDCD;

class ColourButtonTest : public ::testing::Test {
 protected:
  // SimReset comes first, then ResetColourButtonState clears the module's own state between tests.
  // Only after both are the runtime, window 2 and button 12 created. The ASSERT checks that the
  // requested number 12 is returned.
  void SetUp() override {
    SimReset();
    ResetColourButtonState();
    InitGuiRuntime();
    ASSERT_TRUE(OpenWindow(Window, 100, 200, 465, 195, "Vorlix - Konfiguration", WindowCaption, NoWindow));
    ASSERT_EQ(CreateColourButton(Button, Left, Top, 100, 20, Grey), Button);
  }
  void TearDown() override { ReleaseGuiRuntime(); }

  // A gadget event for button 12 in window 2, carrying the canvas event type and the
  // canvas-relative position. The position defaults to (0, 0).
  static Event CanvasEvent(int type, int x = 0, int y = 0) {
    Event event;
    event.code = EventGadget;
    event.window = Window;
    event.number = Button;
    event.type = type;
    event.gadgetX = x;
    event.gadgetY = y;
    return event;
  }

  // A press on the button and a release at (x, y) of the canvas; the result
  // of the release.
  static int Click(int x, int y) {
    // The press is sent at (0, 0), which is an edge pixel. Only the release position decides
    // whether the dialog opens, and only the release's result is returned.
    ColourButtonEvent(Button, CanvasEvent(CanvasLeftButtonDown), Window);
    return ColourButtonEvent(Button, CanvasEvent(CanvasLeftButtonUp, x, y), Window);
  }
};

// On the 100 x 20 button, a release opens the dialog only when 0 < x < 100 and 0 < y < 20. For
// example, (1, 10) and (99, 10) open it, while (0, 10), (100, 10), (50, 20) and points outside the
// button do not.
TEST_F(ColourButtonTest, DialogOpensOnlyForAReleaseStrictlyInsideAfterAPress) {
  const struct {
    int x, y;
    bool opens;
  } cases[] = {{0, 10, false},  {1, 10, true},  {99, 10, true},  {100, 10, false},
               {50, 0, false},  {50, 1, true},  {50, 19, true},  {50, 20, false},
               {-5, 10, false}, {150, 60, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE("release at " + std::to_string(c.x) + "," + std::to_string(c.y));
    // Each case starts with an empty opening log and a single queued answer of green.
    // SetButtonColour restores grey so that an earlier opening case does not pass its green on to
    // the next.
    Sim().colourDialogOpenings.clear();
    Sim().colourDialogAnswers = {0x00FF00};
    SetButtonColour(Button, Grey);
    // The release returns 1 only when the dialog opened and a colour was taken; otherwise it
    // returns 0.
    EXPECT_EQ(Click(c.x, c.y), c.opens ? 1 : 0);
    EXPECT_EQ(Sim().colourDialogOpenings, c.opens ? std::vector<int>{Grey} : std::vector<int>{});
    EXPECT_EQ(GetButtonColour(Button), c.opens ? 0x00FF00 : Grey);
    EXPECT_FALSE(colourButtonState.ColourButtonPressed) << "every release ends the press";
  }
}

TEST_F(ColourButtonTest, ReleaseWithoutAPressOnTheButtonOpensNothing) {
  // A release, a mouse-enter and a second release, all without a press first: none of them opens
  // the dialog.
  const std::vector<Event> events = {CanvasEvent(CanvasLeftButtonUp, 50, 10), CanvasEvent(CanvasMouseEnter),
                                     CanvasEvent(CanvasLeftButtonUp, 50, 10)};
  for (const Event& event : events) EXPECT_EQ(ColourButtonEvent(Button, event, Window), 0);
  // A press that names gadget 0 but is handed to button 12's handler does not arm the press, so
  // the release that follows still opens nothing.
  Event otherGadget = CanvasEvent(CanvasLeftButtonDown);
  otherGadget.number = 0;
  ColourButtonEvent(Button, otherGadget, Window);
  EXPECT_EQ(ColourButtonEvent(Button, CanvasEvent(CanvasLeftButtonUp, 50, 10), Window), 0);
  EXPECT_TRUE(Sim().colourDialogOpenings.empty());
}

TEST_F(ColourButtonTest, CancelKeepsTheColourAndPickingTheSameColourCounts) {
  // -1 stands for a cancelled dialog: it returns 0 and keeps grey. Answering grey again returns 1,
  // so a pick counts even when the colour is unchanged.
  Sim().colourDialogAnswers = {-1, Grey};
  EXPECT_EQ(Click(50, 10), 0);
  EXPECT_EQ(GetButtonColour(Button), Grey);
  EXPECT_EQ(Click(50, 10), 1);
  EXPECT_EQ(GetButtonColour(Button), Grey);
}

TEST_F(ColourButtonTest, GadgetWithoutARecordHasNoColour) {
  // Canvas 20 has no colour-button record. Setting its colour is ignored, it and the unknown
  // number 99 read as 0, and an event for it returns 0 without drawing.
  ASSERT_EQ(CreateCanvas(20, 0, 0, 10, 10), 20);
  SetButtonColour(20, 255);
  EXPECT_EQ(GetButtonColour(20), 0);
  EXPECT_EQ(GetButtonColour(99), 0);
  EXPECT_EQ(ColourButtonEvent(20, CanvasEvent(CanvasLeftButtonUp, 5, 5), Window), 0);
  EXPECT_EQ(SimCanvasColour(20, 5, 5), 0u) << "nothing drawn";
}

TEST_F(ColourButtonTest, FreeNumberIsChosenAndReturned) {
  // With only button 12 in use, the free number handed out for NoGadget is 0.
  const int number = CreateColourButton(NoGadget, 10, 10, 50, 20, 255);
  EXPECT_EQ(number, 0);
  EXPECT_EQ(GetButtonColour(number), 255);
}

// Pixels along the middle row from the left edge, and a corner pixel that
// the radius of (100 + 20) / 30 = 4 leaves in the button face.
struct LookCase {
  // name is the SCOPED_TRACE label. mouseX and mouseY are in screen coordinates. held sets both
  // the simulator's left button and the module's press flag. row is the expected ring colours.
  const char* name;
  int mouseX, mouseY;  // screen
  bool held;
  std::vector<int> row;  // system colour indices for x = 0 to 4, then the swatch
};

TEST_F(ColourButtonTest, RingsFollowTheMouseAndThePress) {
  // These are system colour indices; the expected pixels are compared after converting them with
  // SystemColour.
  const int face = SystemColourButtonFace, shadow = SystemColourButtonShadow, light = SystemColourLight,
            highlight = SystemColourButtonHighlight, dark = SystemColourDarkShadow;
  // A mouse on the button's left edge pixel looks the same as a mouse away. Hovered shows shadow,
  // light and highlight from the outside in. Pressed shows dark, shadow and light. A press with
  // the mouse outside falls back to the plain face.
  const LookCase cases[] = {
      {"mouse away", 10, 10, false, {face, face, face, face, face}},
      {"on the button's edge", ScreenLeft, ScreenTop + 10, false, {face, face, face, face, face}},
      {"hovered", ScreenLeft + 50, ScreenTop + 10, false, {face, shadow, light, highlight, highlight}},
      {"pressed", ScreenLeft + 50, ScreenTop + 10, true, {face, dark, shadow, light, light}},
      {"button held outside", 10, 10, true, {face, face, face, face, face}},
  };
  for (const LookCase& c : cases) {
    SCOPED_TRACE(c.name);
    SimMoveMouse(c.mouseX, c.mouseY);
    Sim().leftButton = c.held;
    colourButtonState.ColourButtonPressed = c.held;
    SetButtonColour(Button, 0x336699);
    // A default Event produces no dialog and returns 0, but the canvas is redrawn for the current
    // mouse and press, which the pixel checks then read.
    EXPECT_EQ(ColourButtonEvent(Button, Event{}, Window), 0);
    // Column 0 is the face in every look, so the rings occupy x = 1 to 4.
    for (int x = 0; x < 5; ++x) {
      EXPECT_EQ(SimCanvasColour(Button, x, 10), SystemColour(c.row[static_cast<size_t>(x)])) << "x " << x;
    }
    // The swatch spans x = 5 to 94 and starts at y = 5. Column 95 and row 4 are again the
    // innermost ring.
    EXPECT_EQ(SimCanvasColour(Button, 5, 10), 0x336699u);
    EXPECT_EQ(SimCanvasColour(Button, 94, 10), 0x336699u);
    EXPECT_EQ(SimCanvasColour(Button, 95, 10), SystemColour(c.row[4]));
    EXPECT_EQ(SimCanvasColour(Button, 50, 5), 0x336699u);
    EXPECT_EQ(SimCanvasColour(Button, 50, 4), SystemColour(c.row[4]));
    // The corner radius is (100 + 20) / 30 = 4, so the corner pixels (1, 1) and (99, 19) stay in
    // the face colour and lie outside any ring.
    EXPECT_EQ(SimCanvasColour(Button, 1, 1), SystemColour(face)) << "rounded corner";
    EXPECT_EQ(SimCanvasColour(Button, 99, 19), SystemColour(face));
  }
}

TEST_F(ColourButtonTest, SpaceOrEnterOnTheFocusedButtonPicksAColour) {
  // Each key press opens the dialog. The first answer, blue, returns 1. The second answer, -1,
  // cancels and returns 0 while keeping blue. The log shows grey and then blue as the colours each
  // dialog opened with.
  Sim().colourDialogAnswers = {0x0000FF, -1};
  EXPECT_EQ(ColourButtonEvent(Button, CanvasEvent(CanvasKeyPress), Window), 1);
  EXPECT_EQ(GetButtonColour(Button), 0x0000FF);
  EXPECT_EQ(ColourButtonEvent(Button, CanvasEvent(CanvasKeyPress), Window), 0) << "cancelled";
  EXPECT_EQ(GetButtonColour(Button), 0x0000FF);
  EXPECT_EQ(Sim().colourDialogOpenings, (std::vector<int>{Grey, 0x0000FF}));
  EXPECT_FALSE(colourButtonState.ColourButtonPressed) << "a key leaves the mouse's press alone";
}

// A dotted frame in the text colour lies on the inner ring, next to the
// swatch, while the button has the focus; the mouse is away.
TEST_F(ColourButtonTest, FocusShowsAsADottedFrameInsideTheRings) {
  const std::uint32_t face = SystemColour(SystemColourButtonFace), text = SystemColour(SystemColourWindowText);
  SetButtonColour(Button, 0x336699);
  const struct {
    const char* name;
    bool focused;
    // Pairs of canvas point and expected colour, as read with SimCanvasColour.
    std::vector<std::pair<Point, std::uint32_t>> pixels;
  } cases[] = {
      {"without the focus", false, {{{4, 10}, face}, {{50, 4}, face}, {{95, 10}, face}, {{50, 15}, face}}},
      {"with the focus",
       true,
       {{{4, 10}, text}, {{4, 11}, face}, {{50, 4}, text}, {{51, 4}, face}, {{95, 10}, text}, {{50, 15}, text},
        {{3, 10}, face}, {{5, 10}, 0x336699u}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The drawing follows the simulator's focus, with no focus event sent.
    Sim().focus = c.focused ? Button : NoGadget;
    ColourButtonEvent(Button, Event{}, Window);
    for (const auto& [point, colour] : c.pixels) {
      EXPECT_EQ(SimCanvasColour(Button, point.x, point.y), colour) << point.x << "," << point.y;
    }
  }
}

TEST_F(ColourButtonTest, HeldButtonWithoutAPressOnItLooksHovered) {
  SimMoveMouse(ScreenLeft + 50, ScreenTop + 10);
  // The simulator's button is down, but the module's press flag is still clear from SetUp, so the
  // button draws the hover ring with shadow at x = 1.
  Sim().leftButton = true;
  ColourButtonEvent(Button, Event{}, Window);
  EXPECT_EQ(SimCanvasColour(Button, 1, 10), SystemColour(SystemColourButtonShadow));
}

TEST_F(ColourButtonTest, DialogGetsTheButtonColourAsItsFirstCustomColour) {
  // At each opening, the button's colour becomes custom colour 0 of the dialog: grey first, then
  // the 0x010203 picked the first time.
  Sim().colourDialogAnswers = {0x010203, -1};
  Click(50, 10);
  EXPECT_EQ(Sim().customColours[0], static_cast<std::uint32_t>(Grey));
  Click(50, 10);
  EXPECT_EQ(Sim().colourDialogOpenings, (std::vector<int>{Grey, 0x010203}));
  EXPECT_EQ(Sim().customColours[0], 0x010203u);
}

using ColourButtonProgramTest = ConfigProgramTest;

// The whole way: real sim clicks through the main loop, then "Speichern".
TEST_F(ColourButtonProgramTest, ClickPicksAColourThatSavingWrites) {
  Sim().colourDialogAnswers = {255};
  std::uint32_t plateColour = 0;
  // The actions open the settings, click the colour button (12) and then Speichern (17). After
  // that, the plate background is read, which shows the saved colour already applied to the bar.
  RunActions({ChooseSettings, [] { ClickGadget(12); }, [] { ClickGadget(17); },
              [&] { plateColour = Sim().windows.at(BackWindow).background; }});
  EXPECT_EQ(Sim().colourDialogOpenings, (std::vector<int>{0xCDCDCD}));
  EXPECT_NE(ReadSettingsFile().find("HintergrundFarbe = 255\r\n"), std::string::npos) << ReadSettingsFile();
  EXPECT_EQ(plateColour, 255u);
}

// Without a mouse: Tab to the colour button, Space or Enter opens the
// dialog, Tab on to "Speichern" and Space saves.
TEST_F(ColourButtonProgramTest, KeyboardAlonePicksAColourThatSavingWrites) {
  // Each key runs the whole program again, starting with a fresh SetUp.
  for (const SimKey key : {SimKey::Space, SimKey::Enter}) {
    SCOPED_TRACE(key == SimKey::Space ? "Space" : "Enter");
    SetUp();
    Sim().colourDialogAnswers = {255};
    const auto tab = [](int times) {
      for (int i = 0; i < times; ++i) SimInputTab(false);
    };
    RunActions({ChooseSettings, [&] {
                  // Tab and key input are delivered to the foreground window, so the config window
                  // is made foreground first.
                  Sim().foreground = ConfigWindow;
                  tab(7);  // past the five boxes and the hotkey control
                  ASSERT_EQ(Sim().focus, 12);
                  SimInputKey(key);
                },
                [&] {
                  // Six Tabs follow the tab order 12, 13, 14, 15, 19, 16 and land on 17.
                  tab(6);
                  ASSERT_EQ(Sim().focus, 17);
                  SimInputKey(SimKey::Space);
                }});
    EXPECT_EQ(Sim().colourDialogOpenings, (std::vector<int>{0xCDCDCD}));
    EXPECT_NE(ReadSettingsFile().find("HintergrundFarbe = 255\r\n"), std::string::npos) << ReadSettingsFile();
    // Saving closes the configuration window.
    EXPECT_FALSE(WindowExists(ConfigWindow));
  }
}

}  // namespace
