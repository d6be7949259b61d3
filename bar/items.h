#pragma once

#include <string>

// Adds an entry after the current item (at the front when there is none),
// with its icon and image, and asks for a repaint.
void AddItem(const std::string& path);

// Deletes the entry at index with its image and its shell icon (never the
// shared folder icon), and asks for a repaint.
void RemoveItem(int index);
