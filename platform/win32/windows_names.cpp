/*
 * Converts names between UTF-16 and the ANSI code page. NameFromWindows hands AnsiName two
 * conversions: ExactAnsi, which accepts a name only if it survives a round trip, and ShortForm, a
 * path's short name from the file system. WideText reads ANSI back to UTF-16 and serves
 * ExactAnsi's check.
 */
#include "platform/win32/windows_names.h"

#include <windows.h>

#include "platform/ansi_name.h"

namespace {

// Both string types hold 16-bit units on Windows, so each unit copies unchanged.
std::wstring ToWide(const std::u16string& text) { return {text.begin(), text.end()}; }
std::u16string ToUtf16(const std::wstring& text) { return {text.begin(), text.end()}; }

// Where the ANSI code page is UTF-8 every name converts exactly, and the
// system takes neither the best-fit flag nor the question about defaults.
std::optional<std::string> ExactAnsi(const std::u16string& name) {
  const std::wstring wide = ToWide(name);
  const bool utf8 = GetACP() == CP_UTF8;
  const DWORD flags = utf8 ? WC_ERR_INVALID_CHARS : WC_NO_BEST_FIT_CHARS;
  BOOL usedDefault = FALSE;
  BOOL* askDefault = utf8 ? nullptr : &usedDefault;
  const int size = static_cast<int>(wide.size());
  const int length = WideCharToMultiByte(CP_ACP, flags, wide.data(), size, nullptr, 0, nullptr, askDefault);
  // Zero for a non-empty name is a failure; an empty name yields empty text.
  if (length <= 0 && !wide.empty()) return std::nullopt;
  std::string ansi(static_cast<size_t>(length), '\0');
  WideCharToMultiByte(CP_ACP, flags, wide.data(), size, ansi.data(), length, nullptr, askDefault);
  // Read back, the text must give the same name.
  if (usedDefault || WideText(ansi) != wide) return std::nullopt;
  return ansi;
}

std::u16string ShortForm(const std::u16string& name) {
  const std::wstring wide = ToWide(name);
  const DWORD needed = GetShortPathNameW(wide.c_str(), nullptr, 0);
  // A path with no file behind it has no short form; the empty result says so.
  if (needed == 0) return {};
  std::wstring shortName(needed, L'\0');
  const DWORD length = GetShortPathNameW(wide.c_str(), shortName.data(), needed);
  // The first call counts the terminating zero and the second leaves it out, so a length not below
  // needed means the name grew between the calls.
  if (length == 0 || length >= needed) return {};
  shortName.resize(length);
  return ToUtf16(shortName);
}

}  // namespace

std::optional<std::string> NameFromWindows(const std::wstring& name) {
  return AnsiName(ToUtf16(name), NameConversions{ExactAnsi, ShortForm});
}

std::optional<std::string> ExactAnsiName(const std::wstring& name) { return ExactAnsi(ToUtf16(name)); }

std::wstring WideText(const std::string& text) {
  const int size = static_cast<int>(text.size());
  // A failed count gives an empty text before the second call fills the buffer.
  const int length = MultiByteToWideChar(CP_ACP, 0, text.data(), size, nullptr, 0);
  std::wstring wide(static_cast<size_t>(length > 0 ? length : 0), L'\0');
  MultiByteToWideChar(CP_ACP, 0, text.data(), size, wide.data(), length);
  return wide;
}
