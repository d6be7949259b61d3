// The entries' icons looked up side by side at start-up, on the simulated
// desktop, which finishes the lookups in an order that the test chooses.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "bar/folder_icon.h"
#include "bar/geometry.h"
#include "bar/item_images.h"
#include "bar/item_list.h"
#include "platform/image.h"
#include "platform/shell.h"
#include "sim_fixture.h"

namespace {

using Pixels = std::vector<std::uint32_t>;

Pixels PixelsOf(ImageHandle image) {
  const PixelView view = ImagePixels(image);
  if (!view.pixels) return {};
  return Pixels(view.pixels, view.pixels + view.width * view.height);
}

// The image of each entry as adding the entries one by one makes it.
std::vector<Pixels> ImagesOneByOne() {
  std::vector<Pixels> images;
  for (const BarItem& item : itemList.items) {
    const bool folder = IsFolder(item.Path);
    const IconHandle icon = folder ? folderIconState.icon : IconFromFile(item.Path);
    const ImageHandle image = ItemImage(icon);
    images.push_back(PixelsOf(image));
    FreeImage(image);
    if (!folder) FreeIcon(icon);
  }
  return images;
}

class IconLookupsTest : public SimProgramTest {
 protected:
  // A program, a folder, a document, a type the shell has no icon for, a
  // half-transparent shortcut, and a path too long for the shell.
  void SetUp() override {
    SimProgramTest::SetUp();
    Sim().extensionIcons[".exe"] = SimAddIcon(32, 0x00FF00, 255);
    Sim().extensionIcons[".txt"] = SimAddIcon(32, 0xFF0000, 255);
    Sim().extensionIcons[".lnk"] = SimAddIcon(48, 0x0000FF, 150);
    Sim().folders = {"D:\\Projekte"};
    WriteSettingsFile("[Items]\r\n0 = C:\\Tools\\Editor.exe\r\n1 = D:\\Projekte\r\n2 = C:\\Texte\\Brief.txt\r\n"
                      "3 = C:\\Tools\\Daten.xyz\r\n4 = C:\\Desktop\\Editor.lnk\r\n5 = C:\\" +
                      std::string(300, 'a') + ".txt\r\n");
  }
};

TEST_F(IconLookupsTest, ImagesComeOutAsOneByOneWhateverOrderTheLookupsFinishIn) {
  // The five entries that are not folders are looked up, in file order.
  const std::vector<std::vector<int>> orders = {{}, {4, 3, 2, 1, 0}, {2, 4, 0, 3, 1}};
  for (const std::vector<int>& order : orders) {
    SetUp();
    Sim().iconLookupOrder = order;
    std::vector<Pixels> images, oneByOne;
    std::vector<IconHandle> icons;
    RunProgram([&](int wait) {
      if (wait != 1) return;
      for (const BarItem& item : itemList.items) {
        images.push_back(PixelsOf(item.Image));
        icons.push_back(item.Icon);
      }
      oneByOne = ImagesOneByOne();
      SimQueueCode(EventCloseRequest, BackWindow);
    });
    const std::string name = "order " + ::testing::PrintToString(order);
    ASSERT_EQ(images.size(), 6u) << name;
    for (size_t i = 0; i < images.size(); ++i) EXPECT_EQ(images[i], oneByOne[i]) << name << ", entry " << i;
    EXPECT_NE(std::ranges::count(images[0], PixelFromColour(0x00FF00)), 0) << name << ": the program's icon drawn";
    EXPECT_TRUE(images[3].empty()) << name << ": no icon, no image";
    // The shell hands out a new icon per lookup, in the order they finish.
    if (order == std::vector<int>{4, 3, 2, 1, 0}) {
      EXPECT_GT(icons[0], icons[5]) << name;
    }
    if (order.empty()) {
      EXPECT_LT(icons[0], icons[5]) << name;
    }
  }
}

// The lookups start as soon as the entries are read, before the bar opens,
// and are finished before it is drawn; the bar's windows, opened hidden, show
// only with the drawing done.
TEST_F(IconLookupsTest, LookupsRunWhileTheBarOpens) {
  bool everyImageBeforeTheFirstPass = false;
  RunProgram([&](int wait) {
    if (wait != 1) return;
    everyImageBeforeTheFirstPass = std::ranges::all_of(itemList.items, [](const BarItem& item) {
      return item.Path.ends_with(".xyz") || ImagePixels(item.Image).width == IconSize();
    });
    SimQueueCode(EventCloseRequest, BackWindow);
  });
  const std::vector<std::string> wanted = {"StartIconLookups 5", "OpenWindow 0",      "OpenWindow 1",
                                           "SetWindowCallback",  "FinishIconLookups", "DrawCanvas 0",
                                           "ShowWindow 0",       "ShowWindow 1"};
  std::vector<std::string> seen;
  for (const std::string& line : Sim().record) {
    if (std::ranges::find(wanted, line) != wanted.end()) seen.push_back(line);
  }
  EXPECT_EQ(seen, wanted);
  EXPECT_TRUE(everyImageBeforeTheFirstPass);
}

}  // namespace
