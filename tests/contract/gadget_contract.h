// One table of gadget cases for both backends: natively on the simulated
// desktop and under wine64 on the Win32 layer. A backend gives the input and
// the main loop's wait; the table gives what must come of them. When the two
// differ, the sim is wrong.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/gui.h"
#include "platform/region.h"
#include "platform/windows_values.h"

namespace gadget_contract {

enum class Key { Escape, Enter, Space };

// The input and the wait, as each backend has them. Points are in screen
// coordinates.
class Backend {
 public:
  virtual ~Backend() = default;
  virtual Point ClientToScreen(int window, int x, int y) = 0;
  // Puts the mouse where no gadget is, without reporting it.
  virtual void Park() = 0;
  virtual void Move(Point point) = 0;
  virtual void LeftDown(Point point) = 0;
  virtual void LeftUp(Point point) = 0;
  virtual void Tab(bool backwards) = 0;
  virtual void Key(Key key) = 0;
  virtual int FocusedGadget() = 0;
  // Takes the events that are there now, without waiting for more.
  virtual void Drain() = 0;
  // Takes the main loop's events until `done` holds for them, or until time
  // is up where input takes time to arrive.
  virtual std::vector<Event> TakeEventsUntil(const std::function<bool(const std::vector<Event>&)>& done) = 0;
};

constexpr int Window = 2;

// The gadgets of every case; gadget 3 is made before gadget 2, so that the
// Tab order is seen to follow creation rather than numbers.
enum : int { Group = 1, BoxB = 2, BoxA = 3, Label = 4, Canvas = 5, Slider = 6, List = 7, Button = 8 };

inline void FillWindow() {
  ASSERT_TRUE(OpenWindow(Window, 200, 200, 300, 200, "Vorlix - Vertrag", WindowCaption, NoWindow));
  ASSERT_EQ(CreateGroupBox(Group, 10, 10, 280, 100, "Gruppe"), Group);
  ASSERT_EQ(CreateCheckBox(BoxA, 20, 30, 120, 20, "Box A"), BoxA);
  ASSERT_EQ(CreateCheckBox(BoxB, 20, 55, 120, 20, "Box B"), BoxB);
  ASSERT_EQ(CreateLabel(Label, 150, 30, 80, 20, "Text"), Label);
  ASSERT_EQ(CreateCanvas(Canvas, 150, 60, 100, 20), Canvas);
  ASSERT_EQ(CreateTrackBar(Slider, 20, 120, 120, 25, 1, 255), Slider);
  ASSERT_EQ(CreateDropDownList(List, 150, 120, 100, 20), List);
  for (const char* item : {"Eins", "Zwei", "Drei"}) AddGadgetItem(List, item);
  ASSERT_EQ(CreateButton(Button, 20, 160, 100, 30, "Knopf"), Button);
  BringToForeground(Window);
}

// An event as the table states it; x and y only for a canvas's left button up.
struct Seen {
  int code = 0;
  int gadget = -1;
  int type = 0;
  int x = 0, y = 0;
  bool operator==(const Seen&) const = default;
};

inline std::string Describe(const std::vector<Seen>& events) {
  std::string text;
  for (const Seen& e : events) {
    text += "(" + std::to_string(e.code) + " g" + std::to_string(e.gadget) + " t" + std::to_string(e.type);
    if (e.type == CanvasLeftButtonUp) text += " at " + std::to_string(e.x) + "," + std::to_string(e.y);
    text += ") ";
  }
  return text.empty() ? "none" : text;
}

enum class Action { Move, LeftDown, LeftUp, Tab, ShiftTab, Escape, Enter, Space, SetState, CanvasTabStop };

struct Step {
  Action action;
  int x = 0, y = 0;  // in the window's client area; SetState: gadget, value
  std::vector<Seen> events;
  int focus = NoGadget;  // the gadget with the focus afterwards
  int state = 0;         // SetState: what the gadget then gives
};

struct Case {
  std::string name;
  std::vector<Step> steps;
  std::vector<std::pair<int, int>> states;  // gadget and its state at the end
};

constexpr int Down = static_cast<int>(MessageLeftButtonDown);
constexpr int Up = static_cast<int>(MessageLeftButtonUp);

inline Seen Gadget(int gadget, int type, int x = 0, int y = 0) { return {EventGadget, gadget, type, x, y}; }
inline Seen Message(int code) { return {code, -1, 0, 0, 0}; }
inline const Seen CloseRequest{EventCloseRequest, -1, 0, 0, 0};

// Canvas at (150, 60) 100 x 20, check box A at (20, 30), the label at (150, 30),
// the button at (20, 160); (250, 180) is the window's bare background.
inline const std::vector<Case>& Cases() {
  static const std::vector<Case> cases = {
      {"check box click",
       {{Action::LeftDown, 30, 40, {Message(Down)}, BoxA}, {Action::LeftUp, 30, 40, {Gadget(BoxA, GadgetChanged)}, BoxA}},
       {{BoxA, 1}, {BoxB, 0}}},
      {"check box pressed, released outside",
       {{Action::LeftDown, 30, 40, {Message(Down)}, BoxA}, {Action::LeftUp, 250, 180, {Message(Up)}, BoxA}},
       {{BoxA, 0}}},
      {"button click",
       {{Action::LeftDown, 40, 170, {Message(Down)}, Button},
        {Action::LeftUp, 40, 170, {Gadget(Button, GadgetChanged)}, Button}},
       {}},
      {"label and window background pass the mouse through",
       {{Action::LeftDown, 160, 35, {Message(Down)}},
        {Action::LeftUp, 160, 35, {Message(Up)}},
        {Action::LeftDown, 250, 180, {Message(Down)}},
        {Action::LeftUp, 250, 180, {Message(Up)}}},
       {}},
      {"canvas enter, click and leave",
       {{Action::Move, 155, 70, {Gadget(Canvas, CanvasMouseEnter)}},
        {Action::LeftDown, 155, 70, {Message(Down), Gadget(Canvas, CanvasLeftButtonDown)}},
        {Action::LeftUp, 160, 75, {Message(Up), Gadget(Canvas, CanvasLeftButtonUp, 10, 15)}},
        {Action::Move, 250, 180, {Gadget(Canvas, CanvasMouseLeave)}}},
       {}},
      {"canvas keeps the capture to a release outside it",
       {{Action::Move, 155, 70, {Gadget(Canvas, CanvasMouseEnter)}},
        {Action::LeftDown, 155, 70, {Message(Down), Gadget(Canvas, CanvasLeftButtonDown)}},
        {Action::LeftUp, 100, 180, {Message(Up), Gadget(Canvas, CanvasLeftButtonUp, -50, 120)}}},
       {}},
      {"canvas released on after a press on the background",
       {{Action::LeftDown, 250, 180, {Message(Down)}},
        {Action::LeftUp, 155, 70, {Message(Up), Gadget(Canvas, CanvasLeftButtonUp, 5, 10)}}},
       {}},
      {"states as numbers, no events",
       {{Action::SetState, BoxA, 5, {}, NoGadget, 1},
        {Action::SetState, BoxA, 0, {}, NoGadget, 0},
        {Action::SetState, BoxB, -1, {}, NoGadget, 1},
        {Action::SetState, Slider, 200, {}, NoGadget, 200},
        {Action::SetState, Slider, 300, {}, NoGadget, 255},
        {Action::SetState, Slider, 0, {}, NoGadget, 1},
        {Action::SetState, List, 1, {}, NoGadget, 1},
        {Action::SetState, List, 2, {}, NoGadget, 2},
        {Action::SetState, List, 3, {}, NoGadget, -1},
        {Action::SetState, List, 0, {}, NoGadget, 0},
        {Action::SetState, List, -1, {}, NoGadget, -1},
        {Action::SetState, Label, 1, {}, NoGadget, 0},
        {Action::SetState, Canvas, 1, {}, NoGadget, 0}},
       {{BoxA, 0}, {BoxB, 1}, {Slider, 1}, {List, -1}}},
      {"Tab follows the order of creation over the Tab stops",
       {{Action::Tab, 0, 0, {}, BoxA},
        {Action::Tab, 0, 0, {}, BoxB},
        {Action::Tab, 0, 0, {}, Slider},
        {Action::Tab, 0, 0, {}, List},
        {Action::Tab, 0, 0, {}, Button},
        {Action::Tab, 0, 0, {}, BoxA},
        {Action::ShiftTab, 0, 0, {}, Button},
        {Action::ShiftTab, 0, 0, {}, List}},
       {}},
      {"a canvas made a Tab stop takes its place in the order of creation and is pressed by Space and Enter",
       {{Action::CanvasTabStop, 0, 0, {}, NoGadget},
        {Action::Tab, 0, 0, {}, BoxA},
        {Action::Tab, 0, 0, {}, BoxB},
        {Action::Tab, 0, 0, {}, Canvas},
        {Action::Space, 0, 0, {Gadget(Canvas, CanvasKeyPress)}, Canvas},
        {Action::Enter, 0, 0, {Gadget(Canvas, CanvasKeyPress)}, Canvas},
        {Action::Tab, 0, 0, {}, Slider},
        {Action::ShiftTab, 0, 0, {}, Canvas}},
       {}},
      {"Space clicks the focused check box and button; Enter does not",
       {{Action::Tab, 0, 0, {}, BoxA},
        {Action::Space, 0, 0, {Gadget(BoxA, GadgetChanged)}, BoxA},
        {Action::Enter, 0, 0, {}, BoxA},
        {Action::ShiftTab, 0, 0, {}, Button},
        {Action::Space, 0, 0, {Gadget(Button, GadgetChanged)}, Button}},
       {{BoxA, 1}}},
      {"Escape asks to close the window, wherever the focus is",
       {{Action::Escape, 0, 0, {CloseRequest}, NoGadget},
        {Action::Tab, 0, 0, {}, BoxA},
        {Action::Escape, 0, 0, {CloseRequest}, BoxA}},
       {}},
      {"fresh gadgets", {}, {{BoxA, 0}, {BoxB, 0}, {Slider, 1}, {List, -1}, {Button, 0}, {Group, 0}}},
  };
  return cases;
}

// The events a step is about: mouse buttons and gadget events. A canvas's
// enter and leave count only where the step moves the mouse.
inline std::vector<Seen> Relevant(const std::vector<Event>& events, Action action) {
  std::vector<Seen> seen;
  for (const Event& e : events) {
    const bool mouse = e.code >= Down && e.code <= static_cast<int>(MessageRightButtonDouble);
    const bool hover = e.code == EventGadget && (e.type == CanvasMouseEnter || e.type == CanvasMouseLeave);
    if (e.code == EventCloseRequest) {
      if (e.window == Window) seen.push_back(CloseRequest);
      continue;
    }
    if (!mouse && e.code != EventGadget) continue;
    if (hover && action != Action::Move) continue;
    if (mouse) {
      seen.push_back(Message(e.code));
    } else if (e.type == CanvasLeftButtonUp) {
      seen.push_back(Gadget(e.number, e.type, e.gadgetX, e.gadgetY));
    } else {
      seen.push_back(Gadget(e.number, e.type));
    }
  }
  return seen;
}

inline void RunStep(Backend& backend, const Step& step) {
  const Point at = backend.ClientToScreen(Window, step.x, step.y);
  switch (step.action) {
    case Action::Move: backend.Move(at); break;
    case Action::LeftDown: backend.LeftDown(at); break;
    case Action::LeftUp: backend.LeftUp(at); break;
    case Action::Tab: backend.Tab(false); break;
    case Action::ShiftTab: backend.Tab(true); break;
    case Action::Escape: backend.Key(Key::Escape); break;
    case Action::Enter: backend.Key(Key::Enter); break;
    case Action::Space: backend.Key(Key::Space); break;
    case Action::CanvasTabStop: MakeCanvasTabStop(Canvas); return;
    case Action::SetState:
      SetGadgetState(step.x, step.y);
      EXPECT_EQ(GetGadgetState(step.x), step.state) << "gadget " << step.x << " set to " << step.y;
      break;
  }
  const std::vector<Event> events = backend.TakeEventsUntil([&](const std::vector<Event>& taken) {
    return Relevant(taken, step.action).size() >= step.events.size() &&
           (step.action == Action::SetState || backend.FocusedGadget() == step.focus);
  });
  const std::vector<Seen> seen = Relevant(events, step.action);
  EXPECT_EQ(seen, step.events) << "expected " << Describe(step.events) << "\n  got " << Describe(seen);
  if (step.action != Action::SetState) {
    EXPECT_EQ(backend.FocusedGadget(), step.focus);
  }
}

inline void RunCases(Backend& backend) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    backend.Park();
    FillWindow();
    backend.Drain();
    for (size_t i = 0; i < c.steps.size(); ++i) {
      SCOPED_TRACE("step " + std::to_string(i + 1));
      RunStep(backend, c.steps[i]);
    }
    for (const auto& [gadget, state] : c.states) EXPECT_EQ(GetGadgetState(gadget), state) << "gadget " << gadget;
    CloseWindow(Window);
  }
}

// Numbers, data and the window's lifetime, which need no input.
inline void RunLifetimeChecks() {
  FillWindow();
  EXPECT_TRUE(GadgetExists(Canvas));
  EXPECT_FALSE(GadgetExists(9));
  EXPECT_EQ(CreateCheckBox(NoGadget, 20, 80, 100, 20, "frei"), 0) << "the lowest free number";
  EXPECT_EQ(CreateLabel(NoGadget, 20, 100, 100, 20, "frei"), 9);

  auto data = std::make_shared<int>(42);
  std::weak_ptr<int> watch = data;
  SetGadgetData(Canvas, data);
  data.reset();
  EXPECT_EQ(*static_cast<int*>(GetGadgetData(Canvas)), 42);
  EXPECT_EQ(GetGadgetData(Slider), nullptr);

  // A new gadget of the same number replaces the old one and its data.
  EXPECT_EQ(CreateCanvas(Canvas, 150, 60, 100, 20), Canvas);
  EXPECT_TRUE(watch.expired());
  EXPECT_EQ(GetGadgetData(Canvas), nullptr);

  auto second = std::make_shared<int>(7);
  watch = second;
  SetGadgetData(Canvas, std::move(second));
  // Opening the window's number again closes the old one with its gadgets.
  ASSERT_TRUE(OpenWindow(Window, 200, 200, 300, 200, "Vorlix - Vertrag", WindowCaption, NoWindow));
  for (int gadget : {+Group, +BoxA, +Canvas, +List, +Button, 0, 9}) EXPECT_FALSE(GadgetExists(gadget)) << gadget;
  EXPECT_EQ(GetGadgetState(BoxA), 0);
  EXPECT_TRUE(watch.expired()) << "the data goes with its gadget";
  EXPECT_EQ(CreateButton(Button, 20, 160, 100, 30, "Knopf"), Button) << "the reopened window is being filled";
  CloseWindow(Window);
  EXPECT_FALSE(GadgetExists(Button));
  EXPECT_EQ(CreateButton(Button, 20, 160, 100, 30, "Knopf"), NoGadget) << "no window to fill";
}

// A hotkey control's combination comes back as it was set, in MOD_ values,
// except the Windows key, which the control cannot hold.
inline void RunHotkeyControlChecks() {
  FillWindow();
  constexpr int Hotkey = 9;
  ASSERT_EQ(CreateHotkeyControl(Hotkey, 150, 160, 110, 20), Hotkey);
  struct Combination {
    const char* name;
    int set, got;
  };
  const Combination combinations[] = {
      {"none", 0, 0},
      {"Alt+V", 0x1 << 8 | 'V', 0x1 << 8 | 'V'},
      {"Ctrl+Shift+K", 0x6 << 8 | 'K', 0x6 << 8 | 'K'},
      {"Ctrl+Alt+Shift+F5", 0x7 << 8 | 0x74, 0x7 << 8 | 0x74},
      {"Win+Alt+V loses the Windows key", 0x9 << 8 | 'V', 0x1 << 8 | 'V'},
  };
  for (const Combination& c : combinations) {
    SetGadgetState(Hotkey, c.set);
    EXPECT_EQ(GetGadgetState(Hotkey), c.got) << c.name;
  }
  CloseWindow(Window);
}

}  // namespace gadget_contract
