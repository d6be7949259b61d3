// The OLE drop target of a window: it takes the shell's file list offered with
// the copy effect, and turns a drop into an EventWindowDrop of its window.
#include <windows.h>
#include <ole2.h>
#include <shellapi.h>

#include <optional>
#include <string>
#include <utility>

#include "platform/drop.h"
#include "platform/win32/com_object.h"
#include "platform/win32/window_table.h"
#include "platform/win32/windows_names.h"

namespace {

FORMATETC FileListFormat() { return FORMATETC{CF_HDROP, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL}; }

bool OffersFileList(IDataObject* data) {
  FORMATETC format = FileListFormat();
  return data && data->QueryGetData(&format) == S_OK;
}

// Every name of the list that the program can hold into the event's text,
// joined by one line feed each; a name it cannot hold into its list of those.
void TakeDroppedNames(HDROP drop, Event& event) {
  std::string& text = event.dropText;
  bool first = true;
  const UINT count = DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0);
  for (UINT k = 0; k < count; ++k) {
    std::wstring name(DragQueryFileW(drop, k, nullptr, 0), L'\0');
    DragQueryFileW(drop, k, name.data(), static_cast<UINT>(name.size() + 1));
    const std::optional<std::string> held = NameFromWindows(name);
    if (!held) {
      event.unheldNames.emplace_back(name.begin(), name.end());
      continue;
    }
    if (!std::exchange(first, false)) text += '\n';
    text += *held;
  }
}

class FileDropTarget final : public ComObject<IDropTarget> {
 public:
  explicit FileDropTarget(int window) : window_(window) {}

  HRESULT STDMETHODCALLTYPE DragEnter(IDataObject* data, DWORD, POINTL, DWORD* effect) override {
    accepts_ = OffersFileList(data);
    *effect = Choose(*effect);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE DragOver(DWORD, POINTL, DWORD* effect) override {
    *effect = Choose(*effect);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE DragLeave() override {
    accepts_ = false;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE Drop(IDataObject* data, DWORD, POINTL point, DWORD* effect) override {
    *effect = OffersFileList(data) ? Choose(*effect) : DROPEFFECT_NONE;
    accepts_ = false;
    if (*effect == DROPEFFECT_COPY) QueueDrop(data, point);
    return S_OK;
  }

 private:
  // Copy when the source allows it; every other drag is refused.
  DWORD Choose(DWORD allowed) const { return accepts_ && (allowed & DROPEFFECT_COPY) ? DROPEFFECT_COPY : DROPEFFECT_NONE; }

  void QueueDrop(IDataObject* data, POINTL point) const {
    FORMATETC format = FileListFormat();
    STGMEDIUM medium{};
    if (data->GetData(&format, &medium) != S_OK) return;
    Event event = MakeEvent(EventWindowDrop, window_);
    if (auto* drop = static_cast<HDROP>(GlobalLock(medium.hGlobal))) {
      TakeDroppedNames(drop, event);
      GlobalUnlock(medium.hGlobal);
    }
    ReleaseStgMedium(&medium);
    POINT client{point.x, point.y};
    ScreenToClient(WindowHandle(window_), &client);
    event.dropX = client.x;
    event.dropY = client.y;
    QueueEvent(event);
  }

  int window_;
  bool accepts_ = false;
};

}  // namespace

void AcceptFileDrops(int window) {
  HWND hwnd = WindowHandle(window);
  if (!hwnd) return;
  auto* target = new FileDropTarget(window);
  RegisterDragDrop(hwnd, target);  // holds its own reference while registered
  target->Release();
}
