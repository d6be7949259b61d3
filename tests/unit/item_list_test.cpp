// The item list's cursor, and adding and removing items with their images.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/loop_state.h"
#include "app/program_main.h"
#include "bar/folder_icon.h"
#include "bar/geometry.h"
#include "bar/item_images.h"
#include "bar/item_list.h"
#include "bar/items.h"
#include "bar/scale.h"
#include "platform/file_icon_query.h"
#include "platform/image.h"
#include "platform/sim/sim.h"
#include "platform/windows_values.h"
#include "settings/settings.h"

namespace {

class ItemsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetProgramState();
    SimReset();
    settingsState.iconSize = 32;
  }

  static std::vector<std::string> Paths() {
    std::vector<std::string> paths;
    for (const BarItem& item : itemList.items) paths.push_back(item.Path);
    return paths;
  }

  static void AddPaths(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) AddItem(path);
  }
};

struct CursorCase {
  std::string name;
  std::vector<std::string> start;
  void (*position)();
  std::vector<std::string> after;  // the list after adding "new"
  int current;                     // the new item's index
};

const CursorCase cursorCases[] = {
    {"reset cursor inserts first", {"a", "b", "c"}, [] { ResetCursor(); }, {"new", "a", "b", "c"}, 0},
    {"after item 2", {"a", "b", "c"}, [] { SelectItem(2); }, {"a", "b", "c", "new"}, 3},
    {"after item 0", {"a", "b", "c"}, [] { SelectItem(0); }, {"a", "new", "b", "c"}, 1},
    {"index equal to the count selects none", {"a", "b", "c"}, [] { SelectItem(3); }, {"new", "a", "b", "c"}, 0},
    {"negative index selects none", {"a", "b"}, [] { SelectItem(-1); }, {"new", "a", "b"}, 0},
    {"a complete walk leaves the last current",
     {"a", "b", "c"},
     [] {
       ResetCursor();
       while (NextItem()) {
       }
     },
     {"a", "b", "c", "new"},
     3},
    {"empty list", {}, [] { ResetCursor(); }, {"new"}, 0},
};

TEST_F(ItemsTest, AddItemInsertsAfterTheCursor) {
  for (const CursorCase& c : cursorCases) {
    SetUp();
    AddPaths(c.start);
    c.position();
    AddItem("new");
    EXPECT_EQ(Paths(), c.after) << c.name;
    EXPECT_EQ(CurrentIndex(), c.current) << c.name;
  }
}

TEST_F(ItemsTest, SuccessiveAddsOnAFreshListKeepCallOrder) {
  AddPaths({"a", "b", "c"});
  EXPECT_EQ(Paths(), (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(ItemsTest, NextItemAtTheEndLeavesTheCursor) {
  AddPaths({"a", "b"});
  ResetCursor();
  EXPECT_EQ(NextItem()->Path, "a");
  EXPECT_EQ(NextItem()->Path, "b");
  EXPECT_EQ(NextItem(), nullptr);
  EXPECT_EQ(CurrentIndex(), 1);
  ResetItemList();
  EXPECT_EQ(NextItem(), nullptr);
  EXPECT_EQ(CurrentIndex(), -1);
}

struct RemoveCase {
  std::string name;
  int index;
  std::vector<std::string> after;
  int current;
};

TEST_F(ItemsTest, RemoveItemDeletesItsImageAndIconAndMovesTheCursor) {
  const RemoveCase cases[] = {
      {"first of three", 0, {"b", "c"}, 0},
      {"middle of three", 1, {"a", "c"}, 0},
      {"last of three", 2, {"a", "b"}, 1},
      {"outside the list", 3, {"a", "b", "c"}, -1},
  };
  for (const RemoveCase& c : cases) {
    SetUp();
    Sim().extensionIcons[""] = SimAddIcon(32, 0x0000FF, 255);
    AddPaths({"a", "b", "c"});
    loopState.RedrawFlag = 0;
    RemoveItem(c.index);
    EXPECT_EQ(Paths(), c.after) << c.name;
    EXPECT_EQ(CurrentIndex(), c.current) << c.name;
    EXPECT_EQ(LiveImageCount(), static_cast<int>(c.after.size())) << c.name;
    EXPECT_EQ(Sim().icons.size(), c.after.size() + 1) << c.name;  // and the extension's own
    EXPECT_EQ(loopState.RedrawFlag, c.after.size() < 3 ? 1 : 0) << c.name;
  }
}

// Every folder entry shows the one folder icon, so removing one keeps it.
TEST_F(ItemsTest, RemovingAFolderKeepsTheSharedFolderIcon) {
  Sim().folders = {"C:\\Users\\user\\Projekte"};
  DecodeFolderIcon();
  AddPaths({"C:\\", "C:\\Users\\user\\Projekte"});
  RemoveItem(0);
  EXPECT_TRUE(Sim().icons.contains(folderIconState.icon));
  settingsState.iconSize = 16;
  RenderItemImages();
  EXPECT_EQ(ImagePixels(itemList.items[0].Image).width, 16);
}

TEST_F(ItemsTest, RemovingTheOnlyItemLeavesNoCurrentItem) {
  AddItem("a");
  RemoveItem(0);
  EXPECT_EQ(ItemCount(), 0);
  EXPECT_EQ(CurrentItem(), nullptr);
}

TEST_F(ItemsTest, KeyOutThresholdIsAlpha200) {
  struct AlphaCase {
    int alpha;
    std::uint32_t expected;  // the image pixel afterwards
  };
  const AlphaCase cases[] = {
      {0, 0xFFFF00FF}, {199, 0xFFFF00FF}, {200, 0xC8000000 | (0x40u * 200 / 255)}, {255, 0xFF000040},
  };
  for (const AlphaCase& c : cases) {
    SetUp();
    IconHandle icon = SimAddIcon(4, 0x400000, c.alpha);  // blue 0x40
    ImageHandle image = IconToImage(icon, 4);
    KeyOutTranslucent(image);
    EXPECT_EQ(ImagePixels(image).At(2, 3), c.expected) << "alpha " << c.alpha;
  }
}

TEST_F(ItemsTest, ItemsGetTheirIconAtTheIconSize) {
  IconHandle programIcon = SimAddIcon(48, 0x00FF00, 255);
  Sim().extensionIcons[".exe"] = programIcon;
  Sim().folders = {"C:\\Users\\user\\Projekte"};
  DecodeFolderIcon();
  ASSERT_NE(folderIconState.icon, NoIcon);
  settingsState.iconSize = 16;
  AddPaths({"C:\\Windows\\notepad.exe", "C:\\Users\\user\\Projekte\\", "C:\\", "D:\\missing.txt"});
  const BarItem* items = itemList.items.data();
  // A copy of the shell's icon of its own, as SHGetFileInfoA gives it.
  EXPECT_NE(items[0].Icon, programIcon);
  EXPECT_EQ(Sim().icons.at(items[0].Icon).pixels, Sim().icons.at(programIcon).pixels);
  EXPECT_EQ(items[1].Icon, folderIconState.icon);
  EXPECT_EQ(items[2].Icon, folderIconState.icon);
  EXPECT_EQ(items[3].Icon, NoIcon);  // the shell gave this name no icon
  EXPECT_EQ(items[3].Image, NoImage);
  for (int i = 0; i < 3; ++i) {
    PixelView image = ImagePixels(items[i].Image);
    EXPECT_EQ(image.width, 16) << i;
    EXPECT_EQ(image.height, 16) << i;
  }
}

TEST(FileIconFlagsTest, AnExistingFileIsReadAndAMissingOneNamesItsTypeOnly) {
  const struct {
    bool exists;
    std::uint32_t flags;
  } cases[] = {
      {true, ShellInfoIcon | ShellInfoSystemIconIndex},
      {false, ShellInfoIcon | ShellInfoSystemIconIndex | ShellInfoUseFileAttributes},
  };
  for (const auto& c : cases) EXPECT_EQ(FileIconFlags(c.exists), c.flags) << "exists " << c.exists;
}

// Asked about the file itself, the shell shows a program's, an icon file's or
// a shortcut's own icon; a document shows its type's, and so does every name
// without a file, since the shell can then read nothing.
TEST_F(ItemsTest, ExistingFilesShowTheIconTheShellGivesTheFileItself) {
  constexpr std::uint32_t Generic = 0x202020, Own32 = 0x0000C0, Own48 = 0x00C000, Own256 = 0xC00000;
  for (const char* extension : {".exe", ".ico", ".lnk", ".txt"}) {
    Sim().extensionIcons[extension] = SimAddIcon(32, Generic, 255);
  }
  const std::vector<std::intptr_t> own = {SimAddIcon(32, Own32, 255), SimAddIcon(48, Own48, 255),
                                          SimAddIcon(256, Own256, 255)};
  Sim().files = {{"C:\\Tools\\tool.exe", own},
                 {"C:\\Bilder\\stern.ico", own},
                 {"C:\\Links\\Start.lnk", own},
                 {"C:\\Docs\\brief.txt", own},  // its type's icon stands for every document
                 {"C:\\Tools\\plain.exe", {}}};
  const std::string deep = "C:\\" + std::string(300, 'p') + "\\";
  Sim().files[deep + "tool.exe"] = own;
  struct Case {
    std::string path;
    int dpi;
    std::uint32_t colour;
  };
  const Case cases[] = {
      {"C:\\Tools\\tool.exe", 96, Own32},
      {"C:\\TOOLS\\TOOL.EXE", 96, Own32},
      {"C:\\Tools\\tool.exe", 144, Own48},
      {"C:\\Tools\\tool.exe", 192, Own256},
      {"C:\\Bilder\\stern.ico", 96, Own32},
      {"C:\\Links\\Start.lnk", 144, Own48},
      {"C:\\Docs\\brief.txt", 96, Generic},
      {"C:\\Tools\\plain.exe", 96, Generic},  // a program without an icon of its own
      {"C:\\Tools\\gone.exe", 96, Generic},   // no file: the name's type
      {deep + "tool.exe", 96, Generic},        // too long to be read
  };
  for (const Case& c : cases) {
    SetDisplayDpi(c.dpi);
    AddItem(c.path);
    const IconHandle icon = CurrentItem()->Icon;
    ASSERT_TRUE(Sim().icons.contains(icon)) << c.path << " at " << c.dpi;
    EXPECT_EQ(Sim().icons.at(icon).pixels.front() & 0xFFFFFFu, PixelFromColour(c.colour) & 0xFFFFFFu)
        << c.path << " at " << c.dpi;
    RemoveItem(0);
  }
}

TEST_F(ItemsTest, PathsBeyondMaxPathGetTheIconOfTheirExtension) {
  IconHandle textIcon = SimAddIcon(32, 0x00FF00, 255), plainIcon = SimAddIcon(32, 0x0000FF, 255);
  Sim().extensionIcons[".txt"] = textIcon;
  Sim().extensionIcons[""] = plainIcon;
  settingsState.iconSize = 32;
  const std::string deep = "C:\\" + std::string(300, 'f') + "\\";
  struct Case {
    std::string path;
    IconHandle icon;
  };
  const Case cases[] = {
      {deep + "note.txt", textIcon},
      {"C:\\" + std::string(10000, 'n') + ".txt", textIcon},
      {deep + "notes", plainIcon},
      {deep + "x." + std::string(300, 't'), plainIcon},  // no shell takes such an extension
  };
  // The shell hands out a copy of its extension's icon on every call.
  for (const Case& c : cases) {
    AddItem(c.path);
    ASSERT_TRUE(Sim().icons.contains(CurrentItem()->Icon)) << c.path.size();
    EXPECT_EQ(Sim().icons.at(CurrentItem()->Icon).pixels, Sim().icons.at(c.icon).pixels) << c.path.size();
    EXPECT_EQ(CurrentItem()->Path, c.path);
  }
}

// The shell's limit counts characters: under UTF-8 an extension of 150
// Chinese characters (450 bytes) still fits it, so a path too long for the
// shell is asked about by a short name with that extension.
TEST_F(ItemsTest, LongPathsAreMeasuredInCharactersOfTheCodePage) {
  IconHandle longIcon = SimAddIcon(32, 0x00FF00, 255), plainIcon = SimAddIcon(32, 0x0000FF, 255);
  std::string extension = ".";
  for (int k = 0; k < 150; ++k) extension += "\xE4\xB8\xAD";
  Sim().extensionIcons[extension] = longIcon;
  Sim().extensionIcons[""] = plainIcon;
  settingsState.iconSize = 32;
  struct Case {
    const char* what;
    int codePage;
    IconHandle icon;
  };
  const Case cases[] = {
      {"UTF-8: the extension fits", 65001, longIcon},
      {"single-byte: 451 characters do not", 1252, plainIcon},
  };
  for (const Case& c : cases) {
    Sim().ansiCodePage = c.codePage;
    AddItem("C:\\" + std::string(300, 'f') + "\\x" + extension);
    ASSERT_TRUE(Sim().icons.contains(CurrentItem()->Icon)) << c.what;
    EXPECT_EQ(Sim().icons.at(CurrentItem()->Icon).pixels, Sim().icons.at(c.icon).pixels) << c.what;
  }
}

TEST_F(ItemsTest, RenderItemImagesReplacesEveryImage) {
  Sim().extensionIcons[""] = SimAddIcon(32, 0x0000FF, 255);
  AddPaths({"a", "b", "c"});
  settingsState.iconSize = 24;
  RenderItemImages();
  EXPECT_EQ(LiveImageCount(), 3);
  for (const BarItem& item : itemList.items) EXPECT_EQ(ImagePixels(item.Image).width, 24) << item.Path;
}

// Start-up renders the images at the size the entries were just read at: an
// image drawn from the same icon at the same size is kept, not made again.
TEST_F(ItemsTest, RenderItemImagesKeepsImagesAlreadyAtTheIconSize) {
  Sim().extensionIcons[""] = SimAddIcon(32, 0x0000FF, 255);
  AddPaths({"a", "b", "c"});
  std::vector<ImageHandle> before;
  for (const BarItem& item : itemList.items) before.push_back(item.Image);
  RenderItemImages();
  for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(itemList.items[i].Image, before[i]) << i;
  EXPECT_EQ(LiveImageCount(), 3);
}

// Icons reloaded at a new display scale replace the images drawn from the old
// ones, also where the icon size stays the same.
TEST_F(ItemsTest, RenderingAfterReloadedIconsDrawsTheNewIcons) {
  Sim().extensionIcons[".exe"] = SimAddIcon(32, 0x0000FF, 255);
  AddItem("tool.exe");
  const std::vector<std::uint32_t> oldPixels = imageState.images.at(CurrentItem()->Image).pixels;
  Sim().extensionIcons[".exe"] = SimAddIcon(32, 0x00FF00, 255);
  ReloadItemIcons();
  RenderItemImages();
  const ImageHandle expected = ItemImage(itemList.items[0].Icon);
  EXPECT_EQ(imageState.images.at(itemList.items[0].Image).pixels, imageState.images.at(expected).pixels);
  EXPECT_NE(imageState.images.at(itemList.items[0].Image).pixels, oldPixels);
  EXPECT_EQ(LiveImageCount(), 2);  // the item's and the expected one
}

}  // namespace
