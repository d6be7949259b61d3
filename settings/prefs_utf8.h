// The border between the program's 8-bit texts and a UTF-8 settings file.
#pragma once

#include <string>
#include <string_view>

// Each byte is taken as the code point of the same number.
std::string ToUtf8(std::string_view bytes);

// Code points up to U+00FF become their byte, any other character becomes
// "?", and bytes that start no character are dropped.
std::string FromUtf8(std::string_view text);
