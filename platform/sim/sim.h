// The simulated desktop: a deterministic stand-in for the Windows desktop that
// the native tests drive. It has a screen, a mouse, a virtual clock, numbered
// windows with everything the program sets on them, canvases with pixels, an
// event queue and a record of the calls whose order matters.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/accessibility.h"
#include "platform/gui.h"
#include "platform/shell.h"
#include "platform/shell_link.h"
#include "platform/region.h"
#include "platform/screen.h"

struct SimWindow {
  int x = 0, y = 0, width = 0, height = 0;  // outer rectangle = client area
  std::string title;
  int flags = 0;
  int owner = NoWindow;
  bool visible = false;
  bool topmost = false;
  std::uint32_t exStyle = 0;
  std::uint32_t background = 0;
  std::uint32_t colourKey = 0;
  int alpha = 0;
  std::uint32_t layeredFlags = 0;
  bool hasRegion = false;
  Region region;
  bool acceptsDrops = false;
  int gadgetDpi = 0;  // the DPI its controls' font is made for; 0: the system's
};

struct SimText {
  int x = 0, y = 0;
  std::string text;
  std::uint32_t colour = 0;
  std::intptr_t font = 0;
  bool operator==(const SimText&) const = default;
};

enum class SimGadgetKind { GroupBox, CheckBox, Label, TrackBar, DropDownList, Button, Canvas, Hotkey };

struct SimGadget {
  SimGadgetKind kind = SimGadgetKind::Canvas;
  int window = NoWindow;
  int x = 0, y = 0, width = 0, height = 0;  // in the window's client area
  std::string text;
  std::vector<std::string> items;
  int state = 0;
  int minimum = 0, maximum = 0;
  bool enabled = true;
  int creation = 0;  // the order in which the gadgets were made
  std::shared_ptr<void> data;
  // Canvases: the pixels, whether the mouse is over it, and whether a test
  // makes drawing fail.
  std::vector<std::uint32_t> pixels;
  bool hovered = false;
  bool drawable = true;
  bool tabStop = false;  // a canvas made a Tab stop
  std::string accessibleName, accessibleValue;  // what a canvas tells screen readers
  std::vector<SimText> texts;  // drawn on a transparent background, in order
  std::vector<std::u16string> wideTexts;  // the same for texts drawn as UTF-16
};

struct SimFont {
  std::string face;
  int height = 0;  // the character height, negative as the font asks for it
};
constexpr int SimCharacterWidth = 7;

struct SimIcon {
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;  // straight (not premultiplied) ARGB
};

struct SimTimer {
  int window = NoWindow;
  int timer = 0;
  int period = 0;
  std::int64_t due = 0;
};

struct SimDesktop {
  // The displays in the system's order; the primary one is marked. The
  // first stands for the primary display as tests that set one screen use it.
  std::vector<DisplayInfo> displays = {
      {"\\\\.\\DISPLAY1", {0, 0, 1920, 1080}, {0, 0, 1920, 1080}, 96, true}};
  int mouseX = -10000, mouseY = -10000;  // far from every window
  bool leftButton = false;
  bool leftButtonPressedSinceLook = false;  // a click that ended before the program looked
  bool rightButton = false;  // follows the right-button messages queued; a test may release it elsewhere
  // The user's swap of the primary button (SM_SWAPBUTTON): the buttons above
  // are as their messages name them, GetAsyncKeyState reads the physical ones.
  bool buttonsSwapped = false;
  std::map<int, std::uint32_t> systemColours;

  // Virtual milliseconds. A wait with a timeout moves the clock by it; a
  // wait for a message moves it to the next timer's tick, unless something is
  // queued or the pointer moved over a visible window of the program.
  std::int64_t now = 0;
  int mouseAtLastWaitX = -10000, mouseAtLastWaitY = -10000;
  int waits = 0;
  int waitLimit = 200000;  // guards tests against a loop that never ends

  bool runtimeStarted = false;
  std::map<int, SimWindow> windows;
  std::map<int, SimGadget> gadgets;
  int windowBeingFilled = NoWindow;
  int capture = NoGadget;  // the canvas holding the mouse capture
  int focus = NoGadget;    // the gadget with the keyboard focus
  int gadgetsCreated = 0;
  std::map<std::intptr_t, SimFont> fonts;
  std::vector<SimTimer> timers;
  std::deque<Event> queue;
  WindowCallback callback = nullptr;
  // The foreground window: a program window's number, or from
  // SimForeignWindowBase on another program's.
  int foreground = NoWindow;
  bool highContrast = false;
  // Hotkeys by their combination (modifiers << 16 | virtual key): the window
  // and id that registered them; those held by other programs are refused.
  std::map<unsigned, std::pair<int, int>> hotkeys;
  std::set<unsigned> hotkeysHeldElsewhere;
  int moveLoopDeltaX = 0, moveLoopDeltaY = 0;  // what the next system move loop does
  // Names in upper case; the values as the system holds them, written in
  // UTF-8, so that a value may hold what code page 1252 cannot.
  std::map<std::string, std::string> environment;
  // The host folder that stands for the root of the current drive; a test
  // that reaches it sets it.
  std::string currentDriveRoot;
  std::map<std::u16string, std::u16string> shortNames;  // a file's short form by its name
  // The ANSI code page by which a text's characters are counted: 1252, 936
  // (a byte from 0x81 on leads a pair) or 65001 (UTF-8). Names from the
  // system are converted by 1252 whatever it says.
  int ansiCodePage = 1252;
  // Drives ("D:") whose volume makes no short names, as exFAT, ReFS and many
  // volumes besides the system's: no name there has a short form.
  std::set<std::u16string> volumesWithoutShortNames;
  std::vector<int> windowsThatFailToOpen;

  // The shell: the icons alive, the icon whose copies each file-name extension
  // gets (".exe", or "" for a name without one; a path of MAX_PATH characters
  // or more gets none, since the real shell cannot take it whole), folders,
  // and the running processes.
  std::map<std::intptr_t, SimIcon> icons;
  std::intptr_t lastIcon = 0;
  std::map<std::string, std::intptr_t> extensionIcons;
  // The extension's images beyond the large icon, as the shell's extra-large
  // and jumbo lists hold them, smallest first; asked for when the large icon
  // is narrower than the edge wanted.
  std::map<std::string, std::vector<std::intptr_t>> largerExtensionIcons;
  // The files that exist (folders aside), by path, each with the images of
  // the icon it holds itself, smallest first (none for a document). Asked
  // about such a file itself, the shell shows its own icon where its type
  // takes the icon from each file; asked by name alone, the type's icon.
  std::map<std::string, std::vector<std::intptr_t>> files;
  std::set<std::string> iconFromEachFile = {".exe", ".ico", ".lnk"};
  // The icon lookups started side by side, and the order (indices into
  // their paths) in which they finish; empty: in the order of the paths.
  std::vector<std::string> iconLookupPaths;
  int iconLookupEdge = 0;
  std::vector<int> iconLookupOrder;
  std::vector<std::string> folders;
  std::vector<std::u16string> processes;  // each one's executable by its full path
  int processSnapshots = 0;

  // Menus: the texts of their entries, "-" for a separator; the item the user
  // picks from the next menu shown, -1 to close it without a choice.
  std::map<int, std::vector<std::string>> menus;
  int menuChoice = -1;
  // The program's windows that stood open when each menu showed.
  std::vector<std::vector<int>> windowsUnderMenus;

  // Starting programs: the paths that are programs; every start, as
  // "process <command line>" or "shell <file> in <folder>".
  std::vector<std::string> programs;
  std::vector<std::string> started;

  // The colour dialog: each opening takes the next answer (-1 cancels; none
  // left cancels too) and is recorded with the colour it was given. The
  // custom colours last for the run.
  std::deque<int> colourDialogAnswers;
  std::vector<int> colourDialogOpenings;
  std::uint32_t customColours[16] = {};

  // The shell's special folders by identifier, and the program's own path.
  std::map<int, std::string> specialFolders;
  std::string modulePath = "C:\\Programme\\Vorlix\\Vorlix3.exe";
  // Shell links by the link file's path; a target of "" has no file-system
  // path, and a link not listed cannot be loaded. Saving fails while
  // shellLinksFail is set.
  // A link's target may name environment variables, which reading expands.
  std::map<std::string, ShellLink> shellLinks;
  bool shellLinksFail = false;
  // A 32-bit program on 64-bit Windows, and the system folder that WoW64
  // redirects for it.
  bool runsUnderWow64 = false;
  std::string systemFolder = "C:\\Windows\\System32";

  // The settings files that running bars have claimed (SimClaimFileElsewhere
  // for another bar), by their upper-cased paths; the one this program claimed.
  std::set<std::string> claimedFiles;
  std::string programClaim;

  // Screen readers: each window's model, and the events raised, in order.
  struct AccessibleEventRecord {
    unsigned event = 0;
    int window = NoWindow;
    int child = AccessibleSelf;
    bool operator==(const AccessibleEventRecord&) const = default;
  };
  std::map<int, AccessibleModel> accessibleModels;
  std::vector<AccessibleEventRecord> accessibleEvents;

  // Runs at the start of every wait, with the number of the wait (from 1).
  std::function<void(int wait)> script;
  std::vector<std::string> record;
};

SimDesktop& Sim();
void SimReset();

// The display marked primary (the first one when none is).
DisplayInfo& SimPrimaryDisplay();
// The displays change as the user or the hardware changes them: the system
// tells every window (WM_DISPLAYCHANGE, WM_SETTINGCHANGE), and a window whose
// display now has another DPI gets WM_DPICHANGED with that DPI.
void SimChangeDisplays(std::vector<DisplayInfo> displays);
// The display a window stands on, as MonitorFromRect with
// MONITOR_DEFAULTTONEAREST finds it.
const DisplayInfo& SimDisplayOf(const Rect& rect);
// WM_DPICHANGED for a window that was on a display of dpiBefore, when its
// display now has another DPI: it suggests the window's rectangle at the new
// scale, keeping its top-left corner.
void SimReportDisplayScale(int window, int dpiBefore);

// Adds a readable line to the record of calls.
void SimRecord(const std::string& line);

// Queues an event as the runtime would. A right-button message moves the
// right button as the hardware did.
void SimQueue(const Event& event);
void SimQueueCode(int code, int window = NoWindow, int number = -1);

// Puts the mouse somewhere without any message, as SetCursorPos alone would.
void SimMoveMouse(int x, int y);

// The user's input, with the messages and gadget events that the system and
// the runtime make of it; screen coordinates. A move reports a canvas's
// enter and leave. A left press and its release go to the canvas that holds
// the capture, to the control under the mouse, or to the window under it.
void SimInputMove(int x, int y);
void SimInputLeftDown(int x, int y);
void SimInputLeftUp(int x, int y);
// Tab or Shift+Tab in the foreground window: the focus moves over its Tab
// stops (check boxes, track bars, lists, buttons) in the order of creation.
void SimInputTab(bool backwards);
// A key pressed and released in the foreground window, as Windows and the
// runtime handle it: Escape asks to close a window with a caption; Space
// clicks a focused check box or button; Space and Enter press a focused
// canvas that is a Tab stop.
enum class SimKey { Escape, Enter, Space };
void SimInputKey(SimKey key);

// Another program's window stands for a number from this on.
constexpr int SimForeignWindowBase = 1000;
// A key pressed: its event goes to the foreground window, as the keyboard
// focus is there. A registered hotkey goes to its window instead.
void SimInputKey(int virtualKey, bool shift = false);
void SimInputHotkey(unsigned modifiers, int virtualKey);
// Another program's window becomes the foreground one, as a click on it
// does; the program window that had the focus hears of it.
void SimActivateForeignWindow(int window);

// The gadget's record; throws when there is none.
SimGadget& SimGadgetRecord(int gadget);

// A drag from another program that ends on a window: what the source offers
// (the shell's file list or some other data, with the DROPEFFECT values it
// allows) and the screen point of the drop.
struct SimDrag {
  std::vector<std::u16string> names;  // as the system holds them
  bool offersFileList = true;
  std::uint32_t allowedEffects = 0;
  int screenX = 0, screenY = 0;
};
// Drops as the system would on that window; returns the effect the target
// chose: DropEffectCopy when it took the drop, DropEffectNone when it refused.
std::uint32_t SimDropFiles(int window, const SimDrag& drag);

// A name of the simulated system, whose ANSI code page is 1252, as the
// program holds it; nothing when it cannot (platform/ansi_name.h).
std::optional<std::string> SimNameFromWindows(const std::u16string& name);
// A running program's executable name as the program reads it from the list:
// the file name when it converts exactly, else the file part of the full
// path's name under the rule.
std::string SimProgramName(const std::u16string& path);
// A name as the system holds it, from its UTF-8 form.
std::u16string SimUtf16Name(const std::string& utf8);
// Each byte becomes the character of its number: a name as the system holds
// it, for bytes that mean the same in Latin-1 and in code page 1252.
std::u16string SimLatin1Name(const std::string& bytes);

// Keeps an icon and returns its handle, a new one on every call.
std::intptr_t SimStoreIcon(SimIcon icon);
// Adds an icon of one colour (0x00BBGGRR) and alpha; returns its handle.
std::intptr_t SimAddIcon(int edge, std::uint32_t colour, int alpha);

// The pixel of a canvas at canvas coordinates, as a colour (0x00BBGGRR).
std::uint32_t SimCanvasColour(int gadget, int x, int y);

// Another running bar claims the settings file at that path.
void SimClaimFileElsewhere(const std::string& path);

// The program's paths are Windows paths; on the host their backslashes are
// folder separators too, and a path from the root of the current drive ("\x")
// lies under currentDriveRoot.
std::string SimHostPath(const std::string& path);
