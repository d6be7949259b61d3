// IconCanvas is cleared to the key colour, so that only what is drawn on it
// covers the plate. Then come the grip of a free bar, the frame, and per item
// in bar order its image, its running mark and its hover frame.
#include "bar/paint.h"

#include <algorithm>

#include "app/loop_state.h"
#include "bar/geometry.h"
#include "bar/item_list.h"
#include "bar/running_marks.h"
#include "bar/scale.h"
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
constexpr std::uint32_t FocusFrameDark = 0x000000;
constexpr std::uint32_t FocusFrameLight = 0xFFFFFF;

struct GripOffset {
  int x = 0;
  int y = 0;
};

// Where the cells start: after the grip strip of a free bar.
GripOffset GripOffsetOf(int mode) {
  if (mode == FreeHorizontal) return {Scaled(GripStrip), 0};
  if (mode == FreeVertical) return {0, Scaled(GripStrip)};
  return {};
}

// Lines stay one pixel wide at every scale, as the system's own borders do.
void PaintGrip(const PixelView& canvas, int mode, int plateWidth, int plateHeight) {
  const int edge = Scaled(2), body = Scaled(13), radius = Scaled(4), pitch = Scaled(6);
  const int lineFrom = Scaled(3), lineTo = Scaled(13), firstLine = Scaled(8);
  if (mode == FreeHorizontal) {
    FillRoundRectangle(canvas, edge, edge, body, plateHeight - Scaled(5), radius, radius, PixelFromColour(GripBody));
    for (int i = 0; i <= (plateHeight - Scaled(4)) / pitch - 2; ++i) {
      DrawLine(canvas, lineFrom, firstLine + pitch * i, lineTo, firstLine + pitch * i, PixelFromColour(GripLine));
    }
    return;
  }
  if (mode == FreeVertical) {
    FillRoundRectangle(canvas, edge, edge, plateWidth - Scaled(5), body, radius, radius, PixelFromColour(GripBody));
    for (int i = 0; i <= (plateWidth - Scaled(4)) / pitch - 2; ++i) {
      DrawLine(canvas, firstLine + pitch * i, lineFrom, firstLine + pitch * i, lineTo, PixelFromColour(GripLine));
    }
  }
}

bool InHoverBox(const BarItem& item, int mouseX, int mouseY) {
  return item.DrawX < mouseX && mouseX < item.DrawX + CellSize() && item.DrawY < mouseY &&
         mouseY < item.DrawY + CellSize();
}

struct ItemLook {
  bool running = false;
  bool hovered = false;
  bool pressed = false;
  bool focused = false;
};

// The keyboard's focus frame: a dark line around a light one, so that one
// of them stands out on any plate colour at any opacity (the icon layer is
// never translucent). The light line lies where the hover frame goes. With
// high contrast on, both take the system's highlight colour.
void PaintFocusFrame(const PixelView& canvas, const BarItem& item) {
  const bool contrast = HighContrastOn();
  const std::uint32_t dark = contrast ? SystemColour(SystemColourHighlight) : FocusFrameDark;
  const std::uint32_t light = contrast ? dark : FocusFrameLight;
  const int outer = Scaled(5), inner = Scaled(4), radius = Scaled(7);
  OutlineRoundRectangle(canvas, item.DrawX - outer, item.DrawY - outer, IconSize() + 2 * outer - 1,
                        IconSize() + 2 * outer - 1, radius, radius, PixelFromColour(dark));
  OutlineRoundRectangle(canvas, item.DrawX - inner, item.DrawY - inner, IconSize() + 2 * inner - 1,
                        IconSize() + 2 * inner - 1, radius, radius, PixelFromColour(light));
}

ItemLook LookOf(const BarItem& item, int mouseX, int mouseY, ProcessSnapshot& processes) {
  ItemLook look;
  look.running = settingsState.settings.AktiveProgrammeMarkieren && IsProgramRunning(item.ProgramName, processes);
  look.hovered = InHoverBox(item, mouseX, mouseY);
  look.pressed = look.hovered && LeftButtonPressed();
  return look;
}

void NoteLook(TimedLook& timed, int index, const ItemLook& look) {
  if (settingsState.settings.AktiveProgrammeMarkieren) timed.marks.push_back(look.running);
  if (!look.hovered) return;
  timed.hoverFrame = index;
  timed.hoverPressed = look.pressed;
}

void PaintItem(const PixelView& canvas, const BarItem& item, const ItemLook& look) {
  if (PixelView image = ImagePixels(item.Image); image.pixels) DrawImage(canvas, image, item.DrawX, item.DrawY);
  if (look.running) {
    // Blended over the plate where the canvas is keyed out, as the eye sees it.
    const KeyedBackdrop plate{PixelFromColour(KeyColour),
                              PixelFromColour(static_cast<std::uint32_t>(settingsState.settings.HintergrundFarbe))};
    const int inset = Scaled(3), side = IconSize() + Scaled(5), radius = Scaled(7);
    BlendOutlineRoundRectangle(canvas, item.DrawX - inset, item.DrawY - inset, side, side, radius, radius,
                               PixelFromColour(RunningMark), RunningMarkAlpha, plate);
  }
  if (look.focused) PaintFocusFrame(canvas, item);
  if (look.hovered) {
    int index = look.pressed ? SystemColourButtonShadow : SystemColourDarkShadow;
    const int inset = Scaled(4), side = IconSize() + Scaled(7), radius = Scaled(7);
    OutlineRoundRectangle(canvas, item.DrawX - inset, item.DrawY - inset, side, side, radius, radius,
                          PixelFromColour(SystemColour(index)));
  }
}

TimedLook PaintItems(const PixelView& canvas) {
  int mouseX = WindowMouseX(IconWindow), mouseY = WindowMouseY(IconWindow);
  ProcessSnapshot processes;
  TimedLook timed;
  ResetCursor();
  while (const BarItem* item = NextItem()) {
    ItemLook look = LookOf(*item, mouseX, mouseY, processes);
    look.focused = CurrentIndex() == loopState.KeyboardFocus;
    PaintItem(canvas, *item, look);
    NoteLook(timed, CurrentIndex(), look);
  }
  return timed;
}

// As the items stand since the last repaint.
TimedLook CurrentTimedLook() {
  int mouseX = WindowMouseX(IconWindow), mouseY = WindowMouseY(IconWindow);
  ProcessSnapshot processes;
  TimedLook timed;
  ResetCursor();
  while (const BarItem* item = NextItem()) NoteLook(timed, CurrentIndex(), LookOf(*item, mouseX, mouseY, processes));
  return timed;
}

}  // namespace

PaintState paintState;

void ResetPaintState() { paintState = PaintState{}; }

void RepaintWhatTimeChanged() {
  if (CurrentTimedLook() != paintState.shown) loopState.RedrawFlag = 1;
}

// A plate resized from outside may be narrower than a cell.
int ItemColumns() { return std::max(WindowClientWidth(BackWindow) / CellSize(), 1); }

void PlaceItems() {
  const GripOffset offset = GripOffsetOf(settingsState.settings.FensterPos);
  const int columns = ItemColumns();
  ResetCursor();
  while (BarItem* item = NextItem()) {
    int index = CurrentIndex();
    int row = index / columns;
    item->DrawX = (index - row * columns) * CellSize() + offset.x + Scaled(CellMargin);
    item->DrawY = row * CellSize() + offset.y + Scaled(CellMargin);
  }
}

void PaintBar() {
  if (!loopState.RedrawFlag) return;
  PixelView canvas = StartCanvasDrawing(IconCanvas);
  if (!canvas.pixels) return;  // tried again on the next pass
  const Settings& settings = settingsState.settings;
  int plateWidth = WindowClientWidth(BackWindow), plateHeight = WindowClientHeight(BackWindow);
  FillRectangle(canvas, 0, 0, canvas.width, canvas.height, PixelFromColour(KeyColour));
  PaintGrip(canvas, settings.FensterPos, plateWidth, plateHeight);
  if (settings.Rahmen) {
    OutlineRoundRectangle(canvas, 0, 0, canvas.width - 1, canvas.height - 1, Scaled(7), Scaled(7),
                          PixelFromColour(static_cast<std::uint32_t>(settings.HintergrundFarbe)));
  }
  PlaceItems();
  paintState.shown = PaintItems(canvas);
  loopState.RedrawFlag = 0;
  StopCanvasDrawing(IconCanvas);
}
