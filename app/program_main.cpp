#include "app/program_main.h"

#include "app/display_scale.h"
#include "app/loop_state.h"
#include "app/main_loop.h"
#include "bar/auto_hide.h"
#include "bar/bar_display.h"
#include "bar/folder_icon.h"
#include "bar/geometry.h"
#include "bar/hit_test.h"
#include "bar/item_images.h"
#include "bar/item_list.h"
#include "bar/items.h"
#include "bar/layout.h"
#include "bar/open_bar.h"
#include "bar/paint.h"
#include "bar/scale.h"
#include "bar/tooltip.h"
#include "bar/window_callback.h"
#include "config/colour_button.h"
#include "config/config_window.h"
#include "interaction/context_menu.h"
#include "interaction/drop.h"
#include "interaction/keyboard.h"
#include "interaction/screen_reader.h"
#include "platform/file_claim.h"
#include "platform/gui.h"
#include "platform/image.h"
#include "settings/persistence.h"
#include "settings/prefs_file.h"

void ResetProgramState() {
  ResetLoopState();
  ResetSettingsState();
  ResetBarState();
  ResetItemList();
  ResetItemIconLookups();
  ResetFolderIcon();
  ResetImages();
  ResetContextMenu();
  ResetDropState();
  ResetTooltipState();
  ResetPaintState();
  ResetPrefsFile();
  ResetSaveState();
  ResetColourButtonState();
  ResetConfigWindowState();
  ResetKeyboardState();
  ResetScreenReaderState();
  ReleaseFileClaim();
}

void ShowDrawnBar() {
  loopState.HoverIndex = HitTest();  // as the first pass would find it, so that it need not draw again
  PaintBar();
  ShowStep();
}

bool StartUpProgram() {
  InitGuiRuntime();
  loopState.RedrawFlag = 1;
  BuildAppDataDir();
  // A second bar on the same file would, at its exit, wipe out the entries
  // the first one gained.
  if (!ClaimFile(SettingsFilePath())) return false;
  RestoreSettingsFile();
  const BarPosition& position = LoadSettings();
  // The bar's display gives its scale, which the font and the icons need.
  SetDisplayDpi(MeasureBarDisplay().dpi);
  LoadTooltipFont();
  DecodeFolderIcon();
  LoadItems();  // the icon lookups run while the bar opens
  if (!OpenBar(position)) {
    FinishItemIconLookups();
    return false;
  }
  SetWindowCallback(BarWindowCallback);
  RegisterBarHotkey();
  InstallScreenReader();
  PlaceBarOnItsDisplay();
  EnsureSettingsFile();
  FinishItemIconLookups();
  RenderItemImages();
  ShowDrawnBar();
  return true;
}

int ProgramMain() {
  if (StartUpProgram()) {
    RunMainLoop();
    SaveItems();
  }
  ReleaseGuiRuntime();
  ReleaseFileClaim();
  return 0;
}
