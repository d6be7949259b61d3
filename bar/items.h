#pragma once

#include <cstddef>
#include <string>
#include <vector>

// Adds an entry after the current item (at the front when there is none),
// with its icon and image, and asks for a repaint.
void AddItem(const std::string& path);

// Deletes the entry at index with its image and its shell icon (never the
// shared folder icon), and asks for a repaint.
void RemoveItem(int index);

// At start-up the entries come before their icons: the shell's lookups run
// side by side while the bar opens, and finishing them gives every entry the
// icon and image that AddItem would have given it.
struct ItemIconLookups {
  std::vector<std::size_t> awaiting;  // indices of the items whose icon is being looked up
};

extern ItemIconLookups itemIconLookups;
void ResetItemIconLookups();

// As AddItem, but the icon of an entry that is not a folder is left to the
// lookups that StartItemIconLookups starts.
void AddItemAwaitingIcon(const std::string& path);
void StartItemIconLookups();
// Waits for the lookups and makes the images; nothing when none were started.
void FinishItemIconLookups();
