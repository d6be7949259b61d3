// Names between Windows and the program: every name the system gives as
// UTF-16 passes the one rule of platform/ansi_name.h on its way in, and a text
// of the program goes out to a wide interface as the system reads ANSI.
#pragma once

#include <optional>
#include <string>

// The program's text for a name from Windows; nothing when it cannot hold it.
std::optional<std::string> NameFromWindows(const std::wstring& name);
// The name in the ANSI code page when it converts exactly, without its short
// form: for a name that is not a path, which has none.
std::optional<std::string> ExactAnsiName(const std::wstring& name);

// A text of the program in UTF-16, as the ANSI code page reads it.
std::wstring WideText(const std::string& text);
