// The settings file as a list of lines, and back.
//
// A line is a group header "[name]", a comment "; text" or a key line
// "key = value"; blank lines are not kept. Parsing skips leading spaces and
// tabs, ends a line at the first CR or LF and swallows every CR and LF after
// it. A header's name runs to the first "]" (or the line's end); a key runs
// to the first "=" and loses its trailing blanks; a value loses its leading
// blanks only. Writing ends every line with CR LF.
#pragma once

#include <string>
#include <string_view>
#include <vector>

enum class PrefsLineKind : unsigned char { Header, Comment, Key };

// Views into the bytes read from the file, or into text that a write stored.
struct PrefsLine {
  PrefsLineKind kind = PrefsLineKind::Key;
  std::string_view text;   // the header's name, the comment's text, or the key
  std::string_view value;  // key lines only

  bool operator==(const PrefsLine&) const = default;
};

std::vector<PrefsLine> ParsePrefsLines(std::string_view data);

// The whole file content; a UTF-8 file starts with its byte-order mark and an
// empty line.
std::string SerialisePrefsLines(const std::vector<PrefsLine>& lines, bool utf8);

// What a write can store. A key that would read back as a comment, a group
// header or another split of key and value is refused; blanks around a key
// are written as given. A value keeps its bytes but not its line breaks.
bool IsStorableKey(std::string_view key);
bool IsStorableGroupName(std::string_view name);
std::string StorableValue(std::string_view value);

inline constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
