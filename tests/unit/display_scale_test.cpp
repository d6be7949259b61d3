// The configuration window at each display scale, and a scale that changes
// while the bar runs, on the simulated desktop.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/loop_state.h"
#include "bar/geometry.h"
#include "bar/item_list.h"
#include "bar/scale.h"
#include "bar/tooltip.h"
#include "config/colour_button.h"
#include "config/config_window.h"
#include "config_test_support.h"
#include "platform/image.h"
#include "platform/pixels.h"
#include "platform/windows_values.h"

namespace {

struct Place {
  int gadget, x, y, width, height;
};

// The window's gadgets at 96 DPI.
const Place placesAt96[] = {
    {GeneralGroup, 10, 10, 215, 150},     {TopmostBox, 20, 30, 195, 20},
    {AutostartBox, 20, 50, 195, 20},      {AutoHideBox, 20, 70, 195, 20},
    {MarkRunningBox, 20, 90, 195, 20},    {BorderBox, 20, 110, 195, 20},
    {ViewGroup, 240, 10, 285, 150},       {ColourLabel, 250, 33, 110, 20},
    {TransparencyLabel, 250, 58, 110, 20}, {PositionLabel, 250, 83, 110, 20},
    {IconSizeLabel, 250, 108, 110, 20},   {ColourButton, 365, 30, 150, 20},
    {TransparencySlider, 365, 52, 150, 25}, {PositionCombo, 365, 80, 150, 20},
    {IconSizeCombo, 365, 105, 150, 20},   {DisplayLabel, 250, 133, 110, 20},
    {DisplayCombo, 365, 130, 150, 20},    {ApplyButton, 345, 180, 180, 30},
    {SaveButton, 200, 180, 125, 30},
};

struct WindowScale {
  int dpi;
  int width, height;  // the client area
  Place apply;        // worked out by hand: each length by itself, halves up
};

const WindowScale windowScales[] = {
    {96, 535, 220, {ApplyButton, 345, 180, 180, 30}},
    {120, 669, 275, {ApplyButton, 431, 225, 225, 38}},
    {144, 803, 330, {ApplyButton, 518, 270, 270, 45}},
    {192, 1070, 440, {ApplyButton, 690, 360, 360, 60}},
};

Place PlaceOf(int gadget) {
  const SimGadget& record = SimGadgetRecord(gadget);
  return {gadget, record.x, record.y, record.width, record.height};
}

void ExpectScaledPlaces(int dpi) {
  for (const Place& p : placesAt96) {
    const Place scaled{p.gadget, ScaleLength(p.x, dpi), ScaleLength(p.y, dpi), ScaleLength(p.width, dpi),
                       ScaleLength(p.height, dpi)};
    const Place shown = PlaceOf(p.gadget);
    EXPECT_TRUE(shown.x == scaled.x && shown.y == scaled.y && shown.width == scaled.width &&
                shown.height == scaled.height)
        << "gadget " << p.gadget << " at " << dpi << " DPI: " << shown.x << "," << shown.y << " " << shown.width
        << "x" << shown.height;
  }
}

void ExpectWindowAtScale(const WindowScale& s) {
  const SimWindow& window = Sim().windows.at(ConfigWindow);
  EXPECT_EQ(window.width, s.width);
  EXPECT_EQ(window.height, s.height);
  EXPECT_EQ(window.gadgetDpi, s.dpi) << "the controls' font is made for the display's DPI";
  const Place apply = PlaceOf(ApplyButton);
  EXPECT_TRUE(apply.x == s.apply.x && apply.y == s.apply.y && apply.width == s.apply.width &&
              apply.height == s.apply.height)
      << apply.x << "," << apply.y << " " << apply.width << "x" << apply.height;
  ExpectScaledPlaces(s.dpi);
}

using ConfigWindowScaleTest = ConfigProgramTest;

TEST_F(ConfigWindowScaleTest, WindowGadgetsAndFontFollowTheDisplayScale) {
  for (const WindowScale& s : windowScales) {
    SCOPED_TRACE(std::to_string(s.dpi) + " DPI");
    SetUp();
    SimPrimaryDisplay().dpi = s.dpi;
    RunActions({ChooseSettings, [&] {
                  ExpectWindowAtScale(s);
                  const SimWindow& window = Sim().windows.at(ConfigWindow);
                  EXPECT_EQ(window.x, (1920 - s.width) / 2);
                  EXPECT_EQ(window.y, (1080 - s.height) / 2);
                }});
  }
}

// At 150 % the rings' insets 1, 2, 3 and the swatch's 5 become 2, 3, 5 and 8.
TEST_F(ConfigWindowScaleTest, ColourButtonRingsScale) {
  constexpr std::uint32_t outer = 0x111111, middle = 0x222222, inner = 0x333333, face = 0x444444;
  Sim().systemColours[SystemColourButtonShadow] = outer;
  Sim().systemColours[SystemColourLight] = middle;
  Sim().systemColours[SystemColourButtonHighlight] = inner;
  Sim().systemColours[SystemColourButtonFace] = face;
  SimPrimaryDisplay().dpi = 144;
  WriteSettingsFile("HintergrundFarbe = 255\r\n");
  std::vector<std::uint32_t> row;
  RunActions({ChooseSettings,
              [] {
                // Hovered: the three rings show their own colours.
                const SimWindow& window = Sim().windows.at(ConfigWindow);
                const Place button = PlaceOf(ColourButton);
                SimMoveMouse(window.x + button.x + button.width / 2, window.y + button.y + button.height / 2);
              },
              [&] {
                const int middleRow = PlaceOf(ColourButton).height / 2;
                for (int x = 0; x <= 8; ++x) row.push_back(SimCanvasColour(ColourButton, x, middleRow));
              }});
  EXPECT_EQ(row, (std::vector<std::uint32_t>{face, face, outer, middle, middle, inner, inner, inner, 0x0000FF}));
}

constexpr std::uint32_t Colour32 = 0x0000A0, Colour48 = 0x00A000, Colour256 = 0xA00000;

class ScaleChangeTest : public ConfigProgramTest {
 protected:
  void SetUp() override {
    ConfigProgramTest::SetUp();
    Sim().extensionIcons[".exe"] = SimAddIcon(32, Colour32, 255);
    Sim().largerExtensionIcons[".exe"] = {SimAddIcon(48, Colour48, 255), SimAddIcon(256, Colour256, 255)};
    Sim().folders = {"C:\\Daten"};
  }

  // As WM_DPICHANGED reports it, with the rectangle the system suggests; or,
  // with none, as a change of the display settings does.
  static void ChangeScale(int dpi, int window = BackWindow, Rect suggested = {}) {
    Event event;
    event.code = EventDisplayScale;
    event.window = window;
    event.number = dpi;
    event.suggested = suggested;
    SimQueue(event);
  }

  // The first entry's image: its edge and its middle pixel.
  static std::pair<int, std::uint32_t> FirstImage() {
    const PixelView image = ImagePixels(itemList.items[0].Image);
    return {image.width, image.At(image.width / 2, image.height / 2) & 0xFFFFFFu};
  }
};

TEST_F(ScaleChangeTest, TopBarIsLaidOutAgainWithImagesFromIconsOfTheNewSize) {
  struct Step {
    int dpi;
    Rect plate;
    int edge;
    std::uint32_t colour;  // which of the shell's images the entry was drawn from
  };
  // Three entries at the top of a 1920-pixel screen.
  const Step steps[] = {
      {144, {960 - 94, 0, 960 - 94 + 189, 63}, 48, Colour48},
      {192, {960 - 126, 0, 960 + 126, 84}, 64, Colour256},
      {120, {960 - 79, 0, 960 - 79 + 159, 53}, 40, Colour48},
      {96, {960 - 63, 0, 960 + 63, 42}, 32, Colour32},
  };
  WriteSettingsFile("[Items]\r\n0 = C:\\a.exe\r\n1 = C:\\Daten\r\n2 = C:\\b.exe\r\n");
  std::vector<Action> actions;
  for (const Step& step : steps) {
    actions.push_back([&step] { ChangeScale(step.dpi); });
    actions.push_back([&step] {
      SCOPED_TRACE(std::to_string(step.dpi) + " DPI");
      EXPECT_EQ(DisplayDpi(), step.dpi);
      EXPECT_EQ(WindowRect(BackWindow), step.plate);
      EXPECT_EQ(WindowRect(IconWindow), step.plate);
      EXPECT_EQ(SimGadgetRecord(IconCanvas).width, step.plate.Width());
      EXPECT_EQ(FirstImage(), std::make_pair(step.edge, PixelFromColour(step.colour) & 0xFFFFFFu));
      EXPECT_EQ(ImagePixels(itemList.items[1].Image).width, step.edge) << "the folder's image";
      EXPECT_EQ(itemList.items[2].DrawX, ScaleLength(5, step.dpi) + 2 * CellSize());
    });
  }
  RunActions(actions);
}

TEST_F(ScaleChangeTest, OnlyTheBarsWindowsReportTheScaleAndAnEqualOneChangesNothing) {
  WriteSettingsFile("[Items]\r\n0 = C:\\a.exe\r\n");
  const Rect at96{960 - 21, 0, 960 + 21, 42};
  std::vector<Rect> plates;
  RunActions({ChooseSettings, [] { ChangeScale(144, ConfigWindow); }, [&] { plates.push_back(WindowRect(BackWindow)); },
              [] { ChangeScale(96); }, [&] { plates.push_back(WindowRect(BackWindow)); },
              [] { ChangeScale(144, IconWindow); }, [&] { plates.push_back(WindowRect(BackWindow)); }});
  EXPECT_EQ(plates, (std::vector<Rect>{at96, at96, {960 - 31, 0, 960 + 32, 63}}));
}

TEST_F(ScaleChangeTest, FreeBarKeepsItsPlaceAndSavesIt) {
  WriteSettingsFile("FensterPos = 5\r\nX = 300\r\nY = 200\r\n[Items]\r\n0 = C:\\a.exe\r\n");
  Rect plate;
  RunActions({[] { ChangeScale(144); }, [&] { plate = WindowRect(BackWindow); }});
  // A grip of 23 and one cell of 63.
  EXPECT_EQ(plate, (Rect{300, 200, 386, 263}));
  const std::string saved = ReadSettingsFile();
  EXPECT_NE(saved.find("X = 300\r\n"), std::string::npos) << saved;
  EXPECT_NE(saved.find("Y = 200\r\n"), std::string::npos) << saved;
}

// Straddling two displays of different scale, a free bar that kept its
// top-left corner could stand mostly on the old display again at its new
// size; it takes the place the system suggests instead. A bar at an edge is
// placed at its edge.
TEST_F(ScaleChangeTest, FreeBarTakesThePlaceTheSystemSuggests) {
  const Rect suggested{250, 180, 336, 243};
  const struct {
    const char* name;
    const char* mode;
    Rect plate;
  } cases[] = {
      {"free, horizontal", "FensterPos = 5\r\n", suggested},
      {"free, vertical", "FensterPos = 4\r\n", {250, 180, 313, 266}},
      {"top edge", "FensterPos = 0\r\n", {960 - 31, 0, 960 + 32, 63}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    WriteSettingsFile(std::string(c.mode) + "X = 300\r\nY = 200\r\n[Items]\r\n0 = C:\\a.exe\r\n");
    Rect plate, layer;
    RunActions({[&] { ChangeScale(144, BackWindow, suggested); },
                [&] {
                  plate = WindowRect(BackWindow);
                  layer = WindowRect(IconWindow);
                }});
    EXPECT_EQ(plate, c.plate);
    EXPECT_EQ(layer, c.plate);
  }
  // The new place is the one the next start opens at.
  SetUp();
  WriteSettingsFile("FensterPos = 5\r\nX = 300\r\nY = 200\r\n[Items]\r\n0 = C:\\a.exe\r\n");
  RunActions({[&] { ChangeScale(144, BackWindow, suggested); }});
  const std::string freeSaved = ReadSettingsFile();
  EXPECT_NE(freeSaved.find("X = 250\r\nY = 180\r\n"), std::string::npos) << freeSaved;
}

// The pass that takes the new scale hit-tests and opens the balloon by the
// icons' places at that scale, before any repaint. At 96 DPI the mouse is on
// the third icon; at 192 DPI the same point lies on the second.
TEST_F(ScaleChangeTest, HitTestAndBalloonOfTheChangingPassUseTheNewPlaces) {
  WriteSettingsFile("[Items]\r\n0 = C:\\a.exe\r\n1 = C:\\Daten\r\n2 = C:\\b.exe\r\n");
  auto balloonText = [] {
    if (!WindowExists(TooltipWindow)) return std::string("(none)");
    const std::vector<SimText>& texts = SimGadgetRecord(TooltipCanvas).texts;
    return texts.empty() ? std::string("(empty)") : texts.back().text;
  };
  std::vector<int> hovers;
  std::vector<std::string> balloons;
  auto look = [&] {
    hovers.push_back(loopState.HoverIndex);
    balloons.push_back(balloonText());
  };
  RunActions({[] { SimMoveMouse(990, 20); }, look, [] { ChangeScale(192); }, look});
  EXPECT_EQ(hovers, (std::vector<int>{2, 1}));
  EXPECT_EQ(balloons, (std::vector<std::string>{"b", "Daten"}));
}

TEST_F(ScaleChangeTest, OpenConfigurationWindowIsSizedAnewAndKeepsWhatTheUserSet) {
  WriteSettingsFile("");
  int left = 0, top = 0, topmost = 0, position = -1;
  RunActions({ChooseSettings,
              [&] {
                SetGadgetState(TopmostBox, 1);
                SetGadgetState(PositionCombo, Right);
                left = Sim().windows.at(ConfigWindow).x;
                top = Sim().windows.at(ConfigWindow).y;
                ChangeScale(144);
              },
              [&] {
                ExpectWindowAtScale(windowScales[2]);
                EXPECT_EQ(Sim().windows.at(ConfigWindow).x, left);
                EXPECT_EQ(Sim().windows.at(ConfigWindow).y, top);
                topmost = GetGadgetState(TopmostBox);
                position = GetGadgetState(PositionCombo);
              }});
  EXPECT_EQ(topmost, 1);
  EXPECT_EQ(position, Right);
}

// Moved alone to a display of 200 %, the window takes the rectangle that the
// system suggests and lays its gadgets out at that scale; the bar keeps its
// own. A report without a rectangle, as a change of the display settings
// gives, leaves the window to the bar's scale.
TEST_F(ScaleChangeTest, ConfigurationWindowFollowsItsOwnDisplay) {
  constexpr std::uint32_t face = 0x444444;
  Sim().systemColours[SystemColourButtonFace] = face;
  WriteSettingsFile("HintergrundFarbe = 255\r\n[Items]\r\n0 = C:\\a.exe\r\n");
  const Rect suggested{100, 50, 100 + 1070, 50 + 440};
  int topmost = 0, position = -1;
  Rect window, withoutRectangle;
  std::vector<std::uint32_t> swatchEdge;
  RunActions({ChooseSettings,
              [&] {
                SetGadgetState(TopmostBox, 1);
                SetGadgetState(PositionCombo, Right);
                ChangeScale(192, ConfigWindow, suggested);
              },
              [&] {
                window = WindowRect(ConfigWindow);
                ExpectWindowAtScale(windowScales[3]);
                EXPECT_EQ(DisplayDpi(), 96);
                EXPECT_EQ(WindowRect(BackWindow), (Rect{960 - 21, 0, 960 + 21, 42}));
                topmost = GetGadgetState(TopmostBox);
                position = GetGadgetState(PositionCombo);
                const int middleRow = PlaceOf(ColourButton).height / 2;
                for (int x : {9, 10}) swatchEdge.push_back(SimCanvasColour(ColourButton, x, middleRow));
                ChangeScale(144, ConfigWindow);
              },
              [&] { withoutRectangle = WindowRect(ConfigWindow); }});
  EXPECT_EQ(window, suggested);
  EXPECT_EQ(topmost, 1);
  EXPECT_EQ(position, Right);
  EXPECT_EQ(swatchEdge, (std::vector<std::uint32_t>{face, 0x0000FF})) << "the swatch's inset of 5 at 192 DPI";
  EXPECT_EQ(withoutRectangle, suggested);
}

// The balloon over the entry closes and opens again in the new scale's font.
TEST_F(ScaleChangeTest, BalloonTakesAFontOfTheNewScale) {
  WriteSettingsFile("[Items]\r\n0 = C:\\a.exe\r\n");
  auto balloonFontHeight = [] {
    if (!WindowExists(TooltipWindow)) return 0;
    const std::vector<SimText>& texts = SimGadgetRecord(TooltipCanvas).texts;
    return texts.empty() ? 0 : Sim().fonts.at(texts.back().font).height;
  };
  std::vector<int> heights;
  // The middle of the screen lies on the one icon at both scales.
  RunActions({[] { SimMoveMouse(960, 20); }, [&] { heights.push_back(balloonFontHeight()); },
              [] { ChangeScale(144); }, [&] { heights.push_back(balloonFontHeight()); }});
  EXPECT_EQ(heights, (std::vector<int>{-13, -20})) << "Tahoma 10 points at 96 and at 144 DPI";
}

}  // namespace
