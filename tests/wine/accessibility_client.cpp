// A screen reader's side, in a process of its own: reads a window's
// accessible object through AccessibleObjectFromWindow and writes what it
// found, one line each, in UTF-8 to a result file.
//   accessibility_client WINDOW RESULT read   every child's name, role, state,
//                                             place, default action and value;
//                                             hit tests at each child's middle,
//                                             navigation, the focus
//   accessibility_client WINDOW RESULT do ID  the default action of child ID
//   accessibility_client WINDOW RESULT watch EVENT N
//                                             writes "ready", then each of the
//                                             first N events of that number
//                                             (hex) on the window's client
//                                             area (10 s at most)
// WINDOW is the window handle in decimal. The exit code is 0 when the object
// was found.
#include <windows.h>
// oleacc.h needs the declarations of windows.h first.
#include <oleacc.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

std::string Utf8(BSTR text) {
  if (!text) return "";
  const int length = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  std::string bytes(static_cast<size_t>(length > 0 ? length - 1 : 0), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes.data(), length, nullptr, nullptr);
  SysFreeString(text);
  return bytes;
}

VARIANT Child(long id) {
  VARIANT child;
  VariantInit(&child);
  child.vt = VT_I4;
  child.lVal = id;
  return child;
}

// A child id as the answer gives it: the number, "empty" for none, or the
// variant's type for anything else.
std::string Answer(HRESULT result, VARIANT& answer) {
  std::string text = "vt" + std::to_string(answer.vt);
  if (answer.vt == VT_I4) text = std::to_string(answer.lVal);
  if (answer.vt == VT_EMPTY) text = "empty";
  if (FAILED(result)) text = "error";
  VariantClear(&answer);
  return text;
}

long Number(HRESULT result, VARIANT& answer) {
  const long number = SUCCEEDED(result) && answer.vt == VT_I4 ? answer.lVal : -1;
  VariantClear(&answer);
  return number;
}

void ReadChild(IAccessible* object, long id, FILE* out) {
  const VARIANT child = Child(id);
  BSTR name = nullptr, action = nullptr, value = nullptr;
  VARIANT role, state;
  VariantInit(&role);
  VariantInit(&state);
  object->get_accName(child, &name);
  object->get_accDefaultAction(child, &action);
  object->get_accValue(child, &value);
  const long roleNumber = Number(object->get_accRole(child, &role), role);
  const long stateBits = Number(object->get_accState(child, &state), state);
  long left = 0, top = 0, width = 0, height = 0;
  object->accLocation(&left, &top, &width, &height, child);
  std::fprintf(out, "child %ld|%s|role %ld|state %lx|at %ld %ld %ld %ld|action %s|value %s\n", id, Utf8(name).c_str(),
               roleNumber, stateBits, left, top, width, height, Utf8(action).c_str(), Utf8(value).c_str());
  VARIANT found;
  VariantInit(&found);
  const HRESULT hit = object->accHitTest(left + width / 2, top + height / 2, &found);
  std::fprintf(out, "hit %ld|%s\n", id, Answer(hit, found).c_str());
  VARIANT next;
  VariantInit(&next);
  std::fprintf(out, "next %ld|%s\n", id, Answer(object->accNavigate(NAVDIR_NEXT, child, &next), next).c_str());
}

void Read(IAccessible* object, FILE* out) {
  long count = 0;
  object->get_accChildCount(&count);
  std::fprintf(out, "count %ld\n", count);
  for (long id = 0; id <= count; ++id) ReadChild(object, id, out);
  VARIANT first, last, focus;
  VariantInit(&first);
  VariantInit(&last);
  VariantInit(&focus);
  const HRESULT firstFound = object->accNavigate(NAVDIR_FIRSTCHILD, Child(CHILDID_SELF), &first);
  std::fprintf(out, "first|%s\n", Answer(firstFound, first).c_str());
  const HRESULT lastFound = object->accNavigate(NAVDIR_LASTCHILD, Child(CHILDID_SELF), &last);
  std::fprintf(out, "last|%s\n", Answer(lastFound, last).c_str());
  std::fprintf(out, "focus|%s\n", Answer(object->get_accFocus(&focus), focus).c_str());
}

struct Watch {
  HWND window = nullptr;
  FILE* out = nullptr;
  int left = 0;
};
Watch watch;

void CALLBACK NoteEvent(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD, DWORD) {
  if (window != watch.window || object != OBJID_CLIENT || watch.left <= 0) return;
  std::fprintf(watch.out, "event %lx|child %ld\n", static_cast<unsigned long>(event), static_cast<long>(child));
  std::fflush(watch.out);
  --watch.left;
}

// Out of context: the events come to this thread's message loop.
void Watch(HWND window, DWORD event, int count, FILE* out) {
  watch = {window, out, count};
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  HWINEVENTHOOK hook = SetWinEventHook(event, event, nullptr, NoteEvent, process, 0, WINEVENT_OUTOFCONTEXT);
  std::fprintf(out, "ready\n");
  std::fflush(out);
  const DWORD end = GetTickCount() + 10000;
  while (watch.left > 0 && GetTickCount() < end) {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
  }
  if (hook) UnhookWinEvent(hook);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) return 2;
  HWND window = reinterpret_cast<HWND>(static_cast<INT_PTR>(std::strtoll(argv[1], nullptr, 10)));
  FILE* out = std::fopen(argv[2], "wb");
  if (!out) return 2;
  CoInitialize(nullptr);
  IAccessible* object = nullptr;
  // The interface id from the header's declaration: mingw's IID_IAccessible
  // from -loleacc is an import stub, not the GUID.
  const HRESULT found = AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                                   reinterpret_cast<void**>(&object));
  if (FAILED(found) || !object) {
    std::fprintf(out, "no object %08lx\n", static_cast<unsigned long>(found));
    std::fclose(out);
    return 1;
  }
  const std::string command = argv[3];
  if (command == "read") Read(object, out);
  if (command == "watch" && argc > 5) Watch(window, std::strtoul(argv[4], nullptr, 16), std::atoi(argv[5]), out);
  if (command == "do" && argc > 4) {
    std::fprintf(out, "do|%08lx\n", static_cast<unsigned long>(object->accDoDefaultAction(Child(std::atol(argv[4])))));
  }
  object->Release();
  std::fclose(out);
  CoUninitialize();
  return 0;
}
