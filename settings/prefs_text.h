// Byte-level text rules of the settings file: blanks, line ends, name
// matching and reading a value as a number.
#pragma once

#include <cstdint>
#include <string_view>

inline bool IsBlank(char c) { return c == ' ' || c == '\t'; }
inline bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

std::string_view TrimLeadingBlanks(std::string_view text);
std::string_view TrimTrailingBlanks(std::string_view text);
std::string_view TrimBlanks(std::string_view text);

// Group names and keys: only the letters A to Z match regardless of case, so
// the result never depends on a code page.
bool SameName(std::string_view a, std::string_view b);

// Reads a value as C's atoi does (white space, optional sign, digits up to the
// first other byte; no digits give 0), but saturates at the 32-bit limits.
std::int32_t ParseIntValue(std::string_view text);
