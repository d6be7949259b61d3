// Name matching and reading a value as a number.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "prefs_test_support.h"
#include "settings/prefs_text.h"

namespace {

// Each case pairs two names with the expected result. '[' and '{' are 0x20 apart, just as 'A' and
// 'a' are, so a fold that flipped that bit for any byte would wrongly make them match.
TEST(PrefsText, NamesMatchIgnoringTheCaseOfAToZOnly) {
  const struct {
    std::string_view a, b;
    bool same;
  } cases[] = {
      {"Items", "ITEMS", true},
      {"items", "Items", true},
      {"Az@[`{", "aZ@[`{", true},
      {"@", "`", false},  // one bit apart, but not letters
      {"[", "{", false},
      {"Itemgr\xF6sse", "ITEMGR\xD6SSE", false},  // o umlaut has no case here
      {"Itemgr\xF6sse", "ITEMGR\xF6SSE", true},
      {"X", "X ", false},
      {"", "", true},
  };
  // Each pair is checked in both orders, so SameName must give the same answer either way. The
  // trace prints the failing pair with its bytes escaped.
  for (const auto& c : cases) {
    SCOPED_TRACE(Visible(c.a) + " against " + Visible(c.b));
    EXPECT_EQ(SameName(c.a, c.b), c.same);
    EXPECT_EQ(SameName(c.b, c.a), c.same);
  }
}

// The expected values follow atoi's reading: leading whitespace, one optional sign, then digits up
// to the first non-digit. Results out of range are held at the int32 limits, so 2147483648 gives
// kMax and does not wrap.
TEST(PrefsText, ReadsNumbersAsAtoiDoes) {
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  const struct {
    std::string_view text;
    std::int32_t value;
  } cases[] = {
      {"412", 412},
      {"-5", -5},
      {"+7", 7},
      {"007", 7},
      {" \t\v\f 12", 12},
      {"12abc", 12},
      {"1 2", 1},
      {"", 0},
      {"abc", 0},
      {"-", 0},
      {"+-1", 0},
      {"- 1", 0},
      {"2147483647", kMax},
      {"-2147483648", kMin},
      {"2147483648", kMax},
      {"-2147483649", kMin},
      {"99999999999999999999999999", kMax},
      {"-00000000000000000000000042", -42},
      {"4294967296", kMax},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("value " + Visible(c.text));
    EXPECT_EQ(ParseIntValue(c.text), c.value);
  }
}

// Only space and tab count as blanks here: vertical tab and form feed stay, even though the number
// reader skips them. Input made only of blanks trims to empty.
TEST(PrefsText, TrimsSpacesAndTabsOnly) {
  EXPECT_EQ(TrimBlanks(" \t a b \t "), "a b");
  EXPECT_EQ(TrimBlanks("\v a \f"), "\v a \f");
  EXPECT_EQ(TrimBlanks(" \t "), "");
}

}  // namespace
