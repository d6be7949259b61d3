// LoadItems over arbitrary settings files, on the simulated desktop with the
// in-memory file layer, and a save and a load after it. The first byte says
// how the file is offered, the rest is its content:
//   bit 0: the file is read-only   bit 1: there is no file
//   bit 2: the file opens but cannot be read
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/program_main.h"
#include "bar/item_list.h"
#include "bar/items.h"
#include "fuzz/memory_file.h"
#include "platform/sim/file_faults.h"
#include "platform/sim/sim.h"
#include "settings/persistence.h"
#include "settings/prefs_lines.h"
#include "settings/prefs_utf8.h"
#include "settings/settings.h"

namespace {

const std::string kSettingsFile = "C:\\Users\\u\\AppData\\Vorlix\\Vorlix3.prefs";

void Require(bool holds, const char* property) {
  if (holds) return;
  std::fprintf(stderr, "property broken: %s\n", property);
  std::abort();
}

char FoldAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool IsItemsHeader(const PrefsLine& line) {
  if (line.kind != PrefsLineKind::Header || line.text.size() != 5) return false;
  for (std::size_t k = 0; k < 5; ++k) {
    if (FoldAscii(line.text[k]) != "ITEMS"[k]) return false;
  }
  return true;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string Trimmed(std::string text) {
  while (!text.empty() && IsBlank(text.back())) text.pop_back();
  const std::size_t first = text.find_first_not_of(" \t");
  return first == std::string::npos ? std::string() : text.substr(first);
}

// The entries the file holds: the values of the key lines of its first group
// "Items" (any letter case), in file order, whatever their keys; decoded in a
// UTF-8 file, and without blanks around them.
std::vector<std::string> EntriesInFile(std::string_view bytes) {
  const bool utf8 = bytes.starts_with(kUtf8Mark);
  if (utf8) bytes.remove_prefix(kUtf8Mark.size());
  const std::vector<PrefsLine> lines = ParsePrefsLines(bytes);
  std::vector<std::string> entries;
  std::size_t at = 0;
  while (at < lines.size() && !IsItemsHeader(lines[at])) ++at;
  for (++at; at < lines.size() && lines[at].kind != PrefsLineKind::Header; ++at) {
    if (lines[at].kind != PrefsLineKind::Key) continue;
    const std::string_view value = lines[at].value;
    entries.push_back(Trimmed(utf8 ? FromUtf8(value) : std::string(value)));
  }
  return entries;
}

// An entry as a save stores it. Only an overlong pair of a UTF-8 file puts a
// line break into an entry; the save writes a space for it.
std::string AsStored(std::string entry) {
  for (char& c : entry) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  return Trimmed(entry);
}

std::vector<std::string> BarEntries() {
  std::vector<std::string> entries;
  for (const BarItem& item : itemList.items) entries.push_back(item.Path);
  return entries;
}

std::vector<std::string> LoadAfreshFromFile() {
  ResetItemList();
  LoadItems();
  FinishItemIconLookups();
  return BarEntries();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const bool readOnly = data[0] & 1u;
  const bool missing = data[0] & 2u;
  const bool unreadable = data[0] & 4u;
  const std::string content(reinterpret_cast<const char*>(data) + 1, size - 1);

  ResetProgramState();
  SimReset();
  ClearMemoryFiles();
  Sim().environment["APPDATA"] = "C:\\Users\\u\\AppData";
  Sim().extensionIcons[".exe"] = SimAddIcon(32, 0x0000FF, 255);
  BuildAppDataDir();
  Require(SettingsFilePath() == kSettingsFile, "the settings file is where the test put it");
  settingsState.iconSize = 32;
  if (!missing) PutMemoryFile(kSettingsFile, content, readOnly);
  SimulateFileReadFailures(unreadable);

  const bool readable = !missing && !unreadable;
  const std::vector<std::string> expected = readable ? EntriesInFile(content) : std::vector<std::string>{};
  const std::vector<std::string> loaded = LoadAfreshFromFile();
  Require(loaded == expected, "loading adds exactly the entries of the group Items, in order");

  // A save writes them all, so that the next start finds the same entries;
  // a file that could not be read is never overwritten.
  SaveItems();
  if (!missing && unreadable) {
    Require(*MemoryFileBytes(kSettingsFile) == content, "a file that could not be read keeps its bytes");
    return 0;
  }
  // Read-only files and UTF-16 files are never written.
  const bool utf16 = content.starts_with("\xFF\xFE") || content.starts_with("\xFE\xFF");
  const bool written = readable && !readOnly && !utf16;
  std::vector<std::string> stored;
  for (const std::string& entry : expected) stored.push_back(written ? AsStored(entry) : entry);
  Require(LoadAfreshFromFile() == stored, "a save and a load keep every entry in order");
  return 0;
}
