// Fonts and text. The platform draws text; the program's own rasterizer draws
// no glyphs.
#pragma once

#include <cstdint>
#include <string>

using FontHandle = std::intptr_t;
constexpr FontHandle NoFont = 0;

// A font of the face (a text of the program, platform/program_text.h), normal weight, not italic, default character set, with
// the character height -MulDiv(points, dpi, 72); NoFont when it could not be
// made. Asked again for the same face and height, it gives the same font. The
// runtime deletes its fonts when it is released.
FontHandle LoadFont(const std::string& face, int points, int dpi);

// The texts measured and drawn are names, in the ANSI code page.
// The width in pixels of the text in the font, measured on the window's
// drawing surface. False when drawing on the window cannot start.
bool MeasureText(int window, FontHandle font, const std::string& text, int& width);

// Draws the text on a canvas that is being drawn on, its top-left corner at
// (x, y), in the colour (0x00BBGGRR) on a transparent background.
void DrawCanvasText(int gadget, FontHandle font, int x, int y, const std::string& text, std::uint32_t colour);

// The same for a text that the ANSI code page may not hold, such as a file's
// long name: it reaches the system as UTF-16.
bool MeasureText(int window, FontHandle font, const std::u16string& text, int& width);
void DrawCanvasText(int gadget, FontHandle font, int x, int y, const std::u16string& text, std::uint32_t colour);
