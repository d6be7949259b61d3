// The GUI runtime against the real window manager of Wine, in-process.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "pixel_reader.h"
#include "platform/gui.h"
#include "platform/raster.h"
#include "platform/screen.h"
#include "platform/text.h"
#include "platform/win32/window_table.h"
#include "platform/windows_values.h"

namespace {

using Clock = std::chrono::steady_clock;

// FillWindowWithGadgets runs on the window before the canvas is made; the helper is true only when
// CreateCanvas hands back the number that was asked for.
bool CanvasOn(int window, int gadget, int x, int y, int width, int height) {
  FillWindowWithGadgets(window);
  return CreateCanvas(gadget, x, y, width, height) == gadget;
}

// The events the tests look at, as (code, number); Wine's own traffic (paint,
// mouse moves, internal messages) in between does not count.
using EventList = std::vector<std::pair<int, int>>;

// The button range WM_LBUTTONDOWN through WM_RBUTTONDBLCLK holds the left and right press, release
// and double-click, not the middle button; EventWindowDrop is not counted here.
bool Counts(int code) {
  switch (code) {
    case EventCloseRequest:
    case EventGadget:
    case EventMenu:
    case EventTimer:
      return true;
    default:
      return code >= WM_LBUTTONDOWN && code <= WM_RBUTTONDBLCLK;
  }
}

// Runs passes with no wait until nothing is left: a message that makes no
// event (an application message, say) reads as EventNone too.
EventList TakeEvents() {
  // The 500 passes bound the loop if messages keep arriving.
  EventList events;
  for (int pass = 0; pass < 500; ++pass) {
    const Event event = WaitForEvent(0);
    MSG waiting;
    // A pass ends the loop only when it gave EventNone and PM_NOREMOVE shows nothing queued, so a
    // pass that took a message yielding no event does not stop the drain.
    if (event.code == EventNone && !PeekMessageA(&waiting, nullptr, 0, 0, PM_NOREMOVE)) break;
    if (Counts(event.code)) events.emplace_back(event.code, event.number);
  }
  return events;
}

// Polls the main loop's wait until an event with `code` comes or the deadline passes.
Event WaitForCode(int code, std::chrono::milliseconds deadline) {
  // Events of other codes that arrive in between are dropped; on timeout the default Event is
  // returned, which the tests read as EventNone.
  const auto end = Clock::now() + deadline;
  while (Clock::now() < end) {
    const Event event = WaitForEvent(2);
    if (event.code == code) return event;
  }
  return Event{};
}

// Formats each pair as "(code,number) " for failure messages, or "none" for an empty list.
std::string Describe(const EventList& events) {
  std::string text;
  for (const auto& [code, number] : events) text += "(" + std::to_string(code) + "," + std::to_string(number) + ") ";
  return text.empty() ? "none" : text;
}

class GuiRuntimeTest : public ::testing::Test {
 protected:
  void SetUp() override { InitGuiRuntime(); }
  void TearDown() override { ReleaseGuiRuntime(); }

  // On a failed open the ASSERT returns only from this helper; gtest still marks the test as
  // failed.
  static void OpenBorderless(int window, int x, int y, int width, int height, int owner = NoWindow) {
    ASSERT_TRUE(OpenWindow(window, x, y, width, height, "Vorlix 3", WindowBorderless, owner));
  }
};

TEST_F(GuiRuntimeTest, OpenedWindowHasItsPlaceClientSizeAndVisibility) {
  struct Case {
    const char* name;
    int flags;
    int x, y, width, height;
  };
  const Case cases[] = {
      {"borderless", WindowBorderless, 100, 200, 300, 40},
      {"borderless invisible", WindowBorderless | WindowInvisible, 0, 0, 42, 42},
      {"caption", WindowCaption, 50, 60, 250, 120},
      {"caption invisible", WindowCaption | WindowInvisible, 300, 10, 200, 150},
  };
  // Window number 2 is opened again for every case; opening an open number replaces the window, as
  // a later test checks.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(OpenWindow(2, c.x, c.y, c.width, c.height, "Vorlix 3", c.flags, NoWindow));
    const Rect rect = WindowRect(2);
    EXPECT_EQ(rect.left, c.x);
    EXPECT_EQ(rect.top, c.y);
    EXPECT_EQ(WindowClientWidth(2), c.width);
    EXPECT_EQ(WindowClientHeight(2), c.height);
    // Only a borderless window's outer rectangle equals its client area: the case (100, 200, 300,
    // 40) gives Rect{100, 200, 400, 240}.
    if (c.flags & WindowBorderless) {
      EXPECT_EQ(rect, (Rect{c.x, c.y, c.x + c.width, c.y + c.height}));
    } else {
      EXPECT_GT(rect.Height(), c.height) << "a caption adds to the client height";
    }
    EXPECT_EQ(WindowVisible(2), !(c.flags & WindowInvisible));
    char title[32] = {};
    // The title is read straight from Win32 to check that the text reached the real window.
    GetWindowTextA(WindowHandle(2), title, sizeof(title));
    EXPECT_STREQ(title, "Vorlix 3");
  }
}

TEST_F(GuiRuntimeTest, MovingAndSizingKeepTheClientSizeAsked) {
  struct Case {
    const char* name;
    int flags;
    void (*change)(int window);
    int left, top, clientWidth, clientHeight;
  };
  // Every window starts at (100, 100) with client size 200 x 50.
  const Case cases[] = {
      {"borderless bounds", WindowBorderless, [](int w) { SetWindowBounds(w, 30, 40, 420, 42); }, 30, 40, 420, 42},
      {"borderless size", WindowBorderless, [](int w) { SetWindowSize(w, 84, 1040); }, 100, 100, 84, 1040},
      {"borderless position", WindowBorderless, [](int w) { SetWindowPosition(w, 750, 998); }, 750, 998, 200, 50},
      {"caption bounds", WindowCaption, [](int w) { SetWindowBounds(w, 30, 40, 320, 240); }, 30, 40, 320, 240},
      {"caption size", WindowCaption, [](int w) { SetWindowSize(w, 320, 240); }, 100, 100, 320, 240},
      {"caption position", WindowCaption, [](int w) { SetWindowPosition(w, 5, 6); }, 5, 6, 200, 50},
  };
  // Each case changes window 0 once, then checks the outer left and top against the client width
  // and height; SetWindowSize keeps the position and SetWindowPosition keeps the client size, e.g.
  // "caption position" expects (5, 6) with 200 x 50.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Reopening number 0 replaces the window of the case before, so every case starts from the
    // same place and size.
    ASSERT_TRUE(OpenWindow(0, 100, 100, 200, 50, "Vorlix 3", c.flags, NoWindow));
    c.change(0);
    // For a caption window the left and top are those of the outer rectangle while the size is the
    // client's, so the frame is laid around the client size asked for.
    EXPECT_EQ(WindowRect(0).left, c.left);
    EXPECT_EQ(WindowRect(0).top, c.top);
    EXPECT_EQ(WindowClientWidth(0), c.clientWidth);
    EXPECT_EQ(WindowClientHeight(0), c.clientHeight);
  }
}

TEST_F(GuiRuntimeTest, OwnedWindowsFollowTheirOwnerAndVanishWithIt) {
  // Window 10 is hidden and 0 x 0; it serves only as the owner at the top of the chain 10 owns 0
  // owns 1.
  ASSERT_TRUE(OpenWindow(10, 0, 0, 0, 0, "Vorlix", WindowCaption | WindowInvisible, NoWindow));
  OpenBorderless(0, 100, 100, 42, 42, 10);
  OpenBorderless(1, 100, 100, 42, 42, 0);
  OpenBorderless(3, 100, 200, 42, 42, 7);  // 7 is not open: no owner
  const struct {
    int window;
    int owner;
  } cases[] = {{10, NoWindow}, {0, 10}, {1, 0}, {3, NoWindow}};
  for (const auto& c : cases) {
    SCOPED_TRACE("window " + std::to_string(c.window));
    EXPECT_EQ(GetWindow(WindowHandle(c.window), GW_OWNER), WindowHandle(c.owner));
  }

  // Destroying an owner destroys what it owns; the table must follow.
  const HWND back = WindowHandle(0), icons = WindowHandle(1);
  // Closing 10 must remove 0, which it owns, and 1, which 0 owns; window 3 had no owner and stays.
  CloseWindow(10);
  EXPECT_FALSE(IsWindow(back));
  EXPECT_FALSE(IsWindow(icons));
  EXPECT_FALSE(WindowExists(10));
  EXPECT_FALSE(WindowExists(0));
  EXPECT_FALSE(WindowExists(1));
  EXPECT_TRUE(WindowExists(3));
}

TEST_F(GuiRuntimeTest, OpeningAnOpenNumberReplacesTheWindowAndItsGadgets) {
  OpenBorderless(0, 100, 100, 42, 42);
  ASSERT_TRUE(CanvasOn(0, 0, 0, 0, 42, 42));
  const HWND first = WindowHandle(0);
  const HWND firstCanvas = GadgetHandle(0);

  // Reopening number 0 at a new place and size must destroy the old window with its canvas child
  // and leave no gadget 0 in the table.
  OpenBorderless(0, 200, 100, 84, 42);
  EXPECT_FALSE(IsWindow(first));
  EXPECT_FALSE(IsWindow(firstCanvas));
  EXPECT_NE(WindowHandle(0), first);
  // A borderless window at (200, 100) of 84 x 42 gives Rect{200, 100, 284, 142}.
  EXPECT_EQ(WindowRect(0), (Rect{200, 100, 284, 142}));
  EXPECT_EQ(FindGadget(0), nullptr);
  EXPECT_EQ(StartCanvasDrawing(0).pixels, nullptr);
}

// A text that code page 1252 cannot hold reaches the canvas as UTF-16: "Ж"
// is drawn as itself, not as the "?" that the ANSI call would make of it,
// and a character both can hold is drawn alike either way.
TEST_F(GuiRuntimeTest, WideTextIsDrawnAndMeasuredAsItself) {
  OpenBorderless(3, 100, 100, 40, 25);
  ASSERT_TRUE(CanvasOn(3, 18, 0, 0, 40, 25));
  const FontHandle font = LoadFont("Tahoma", 10, 96);
  // Fills the canvas black, draws the text in white at (4, 3) and copies all 40 x 25 pixels before
  // StopCanvasDrawing, so each call yields a picture that can be compared.
  const auto drawn = [font](const auto& text) {
    PixelView canvas = StartCanvasDrawing(18);
    FillRectangle(canvas, 0, 0, 40, 25, PixelFromColour(0x000000));
    DrawCanvasText(18, font, 4, 3, text, 0xFFFFFF);
    std::vector<std::uint32_t> pixels(canvas.pixels, canvas.pixels + 40 * 25);
    StopCanvasDrawing(18);
    return pixels;
  };
  // The ANSI "?" is the reference: U+0416 in UTF-16 must draw differently from it, while a UTF-16
  // "?" must draw exactly like it.
  const std::vector<std::uint32_t> questionMark = drawn(std::string("?"));
  EXPECT_NE(drawn(std::u16string(u"\u0416")), questionMark);
  EXPECT_EQ(drawn(std::u16string(u"?")), questionMark);
  // Makes sure U+0416 draws anything at all, so the first inequality is not just an empty picture.
  EXPECT_NE(drawn(std::u16string(u"\u0416")), drawn(std::u16string(u" ")));

  int wide = 0, narrow = 0;
  // Four U+0416 and four ANSI question marks must measure differently; four UTF-16 question marks
  // must then measure the same as the ANSI ones.
  ASSERT_TRUE(MeasureText(3, font, std::u16string(u"\u0416\u0416\u0416\u0416"), wide));
  ASSERT_TRUE(MeasureText(3, font, std::string("????"), narrow));
  EXPECT_NE(wide, narrow);
  ASSERT_TRUE(MeasureText(3, font, std::u16string(u"????"), wide));
  EXPECT_EQ(wide, narrow);
}

TEST_F(GuiRuntimeTest, LayeredAttributesReadBack) {
  struct Case {
    const char* name;
    std::uint32_t key;
    int alpha;
    std::uint32_t flags;
  };
  const Case cases[] = {
      {"alpha", 0, 200, LayeredAlpha},
      {"colour key", 0xFF00FF, 0, LayeredColourKey},
      {"both", 0x123456, 17, LayeredAlpha | LayeredColourKey},
  };
  OpenBorderless(0, 100, 100, 42, 42);
  // Layered attributes have an effect only on a window that has the layered extended style, so it
  // is set before any case.
  SetWindowExStyle(0, GetWindowExStyle(0) | ExStyleLayered);
  EXPECT_TRUE(GetWindowExStyle(0) & ExStyleLayered);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetLayeredAttributes(0, c.key, c.alpha, c.flags);
    COLORREF key = 0;
    BYTE alpha = 0;
    DWORD flags = 0;
    ASSERT_TRUE(GetLayeredWindowAttributes(WindowHandle(0), &key, &alpha, &flags));
    EXPECT_EQ(flags, c.flags);
    // Key and alpha are compared only where their flag is set; a value whose flag is clear is not
    // checked.
    if (c.flags & LayeredColourKey) {
      EXPECT_EQ(key, c.key);
    }
    if (c.flags & LayeredAlpha) {
      EXPECT_EQ(alpha, c.alpha);
    }
  }
}

TEST_F(GuiRuntimeTest, WindowRegionIsTheUnionOfItsShapes) {
  RegionShape triangle;
  triangle.kind = RegionShape::Kind::Polygon;
  triangle.points = {{0, 0}, {80, 0}, {0, 40}};
  // Fields not set here keep RegionShape's defaults; the expected boxes show left and top start at
  // 0, so left is (0, 0, 20, 10) and right is (30, 0, 50, 10), two rectangles with a gap between.
  RegionShape rectangle, left, right;
  rectangle.left = 10;
  rectangle.top = 5;
  rectangle.right = 60;
  rectangle.bottom = 30;
  left.right = 20;
  left.bottom = 10;
  right.left = 30;
  right.right = 50;
  right.bottom = 10;
  struct Case {
    const char* name;
    Region region;
    int complexity;
    RECT box;
    std::vector<POINT> inside, outside;
  };
  const Case cases[] = {
      // The system's round rectangle leaves out the right column and the bottom row.
      {"round rectangle", RoundRectangleRegion(0, 0, 100, 40, 13, 13), COMPLEXREGION, {0, 0, 99, 39},
       {{50, 20}, {6, 0}, {0, 20}, {98, 20}, {50, 38}}, {{0, 0}, {98, 0}, {0, 38}, {98, 38}, {99, 20}, {50, 39}}},
      {"rectangle", Region{{rectangle}}, SIMPLEREGION,
       {10, 5, 60, 30}, {{10, 5}, {59, 29}}, {{9, 5}, {60, 29}, {10, 30}}},
      {"triangle", Region{{triangle}}, COMPLEXREGION, {0, 0, 80, 40}, {{5, 5}, {70, 1}}, {{70, 30}, {40, 35}}},
      {"two rectangles", Region{{left, right}}, COMPLEXREGION, {0, 0, 50, 10}, {{0, 0}, {49, 9}},
       {{25, 5}, {20, 0}}},
      {"no shapes", Region{}, NULLREGION, {0, 0, 0, 0}, {}, {{0, 0}, {50, 20}}},
  };
  OpenBorderless(0, 100, 100, 100, 40);
  // Each case replaces the window's region; the "no shapes" case expects GetWindowRgn to report
  // NULLREGION with an empty box.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetWindowRegion(0, c.region);
    // A zero-size rectangle region serves only as the destination that GetWindowRgn copies into.
    HRGN copy = CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(GetWindowRgn(WindowHandle(0), copy), c.complexity);
    RECT box{};
    GetRgnBox(copy, &box);
    EXPECT_TRUE(EqualRect(&box, &c.box)) << box.left << "," << box.top << "," << box.right << "," << box.bottom;
    // Right and bottom edges lie outside: for the rectangle (10, 5, 60, 30), (59, 29) is in while
    // (60, 29) and (10, 30) are out; for the two rectangles, (25, 5) falls in the gap.
    for (POINT p : c.inside) EXPECT_TRUE(PtInRegion(copy, p.x, p.y)) << "inside: " << p.x << "," << p.y;
    for (POINT p : c.outside) EXPECT_FALSE(PtInRegion(copy, p.x, p.y)) << "outside: " << p.x << "," << p.y;
    DeleteObject(copy);
  }
}

TEST_F(GuiRuntimeTest, TopmostStateFollowsTheSetting) {
  OpenBorderless(0, 100, 100, 42, 42);
  // The order true, false, true checks that topmost can be cleared and then set again.
  for (bool topmost : {true, false, true}) {
    SCOPED_TRACE(topmost);
    SetWindowTopmost(0, topmost, false);
    EXPECT_EQ((GetWindowExStyle(0) & WS_EX_TOPMOST) != 0, topmost);
  }
}

TEST_F(GuiRuntimeTest, ShowingAndAnimatingChangeVisibility) {
  // Starts invisible with an empty title, so the first step goes from hidden to shown.
  ASSERT_TRUE(OpenWindow(3, 100, 100, 42, 25, "", WindowBorderless | WindowInvisible, NoWindow));
  struct Step {
    const char* name;
    void (*action)();
    bool visible;
  };
  // ShowWindowCommand's result is whether the window was visible before the command, as each
  // expectation's message says.
  const Step steps[] = {
      {"show", [] { EXPECT_FALSE(ShowWindowCommand(3, ShowNormal)) << "was hidden"; }, true},
      {"hide", [] { EXPECT_TRUE(ShowWindowCommand(3, ShowHide)) << "was visible"; }, false},
      {"slide in", [] { AnimateWindowEffect(3, 250, AnimateSlide | AnimateVerticalPositive); }, true},
      {"slide out", [] { AnimateWindowEffect(3, 250, AnimateSlide | AnimateVerticalNegative | AnimateHide); }, false},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.action();
    EXPECT_EQ(WindowVisible(3), step.visible);
  }
}

TEST_F(GuiRuntimeTest, CloseRequestIsAnEventAndLeavesTheWindowOpen) {
  OpenBorderless(0, 100, 100, 42, 42);
  ASSERT_TRUE(OpenWindow(2, 300, 100, 200, 100, "Einstellungen", WindowCaption, NoWindow));
  // Drains the startup traffic so the loop sees only the posted close messages.
  TakeEvents();
  // Posted to window 2 first, then 0; the close requests must come back in that order.
  for (int window : {2, 0}) PostMessageA(WindowHandle(window), WM_CLOSE, 0, 0);
  std::vector<int> closed;
  // At most 100 zero-timeout passes; passes that give other events are skipped.
  for (int pass = 0; pass < 100 && closed.size() < 2; ++pass) {
    const Event event = WaitForEvent(0);
    if (event.code == EventCloseRequest) closed.push_back(event.window);
  }
  EXPECT_EQ(closed, (std::vector<int>{2, 0}));
  // A close request only reports; the runtime leaves both windows open.
  EXPECT_TRUE(WindowExists(0));
  EXPECT_TRUE(WindowExists(2));
}

TEST_F(GuiRuntimeTest, TimersTickAsEventsOfTheirWindow) {
  OpenBorderless(0, 100, 100, 42, 42);
  OpenBorderless(3, 200, 100, 42, 42);
  const struct {
    int window, timer;
  } cases[] = {{0, 1}, {3, 7}};
  for (const auto& c : cases) {
    SCOPED_TRACE("window " + std::to_string(c.window) + " timer " + std::to_string(c.timer));
    // A 20 ms interval; WaitForCode allows 3 seconds for the first tick.
    AddWindowTimer(c.window, c.timer, 20);
    const Event event = WaitForCode(EventTimer, std::chrono::seconds(3));
    EXPECT_EQ(event.code, EventTimer);
    EXPECT_EQ(event.window, c.window);
    EXPECT_EQ(event.number, c.timer);
    // KillTimer is called with the timer number as the window's Win32 timer id; the drain after it
    // keeps a late tick of this timer out of the next case.
    KillTimer(WindowHandle(c.window), static_cast<UINT_PTR>(c.timer));
    TakeEvents();
  }
}

TEST_F(GuiRuntimeTest, TimerOfAClosedWindowDoesNotTick) {
  // SetTimer without a window would make a thread timer that ticks as raw
  // WM_TIMER messages.
  AddWindowTimer(5, 1, 10);
  // With a 10 ms interval, a thread timer would have ticked several times within 200 ms.
  const Event event = WaitForCode(WM_TIMER, std::chrono::milliseconds(200));
  EXPECT_EQ(event.code, EventNone);
}

TEST_F(GuiRuntimeTest, IdleWaitLastsAboutTheTimeout) {
  OpenBorderless(0, 100, 100, 42, 42);
  TakeEvents();
  std::vector<double> waits;
  // 25 timed 2 ms waits; the median of the sorted times ignores a few waits stretched by
  // scheduling.
  for (int pass = 0; pass < 25; ++pass) {
    const auto start = Clock::now();
    const Event event = WaitForEvent(2);
    waits.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    EXPECT_EQ(event.code, EventNone);
  }
  std::sort(waits.begin(), waits.end());
  const double median = waits[waits.size() / 2];
  // At least 1 ms shows the wait blocks rather than returning at once; at most 20 ms leaves room
  // above the asked 2 ms.
  EXPECT_GE(median, 1.0) << "the wait must not spin";
  EXPECT_LE(median, 20.0);
}

// A wait for a message has no timeout: it ends with the next message, a
// timer's tick or one that another thread posts, and not before.
TEST_F(GuiRuntimeTest, WaitForAMessageEndsWithTheNextMessage) {
  OpenBorderless(0, 100, 100, 42, 42);
  TakeEvents();
  AddWindowTimer(0, 4, 30);
  // A message of the system's own (painting, say) may end a wait first; a
  // few such waits end long before the 30 ms tick if the wait had a timeout.
  Event tick;
  // At most five waits; a wait ended by a system message gives EventNone and is followed by
  // another.
  for (int wait = 0; wait < 5 && tick.code == EventNone; ++wait) tick = WaitForEvent(WaitForMessage);
  EXPECT_EQ(tick.code, EventTimer);
  EXPECT_EQ(tick.number, 4);
  KillTimer(WindowHandle(0), 4);
  TakeEvents();
  const HWND window = WindowHandle(0);
  // The other thread posts WM_APP after 50 ms; the wait on this thread must block until then and
  // then report no event for it.
  std::thread poster([window] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    PostMessageA(window, WM_APP, 0, 0);
  });
  EXPECT_EQ(WaitForEvent(WaitForMessage).code, EventNone) << "ended by the posted message";
  poster.join();
  // The wait must also have removed WM_APP from the queue.
  EXPECT_FALSE(MessageWaiting(WM_APP)) << "the message was taken";
}

// Filled by RecordingCallback: each WM_MOVE adds the window number and the message, then the
// client x and y of lParam as a second pair.
std::vector<std::pair<int, unsigned>> recorded;
// What RecordingCallback returns for WM_MOUSEACTIVATE and WM_CLOSE; every other message gets
// CallbackContinue.
std::intptr_t recordedAnswer = CallbackContinue;

std::intptr_t RecordingCallback(int window, unsigned message, std::uintptr_t, std::intptr_t lParam) {
  if (message == WM_MOVE) {
    recorded.emplace_back(window, message);
    // Casting through short keeps negative coordinates negative, for a window placed left of or
    // above the screen origin.
    recorded.emplace_back(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
  }
  return message == WM_MOUSEACTIVATE || message == WM_CLOSE ? recordedAnswer : CallbackContinue;
}

TEST_F(GuiRuntimeTest, CallbackSeesTheMoveOfAWindow) {
  OpenBorderless(0, 100, 100, 42, 42);
  // Both globals are reset because an earlier test may have left values in them.
  recorded.clear();
  recordedAnswer = CallbackContinue;
  // The callback is installed only after the window is open, so the move made by opening it is not
  // recorded.
  SetWindowCallback(RecordingCallback);
  SetWindowPosition(0, 300, 200);
  // The window number, WM_MOVE, then the new client origin.
  EXPECT_EQ(recorded, (std::vector<std::pair<int, unsigned>>{{0, WM_MOVE}, {300, 200}}));
}

TEST_F(GuiRuntimeTest, CallbackAnswerOverridesTheRuntime) {
  OpenBorderless(0, 100, 100, 42, 42);
  ASSERT_TRUE(OpenWindow(2, 300, 100, 200, 100, "Einstellungen", WindowCaption, NoWindow));
  SetWindowCallback(RecordingCallback);
  struct Case {
    const char* name;
    int window;
    std::intptr_t answer;
    LRESULT activation;  // what WM_MOUSEACTIVATE returns
    int closeEvent;      // what a sent WM_CLOSE leaves in the queue
  };
  // Every window activates on a click, as Windows' default has it.
  const Case cases[] = {
      {"borderless, runtime", 0, CallbackContinue, MA_ACTIVATE, EventCloseRequest},
      {"caption, runtime", 2, CallbackContinue, MA_ACTIVATE, EventCloseRequest},
      {"borderless, callback", 0, MA_ACTIVATEANDEAT, MA_ACTIVATEANDEAT, EventNone},
      {"caption, callback", 2, MA_NOACTIVATEANDEAT, MA_NOACTIVATEANDEAT, EventNone},
  };
  // Rows hold the answer the callback gives and the results it must cause; CallbackContinue leaves
  // the runtime's MA_ACTIVATE and its queued close request.
  TakeEvents();  // the focus that the second window took from the first
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    recordedAnswer = c.answer;
    HWND hwnd = WindowHandle(c.window);
    // An answer other than CallbackContinue becomes the message's result as it stands, e.g.
    // MA_ACTIVATEANDEAT for window 0.
    EXPECT_EQ(SendMessageA(hwnd, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(hwnd), MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN)),
              c.activation);
    // SendMessage runs the window procedure at once; with the callback answering, no close request
    // may be queued.
    SendMessageA(hwnd, WM_CLOSE, 0, 0);
    const Event event = WaitForEvent(0);
    EXPECT_EQ(event.code, c.closeEvent);
    if (c.closeEvent == EventCloseRequest) {
      EXPECT_EQ(event.window, c.window);
    }
    // Drains what the case left so the next case starts from an empty queue.
    TakeEvents();
  }
}

TEST_F(GuiRuntimeTest, ClickOnACanvasActivatesLikeItsWindow) {
  OpenBorderless(1, 100, 100, 84, 42);
  ASSERT_TRUE(CanvasOn(1, 0, 0, 0, 84, 42));
  ASSERT_TRUE(OpenWindow(2, 300, 100, 200, 100, "Einstellungen", WindowCaption, NoWindow));
  ASSERT_TRUE(CanvasOn(2, 12, 10, 10, 100, 20));
  const struct {
    const char* name;
    int window, gadget;
    LRESULT activation;
  } cases[] = {{"canvas on the bar", 1, 0, MA_ACTIVATE}, {"canvas on a dialog", 2, 12, MA_ACTIVATE}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Sent to the canvas child with its top window as the activation target; the canvas must
    // answer as that window does, MA_ACTIVATE.
    EXPECT_EQ(SendMessageA(GadgetHandle(c.gadget), WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(WindowHandle(c.window)),
                           MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN)),
              c.activation);
  }
}

TEST_F(GuiRuntimeTest, BackgroundColourFillsTheErasedClientArea) {
  OpenBorderless(0, 100, 100, 20, 10);
  const struct {
    const char* name;
    bool set;
    std::uint32_t colour;
  } cases[] = {
      {"system face before any colour", false, GetSysColor(COLOR_BTNFACE)},
      {"chosen colour", true, 0x336699},
      {"changed colour", true, 0x0000FF},
  };
  // Cases run in order: the first relies on no colour having been set yet, and the third replaces
  // the colour of the second.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.set) SetWindowBackgroundColour(0, c.colour);
    // A fresh 20 x 10 reader per case; WM_ERASEBKGND is pointed at its DC and two opposite corners
    // are read.
    PixelReader reader(20, 10);
    SendMessageA(WindowHandle(0), WM_ERASEBKGND, reinterpret_cast<WPARAM>(reader.dc()), 0);
    EXPECT_EQ(reader.Colour(0, 0), c.colour);
    EXPECT_EQ(reader.Colour(19, 9), c.colour);
  }
}

// The menu's target needs to know whether a release is still on its way.
TEST_F(GuiRuntimeTest, MessageWaitingSeesAMessageWithoutTakingIt) {
  OpenBorderless(0, 100, 100, 42, 42);
  TakeEvents();
  EXPECT_FALSE(MessageWaiting(WM_RBUTTONUP));
  // The release stays queued; MessageWaiting must find it by its code, not report a press instead,
  // and leave it in place.
  PostMessageA(WindowHandle(0), WM_RBUTTONUP, 0, MAKELPARAM(5, 5));
  EXPECT_TRUE(MessageWaiting(WM_RBUTTONUP));
  EXPECT_FALSE(MessageWaiting(WM_RBUTTONDOWN));
  EXPECT_TRUE(MessageWaiting(WM_RBUTTONUP)) << "looking took the message";
  // The release is taken only now; button messages carry -1 as their number.
  EXPECT_EQ(TakeEvents(), (EventList{{WM_RBUTTONUP, -1}}));
  EXPECT_FALSE(MessageWaiting(WM_RBUTTONUP));
}

// Application messages (OLE's, say) never pass as one of the runtime's events.
TEST_F(GuiRuntimeTest, ApplicationMessagesReadAsNoEvent) {
  OpenBorderless(0, 100, 100, 42, 42);
  TakeEvents();
  // The runtime's own event codes are posted as raw messages; none may be read as the event of
  // that code, EventWindowDrop included.
  for (int code : {EventCloseRequest, EventGadget, EventMenu, EventWindowDrop, EventTimer}) {
    PostMessageA(WindowHandle(0), static_cast<UINT>(code), 0, 0);
    EXPECT_EQ(WaitForEvent(0).code, EventNone) << code;
  }
}

TEST_F(GuiRuntimeTest, CommandsBecomeMenuAndGadgetEvents) {
  ASSERT_TRUE(OpenWindow(2, 300, 100, 200, 100, "Einstellungen", WindowCaption, NoWindow));
  ASSERT_EQ(CreateButton(17, 10, 10, 80, 24, "Speichern"), 17);
  HWND button = GadgetHandle(17);
  // A child button with id 99 made straight through Win32, so the runtime knows no gadget for it.
  HWND stranger = CreateWindowExA(0, "BUTTON", "", WS_CHILD, 10, 40, 80, 24, WindowHandle(2),
                                  reinterpret_cast<HMENU>(99), GetModuleHandleA(nullptr), nullptr);
  TakeEvents();
  struct Case {
    const char* name;
    WPARAM wParam;
    HWND control;
    EventList events;
  };
  const Case cases[] = {
      {"menu item 0", MAKEWPARAM(0, 0), nullptr, {{EventMenu, 0}}},
      {"menu item 2", MAKEWPARAM(2, 0), nullptr, {{EventMenu, 2}}},
      {"button click", MAKEWPARAM(17, BN_CLICKED), button, {{EventGadget, 17}}},
      {"control that is no gadget", MAKEWPARAM(99, BN_CLICKED), stranger, {}},
  };
  // A WM_COMMAND without a control is a menu event numbered by the id in the low word; from gadget
  // 17 it is a gadget event; from the unknown control it gives nothing.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PostMessageA(WindowHandle(2), WM_COMMAND, c.wParam, reinterpret_cast<LPARAM>(c.control));
    const EventList events = TakeEvents();
    EXPECT_EQ(events, c.events) << Describe(events);
  }
}

TEST_F(GuiRuntimeTest, MouseButtonsPassThroughAndCanvasesReportAfterwards) {
  OpenBorderless(1, 100, 100, 84, 42);
  ASSERT_TRUE(CanvasOn(1, 0, 0, 0, 84, 42));
  ASSERT_TRUE(OpenWindow(2, 300, 100, 200, 100, "Einstellungen", WindowCaption, NoWindow));
  ASSERT_EQ(CreateButton(17, 10, 10, 80, 24, "Speichern"), 17);
  HWND button = GadgetHandle(17);
  TakeEvents();
  struct Case {
    const char* name;
    HWND target;
    std::vector<UINT> messages;
    EventList events;
  };
  // A canvas reports each mouse message followed by a gadget event for gadget 0, while a plain
  // window gives the messages alone.
  const Case cases[] = {
      {"canvas left release", GadgetHandle(0), {WM_LBUTTONUP}, {{WM_LBUTTONUP, -1}, {EventGadget, 0}}},
      {"canvas right release", GadgetHandle(0), {WM_RBUTTONUP}, {{WM_RBUTTONUP, -1}, {EventGadget, 0}}},
      {"canvas presses", GadgetHandle(0), {WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_LBUTTONDBLCLK},
       {{WM_LBUTTONDOWN, -1}, {EventGadget, 0}, {WM_RBUTTONDOWN, -1}, {EventGadget, 0}, {WM_LBUTTONDBLCLK, -1},
        {EventGadget, 0}}},
      {"window click", WindowHandle(1), {WM_LBUTTONDOWN, WM_LBUTTONUP}, {{WM_LBUTTONDOWN, -1}, {WM_LBUTTONUP, -1}}},
      // A click on a push button arrives as the button's gadget event only.
      {"button click", button, {WM_LBUTTONDOWN, WM_LBUTTONUP}, {{WM_LBUTTONDOWN, -1}, {EventGadget, 17}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All messages of a case are posted together and then drained; the events keep the order of
    // the posts.
    for (UINT message : c.messages) PostMessageA(c.target, message, 0, MAKELPARAM(5, 5));
    const EventList events = TakeEvents();
    EXPECT_EQ(events, c.events) << Describe(events);
  }
}

TEST_F(GuiRuntimeTest, EventQueuedDuringTheWaitLeavesTheMessageItsTurn) {
  OpenBorderless(0, 100, 100, 42, 42);
  OpenBorderless(1, 100, 200, 42, 42);
  TakeEvents();
  const HWND back = WindowHandle(0), icons = WindowHandle(1);
  // A message sent from another thread runs inside the next wait, before the
  // posted release is taken.
  std::thread other([back, icons] {
    PostMessageA(icons, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    SendMessageA(back, WM_CLOSE, 0, 0);
  });
  const auto end = Clock::now() + std::chrono::seconds(3);
  // Spins, for at most 3 seconds, until the other thread's SendMessage is pending for this thread,
  // so the first wait of TakeEvents has to run it.
  while (!(HIWORD(GetQueueStatus(QS_SENDMESSAGE)) & QS_SENDMESSAGE) && Clock::now() < end) {
    std::this_thread::yield();
  }
  const EventList events = TakeEvents();
  // Joined only after TakeEvents: the other thread's SendMessage blocks until this thread has
  // handled it.
  other.join();
  // Both arrive, in the order the window procedures made them.
  EXPECT_EQ(events, (EventList{{EventCloseRequest, -1}, {WM_LBUTTONUP, -1}})) << Describe(events);
}

TEST_F(GuiRuntimeTest, CanvasCaptureEndsWithReleaseOrDisabling) {
  OpenBorderless(1, 100, 100, 84, 42);
  ASSERT_TRUE(CanvasOn(1, 0, 0, 0, 84, 42));
  HWND canvas = GadgetHandle(0);
  struct Case {
    const char* name;
    void (*end)(HWND canvas);
  };
  const Case cases[] = {
      {"release", [](HWND h) { PostMessageA(h, WM_LBUTTONUP, 0, MAKELPARAM(5, 5)); }},
      {"disable", [](HWND) { EnableGadget(0, false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts with the canvas enabled; the disable case leaves it disabled, which the
    // check after the loop confirms.
    EnableGadget(0, true);
    EXPECT_TRUE(IsWindowEnabled(canvas));
    // The press is drained so the runtime handles it and the canvas takes the capture.
    PostMessageA(canvas, WM_LBUTTONDOWN, 0, MAKELPARAM(5, 5));
    TakeEvents();
    EXPECT_EQ(GetCapture(), canvas) << "a left press on the canvas takes the capture";
    c.end(canvas);
    TakeEvents();
    EXPECT_NE(GetCapture(), canvas);
  }
  EXPECT_FALSE(IsWindowEnabled(canvas));
}

TEST_F(GuiRuntimeTest, CanvasShowsWhatWasDrawn) {
  OpenBorderless(1, 200, 200, 60, 30);
  ASSERT_TRUE(CanvasOn(1, 0, 0, 0, 60, 30));
  // The pixels are written in place between StartCanvasDrawing and StopCanvasDrawing; the stop
  // hands the picture to the window.
  const PixelView view = StartCanvasDrawing(0);
  ASSERT_NE(view.pixels, nullptr);
  ASSERT_EQ(view.width, 60);
  ASSERT_EQ(view.height, 30);
  for (int y = 0; y < 30; ++y) {
    // The left half x < 30 gets one colour and the right half the other; the cases probe both
    // sides of x = 30 and the two single pixels set next.
    for (int x = 0; x < 60; ++x) view.At(x, y) = PixelFromColour(x < 30 ? 0x0000FF : 0xFF0000);
  }
  view.At(10, 20) = PixelFromColour(0x00FF00);
  view.At(59, 29) = PixelFromColour(0xFF00FF);
  StopCanvasDrawing(0);

  // What the canvas window shows, read from its own DC.
  PixelReader reader(60, 30);
  // Reads what the canvas window shows from its own DC, not from the pixel buffer.
  reader.CopyFromWindow(GadgetHandle(0));
  const struct {
    int x, y;
    std::uint32_t colour;
  } cases[] = {{0, 0, 0x0000FF}, {29, 29, 0x0000FF}, {30, 0, 0xFF0000}, {10, 20, 0x00FF00}, {59, 29, 0xFF00FF}};
  for (const auto& c : cases) {
    EXPECT_EQ(reader.Colour(c.x, c.y), c.colour) << "at " << c.x << "," << c.y;
  }
}

// Counts the paint messages of one window, which still paints as before.
struct PaintCounter {
  // Static because the window procedure receives no object; only one counter can be active at a
  // time.
  static inline int paints = 0;
  static inline WNDPROC original = nullptr;
  static LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) ++paints;
    // Every message is forwarded to the saved procedure, so the window still paints.
    return CallWindowProcA(original, hwnd, message, wParam, lParam);
  }
  explicit PaintCounter(HWND hwnd) {
    paints = 0;
    // Replaces the window procedure and keeps the old one to forward to; the window goes away with
    // the runtime in TearDown.
    original = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&PaintCounter::Procedure)));
  }
};

TEST_F(GuiRuntimeTest, CanvasHandsOnlyAChangedPictureToItsWindow) {
  OpenBorderless(1, 200, 200, 60, 30);
  ASSERT_TRUE(CanvasOn(1, 0, 0, 0, 60, 30));
  // Gets the pending first paint out of the way before counting starts, so only paints caused by
  // drawing are counted.
  UpdateWindow(GadgetHandle(0));
  const PaintCounter counter(GadgetHandle(0));
  const PixelView view = StartCanvasDrawing(0);
  ASSERT_NE(view.pixels, nullptr);
  FillRectangle(view, 0, 0, 60, 30, PixelFromColour(0x000000));
  StopCanvasDrawing(0);
  EXPECT_EQ(PaintCounter::paints, 1) << "a new canvas shows its first picture";
  struct Step {
    const char* name;
    int x, y;
    std::uint32_t colour;
    bool painted;
  };
  // Every step sets one pixel of the black picture and shows it.
  const Step steps[] = {
      {"same picture", 0, 0, 0x000000, false},
      {"first pixel changed", 0, 0, 0x3366CC, true},
      {"same again", 0, 0, 0x3366CC, false},
      {"last pixel changed", 59, 29, 0x00FF00, true},
      {"a pixel set to what it holds", 30, 15, 0x000000, false},
      {"last pixel changed back", 59, 29, 0x000000, true},
  };
  PixelReader reader(60, 30);
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    PaintCounter::paints = 0;
    // Each step draws a single pixel and stops; only a picture that differs from the one shown may
    // cause a paint, so setting (30, 15) to black on a black picture paints nothing.
    StartCanvasDrawing(0).At(step.x, step.y) = PixelFromColour(step.colour);
    StopCanvasDrawing(0);
    EXPECT_EQ(PaintCounter::paints, step.painted ? 1 : 0);
    reader.CopyFromWindow(GadgetHandle(0));
    // Even when no paint happens, the window shows the latest picture.
    EXPECT_EQ(reader.Colour(step.x, step.y), step.colour) << "the window shows the picture";
  }
}

TEST_F(GuiRuntimeTest, CanvasBitmapFollowsTheGadgetSize) {
  OpenBorderless(1, 200, 200, 60, 30);
  ASSERT_TRUE(CanvasOn(1, 0, 0, 0, 60, 30));
  // Marks pixel (5, 5) so each case can see whether the bitmap survived the resize.
  StartCanvasDrawing(0).At(5, 5) = 0xFF123456;
  struct Case {
    const char* name;
    int width, height;
    bool kept;  // the drawing survives
  };
  const Case cases[] = {
      {"same size", 60, 30, true},
      {"wider", 80, 30, false},
      {"empty", 0, 30, false},
      {"back", 60, 30, false},
  };
  // Cases run in order: the same size keeps the mark, a wider bitmap starts at zero, width 0 gives
  // no pixels, and going back to 60 x 30 does not bring the mark back.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetGadgetBounds(0, 0, 0, c.width, c.height);
    RECT client{};
    GetClientRect(GadgetHandle(0), &client);
    EXPECT_EQ(client.right, c.width);
    const PixelView view = StartCanvasDrawing(0);
    // A zero width gives no pixels; the case skips StopCanvasDrawing because nothing was started.
    if (c.width == 0) {
      EXPECT_EQ(view.pixels, nullptr);
      continue;
    }
    ASSERT_NE(view.pixels, nullptr);
    EXPECT_EQ(view.width, c.width);
    EXPECT_EQ(view.height, c.height);
    EXPECT_EQ(view.At(5, 5), c.kept ? 0xFF123456u : 0u);
    StopCanvasDrawing(0);
  }
  // Gadget 9 was never made, so there are no pixels.
  EXPECT_EQ(StartCanvasDrawing(9).pixels, nullptr) << "no such gadget";
}

TEST_F(GuiRuntimeTest, ForegroundWindowMapsToItsNumber) {
  OpenBorderless(0, 100, 100, 42, 42);
  ASSERT_TRUE(OpenWindow(2, 300, 100, 200, 100, "Einstellungen", WindowCaption, NoWindow));
  // A visible popup made straight through Win32, so it has no number in the runtime's table.
  HWND stranger = CreateWindowExA(0, "STATIC", "fremd", WS_POPUP | WS_VISIBLE, 600, 100, 50, 50, nullptr, nullptr,
                                  GetModuleHandleA(nullptr), nullptr);
  ASSERT_NE(stranger, nullptr);
  struct Case {
    const char* name;
    void (*bring)(HWND stranger);
    int expected;
  };
  const Case cases[] = {
      {"configuration window", [](HWND) { BringToForeground(2); }, 2},
      {"bar", [](HWND) { BringToForeground(0); }, 0},
      {"window not of the program", [](HWND h) { SetForegroundWindow(h); }, NoWindow},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.bring(stranger);
    // The foreground HWND maps back to its window number, or NoWindow for a window the runtime
    // does not know.
    EXPECT_EQ(ForegroundWindow(), c.expected);
  }
  DestroyWindow(stranger);
}

TEST_F(GuiRuntimeTest, MousePositionIsRelativeToTheClientAreaOrMinusOne) {
  OpenBorderless(0, 100, 100, 200, 50);
  ASSERT_TRUE(OpenWindow(2, 400, 300, 200, 100, "Einstellungen", WindowCaption, NoWindow));
  // The screen position of window 2's client origin, which the frame and caption push away from
  // the outer corner.
  POINT captionClient{0, 0};
  ClientToScreen(WindowHandle(2), &captionClient);
  struct Case {
    const char* name;
    int window;
    POINT cursor;
    int x, y;
  };
  // Window 0 spans (100, 100) to (300, 150), so screen (150, 120) is client (50, 20); right and
  // bottom edges lie outside, so (299, 149) is (199, 49) while (300, 120) and (150, 150) give -1.
  const Case cases[] = {
      {"inside", 0, {150, 120}, 50, 20},
      {"top left corner", 0, {100, 100}, 0, 0},
      {"bottom right corner", 0, {299, 149}, 199, 49},
      {"right of it", 0, {300, 120}, -1, -1},
      {"below it", 0, {150, 150}, -1, -1},
      {"above and left", 0, {50, 50}, -1, -1},
      {"caption window's client origin", 2, captionClient, 0, 0},
      {"on the caption", 2, {captionClient.x + 10, captionClient.y - 5}, -1, -1},
      {"window not open", 5, {150, 120}, -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case moves the real cursor and then lets one pass read it.
    ASSERT_TRUE(SetCursorPos(c.cursor.x, c.cursor.y));
    WaitForEvent(0);  // the mouse is read once a pass
    EXPECT_EQ(WindowMouseX(c.window), c.x);
    EXPECT_EQ(WindowMouseY(c.window), c.y);
  }
}

// Under Wine every read of the mouse costs calls to the wineserver, so a pass
// reads it once; the next wait, or a modal loop, makes the next read ask again.
TEST_F(GuiRuntimeTest, MouseIsReadOnceAPass) {
  OpenBorderless(0, 100, 100, 200, 50);
  ASSERT_TRUE(SetCursorPos(150, 120));
  WaitForEvent(0);
  EXPECT_EQ(WindowMouseX(0), 50);
  ASSERT_TRUE(SetCursorPos(160, 130));
  // Without a wait since the move, the reading of the last pass stays; CursorPosition returns that
  // same (150, 120).
  EXPECT_EQ(WindowMouseX(0), 50) << "a later read in the same pass";
  EXPECT_EQ(CursorPosition(), (Point{150, 120}));
  WaitForEvent(0);
  // The next pass reads (160, 130), which is client (60, 30).
  EXPECT_EQ(WindowMouseX(0), 60);
  EXPECT_EQ(WindowMouseY(0), 30);
  ASSERT_TRUE(SetCursorPos(170, 140));
  AnimateWindowEffect(0, 10, AnimateActivate | AnimateCenter);  // visible already: returns at once
  // After the animation the cursor at (170, 140) reads as client x 70.
  EXPECT_EQ(WindowMouseX(0), 70) << "after a modal loop";
}

TEST_F(GuiRuntimeTest, SystemMoveLoopMovesTheWindowWithThePointer) {
  OpenBorderless(0, 500, 500, 100, 40);
  // The loop measures from the position of the last message taken.
  SetCursorPos(510, 510);
  // The drained WM_NULL is taken with the cursor at (510, 510), which becomes the loop's starting
  // point.
  PostMessageA(WindowHandle(0), WM_NULL, 0, 0);
  TakeEvents();
  SetCursorPos(560, 530);
  // The cursor is now at (560, 530), 50 right of and 20 below the start; the queued move drives
  // the loop and the release ends it.
  PostMessageA(WindowHandle(0), WM_MOUSEMOVE, 0, MAKELPARAM(60, 30));
  PostMessageA(WindowHandle(0), WM_LBUTTONUP, 0, MAKELPARAM(60, 30));
  RunSystemMoveLoop(0);
  // The window moves by the same (50, 20) from (500, 500) and keeps its 100 x 40 size.
  EXPECT_EQ(WindowRect(0), (Rect{550, 520, 650, 560}));
}

TEST_F(GuiRuntimeTest, ReleaseDestroysEverythingAndStartsAfresh) {
  OpenBorderless(0, 100, 100, 42, 42);
  ASSERT_TRUE(CanvasOn(0, 0, 0, 0, 42, 42));
  const HWND window = WindowHandle(0), canvas = GadgetHandle(0);
  // Sending WM_CLOSE leaves a close request queued inside the runtime.
  SendMessageA(window, WM_CLOSE, 0, 0);  // leaves a close request queued
  SetWindowCallback(RecordingCallback);

  ReleaseGuiRuntime();
  EXPECT_FALSE(IsWindow(window));
  EXPECT_FALSE(IsWindow(canvas));
  InitGuiRuntime();
  EXPECT_FALSE(WindowExists(0));
  EXPECT_EQ(GadgetHandle(0), nullptr);
  // The close request from before the release is not delivered by the new runtime.
  EXPECT_EQ(WaitForEvent(0).code, EventNone);
  // The callback set before the release is gone too.
  EXPECT_EQ(Gui().callback, nullptr);
  // Number 0 can be opened again in the fresh runtime.
  OpenBorderless(0, 100, 100, 42, 42);
}

// One display of 1920 x 1080 and no taskbar: the work area is the whole screen.
TEST(ScreenTest, OneDisplayWhoseWorkAreaIsTheWholeScreen) {
  const std::vector<DisplayInfo> displays = ConnectedDisplays();
  ASSERT_EQ(displays.size(), 1u);
  const Rect screen{0, 0, DesktopWidth(), DesktopHeight()};
  EXPECT_EQ(displays[0].bounds, screen);
  EXPECT_EQ(displays[0].workArea, screen);
  EXPECT_TRUE(displays[0].primary);
  EXPECT_EQ(displays[0].dpi, PrimaryDisplayDpi());
  // rfind at position 0 tests a prefix: the name must start with \\.\DISPLAY, each backslash
  // doubled in the literal.
  EXPECT_EQ(displays[0].name.rfind("\\\\.\\DISPLAY", 0), 0u) << displays[0].name;
}

// Injects one mouse button event with zero offsets, so it acts where the cursor stands.
void SendMouseButton(DWORD flag) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dwFlags = flag;
  SendInput(1, &input, sizeof(input));
}

// GetAsyncKeyState counts the press of a click that ended before the look, once.
TEST_F(GuiRuntimeTest, LeftButtonReadsAsPressedWhileHeldAndOnceAfterAClick) {
  OpenBorderless(0, 100, 100, 200, 50);
  SetCursorPos(150, 120);
  TakeEvents();
  SendMouseButton(MOUSEEVENTF_LEFTDOWN);
  EXPECT_EQ(WaitForCode(WM_LBUTTONDOWN, std::chrono::seconds(3)).code, WM_LBUTTONDOWN);
  // Read after the press message has arrived; a second read while the button is held stays true.
  EXPECT_TRUE(LeftButtonPressed());
  EXPECT_TRUE(LeftButtonPressed()) << "still held";
  SendMouseButton(MOUSEEVENTF_LEFTUP);
  EXPECT_EQ(WaitForCode(WM_LBUTTONUP, std::chrono::seconds(3)).code, WM_LBUTTONUP);
  // The press was already counted by the reads while held, so after the release it reads false.
  EXPECT_FALSE(LeftButtonPressed());
  // Press and release are injected back to back, and only the release is waited for.
  SendMouseButton(MOUSEEVENTF_LEFTDOWN);
  SendMouseButton(MOUSEEVENTF_LEFTUP);
  EXPECT_EQ(WaitForCode(WM_LBUTTONUP, std::chrono::seconds(3)).code, WM_LBUTTONUP);
  EXPECT_TRUE(LeftButtonPressed()) << "a whole click between two looks";
  EXPECT_FALSE(LeftButtonPressed()) << "the press counts once";
}

// Events until a button's press or release is among them, or the deadline.
bool WaitForButtonMessage(bool down, std::chrono::milliseconds deadline) {
  const auto end = Clock::now() + deadline;
  while (Clock::now() < end) {
    const int code = WaitForEvent(2).code;
    // Either button counts, since which message Wine makes for the swapped buttons is not fixed;
    // other events are dropped.
    if (down ? (code == WM_LBUTTONDOWN || code == WM_RBUTTONDOWN) : (code == WM_LBUTTONUP || code == WM_RBUTTONUP)) {
      return true;
    }
  }
  return false;
}

// With the buttons swapped, as a left-handed user has them, the physical
// right button is the one whose messages are the left button's on Windows.
// GetAsyncKeyState reads the physical buttons, here as on Windows, and the
// runtime maps them through SM_SWAPBUTTON. Wine itself does not swap the
// messages of injected input, so which message comes is not asserted.
TEST_F(GuiRuntimeTest, SwappedButtonsAreReadThroughTheSwap) {
  OpenBorderless(0, 100, 100, 200, 50);
  SetCursorPos(150, 120);
  TakeEvents();
  struct SwapForTheTest {
    // Swaps the buttons and keeps the earlier state that SwapMouseButton returns; the destructor
    // puts it back even when an ASSERT ends the test early.
    BOOL before = SwapMouseButton(TRUE);
    ~SwapForTheTest() { SwapMouseButton(before); }
  } swap;
  ASSERT_NE(GetSystemMetrics(SM_SWAPBUTTON), 0);
  const struct {
    const char* name;
    DWORD down, up;
    bool left, right;
  } cases[] = {
      {"physical right button", MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP, true, false},
      {"physical left button", MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LeftButtonPressed();  // clears the "pressed since the last look" bit
    SendMouseButton(c.down);
    ASSERT_TRUE(WaitForButtonMessage(true, std::chrono::seconds(3)));
    // Under the swap the physical right button reads as the left press and the physical left
    // button as the right hold.
    EXPECT_EQ(RightButtonHeld(), c.right);
    EXPECT_EQ(LeftButtonPressed(), c.left);
    SendMouseButton(c.up);
    ASSERT_TRUE(WaitForButtonMessage(false, std::chrono::seconds(3)));
    // Once the button is released, the right button reads as not held in either case.
    EXPECT_FALSE(RightButtonHeld());
  }
}

}  // namespace
