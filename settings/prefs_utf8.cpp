#include "settings/prefs_utf8.h"

namespace {

bool IsContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// How many bytes follow a lead byte; 0 for a byte that starts no character.
std::size_t FollowingBytes(unsigned char lead) {
  if ((lead & 0xE0) == 0xC0) return 1;
  if ((lead & 0xF0) == 0xE0) return 2;
  if ((lead & 0xF8) == 0xF0) return 3;
  return 0;
}

// Decodes the character whose lead byte stands at `at`, which has at least
// `following` bytes after it; returns where the next character starts.
std::size_t DecodeCharacter(std::string_view text, std::size_t at, std::size_t following, std::string& out) {
  const auto lead = static_cast<unsigned char>(text[at]);
  const auto next = static_cast<unsigned char>(text[at + 1]);
  if (following == 1) {
    if (!IsContinuation(next)) {
      out += '?';
      return at + 1;
    }
    const unsigned codePoint = ((lead & 0x1Fu) << 6) | (next & 0x3Fu);
    out += codePoint < 256 ? static_cast<char>(codePoint) : '?';
    return at + 2;
  }
  // Three- and four-byte characters are all above U+00FF.
  out += '?';
  std::size_t end = at + 1;
  while (end <= at + following && IsContinuation(static_cast<unsigned char>(text[end]))) ++end;
  return end;
}

}  // namespace

std::string ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (const char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x80) {
      out += c;
    } else {
      out += static_cast<char>(0xC0 + (b >> 6));
      out += static_cast<char>(0x80 + (b & 0x3F));
    }
  }
  return out;
}

std::string FromUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t at = 0;
  while (at < text.size()) {
    const auto b = static_cast<unsigned char>(text[at]);
    const std::size_t following = FollowingBytes(b);
    if (b < 0x80) {
      out += text[at++];
    } else if (following > 0 && text.size() - at - 1 >= following) {
      at = DecodeCharacter(text, at, following, out);
    } else {
      ++at;  // a stray continuation byte, 0xF8 upward, or a lead cut off by the end
    }
  }
  return out;
}
