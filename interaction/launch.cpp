#include "interaction/launch.h"

#include "bar/hit_test.h"
#include "bar/item_list.h"
#include "platform/path_parts.h"
#include "platform/process.h"
#include "platform/shell.h"
#include "platform/windows_values.h"

namespace {

std::string CommandLineFor(const std::string& text) {
  return !text.empty() && text.front() == '"' ? text : "\"" + text + "\"";
}

// The folder of the file: the text up to its last backslash, when there is
// one after the first character.
std::string WorkingFolderFor(const std::string& text) {
  size_t backslash = text.find_last_of('\\');
  return backslash == std::string::npos || backslash == 0 ? std::string() : text.substr(0, backslash + 1);
}

// The program of a launch text: its quoted part, or all of it.
std::string ProgramOf(const std::string& text) {
  const size_t closing = text.find('"', 1);
  return !text.empty() && text.front() == '"' && closing != std::string::npos ? text.substr(1, closing - 1) : text;
}

// No file name holds a double quote. A text that does not begin with one but
// holds one further on names no file, and quoted whole it would end its quoted
// program path early and start the program that the part before names.
bool HidesAProgram(const std::string& text) { return text.find('"', 1) != std::string::npos && text.front() != '"'; }

}  // namespace

// The shell's buffers hold MAX_PATH characters, and a shell may overrun them
// on a longer file name, so such a text is never handed to it: CreateProcessA
// takes long command lines safely, and what it cannot start stays unstarted.
// A program starts in its own folder, as from Explorer. The shell opens a
// shortcut with the folder, arguments and elevation that the link holds.
void StartProgram(const std::string& text) {
  if (HidesAProgram(text)) return;
  if (IsShortcutName(text) && CharacterCount(text) < MaxPath) {
    ShellOpen(text, "");
    return;
  }
  if (StartProcess(CommandLineFor(text), WorkingFolderFor(ProgramOf(text))) || CharacterCount(text) >= MaxPath) return;
  ShellOpen(text, WorkingFolderFor(text));
}

// The launch text is the item's path as it stands: with a backslash behind
// it, neither CreateProcessA nor the shell starts a program or a document.
void LaunchItemUnderMouse() {
  int index = HitTest();
  if (index < 0) return;
  StartProgram(SelectItem(index)->Path);
}
