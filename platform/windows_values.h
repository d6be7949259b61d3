// Windows values that the logic needs, under names of their own so that they
// never collide with the macros of <windows.h>. The Win32 backend checks each
// against its Windows macro at compile time.
#pragma once

#include <cstddef>
#include <cstdint>

// The longest path, terminating zero included, that the classic file and
// shell calls hold in their buffers.
constexpr std::size_t MaxPath = 260;  // MAX_PATH

// Window messages.
constexpr unsigned MessageMove = 0x0003;               // WM_MOVE
constexpr unsigned MessageClose = 0x0010;              // WM_CLOSE
constexpr unsigned MessageQueryEndSession = 0x0011;    // WM_QUERYENDSESSION
constexpr unsigned MessageEndSession = 0x0016;         // WM_ENDSESSION
constexpr unsigned MessageLeftButtonDown = 0x0201;     // WM_LBUTTONDOWN
constexpr unsigned MessageLeftButtonUp = 0x0202;       // WM_LBUTTONUP
constexpr unsigned MessageLeftButtonDouble = 0x0203;   // WM_LBUTTONDBLCLK
constexpr unsigned MessageRightButtonDown = 0x0204;    // WM_RBUTTONDOWN
constexpr unsigned MessageRightButtonUp = 0x0205;      // WM_RBUTTONUP
constexpr unsigned MessageRightButtonDouble = 0x0206;  // WM_RBUTTONDBLCLK

// Keys that the bar answers in keyboard mode.
constexpr int VirtualKeyReturn = 0x0D;  // VK_RETURN
constexpr int VirtualKeyEscape = 0x1B;  // VK_ESCAPE
constexpr int VirtualKeySpace = 0x20;   // VK_SPACE
constexpr int VirtualKeyEnd = 0x23;     // VK_END
constexpr int VirtualKeyHome = 0x24;    // VK_HOME
constexpr int VirtualKeyLeft = 0x25;    // VK_LEFT
constexpr int VirtualKeyUp = 0x26;      // VK_UP
constexpr int VirtualKeyRight = 0x27;   // VK_RIGHT
constexpr int VirtualKeyDown = 0x28;    // VK_DOWN
constexpr int VirtualKeyApps = 0x5D;    // VK_APPS, the context-menu key
constexpr int VirtualKeyF10 = 0x79;     // VK_F10

// RegisterHotKey modifiers.
constexpr unsigned HotkeyModifierAlt = 0x1;       // MOD_ALT
constexpr unsigned HotkeyModifierControl = 0x2;   // MOD_CONTROL
constexpr unsigned HotkeyModifierShift = 0x4;     // MOD_SHIFT
constexpr unsigned HotkeyModifierWin = 0x8;       // MOD_WIN
constexpr unsigned HotkeyModifierNoRepeat = 0x4000;  // MOD_NOREPEAT

// The mouse buttons' virtual keys, as GetAsyncKeyState reads them.
constexpr int VirtualKeyLeftButton = 0x01;   // VK_LBUTTON
constexpr int VirtualKeyRightButton = 0x02;  // VK_RBUTTON

// Extended window style and layering.
constexpr std::uint32_t ExStyleLayered = 0x00080000;  // WS_EX_LAYERED
constexpr std::uint32_t LayeredColourKey = 0x1;       // LWA_COLORKEY
constexpr std::uint32_t LayeredAlpha = 0x2;           // LWA_ALPHA

// Show commands.
constexpr int ShowHide = 0;    // SW_HIDE
constexpr int ShowNormal = 1;  // SW_SHOWNORMAL
constexpr int ShowMinimized = 2;      // SW_SHOWMINIMIZED
constexpr int ShowMaximized = 3;      // SW_SHOWMAXIMIZED
constexpr int ShowNoActivate = 4;     // SW_SHOWNOACTIVATE
constexpr int ShowMinNoActive = 7;    // SW_SHOWMINNOACTIVE

// AnimateWindow flags.
constexpr std::uint32_t AnimateHorizontalPositive = 0x1;  // AW_HOR_POSITIVE
constexpr std::uint32_t AnimateHorizontalNegative = 0x2;  // AW_HOR_NEGATIVE
constexpr std::uint32_t AnimateVerticalPositive = 0x4;    // AW_VER_POSITIVE
constexpr std::uint32_t AnimateVerticalNegative = 0x8;    // AW_VER_NEGATIVE
constexpr std::uint32_t AnimateCenter = 0x10;             // AW_CENTER
constexpr std::uint32_t AnimateHide = 0x10000;            // AW_HIDE
constexpr std::uint32_t AnimateActivate = 0x20000;        // AW_ACTIVATE
constexpr std::uint32_t AnimateSlide = 0x40000;           // AW_SLIDE

// System colour indices.
constexpr int SystemColourWindowText = 8;        // COLOR_WINDOWTEXT
constexpr int SystemColourHighlight = 13;        // COLOR_HIGHLIGHT
constexpr int SystemColourButtonFace = 15;       // COLOR_BTNFACE
constexpr int SystemColourButtonShadow = 16;     // COLOR_BTNSHADOW
constexpr int SystemColourButtonHighlight = 20;  // COLOR_BTNHIGHLIGHT
constexpr int SystemColourDarkShadow = 21;       // COLOR_3DDKSHADOW
constexpr int SystemColourLight = 22;            // COLOR_3DLIGHT

// Special folders.
constexpr int SpecialFolderStartup = 7;  // CSIDL_STARTUP

// The effects a drag allows and a drop target chooses.
constexpr std::uint32_t DropEffectNone = 0;  // DROPEFFECT_NONE
constexpr std::uint32_t DropEffectCopy = 1;  // DROPEFFECT_COPY
constexpr std::uint32_t DropEffectMove = 2;  // DROPEFFECT_MOVE
constexpr std::uint32_t DropEffectLink = 4;  // DROPEFFECT_LINK

// SHGetFileInfo flags.
constexpr std::uint32_t ShellInfoIcon = 0x100;               // SHGFI_ICON
constexpr std::uint32_t ShellInfoSystemIconIndex = 0x4000;   // SHGFI_SYSICONINDEX
constexpr std::uint32_t ShellInfoUseFileAttributes = 0x10;   // SHGFI_USEFILEATTRIBUTES

// IShellLink::Resolve flags. The search for a moved target may pick another
// file and, unbounded, takes up to 3 s a link; link tracking, which finds the
// same file moved, stays. With SLR_NO_UI the high word bounds the time in ms.
constexpr std::uint32_t LinkResolveNoUi = 0x1;       // SLR_NO_UI
constexpr std::uint32_t LinkResolveNoSearch = 0x10;  // SLR_NOSEARCH
constexpr std::uint32_t LinkResolveMilliseconds = 250;
constexpr std::uint32_t LinkResolveFlags = LinkResolveNoUi | LinkResolveNoSearch | LinkResolveMilliseconds << 16;

// Screen readers (MSAA): roles, states, navigation and events.
constexpr int AccessibleRoleToolbar = 0x16;     // ROLE_SYSTEM_TOOLBAR
constexpr int AccessibleRolePushButton = 0x2b;  // ROLE_SYSTEM_PUSHBUTTON
constexpr std::uint32_t AccessibleStateFocused = 0x4;         // STATE_SYSTEM_FOCUSED
constexpr std::uint32_t AccessibleStateHotTracked = 0x80;     // STATE_SYSTEM_HOTTRACKED
constexpr std::uint32_t AccessibleStateInvisible = 0x8000;    // STATE_SYSTEM_INVISIBLE
constexpr std::uint32_t AccessibleStateOffscreen = 0x10000;   // STATE_SYSTEM_OFFSCREEN
constexpr std::uint32_t AccessibleStateFocusable = 0x100000;  // STATE_SYSTEM_FOCUSABLE
constexpr int AccessibleNavigateUp = 1;          // NAVDIR_UP
constexpr int AccessibleNavigateDown = 2;        // NAVDIR_DOWN
constexpr int AccessibleNavigateLeft = 3;        // NAVDIR_LEFT
constexpr int AccessibleNavigateRight = 4;       // NAVDIR_RIGHT
constexpr int AccessibleNavigateNext = 5;        // NAVDIR_NEXT
constexpr int AccessibleNavigatePrevious = 6;    // NAVDIR_PREVIOUS
constexpr int AccessibleNavigateFirstChild = 7;  // NAVDIR_FIRSTCHILD
constexpr int AccessibleNavigateLastChild = 8;   // NAVDIR_LASTCHILD
constexpr unsigned AccessibleEventReorder = 0x8004;      // EVENT_OBJECT_REORDER
constexpr unsigned AccessibleEventFocus = 0x8005;        // EVENT_OBJECT_FOCUS
constexpr unsigned AccessibleEventValueChange = 0x800E;  // EVENT_OBJECT_VALUECHANGE
