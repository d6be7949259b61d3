// Reads back the pixels of a window or of what was drawn into a memory DC.
#pragma once

#include <windows.h>

#include <cstdint>

#include "platform/pixels.h"

// A 32-bit top-down bitmap selected into a memory DC, to read pixels back.
class PixelReader {
 public:
  PixelReader(int width, int height) : width_(width), height_(height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    bitmap_ = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    bits_ = static_cast<std::uint32_t*>(bits);
    dc_ = CreateCompatibleDC(nullptr);
    previous_ = SelectObject(dc_, bitmap_);
  }
  ~PixelReader() {
    SelectObject(dc_, previous_);
    DeleteDC(dc_);
    DeleteObject(bitmap_);
  }
  PixelReader(const PixelReader&) = delete;
  PixelReader& operator=(const PixelReader&) = delete;

  HDC dc() const { return dc_; }
  // What the window shows from its top left corner.
  void CopyFromWindow(HWND hwnd) const {
    HDC window = GetDC(hwnd);
    BitBlt(dc_, 0, 0, width_, height_, window, 0, 0, SRCCOPY);
    ReleaseDC(hwnd, window);
  }
  std::uint32_t Colour(int x, int y) const {
    GdiFlush();
    return ColourFromPixel(bits_[y * width_ + x]);
  }

 private:
  int width_, height_;
  HBITMAP bitmap_ = nullptr;
  std::uint32_t* bits_ = nullptr;
  HDC dc_ = nullptr;
  HGDIOBJ previous_ = nullptr;
};
