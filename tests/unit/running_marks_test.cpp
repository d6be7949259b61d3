// Which entries count as running: the process list's names follow the rule of
// the entries' names, so an entry held by its short form finds its program
// and no stand-in character makes a false match.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bar/running_marks.h"
#include "platform/sim/sim.h"

namespace {

const std::u16string Program = u"\u041F\u0440\u043E\u0433\u0440\u0430\u043C\u043C\u0430.exe";  // Cyrillic
const std::u16string Lodz = u"\u0141\u00F3d\u017A.exe";                                        // Polish

TEST(RunningMarksTest, ProcessNamesFollowTheRuleOfTheEntries) {
  struct Case {
    const char* what;
    std::u16string process;  // the running executable's full path
    std::string entry;       // the entry's file name
    bool running;
  };
  const Case cases[] = {
      {"held by its short form", u"C:\\Tools\\" + Program, "9B3F~1.EXE", true},
      {"short form in another letter case", u"C:\\Tools\\" + Program, "9b3f~1.exe", true},
      {"question marks stand for nothing", u"C:\\Tools\\" + Program, "?????????.exe", false},
      {"German name held as it is", u"C:\\Tools\\\u00DC" u"bersicht.exe", "\xFC" "bersicht.exe", true},
      {"plain name in a folder that needs its short form", u"C:\\\u041F\\tool.exe", "TOOL.EXE", true},
      {"look-alike of a name without a short form", u"D:\\" + Lodz, "Lodz.exe", false},
      {"question marks of a name without a short form", u"D:\\" + Lodz, "?\xF3" "d?.exe", false},
  };
  for (const Case& c : cases) {
    SimReset();
    Sim().volumesWithoutShortNames.insert(u"D:");
    Sim().shortNames[u"C:\\Tools\\" + Program] = u"C:\\Tools\\9B3F~1.EXE";
    Sim().processes = {u"C:\\Windows\\explorer.exe", c.process};
    ProcessSnapshot snapshot;
    EXPECT_EQ(IsProgramRunning(c.entry, snapshot), c.running) << c.what;
  }
}

// A shortcut kept whole is marked while the program it starts runs; the link
// names its target as stored, resolved or not.
TEST(RunningMarksTest, ShortcutFollowsTheProgramItStarts) {
  SimReset();
  ShellLink word;
  word.target = "%ProgramFiles%\\Office\\WINWORD.EXE";
  word.arguments = "/safe";
  Sim().environment["PROGRAMFILES"] = "C:\\Program Files";
  Sim().shellLinks = {{"C:\\Desktop\\Word.lnk", word}, {"C:\\Desktop\\Dieser PC.lnk", ShellLink{}}};
  Sim().processes = {u"C:\\Program Files\\Office\\WINWORD.EXE"};
  const struct {
    const char* path;
    std::string name;
    bool running;
  } cases[] = {
      {"C:\\Desktop\\Word.lnk", "WINWORD.EXE", true},
      {"C:\\Desktop\\Dieser PC.lnk", "", false},
      {"C:\\Desktop\\missing.lnk", "", false},
      {"D:\\Tools\\winword.exe", "winword.exe", true},
      {"C:\\Desktop\\WINWORD.EXE.lnk.txt", "WINWORD.EXE.lnk.txt", false},
  };
  for (const auto& c : cases) {
    ProcessSnapshot snapshot;
    EXPECT_EQ(ProgramNameFor(c.path), c.name) << c.path;
    EXPECT_EQ(IsProgramRunning(ProgramNameFor(c.path), snapshot), c.running) << c.path;
  }
}

}  // namespace
