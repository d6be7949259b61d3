// The simulated system's names: code page 1252 and a table of short forms.
#include "platform/ansi_name.h"
#include "platform/program_text.h"
#include "platform/sim/sim.h"

namespace {

std::optional<char> ByteOf(char16_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
  for (int byte = 0x80; byte <= 0x9F; ++byte) {
    if (CodePage1252Character(static_cast<unsigned char>(byte)) == c) return static_cast<char>(byte);
  }
  return std::nullopt;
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
