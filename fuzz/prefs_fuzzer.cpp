// Arbitrary bytes as a settings file, read, changed and written back through
// PrefsFile over the in-memory file layer. The first byte says how the file
// is offered, the rest is its content:
//   bit 0: the file is read-only   bit 1: there is no file
//   bit 2: end with PrefsCreate    bits 3 to 7: pick the number written
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz/memory_file.h"
#include "settings/prefs_file.h"
#include "settings/prefs_lines.h"
#include "settings/prefs_text.h"
#include "settings/prefs_utf8.h"

namespace {

const std::string kPath = "C:\\fuzz\\Vorlix3.prefs";
const std::string kCreatedPath = "C:\\fuzz\\created.prefs";
constexpr std::size_t kMaxNamesTried = 8;

void Require(bool holds, const char* property) {
  if (holds) return;
  std::fprintf(stderr, "property broken: %s\n", property);
  std::abort();
}

struct ParsedFile {
  bool utf8 = false;
  std::vector<PrefsLine> lines;
};

ParsedFile Parse(std::string_view bytes) {
  ParsedFile parsed;
  parsed.utf8 = bytes.starts_with(kUtf8Mark);
  if (parsed.utf8) bytes.remove_prefix(kUtf8Mark.size());
  parsed.lines = ParsePrefsLines(bytes);
  return parsed;
}

// The 8-bit text a caller would pass for a name stored in the file.
std::string CallerText(std::string_view stored, bool utf8) { return utf8 ? FromUtf8(stored) : std::string(stored); }

std::size_t KeysBeforeFirstHeader(const std::vector<PrefsLine>& lines) {
  std::size_t keys = 0;
  for (const PrefsLine& line : lines) {
    if (line.kind == PrefsLineKind::Header) break;
    keys += line.kind == PrefsLineKind::Key;
  }
  return keys;
}

std::size_t WalkSelectedGroup() {
  std::size_t keys = 0;
  if (!PrefsBeginKeys()) return 0;
  while (PrefsNextKey()) {
    (void)PrefsKeyValue();
    ++keys;
  }
  return keys;
}

// Reading what was written gives a fixed point: a second rewrite changes nothing.
void CheckSerialiseIsStable(std::string_view bytes) {
  const ParsedFile first = Parse(bytes);
  const std::string once = SerialisePrefsLines(first.lines, first.utf8);
  const ParsedFile second = Parse(once);
  Require(second.utf8 == first.utf8, "a rewrite keeps the encoding");
  Require(second.lines == first.lines, "a rewrite parses into the same lines");
  Require(SerialisePrefsLines(second.lines, second.utf8) == once, "the rewrite of a rewrite is identical");
}

void CheckUtf8RoundTrip(std::string_view bytes) {
  Require(FromUtf8(ToUtf8(bytes)) == bytes, "every 8-bit text survives a UTF-8 file");
}

void ReadFileGroups(const ParsedFile& parsed) {
  Require(WalkSelectedGroup() == KeysBeforeFirstHeader(parsed.lines), "the initial group's keys are enumerated");
  std::size_t tried = 0;
  for (const PrefsLine& line : parsed.lines) {
    if (tried++ == kMaxNamesTried) break;
    const std::string name = CallerText(line.text, parsed.utf8);
    if (line.kind == PrefsLineKind::Key) (void)PrefsReadInt(name, -1);
    if (line.kind != PrefsLineKind::Header) continue;
    (void)PrefsSelectGroup(name);
    (void)WalkSelectedGroup();
  }
}

// A value as a read gives it back. One written with blanks in front keeps
// them in the file until the next read drops them, so a later rewrite of the
// file would change its line.
std::string ReadableValue(std::string_view text) { return std::string(TrimBlanks(StorableValue(text))); }

// Returns the value of the last write, which went to key "1" of "Items".
std::string ChangeFile(const ParsedFile& parsed, std::string_view content, std::int32_t number) {
  PrefsSelectGroup("");
  PrefsWriteInt("X", number);
  Require(PrefsReadInt("X", number + 1) == number, "a written number reads back");

  // Blanks around a key are written as given and dropped by the next read, like those in front of a value.
  const std::string key =
      parsed.lines.empty() ? "Path" : std::string(TrimBlanks(CallerText(parsed.lines.front().text, parsed.utf8)));
  const std::string value = ReadableValue(content.substr(0, 64));
  PrefsWriteString(key, value);
  if (IsStorableKey(key)) {
    Require(PrefsKeyValue() == TrimBlanks(StorableValue(value)), "a written text reads back");
  }

  for (const PrefsLine& line : parsed.lines) {
    if (line.kind != PrefsLineKind::Header) continue;
    PrefsRemoveGroup(CallerText(line.text, parsed.utf8));
    break;
  }
  PrefsSelectGroup("Items");
  PrefsWriteString("0", ReadableValue(content.substr(content.size() / 2, 32)));
  const std::string last = ReadableValue(content.substr(content.size() / 3, 48));
  PrefsWriteString("1", last);
  return last;
}

void CheckRewriteIsStable(const std::string& lastValue) {
  const std::string written = *MemoryFileBytes(kPath);
  Require(PrefsOpen(kPath), "a written file opens");
  Require(PrefsSelectGroup("Items"), "the written group is found");
  PrefsWriteString("1", lastValue);
  PrefsClose();
  Require(*MemoryFileBytes(kPath) == written, "writing the same again rewrites the same bytes");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const unsigned mode = data[0];
  const std::string content(reinterpret_cast<const char*>(data) + 1, size - 1);
  const bool readOnly = mode & 1u;
  const bool missing = mode & 2u;
  const auto number = static_cast<std::int32_t>((mode >> 3) * 138'547'333u);

  CheckUtf8RoundTrip(content);
  CheckSerialiseIsStable(content);

  ResetPrefsFile();
  ClearMemoryFiles();
  if (!missing) PutMemoryFile(kPath, content, readOnly);
  Require(PrefsOpen(kPath) == !missing, "an existing file opens");
  const ParsedFile parsed = Parse(missing ? std::string_view() : std::string_view(content));
  ReadFileGroups(parsed);
  const std::string lastValue = ChangeFile(parsed, content, number);
  PrefsClose();

  const std::string* after = MemoryFileBytes(kPath);
  const bool keptAsItWas = !missing && (readOnly || content.starts_with("\xFF\xFE") || content.starts_with("\xFE\xFF"));
  Require(after != nullptr, "a written file exists after close");
  if (keptAsItWas) {
    Require(*after == content, "a file that cannot be written keeps its bytes");
  } else {
    CheckRewriteIsStable(lastValue);
  }

  if (mode & 4u) {
    Require(PrefsCreate(kCreatedPath), "a new file is created");
    PrefsClose();
    Require(MemoryFileBytes(kCreatedPath)->empty(), "a created file closed at once is empty");
  }
  return 0;
}
