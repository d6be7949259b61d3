// IconCanvas is cleared to the key colour, so that only what is drawn on it
// covers the plate. Then come the grip of a free bar, the frame, and per item
// in bar order its image, its running mark and its hover frame.
#include "bar/paint.h"

#include <algorithm>

#include "app/loop_state.h"
#include "bar/geometry.h"
#include "bar/item_list.h"
#include "bar/running_marks.h"
#include "platform/gui.h"
#include "platform/image.h"
#include "platform/raster.h"
#include "platform/screen.h"
#include "platform/windows_values.h"
#include "settings/settings.h"

namespace {

constexpr std::uint32_t GripBody = 0x4F4F4F;
constexpr std::uint32_t GripLine = 0x101010;
constexpr std::uint32_t RunningMark = 0x007500;
constexpr int RunningMarkAlpha = 140;
constexpr int CellMargin = 5;

struct GripOffset {
  int x = 0;
  int y = 0;
};

GripOffset PaintGrip(const PixelView& canvas, int mode, int plateWidth, int plateHeight) {
  if (mode == FreeHorizontal) {
    FillRoundRectangle(canvas, 2, 2, 13, plateHeight - 5, 4, 4, PixelFromColour(GripBody));
    for (int i = 0; i <= (plateHeight - 4) / 6 - 2; ++i) {
      DrawLine(canvas, 3, 8 + 6 * i, 13, 8 + 6 * i, PixelFromColour(GripLine));
    }
    return {GripStrip, 0};
  }
  if (mode == FreeVertical) {
    FillRoundRectangle(canvas, 2, 2, plateWidth - 5, 13, 4, 4, PixelFromColour(GripBody));
    for (int i = 0; i <= (plateWidth - 4) / 6 - 2; ++i) {
      DrawLine(canvas, 8 + 6 * i, 3, 8 + 6 * i, 13, PixelFromColour(GripLine));
    }
    return {0, GripStrip};
  }
  return {};
}

bool InHoverBox(const BarItem& item, int mouseX, int mouseY) {
  return item.DrawX < mouseX && mouseX < item.DrawX + CellSize() && item.DrawY < mouseY &&
         mouseY < item.DrawY + CellSize();
}

void PaintItem(const PixelView& canvas, const BarItem& item, int mouseX, int mouseY, ProcessSnapshot& processes) {
  if (PixelView image = ImagePixels(item.Image); image.pixels) DrawImage(canvas, image, item.DrawX, item.DrawY);
  if (settingsState.settings.AktiveProgrammeMarkieren && IsProgramRunning(FilePart(item.Path), processes)) {
    // Blended over the plate where the canvas is keyed out, as the eye sees it.
    const KeyedBackdrop plate{PixelFromColour(KeyColour),
                              PixelFromColour(static_cast<std::uint32_t>(settingsState.settings.HintergrundFarbe))};
    BlendOutlineRoundRectangle(canvas, item.DrawX - 3, item.DrawY - 3, IconSize() + 5, IconSize() + 5, 7, 7,
                               PixelFromColour(RunningMark), RunningMarkAlpha, plate);
  }
  if (InHoverBox(item, mouseX, mouseY)) {
    int index = LeftButtonPressed() ? SystemColourButtonShadow : SystemColourDarkShadow;
    OutlineRoundRectangle(canvas, item.DrawX - 4, item.DrawY - 4, IconSize() + 7, IconSize() + 7, 7, 7,
                          PixelFromColour(SystemColour(index)));
  }
}

void PaintItems(const PixelView& canvas, GripOffset offset, int plateWidth) {
  int columns = std::max(plateWidth / CellSize(), 1);  // a plate resized from outside may be narrower than a cell
  int mouseX = WindowMouseX(IconWindow), mouseY = WindowMouseY(IconWindow);
  ProcessSnapshot processes;
  ResetCursor();
  while (BarItem* item = NextItem()) {
    int index = CurrentIndex();
    int row = index / columns;
    item->DrawX = (index - row * columns) * CellSize() + offset.x + CellMargin;
    item->DrawY = row * CellSize() + offset.y + CellMargin;
    PaintItem(canvas, *item, mouseX, mouseY, processes);
  }
}

}  // namespace

void PaintBar() {
  if (!loopState.RedrawFlag) return;
  PixelView canvas = StartCanvasDrawing(IconCanvas);
  if (!canvas.pixels) return;  // tried again on the next pass
  const Settings& settings = settingsState.settings;
  int plateWidth = WindowClientWidth(BackWindow), plateHeight = WindowClientHeight(BackWindow);
  FillRectangle(canvas, 0, 0, canvas.width, canvas.height, PixelFromColour(KeyColour));
  GripOffset offset = PaintGrip(canvas, settings.FensterPos, plateWidth, plateHeight);
  if (settings.Rahmen) {
    OutlineRoundRectangle(canvas, 0, 0, canvas.width - 1, canvas.height - 1, 7, 7,
                          PixelFromColour(static_cast<std::uint32_t>(settings.HintergrundFarbe)));
  }
  PaintItems(canvas, offset, plateWidth);
  loopState.RedrawFlag = 0;
  StopCanvasDrawing(IconCanvas);
}
