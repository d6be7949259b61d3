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

bool MeasureText(int window, FontHandle, const std::string& text, int& width) {
  if (!Sim().windows.contains(window)) return false;
  width = SimCharacterWidth * static_cast<int>(text.size());
  return true;
}

void DrawCanvasText(int gadget, FontHandle font, int x, int y, const std::string& text, std::uint32_t colour) {
  auto found = Sim().gadgets.find(gadget);
  if (found != Sim().gadgets.end()) found->second.texts.push_back({x, y, text, colour, font});
}
