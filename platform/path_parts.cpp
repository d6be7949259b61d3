/*
 * Splits paths at the last backslash or slash, with one template serving narrow and UTF-16 text.
 * The extension is taken from the file part only, so "C:\my.dir\file" has none.
 */
#include "platform/path_parts.h"

#include "platform/shell.h"

namespace {

template <class Text>
Text FilePartOf(const Text& path, const typename Text::value_type* separators) {
  const size_t separator = path.find_last_of(separators);
  return separator == Text::npos ? path : path.substr(separator + 1);
}

}  // namespace

std::string FilePart(const std::string& path) { return FilePartOf(path, "\\/"); }

std::u16string FilePart(const std::u16string& path) { return FilePartOf(path, u"\\/"); }

std::string FileExtension(const std::string& path) {
  const std::string name = FilePart(path);
  const size_t dot = name.find_last_of('.');
  return dot == std::string::npos ? std::string() : name.substr(dot);
}

// The upper-casing makes "a.lnk" and "A.LnK" both give ".LNK", while "x.lnk.txt" gives ".TXT".
bool IsShortcutName(const std::string& path) { return UpperCaseAnsi(FileExtension(path)) == ".LNK"; }
