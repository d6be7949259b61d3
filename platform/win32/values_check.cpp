// The logic's copies of Windows values must equal the real macros; a mismatch
// stops the Windows build.
#include <windows.h>
#include <shellapi.h>
#include <shlobj.h>
#include <oleacc.h>

#include "platform/gui.h"
#include "platform/windows_values.h"

// MaxPath is a size_t and MAX_PATH an int, so MAX_PATH is cast to compare like types.
static_assert(MaxPath == static_cast<std::size_t>(MAX_PATH));
// Each assertion fails the build when the logic's constant and the header's macro differ.
static_assert(MessageMove == WM_MOVE);
static_assert(VirtualKeyLeftButton == VK_LBUTTON);
static_assert(VirtualKeyRightButton == VK_RBUTTON);
static_assert(MessageClose == WM_CLOSE);
static_assert(VirtualKeyReturn == VK_RETURN);
static_assert(VirtualKeyEscape == VK_ESCAPE);
static_assert(VirtualKeySpace == VK_SPACE);
static_assert(VirtualKeyEnd == VK_END);
static_assert(VirtualKeyHome == VK_HOME);
static_assert(VirtualKeyLeft == VK_LEFT);
static_assert(VirtualKeyUp == VK_UP);
static_assert(VirtualKeyRight == VK_RIGHT);
static_assert(VirtualKeyDown == VK_DOWN);
static_assert(VirtualKeyApps == VK_APPS);
static_assert(VirtualKeyF10 == VK_F10);
// These modifiers are bits the logic ORs together for RegisterHotKey, so each must match its macro
// bit for bit.
static_assert(HotkeyModifierAlt == MOD_ALT);
static_assert(HotkeyModifierControl == MOD_CONTROL);
static_assert(HotkeyModifierShift == MOD_SHIFT);
static_assert(HotkeyModifierWin == MOD_WIN);
static_assert(HotkeyModifierNoRepeat == MOD_NOREPEAT);
// System colour indices go to GetSysColor-style lookups by number; a wrong index gives another
// colour without any error.
static_assert(SystemColourHighlight == COLOR_HIGHLIGHT);
static_assert(MessageQueryEndSession == WM_QUERYENDSESSION);
static_assert(MessageEndSession == WM_ENDSESSION);
static_assert(MessageLeftButtonDown == WM_LBUTTONDOWN);
static_assert(MessageLeftButtonUp == WM_LBUTTONUP);
static_assert(MessageLeftButtonDouble == WM_LBUTTONDBLCLK);
static_assert(MessageRightButtonDown == WM_RBUTTONDOWN);
static_assert(MessageRightButtonUp == WM_RBUTTONUP);
static_assert(MessageRightButtonDouble == WM_RBUTTONDBLCLK);

// The logic sets WS_EX_LAYERED through SetWindowExStyle and passes these flags to
// SetLayeredAttributes unchanged.
static_assert(ExStyleLayered == WS_EX_LAYERED);
static_assert(LayeredColourKey == LWA_COLORKEY);
static_assert(LayeredAlpha == LWA_ALPHA);

// Show commands reach ShowWindow unchanged through ShowWindowCommand.
static_assert(ShowHide == SW_HIDE);
static_assert(ShowNormal == SW_SHOWNORMAL);
static_assert(ShowMinimized == SW_SHOWMINIMIZED);
static_assert(ShowMaximized == SW_SHOWMAXIMIZED);
static_assert(ShowNoActivate == SW_SHOWNOACTIVATE);
static_assert(ShowMinNoActive == SW_SHOWMINNOACTIVE);
// LinkResolveFlags also holds 250 in its high word as the resolve timeout. Only its flag bits are
// checked against SLR_NOTRACK, which must stay clear.
static_assert(LinkResolveNoUi == SLR_NO_UI);
static_assert(LinkResolveNoSearch == SLR_NOSEARCH);
static_assert((LinkResolveFlags & SLR_NOTRACK) == 0, "link tracking finds the same file moved");

// AnimateWindowEffect tests the flags against AW_HIDE itself, so AnimateHide must equal it for the
// visibility check to hold.
static_assert(AnimateHorizontalPositive == AW_HOR_POSITIVE);
static_assert(AnimateHorizontalNegative == AW_HOR_NEGATIVE);
static_assert(AnimateVerticalPositive == AW_VER_POSITIVE);
static_assert(AnimateVerticalNegative == AW_VER_NEGATIVE);
static_assert(AnimateCenter == AW_CENTER);
static_assert(AnimateHide == AW_HIDE);
static_assert(AnimateActivate == AW_ACTIVATE);
static_assert(AnimateSlide == AW_SLIDE);

static_assert(SystemColourButtonFace == COLOR_BTNFACE);
static_assert(SystemColourButtonShadow == COLOR_BTNSHADOW);
static_assert(SystemColourButtonHighlight == COLOR_BTNHIGHLIGHT);
static_assert(SystemColourDarkShadow == COLOR_3DDKSHADOW);
static_assert(SystemColourLight == COLOR_3DLIGHT);
static_assert(SystemColourWindowText == COLOR_WINDOWTEXT);
// Roles, states, navigation directions and events go out to screen readers as numbers. A mismatch
// would describe the bar wrongly without any failure.
static_assert(AccessibleRoleToolbar == ROLE_SYSTEM_TOOLBAR && AccessibleRolePushButton == ROLE_SYSTEM_PUSHBUTTON);
static_assert(AccessibleStateFocused == STATE_SYSTEM_FOCUSED && AccessibleStateHotTracked == STATE_SYSTEM_HOTTRACKED &&
              AccessibleStateInvisible == STATE_SYSTEM_INVISIBLE && AccessibleStateOffscreen == STATE_SYSTEM_OFFSCREEN &&
              AccessibleStateFocusable == STATE_SYSTEM_FOCUSABLE);
static_assert(AccessibleNavigateUp == NAVDIR_UP && AccessibleNavigateDown == NAVDIR_DOWN &&
              AccessibleNavigateLeft == NAVDIR_LEFT && AccessibleNavigateRight == NAVDIR_RIGHT &&
              AccessibleNavigateNext == NAVDIR_NEXT && AccessibleNavigatePrevious == NAVDIR_PREVIOUS &&
              AccessibleNavigateFirstChild == NAVDIR_FIRSTCHILD && AccessibleNavigateLastChild == NAVDIR_LASTCHILD);
static_assert(AccessibleEventReorder == EVENT_OBJECT_REORDER && AccessibleEventFocus == EVENT_OBJECT_FOCUS &&
              AccessibleEventValueChange == EVENT_OBJECT_VALUECHANGE);

// CSIDL_STARTUP names the startup folder by number.
static_assert(SpecialFolderStartup == CSIDL_STARTUP);

// DROPEFFECT_NONE is zero and the others are single bits, which a drop combines.
static_assert(DropEffectNone == DROPEFFECT_NONE);
static_assert(DropEffectCopy == DROPEFFECT_COPY);
static_assert(DropEffectMove == DROPEFFECT_MOVE);
static_assert(DropEffectLink == DROPEFFECT_LINK);

// These SHGetFileInfo flags are ORed together by the logic.
static_assert(ShellInfoIcon == SHGFI_ICON);
static_assert(ShellInfoSystemIconIndex == SHGFI_SYSICONINDEX);
static_assert(ShellInfoUseFileAttributes == SHGFI_USEFILEATTRIBUTES);

// The mouse events keep their message numbers; the runtime's own codes lie
// above every system message, so none can be taken for the other.
static_assert(EventCloseRequest >= WM_USER && EventGadget >= WM_USER && EventMenu >= WM_USER &&
              EventWindowDrop >= WM_USER && EventTimer >= WM_USER);
