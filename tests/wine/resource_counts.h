// What a long run must not grow: the process's GDI and USER objects and its
// private bytes.
#pragma once

#include <cstdint>
#include <string>

struct ResourceCounts {
  long gdiObjects = 0;
  long userObjects = 0;
  std::uint64_t privateBytes = 0;
};

ResourceCounts ReadResourceCounts();

// How the counts were taken, for the report.
std::string ResourceCountSource();
