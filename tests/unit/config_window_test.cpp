// The configuration window on the simulated desktop: its gadgets, and the
// settings it shows when "Einstellungen" opens it.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "config/colour_button.h"
#include "config/config_window.h"
#include "config_test_support.h"
#include "bar/item_list.h"
#include "platform/image.h"
#include "platform/windows_values.h"
#include "settings/settings.h"

namespace {

using ConfigWindowTest = ConfigProgramTest;

// A snapshot of one gadget for comparison. The defaulted == compares every field, so that
// EXPECT_EQ can compare whole vectors of them.
struct GadgetShape {
  int number;
  SimGadgetKind kind;
  int x, y, width, height;
  std::string text;
  bool operator==(const GadgetShape&) const = default;
};

// Sim().gadgets is keyed by gadget number, so the ConfigWindow gadgets are sorted by their
// creation counter. This makes the result follow creation order; for example, 7 comes before 5.
std::vector<GadgetShape> GadgetsInCreationOrder() {
  std::vector<std::pair<int, GadgetShape>> made;
  for (const auto& [number, g] : Sim().gadgets) {
    if (g.window == ConfigWindow) made.push_back({g.creation, {number, g.kind, g.x, g.y, g.width, g.height, g.text}});
  }
  std::ranges::sort(made, {}, &std::pair<int, GadgetShape>::first);
  std::vector<GadgetShape> shapes;
  for (const auto& entry : made) shapes.push_back(entry.second);
  return shapes;
}

TEST_F(ConfigWindowTest, SettingsOpensTheWindowCentredWithItsGadgetsInOrder) {
  using K = SimGadgetKind;
  // Listed in creation order, which differs from number order: 7 sits between 4 and 5, and 18 to
  // 22 come after the lower numbers.
  const std::vector<GadgetShape> expected = {
      {1, K::GroupBox, 10, 10, 215, 150, "Allgemein"},
      {2, K::CheckBox, 20, 30, 195, 20, "Immer im Vordergrund"},
      {3, K::CheckBox, 20, 50, 195, 20, "Autostart"},
      {4, K::CheckBox, 20, 70, 195, 20, "Automatisch ausblenden"},
      {7, K::CheckBox, 20, 90, 195, 20, "Aktive Programme markieren"},
      {5, K::CheckBox, 20, 110, 195, 20, "Rahmen zeichnen"},
      {20, K::Label, 20, 133, 80, 20, "Tastenk\xFC" "rzel"},
      {21, K::Hotkey, 105, 130, 110, 20, ""},
      {6, K::GroupBox, 240, 10, 285, 150, "Ansicht"},
      {8, K::Label, 250, 33, 110, 20, "Hintergrundfarbe"},
      {9, K::Label, 250, 58, 110, 20, "Transparenz"},
      {10, K::Label, 250, 83, 110, 20, "Fensterposition"},
      {11, K::Label, 250, 108, 110, 20, "Icongr\xF6" "sse"},
      {12, K::Canvas, 365, 30, 150, 20, ""},
      {13, K::TrackBar, 365, 52, 150, 25, ""},
      {14, K::DropDownList, 365, 80, 150, 20, ""},
      {15, K::DropDownList, 365, 105, 150, 20, ""},
      {18, K::Label, 250, 133, 110, 20, "Bildschirm"},
      {19, K::DropDownList, 365, 130, 150, 20, ""},
      {16, K::Button, 345, 180, 180, 30, "\xDC" "bernehmen"},
      {17, K::Button, 200, 180, 125, 30, "Speichern"},
      // The note beside the hotkey, made anew with its text once the window is open.
      {22, K::Label, 10, 165, 185, 40, ""},
  };
  std::vector<GadgetShape> shapes;
  SimWindow window;
  std::vector<int> tabOrder;
  // The second action runs on a pass after the window has opened, so every gadget is already
  // there.
  RunActions({ChooseSettings, [&] {
                shapes = GadgetsInCreationOrder();
                window = Sim().windows.at(ConfigWindow);
                const auto& slider = SimGadgetRecord(TransparencySlider);
                EXPECT_EQ(slider.minimum, 1);
                EXPECT_EQ(slider.maximum, 255);
                EXPECT_EQ(SimGadgetRecord(PositionCombo).items,
                          (std::vector<std::string>{"Oben", "Unten", "Links", "Rechts", "Frei - vertikal",
                                                    "Frei - horizontal"}));
                EXPECT_EQ(SimGadgetRecord(IconSizeCombo).items, (std::vector<std::string>{"32*32", "24*24", "16*16"}));
                // Thirteen Tabs record the focus after each one. The order skips labels, group
                // boxes and the note 22.
                Sim().foreground = ConfigWindow;
                for (int i = 0; i < 13; ++i) {
                  SimInputTab(false);
                  tabOrder.push_back(Sim().focus);
                }
              }});
  EXPECT_EQ(shapes, expected);
  EXPECT_EQ(window.title, "Vorlix - Konfiguration");
  EXPECT_EQ(window.flags, WindowCaption | WindowCentred);
  EXPECT_EQ(window.width, 535);
  EXPECT_EQ(window.height, 220);
  // Centred on the simulated 1920 x 1080 screen: x = (1920 - 535) / 2 = 692 and y = (1080 - 220) /
  // 2 = 430.
  EXPECT_EQ(window.x, (1920 - 535) / 2);
  EXPECT_EQ(window.y, (1080 - 220) / 2);
  EXPECT_EQ(tabOrder, (std::vector<int>{2, 3, 4, 7, 5, 21, 12, 13, 14, 15, 19, 16, 17}));
}

struct FillCase {
  std::string name;
  std::string file;
  // Box states in this gadget order, matching the loop that reads them.
  std::vector<int> boxes;  // gadgets 2, 3, 4, 7, 5
  int position, iconSize, transparency, colour;
};

TEST_F(ConfigWindowTest, GadgetsShowTheSettingsFile) {
  // An empty file gives only Rahmen checked, transparency 200 and grey. Any nonzero value, such as
  // 7 or -1, shows a box as checked. FensterPos 6 and Itemgrösse -1 show -1, meaning no entry.
  // Transparenz 999 shows 255 and an empty Transparenz shows 1, the slider's two ends.
  const FillCase cases[] = {
      {"an empty file gives the defaults", "", {0, 0, 0, 0, 1}, 0, 0, 200, 0xCDCDCD},
      {"every key set",
       "ImVordergrund = 1\r\nAutostart = 1\r\nAutomAusblenden = 7\r\nAktiveProgrammeMarkieren = -1\r\nRahmen = 0\r\n"
       "FensterPos = 3\r\nItemgr\xF6sse = 2\r\nTransparenz = 90\r\nHintergrundFarbe = 255\r\n",
       {1, 1, 1, 1, 0}, 3, 2, 90, 255},
      {"values no gadget can show", "FensterPos = 6\r\nItemgr\xF6sse = -1\r\nTransparenz = 999\r\n", {0, 0, 0, 0, 1},
       -1, -1, 255, 0xCDCDCD},
      {"a transparency below the slider", "Transparenz = \r\n", {0, 0, 0, 0, 1}, 0, 0, 1, 0xCDCDCD},
  };
  for (const FillCase& c : cases) {
    SCOPED_TRACE(c.name);
    // SetUp is called again so that each file is read by a fresh program run.
    SetUp();
    WriteSettingsFile(c.file);
    std::vector<int> boxes;
    int position = 0, iconSize = 0, transparency = 0, colour = 0;
    RunActions({ChooseSettings, [&] {
                  for (int box : {TopmostBox, AutostartBox, AutoHideBox, MarkRunningBox, BorderBox}) {
                    boxes.push_back(GetGadgetState(box));
                  }
                  position = GetGadgetState(PositionCombo);
                  iconSize = GetGadgetState(IconSizeCombo);
                  transparency = GetGadgetState(TransparencySlider);
                  colour = GetButtonColour(ColourButton);
                }});
    EXPECT_EQ(boxes, c.boxes);
    EXPECT_EQ(position, c.position);
    EXPECT_EQ(iconSize, c.iconSize);
    EXPECT_EQ(transparency, c.transparency);
    EXPECT_EQ(colour, c.colour);
  }
}

// Screen readers name the colour button by its label and read its colour as
// its value, also after a pick.
TEST_F(ConfigWindowTest, ColourButtonTellsScreenReadersItsNameAndColour) {
  WriteSettingsFile("HintergrundFarbe = 255\r\n");
  Sim().colourDialogAnswers = {0x203040};
  std::string name, valueFromFile, valueAfterPick;
  RunActions({ChooseSettings,
              [&] {
                name = SimGadgetRecord(ColourButton).accessibleName;
                valueFromFile = SimGadgetRecord(ColourButton).accessibleValue;
                ClickGadget(ColourButton);
              },
              [&] { valueAfterPick = SimGadgetRecord(ColourButton).accessibleValue; }});
  EXPECT_EQ(name, "Hintergrundfarbe");
  // Red comes from the low byte of the setting: 255 reads as Rot 255. After picking 0x203040, the
  // value reads as Rot 0x40 = 64, Grün 0x30 = 48 and Blau 0x20 = 32.
  EXPECT_EQ(valueFromFile, "Rot 255, Gr\xFCn 0, Blau 0");
  EXPECT_EQ(valueAfterPick, "Rot 64, Gr\xFCn 48, Blau 32");
}

// The swatch shows the file's colour from the pass after the window opened.
TEST_F(ConfigWindowTest, ColourButtonShowsTheFileColourOnTheNextPass) {
  WriteSettingsFile("HintergrundFarbe = 255\r\n");
  std::uint32_t swatch = 0;
  // The swatch is read in its middle at (50, 10), on the pass after the window opened.
  RunActions({ChooseSettings, [&] { swatch = SimCanvasColour(ColourButton, 50, 10); }});
  EXPECT_EQ(swatch, 0x0000FFu);
}

TEST_F(ConfigWindowTest, OpeningAgainRereadsTheFileAndDropsUnappliedChanges) {
  WriteSettingsFile("FensterPos = 1\r\n");
  int positionSetting = -1, shownPosition = -1, topmost = -1;
  RunActions({ChooseSettings,
              [&] {
                // These gadget changes are never applied; the file is rewritten and the window
                // reopened in the same action.
                SetGadgetState(PositionCombo, 4);
                SetGadgetState(TopmostBox, 1);
                WriteSettingsFile("FensterPos = 2\r\n");
                ChooseSettings();
              },
              [&] {
                positionSetting = settingsState.settings.FensterPos;
                shownPosition = GetGadgetState(PositionCombo);
                topmost = GetGadgetState(TopmostBox);
              }});
  EXPECT_EQ(positionSetting, 2) << "the file replaces the settings in memory";
  EXPECT_EQ(shownPosition, 2);
  // The topmost box shows the file's default again, not the unapplied tick.
  EXPECT_EQ(topmost, 0);
}

// A read-only file keeps the position and icon size applied before it; opening
// the window takes the file's back into memory and so lays the bar out by them.
TEST_F(ConfigWindowTest, OpeningOverAReadOnlyFileLaysTheBarOutByTheFile) {
  WriteSettingsFile("[Items]\r\n0 = C:\\a.exe\r\n1 = C:\\b.exe\r\n");
  // A read-only file makes the save fail to write, while the position and icon size are still
  // applied in memory.
  chmod(SettingsFile().c_str(), 0444);
  Sim().extensionIcons[".exe"] = SimAddIcon(32, 0x0000FF, 255);
  Rect appliedPlate, reopenedPlate;
  int imageEdge = 0;
  RunActions({ChooseSettings,
              [] {
                SetGadgetState(PositionCombo, Left);
                SetGadgetState(IconSizeCombo, 2);
                // Saving with position Left and icon size entry 2 applies them to the bar, even
                // though the file stays unchanged.
                ClickGadget(SaveButton);
              },
              [&] {
                appliedPlate = WindowRect(BackWindow);
                ChooseSettings();
              },
              [&] {
                reopenedPlate = WindowRect(BackWindow);
                imageEdge = ImagePixels(itemList.items[1].Image).width;
              }});
  // By the applied settings, the plate lies on the left edge, 26 wide and vertically centred on
  // 540.
  EXPECT_EQ(appliedPlate, (Rect{0, 540 - 26, 26, 540 + 26}));
  // The file has no FensterPos, so reopening the window brings back Top in memory.
  EXPECT_EQ(settingsState.settings.FensterPos, Top);
  // After reopening, the plate is laid out by the file: at the top, centred on 960, 84 wide and 42
  // high, with the item image back to 32 pixels.
  EXPECT_EQ(reopenedPlate, (Rect{960 - 42, 0, 960 + 42, 42}));
  EXPECT_EQ(imageEdge, 32);
}

// Escape closes the window as its close box does, wherever the focus is.
TEST_F(ConfigWindowTest, CloseBoxOrEscapeClosesOnlyTheWindowAndAppliesNothing) {
  const struct {
    const char* name;
    std::function<void()> close;
  } cases[] = {
      {"close box", [] { SimQueueCode(EventCloseRequest, ConfigWindow); }},
      {"Escape",
       [] {
         Sim().foreground = ConfigWindow;
         // One Tab moves the focus onto a gadget before Escape is pressed.
         SimInputTab(false);
         SimInputKey(SimKey::Escape);
       }},
      {"Escape on the colour button",
       [] {
         Sim().foreground = ConfigWindow;
         // The focus is put straight on the canvas of the colour button, which takes Space and
         // Enter itself; Escape must still close the window and open no dialog.
         Sim().focus = ColourButton;
         SimInputKey(SimKey::Escape);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    const std::string content = "Rahmen = 1\r\n";
    WriteSettingsFile(content);
    // With a startup folder set, applying Autostart would create a shell link, so an empty
    // shellLinks list proves that nothing was applied.
    Sim().specialFolders[SpecialFolderStartup] = "C:\\Start";
    bool barOpen = false, configOpen = true;
    std::string fileAfterClose;
    RunActions({ChooseSettings,
                [&] {
                  // Both changes stay unapplied; after closing, the file, the links and Rahmen in
                  // memory must all be as before.
                  SetGadgetState(AutostartBox, 1);
                  SetGadgetState(BorderBox, 0);
                  c.close();
                },
                [&] {
                  barOpen = WindowExists(BackWindow);
                  configOpen = WindowExists(ConfigWindow);
                  fileAfterClose = ReadSettingsFile();
                }});
    EXPECT_TRUE(barOpen);
    EXPECT_FALSE(configOpen);
    EXPECT_EQ(fileAfterClose, content);
    EXPECT_TRUE(Sim().shellLinks.empty());
    EXPECT_EQ(settingsState.settings.Rahmen, 1);
    EXPECT_TRUE(Sim().colourDialogOpenings.empty());
  }
}

}  // namespace
