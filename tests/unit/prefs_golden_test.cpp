// Whole settings files in their exact bytes: what the program's own writes
// make of nothing, and what a save keeps of a file edited by hand.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "prefs_test_support.h"
#include "settings/prefs_file.h"

namespace {

namespace fs = std::filesystem;

// The writes the bar makes at exit: its position, then its items as a group
// rebuilt from nothing.
void SaveBar(const std::string& path, int x, int y, const std::vector<std::string>& items) {
  if (!PrefsOpen(path)) return;
  PrefsWriteInt("X", x);
  PrefsWriteInt("Y", y);
  PrefsRemoveGroup("Items");
  PrefsSelectGroup("Items");
  for (std::size_t i = 0; i < items.size(); ++i) PrefsWriteString(std::to_string(i), items[i]);
  PrefsClose();
}

void ApplySettingsWithIconSize(const std::string& path, int iconSize) {
  if (!PrefsOpen(path)) return;
  const struct {
    const char* key;
    int value;
  } settings[] = {
      {"ImVordergrund", 0}, {"Autostart", 0},  {"AutomAusblenden", 0},      {"AktiveProgrammeMarkieren", 0},
      {"Rahmen", 1},        {"FensterPos", 0}, {"Transparenz", 200},        {"HintergrundFarbe", 13487565},
      {"Itemgr\xF6sse", iconSize},
  };
  for (const auto& setting : settings) PrefsWriteInt(setting.key, setting.value);
  PrefsClose();
}

std::vector<std::string> ValuesOfGroup(const std::string& group) {
  std::vector<std::string> values;
  if (!PrefsSelectGroup(group) && !group.empty()) return {"(no group " + group + ")"};
  PrefsBeginKeys();
  while (PrefsNextKey()) values.push_back(PrefsKeyValue());
  return values;
}

class PrefsGoldenTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetPrefsFile(); }
  void TearDown() override { ResetPrefsFile(); }

  void ExpectGolden(const std::string& golden) {
    EXPECT_EQ(Visible(ReadBytes(path)), Visible(ReadBytes(GoldenFile(golden)))) << "golden file " << golden;
  }

  TestFolder folder;
  std::string path = folder.File("Vorlix3.prefs");
};

TEST_F(PrefsGoldenTest, TwoRunsMakeTheTypicalFile) {
  const std::vector<std::string> items = {"C:\\Windows\\notepad.exe", "D:\\Projekte"};
  // First run: nothing to read, an empty file made, the bar saved at exit.
  EXPECT_FALSE(PrefsOpen(path));
  PrefsClose();
  ASSERT_TRUE(PrefsCreate(path));
  PrefsClose();
  SaveBar(path, 300, 0, items);
  // Second run: settings applied once, then saved again at exit.
  ApplySettingsWithIconSize(path, 1);
  SaveBar(path, 412, 0, items);
  ExpectGolden("typical.prefs");
}

TEST_F(PrefsGoldenTest, SavingKeepsCommentsForeignKeysAndOtherGroups) {
  fs::copy_file(GoldenFile("hand-edited.prefs"), path);
  const std::vector<std::string> items = {"C:\\Windows\\notepad.exe", "D:\\M\xE4use"};
  SaveBar(path, 412, 0, items);
  ExpectGolden("hand-edited-saved.prefs");

  ASSERT_TRUE(PrefsOpen(path));
  EXPECT_EQ(ValuesOfGroup(""), (std::vector<std::string>{"412", "0", "behalten"}));
  EXPECT_EQ(ValuesOfGroup("andere"), (std::vector<std::string>{"255", "2"}));
  EXPECT_EQ(PrefsReadInt("Itemgr\xF6sse", -1), 2);
  EXPECT_EQ(ValuesOfGroup("Leer"), std::vector<std::string>{});
  EXPECT_EQ(ValuesOfGroup("Items"), items);
  PrefsClose();

  SaveBar(path, 412, 0, items);
  ExpectGolden("hand-edited-saved.prefs");
}

TEST_F(PrefsGoldenTest, Utf8FileIsConvertedAtTheBorder) {
  fs::copy_file(GoldenFile("utf8.prefs"), path);
  ASSERT_TRUE(PrefsOpen(path));
  EXPECT_EQ(PrefsReadInt("Itemgr\xF6sse", -1), 2);
  PrefsWriteInt("Itemgr\xF6sse", 1);
  EXPECT_EQ(ValuesOfGroup("Items"), (std::vector<std::string>{"C:\\M\xE4use", "C:\\?"}));
  PrefsWriteString("2", "D:\\\xDC" "ber");
  PrefsClose();
  ExpectGolden("utf8-saved.prefs");

  ASSERT_TRUE(PrefsOpen(path));
  EXPECT_EQ(ValuesOfGroup("Items"), (std::vector<std::string>{"C:\\M\xE4use", "C:\\?", "D:\\\xDC" "ber"}));
}

}  // namespace
