// Names that Windows gives as UTF-16 become the program's 8-bit texts by one
// rule. A conversion with the system's default rules would turn a character
// that the ANSI code page lacks into "?" or into a look-alike ("best fit"):
// the name of another file, or a fullwidth quotation mark into a real one that
// ends a command line's quoted program path early.
#pragma once

#include <functional>
#include <optional>
#include <string>

// The platform's two conversions of a name.
struct NameConversions {
  // The name in the ANSI code page when each of its characters has an exact
  // counterpart there; nothing otherwise (no default character, no best fit).
  std::function<std::optional<std::string>(const std::u16string&)> exactAnsi;
  // The file system's short form of the name; empty when it has none.
  std::function<std::u16string(const std::u16string&)> shortForm;
};

// The name itself when it converts exactly, otherwise its short form when that
// does; nothing when neither does, and such a name cannot be held.
std::optional<std::string> AnsiName(const std::u16string& name, const NameConversions& conversions);
