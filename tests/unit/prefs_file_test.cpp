// PrefsFile over the standard-library file layer: reads, where writes go,
// the bytes written back, and the files that cannot be opened or written.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <limits>

#include "platform/sim/file_faults.h"
#include "prefs_test_support.h"
#include "settings/prefs_file.h"

namespace {

using namespace std::string_view_literals;
namespace fs = std::filesystem;

// Fixture for the prefs functions, which keep their open file, selected group and cursor between
// calls with no handle passed. ResetPrefsFile runs before and after each test so that this state
// never carries from one test into the next.
class PrefsFileTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetPrefsFile(); }
  void TearDown() override {
    ResetPrefsFile();
    // TearDown runs even when a test ends early on a failed assertion. Switching read failures off
    // here keeps a test that turned them on from leaving later tests unable to read.
    SimulateFileReadFailures(false);
  }

  // Opens a file holding `bytes`.
  void OpenWith(std::string_view bytes) {
    WriteBytes(path, bytes);
    // An ASSERT in a helper returns only from the helper, so a test whose open fails goes on
    // running its own checks.
    ASSERT_TRUE(PrefsOpen(path));
  }

  // Dates the file back a day, so that a test can tell whether close wrote it.
  fs::file_time_type AgeFile() {
    // Going back from the file's own time, rather than from the clock, gives a time that any
    // rewrite at close replaces. Comparing with the returned value therefore shows whether close
    // wrote the file.
    const fs::file_time_type old = fs::last_write_time(path) - std::chrono::hours(24);
    fs::last_write_time(path, old);
    return old;
  }

  // Gives the values of the selected group's key lines in file order, in Visible form. A group
  // that cannot be begun yields one marker entry, so it fails differently from a group with no
  // keys.
  std::vector<std::string> EnumerateSelectedGroup() {
    std::vector<std::string> values;
    // PrefsBeginKeys must come before the PrefsNextKey loop. Each true result from PrefsNextKey
    // leaves the cursor on a key line, and PrefsKeyValue reads that line.
    if (!PrefsBeginKeys()) return {"(cannot enumerate)"};
    while (PrefsNextKey()) values.push_back(Visible(PrefsKeyValue()));
    return values;
  }

  // Each test gets its own folder. The path is only a name until a test writes it, and the
  // missing-file tests rely on it not existing at the start.
  TestFolder folder;
  std::string path = folder.File("Vorlix3.prefs");
};

// --- Reading -----------------------------------------------------------------

TEST_F(PrefsFileTest, ReadsIntegersFromTheSelectedGroup) {
  // The saturating cases use these limits. "99999999999" is above 2147483647 and reads kMax, while
  // "-2147483649" is one below kMin and reads kMin.
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  const struct {
    const char* name;
    std::string_view file;
    std::string group;
    std::string key;
    std::int32_t expected;  // the default is -1
  } cases[] = {
      {"empty file gives the default", "", "", "X", -1},
      {"only line without line end", "X=5", "", "X", 5},
      {"present but empty value reads 0", "Transparenz = \r\n", "", "Transparenz", 0},
      {"present but no number reads 0", "X = abc\r\n", "", "X", 0},
      {"digits up to the first other byte", "X = 12abc\r\n", "", "X", 12},
      {"first of two keys differing in case", "X=5\r\nx=7\r\n", "", "x", 5},
      {"comments are not keys", "; X = 5\r\n", "", "X", -1},
      {"initial group ends at the first header", "[G]\r\nX=5\r\n", "", "X", -1},
      {"each group sees its own key", "X=1\r\n[G]\r\nX=2\r\n", "G", "X", 2},
      {"initial group of a file with the key in a group", "X=1\r\n[G]\r\nX=2\r\n", "", "X", 1},
      {"first of two groups differing in case", "[G]\r\nX=2\r\n[g]\r\nX=3\r\n", "g", "X", 2},
      {"a group ends at the next header", "[G]\r\n[H]\r\nX=2\r\n", "G", "X", -1},
      {"missing group gives the default", "X=1\r\n", "Nope", "X", -1},
      {"no case beyond A to Z", "\xC4=1\r\n", "", "\xE4", -1},
      {"too large saturates", "X = 99999999999\r\n", "", "X", kMax},
      {"too small saturates", "X = -2147483649\r\n", "", "X", kMin},
      {"header with blanks before and text after", "  [G] tail\r\nk=1\r\n", "G", "k", 1},
      {"header without closing bracket", "[G x\r\nk=1\r\n", "G x", "k", 1},
      {"zero bytes are ordinary", "X\0Y=3\r\n"sv, "", std::string("X\0Y", 3), 3},
      {"UTF-8 key found by its 8-bit text", "\xEF\xBB\xBFItemgr\xC3\xB6sse = 2\r\n", "", "Itemgr\xF6sse", 2},
      {"UTF-8 group found by its 8-bit name", "\xEF\xBB\xBF[Gr\xC3\xB6\xC3\x9F" "e]\r\nX=4\r\n", "Gr\xF6\xDF" "e",
       "X", 4},
      {"8-bit file is not converted", "Itemgr\xC3\xB6sse = 2\r\n", "", "Itemgr\xF6sse", -1},
  };
  // Each case writes and opens a fresh file and closes it afterwards, so no group selection or
  // change from one case reaches the next.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + ", file " + Visible(c.file) + ", group " + Visible(c.group) + ", key " +
                 Visible(c.key));
    OpenWith(c.file);
    PrefsSelectGroup(c.group);
    // The default -1 comes back only when no matching key line exists. A line that is present
    // reads its leading digits, or 0 when there are none: "12abc" gives 12 and "abc" gives 0.
    EXPECT_EQ(PrefsReadInt(c.key, -1), c.expected);
    PrefsClose();
  }
}

// Group names match ignoring case, so "items" finds [Items]. The empty name selects the initial
// group, which exists even in an empty file. Blanks inside brackets are part of the name, so "[
// Items ]" and "Items " do not match.
TEST_F(PrefsFileTest, SelectsExistingGroupsOnly) {
  const struct {
    std::string_view file;
    std::string name;
    bool found;
  } cases[] = {
      {"[Items]\r\n", "items", true}, {"[Items]\r\n", "", true},       {"", "", true},
      {"[Items]\r\n", "Nope", false}, {"[ Items ]\r\n", "Items", false}, {"[Items]\r\n", "Items ", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("file " + Visible(c.file) + ", name " + Visible(c.name));
    OpenWith(c.file);
    // A false result means the name was not found. Later tests show that the name still stays
    // selected as pending.
    EXPECT_EQ(PrefsSelectGroup(c.name), c.found);
    PrefsClose();
  }
}

// Values are trimmed at both ends, so "a = 1 " lists "1". Comment lines are skipped, and the
// initial group stops at the first header. Keys are never compared, so duplicate keys are all
// listed. In a UTF-8 file the values are decoded to 8-bit text before trimming, and the three-byte
// value in the UTF-8 case lists as "?".
TEST_F(PrefsFileTest, EnumeratesTheKeyLinesOfTheSelectedGroup) {
  const struct {
    const char* name;
    std::string_view file;
    std::string group;
    std::vector<std::string> values;
  } cases[] = {
      {"initial group, comments skipped, values trimmed", "; c\r\na = 1 \r\n;x\r\nb=\t2\t\r\n[G]\r\nc=3\r\n", "",
       {"\"1\"", "\"2\""}},
      {"named group up to the next header", "a=1\r\n[G]\r\nc=3\r\n; d=4\r\ne=5\r\n[H]\r\nf=6\r\n", "G",
       {"\"3\"", "\"5\""}},
      {"empty group", "[G]\r\n[H]\r\nx=1\r\n", "G", {}},
      {"empty file", "", "", {}},
      {"key without equals has an empty value", "[Items]\r\n0\r\n1=D:\\x\r\n", "Items", {"\"\"", "\"D:\\\\x\""}},
      {"keys are not looked at", "[Items]\r\n7 = a\r\n7 = b\r\nfoo = c\r\n", "Items", {"\"a\"", "\"b\"", "\"c\""}},
      {"UTF-8 values decoded", "\xEF\xBB\xBF[Items]\r\n0 = C:\\M\xC3\xA4use\r\n1 = \xE2\x82\xAC \r\n", "Items",
       {"\"C:\\\\M\\xE4use\"", "\"?\""}},
      {"UTF-8 value trimmed after decoding", "\xEF\xBB\xBF[Items]\r\n0 = C:\\a\t\x8D\r\n1 = \x8D b\r\n", "Items",
       {"\"C:\\\\a\"", "\"b\""}},
      {"missing group cannot be enumerated", "a=1\r\n", "Nope", {"(cannot enumerate)"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + ", file " + Visible(c.file) + ", group " + Visible(c.group));
    OpenWith(c.file);
    PrefsSelectGroup(c.group);
    // The expected strings are in Visible form, quoted with backslashes doubled, because
    // EnumerateSelectedGroup stores values that way.
    EXPECT_EQ(EnumerateSelectedGroup(), c.values);
    PrefsClose();
  }
}

// Selecting a group places the cursor on its header, which has an empty value. After the last key
// of G, PrefsNextKey returns false and keeps returning false. The cursor stays on that key line
// instead of moving on to [H], so its value is still "1".
TEST_F(PrefsFileTest, EnumerationStopsAtTheGroupEndAndStaysThere) {
  OpenWith("[G]\r\na=1\r\n[H]\r\nb=2\r\n");
  ASSERT_TRUE(PrefsSelectGroup("G"));
  EXPECT_EQ(PrefsKeyValue(), "");  // on the header
  ASSERT_TRUE(PrefsBeginKeys());
  ASSERT_TRUE(PrefsNextKey());
  EXPECT_FALSE(PrefsNextKey());
  EXPECT_FALSE(PrefsNextKey());
  EXPECT_EQ(PrefsKeyValue(), "1");
}

// A write to an existing key matches ignoring case ("B" finds b) and leaves the cursor on that
// line, so PrefsNextKey continues to c. A new key goes after the group's last line and takes the
// cursor, so nothing follows it. PrefsKeyValue gives the trimmed value, "four".
TEST_F(PrefsFileTest, AWriteMovesTheCursorToItsLine) {
  OpenWith("[G]\r\na=1\r\nb=2\r\nc=3\r\n");
  ASSERT_TRUE(PrefsSelectGroup("G"));
  PrefsWriteString("B", "two");
  EXPECT_EQ(PrefsKeyValue(), "two");
  ASSERT_TRUE(PrefsNextKey());
  EXPECT_EQ(PrefsKeyValue(), "3");
  PrefsWriteString("new", "  four ");
  EXPECT_EQ(PrefsKeyValue(), "four");
  EXPECT_FALSE(PrefsNextKey());
}

// --- Writing: where lines go and the bytes written ---------------------------

struct RewriteCase {
  const char* name;
  std::string_view before;
  void (*actions)();
  std::string_view after;
};

// On rewrite every key line becomes "key = value" with CR LF. Comments become "; text", and
// headers lose leading blanks and trailing text and gain a closing bracket: "[H x" becomes "[H
// x]". A new key goes after the group's last line, comments included, and before the next header.
TEST_F(PrefsFileTest, WritesLinesInPlaceAndRewritesTheFile) {
  const RewriteCase cases[] = {
      {"first write to an empty file", "", [] { PrefsWriteInt("X", 5); }, "X = 5\r\n"},
      {"only line without line end gains CR LF", "X=5", [] { PrefsWriteInt("Y", 1); }, "X = 5\r\nY = 1\r\n"},
      {"first matching key takes the caller's case", "X=5\r\nx=7\r\n", [] { PrefsWriteInt("x", 6); },
       "x = 6\r\nx = 7\r\n"},
      {"numbers as %d gives them", "", [] {
         PrefsWriteInt("a", -5);
         // The minimum int32 is written in full as "-2147483648"; its formatting does not
         // overflow.
         PrefsWriteInt("b", std::numeric_limits<std::int32_t>::min());
         PrefsWriteInt("c", 0);
       },
       "a = -5\r\nb = -2147483648\r\nc = 0\r\n"},
      {"new key ends the initial group, before the first header", "; c\r\nA=1\r\n[G]\r\nk=1\r\n",
       [] { PrefsWriteInt("B", 2); }, "; c\r\nA = 1\r\nB = 2\r\n[G]\r\nk = 1\r\n"},
      {"new key after a comment ending the initial group", "; c\r\n[G]\r\n", [] { PrefsWriteInt("A", 1); },
       "; c\r\nA = 1\r\n[G]\r\n"},
      {"new key at the start when the initial group is empty", "[G]\r\nk=1\r\n", [] { PrefsWriteInt("A", 1); },
       "A = 1\r\n[G]\r\nk = 1\r\n"},
      {"new key after the group's last line", "[G]\r\nk=1\r\n; end\r\n[H]\r\n", [] {
         // The selection matters: without it the key would go into the empty initial group at the
         // top. With it, the key lands after G's comment line "; end".
         PrefsSelectGroup("G");
         PrefsWriteInt("n", 2);
       },
       "[G]\r\nk = 1\r\n; end\r\nn = 2\r\n[H]\r\n"},
      {"new key right after the header of an empty group", "[G]\r\n[H]\r\n", [] {
         PrefsSelectGroup("G");
         PrefsWriteInt("n", 2);
       },
       "[G]\r\nn = 2\r\n[H]\r\n"},
      {"missing group appended with its key at the end", "A=1\r\n[G]\r\nk=2\r\n", [] {
         // "New" is missing, so it stays pending. The first write appends "[New]" at the end of
         // the file with k under it, and the second write goes under the same header.
         PrefsSelectGroup("New");
         PrefsWriteInt("k", 3);
         PrefsWriteInt("l", 4);
       },
       "A = 1\r\n[G]\r\nk = 2\r\n[New]\r\nk = 3\r\nl = 4\r\n"},
      {"missing group in an empty file", "", [] {
         PrefsSelectGroup("Items");
         PrefsWriteString("0", "C:\\a.exe");
       },
       "[Items]\r\n0 = C:\\a.exe\r\n"},
      {"removing a group removes only the first of that name", "[G]\r\na=1\r\n[H]\r\n[g]\r\nb=2\r\n",
       [] { PrefsRemoveGroup("G"); }, "[H]\r\n[g]\r\nb = 2\r\n"},
      {"removing the only group of an 8-bit file empties it", "[G]\r\na=1\r\n; c\r\n", [] { PrefsRemoveGroup("g"); },
       ""},
      {"removing the only group of a UTF-8 file leaves its mark", "\xEF\xBB\xBF[G]\r\na=1\r\n",
       [] { PrefsRemoveGroup("G"); }, "\xEF\xBB\xBF\r\n"},
      {"removing a UTF-8 group by its 8-bit name", "\xEF\xBB\xBF[Gr\xC3\xB6\xC3\x9F" "e]\r\nx=1\r\n[H]\r\ny=2\r\n",
       [] { PrefsRemoveGroup("Gr\xF6\xDF" "e"); }, "\xEF\xBB\xBF\r\n[H]\r\ny = 2\r\n"},
      {"header tidied", "  [G] tail\r\n[H x\r\nk=1", [] { PrefsWriteInt("k", 1); },
       "k = 1\r\n[G]\r\n[H x]\r\nk = 1\r\n"},
      {"comments, blank lines and line ends tidied", "\t;c\n\n\r\n  ;  d \rk=1\rm\n", [] { PrefsWriteInt("k", 1); },
       "; c\r\n;  d \r\nk = 1\r\nm = \r\n"},
      {"value keeps its trailing blanks", "k = v \t\r\n", [] { PrefsWriteInt("n", 1); }, "k = v \t\r\nn = 1\r\n"},
      {"empty key kept", "=v\r\n", [] { PrefsWriteInt("A", 1); }, " = v\r\nA = 1\r\n"},
      {"value with equals signs written whole", "", [] { PrefsWriteString("0", "C:\\a=b\\c.exe"); },
       "0 = C:\\a=b\\c.exe\r\n"},
      {"zero bytes kept", "k=a\0b\r\n\0=1\r\n"sv, [] { PrefsWriteInt("n", 1); }, "k = a\0b\r\n\0 = 1\r\nn = 1\r\n"sv},
      {"UTF-8 key and value converted", "\xEF\xBB\xBFItemgr\xC3\xB6sse = 2\r\n", [] {
         // The keys differ only in letters A to Z, and \xF6 is the same byte in both, so the
         // existing line matches and takes the caller's spelling. On writing to the UTF-8 file,
         // the 8-bit key and value are converted back to UTF-8.
         PrefsWriteInt("ITEMGR\xF6SSE", 1);
         PrefsWriteString("Pfad", "D:\\\xDC" "ber");
       },
       "\xEF\xBB\xBF\r\nITEMGR\xC3\xB6SSE = 1\r\nPfad = D:\\\xC3\x9C" "ber\r\n"},
      {"line breaks in a value become spaces", "", [] { PrefsWriteString("k", "a\r\nb\n"); }, "k = a  b \r\n"},
      {"a value is written in full", "", [] { PrefsWriteString("k", " \t x \t"); }, "k =  \t x \t\r\n"},
      {"blanks around a key written as given", "k = 1\r\n", [] {
         // The blanks around these keys are written as given. A later parse drops them, as the
         // lines tests show.
         PrefsWriteInt(" a\t", 2);
         PrefsWriteInt("\tb ", 3);
       },
       "k = 1\r\n a\t = 2\r\n\tb  = 3\r\n"},
      {"an 8-bit file never starts like the UTF-8 mark", " \xEF\xBB\xBFk=1", [] { PrefsWriteInt("A", 1); },
       "\r\n\xEF\xBB\xBFk = 1\r\nA = 1\r\n"},
  };
  // Each case writes its own "before" bytes, so no case depends on the file left by the previous
  // one.
  for (const RewriteCase& c : cases) {
    SCOPED_TRACE(std::string(c.name) + ", file before " + Visible(c.before));
    OpenWith(c.before);
    c.actions();
    // Close is where the file is written, so the bytes are checked only after it.
    PrefsClose();
    EXPECT_EQ(Visible(ReadBytes(path)), Visible(c.after));
  }
}

// What a write stored in memory is what the rewritten file reads back.
TEST_F(PrefsFileTest, WrittenTextsReadBackTheSameAfterReopening) {
  // The texts cover an '=' inside a value, a line break, leading and trailing blanks, high bytes
  // and an empty value. The outer loop runs them through an empty 8-bit file and then a file
  // holding only the UTF-8 mark.
  const std::string texts[] = {"C:\\a=b\\c.exe", "a\r\nb", " \t lead", "trail \t", "M\xE4use \xFF", ""};
  for (const std::string_view file : {""sv, "\xEF\xBB\xBF"sv}) {
    SCOPED_TRACE("file " + Visible(file));
    OpenWith(file);
    PrefsSelectGroup("Items");
    std::vector<std::string> written;
    for (std::size_t i = 0; i < std::size(texts); ++i) {
      PrefsWriteString(std::to_string(i), texts[i]);
      // This records the value as read back right after the write, not the text passed in. Line
      // breaks become spaces and reading trims blanks, so the reopened file must match what memory
      // showed.
      written.push_back(Visible(PrefsKeyValue()));
    }
    PrefsClose();
    ASSERT_TRUE(PrefsOpen(path));
    ASSERT_TRUE(PrefsSelectGroup("Items"));
    EXPECT_EQ(EnumerateSelectedGroup(), written);
    PrefsClose();
  }
}

// A space before the mark bytes keeps the file 8-bit. The rewrite puts an empty line first so the
// file does not begin with those bytes. After reopening, the key still starts with them, and plain
// "k" is not found.
TEST_F(PrefsFileTest, AFileThatStartsLikeTheUtf8MarkStaysAnEightBitFile) {
  OpenWith(" \xEF\xBB\xBFk=1\r\n");
  PrefsWriteInt("A", 2);
  PrefsClose();
  ASSERT_TRUE(PrefsOpen(path));
  EXPECT_EQ(PrefsReadInt("\xEF\xBB\xBFk", -1), 1);
  EXPECT_EQ(PrefsReadInt("k", -1), -1);
}

// Each write uses a key or group name that no parse of the file could give back, so it is dropped.
// Both memory and the file stay unchanged, and the unchanged time shows the file was not
// rewritten.
TEST_F(PrefsFileTest, WritesThatCannotBeStoredAreIgnored) {
  const struct {
    const char* name;
    void (*write)();
  } cases[] = {
      {"key with equals", [] { PrefsWriteInt("a=b", 1); }},
      {"key with CR", [] { PrefsWriteInt("a\rb", 1); }},
      {"key with LF", [] { PrefsWriteString("a\n", "v"); }},
      {"key beginning with a semicolon", [] { PrefsWriteInt(";a", 1); }},
      {"key beginning with a bracket", [] { PrefsWriteInt("[a", 1); }},
      {"group with a closing bracket", [] {
         PrefsSelectGroup("a]b");
         PrefsWriteInt("k", 1);
       }},
      {"group with a line break", [] {
         PrefsSelectGroup("a\r\n[b");
         PrefsWriteInt("k", 1);
       }},
  };
  const std::string_view before = "k = 1\r\n[G]\r\nk = 2\r\n";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OpenWith(before);
    const fs::file_time_type old = AgeFile();
    c.write();
    // The group cases leave another name selected, so the initial group is selected again before
    // reading k.
    PrefsSelectGroup("");
    EXPECT_EQ(PrefsReadInt("k", -1), 1);
    PrefsClose();
    EXPECT_EQ(Visible(ReadBytes(path)), Visible(before));
    EXPECT_EQ(fs::last_write_time(path), old) << "the file was rewritten";
  }
}

// The same key name in two groups is two separate lines. A write in G leaves the initial X alone,
// and the reverse also holds.
TEST_F(PrefsFileTest, TheSameKeyInTwoGroups) {
  OpenWith("X=1\r\n[G]\r\nX=2\r\n");
  ASSERT_TRUE(PrefsSelectGroup("G"));
  PrefsWriteInt("X", 3);
  ASSERT_TRUE(PrefsSelectGroup(""));
  EXPECT_EQ(PrefsReadInt("X", -1), 1);
  PrefsWriteInt("X", 4);
  ASSERT_TRUE(PrefsSelectGroup("G"));
  EXPECT_EQ(PrefsReadInt("X", -1), 3);
  PrefsClose();
  EXPECT_EQ(Visible(ReadBytes(path)), Visible("X = 4\r\n[G]\r\nX = 3\r\n"));
}

// --- Removing groups -----------------------------------------------------------

TEST_F(PrefsFileTest, RemovingAGroupFindsTheNextOfThatName) {
  // Only the first group matching "G" ignoring case is removed, so afterwards "G" selects what was
  // [g].
  OpenWith("[G]\r\na=1\r\n[g]\r\na=2\r\n");
  PrefsRemoveGroup("G");
  ASSERT_TRUE(PrefsSelectGroup("G"));
  EXPECT_EQ(PrefsReadInt("a", -1), 2);
}

// Removing the selected group falls back to the initial group. The cursor stood on a removed line,
// so its value is empty, while reads and enumeration now see the initial group's a=1.
TEST_F(PrefsFileTest, RemovingTheSelectedGroupSelectsTheInitialGroup) {
  OpenWith("a=1\r\n[G]\r\na=2\r\n");
  ASSERT_TRUE(PrefsSelectGroup("G"));
  ASSERT_TRUE(PrefsBeginKeys());
  ASSERT_TRUE(PrefsNextKey());
  PrefsRemoveGroup("G");
  EXPECT_EQ(PrefsKeyValue(), "");  // the cursor stood on a removed line
  EXPECT_EQ(PrefsReadInt("a", -1), 1);
  EXPECT_EQ(EnumerateSelectedGroup(), std::vector<std::string>{"\"1\""});
}

// Removing a group before the selected one keeps both the selection and the cursor. The new key e
// still goes after c, before [C].
TEST_F(PrefsFileTest, RemovingAnEarlierGroupKeepsSelectionAndCursor) {
  OpenWith("[A]\r\n[B]\r\nb=1\r\nc=2\r\n[C]\r\nd=3\r\n");
  ASSERT_TRUE(PrefsSelectGroup("B"));
  ASSERT_TRUE(PrefsBeginKeys());
  ASSERT_TRUE(PrefsNextKey());
  PrefsRemoveGroup("A");
  EXPECT_EQ(PrefsKeyValue(), "1");
  EXPECT_EQ(PrefsReadInt("b", -1), 1);
  ASSERT_TRUE(PrefsNextKey());
  EXPECT_EQ(PrefsKeyValue(), "2");
  EXPECT_FALSE(PrefsNextKey());
  PrefsWriteInt("e", 5);
  PrefsClose();
  EXPECT_EQ(Visible(ReadBytes(path)), Visible("[B]\r\nb = 1\r\nc = 2\r\ne = 5\r\n[C]\r\nd = 3\r\n"));
}

// The pending "Items" is not a selection of the initial group: "a" there is not found, and
// enumeration cannot begin. Removing G leaves Items pending, so the first write appends it at the
// end.
TEST_F(PrefsFileTest, APendingGroupStaysPendingWhenAnotherIsRemoved) {
  OpenWith("a=1\r\n[G]\r\nb=2\r\n");
  EXPECT_FALSE(PrefsSelectGroup("Items"));
  PrefsRemoveGroup("G");
  EXPECT_EQ(PrefsReadInt("a", -1), -1);
  EXPECT_FALSE(PrefsBeginKeys());
  EXPECT_FALSE(PrefsNextKey());
  PrefsWriteInt("0", 7);
  EXPECT_EQ(PrefsReadInt("0", -1), 7);
  PrefsClose();
  EXPECT_EQ(Visible(ReadBytes(path)), Visible("a = 1\r\n[Items]\r\n0 = 7\r\n"));
}

// --- When the file is written --------------------------------------------------

TEST_F(PrefsFileTest, NoChangeLeavesTheFileUntouched) {
  // "X=5" and the blank line would be tidied by any rewrite. Unchanged bytes and time therefore
  // show that reads, a pending selection, removing a missing group and enumeration never mark the
  // file changed.
  const std::string_view before = "X=5\r\n\r\n[G]\r\n";
  OpenWith(before);
  const fs::file_time_type old = AgeFile();
  PrefsReadInt("X", 0);
  PrefsSelectGroup("Nope");  // pending, but never written
  PrefsRemoveGroup("Missing");
  PrefsBeginKeys();
  PrefsNextKey();
  PrefsClose();
  EXPECT_EQ(Visible(ReadBytes(path)), Visible(before));
  EXPECT_EQ(fs::last_write_time(path), old);
}

// Any write marks the file changed, even one that stores the value already there, so close
// rewrites it and its time moves.
TEST_F(PrefsFileTest, WritingTheStoredValueStillRewritesTheFile) {
  OpenWith("X = 5\r\n");
  const fs::file_time_type old = AgeFile();
  PrefsWriteInt("X", 5);
  PrefsClose();
  EXPECT_EQ(Visible(ReadBytes(path)), Visible("X = 5\r\n"));
  EXPECT_NE(fs::last_write_time(path), old);
}

// Opening another file first writes the changes to the one open. PrefsCreate does the same for
// "other" before emptying path.
TEST_F(PrefsFileTest, OpeningAnotherFileWritesTheFirst) {
  const std::string other = folder.File("other.prefs");
  WriteBytes(other, "Y=2\r\n");
  OpenWith("");
  PrefsWriteInt("X", 1);
  ASSERT_TRUE(PrefsOpen(other));
  EXPECT_EQ(Visible(ReadBytes(path)), Visible("X = 1\r\n"));
  EXPECT_EQ(PrefsReadInt("X", -1), -1);
  PrefsWriteInt("Y", 3);
  ASSERT_TRUE(PrefsCreate(path));
  EXPECT_EQ(Visible(ReadBytes(other)), Visible("Y = 3\r\n"));
  EXPECT_EQ(ReadBytes(path), "");
}

// --- Files that cannot be opened, read or written ------------------------------

TEST_F(PrefsFileTest, ReadOnlyFileIsReadAndKeepsItsContent) {
  const std::string_view before = "X=5\r\n[Items]\r\n0 = C:\\a.exe\r\n";
  WriteBytes(path, before);
  // No write permission is left for anyone, so the rewrite at close fails and the changes stay in
  // memory only.
  fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  ASSERT_TRUE(PrefsOpen(path));
  EXPECT_EQ(PrefsReadInt("X", -1), 5);
  PrefsWriteInt("X", 6);
  EXPECT_EQ(PrefsReadInt("X", -1), 6);  // changed in memory only
  PrefsRemoveGroup("Items");
  PrefsClose();
  EXPECT_EQ(Visible(ReadBytes(path)), Visible(before));
}

TEST_F(PrefsFileTest, MissingFileReadsAsEmptyAndIsCreatedWhenWritten) {
  // A missing file makes PrefsOpen return false, but it still leaves an empty file in memory whose
  // initial group can be enumerated. The file is created only by close, and only after a write.
  EXPECT_FALSE(PrefsOpen(path));
  EXPECT_EQ(PrefsReadInt("X", 42), 42);
  EXPECT_TRUE(PrefsBeginKeys());
  EXPECT_FALSE(PrefsNextKey());
  EXPECT_EQ(PrefsKeyValue(), "");
  PrefsWriteInt("X", 5);
  EXPECT_FALSE(fs::exists(path)) << "created before close";
  PrefsSelectGroup("Items");
  PrefsWriteString("0", "C:\\a.exe");
  PrefsClose();
  EXPECT_EQ(Visible(ReadBytes(path)), Visible("X = 5\r\n[Items]\r\n0 = C:\\a.exe\r\n"));
}

TEST_F(PrefsFileTest, MissingFileNotWrittenIsNotCreated) {
  EXPECT_FALSE(PrefsOpen(path));
  PrefsReadInt("X", 0);
  EXPECT_FALSE(PrefsSelectGroup("Items"));
  PrefsRemoveGroup("Items");
  PrefsClose();
  EXPECT_FALSE(fs::exists(path));
}

TEST_F(PrefsFileTest, ChangesToAFileThatCannotBeCreatedAreDropped) {
  // A folder standing at the path makes both the open and any creation fail, so the write is
  // dropped and PrefsCreate also fails.
  fs::create_directory(path);
  EXPECT_FALSE(PrefsOpen(path));
  PrefsWriteInt("X", 5);
  PrefsClose();
  EXPECT_TRUE(fs::is_directory(path));
  EXPECT_FALSE(PrefsCreate(path));
}

TEST_F(PrefsFileTest, CreateReplacesTheFileWithAnEmptyOne) {
  WriteBytes(path, "X=5\r\n");
  // PrefsCreate empties an existing file. X is gone at once, and closing without writes leaves
  // zero bytes.
  ASSERT_TRUE(PrefsCreate(path));
  EXPECT_EQ(PrefsReadInt("X", -1), -1);
  EXPECT_TRUE(PrefsSelectGroup(""));
  PrefsClose();
  EXPECT_EQ(ReadBytes(path), "");

  ASSERT_TRUE(PrefsCreate(path));
  PrefsWriteInt("X", 7);
  PrefsClose();
  EXPECT_EQ(Visible(ReadBytes(path)), Visible("X = 7\r\n"));
}

TEST_F(PrefsFileTest, WithoutAFileEveryReadGivesItsDefault) {
  // The parent folder does not exist, so no file is in use. Unlike a missing file, even the
  // initial group cannot be selected or enumerated, and no folder is made.
  EXPECT_FALSE(PrefsCreate(folder.File("no folder/x.prefs")));
  EXPECT_EQ(PrefsReadInt("X", 3), 3);
  EXPECT_FALSE(PrefsSelectGroup(""));
  EXPECT_FALSE(PrefsBeginKeys());
  EXPECT_FALSE(PrefsNextKey());
  EXPECT_EQ(PrefsKeyValue(), "");
  PrefsWriteInt("X", 1);
  PrefsRemoveGroup("G");
  PrefsClose();
  EXPECT_FALSE(fs::exists(folder.File("no folder")));
}

TEST_F(PrefsFileTest, Utf16FileIsReadButNeverRewritten) {
  // The bytes begin with the UTF-16 little-endian byte order mark. X is not found there, a write
  // is kept in memory, and close leaves the bytes and time unchanged.
  const std::string_view before = "\xFF\xFEX\0=\0" "5\0\r\0\n\0"sv;
  OpenWith(before);
  const fs::file_time_type old = AgeFile();
  EXPECT_EQ(PrefsReadInt("X", -1), -1);
  PrefsWriteInt("X", 6);
  EXPECT_EQ(PrefsReadInt("X", -1), 6);
  PrefsClose();
  EXPECT_EQ(Visible(ReadBytes(path)), Visible(before));
  EXPECT_EQ(fs::last_write_time(path), old);
}

TEST_F(PrefsFileTest, FileThatCannotBeReadIsNeverOverwritten) {
  const std::string_view before = "X=5\r\n";
  WriteBytes(path, before);
  // With simulated read failures the open still succeeds but sees no content. Close must not
  // write, or the unread "X=5" would be lost.
  SimulateFileReadFailures(true);
  EXPECT_TRUE(PrefsOpen(path));
  EXPECT_EQ(PrefsReadInt("X", -1), -1);
  PrefsWriteInt("X", 6);
  PrefsClose();
  EXPECT_EQ(Visible(ReadBytes(path)), Visible(before));
}

}  // namespace
