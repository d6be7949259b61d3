// The program's accessible objects (MSAA): a window's client area with its
// simple children, answered from the program's model, and a canvas that names
// itself as a push button. Screen readers in other processes reach them
// through WM_GETOBJECT and LresultFromObject, which marshals the object.
#include <windows.h>
// oleacc.h needs the declarations of windows.h first.
#include <oleacc.h>

#include <optional>
#include <string>

#include "platform/accessibility.h"
#include "platform/program_text.h"
#include "platform/win32/com_object.h"
#include "platform/win32/window_table.h"

namespace {

// The interface's id comes from the header's declaration (__uuidof): with
// mingw, IID_IAccessible from -loleacc is an import stub rather than the GUID,
// and the marshalling then fails with E_NOINTERFACE.
const IID AccessibleInterface = __uuidof(IAccessible);

// What an object answers, by child number from 0 (AccessibleSelf for the
// object itself), with its texts as the system takes them.
struct WideElement {
  // Wide texts as the system takes them; an empty one counts as missing, and GiveText answers it
  // with its missing code rather than an empty BSTR.
  std::wstring name, value, defaultAction;
  // An MSAA role constant, such as ROLE_SYSTEM_PUSHBUTTON for a canvas.
  int role = 0;
  // MSAA state bits; a canvas sets STATE_SYSTEM_FOCUSABLE, plus STATE_SYSTEM_FOCUSED while its
  // window has the focus.
  std::uint32_t state = 0;
  // accLocation turns this into left, top, width and height; a canvas fills it from GetWindowRect,
  // so in screen coordinates.
  Rect location;
};

// Functions that the object calls afresh on every request, with children numbered from 0;
// AccessibleSelf names the object and AccessibleNothing means no child.
struct Answers {
  std::function<int()> childCount;
  std::function<WideElement(int child)> element;
  std::function<int(int x, int y)> hitTest;
  std::function<int(int from, int direction)> navigate;
  std::function<int()> focus;
  std::function<bool(int child)> doDefaultAction;
};

// Two passes: the first call counts the UTF-16 units, the second fills a string of that length. An
// empty text returns at once, since a zero length is an error for MultiByteToWideChar.
std::wstring WideFromAnsi(const std::string& text) {
  if (text.empty()) return {};
  const int length = MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring wide(static_cast<size_t>(length), L'\0');
  MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), wide.data(), length);
  return wide;
}

// Each UTF-16 unit is copied into a wchar_t, which on Windows is 16 bits, so the units carry over
// unchanged.
std::wstring WideFromProgramText(const std::string& text) {
  const std::u16string utf16 = ProgramTextUtf16(text);
  return std::wstring(utf16.begin(), utf16.end());
}

// The model gives no value, so get_accValue answers DISP_E_MEMBERNOTFOUND for every element of a
// window.
WideElement Widen(const AccessibleElement& element) {
  return {WideFromAnsi(element.name), L"", WideFromAnsi(element.defaultAction), element.role, element.state,
          element.location};
}

// The model's answers for as long as the window stands under its number.
std::optional<Answers> WindowAnswers(int window, HWND hwnd) {
  // Looked up anew on each call: the number must still name a window with the same handle and a
  // model that has an element function.
  const WindowEntry* entry = FindWindowEntry(window);
  if (!entry || entry->hwnd != hwnd || !entry->accessible.element) return std::nullopt;
  // The model is copied, so the returned functions hold their own copy and not a reference into
  // the window table entry.
  const AccessibleModel model = entry->accessible;
  return Answers{model.childCount,
                 [model](int child) { return Widen(model.element(child)); },
                 model.hitTest,
                 model.navigate,
                 model.focus,
                 model.doDefaultAction};
}

// GetWindowRect gives screen coordinates; on failure the rect stays all zero.
Rect ScreenRectOf(HWND hwnd) {
  RECT rect{};
  GetWindowRect(hwnd, &rect);
  return {rect.left, rect.top, rect.right, rect.bottom};
}

// A canvas is one push button with no children; its place and focus are its
// window's.
std::optional<Answers> CanvasAnswers(int gadget, HWND hwnd) {
  const GadgetEntry* entry = FindGadget(gadget);
  // A canvas without a name answers nothing, so WM_GETOBJECT falls through to DefWindowProcW in
  // the canvas's procedure.
  if (!entry || entry->hwnd != hwnd || entry->accessibleName.empty()) return std::nullopt;
  const WideElement self{WideFromProgramText(entry->accessibleName), WideFromProgramText(entry->accessibleValue), L"",
                         ROLE_SYSTEM_PUSHBUTTON, 0, {}};
  // The focus is read at each call, not once, since it changes while a client holds the object.
  const auto focused = [hwnd] { return GetFocus() == hwnd; };
  return Answers{[] { return 0; },
                 [self, hwnd, focused](int) {
                   // State and place are filled in on each request from the live window; only the
                   // texts are fixed when the answers are made.
                   WideElement element = self;
                   element.state = STATE_SYSTEM_FOCUSABLE | (focused() ? STATE_SYSTEM_FOCUSED : 0);
                   element.location = ScreenRectOf(hwnd);
                   return element;
                 },
                 [hwnd](int x, int y) {
                   const Rect rect = ScreenRectOf(hwnd);
                   // Right and bottom edges are outside: for a rect from 10 to 20, x = 20 misses.
                   const bool inside = x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
                   return inside ? AccessibleSelf : AccessibleNothing;
                 },
                 [](int, int) { return AccessibleNothing; },
                 [focused] { return focused() ? AccessibleSelf : AccessibleNothing; },
                 [](int) { return false; }};
}

// Maps a child number to an MSAA child id: AccessibleSelf becomes CHILDID_SELF and child n becomes
// n + 1, so child 2 is id 3. AccessibleNothing gives VT_EMPTY, which the callers turn into
// S_FALSE.
VARIANT ChildVariant(int child) {
  VARIANT variant;
  VariantInit(&variant);
  if (child == AccessibleNothing) return variant;  // VT_EMPTY
  variant.vt = VT_I4;
  variant.lVal = child == AccessibleSelf ? CHILDID_SELF : child + 1;
  return variant;
}

// An empty text leaves a null BSTR and returns the missing code, S_FALSE unless the caller passes
// another; a failed allocation gives E_OUTOFMEMORY.
HRESULT GiveText(const std::wstring& text, BSTR* out, HRESULT missing = S_FALSE) {
  *out = text.empty() ? nullptr : SysAllocString(text.c_str());
  if (text.empty()) return missing;
  return *out ? S_OK : E_OUTOFMEMORY;
}

// Holds only the handle and the numbers and asks Current() on each call, so an object a client
// keeps after its window or canvas is gone answers CO_E_OBJNOTCONNECTED.
class ProgramAccessible final : public ComObject<IAccessible> {
 public:
  // A window's object (gadget NoGadget) or a canvas's.
  ProgramAccessible(HWND hwnd, int window, int gadget) : hwnd_(hwnd), window_(window), gadget_(gadget) {}

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override {
    // IDispatch is answered here; any other id goes to the base, and AddRef counts the pointer
    // handed out.
    if (id != IID_IDispatch) return ComObject<IAccessible>::QueryInterface(id, object);
    *object = static_cast<IDispatch*>(this);
    AddRef();
    return S_OK;
  }

  // No type information: clients call the methods directly.
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    *count = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
    return E_NOTIMPL;
  }

  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
    // The parent is the system's own object for the whole window (OBJID_WINDOW), not one of this
    // program's.
    return AccessibleObjectFromWindow(hwnd_, static_cast<DWORD>(OBJID_WINDOW), IID_IDispatch,
                                      reinterpret_cast<void**>(parent));
  }
  HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override {
    const auto answers = Current();
    if (!answers) return CO_E_OBJNOTCONNECTED;
    *count = answers->childCount();
    return S_OK;
  }
  // The children are simple elements, not objects of their own.
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
    *object = nullptr;
    // The child is still checked, so a bad id gives E_INVALIDARG while a good one gives S_FALSE
    // with no object.
    return WithChild(child, [](const Answers&, int) { return S_FALSE; });
  }
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
    *name = nullptr;
    return WithElement(child, [name](const WideElement& element) { return GiveText(element.name, name); });
  }
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
    *value = nullptr;
    return WithElement(child, [value](const WideElement& element) {
      // A missing value is DISP_E_MEMBERNOTFOUND rather than S_FALSE.
      return GiveText(element.value, value, DISP_E_MEMBERNOTFOUND);
    });
  }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* text) override { return NoText(child, text); }
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* text) override { return NoText(child, text); }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* text) override { return NoText(child, text); }
  // No help file and topic 0, but the child is still checked through NoText.
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override {
    *topic = 0;
    return NoText(child, file);
  }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
    // The VARIANT is emptied first, so it holds VT_EMPTY whenever the lookup fails.
    VariantInit(role);
    return WithElement(child, [role](const WideElement& element) {
      role->vt = VT_I4;
      role->lVal = element.role;
      return S_OK;
    });
  }
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
    VariantInit(state);
    return WithElement(child, [state](const WideElement& element) {
      state->vt = VT_I4;
      state->lVal = static_cast<LONG>(element.state);
      return S_OK;
    });
  }
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override {
    VariantInit(focus);
    const auto answers = Current();
    if (!answers) return CO_E_OBJNOTCONNECTED;
    *focus = ChildVariant(answers->focus());
    // A focus of AccessibleNothing becomes VT_EMPTY and S_FALSE.
    return focus->vt == VT_EMPTY ? S_FALSE : S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override {
    VariantInit(selection);
    // No selection is ever reported: always S_FALSE with an empty VARIANT.
    return S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
    *action = nullptr;
    return WithElement(child, [action](const WideElement& element) { return GiveText(element.defaultAction, action); });
  }
  HRESULT STDMETHODCALLTYPE accSelect(long, VARIANT) override { return DISP_E_MEMBERNOTFOUND; }
  HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height, VARIANT child) override {
    *left = *top = *width = *height = 0;
    // The out-values are zeroed above, so they stay zero when the child is not valid or the object
    // is not connected.
    return WithElement(child, [&](const WideElement& element) {
      *left = element.location.left;
      *top = element.location.top;
      *width = element.location.Width();
      *height = element.location.Height();
      return S_OK;
    });
  }
  HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override {
    VariantInit(end);
    // Only directions from NAVDIR_UP to NAVDIR_LASTCHILD go on to the model; others are
    // E_INVALIDARG.
    if (direction < NAVDIR_UP || direction > NAVDIR_LASTCHILD) return E_INVALIDARG;
    return WithChild(start, [&](const Answers& answers, int from) {
      *end = ChildVariant(answers.navigate(from, static_cast<int>(direction)));
      return end->vt == VT_EMPTY ? S_FALSE : S_OK;
    });
  }
  HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* child) override {
    VariantInit(child);
    const auto answers = Current();
    if (!answers) return CO_E_OBJNOTCONNECTED;
    *child = ChildVariant(answers->hitTest(x, y));
    return child->vt == VT_EMPTY ? S_FALSE : S_OK;
  }
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
    return WithChild(child, [](const Answers& answers, int index) {
      // A refusal from the model is DISP_E_MEMBERNOTFOUND; a canvas always refuses.
      return answers.doDefaultAction(index) ? S_OK : DISP_E_MEMBERNOTFOUND;
    });
  }
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }

 private:
  // The answers while the window or canvas that made this object stands;
  // none once it is gone, or its number was opened anew.
  std::optional<Answers> Current() const {
    // A window's object has gadget NoGadget; anything else is a canvas's.
    return gadget_ == NoGadget ? WindowAnswers(window_, hwnd_) : CanvasAnswers(gadget_, hwnd_);
  }

  // A child given as VT_I4: CHILDID_SELF, or 1 to the number of children.
  template <class Step>
  HRESULT WithChild(const VARIANT& child, Step step) const {
    const auto answers = Current();
    if (!answers) return CO_E_OBJNOTCONNECTED;
    // With three children, ids 1 to 3 reach the step as indexes 0 to 2, CHILDID_SELF as
    // AccessibleSelf, and id 4, a negative id or a non-VT_I4 VARIANT gives E_INVALIDARG.
    if (child.vt != VT_I4 || child.lVal < 0 || child.lVal > answers->childCount()) return E_INVALIDARG;
    return step(*answers, child.lVal == CHILDID_SELF ? AccessibleSelf : static_cast<int>(child.lVal) - 1);
  }

  template <class Step>
  HRESULT WithElement(const VARIANT& child, Step step) const {
    // The element is fetched only after the child has passed WithChild's checks.
    return WithChild(child, [&](const Answers& answers, int index) { return step(answers.element(index)); });
  }

  HRESULT NoText(const VARIANT& child, BSTR* text) const {
    *text = nullptr;
    // A valid child with no such text gives S_FALSE and a null BSTR.
    return WithChild(child, [](const Answers&, int) { return S_FALSE; });
  }

  HWND hwnd_;
  int window_;
  int gadget_;
};

// Only the client area is answered; other object ids return 0 and are left to the default
// handling.
bool AsksForClient(LPARAM lParam) { return static_cast<LONG>(lParam) == OBJID_CLIENT; }

LRESULT Answer(ProgramAccessible* object, WPARAM wParam) {
  const LRESULT result = LresultFromObject(AccessibleInterface, wParam, object);
  object->Release();  // LresultFromObject holds its own reference
  // A failed LresultFromObject is negative and becomes 0, so the canvas's WM_GETOBJECT case falls
  // through to DefWindowProcW.
  return result > 0 ? result : 0;
}

}  // namespace

LRESULT AnswerWindowAccessibleObject(int window, WPARAM wParam, LPARAM lParam) {
  HWND hwnd = WindowHandle(window);
  // The answers are tried before any object is made, so a window without a model answers 0.
  if (!AsksForClient(lParam) || !WindowAnswers(window, hwnd)) return 0;
  return Answer(new ProgramAccessible(hwnd, window, NoGadget), wParam);
}

LRESULT AnswerCanvasAccessibleObject(int gadget, WPARAM wParam, LPARAM lParam) {
  HWND hwnd = GadgetHandle(gadget);
  if (!AsksForClient(lParam) || !CanvasAnswers(gadget, hwnd)) return 0;
  // NoWindow is passed, since a canvas object finds its answers through the gadget number alone.
  return Answer(new ProgramAccessible(hwnd, NoWindow, gadget), wParam);
}

void SetWindowAccessibleModel(int window, const AccessibleModel& model) {
  // An unknown window number is ignored, and no event is raised.
  if (WindowEntry* entry = FindWindowEntry(window)) entry->accessible = model;
}

void RaiseAccessibleEvent(int window, unsigned event, int child) {
  HWND hwnd = WindowHandle(window);
  if (!hwnd) return;
  // Children are numbered as in ChildVariant: child n is reported as id n + 1.
  NotifyWinEvent(event, hwnd, OBJID_CLIENT, child == AccessibleSelf ? CHILDID_SELF : child + 1);
}

void SetGadgetAccessibleName(int gadget, const std::string& name) {
  GadgetEntry* entry = FindGadget(gadget);
  // Only a canvas takes a name; unlike the value, a new name raises no event.
  if (entry && entry->kind == GadgetKind::Canvas) entry->accessibleName = name;
}

void SetGadgetAccessibleValue(int gadget, const std::string& value) {
  GadgetEntry* entry = FindGadget(gadget);
  // An unchanged value returns early, so no EVENT_OBJECT_VALUECHANGE is raised for it.
  if (!entry || entry->kind != GadgetKind::Canvas || entry->accessibleValue == value) return;
  entry->accessibleValue = value;
  NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, entry->hwnd, OBJID_CLIENT, CHILDID_SELF);
}
