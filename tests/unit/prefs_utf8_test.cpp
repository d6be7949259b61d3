// The conversions at the border of a UTF-8 settings file.
#include <gtest/gtest.h>

#include "prefs_test_support.h"
#include "settings/prefs_utf8.h"

namespace {

// A named case holding input bytes and the exact bytes expected back; tests compare both through
// Visible, so a mismatch prints escapes.
struct ConversionCase {
  const char* name;
  std::string_view input;
  std::string_view output;
};

// Each input byte is taken as the code point of the same value. Below 0x80 it stays one byte,
// above it becomes a two-byte sequence: 0xF6 gives 0xC3 0xB6, that is 0xC0 | (0xF6 >> 6) and 0x80
// | (0xF6 & 0x3F).
TEST(PrefsUtf8, ToUtf8TakesEachByteAsItsCodePoint) {
  const ConversionCase cases[] = {
      {"ASCII stays", "C:\\a b", "C:\\a b"},
      {"o umlaut", "Itemgr\xF6sse", "Itemgr\xC3\xB6sse"},
      {"first high byte", "\x80", "\xC2\x80"},
      {"last byte", "\xFF", "\xC3\xBF"},
      {"0xBF and 0xC0", "\xBF\xC0", "\xC2\xBF\xC3\x80"},
  };
  for (const ConversionCase& c : cases) {
    SCOPED_TRACE(std::string(c.name) + ", input " + Visible(c.input));
    EXPECT_EQ(Visible(ToUtf8(c.input)), Visible(c.output));
  }
}

// One byte comes out per code point. Pairs below U+0100 give their value; longer sequences, or
// pairs at or above U+0100, give one '?'. A lead cut off by the end gives nothing. Stray
// continuations and bytes from 0xF8 up are dropped.
TEST(PrefsUtf8, FromUtf8ByteByByte) {
  using namespace std::string_view_literals;
  const ConversionCase cases[] = {
      {"ASCII stays", "abc", "abc"},
      {"two bytes below U+0100", "\xC3\xA4", "\xE4"},
      {"two bytes at U+0100 and above", "\xC4\x80x", "?x"},
      {"overlong pair gives its code point", "\xC1\x81", "A"},
      {"pair without continuation", "\xC3" "A", "?A"},
      {"pair lead cut off by the end", "a\xC3", "a"},
      {"three bytes", "\xE2\x82\xAC!", "?!"},
      {"three-byte lead with one continuation", "\xE2\x82" "ab", "?ab"},
      {"three-byte lead without continuation", "\xE2" "abc", "?abc"},
      {"three-byte lead cut off by the end", "\xE2\x82", ""},
      {"four bytes", "\xF0\x9F\x98\x80.", "?."},
      {"four-byte lead with two continuations", "\xF0\x9F\x98" "ab", "?ab"},
      {"four-byte lead cut off by the end", "x\xF0\x9F\x98", "x"},
      {"stray continuation dropped", "a\x80" "b", "ab"},
      {"0xF8 upward dropped", "\xF8\xFF\xFE" "a", "a"},
      {"zero byte stays", "a\0b"sv, "a\0b"sv},
  };
  for (const ConversionCase& c : cases) {
    SCOPED_TRACE(std::string(c.name) + ", input " + Visible(c.input));
    EXPECT_EQ(Visible(FromUtf8(c.input)), Visible(c.output));
  }
}

// All 256 byte values are encoded and then decoded, so everything ToUtf8 produces must map back
// exactly through FromUtf8.
TEST(PrefsUtf8, EveryByteSurvivesTheRoundTrip) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(Visible(FromUtf8(ToUtf8(all))), Visible(all));
}

}  // namespace
