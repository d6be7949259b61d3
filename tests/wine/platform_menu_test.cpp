// The context menu's entries as Windows holds them, read back through the W
// call. The regular run has code page 1252; a second run under 1251 (from
// LC_ALL=ru_RU.UTF-8) shows that the texts do not pass through the ANSI code
// page, where "Verknüpfung" would lose its "ü".
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <string>

#include "interaction/context_menu.h"
#include "platform/win32/window_table.h"

namespace {

std::wstring MenuEntry(HMENU menu, int item) {
  wchar_t text[64] = {};
  GetMenuStringW(menu, static_cast<UINT>(item), text, 64, MF_BYCOMMAND);
  return text;
}

TEST(PlatformMenuTest, ContextMenuEntriesReadBackAsTheProgramsTexts) {
  ASSERT_TRUE(CreateContextMenu());
  const HMENU menu = Gui().menus.at(ContextMenu);
  SCOPED_TRACE("code page " + std::to_string(GetACP()));
  EXPECT_EQ(MenuEntry(menu, MenuRemoveItem), L"Verkn\u00FCpfung entfernen");
  EXPECT_EQ(MenuEntry(menu, MenuSettings), L"Einstellungen");
  EXPECT_EQ(MenuEntry(menu, MenuQuit), L"Beenden");
  EXPECT_EQ(GetMenuItemCount(menu), 5) << "three entries and two separators";
  DestroyMenu(menu);
  Gui().menus.erase(ContextMenu);
}

// Only meaningful where the ANSI code page has no "ü" at 0xFC.
TEST(PlatformMenuTest, RunsUnderCodePage1251WhereAsked) {
  const char* asked = std::getenv("LC_ALL");
  if (!asked || std::string(asked) != "ru_RU.UTF-8") GTEST_SKIP() << "the regular run";
  EXPECT_EQ(GetACP(), 1251u) << "the second run must have the Cyrillic code page to show anything";
}

}  // namespace
