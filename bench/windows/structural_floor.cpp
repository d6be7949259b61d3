// The least a program of the bar's shape can cost: a hidden owner, a plate
// and an icon layer above it, both layered windows of the bar's size (alpha
// on the plate, the colour key on the layer), a canvas of that size that
// shows a DIB section, an OLE drop target on the plate, and the same 2 ms
// wait with one look at the mouse per pass. No entries, no painting after the
// first. bench/idle measures the bar's memory and CPU against it.
//   structural_floor [WIDTH HEIGHT]   (the bar's size with 50 entries by default)
#include <cstdio>

#include "floor.h"
#include "platform/win32/com_object.h"

namespace {

constexpr COLORREF KeyColour = RGB(255, 0, 255);

class RefusingDropTarget final : public ComObject<IDropTarget> {
 public:
  HRESULT STDMETHODCALLTYPE DragEnter(IDataObject*, DWORD, POINTL, DWORD* effect) override { return Refuse(effect); }
  HRESULT STDMETHODCALLTYPE DragOver(DWORD, POINTL, DWORD* effect) override { return Refuse(effect); }
  HRESULT STDMETHODCALLTYPE DragLeave() override { return S_OK; }
  HRESULT STDMETHODCALLTYPE Drop(IDataObject*, DWORD, POINTL, DWORD* effect) override { return Refuse(effect); }

 private:
  static HRESULT Refuse(DWORD* effect) {
    *effect = DROPEFFECT_NONE;
    return S_OK;
  }
};

struct Canvas {
  HBITMAP bitmap = nullptr;
  int width = 0;
  int height = 0;
} canvas;

LRESULT CALLBACK CanvasProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_ERASEBKGND) return 1;
  if (message != WM_PAINT) return DefWindowProcA(hwnd, message, wParam, lParam);
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(hwnd, &paint);
  HDC memory = CreateCompatibleDC(dc);
  HGDIOBJ previous = SelectObject(memory, canvas.bitmap);
  BitBlt(dc, 0, 0, canvas.width, canvas.height, memory, 0, 0, SRCCOPY);
  SelectObject(memory, previous);
  DeleteDC(memory);
  EndPaint(hwnd, &paint);
  return 0;
}

// A top-down 32-bit DIB section in the key colour, as the bar's cleared canvas.
void MakeCanvasBitmap(int width, int height) {
  BITMAPINFO info{};
  info.bmiHeader = BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  canvas.bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  canvas.width = width;
  canvas.height = height;
  auto* pixels = static_cast<DWORD*>(bits);
  for (int i = 0; pixels && i < width * height; ++i) pixels[i] = 0x00FF00FF;
}

void RegisterClasses(HINSTANCE instance) {
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = FloorProcedure;
  windowClass.hInstance = instance;
  windowClass.hbrBackground = CreateSolidBrush(KeyColour);
  windowClass.lpszClassName = "StructuralFloor";
  RegisterClassA(&windowClass);
  windowClass.lpfnWndProc = CanvasProcedure;
  windowClass.hbrBackground = nullptr;
  windowClass.lpszClassName = "StructuralFloorCanvas";
  RegisterClassA(&windowClass);
}

HWND OpenLayer(HINSTANCE instance, HWND owner, int width, int height) {
  HWND window = CreateWindowExA(WS_EX_LAYERED | WS_EX_TOOLWINDOW, "StructuralFloor", "Structural floor", WS_POPUP, 0,
                                0, width, height, owner, nullptr, instance, nullptr);
  if (window) ShowWindow(window, SW_SHOWNOACTIVATE);
  return window;
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int) {
  int width = 1919, height = 84;
  std::sscanf(commandLine, "%d %d", &width, &height);
  LoadWhatTheBarLoads();
  RegisterClasses(instance);
  HWND owner = CreateWindowExA(0, "StructuralFloor", "", WS_OVERLAPPED, 0, 0, 0, 0, nullptr, nullptr, instance, nullptr);
  HWND plate = OpenLayer(instance, owner, width, height);
  if (!plate) return 1;
  SetLayeredWindowAttributes(plate, 0, 200, LWA_ALPHA);
  HWND layer = OpenLayer(instance, plate, width, height);
  if (!layer) return 1;
  SetLayeredWindowAttributes(layer, KeyColour, 255, LWA_COLORKEY);
  MakeCanvasBitmap(width, height);
  CreateWindowExA(0, "StructuralFloorCanvas", "", WS_CHILD | WS_VISIBLE, 0, 0, width, height, layer, nullptr, instance,
                  nullptr);
  auto* target = new RefusingDropTarget;
  RegisterDragDrop(plate, target);
  RunFloorLoop();
  RevokeDragDrop(plate);
  target->Release();
  OleUninitialize();
  return 0;
}
