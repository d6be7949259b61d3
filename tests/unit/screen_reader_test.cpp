// The bar as a screen reader reads it, on the simulated desktop: the toolbar
// and its push buttons, hit testing, navigation, the focus, the default
// action and the events.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/loop_state.h"
#include "bar/geometry.h"
#include "bar/item_list.h"
#include "interaction/context_menu.h"
#include "interaction/screen_reader.h"
#include "platform/windows_values.h"
#include "sim_fixture.h"

namespace {

using Announcement = SimDesktop::AccessibleEventRecord;

// A top bar of three entries stands at (897, 0), 126 x 42; entry i's icon
// covers x = 902 + 42 i to 933 + 42 i and y = 5 to 36.
constexpr int BarLeft = 897;
Rect IconRect(int index) { return {BarLeft + 5 + 42 * index, 5, BarLeft + 37 + 42 * index, 37}; }

class ScreenReaderTest : public SimProgramTest {
 protected:
  void SetUp() override {
    SimProgramTest::SetUp();
    WriteSettingsFile(
        "[Items]\r\n0 = C:\\Tools\\tool.exe\r\n1 = C:\\Docs\\note.txt\r\n2 = D:\\Links\\Editor.LNK\r\n");
    Sim().programs = {"C:\\Tools\\tool.exe"};
  }

  // Runs the program with the mouse away; `look` runs once the bar is drawn
  // and every event of the passes before has been handled, with the model
  // that IconWindow answers screen readers with.
  void Look(const std::function<void(const AccessibleModel&)>& look) {
    RunProgram([&](int wait) {
      if (wait == 2) look(Sim().accessibleModels.at(IconWindow));
      if (wait == 3) SimQueueCode(EventCloseRequest, BackWindow);
    });
  }
};

TEST_F(ScreenReaderTest, BarIsAToolbarOfNamedPushButtons) {
  struct Child {
    std::string name;
    Rect location;
  };
  const std::vector<Child> expected = {{"tool", IconRect(0)}, {"note.txt", IconRect(1)}, {"Editor", IconRect(2)}};
  Look([&](const AccessibleModel& model) {
    const AccessibleElement bar = model.element(AccessibleSelf);
    EXPECT_EQ(bar.name, "Vorlix 3");
    EXPECT_EQ(bar.role, AccessibleRoleToolbar);
    EXPECT_EQ(bar.location, (Rect{BarLeft, 0, BarLeft + 126, 42}));
    EXPECT_EQ(bar.state, 0u);
    EXPECT_EQ(bar.defaultAction, "");
    ASSERT_EQ(model.childCount(), 3);
    for (int i = 0; i < 3; ++i) {
      SCOPED_TRACE("child " + std::to_string(i));
      const AccessibleElement child = model.element(i);
      EXPECT_EQ(child.name, expected[static_cast<size_t>(i)].name);
      EXPECT_EQ(child.role, AccessibleRolePushButton);
      EXPECT_EQ(child.defaultAction, "Starten");
      EXPECT_EQ(child.location, expected[static_cast<size_t>(i)].location);
      EXPECT_EQ(child.state, AccessibleStateFocusable);
    }
    EXPECT_EQ(model.focus(), AccessibleNothing) << "no entry has the keyboard's focus";
  });
}

// The entry under the mouse is hot; the focused one is focused; a bar out of
// sight is invisible, with its buttons.
TEST_F(ScreenReaderTest, StatesFollowTheMouseTheFocusAndTheBarsVisibility) {
  Look([](const AccessibleModel& model) {
    loopState.HoverIndex = 1;
    ScreenReaderFocusMoved(2);
    EXPECT_EQ(model.element(0).state, AccessibleStateFocusable);
    EXPECT_EQ(model.element(1).state, AccessibleStateFocusable | AccessibleStateHotTracked);
    EXPECT_EQ(model.element(2).state, AccessibleStateFocusable | AccessibleStateFocused);
    ShowWindowCommand(IconWindow, ShowHide);
    const std::uint32_t hidden = AccessibleStateInvisible | AccessibleStateOffscreen;
    EXPECT_EQ(model.element(AccessibleSelf).state, hidden);
    EXPECT_EQ(model.element(0).state, AccessibleStateFocusable | hidden);
  });
}

TEST_F(ScreenReaderTest, HitTestFindsTheIconTheBarOrNothing) {
  const struct {
    const char* name;
    int x, y;
    int found;
  } cases[] = {
      {"first icon's top-left pixel", BarLeft + 5, 5, 0},
      {"first icon's bottom-right pixel", BarLeft + 36, 36, 0},
      {"just right of the first icon", BarLeft + 37, 20, AccessibleSelf},
      {"the bar's margin", BarLeft + 2, 2, AccessibleSelf},
      {"third icon", BarLeft + 100, 20, 2},
      {"below the bar", BarLeft + 20, 42, AccessibleNothing},
      {"left of the bar", BarLeft - 1, 20, AccessibleNothing},
  };
  Look([&](const AccessibleModel& model) {
    for (const auto& c : cases) EXPECT_EQ(model.hitTest(c.x, c.y), c.found) << c.name << " at " << c.x << "," << c.y;
  });
}

TEST_F(ScreenReaderTest, DefaultActionStartsTheEntryAsAClickDoes) {
  bool started = false, outside = true;
  Look([&](const AccessibleModel& model) {
    started = model.doDefaultAction(0);
    outside = model.doDefaultAction(3);
  });
  EXPECT_TRUE(started);
  EXPECT_FALSE(outside);
  EXPECT_EQ(Sim().started, (std::vector<std::string>{"process \"C:\\Tools\\tool.exe\" in C:\\Tools\\"}));
}

// The focus event names the entry; moving the focus to none raises nothing,
// and a focused index that is no longer an entry is no focus.
TEST_F(ScreenReaderTest, FocusMovesAreRecordedAndAnnounced) {
  std::vector<int> focus;
  Look([&](const AccessibleModel& model) {
    Sim().accessibleEvents.clear();
    ScreenReaderFocusMoved(1);
    focus.push_back(model.focus());
    ScreenReaderFocusMoved(-1);
    focus.push_back(model.focus());
    ScreenReaderFocusMoved(7);
    focus.push_back(model.focus());
  });
  EXPECT_EQ(focus, (std::vector<int>{1, AccessibleNothing, AccessibleNothing}));
  EXPECT_EQ(Sim().accessibleEvents, (std::vector<Announcement>{{AccessibleEventFocus, IconWindow, 1}}));
}

// Loading the entries at start-up comes before the bar's windows and is no
// change to announce; a removal through the menu is one.
TEST_F(ScreenReaderTest, RemovingAnEntryAnnouncesTheNewOrder) {
  std::vector<Announcement> atStart;
  int childrenAfter = 0;
  RunProgram([&](int wait) {
    if (wait == 2) {
      atStart = Sim().accessibleEvents;
      SimMoveMouse(BarLeft + 20, 20);
      Sim().menuChoice = MenuRemoveItem;
      SimQueueCode(static_cast<int>(MessageRightButtonDown));
      SimQueueCode(static_cast<int>(MessageRightButtonUp));
    }
    if (wait > 2 && Sim().queue.empty() && ItemCount() == 2 && childrenAfter == 0) {
      childrenAfter = Sim().accessibleModels.at(IconWindow).childCount();
      SimQueueCode(EventCloseRequest, BackWindow);
    }
  });
  EXPECT_TRUE(atStart.empty());
  EXPECT_EQ(childrenAfter, 2);
  EXPECT_EQ(Sim().accessibleEvents, (std::vector<Announcement>{{AccessibleEventReorder, IconWindow, AccessibleSelf}}));
}

// Navigation over a bar that wraps: four cells a row, six entries, as the
// last repaint drew them.
TEST(ScreenReaderNavigationTest, MovesByRowColumnAndOrderAsAToolbarDoes) {
  ResetItemList();
  ResetScreenReaderState();
  const int cells[][2] = {{5, 5}, {47, 5}, {89, 5}, {131, 5}, {5, 47}, {47, 47}};
  for (const auto& cell : cells) {
    BarItem& item = itemList.items.emplace_back();
    item.DrawX = cell[0];
    item.DrawY = cell[1];
  }
  const int self = AccessibleSelf, none = AccessibleNothing;
  const struct {
    int from, direction, to;
  } cases[] = {
      {0, AccessibleNavigateRight, 1},        {0, AccessibleNavigateLeft, none},
      {3, AccessibleNavigateRight, none},     {2, AccessibleNavigateLeft, 1},
      {0, AccessibleNavigateDown, 4},         {1, AccessibleNavigateDown, 5},
      {2, AccessibleNavigateDown, none},      {5, AccessibleNavigateUp, 1},
      {4, AccessibleNavigateUp, 0},           {0, AccessibleNavigateUp, none},
      {3, AccessibleNavigateNext, 4},         {5, AccessibleNavigateNext, none},
      {4, AccessibleNavigatePrevious, 3},     {0, AccessibleNavigatePrevious, none},
      {self, AccessibleNavigateFirstChild, 0}, {self, AccessibleNavigateLastChild, 5},
      {self, AccessibleNavigateNext, none},   {2, AccessibleNavigateFirstChild, none},
      {6, AccessibleNavigateNext, none},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ScreenReaderNavigate(c.from, c.direction), c.to) << "from " << c.from << " direction " << c.direction;
  }
  ResetItemList();
  EXPECT_EQ(ScreenReaderNavigate(self, AccessibleNavigateFirstChild), none) << "an empty bar";
  EXPECT_EQ(ScreenReaderNavigate(self, AccessibleNavigateLastChild), none) << "an empty bar";
}

}  // namespace
