// Starting entries with a click and the context menu, on the simulated desktop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bar/geometry.h"
#include "bar/item_list.h"
#include "interaction/context_menu.h"
#include "interaction/launch.h"
#include "platform/windows_values.h"
#include "sim_fixture.h"

namespace {

// A top bar of three entries stands at (897, 0); entry i's icon starts at
// x = 897 + 5 + 42 * i.
constexpr int BarLeft = 897;
int IconX(int index) { return BarLeft + 5 + 42 * index + 10; }

class LaunchMenuTest : public SimProgramTest {
 protected:
  void SetUp() override {
    SimProgramTest::SetUp();
    WriteSettingsFile("[Items]\r\n0 = C:\\Tools\\tool.exe\r\n1 = C:\\Docs\\note.txt\r\n2 = D:\\Projekte\r\n");
    Sim().programs = {"C:\\Tools\\tool.exe"};
  }

  // Runs the program; `steps` are applied one per wait from wait 2 on, each a
  // mouse position and the mouse events to queue, with the choice for a menu
  // they open; then, once nothing is left in the queue, it quits.
  struct Step {
    int x, y;
    std::vector<unsigned> messages;
    int menuChoice = -1;
    bool rightButtonUpElsewhere = false;  // released over another program: no message
  };
  void RunSteps(const std::vector<Step>& steps) {
    RunProgram([&](int wait) {
      size_t index = static_cast<size_t>(wait - 2);
      if (wait < 2) return;
      if (index >= steps.size()) {
        // A menu's command may still wait in the queue.
        if (Sim().queue.empty()) SimQueueCode(EventCloseRequest, BackWindow);
        return;
      }
      const Step& step = steps[index];
      SimMoveMouse(step.x, step.y);
      if (step.rightButtonUpElsewhere) Sim().rightButton = false;
      if (!step.messages.empty()) Sim().menuChoice = step.menuChoice;
      for (unsigned message : step.messages) SimQueueCode(static_cast<int>(message));
    });
  }
};

TEST_F(LaunchMenuTest, ReleaseStartsTheEntryUnderTheMouse) {
  // Pressed on the first icon, released on the second: only the release counts.
  RunSteps({{IconX(0), 20, {MessageLeftButtonDown}}, {IconX(1), 20, {MessageLeftButtonUp}}});
  EXPECT_EQ(Sim().started, (std::vector<std::string>{"process \"C:\\Docs\\note.txt\" in C:\\Docs\\",
                                                     "shell C:\\Docs\\note.txt in C:\\Docs\\"}));
}

TEST_F(LaunchMenuTest, ReleaseOutsideEveryIconStartsNothing) {
  RunSteps({{IconX(0), 20, {MessageLeftButtonDown}}, {BarLeft + 44, 20, {MessageLeftButtonUp}}});
  EXPECT_TRUE(Sim().started.empty());
}

TEST_F(LaunchMenuTest, DoubleClickStartsTwice) {
  RunSteps({{IconX(0), 20, {MessageLeftButtonDown}},
            {IconX(0), 20, {MessageLeftButtonUp}},
            {IconX(0), 20, {MessageLeftButtonDouble}},
            {IconX(0), 20, {MessageLeftButtonUp}}});
  EXPECT_EQ(Sim().started,
            (std::vector<std::string>{"process \"C:\\Tools\\tool.exe\" in C:\\Tools\\",
                                      "process \"C:\\Tools\\tool.exe\" in C:\\Tools\\"}));
}

// A program starts in its own folder; a shortcut goes to the shell alone,
// which starts it with the folder and arguments the link holds.
TEST_F(LaunchMenuTest, StartProgramQuotesAndFallsBackToTheShell) {
  const std::string fits = "C:\\" + std::string(250, 'f') + "\\a.txt";  // 259 characters
  const std::string long10000 = "C:\\" + std::string(9988, 'd') + "\\note.txt";  // 10,000 characters
  struct StartCase {
    std::string text;
    std::vector<std::string> started;
  };
  const StartCase cases[] = {
      {"C:\\Tools\\tool.exe", {"process \"C:\\Tools\\tool.exe\" in C:\\Tools\\"}},
      {"C:\\none.exe", {"process \"C:\\none.exe\" in C:\\", "shell C:\\none.exe in C:\\"}},
      {"\"C:\\Tools\\tool.exe\" -x", {"process \"C:\\Tools\\tool.exe\" -x in C:\\Tools\\"}},
      {"D:\\Projekte", {"process \"D:\\Projekte\" in D:\\", "shell D:\\Projekte in D:\\"}},
      {"note.txt", {"process \"note.txt\" in ", "shell note.txt in "}},
      {"\\note.txt", {"process \"\\note.txt\" in ", "shell \\note.txt in "}},
      {"C:\\Desktop\\Word.LNK", {"shell C:\\Desktop\\Word.LNK in "}},
      {"C:\\Desktop\\Word.lnk.txt", {"process \"C:\\Desktop\\Word.lnk.txt\" in C:\\Desktop\\",
                                       "shell C:\\Desktop\\Word.lnk.txt in C:\\Desktop\\"}},
      // The shell is never handed a text of MAX_PATH characters or more.
      {fits, {"process \"" + fits + "\" in " + fits.substr(0, 254), "shell " + fits + " in " + fits.substr(0, 254)}},
      {fits + "t", {"process \"" + fits + "t\" in " + fits.substr(0, 254)}},
      {long10000, {"process \"" + long10000 + "\" in " + long10000.substr(0, 9992)}},
      {fits + ".lnk", {"process \"" + fits + ".lnk\" in " + fits.substr(0, 254)}},
      // No file name holds a quote: this one could only start C:\Downloads\evil.
      {"C:\\Downloads\\evil\" x.txt", {}},
  };
  for (const StartCase& c : cases) {
    SetUp();
    StartProgram(c.text);
    EXPECT_EQ(Sim().started, c.started) << c.text;
  }
}

// MAX_PATH counts characters, not bytes: under a double-byte or UTF-8 code
// page a path of many bytes may still be short enough for the shell.
TEST_F(LaunchMenuTest, ShellTakesEveryPathOfFewerThanMaxPathCharacters) {
  const auto path = [](const std::string& character, int count) {
    std::string folder;
    for (int k = 0; k < count; ++k) folder += character;
    return "C:\\" + folder + "\\a.txt";  // count + 9 characters
  };
  const std::string chineseUtf8 = "\xE4\xB8\xAD", chinese936 = "\xD6\xD0";
  struct Case {
    const char* what;
    int codePage;
    std::string text;
    bool shell;
  };
  const Case cases[] = {
      {"UTF-8, 99 characters in 279 bytes", 65001, path(chineseUtf8, 90), true},
      {"UTF-8, 259 characters", 65001, path(chineseUtf8, 250), true},
      {"UTF-8, 260 characters", 65001, path(chineseUtf8, 251), false},
      {"UTF-8, beyond the basic plane: 2 units each", 65001, path("\xF0\x9F\x8C\xB4", 126), false},
      {"double-byte, 139 characters in 269 bytes", 936, path(chinese936, 130), true},
      {"double-byte, 260 characters", 936, path(chinese936, 251), false},
      {"single-byte, 260 characters", 1252, path("\xE4", 251), false},
  };
  for (const Case& c : cases) {
    SetUp();
    Sim().ansiCodePage = c.codePage;
    StartProgram(c.text);
    ASSERT_FALSE(Sim().started.empty()) << c.what;
    EXPECT_EQ(Sim().started.back().rfind("shell ", 0) == 0, c.shell) << c.what;
  }
}

// Over every text of up to five characters from a small alphabet: a text
// that does not begin with a quote starts nothing but the program it names
// whole, and the shell only ever opens that text.
TEST_F(LaunchMenuTest, NoTextStartsAProgramThatItsFirstPartNames) {
  const std::string alphabet = "a\" \\";
  std::vector<std::string> texts{""};
  for (std::size_t begin = 0, length = 0; length < 5; ++length) {
    const std::size_t end = texts.size();
    for (std::size_t k = begin; k < end; ++k) {
      for (char c : alphabet) texts.push_back(texts[k] + c);
    }
    begin = end;
  }
  for (const std::string& text : texts) {
    if (!text.empty() && text.front() == '"') continue;
    SetUp();
    StartProgram(text);
    for (const std::string& start : Sim().started) {
      EXPECT_TRUE(start.rfind("process \"" + text + "\" in ", 0) == 0 || start.rfind("shell " + text + " in ", 0) == 0)
          << "[" << text << "] gave " << start;
    }
    const bool holdsQuote = text.find('"') != std::string::npos;
    EXPECT_EQ(Sim().started.empty(), holdsQuote) << "[" << text << "]";
  }
}

TEST_F(LaunchMenuTest, ContextMenuOpensAtTheCursorOwnedByThePlate) {
  RunSteps({{IconX(1), 20, {MessageRightButtonDown, MessageRightButtonUp}}});
  EXPECT_EQ(Sim().menus.at(ContextMenu),
            (std::vector<std::string>{"0 Verkn\xFCpfung entfernen", "-", "1 Einstellungen", "-", "2 Beenden"}));
  std::vector<std::string> menu;
  for (const std::string& line : Sim().record) {
    if (line.rfind("BringToForeground", 0) == 0 || line.rfind("TrackPopupMenu", 0) == 0) menu.push_back(line);
  }
  std::string at = std::to_string(IconX(1) - 1) + ",19";
  EXPECT_EQ(menu, (std::vector<std::string>{"BringToForeground 0", "TrackPopupMenu 0 at " + at + " owner 0"}));
}

TEST_F(LaunchMenuTest, RemoveShortensTheBarAtOnce) {
  int widthAfter = 0;
  std::vector<std::string> paths;
  RunProgram([&](int wait) {
    if (wait == 2) {
      SimMoveMouse(IconX(1), 20);
      Sim().menuChoice = MenuRemoveItem;
      SimQueueCode(static_cast<int>(MessageRightButtonDown));
      SimQueueCode(static_cast<int>(MessageRightButtonUp));
    }
    if (wait == 6) {
      widthAfter = WindowClientWidth(BackWindow);
      for (const BarItem& item : itemList.items) paths.push_back(item.Path);
      SimQueueCode(EventCloseRequest, BackWindow);
    }
  });
  EXPECT_EQ(widthAfter, 84);
  EXPECT_EQ(paths, (std::vector<std::string>{"C:\\Tools\\tool.exe", "D:\\Projekte"}));
}

// "Verkn\xFCpfung entfernen" removes the entry under the mouse at the right
// press that opened its menu, and nothing when the program never saw that
// press.
// Either way round of the user's buttons: the button the program watches
// between the press and its release is the one whose messages it got.
TEST_F(LaunchMenuTest, RemoveActsOnThePressThatOpenedTheMenu) {
  const std::string tool = "C:\\Tools\\tool.exe", note = "C:\\Docs\\note.txt", folder = "D:\\Projekte";
  struct TargetCase {
    std::string name;
    std::vector<Step> steps;
    std::vector<std::string> remaining;
  };
  const Step idle{0, 0, {}};
  const TargetCase cases[] = {
      {"right click on an entry", {{IconX(1), 20, {MessageRightButtonDown, MessageRightButtonUp}, MenuRemoveItem}},
       {tool, folder}},
      {"slow right click, held over passes",
       {{IconX(1), 20, {MessageRightButtonDown}}, idle, idle, {IconX(1), 20, {MessageRightButtonUp}, MenuRemoveItem}},
       {tool, folder}},
      {"right click on the background",
       {{BarLeft + 44, 20, {MessageRightButtonDown, MessageRightButtonUp}, MenuRemoveItem}}, {tool, note, folder}},
      {"release without any press", {{IconX(0), 20, {MessageRightButtonUp}, MenuRemoveItem}}, {tool, note, folder}},
      // The press of the first menu removed its entry; the second menu was
      // opened by a release whose press happened outside the program.
      {"release without a press after a removal",
       {{IconX(2), 20, {MessageRightButtonDown, MessageRightButtonUp}, MenuRemoveItem},
        idle,
        idle,
        {IconX(0), 20, {MessageRightButtonUp}, MenuRemoveItem}},
       {tool, note}},
      // The second press arrives as a double-click, which captures nothing.
      {"right double-click on an entry",
       {{IconX(1), 20, {MessageRightButtonDown, MessageRightButtonUp}, -1},
        idle,
        {IconX(1), 20, {MessageRightButtonDouble, MessageRightButtonUp}, MenuRemoveItem}},
       {tool, folder}},
      // Pressed on an entry and released over another program; later pressed
      // outside and released over the bar.
      {"press whose release went elsewhere",
       {{IconX(1), 20, {MessageRightButtonDown}},
        {-500, 20, {}, -1, true},
        idle,
        {IconX(0), 20, {MessageRightButtonUp}, MenuRemoveItem}},
       {tool, note, folder}},
  };
  for (const bool swapped : {false, true}) {
    for (const TargetCase& c : cases) {
      SetUp();
      Sim().buttonsSwapped = swapped;
      RunSteps(c.steps);
      std::vector<std::string> remaining;
      for (const BarItem& item : itemList.items) remaining.push_back(item.Path);
      EXPECT_EQ(remaining, c.remaining) << c.name << (swapped ? ", buttons swapped" : "");
    }
  }
}

TEST_F(LaunchMenuTest, SettingsEntryLeavesTheBarAsItIs) {
  int width = 0;
  RunSteps({{IconX(0), 20, {MessageRightButtonDown, MessageRightButtonUp}, MenuSettings}, {0, 0, {}}});
  width = static_cast<int>(itemList.items.size());
  EXPECT_EQ(width, 3);
}

}  // namespace
