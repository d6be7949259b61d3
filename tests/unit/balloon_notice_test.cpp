// Notices in the name balloon, on the simulated desktop: how long one stays,
// and that the name balloon afterwards behaves as before.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "bar/balloon_notice.h"
#include "bar/geometry.h"
#include "sim_fixture.h"

namespace {

// One entry on a top bar: its icon covers x = 944 to 975, y = 5 to 36.
constexpr int IconX = 944 + 16, IconY = 20;
const std::u16string Text = u"Speichern fehlgeschlagen";

class BalloonNoticeTest : public SimProgramTest {
 protected:
  void SetUp() override {
    SimProgramTest::SetUp();
    WriteSettingsFile("[Items]\r\n0 = C:\\Tools\\Notepad.exe\r\n");
  }

  // Shows the notice on the second pass, then runs `script` on every pass
  // with the time since; quits once it returns false.
  void RunWithNotice(const std::function<bool(std::int64_t since)>& script) {
    std::int64_t shownAt = 0;
    RunProgram([&](int wait) {
      if (wait == 2) {
        ShowBalloonNotice(Text, 500, 300);
        shownAt = Sim().now;
      }
      if (wait > 2 && !script(Sim().now - shownAt)) SimQueueCode(EventCloseRequest, BackWindow);
    });
  }
};

// With the mouse away from the bar the name balloon would close at once; the
// notice stays for its time and closes on the first pass after.
TEST_F(BalloonNoticeTest, StaysForItsTimeThenClosesOverNoIcon) {
  std::int64_t lastOpen = -1, firstClosed = -1;
  RunWithNotice([&](std::int64_t since) {
    if (WindowExists(TooltipWindow)) lastOpen = since;
    if (!WindowExists(TooltipWindow) && firstClosed < 0) firstClosed = since;
    return since < NoticeMilliseconds + 100;
  });
  EXPECT_GE(lastOpen, NoticeMilliseconds - 2);
  // The pass of the notice's timer takes no time, so the last look that finds
  // the notice open may share its time with the first that finds it closed.
  EXPECT_GE(firstClosed, lastOpen);
  EXPECT_LE(firstClosed, NoticeMilliseconds + 4);
}

// Past its time a notice closes as the name balloon does: not while the
// mouse rests on an icon, but on the first pass over no icon.
TEST_F(BalloonNoticeTest, PastItsTimeClosesOnlyOnceTheMouseLeavesTheIcons) {
  bool openOnIcon = false;
  std::int64_t closedAt = -1;
  RunWithNotice([&](std::int64_t since) {
    if (since < NoticeMilliseconds + 200) {
      SimMoveMouse(IconX, IconY);
    } else {
      SimMoveMouse(100, 500);
    }
    if (since >= NoticeMilliseconds + 100 && since < NoticeMilliseconds + 200) openOnIcon = WindowExists(TooltipWindow);
    if (since > NoticeMilliseconds + 200 && closedAt < 0 && !WindowExists(TooltipWindow)) closedAt = since;
    return since < NoticeMilliseconds + 300;
  });
  EXPECT_TRUE(openOnIcon);
  EXPECT_GT(closedAt, NoticeMilliseconds + 200);
  EXPECT_LE(closedAt, NoticeMilliseconds + 206);
}

// A notice closed early (a close request for its window) holds nothing back:
// the name balloon that opens next closes as soon as the mouse leaves.
TEST_F(BalloonNoticeTest, ClosedEarlyLeavesTheNameBalloonAsBefore) {
  std::string seen;
  int pass = 0;
  RunWithNotice([&](std::int64_t) {
    ++pass;
    if (pass == 1) SimQueueCode(EventCloseRequest, TooltipWindow);
    if (pass == 5) SimMoveMouse(IconX, IconY);
    if (pass == 10) SimMoveMouse(100, 500);
    if (pass == 3 || pass == 8 || pass == 13) seen += WindowExists(TooltipWindow) ? "open " : "closed ";
    return pass < 15;
  });
  EXPECT_EQ(seen, "closed open closed ");
}

}  // namespace
