// A settings folder whose name code page 1252 cannot hold: reached by its
// short form where the volume makes one; where it makes none, the program
// counts "appdata" as absent and keeps its file in the root of the current
// drive.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/program_main.h"
#include "bar/geometry.h"
#include "bar/item_list.h"
#include "platform/windows_values.h"
#include "sim_fixture.h"

namespace {

const std::string Profile = "\xD0\x9F\xD1\x80\xD0\xBE\xD1\x84\xD0\xB8\xD0\xBB\xD1\x8C";  // "Профиль" in UTF-8

std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST_F(SimProgramTest, CyrillicSettingsFolderIsReachedByItsShortFormOrNotAtAll) {
  struct Case {
    const char* what;
    bool volumeMakesShortNames;
    std::string keptIn;  // the folder under the test's one that receives Vorlix\Vorlix3.prefs
  };
  const Case cases[] = {
      {"volume with short names", true, "9B3F~1"},
      {"volume without short names", false, "drive"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    // The host has no short names: the folder that both names reach is made
    // under the short one.
    std::filesystem::create_directories(appData / "9B3F~1");
    std::filesystem::create_directories(appData / "drive");
    Sim().environment["APPDATA"] = (appData / Profile).string();
    Sim().shortNames[SimUtf16Name((appData / Profile).string())] = SimUtf16Name((appData / "9B3F~1").string());
    if (!c.volumeMakesShortNames) Sim().volumesWithoutShortNames.insert(SimUtf16Name(appData.string().substr(0, 2)));
    Sim().currentDriveRoot = (appData / "drive").string();
    const std::filesystem::path kept = appData / c.keptIn / "Vorlix" / "Vorlix3.prefs";

    // The first start makes the file; an entry dropped then is written at exit
    // and read at the next start.
    RunProgram([](int wait) {
      if (wait == 1) SimDropFiles(BackWindow, {{u"C:\\Tools\\tool.exe"}, true, DropEffectCopy, 960, 21});
      if (wait == 2) SimQueueCode(EventCloseRequest, BackWindow);
    });
    EXPECT_NE(ReadBytes(kept).find("[Items]\r\n0 = C:\\Tools\\tool.exe\r\n"), std::string::npos)
        << c.what << ": " << ReadBytes(kept);
    ResetProgramState();
    Sim().waits = 0;
    RunProgram(QuitAt(1));
    EXPECT_EQ(ItemPaths(), std::vector<std::string>{"C:\\Tools\\tool.exe"}) << c.what;
  }
}

}  // namespace
