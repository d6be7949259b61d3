// Text on the simulated desktop has fixed metrics, so that tests can compute
// what they expect: a font's height follows the DPI it is made for, as on Windows,
// and every character of every font is SimCharacterWidth pixels wide. Drawn text is recorded on its
// canvas rather than rasterised.
#include "platform/sim/sim.h"
#include "platform/text.h"

FontHandle LoadFont(const std::string& face, int points, int dpi) {
  const int height = -(points * dpi + 36) / 72;  // MulDiv rounds to nearest
  SimRecord("LoadFont " + face + " " + std::to_string(height));
  for (const auto& [font, made] : Sim().fonts) {
    if (made.face == face && made.height == height) return font;
  }
  FontHandle font = static_cast<FontHandle>(Sim().fonts.size()) + 1;
  Sim().fonts[font] = SimFont{face, height};
  return font;
}

namespace {

// One character per byte of an ANSI text, one per unit of a UTF-16 one.
template <class Text>
bool MeasureAnyText(int window, const Text& text, int& width) {
  if (!Sim().windows.contains(window)) return false;
  width = SimCharacterWidth * static_cast<int>(text.size());
  return true;
}

}  // namespace

bool MeasureText(int window, FontHandle, const std::string& text, int& width) {
  return MeasureAnyText(window, text, width);
}

void DrawCanvasText(int gadget, FontHandle font, int x, int y, const std::string& text, std::uint32_t colour) {
  auto found = Sim().gadgets.find(gadget);
  if (found != Sim().gadgets.end()) found->second.texts.push_back({x, y, text, colour, font});
}

bool MeasureText(int window, FontHandle, const std::u16string& text, int& width) {
  return MeasureAnyText(window, text, width);
}

void DrawCanvasText(int gadget, FontHandle, int, int, const std::u16string& text, std::uint32_t) {
  auto found = Sim().gadgets.find(gadget);
  if (found != Sim().gadgets.end()) found->second.wideTexts.push_back(text);
}
