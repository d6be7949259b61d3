// The settings file's lines: what each kind of input line becomes, and the
// bytes written for it.
#include <gtest/gtest.h>

#include "settings/prefs_lines.h"
#include "settings/prefs_text.h"
#include "prefs_test_support.h"

namespace {

// Each expected string is one parsed line in Describe form. Blank lines produce no entry.
struct ParseCase {
  const char* name;
  std::string_view input;
  std::vector<std::string> lines;
};

TEST(PrefsLines, ParsesEachKindOfLine) {
  using namespace std::string_view_literals;
  const ParseCase cases[] = {
      {"empty data", "", {}},
      {"only blanks and line ends", " \t\r\n\n\r  \t", {}},
      {"key line", "X = 5\r\n", {R"(key "X" = "5")"}},
      {"key line without line end", "X=5", {R"(key "X" = "5")"}},
      {"blanks around key and value", " \tKey \t= \t value \t\r\n", {R"(key "Key" = "value \t")"}},
      {"value keeps everything after the first equals", "Path = C:\\a=b\\c.exe\r\n", {R"(key "Path" = "C:\\a=b\\c.exe")"}},
      {"empty key", "= v\r\n", {R"(key "" = "v")"}},
      {"empty value", "Transparenz =\r\n", {R"(key "Transparenz" = "")"}},
      {"no equals, CR LF", "Lone\r\nNext=1\r\n", {R"(key "Lone" = "")", R"(key "Next" = "1")"}},
      {"no equals, LF", "Lone\nNext=1", {R"(key "Lone" = "")", R"(key "Next" = "1")"}},
      {"no equals, CR", "Lone\rNext=1", {R"(key "Lone" = "")", R"(key "Next" = "1")"}},
      {"no equals, trailing blanks", "Lone \t\r\n", {R"(key "Lone" = "")"}},
      {"header", "[Items]\r\n", {R"(header "Items")"}},
      {"header with blanks before and text after", "  \t[Items] tail ] x\r\n", {R"(header "Items")"}},
      {"header without closing bracket", "[Items x \r\n", {R"(header "Items x ")"}},
      {"spaces inside brackets belong to the name", "[ a b ]", {R"(header " a b ")"}},
      {"empty header", "[]", {R"(header "")"}},
      {"comment skips one space", ";  two\r\n", {R"(comment " two")"}},
      {"comment without space", ";tight", {R"(comment "tight")"}},
      {"comment does not skip a tab", ";\tx", {R"(comment "\tx")"}},
      {"empty comment", ";\r\n", {R"(comment "")"}},
      {"comment after blanks", "  ; c = 1", {R"(comment "c = 1")"}},
      {"blank lines between", "a=1\r\n\r\n   \r\n\t\nb=2", {R"(key "a" = "1")", R"(key "b" = "2")"}},
      {"last line of spaces without line end", "a=1\r\n   ", {R"(key "a" = "1")"}},
      {"zero bytes are ordinary bytes", "k\0=v\0w\r\n\0"sv, {R"(key "k\x00" = "v\x00w")", R"(key "\x00" = "")"}},
      {"high bytes are ordinary bytes", "Itemgr\xF6sse=1", {R"(key "Itemgr\xF6sse" = "1")"}},
  };
  // Headers skip leading blanks and end at the first ']', or run to the line end when there is
  // none: "[Items x " keeps its trailing space. A comment skips one space only. Keys are trimmed
  // at both ends, but values keep their trailing blanks.
  for (const ParseCase& c : cases) {
    SCOPED_TRACE(std::string(c.name) + ", input " + Visible(c.input));
    EXPECT_EQ(Describe(ParsePrefsLines(c.input)), c.lines);
  }
}

// The line entries are ordered kind, key or text, value. Header and comment lines leave the value
// empty.
struct WriteCase {
  const char* name;
  std::vector<PrefsLine> lines;
  bool utf8;
  std::string_view bytes;
};

TEST(PrefsLines, WritesEachLineWithCrLf) {
  using K = PrefsLineKind;
  const WriteCase cases[] = {
      {"nothing, 8-bit", {}, false, ""},
      {"nothing, UTF-8", {}, true, "\xEF\xBB\xBF\r\n"},
      {"one of each kind",
       {{K::Comment, "note", {}}, {K::Key, "X", "5"}, {K::Header, "Items", {}}, {K::Key, "0", "C:\\a b "}},
       false,
       "; note\r\nX = 5\r\n[Items]\r\n0 = C:\\a b \r\n"},
      {"empty key and value", {{K::Key, "", ""}}, false, " = \r\n"},
      {"UTF-8 mark before the lines", {{K::Key, "X", "1"}}, true, "\xEF\xBB\xBF\r\nX = 1\r\n"},
      {"8-bit file whose first key starts like the UTF-8 mark", {{K::Key, "\xEF\xBB\xBFk", "1"}}, false,
       "\r\n\xEF\xBB\xBFk = 1\r\n"},
  };
  // UTF-8 output starts with the mark and CR LF even when there are no lines. An 8-bit file whose
  // first key starts with the mark bytes gets an empty line first, so a reader does not take it
  // for UTF-8.
  for (const WriteCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string bytes = SerialisePrefsLines(c.lines, c.utf8);
    EXPECT_EQ(Visible(bytes), Visible(c.bytes));
  }
}

// Whatever was read, writing it and reading it again gives the same lines:
// a rewritten file keeps its meaning, and rewriting it again changes nothing.
TEST(PrefsLines, RewriteReadsBackTheSame) {
  // The inputs mix CR, LF and CR LF line ends, headers with trailing text or no closing bracket, a
  // key without '=', an empty key, a start like the UTF-8 mark and high bytes inside brackets.
  const std::string_view inputs[] = {
      "  ; a\r\n;b\n\n[G] x\rk\r\n a = 2 \t\n[open\n=v\n",
      " \xEF\xBB\xBFk=1\r\n",
      "[ \xC3\xA4 ]\r\n\t;\t\r\n",
  };
  for (const std::string_view input : inputs) {
    SCOPED_TRACE("input " + Visible(input));
    const std::vector<PrefsLine> lines = ParsePrefsLines(input);
    const std::string written = SerialisePrefsLines(lines, false);
    // The first check shows one rewrite keeps the meaning. The second shows that rewriting the
    // rewritten bytes gives the same bytes again.
    EXPECT_EQ(Describe(ParsePrefsLines(written)), Describe(lines));
    EXPECT_EQ(Visible(SerialisePrefsLines(ParsePrefsLines(written), false)), Visible(written));
  }
}

// A storable key has no '=', CR or LF anywhere and does not start with ';' or '['. ']', ';' and
// '[' later in the key are fine.
TEST(PrefsLines, StorableKeysAreThoseAParseCanGive) {
  const struct {
    std::string_view key;
    bool storable;
  } cases[] = {
      {"X", true},          {"", true},            {"Itemgr\xF6sse", true}, {"a]b", true},
      {"a;b[c", true},      {"a=b", false},        {"=", false},            {"a\rb", false},
      {"a\n", false},       {";x", false},         {"[x", false},           {" x", true},
      {"x\t", true},        {"\tx", true},         {"x ", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("key " + Visible(c.key));
    EXPECT_EQ(IsStorableKey(c.key), c.storable);
    if (!c.storable) continue;
    // Blanks around a key are written, but reading drops them.
    const std::string line = std::string(c.key) + " = v";
    EXPECT_EQ(Describe(ParsePrefsLines(line)),
              std::vector<std::string>{"key " + Visible(TrimBlanks(c.key)) + " = \"v\""});
  }
}

// A group name may hold blanks and '[' but no ']' or line break, since the name ends at the first
// ']' or line end.
TEST(PrefsLines, StorableGroupNamesAreThoseAParseCanGive) {
  const struct {
    std::string_view name;
    bool storable;
  } cases[] = {
      {"Items", true}, {" a [b ", true}, {"a]b", false}, {"a\r", false}, {"\nb", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("name " + Visible(c.name));
    EXPECT_EQ(IsStorableGroupName(c.name), c.storable);
  }
}

// Each CR and each LF becomes one space, so "a\r\nb" gives "a  b", and nothing else changes.
// Reading then drops the leading blanks but keeps the trailing ones.
TEST(PrefsLines, StorableValueKeepsEverythingButLineBreaks) {
  const struct {
    std::string_view value;
    std::string_view stored;
  } cases[] = {
      {"C:\\a=b\\c.exe", "C:\\a=b\\c.exe"},
      {"a\r\nb", "a  b"},
      {"\r\n x", "   x"},
      {" \tx \t", " \tx \t"},
      {"end\n", "end "},
      {"", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("value " + Visible(c.value));
    const std::string stored = StorableValue(c.value);
    EXPECT_EQ(Visible(stored), Visible(c.stored));
    // Reading drops the leading blanks that were written.
    const std::string line = "k = " + stored;
    EXPECT_EQ(Describe(ParsePrefsLines(line)),
              std::vector<std::string>{"key \"k\" = " + Visible(TrimLeadingBlanks(c.stored))});
  }
}

}  // namespace
