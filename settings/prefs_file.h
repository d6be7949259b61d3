// PrefsFile: the reader and writer of the settings file, the only way the
// program touches it. One file at a time: open or create it, select groups,
// read and write keys, and close it, which writes it back when changed.
// Texts are 8-bit (the ANSI code page); a UTF-8 file is converted at the
// border.
#pragma once

#include <cstdint>
#include <string>

// True when the file was opened, for reading and writing or for reading only.
// A file that cannot be opened reads as empty; writes made anyway create it
// at close.
bool PrefsOpen(const std::string& path);

// Replaces any file of that name with an empty 8-bit file.
bool PrefsCreate(const std::string& path);

// Writes the file back when anything changed, then forgets it. The new
// content replaces the file so that a whole copy stands at every moment.
// False when changes were made that the file did not take (a read-only
// file, a full disk, a file that could not be replaced).
bool PrefsClose();

// An empty name selects the group before the first header. A missing group
// becomes pending: it gets its header with the first write.
bool PrefsSelectGroup(const std::string& name);

void PrefsRemoveGroup(const std::string& name);

std::int32_t PrefsReadInt(const std::string& key, std::int32_t defaultValue);
void PrefsWriteInt(const std::string& key, std::int32_t value);
// The key's value without the blanks around it; defaultValue when the key is missing.
std::string PrefsReadString(const std::string& key, const std::string& defaultValue);
void PrefsWriteString(const std::string& key, const std::string& text);

// Key enumeration of the selected group: BeginKeys, then NextKey as long as
// it finds a key line, each time with KeyValue.
bool PrefsBeginKeys();
bool PrefsNextKey();
std::string PrefsKeyValue();

// Back to the state at program start; a held file is closed unwritten.
void ResetPrefsFile();
