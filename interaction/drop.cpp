#include "interaction/drop.h"

#include <cmath>
#include <string>
#include <vector>

#include "bar/balloon_notice.h"
#include "bar/geometry.h"
#include "bar/item_list.h"
#include "bar/items.h"
#include "bar/layout.h"
#include "bar/scale.h"
#include "platform/path_parts.h"
#include "platform/shell.h"
#include "platform/shell_link.h"
#include "platform/windows_values.h"
#include "settings/settings.h"

DropState dropState;

void ResetDropState() { dropState = DropState{}; }

namespace {

// The text up to each line feed; an empty text is one empty field.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> fields{""};
  for (char c : text) {
    if (c == '\n') {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  return fields;
}

}  // namespace

int DropInsertionIndex(int positionMode, int iconSize, int x, int y, int previous, int dpi) {
  // In double: the grip's width taken from the lowest coordinate must not overflow.
  const double grip = ScaleLength(GripStrip, dpi);
  double along = 0;
  switch (positionMode) {
    case Top:
    case Bottom: along = x; break;
    case FreeHorizontal: along = x - grip; break;
    case Left:
    case Right: along = y; break;
    case FreeVertical: along = y - grip; break;
    default: return previous;
  }
  // The quotient is kept in single precision; std::round takes halves away
  // from zero, so a drop on a cell's middle counts as its second half.
  float cells = static_cast<float>(along / CellSizeAt(iconSize, dpi));
  return static_cast<int>(std::round(cells)) - 1;
}

namespace {

// Folders compare without their trailing backslashes and in any letter case.
bool SameFolder(const std::string& first, const std::string& second) {
  auto trimmed = [](std::string folder) {
    while (!folder.empty() && folder.back() == '\\') folder.pop_back();
    return UpperCaseAnsi(folder);
  };
  return trimmed(first) == trimmed(second);
}

// A program starts in its own folder and a document opens in its own (see
// StartProgram), so a working folder that is the target's own loses nothing.
bool HasWorkingFolderOfItsOwn(const ShortcutReading& link) {
  const size_t backslash = link.target.find_last_of('\\');
  const std::string targetFolder = backslash == std::string::npos ? std::string() : link.target.substr(0, backslash);
  return !link.workingDirectory.empty() && !SameFolder(link.workingDirectory, targetFolder);
}

// The target's own first icon is what its entry shows anyway.
bool HasIconOfItsOwn(const ShortcutReading& link) {
  return !link.iconPath.empty() && (link.iconIndex != 0 || UpperCaseAnsi(link.iconPath) != UpperCaseAnsi(link.target));
}

// The link format knows these three; every other value means normal.
bool ShowsOtherThanNormal(int showCommand) {
  return showCommand == ShowMinimized || showCommand == ShowMaximized || showCommand == ShowMinNoActive;
}

}  // namespace

bool KeepsShortcutWhole(const ShortcutReading& link) {
  return !link.resolved || link.target.empty() || link.hasArguments || HasWorkingFolderOfItsOwn(link) ||
         link.runAsAdministrator || HasIconOfItsOwn(link) || ShowsOtherThanNormal(link.showCommand) ||
         link.advertised || link.otherTargetForTheShell;
}

std::string EntryForDroppedPath(const std::string& path) {
  if (!IsShortcutName(path)) return path;
  const ShortcutReading link = ResolveShortcut(path);
  return KeepsShortcutWhole(link) ? path : link.target;
}

void HandleDrop(const std::string& dropText, int x, int y) {
  // A drop that holds no name adds nothing, rather than a blank entry.
  if (dropText.empty()) return;
  dropState.insertionIndex = DropInsertionIndex(settingsState.settings.FensterPos, settingsState.iconSize, x, y,
                                                dropState.insertionIndex, DisplayDpi());
  // -1, and any index outside the list, means the front. That is decided once
  // for the whole drop: an index just past the end would name one of the new
  // entries after the first and split the drop's names over two gaps.
  const int index = dropState.insertionIndex;
  const int after = index >= 0 && index < ItemCount() ? index : -1;
  for (const std::string& path : SplitLines(dropText)) {
    SelectItem(after);
    AddItem(EntryForDroppedPath(path));
  }
  LayoutBar();
}

std::u16string UnheldNamesNotice(const std::vector<std::u16string>& names) {
  constexpr size_t Listed = 3;
  std::u16string text = u"Nicht aufgenommen, Name nicht darstellbar: ";
  for (size_t k = 0; k < names.size() && k < Listed; ++k) {
    if (k > 0) text += u", ";
    text += FilePart(names[k]);
  }
  if (names.size() > Listed) {
    const std::string more = std::to_string(names.size() - Listed);
    text += u" und " + std::u16string(more.begin(), more.end()) + u" weitere";
  }
  return text;
}

void HandleWindowDrop(const Event& event) {
  // The pointer stays where it let go, also when the new entries move the plate.
  const Rect window = WindowRect(event.window);
  HandleDrop(event.dropText, event.dropX, event.dropY);
  if (event.unheldNames.empty()) return;
  ShowBalloonNotice(UnheldNamesNotice(event.unheldNames), window.left + event.dropX, window.top + event.dropY);
}
