// The simulated system's names: code page 1252 and a table of short forms.
#include "platform/ansi_name.h"
#include "platform/path_parts.h"
#include "platform/shell.h"
#include "platform/program_text.h"
#include "platform/sim/sim.h"

namespace {

std::optional<char> ByteOf(char16_t c) {
  // Bytes below 0x80 and from 0xA0 to 0xFF mean their own character. Characters for 0x80 to 0x9F
  // are found by searching CodePage1252Character, and nullopt means no byte has this character.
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
    // One character without a byte makes the whole name fail, not just that character.
    if (!byte) return std::nullopt;
    text += *byte;
  }
  return text;
}

std::u16string ShortForm(const std::u16string& name) {
  // Windows then gives each component's long name as its short form.
  if (Sim().volumesWithoutShortNames.contains(name.substr(0, 2))) return name;
  auto found = Sim().shortNames.find(name);
  // A name missing from the table gets an empty short form.
  return found == Sim().shortNames.end() ? std::u16string() : found->second;
}

}  // namespace

std::optional<std::string> SimNameFromWindows(const std::u16string& name) {
  return AnsiName(name, NameConversions{ExactCodePage1252, ShortForm});
}

std::string SimProgramName(const std::u16string& path) {
  // An exact conversion of the file part wins. Otherwise the whole path is converted and its file
  // part is taken, which is empty when that conversion fails.
  if (std::optional<std::string> exact = ExactCodePage1252(FilePart(path))) return *exact;
  return FilePart(SimNameFromWindows(path).value_or(std::string()));
}

// The UTF-16 units that each byte begins: none for a trailing byte.
std::size_t CharacterCount(const std::string& text) {
  std::size_t count = 0;
  for (std::size_t k = 0; k < text.size(); ++k) {
    const auto byte = static_cast<unsigned char>(text[k]);
    // Under 936, a byte from 0x81 on skips its partner, so the pair counts once. Under 65001,
    // continuation bytes count nothing and a lead from 0xF0 counts two: C3 A9 counts 1, and F0 9F
    // 98 80 counts 2.
    if (Sim().ansiCodePage == 936 && byte >= 0x81) {
      ++k;
    } else if (Sim().ansiCodePage == 65001 && (byte & 0xC0) == 0x80) {
      continue;
    } else if (Sim().ansiCodePage == 65001 && byte >= 0xF0) {
      ++count;  // beyond the basic plane: a surrogate pair
    }
    ++count;
  }
  return count;
}

std::u16string SimUtf16Name(const std::string& utf8) {
  std::u16string name;
  for (std::size_t k = 0; k < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[k]);
    // The lead keeps its low bits under 0x7F >> length (0x1F, 0x0F or 0x07): E2 82 AC gives
    // 0x20AC. A sequence cut short by the end is not read past it, and k still moves by the full
    // length.
    const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (int n = 1; n < length && k + n < utf8.size(); ++n) c = c << 6 | (static_cast<unsigned char>(utf8[k + n]) & 0x3F);
    k += static_cast<std::size_t>(length);
    if (c < 0x10000) {
      name += static_cast<char16_t>(c);
    } else {
      // U+1F600 becomes 0xF600 after subtracting 0x10000, giving a high unit of 0xD83D and a low
      // unit of 0xDE00.
      name += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
      name += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
    }
  }
  return name;
}

std::u16string SimLatin1Name(const std::string& bytes) {
  std::u16string name;
  for (char b : bytes) name += static_cast<char16_t>(static_cast<unsigned char>(b));
  return name;
}
