// Canvas gadgets: child windows that show a top-down 32-bit DIB section, which
// the program's rasterizer draws into directly.
#include <windows.h>

#include "platform/win32/window_table.h"

namespace {

GadgetEntry* CanvasOf(int gadget) {
  GadgetEntry* entry = FindGadget(gadget);
  return entry && entry->kind == GadgetKind::Canvas ? entry : nullptr;
}

// A new bitmap of the given size, all zero; none for an empty size.
void ReplaceBitmap(GadgetEntry& canvas, int width, int height) {
  if (canvas.bitmap) DeleteObject(canvas.bitmap);
  canvas.bitmap = nullptr;
  canvas.bits = nullptr;
  canvas.width = canvas.height = 0;
  canvas.shown = false;
  if (width <= 0 || height <= 0) return;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // top-down
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  canvas.bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!canvas.bitmap) return;
  canvas.bits = static_cast<std::uint32_t*>(bits);
  canvas.width = width;
  canvas.height = height;
}

// FNV-1a over whole pixels in two 32-bit lanes, the even pixels and the odd
// ones, which the processor works on side by side; 32-bit steps also suit the
// 32-bit build, where a 64-bit multiply takes several. Every step maps a
// lane's state one-to-one, so a change of a single pixel always changes the
// result; wider changes collide with odds of about one in 2^64.
std::uint64_t PixelFingerprint(const GadgetEntry& canvas) {
  constexpr std::uint32_t Prime = 16777619u;
  std::uint32_t even = 2166136261u, odd = 2166136261u ^ 1u;
  const std::size_t count = static_cast<std::size_t>(canvas.width) * static_cast<std::size_t>(canvas.height);
  std::size_t i = 0;
  for (; i + 1 < count; i += 2) {
    even = (even ^ canvas.bits[i]) * Prime;
    odd = (odd ^ canvas.bits[i + 1]) * Prime;
  }
  if (i < count) even = (even ^ canvas.bits[i]) * Prime;
  return static_cast<std::uint64_t>(even) << 32 | odd;
}

void PaintCanvas(HWND hwnd) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(hwnd, &paint);
  if (const GadgetEntry* canvas = FindGadget(GadgetNumber(hwnd))) DrawCanvasPicture(*canvas, dc, 0, 0);
  EndPaint(hwnd, &paint);
}

void QueueCanvasEvent(HWND hwnd, int type, LPARAM lParam = 0) {
  Event event = MakeGadgetEvent(GadgetNumber(hwnd), type);
  // Signed: with the capture, a release left of or above the canvas.
  event.gadgetX = static_cast<short>(LOWORD(lParam));
  event.gadgetY = static_cast<short>(HIWORD(lParam));
  QueueEvent(event);
}

// The first move over the canvas reports the entry and asks for the leave.
void TrackHover(HWND hwnd) {
  GadgetEntry* canvas = FindGadget(GadgetNumber(hwnd));
  if (!canvas || canvas->hovered) return;
  canvas->hovered = true;
  TRACKMOUSEEVENT track{sizeof(track), TME_LEAVE, hwnd, 0};
  TrackMouseEvent(&track);
  QueueCanvasEvent(hwnd, CanvasMouseEnter);
}

void ReportLeave(HWND hwnd) {
  GadgetEntry* canvas = FindGadget(GadgetNumber(hwnd));
  if (!canvas) return;
  canvas->hovered = false;
  QueueCanvasEvent(hwnd, CanvasMouseLeave);
}

// The canvas's gadget event of a mouse button follows the button's message.
int ButtonEventType(UINT message) {
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: return CanvasLeftButtonDown;
    case WM_LBUTTONUP: return CanvasLeftButtonUp;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK: return CanvasRightButtonDown;
    default: return CanvasRightButtonUp;
  }
}

// A left press holds the capture until the release, so that the release
// reaches the canvas wherever the mouse then is.
void HandleButton(HWND hwnd, UINT message, LPARAM lParam) {
  if (message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK) SetCapture(hwnd);
  if (message == WM_LBUTTONUP && GetCapture() == hwnd) ReleaseCapture();
  QueueEvent(MakeEvent(static_cast<int>(message)));
  QueueCanvasEvent(hwnd, ButtonEventType(message), message == WM_LBUTTONUP ? lParam : 0);
}

// A key held down repeats its WM_KEYDOWN with bit 30 set; only the first
// press counts, so that a held Enter opens no second dialog.
void HandleKey(HWND hwnd, WPARAM key, LPARAM lParam) {
  const bool repeated = (lParam & 0x40000000) != 0;
  if ((key == VK_SPACE || key == VK_RETURN) && !repeated) QueueCanvasEvent(hwnd, CanvasKeyPress);
}

LRESULT CALLBACK CanvasProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_KEYDOWN:
      HandleKey(hwnd, wParam, lParam);
      return 0;
    case WM_GETOBJECT:
      if (const LRESULT object = AnswerCanvasAccessibleObject(GadgetNumber(hwnd), wParam, lParam)) return object;
      break;
    case WM_PAINT:
      PaintCanvas(hwnd);
      return 0;
    case WM_PRINTCLIENT:
      if (const GadgetEntry* canvas = FindGadget(GadgetNumber(hwnd))) {
        DrawCanvasPicture(*canvas, reinterpret_cast<HDC>(wParam), 0, 0);
      }
      return 0;
    case WM_ERASEBKGND:
      return 1;  // the bitmap covers the whole canvas
    case WM_MOUSEMOVE:
      TrackHover(hwnd);
      break;
    case WM_MOUSELEAVE:
      ReportLeave(hwnd);
      return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
    case WM_RBUTTONUP:
      HandleButton(hwnd, message, lParam);
      return 0;
  }
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

}  // namespace

void DrawCanvasPicture(const GadgetEntry& canvas, HDC dc, int x, int y) {
  if (!canvas.bitmap) return;
  HDC memory = CreateCompatibleDC(dc);
  HGDIOBJ previous = SelectObject(memory, canvas.bitmap);
  BitBlt(dc, x, y, canvas.width, canvas.height, memory, 0, 0, SRCCOPY);
  SelectObject(memory, previous);
  DeleteDC(memory);
}

void RegisterCanvasClass() { RegisterWindowClass(CanvasClass, CanvasProcedure, nullptr); }

int CreateCanvas(int gadget, int x, int y, int width, int height) {
  gadget = CreateGadgetWindow(gadget, GadgetKind::Canvas, CanvasClass, {}, 0, x, y, width, height);
  if (gadget != NoGadget) ReplaceBitmap(*FindGadget(gadget), width, height);
  return gadget;
}

void MakeCanvasTabStop(int gadget) {
  if (const GadgetEntry* canvas = CanvasOf(gadget)) {
    SetWindowLongPtrW(canvas->hwnd, GWL_STYLE, GetWindowLongPtrW(canvas->hwnd, GWL_STYLE) | WS_TABSTOP);
  }
}

void SetGadgetBounds(int gadget, int x, int y, int width, int height) {
  GadgetEntry* entry = FindGadget(gadget);
  if (!entry) return;
  // A drop-down list keeps the height it opens to.
  if (entry->kind == GadgetKind::DropDownList) height = ListOpenHeightOf(entry->window);
  SetWindowPos(entry->hwnd, nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
  if (entry->kind == GadgetKind::Canvas && (width != entry->width || height != entry->height)) {
    ReplaceBitmap(*entry, width, height);
    InvalidateRect(entry->hwnd, nullptr, FALSE);
  }
}

PixelView StartCanvasDrawing(int gadget) {
  const GadgetEntry* canvas = CanvasOf(gadget);
  if (!canvas || !canvas->bits) return {};
  GdiFlush();  // text drawn through GDI must be in the bits first
  return PixelView{canvas->bits, canvas->width, canvas->height};
}

// A picture equal to the one shown is not shown again. The bar redraws on
// every timer tick whether anything changed or not, and handing the picture
// to the window is most of what such a repaint costs.
void StopCanvasDrawing(int gadget) {
  GadgetEntry* canvas = CanvasOf(gadget);
  if (!canvas) return;
  const std::uint64_t fingerprint = PixelFingerprint(*canvas);
  if (canvas->shown && canvas->shownFingerprint == fingerprint) return;
  canvas->shown = true;
  canvas->shownFingerprint = fingerprint;
  InvalidateRect(canvas->hwnd, nullptr, FALSE);
  UpdateWindow(canvas->hwnd);
}
