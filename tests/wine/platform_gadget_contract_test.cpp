// The gadget contract on the Win32 layer, driven by real input.
#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>

#include "contract/gadget_contract.h"
#include "platform/win32/window_table.h"

namespace {

// Injects one mouse event with zero offsets and no absolute flag, so only the flags matter and any
// button acts wherever the cursor already stands.
void SendMouse(DWORD flags) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dwFlags = flags;
  SendInput(1, &input, sizeof(input));
}

// Injects a single press or release of a virtual key; each caller sends both halves, so no key is
// left down after a step.
void SendKey(WORD key, bool up) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = key;
  input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
  SendInput(1, &input, sizeof(input));
}

// Performs the contract's steps with real SendInput events and reads the results back through the
// runtime: the window table for focus, WaitForEvent for events.
class Win32Backend : public gadget_contract::Backend {
 public:
  Point ClientToScreen(int window, int x, int y) override {
    POINT point{x, y};
    ::ClientToScreen(WindowHandle(window), &point);
    return {point.x, point.y};
  }
  void Park() override { SetCursorPos(5, 5); }
  // A move of no distance reports the mouse where the cursor now stands.
  void Move(Point point) override {
    SetCursorPos(point.x, point.y);
    SendMouse(MOUSEEVENTF_MOVE);
  }
  void LeftDown(Point point) override {
    // The cursor is moved first so the press lands on point and not on wherever an earlier step
    // left it.
    Move(point);
    SendMouse(MOUSEEVENTF_LEFTDOWN);
  }
  void LeftUp(Point point) override {
    Move(point);
    SendMouse(MOUSEEVENTF_LEFTUP);
  }
  void Tab(bool backwards) override {
    // Shift goes down before the Tab and comes up after it, so the Tab is read as Shift+Tab.
    if (backwards) SendKey(VK_SHIFT, false);
    SendKey(VK_TAB, false);
    SendKey(VK_TAB, true);
    if (backwards) SendKey(VK_SHIFT, true);
  }
  void Key(gadget_contract::Key key) override {
    // Any key other than Escape and Enter maps to Space.
    const WORD virtualKey = key == gadget_contract::Key::Escape  ? VK_ESCAPE
                            : key == gadget_contract::Key::Enter ? VK_RETURN
                                                                 : VK_SPACE;
    SendKey(virtualKey, false);
    SendKey(virtualKey, true);
  }
  int FocusedGadget() override { return GadgetNumber(GetFocus()); }
  void Drain() override {
    // Zero-timeout waits until one reports EventNone, so events left over from earlier steps are
    // not seen by the next case.
    while (WaitForEvent(0).code != EventNone) {
    }
  }
  // done is asked before every wait, starting with an empty list, and 2 ms waits continue until it
  // accepts or 10 seconds pass; on timeout the events gathered so far are returned and the
  // caller's check decides.
  std::vector<Event> TakeEventsUntil(const std::function<bool(const std::vector<Event>&)>& done) override {
    std::vector<Event> events;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done(events) && std::chrono::steady_clock::now() < end) {
      const Event event = WaitForEvent(2);
      if (event.code != EventNone) events.push_back(event);
    }
    return events;
  }
};

class GadgetContractTest : public ::testing::Test {
 protected:
  // Every test gets its own runtime, so windows and gadgets of one test never carry into the next.
  void SetUp() override { InitGuiRuntime(); }
  void TearDown() override { ReleaseGuiRuntime(); }
};

TEST_F(GadgetContractTest, CasesOfTheTable) {
  Win32Backend backend;
  gadget_contract::RunCases(backend);
}

TEST_F(GadgetContractTest, NumbersDataAndLifetime) { gadget_contract::RunLifetimeChecks(); }

TEST_F(GadgetContractTest, HotkeyControlKeepsItsCombination) { gadget_contract::RunHotkeyControlChecks(); }

}  // namespace
