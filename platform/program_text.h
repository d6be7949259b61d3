// The program's own texts (menu entries, window titles, gadget texts, list
// items, font names) are Windows-1252 bytes, as the settings file's are. They
// go to Windows as UTF-16 through the W functions, so that they read the same
// under every ANSI code page; names from Windows keep the ANSI code page.
#pragma once

#include <string>

// The character of a byte of code page 1252. The five bytes that the code
// page leaves free stand for the control characters of their own numbers, as
// Windows reads them.
char16_t CodePage1252Character(unsigned char byte);

// A text of the program in UTF-16.
std::u16string ProgramTextUtf16(const std::string& text);
