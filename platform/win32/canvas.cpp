// Canvas gadgets: child windows that show a top-down 32-bit DIB section, which
// the program's rasterizer draws into directly.
#include <windows.h>

#include "platform/win32/window_table.h"

namespace {

GadgetEntry* CanvasOf(int gadget) {
  GadgetEntry* entry = FindGadget(gadget);
  return entry && entry->canvas ? entry : nullptr;
}

// A new bitmap of the given size, all zero; none for an empty size.
void ReplaceBitmap(GadgetEntry& canvas, int width, int height) {
  if (canvas.bitmap) DeleteObject(canvas.bitmap);
  canvas.bitmap = nullptr;
  canvas.bits = nullptr;
  canvas.width = canvas.height = 0;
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

void PaintCanvas(HWND hwnd) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(hwnd, &paint);
  const GadgetEntry* canvas = FindGadget(GadgetNumber(hwnd));
  if (canvas && canvas->bitmap) {
    HDC memory = CreateCompatibleDC(dc);
    HGDIOBJ previous = SelectObject(memory, canvas->bitmap);
    BitBlt(dc, 0, 0, canvas->width, canvas->height, memory, 0, 0, SRCCOPY);
    SelectObject(memory, previous);
    DeleteDC(memory);
  }
  EndPaint(hwnd, &paint);
}

// The release reaches the canvas wherever the mouse is, because a left press
// on it holds the capture until then.
void ReportRelease(HWND hwnd) {
  if (GetCapture() == hwnd) ReleaseCapture();
  const int gadget = GadgetNumber(hwnd);
  if (gadget >= 0) QueueEvent(MakeEvent(EventGadget, NoWindow, gadget));
}

LRESULT CALLBACK CanvasProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT:
      PaintCanvas(hwnd);
      return 0;
    case WM_ERASEBKGND:
      return 1;  // the bitmap covers the whole canvas
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      SetCapture(hwnd);
      return 0;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
      ReportRelease(hwnd);
      break;
  }
  return DefWindowProcA(hwnd, message, wParam, lParam);
}

}  // namespace

void RegisterCanvasClass() { RegisterWindowClass(CanvasClass, CanvasProcedure, nullptr); }

bool CreateCanvas(int gadget, int window, int x, int y, int width, int height) {
  HWND parent = WindowHandle(window);
  if (!parent) return false;
  DestroyGadget(gadget);
  HWND hwnd = CreateWindowExA(0, CanvasClass, "", WS_CHILD | WS_VISIBLE, x, y, width, height, parent,
                              reinterpret_cast<HMENU>(static_cast<INT_PTR>(gadget)), GetModuleHandleA(nullptr),
                              nullptr);
  if (!hwnd) return false;
  GadgetEntry& canvas = Gui().gadgets[gadget] = GadgetEntry{.hwnd = hwnd, .canvas = true};
  ReplaceBitmap(canvas, width, height);
  return true;
}

void SetGadgetBounds(int gadget, int x, int y, int width, int height) {
  GadgetEntry* entry = FindGadget(gadget);
  if (!entry) return;
  SetWindowPos(entry->hwnd, nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
  if (entry->canvas && (width != entry->width || height != entry->height)) {
    ReplaceBitmap(*entry, width, height);
    InvalidateRect(entry->hwnd, nullptr, FALSE);
  }
}

// Disabling also ends a capture that the gadget holds: EnableWindow releases
// it for a disabled window.
void EnableGadget(int gadget, bool enabled) {
  if (HWND hwnd = GadgetHandle(gadget)) EnableWindow(hwnd, enabled);
}

PixelView StartCanvasDrawing(int gadget) {
  const GadgetEntry* canvas = CanvasOf(gadget);
  if (!canvas || !canvas->bits) return {};
  GdiFlush();  // text drawn through GDI must be in the bits first
  return PixelView{canvas->bits, canvas->width, canvas->height};
}

void StopCanvasDrawing(int gadget) {
  const GadgetEntry* canvas = CanvasOf(gadget);
  if (!canvas) return;
  InvalidateRect(canvas->hwnd, nullptr, FALSE);
  UpdateWindow(canvas->hwnd);
}
