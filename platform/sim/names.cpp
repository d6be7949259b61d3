// The simulated system's names: code page 1252 and a table of short forms.
#include <algorithm>
#include <iterator>

#include "platform/ansi_name.h"
#include "platform/sim/sim.h"

namespace {

// The characters of bytes 0x80 to 0x9F in code page 1252; the five bytes it
// leaves free stand for the control characters of their own numbers.
constexpr char16_t HighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

std::optional<char> ByteOf(char16_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
  const auto* found = std::find(std::begin(HighControls), std::end(HighControls), c);
  if (found == std::end(HighControls)) return std::nullopt;
  return static_cast<char>(0x80 + (found - std::begin(HighControls)));
}

std::optional<std::string> ExactCodePage1252(const std::u16string& name) {
  std::string text;
  for (char16_t c : name) {
    const std::optional<char> byte = ByteOf(c);
    if (!byte) return std::nullopt;
    text += *byte;
  }
  return text;
}

std::u16string ShortForm(const std::u16string& name) {
  auto found = Sim().shortNames.find(name);
  return found == Sim().shortNames.end() ? std::u16string() : found->second;
}

}  // namespace

std::optional<std::string> SimNameFromWindows(const std::u16string& name) {
  return AnsiName(name, NameConversions{ExactCodePage1252, ShortForm});
}

std::u16string SimLatin1Name(const std::string& bytes) {
  std::u16string name;
  for (char b : bytes) name += static_cast<char16_t>(static_cast<unsigned char>(b));
  return name;
}
