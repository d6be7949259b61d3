// Fonts, measuring text on a window and drawing it into a canvas's bitmap.
#include <windows.h>

#include "platform/text.h"
#include "platform/win32/program_text_wide.h"
#include "platform/win32/window_table.h"

namespace {

HFONT ToFont(FontHandle font) { return reinterpret_cast<HFONT>(font); }

// char16_t and wchar_t are both 16-bit UTF-16 units on Windows, so the buffer passes unchanged.
const wchar_t* Wide(const std::u16string& text) { return reinterpret_cast<const wchar_t*>(text.c_str()); }

BOOL TextExtent(HDC dc, const std::string& text, SIZE* size) {
  return GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), size);
}
BOOL TextExtent(HDC dc, const std::u16string& text, SIZE* size) {
  return GetTextExtentPoint32W(dc, Wide(text), static_cast<int>(text.size()), size);
}
BOOL PutText(HDC dc, int x, int y, const std::string& text) {
  return TextOutA(dc, x, y, text.c_str(), static_cast<int>(text.size()));
}
BOOL PutText(HDC dc, int x, int y, const std::u16string& text) {
  return TextOutW(dc, x, y, Wide(text), static_cast<int>(text.size()));
}

// Measures with the window's own DC so the width matches what the window shows. Returns false,
// leaving width untouched, when the number has no handle or no DC.
template <class Text>
bool MeasureAnyText(int window, FontHandle font, const Text& text, int& width) {
  HWND hwnd = WindowHandle(window);
  HDC dc = hwnd ? GetDC(hwnd) : nullptr;
  if (!dc) return false;
  // GetDC may hand out a shared DC, so the previous font is selected back before ReleaseDC.
  HGDIOBJ previous = SelectObject(dc, ToFont(font));
  SIZE size{};
  TextExtent(dc, text, &size);
  SelectObject(dc, previous);
  ReleaseDC(hwnd, dc);
  width = size.cx;
  return true;
}

// Draws through a memory DC onto the canvas's DIB section. A canvas without a bitmap, such as one
// of empty size, draws nothing.
template <class Text>
void DrawAnyCanvasText(int gadget, FontHandle font, int x, int y, const Text& text, std::uint32_t colour) {
  const GadgetEntry* canvas = FindGadget(gadget);
  if (!canvas || !canvas->bitmap) return;
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ previousBitmap = SelectObject(dc, canvas->bitmap);
  HGDIOBJ previousFont = SelectObject(dc, ToFont(font));
  // TRANSPARENT leaves the canvas pixels between the glyphs instead of filling the text box.
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, colour);
  PutText(dc, x, y, text);
  // Both objects are selected out before DeleteDC, so the bitmap can be selected elsewhere and the
  // cached font stays alive.
  SelectObject(dc, previousFont);
  SelectObject(dc, previousBitmap);
  DeleteDC(dc);
  GdiFlush();  // the rasterizer and the window read the bits directly
}

}  // namespace

// A changed display scale asks for its fonts again; one font per face and
// height keeps that from adding a font each time.
FontHandle LoadFont(const std::string& face, int points, int dpi) {
  // A negative height asks for the character height in pixels: 9 points at 96 DPI gives -MulDiv(9,
  // 96, 72) = -12.
  const int height = -MulDiv(points, dpi, 72);
  const std::pair<std::string, int> key{face, height};
  if (auto made = Gui().fonts.find(key); made != Gui().fonts.end()) return reinterpret_cast<FontHandle>(made->second);
  HFONT font = CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                           CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, WideProgramText(face).c_str());
  // A failed font is not cached, so a later call tries again; the null still comes back as the
  // handle.
  if (font) Gui().fonts[key] = font;
  return reinterpret_cast<FontHandle>(font);
}

bool MeasureText(int window, FontHandle font, const std::string& text, int& width) {
  return MeasureAnyText(window, font, text, width);
}

bool MeasureText(int window, FontHandle font, const std::u16string& text, int& width) {
  return MeasureAnyText(window, font, text, width);
}

void DrawCanvasText(int gadget, FontHandle font, int x, int y, const std::string& text, std::uint32_t colour) {
  DrawAnyCanvasText(gadget, font, x, y, text, colour);
}

void DrawCanvasText(int gadget, FontHandle font, int x, int y, const std::u16string& text, std::uint32_t colour) {
  DrawAnyCanvasText(gadget, font, x, y, text, colour);
}
