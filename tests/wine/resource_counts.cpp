// Windows counts a process's GDI and USER objects (GetGuiResources) and its
// private bytes (PrivateUsage). Wine 8 does neither: GetGuiResources returns 0
// with ERROR_CALL_NOT_IMPLEMENTED and PrivateUsage stays 0. There the objects
// are counted by probing Wine's handle tables, which accept a handle's table
// index alone (upper word 0), and the private bytes are summed from
// VirtualQuery. That sum leaves out what Wine's Unix side allocates (the X
// driver, the C library's heap), as PrivateUsage leaves out the kernel's pool
// where Windows keeps GDI and USER objects; a leak there comes with leaked
// objects, which the counts see. The resident memory that Wine reports as
// PagefileUsage does include it, but it jumped once by about 250 KB at no
// fixed point of a run and stayed there: too coarse to show a small leak.
#include "resource_counts.h"

#include <windows.h>
// psapi.h needs the declarations of windows.h first.
#include <psapi.h>

namespace {

// A process with a window owns USER objects, so 0 means "not counted".
bool SystemCountsObjects() { return GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS) != 0; }

// GDI handles carry their table index in the low word.
long ProbeGdiObjects() {
  long count = 0;
  for (UINT_PTR index = 0; index <= 0xFFFF; ++index) {
    if (GetObjectType(reinterpret_cast<HGDIOBJ>(index))) ++count;
  }
  return count;
}

BOOL CALLBACK CountChild(HWND, LPARAM count) {
  ++*reinterpret_cast<long*>(count);
  return TRUE;
}

BOOL CALLBACK CountTopLevel(HWND hwnd, LPARAM count) {
  ++*reinterpret_cast<long*>(count);
  EnumChildWindows(hwnd, CountChild, count);
  return TRUE;
}

// USER handles are the even numbers from 0x20 to 0xFFEE in the low word.
// Windows are counted through their thread; menus and icons, which belong to
// the process, by probing. The bitmaps GetIconInfo hands out go at once.
long ProbeUserObjects() {
  long count = 0;
  EnumThreadWindows(GetCurrentThreadId(), CountTopLevel, reinterpret_cast<LPARAM>(&count));
  for (UINT_PTR handle = 0x20; handle <= 0xFFEE; handle += 2) {
    ICONINFO icon;
    if (IsMenu(reinterpret_cast<HMENU>(handle))) ++count;
    if (GetIconInfo(reinterpret_cast<HICON>(handle), &icon)) {
      ++count;
      DeleteObject(icon.hbmColor);
      DeleteObject(icon.hbmMask);
    }
  }
  return count;
}

// Private bytes as Windows counts them: the committed pages of the process's
// own address space.
std::uint64_t CommittedPrivateBytes() {
  std::uint64_t total = 0;
  MEMORY_BASIC_INFORMATION region;
  for (const char* at = nullptr; VirtualQuery(at, &region, sizeof region) == sizeof region;
       at = static_cast<const char*>(region.BaseAddress) + region.RegionSize) {
    if (region.State == MEM_COMMIT && region.Type == MEM_PRIVATE) total += region.RegionSize;
  }
  return total;
}

std::uint64_t PrivateBytes() {
  PROCESS_MEMORY_COUNTERS_EX memory{};
  memory.cb = sizeof memory;
  GetProcessMemoryInfo(GetCurrentProcess(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&memory), sizeof memory);
  return memory.PrivateUsage ? memory.PrivateUsage : CommittedPrivateBytes();
}

}  // namespace

ResourceCounts ReadResourceCounts() {
  ResourceCounts counts;
  if (SystemCountsObjects()) {
    counts.gdiObjects = static_cast<long>(GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS));
    counts.userObjects = static_cast<long>(GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS));
  } else {
    counts.gdiObjects = ProbeGdiObjects();
    counts.userObjects = ProbeUserObjects();
  }
  counts.privateBytes = PrivateBytes();
  return counts;
}

std::string ResourceCountSource() {
  return SystemCountsObjects() ? "GetGuiResources and PrivateUsage"
                               : "probed handle tables (windows, menus, icons; GDI objects) and VirtualQuery";
}
