// HandleDrop on the simulated desktop over arbitrary dropped-files texts, drop
// positions, position modes and icon sizes. The first bytes set the scene,
// the rest is the dropped-files text:
//   0: position mode, 0 to 7 (6 and 7 stand for hand-edited values)
//   1: "Itemgr\xF6sse", 0 to 3 (3 is no size: the bar keeps 32 pixels)
//   2: the entries already on the bar, 0 to 23
//   3: the insertion index of the previous drop, signed
//   4 to 11: the drop's x and y, signed 32-bit, little-endian
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/program_main.h"
#include "bar/folder_icon.h"
#include "bar/geometry.h"
#include "bar/item_list.h"
#include "bar/items.h"
#include "bar/open_bar.h"
#include "interaction/drop.h"
#include "platform/image.h"
#include "platform/sim/sim.h"
#include "settings/settings.h"

namespace {

constexpr std::size_t kSceneBytes = 12;
const std::string kShortcut = "C:\\Desktop\\Editor.lnk";
const std::string kShortcutTarget = "C:\\Tools\\editor.exe";

void Require(bool holds, const char* property) {
  if (holds) return;
  std::fprintf(stderr, "property broken: %s\n", property);
  std::abort();
}

std::int32_t ReadInt32(const std::uint8_t* bytes) {
  std::uint32_t value = 0;
  for (int k = 3; k >= 0; --k) value = value << 8 | bytes[k];
  return static_cast<std::int32_t>(value);
}

char FoldAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// What the user expects for one dropped name: a shortcut brings its target,
// one that cannot be resolved stays itself, anything else is kept as it is.
std::string ExpectedEntry(const std::string& name) {
  const std::size_t slash = name.find_last_of("\\/");
  const std::string last = slash == std::string::npos ? name : name.substr(slash + 1);
  const std::size_t dot = last.find_last_of('.');
  if (dot == std::string::npos || last.size() - dot != 4) return name;
  for (int k = 0; k < 3; ++k) {
    if (FoldAscii(last[dot + 1 + static_cast<std::size_t>(k)]) != "LNK"[k]) return name;
  }
  return name == kShortcut ? kShortcutTarget : name;
}

std::vector<std::string> Names(const std::string& text) {
  std::vector<std::string> names;
  if (text.empty()) return names;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    names.push_back(text.substr(start, end - start));
  }
  names.push_back(text.substr(start));
  return names;
}

// The gap nearest a drop `along` pixels into the cells, in whole numbers:
// halves count toward the next gap away from the bar's start. Exact for the
// coordinates a screen can have; far beyond them the program's
// single-precision quotient may round elsewhere.
constexpr std::int64_t kExactReach = 1 << 20;
std::int64_t NearestGap(std::int64_t along, int cell) {
  const std::int64_t twice = 2 * (along < 0 ? -along : along) + cell;
  const std::int64_t gap = twice / (2 * cell);
  return along < 0 ? -gap : gap;
}

std::vector<std::string> BarEntries() {
  std::vector<std::string> entries;
  for (const BarItem& item : itemList.items) entries.push_back(item.Path);
  return entries;
}

void PrepareBar(int mode, int sizeChoice, int count) {
  ResetProgramState();
  SimReset();
  Sim().folders = {"C:\\Ordner", "D:\\"};
  Sim().extensionIcons[".exe"] = SimAddIcon(48, 0x0000FF, 255);
  Sim().extensionIcons[".txt"] = SimAddIcon(16, 0x00FF00, 120);
  ShellLink link;
  link.target = kShortcutTarget;
  Sim().shellLinks[kShortcut] = link;

  InitGuiRuntime();
  DecodeFolderIcon();
  Settings& settings = settingsState.settings;
  settings.FensterPos = mode;
  settings.Itemgroesse = sizeChoice;
  settingsState.iconSize = 32;
  DeriveIconSize();
  for (int k = 0; k < count; ++k) AddItem(k % 3 == 0 ? "C:\\Ordner" : "C:\\e" + std::to_string(k) + ".exe");
  Require(OpenBar(settingsState.barPosition) == 1, "the bar opens");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < kSceneBytes) return 0;
  const int mode = data[0] % 8;
  const int sizeChoice = data[1] % 4;
  const int count = data[2] % 24;
  const int previous = static_cast<std::int8_t>(data[3]);
  const std::int32_t x = ReadInt32(data + 4), y = ReadInt32(data + 8);
  const std::string text(reinterpret_cast<const char*>(data) + kSceneBytes, size - kSceneBytes);

  PrepareBar(mode, sizeChoice, count);
  dropState.insertionIndex = previous;
  const std::vector<std::string> before = BarEntries();
  HandleDrop(text, x, y);
  const std::vector<std::string> after = BarEntries();

  const std::vector<std::string> names = Names(text);
  const auto added = names.size();
  Require(after.size() == before.size() + added, "a drop adds one entry per name");
  if (added == 0) {
    Require(after == before, "a drop without names changes nothing");
    return 0;
  }

  // Every name of one drop goes into the same gap, each in front of the one before.
  const int index = dropState.insertionIndex;
  const bool valid = mode <= FreeHorizontal;
  const std::size_t gap = index >= 0 && index < count ? static_cast<std::size_t>(index) + 1 : 0;
  Require(gap <= before.size(), "the gap lies within the bar");
  if (!valid) Require(index == previous, "a mode without an axis takes the previous drop's index");
  const bool alongWidth = mode == Top || mode == Bottom || mode == FreeHorizontal;
  const std::int64_t along =
      static_cast<std::int64_t>(alongWidth ? x : y) - (mode == FreeHorizontal || mode == FreeVertical ? GripStrip : 0);
  if (valid && along > -kExactReach && along < kExactReach) {
    Require(index == NearestGap(along, IconSize() + 10) - 1, "the entries go into the gap nearest the drop");
  }
  for (std::size_t k = 0; k < gap; ++k) Require(after[k] == before[k], "entries before the gap stay");
  for (std::size_t k = 0; k < added; ++k) {
    Require(after[gap + k] == ExpectedEntry(names[added - 1 - k]), "the names stand in reverse order, resolved");
  }
  for (std::size_t k = gap; k < before.size(); ++k) {
    Require(after[k + added] == before[k], "entries after the gap stay");
  }

  const int edge = IconSize();
  for (std::size_t k = gap; k < gap + added; ++k) {
    const BarItem& item = itemList.items[k];
    if (item.Icon == NoIcon) continue;
    const PixelView pixels = ImagePixels(item.Image);
    Require(pixels.width == edge && pixels.height == edge, "a new entry's image has the bar's icon size");
  }
  // Laid out for the new length: a bar along the width holds every cell.
  const SimWindow& plate = Sim().windows.at(BackWindow);
  const int cells = static_cast<int>(after.size());
  if (valid && cells * (edge + 10) < 1000) {
    const int length = (alongWidth ? plate.width : plate.height) - (mode >= FreeVertical ? GripStrip : 0);
    Require(length == cells * (edge + 10), "the bar is laid out for its new number of entries");
  }
  return 0;
}
