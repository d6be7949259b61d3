// The program's own texts as the W functions take them.
#pragma once

#include <string>

#include "platform/program_text.h"

inline std::wstring WideProgramText(const std::string& text) {
  const std::u16string wide = ProgramTextUtf16(text);
  return {wide.begin(), wide.end()};
}
