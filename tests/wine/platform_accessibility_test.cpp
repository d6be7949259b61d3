// A canvas's answer to screen readers on the Win32 layer: its name and value
// as the system reads them, and the event of a new value.
#include <gtest/gtest.h>
#include <windows.h>
// oleacc.h needs the declarations of windows.h first.
#include <oleacc.h>

#include <chrono>
#include <string>
#include <vector>

#include "platform/gadgets.h"
#include "platform/gui.h"
#include "platform/win32/window_table.h"

namespace {

constexpr int Window = 2, Canvas = 5;

std::vector<LONG> valueChanges;

void CALLBACK NoteValueChange(HWINEVENTHOOK, DWORD, HWND window, LONG object, LONG, DWORD, DWORD) {
  if (window == GadgetHandle(Canvas) && object == OBJID_CLIENT) valueChanges.push_back(object);
}

// Out-of-context events reach the hooking thread while it takes messages.
void TakeMessagesFor(int milliseconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  while (std::chrono::steady_clock::now() < end) WaitForEvent(2);
}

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
    ASSERT_EQ(CreateCanvas(Canvas, 20, 20, 100, 20), Canvas);
  }
  void TearDown() override { ReleaseGuiRuntime(); }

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

}  // namespace
