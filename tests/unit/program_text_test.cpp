// The program's own texts as they go to Windows in UTF-16.
#include <gtest/gtest.h>

#include <string>

#include "platform/program_text.h"

namespace {

TEST(ProgramTextTest, CodePage1252BytesBecomeTheirCharacters) {
  const struct {
    std::string text;
    std::u16string wide;
  } cases[] = {
      {"", u""},
      {"Beenden", u"Beenden"},
      {"Verkn\xFC" "pfung entfernen", u"Verkn\u00FCpfung entfernen"},
      {"\xDC" "bernehmen", u"\u00DCbernehmen"},
      {"Icongr\xF6" "sse", u"Icongr\u00F6sse"},
      {"\x80 \x8A \x9F", u"\u20AC \u0160 \u0178"},       // the code page's own characters above 0x7F
      {"\x81\x8D\x8F\x90\x9D", u"\u0081\u008D\u008F\u0090\u009D"},  // the five free bytes
      {"\xA0\xFF", u"\u00A0\u00FF"},
      {std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
  };
  for (const auto& c : cases) EXPECT_TRUE(ProgramTextUtf16(c.text) == c.wide) << c.text;
}

}  // namespace
