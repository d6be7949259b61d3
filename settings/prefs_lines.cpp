/*
 * Turns the settings file's bytes into a list of lines and back, and checks what a write may
 * store. ParsePrefsLines splits the data at line ends and hands each non-blank line to ParseLine;
 * SerialisePrefsLines writes every line again through AppendLine. The parsed lines are views into
 * the given data, so those bytes must outlive the list.
 */
#include "settings/prefs_lines.h"

#include "settings/prefs_text.h"

namespace {

// Index of the first CR or LF at or after `from`, or the data's size when there is none.
std::size_t FindLineEnd(std::string_view data, std::size_t from) {
  while (from < data.size() && !IsLineEnd(data[from])) ++from;
  return from;
}

std::size_t SkipLineEnds(std::string_view data, std::size_t from) {
  while (from < data.size() && IsLineEnd(data[from])) ++from;
  return from;
}

// `line` is not empty, starts with no blank and holds no line end.
PrefsLine ParseLine(std::string_view line) {
  // One space after ';' is dropped because AppendLine writes "; ", so a comment reads back the
  // same after a save.
  if (line[0] == ';') {
    std::string_view text = line.substr(1);
    if (!text.empty() && text[0] == ' ') text.remove_prefix(1);
    return {PrefsLineKind::Comment, text, {}};
  }
  if (line[0] == '[') {
    const std::string_view inside = line.substr(1);
    // Without a ']' the find gives npos, and the name runs to the line's end.
    return {PrefsLineKind::Header, inside.substr(0, inside.find(']')), {}};
  }
  const std::size_t equals = line.find('=');
  // A line without '=' is a key with an empty value.
  if (equals == std::string_view::npos) return {PrefsLineKind::Key, TrimTrailingBlanks(line), {}};
  return {PrefsLineKind::Key, TrimTrailingBlanks(line.substr(0, equals)), TrimLeadingBlanks(line.substr(equals + 1))};
}

void AppendLine(std::string& out, const PrefsLine& line) {
  switch (line.kind) {
    case PrefsLineKind::Header:
      out += '[';
      out += line.text;
      out += ']';
      break;
    case PrefsLineKind::Comment:
      out += "; ";
      out += line.text;
      break;
    case PrefsLineKind::Key:
      out += line.text;
      out += " = ";
      out += line.value;
      break;
  }
  out += "\r\n";
}

bool HasLineEnd(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

}  // namespace

std::vector<PrefsLine> ParsePrefsLines(std::string_view data) {
  std::vector<PrefsLine> lines;
  std::size_t at = 0;
  while (at < data.size()) {
    while (at < data.size() && IsBlank(data[at])) ++at;
    const std::size_t end = FindLineEnd(data, at);
    // A line that held only blanks gives end == at and is not kept.
    if (end > at) lines.push_back(ParseLine(data.substr(at, end - at)));
    at = SkipLineEnds(data, end);
  }
  return lines;
}

std::string SerialisePrefsLines(const std::vector<PrefsLine>& lines, bool utf8) {
  // Only a reserve: each line adds at most five bytes of its own, " = " and CR LF, and a header or
  // comment adds four.
  std::size_t size = utf8 ? kUtf8Mark.size() + 2 : 2;
  for (const PrefsLine& line : lines) size += line.text.size() + line.value.size() + 5;
  std::string out;
  out.reserve(size);
  if (utf8) out.append(kUtf8Mark).append("\r\n");
  for (const PrefsLine& line : lines) AppendLine(out, line);
  // An 8-bit file must not start with the bytes of the UTF-8 mark (a first
  // key that begins with them): a blank line first keeps it an 8-bit file.
  if (!utf8 && out.starts_with(kUtf8Mark)) out.insert(0, "\r\n");
  return out;
}

bool IsStorableKey(std::string_view key) {
  if (HasLineEnd(key) || key.find('=') != std::string_view::npos) return false;
  return key.empty() || (key[0] != ';' && key[0] != '[');
}

bool IsStorableGroupName(std::string_view name) { return !HasLineEnd(name) && name.find(']') == std::string_view::npos; }

std::string StorableValue(std::string_view value) {
  std::string out(value);
  for (char& c : out) {
    // Each CR or LF becomes one space, so "a\r\nb" is stored as "a  b".
    if (IsLineEnd(c)) c = ' ';
  }
  return out;
}
