#include "settings/prefs_file.h"

#include <deque>
#include <vector>

#include "platform/file.h"
#include "settings/prefs_replace.h"
#include "settings/prefs_lines.h"
#include "settings/prefs_text.h"
#include "settings/prefs_utf8.h"

namespace {

constexpr std::size_t kNoLine = static_cast<std::size_t>(-1);

struct PrefsFileState {
  FileHandle file;
  std::string path;
  bool keepsPath = false;  // opening failed: writes create the file at close
  bool readOnly = false;  // changes are dropped at close
  bool utf8 = false;
  bool modified = false;
  std::string content;                   // the bytes read; parsed lines view them
  std::deque<std::string> storedTexts;   // keys and values given by writes
  std::vector<PrefsLine> lines;
  std::size_t currentGroup = kNoLine;  // its header; kNoLine for the initial group
  std::size_t cursor = kNoLine;
  bool hasPendingGroup = false;
  std::string pendingGroup;  // in the file's encoding
};

PrefsFileState state;

bool IsOpen() { return state.file.value != 0 || state.keepsPath; }

std::string ToFileText(const std::string& text) { return state.utf8 ? ToUtf8(text) : text; }

// A deque never moves its elements, so the view stays valid until close.
std::string_view Store(std::string text) { return state.storedTexts.emplace_back(std::move(text)); }

std::size_t GroupBegin() { return state.currentGroup == kNoLine ? 0 : state.currentGroup + 1; }

std::size_t GroupEnd(std::size_t from) {
  while (from < state.lines.size() && state.lines[from].kind != PrefsLineKind::Header) ++from;
  return from;
}

std::size_t FindHeader(std::string_view name) {
  for (std::size_t i = 0; i < state.lines.size(); ++i) {
    const PrefsLine& line = state.lines[i];
    if (line.kind == PrefsLineKind::Header && SameName(line.text, name)) return i;
  }
  return kNoLine;
}

std::size_t FindKey(std::string_view key) {
  const std::size_t end = GroupEnd(GroupBegin());
  for (std::size_t i = GroupBegin(); i < end; ++i) {
    const PrefsLine& line = state.lines[i];
    if (line.kind == PrefsLineKind::Key && SameName(line.text, key)) return i;
  }
  return kNoLine;
}

void ClearPendingGroup() {
  state.hasPendingGroup = false;
  state.pendingGroup.clear();
}

void RemoveLines(std::size_t first, std::size_t last) {
  state.lines.erase(state.lines.begin() + static_cast<std::ptrdiff_t>(first),
                    state.lines.begin() + static_cast<std::ptrdiff_t>(last));
  for (std::size_t* index : {&state.currentGroup, &state.cursor}) {
    if (*index == kNoLine || *index < first) continue;
    *index = *index < last ? kNoLine : *index - (last - first);
  }
}

// Tries the three ways of opening in turn; only the first allows writing.
FileHandle OpenWithSharing(const std::string& path, bool& readOnly) {
  readOnly = false;
  FileHandle file = OpenExistingFile(path, FileAccess::ReadWrite, FileSharing::OthersRead);
  if (file.value) return file;
  readOnly = true;
  file = OpenExistingFile(path, FileAccess::ReadOnly, FileSharing::OthersRead);
  if (file.value) return file;
  return OpenExistingFile(path, FileAccess::ReadOnly, FileSharing::OthersReadWrite);
}

bool StartsWithUtf16Mark(std::string_view data) { return data.starts_with("\xFF\xFE") || data.starts_with("\xFE\xFF"); }

void ParseContent() {
  std::string_view data = state.content;
  // A file in an encoding we cannot write back is never rewritten.
  if (StartsWithUtf16Mark(data)) state.readOnly = true;
  state.utf8 = data.starts_with(kUtf8Mark);
  if (state.utf8) data.remove_prefix(kUtf8Mark.size());
  state.lines = ParsePrefsLines(data);
}

constexpr std::size_t WriteChunk = 64 * 1024;

bool WriteReplacement(const std::string& path, std::string_view bytes) {
  const FileHandle file = CreateEmptyFile(path);
  if (!file.value) return false;
  bool written = true;
  for (std::size_t at = 0; written && at < bytes.size(); at += WriteChunk) {
    written = AppendToFile(file, bytes.substr(at, WriteChunk));
  }
  written = written && FlushFile(file);
  CloseFile(file);
  return written;
}

// The new content goes to a file beside the settings file, which then takes
// its place (see prefs_replace.h). A leftover of a save that was cut off while
// the settings file stood is never read; the next save empties and reuses it.
bool WriteBack() {
  const std::string replacement = ReplacementPath(state.path);
  const bool written = PrepareForSave(state.path) &&
                       WriteReplacement(replacement, SerialisePrefsLines(state.lines, state.utf8));
  // Held until now, so that no one else wrote it meanwhile; the replace
  // needs it free.
  if (state.file.value) CloseFile(state.file);
  state.file = {};
  const ReplaceResult result = written ? PutReplacementInPlace(state.path) : ReplaceResult::Unchanged;
  if (result == ReplaceResult::Unchanged && FileExistsAt(state.path)) DeleteFileAt(replacement);
  return result == ReplaceResult::Replaced;
}

void AppendPendingHeader() {
  state.lines.push_back({PrefsLineKind::Header, Store(std::move(state.pendingGroup)), {}});
  state.currentGroup = state.lines.size() - 1;
  state.cursor = state.currentGroup;
  ClearPendingGroup();
}

// `value` is already in the file's encoding.
void WriteValue(const std::string& key, std::string value) {
  if (!IsOpen() || !IsStorableKey(key)) return;
  if (state.hasPendingGroup && !IsStorableGroupName(state.pendingGroup)) return;
  const std::string fileKey = ToFileText(key);
  if (state.hasPendingGroup) AppendPendingHeader();
  std::size_t at = FindKey(fileKey);
  if (at == kNoLine) {
    // The end of the current group lies after its header and after any line
    // the cursor can stand on, so no kept index moves.
    at = GroupEnd(GroupBegin());
    state.lines.insert(state.lines.begin() + static_cast<std::ptrdiff_t>(at),
                       PrefsLine{PrefsLineKind::Key, {}, {}});
  }
  state.lines[at].text = Store(fileKey);
  state.lines[at].value = Store(std::move(value));
  state.cursor = at;
  state.modified = true;
}

}  // namespace

bool PrefsOpen(const std::string& path) {
  PrefsClose();
  state.path = path;
  state.file = OpenWithSharing(path, state.readOnly);
  if (!state.file.value) {
    state.readOnly = false;
    state.keepsPath = true;
    return false;
  }
  // A file that opened but could not be read must not be overwritten by what
  // little we know of it.
  if (!ReadWholeFile(state.file, state.content)) {
    state.content.clear();
    state.readOnly = true;
    return true;
  }
  ParseContent();
  return true;
}

bool PrefsCreate(const std::string& path) {
  PrefsClose();
  state.path = path;
  state.file = CreateEmptyFile(path);
  return state.file.value != 0;
}

bool PrefsClose() {
  const bool kept = !state.modified || (!state.readOnly && WriteBack());
  ResetPrefsFile();
  return kept;
}

void ResetPrefsFile() {
  if (state.file.value) CloseFile(state.file);
  state = PrefsFileState{};
}

bool PrefsSelectGroup(const std::string& name) {
  if (!IsOpen()) return false;
  if (name.empty()) {
    ClearPendingGroup();
    state.currentGroup = kNoLine;
    state.cursor = kNoLine;
    return true;
  }
  std::string fileName = ToFileText(name);
  const std::size_t header = FindHeader(fileName);
  if (header == kNoLine) {
    state.hasPendingGroup = true;
    state.pendingGroup = std::move(fileName);
    return false;
  }
  ClearPendingGroup();
  state.currentGroup = header;
  state.cursor = header;
  return true;
}

void PrefsRemoveGroup(const std::string& name) {
  if (!IsOpen()) return;
  const std::size_t header = FindHeader(ToFileText(name));
  if (header == kNoLine) return;
  RemoveLines(header, GroupEnd(header + 1));
  state.modified = true;
}

std::int32_t PrefsReadInt(const std::string& key, std::int32_t defaultValue) {
  if (!IsOpen() || state.hasPendingGroup) return defaultValue;
  const std::size_t at = FindKey(ToFileText(key));
  return at == kNoLine ? defaultValue : ParseIntValue(state.lines[at].value);
}

void PrefsWriteInt(const std::string& key, std::int32_t value) { WriteValue(key, std::to_string(value)); }

void PrefsWriteString(const std::string& key, const std::string& text) {
  WriteValue(key, ToFileText(StorableValue(text)));
}

bool PrefsBeginKeys() {
  if (!IsOpen() || state.hasPendingGroup) return false;
  state.cursor = state.currentGroup;
  return true;
}

bool PrefsNextKey() {
  if (!IsOpen() || state.hasPendingGroup) return false;
  std::size_t at = state.cursor == kNoLine ? 0 : state.cursor + 1;
  while (at < state.lines.size() && state.lines[at].kind == PrefsLineKind::Comment) ++at;
  if (at >= state.lines.size() || state.lines[at].kind == PrefsLineKind::Header) return false;
  state.cursor = at;
  return true;
}

namespace {

// Decoded before it is trimmed: a stray byte that the decoding drops must
// not leave a blank at the end, which the next read would lose.
std::string ValueText(std::string_view value) {
  return std::string(TrimBlanks(state.utf8 ? FromUtf8(value) : std::string(value)));
}

}  // namespace

std::string PrefsReadString(const std::string& key, const std::string& defaultValue) {
  if (!IsOpen() || state.hasPendingGroup) return defaultValue;
  const std::size_t at = FindKey(ToFileText(key));
  return at == kNoLine ? defaultValue : ValueText(state.lines[at].value);
}

std::string PrefsKeyValue() {
  if (state.cursor == kNoLine || state.lines[state.cursor].kind != PrefsLineKind::Key) return {};
  return ValueText(state.lines[state.cursor].value);
}
