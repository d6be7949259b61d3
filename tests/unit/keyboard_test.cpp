// The bar by keyboard on the simulated desktop: how the focus moves over the
// layout, and keyboard mode from the hotkey to giving the keyboard back.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/loop_state.h"
#include "bar/geometry.h"
#include "bar/item_list.h"
#include "interaction/context_menu.h"
#include "interaction/keyboard.h"
#include "platform/windows_values.h"
#include "sim_fixture.h"

namespace {

const char* MoveName(FocusMove move) {
  switch (move) {
    case FocusMove::Previous: return "previous";
    case FocusMove::Next: return "next";
    case FocusMove::RowUp: return "row up";
    case FocusMove::RowDown: return "row down";
    case FocusMove::First: return "first";
    case FocusMove::Last: return "last";
  }
  return "?";
}

// Each row passes MovedFocus the current index, the move, the entry count and the entries per row,
// and compares the index it returns. The rows show that focus holds at the ends instead of
// wrapping, an empty bar gives -1, and zero columns acts as one entry per row. Example: from 4 in
// rows [0 1 2] [3 4 5] [6], RowDown lands on 6, because the last row has no column 1.
TEST(MovedFocusTest, MovesAlongRowsAndColumnsAndHoldsAtTheEnds) {
  struct Case {
    const char* name;
    int current;
    FocusMove move;
    int count, columns;
    int expected;
  };
  using enum FocusMove;
  // A wrapping bar of 7 entries, 3 to a row: [0 1 2] [3 4 5] [6].
  const Case cases[] = {
      {"one row: next", 1, Next, 5, 10, 2},
      {"one row: next at the end holds", 4, Next, 5, 10, 4},
      {"one row: previous at the start holds", 0, Previous, 5, 10, 0},
      {"one row: up holds", 2, RowUp, 5, 10, 2},
      {"one row: down holds", 2, RowDown, 5, 10, 2},
      {"one row: home", 3, First, 5, 10, 0},
      {"one row: end", 1, Last, 5, 10, 4},
      {"wrapping: down a row, same column", 1, RowDown, 7, 3, 4},
      {"wrapping: up a row, same column", 4, RowUp, 7, 3, 1},
      {"wrapping: up from the first row holds", 2, RowUp, 7, 3, 2},
      {"wrapping: down onto the shorter last row takes its last entry", 4, RowDown, 7, 3, 6},
      {"wrapping: down onto the last row's own column", 3, RowDown, 7, 3, 6},
      {"wrapping: down from the last row holds", 6, RowDown, 7, 3, 6},
      {"wrapping: next runs on into the next row", 2, Next, 7, 3, 3},
      {"wrapping: previous runs back into the row above", 3, Previous, 7, 3, 2},
      {"wrapping: end", 0, Last, 7, 3, 6},
      {"wrapping: full last row, down from the row above", 2, RowDown, 6, 3, 5},
      {"one column: down", 0, RowDown, 4, 1, 1},
      {"one column: up", 3, RowUp, 4, 1, 2},
      {"one entry: every move stays on it", 0, Next, 1, 5, 0},
      {"empty bar: no entry", -1, Next, 0, 5, -1},
      {"empty bar: home finds none", -1, First, 0, 5, -1},
      {"no focus yet: next from the first", -1, Next, 3, 5, 1},
      {"focus past the end after a removal: held to the last", 5, Previous, 3, 5, 1},
      {"no columns reported: one to a row", 0, RowDown, 3, 0, 1},
  };
  // One loop over the table. The message repeats every input, so a failing row can be found
  // without a debugger.
  for (const Case& c : cases) {
    EXPECT_EQ(MovedFocus(c.current, c.move, c.count, c.columns), c.expected)
        << c.name << ": from " << c.current << ", " << MoveName(c.move) << ", " << c.count << " entries, "
        << c.columns << " to a row";
  }
}

// A foreign window id just above SimForeignWindowBase. Notepad + 1, used further down, is a second
// foreign window.
constexpr int Notepad = SimForeignWindowBase + 1;
// The hotkey's modifier mask. The simulator's hotkey tables key it as WinAlt << 16 | 'V'.
constexpr unsigned WinAlt = HotkeyModifierWin | HotkeyModifierAlt;

// A top bar of three entries with Notepad in front. Each step runs at one
// wait, from the second on; then the program quits once the queue is empty.
class KeyboardModeTest : public SimProgramTest {
 protected:
  // Writes three entries. Only tool.exe is listed in Sim().programs, and the Enter test expects
  // note.txt to be recorded first as a process start and then as a shell start.
  void SetUp() override {
    SimProgramTest::SetUp();
    WriteSettingsFile("[Items]\r\n0 = C:\\Tools\\tool.exe\r\n1 = C:\\Docs\\note.txt\r\n2 = D:\\Projekte\r\n");
    Sim().programs = {"C:\\Tools\\tool.exe"};
  }

  // At wait 1, Notepad is put in front so keyboard mode has a window to take the foreground from
  // and give it back to. From wait 2 on, step k runs at wait k + 2. After the last step, the close
  // request is queued only once the simulated queue is empty, so messages a step posted are
  // handled first.
  void RunSteps(const std::vector<std::function<void()>>& steps) {
    RunProgram([&](int wait) {
      if (wait == 1) Sim().foreground = Notepad;
      // Used only when wait is at least 2; below that, wait - 2 cast to size_t would be huge.
      const size_t index = static_cast<size_t>(wait - 2);
      if (wait < 2) return;
      if (index < steps.size()) {
        steps[index]();
      } else if (Sim().queue.empty()) {
        SimQueueCode(EventCloseRequest, BackWindow);
      }
    });
  }
};

// With no steps, the program just starts and closes. The hotkey must belong to BackWindow under
// BarHotkeyId. The recorded registration adds the no-repeat modifier to Win+Alt, and 86 is the key
// code of 'V'.
TEST_F(KeyboardModeTest, HotkeyIsWinAltVWithoutRepeatOnThePlate) {
  RunSteps({});
  const unsigned combination = WinAlt << 16 | 'V';
  ASSERT_TRUE(Sim().hotkeys.contains(combination));
  EXPECT_EQ(Sim().hotkeys.at(combination), (std::pair{BackWindow, BarHotkeyId}));
  EXPECT_TRUE(keyboardState.hotkeyRegistered);
  EXPECT_NE(std::find(Sim().record.begin(), Sim().record.end(),
                      "RegisterHotKey 0 1 " + std::to_string(WinAlt | HotkeyModifierNoRepeat) + " 86"),
            Sim().record.end());
}

// Trace: the hotkey brings the bar to the front with focus on entry 0. Right, Right, Left moves 0
// → 1 → 2 → 1. Enter starts note.txt in its own folder. Escape hands the foreground back to
// Notepad, ends keyboard mode and resets the focus to -1.
TEST_F(KeyboardModeTest, ArrowsAndEnterStartTheChosenEntryAndEscapeGivesTheKeyboardBack) {
  int foregroundInMode = NoWindow, focusAfterHotkey = -2, focusAfterArrows = -2;
  RunSteps({
      [] { SimInputHotkey(WinAlt, 'V'); },
      [&] {
        foregroundInMode = Sim().foreground;
        focusAfterHotkey = loopState.KeyboardFocus;
        SimInputKey(VirtualKeyRight);
      },
      [] { SimInputKey(VirtualKeyRight); },
      [] { SimInputKey(VirtualKeyLeft); },
      [&] {
        focusAfterArrows = loopState.KeyboardFocus;
        SimInputKey(VirtualKeyReturn);
      },
      [] { SimInputKey(VirtualKeyEscape); },
  });
  EXPECT_EQ(foregroundInMode, BackWindow);
  EXPECT_EQ(focusAfterHotkey, 0);
  EXPECT_EQ(focusAfterArrows, 1);
  EXPECT_EQ(Sim().started, (std::vector<std::string>{"process \"C:\\Docs\\note.txt\" in C:\\Docs\\",
                                                     "shell C:\\Docs\\note.txt in C:\\Docs\\"}));
  EXPECT_EQ(Sim().foreground, Notepad);
  EXPECT_FALSE(keyboardState.active);
  EXPECT_EQ(loopState.KeyboardFocus, -1);
}

// Screen readers hear of every entry the focus moves to, and only then.
TEST_F(KeyboardModeTest, ScreenReadersHearWhereTheFocusMoves) {
  // Three entries, so Right goes 0 → 1 → 2 and the third Right holds at 2. The expected focus
  // events are the hotkey's own 0, then 1 and 2, with none for the held move.
  RunSteps({
      [] { SimInputHotkey(WinAlt, 'V'); },
      [] { SimInputKey(VirtualKeyRight); },
      [] { SimInputKey(VirtualKeyRight); },
      [] { SimInputKey(VirtualKeyRight); },  // at the end: no move, no event
      [] { SimInputKey(VirtualKeyEscape); },
  });
  std::vector<int> focused;
  // Only focus events on IconWindow count; the child is the focused entry's index.
  for (const auto& record : Sim().accessibleEvents) {
    if (record.event == AccessibleEventFocus && record.window == IconWindow) focused.push_back(record.child);
  }
  EXPECT_EQ(focused, (std::vector<int>{0, 1, 2}));
}

// End puts the focus on 2. The second hotkey leaves keyboard mode with Notepad back in front. The
// third enters again and starts on 2, so the last focus is kept across modes.
TEST_F(KeyboardModeTest, HotkeyAgainGivesTheKeyboardBackAndTheNextTimeStartsOnTheLastEntry) {
  int foregroundBetween = NoWindow, focusSecondTime = -2;
  RunSteps({
      [] { SimInputHotkey(WinAlt, 'V'); },
      [] { SimInputKey(VirtualKeyEnd); },
      [] { SimInputHotkey(WinAlt, 'V'); },
      [&] {
        foregroundBetween = Sim().foreground;
        SimInputHotkey(WinAlt, 'V');
      },
      [&] { focusSecondTime = loopState.KeyboardFocus; },
  });
  EXPECT_EQ(foregroundBetween, Notepad);
  EXPECT_EQ(focusSecondTime, 2);
}

// The bar reaches the front without the hotkey. Return and Right then start nothing, and the focus
// stays -1.
TEST_F(KeyboardModeTest, KeysOutsideKeyboardModeDoNothing) {
  RunSteps({
      [] { Sim().foreground = BackWindow; },
      [] { SimInputKey(VirtualKeyReturn); },
      [] { SimInputKey(VirtualKeyRight); },
  });
  EXPECT_TRUE(Sim().started.empty());
  EXPECT_EQ(loopState.KeyboardFocus, -1);
}

// Shift+F10 (the true argument) with MenuRemoveItem chosen removes the focused entry 2, leaving
// focus on 1, the new last entry. The menu key with no choice then opens a menu that does nothing.
// Plain F10 adds no TrackPopupMenu line, so exactly two are expected.
TEST_F(KeyboardModeTest, ShiftF10AndTheMenuKeyOpenTheMenuAtTheFocusedEntryWhichItRemoves) {
  std::vector<std::string> pathsAfterRemoval;
  int focusAfterRemoval = -2;
  RunSteps({
      [] { SimInputHotkey(WinAlt, 'V'); },
      [] { SimInputKey(VirtualKeyEnd); },
      [] {
        Sim().menuChoice = MenuRemoveItem;
        SimInputKey(VirtualKeyF10, true);
      },
      [] {},  // the menu's command comes in the next pass
      [&] {
        pathsAfterRemoval = ItemPaths();
        focusAfterRemoval = loopState.KeyboardFocus;
        Sim().menuChoice = -1;
        SimInputKey(VirtualKeyApps);
      },
      [] { SimInputKey(VirtualKeyF10); },  // F10 alone opens nothing
  });
  EXPECT_EQ(pathsAfterRemoval, (std::vector<std::string>{"C:\\Tools\\tool.exe", "C:\\Docs\\note.txt"}));
  EXPECT_EQ(focusAfterRemoval, 1);
  // At the middle of the focused icon: the third one, then the second of a
  // bar of two, which stands at 918.
  std::vector<std::string> menus;
  // Collects every popup-menu call in order, so a menu opened by plain F10 would show up as a
  // third line.
  for (const std::string& line : Sim().record) {
    if (line.starts_with("TrackPopupMenu")) menus.push_back(line);
  }
  EXPECT_EQ(menus, (std::vector<std::string>{
                       "TrackPopupMenu 0 at " + std::to_string(897 + 5 + 84 + 16) + ",21 owner 0",
                       "TrackPopupMenu 0 at " + std::to_string(918 + 5 + 42 + 16) + ",21 owner 0"}));
}

// Activating a second foreign window ends keyboard mode. No ReturnForeground is recorded, so the
// bar leaves that window in front. The later Return starts nothing.
TEST_F(KeyboardModeTest, ClickOnAnotherProgramEndsKeyboardModeWithoutTakingItsKeyboard) {
  int returns = 0;
  RunSteps({
      [] { SimInputHotkey(WinAlt, 'V'); },
      [] { SimActivateForeignWindow(Notepad + 1); },
      [] { SimInputKey(VirtualKeyReturn); },
  });
  // Counts ReturnForeground calls by prefix, since the recorded line may carry arguments.
  for (const std::string& line : Sim().record) returns += line.starts_with("ReturnForeground");
  EXPECT_EQ(returns, 0);
  EXPECT_EQ(Sim().foreground, Notepad + 1);
  EXPECT_FALSE(keyboardState.active);
  EXPECT_TRUE(Sim().started.empty());
}

// With Win+Alt+V taken elsewhere, registration fails and the hotkey input never enters keyboard
// mode. A click at a point on the first icon still starts tool.exe.
TEST_F(KeyboardModeTest, HotkeyHeldByAnotherProgramLeavesTheBarWorking) {
  Sim().hotkeysHeldElsewhere.insert(WinAlt << 16 | 'V');
  RunSteps({
      [] { SimInputHotkey(WinAlt, 'V'); },
      [] { SimMoveMouse(897 + 20, 20); },
      [] { SimQueueCode(MessageLeftButtonUp); },
  });
  EXPECT_FALSE(keyboardState.hotkeyRegistered);
  EXPECT_FALSE(keyboardState.active);
  EXPECT_EQ(Sim().started, (std::vector<std::string>{"process \"C:\\Tools\\tool.exe\" in C:\\Tools\\"}));
}

// AutomAusblenden = 1 with one entry. The empty first step gives the bar a pass to hide before the
// check. Both windows must be hidden before the hotkey, visible for two passes in keyboard mode,
// and hidden again after Escape.
TEST_F(KeyboardModeTest, AutoHiddenBarShowsForTheKeyboardUntilItLeaves) {
  WriteSettingsFile("AutomAusblenden = 1\r\n[Items]\r\n0 = C:\\Tools\\tool.exe\r\n");
  bool hiddenBefore = false, shownInMode = false, shownLater = false, hiddenAfter = false;
  RunSteps({
      [] {},
      [&] {
        hiddenBefore = !WindowVisible(BackWindow) && !WindowVisible(IconWindow);
        SimInputHotkey(WinAlt, 'V');
      },
      [&] { shownInMode = WindowVisible(BackWindow) && WindowVisible(IconWindow); },
      [&] {
        shownLater = WindowVisible(BackWindow) && WindowVisible(IconWindow);
        SimInputKey(VirtualKeyEscape);
      },
      [&] { hiddenAfter = !WindowVisible(BackWindow) && !WindowVisible(IconWindow); },
  });
  EXPECT_TRUE(hiddenBefore);
  EXPECT_TRUE(shownInMode);
  EXPECT_TRUE(shownLater);
  EXPECT_TRUE(hiddenAfter);
}

// Calls SimProgramTest::SetUp directly, skipping KeyboardModeTest's three entries, and writes an
// empty Items group. Sim().programs stays unset.
class EmptyBarKeyboardTest : public KeyboardModeTest {
 protected:
  void SetUp() override {
    SimProgramTest::SetUp();
    WriteSettingsFile("[Items]\r\n");
  }
};

// With no entries, the hotkey still takes the foreground. Right and Return find nothing, so focus
// stays -1 and nothing starts. Shift+F10 still opens one menu, whose target index is -1, so
// choosing MenuRemoveItem has no entry to remove.
TEST_F(EmptyBarKeyboardTest, TakesTheFocusAndOpensItsMenuWithShiftF10) {
  int foregroundInMode = NoWindow;
  RunSteps({
      [] { SimInputHotkey(WinAlt, 'V'); },
      [&] {
        foregroundInMode = Sim().foreground;
        SimInputKey(VirtualKeyRight);
        SimInputKey(VirtualKeyReturn);
        Sim().menuChoice = MenuRemoveItem;
        SimInputKey(VirtualKeyF10, true);
      },
  });
  EXPECT_EQ(foregroundInMode, BackWindow);
  EXPECT_EQ(loopState.KeyboardFocus, -1);
  EXPECT_TRUE(Sim().started.empty());
  int menus = 0;
  for (const std::string& line : Sim().record) menus += line.starts_with("TrackPopupMenu");
  EXPECT_EQ(menus, 1);
  EXPECT_EQ(contextMenuState.MenuTargetIndex, -1);
}

}  // namespace
