// A canvas's answer to screen readers on the Win32 layer: its name and value
// as the system reads them, and the event of a new value.
#include <gtest/gtest.h>
#include <windows.h>
// oleacc.h needs the declarations of windows.h first.
#include <oleacc.h>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "platform/accessibility.h"
#include "platform/gadgets.h"
#include "platform/gui.h"
#include "platform/win32/window_table.h"
#include "platform/windows_values.h"

namespace {

// Checks, through the system's oleacc calls in this same process, what a canvas and a window built
// on the platform layer answer to screen readers. SetUp opens window 2 with canvas 5 for every
// test, and TearDown frees the runtime. A canvas's name and value are set through the gadget
// calls, while a window answers from the AccessibleModel that TwoButtons builds. The event tests
// hook out of context, so they must take messages with TakeMessagesFor before they read the
// vectors that the hook callbacks fill.
constexpr int Window = 2, Canvas = 5;

// Filled by NoteValueChange with one entry per value change event on the canvas's client area;
// only its size is checked.
std::vector<LONG> valueChanges;

void CALLBACK NoteValueChange(HWINEVENTHOOK, DWORD, HWND window, LONG object, LONG, DWORD, DWORD) {
  if (window == GadgetHandle(Canvas) && object == OBJID_CLIENT) valueChanges.push_back(object);
}

// The events of the window's client area: the event and the child id.
std::vector<std::pair<DWORD, LONG>> windowEvents;

// Events on other windows or other objects are dropped, so only window 2's client area counts;
// child is the id as the system counts it.
void CALLBACK NoteWindowEvent(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD, DWORD) {
  if (window == WindowHandle(Window) && object == OBJID_CLIENT) windowEvents.emplace_back(event, child);
}

// A VT_I4 child id for the IAccessible calls; CHILDID_SELF, which is 0, names the object itself.
VARIANT ChildId(LONG id) {
  VARIANT child;
  VariantInit(&child);
  child.vt = VT_I4;
  child.lVal = id;
  return child;
}

// A model of two buttons side by side; the default actions asked for are
// kept.
std::vector<int> defaultActions;

AccessibleModel TwoButtons() {
  AccessibleModel model;
  model.childCount = [] { return 2; };
  // Rectangles are left, top, right, bottom: model child 1 spans 60 to 90 across, which
  // accLocation reports as left 60 and width 30.
  model.element = [](int child) {
    if (child == AccessibleSelf) return AccessibleElement{"Leiste", "", AccessibleRoleToolbar, 0, {0, 0, 100, 50}};
    return AccessibleElement{child == 0 ? "Eins" : "Zw\xF6lf", "Starten", AccessibleRolePushButton,
                             AccessibleStateFocusable, {10 + 50 * child, 10, 40 + 50 * child, 40}};
  };
  // Takes model ids: x 70 gives 1, which the system reports as child 2.
  model.hitTest = [](int x, int) { return x < 50 ? 0 : 1; };
  // Only model child 0 has a next sibling; from child 1 the answer is AccessibleNothing, which the
  // window test sees as S_FALSE with an empty variant.
  model.navigate = [](int from, int) { return from == 0 ? 1 : AccessibleNothing; };
  model.focus = [] { return 1; };
  // Records the model id, so a system call on child 1 leaves 0 here.
  model.doDefaultAction = [](int child) {
    defaultActions.push_back(child);
    return true;
  };
  return model;
}

// Out-of-context events reach the hooking thread while it takes messages.
void TakeMessagesFor(int milliseconds) {
  // Runs for the whole time even when events come early, so a late extra event would still be
  // counted.
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  while (std::chrono::steady_clock::now() < end) WaitForEvent(2);
}

// Takes the BSTR over and frees it; a null BSTR gives an empty string.
std::wstring Text(BSTR text) {
  std::wstring copy = text ? text : L"";
  SysFreeString(text);
  return copy;
}

class PlatformAccessibilityTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitGuiRuntime();
    ASSERT_TRUE(OpenWindow(Window, 200, 200, 300, 200, "Vorlix - Vertrag", WindowCaption, NoWindow));
    // The last two numbers are the canvas's size, checked below as width 100 and height 20.
    ASSERT_EQ(CreateCanvas(Canvas, 20, 20, 100, 20), Canvas);
  }
  void TearDown() override { ReleaseGuiRuntime(); }

  // Returns null when AccessibleObjectFromWindow fails; the caller releases any object it gets.
  static IAccessible* CanvasObject() {
    IAccessible* object = nullptr;
    AccessibleObjectFromWindow(GadgetHandle(Canvas), static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                               reinterpret_cast<void**>(&object));
    return object;
  }
};

TEST_F(PlatformAccessibilityTest, NamedCanvasIsAPushButtonWithItsValue) {
  SetGadgetAccessibleName(Canvas, "Hintergrundfarbe");
  SetGadgetAccessibleValue(Canvas, "Rot 1, Gr\xFCn 2, Blau 3");
  IAccessible* object = CanvasObject();
  ASSERT_NE(object, nullptr);
  VARIANT self;
  VariantInit(&self);
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  BSTR name = nullptr, value = nullptr;
  VARIANT role;
  VariantInit(&role);
  EXPECT_EQ(object->get_accName(self, &name), S_OK);
  EXPECT_EQ(object->get_accValue(self, &value), S_OK);
  EXPECT_EQ(object->get_accRole(self, &role), S_OK);
  EXPECT_EQ(Text(name), L"Hintergrundfarbe");
  EXPECT_EQ(Text(value), L"Rot 1, Gr\u00FCn 2, Blau 3") << "the program's text reaches the reader as UTF-16";
  EXPECT_EQ(role.lVal, ROLE_SYSTEM_PUSHBUTTON);
  long left = 0, top = 0, width = 0, height = 0;
  EXPECT_EQ(object->accLocation(&left, &top, &width, &height, self), S_OK);
  RECT place{};
  GetWindowRect(GadgetHandle(Canvas), &place);
  // accLocation gives screen coordinates, matched here against the canvas's GetWindowRect.
  EXPECT_EQ(left, place.left);
  EXPECT_EQ(top, place.top);
  EXPECT_EQ(width, 100);
  EXPECT_EQ(height, 20);
  object->Release();
}

// Only a new value is announced.
TEST_F(PlatformAccessibilityTest, NewValueIsAnnouncedOnce) {
  SetGadgetAccessibleName(Canvas, "Hintergrundfarbe");
  SetGadgetAccessibleValue(Canvas, "Rot 1, Gr\xFCn 2, Blau 3");
  valueChanges.clear();
  // Hooked only after the first value is set, so that setting is not counted.
  HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_VALUECHANGE, EVENT_OBJECT_VALUECHANGE, nullptr, NoteValueChange,
                                       GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
  ASSERT_NE(hook, nullptr);
  SetGadgetAccessibleValue(Canvas, "Rot 1, Gr\xFCn 2, Blau 3");
  TakeMessagesFor(300);
  EXPECT_TRUE(valueChanges.empty()) << "the same value again";
  SetGadgetAccessibleValue(Canvas, "Rot 4, Gr\xFCn 5, Blau 6");
  TakeMessagesFor(300);
  EXPECT_EQ(valueChanges.size(), 1u);
  UnhookWinEvent(hook);
}

// A canvas without a name leaves the answer to the system: no push button.
TEST_F(PlatformAccessibilityTest, UnnamedCanvasHasTheSystemsAnswer) {
  IAccessible* object = CanvasObject();
  ASSERT_NE(object, nullptr);
  VARIANT self, role;
  VariantInit(&self);
  VariantInit(&role);
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  EXPECT_EQ(object->get_accRole(self, &role), S_OK);
  EXPECT_EQ(role.lVal, ROLE_SYSTEM_CLIENT);
  object->Release();
}

// Children are numbered from 1 for the system, from 0 for the model; the
// names are in the ANSI code page (1252 here).
TEST_F(PlatformAccessibilityTest, WindowAnswersFromItsModel) {
  SetWindowAccessibleModel(Window, TwoButtons());
  defaultActions.clear();
  IAccessible* object = nullptr;
  ASSERT_EQ(AccessibleObjectFromWindow(WindowHandle(Window), static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                       reinterpret_cast<void**>(&object)),
            S_OK);
  long count = 0;
  EXPECT_EQ(object->get_accChildCount(&count), S_OK);
  EXPECT_EQ(count, 2);
  BSTR name = nullptr;
  // System child 2 is model child 1, whose name is expected as U+00F6 once converted from the code
  // page.
  EXPECT_EQ(object->get_accName(ChildId(2), &name), S_OK);
  EXPECT_EQ(Text(name), L"Zw\u00F6lf");
  EXPECT_EQ(object->get_accName(ChildId(CHILDID_SELF), &name), S_OK);
  EXPECT_EQ(Text(name), L"Leiste");
  EXPECT_EQ(object->get_accName(ChildId(3), &name), E_INVALIDARG) << "no such child";
  long left = 0, top = 0, width = 0, height = 0;
  EXPECT_EQ(object->accLocation(&left, &top, &width, &height, ChildId(2)), S_OK);
  EXPECT_EQ(std::vector<long>({left, top, width, height}), std::vector<long>({60, 10, 30, 30}));
  VARIANT answer;
  VariantInit(&answer);
  // The point 70, 20 lands in the hit test's branch for x of 50 or more, model child 1, answered
  // as system child 2.
  EXPECT_EQ(object->accHitTest(70, 20, &answer), S_OK);
  EXPECT_EQ(answer.lVal, 2);
  EXPECT_EQ(object->accNavigate(NAVDIR_NEXT, ChildId(1), &answer), S_OK);
  EXPECT_EQ(answer.lVal, 2);
  // Model child 1 has no next sibling.
  EXPECT_EQ(object->accNavigate(NAVDIR_NEXT, ChildId(2), &answer), S_FALSE);
  EXPECT_EQ(answer.vt, VT_EMPTY);
  EXPECT_EQ(object->get_accFocus(&answer), S_OK);
  EXPECT_EQ(answer.lVal, 2);
  EXPECT_EQ(object->accDoDefaultAction(ChildId(1)), S_OK);
  EXPECT_EQ(defaultActions, std::vector<int>{0});

  // An object kept past its window's end answers nothing.
  CloseWindow(Window);
  // After CloseWindow the reference is still held but disconnected, and the default action must
  // not reach the model, so defaultActions stays {0}.
  EXPECT_EQ(object->get_accChildCount(&count), CO_E_OBJNOTCONNECTED);
  EXPECT_EQ(object->accDoDefaultAction(ChildId(1)), CO_E_OBJNOTCONNECTED);
  EXPECT_EQ(defaultActions, std::vector<int>{0});
  object->Release();
}

// The model's child 1 is the system's child 2; the object itself is 0.
TEST_F(PlatformAccessibilityTest, EventsNameTheChildAsTheSystemCountsIt) {
  SetWindowAccessibleModel(Window, TwoButtons());
  windowEvents.clear();
  // The range from EVENT_OBJECT_REORDER to EVENT_OBJECT_FOCUS takes in both kinds of event raised
  // here.
  HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_REORDER, EVENT_OBJECT_FOCUS, nullptr, NoteWindowEvent,
                                       GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
  ASSERT_NE(hook, nullptr);
  RaiseAccessibleEvent(Window, AccessibleEventFocus, 1);
  RaiseAccessibleEvent(Window, AccessibleEventReorder, AccessibleSelf);
  RaiseAccessibleEvent(7, AccessibleEventReorder, AccessibleSelf);  // no such window
  TakeMessagesFor(300);
  UnhookWinEvent(hook);
  // The events arrive in the order they were raised, and the call on window 7 adds nothing.
  EXPECT_EQ(windowEvents, (std::vector<std::pair<DWORD, LONG>>{{EVENT_OBJECT_FOCUS, 2}, {EVENT_OBJECT_REORDER, 0}}));
}

}  // namespace
