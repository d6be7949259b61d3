#include "bar/tooltip.h"

#include "bar/geometry.h"
#include "bar/item_list.h"
#include "bar/scale.h"
#include "platform/gadgets.h"
#include "platform/gui.h"
#include "platform/path_parts.h"
#include "platform/raster.h"
#include "platform/screen.h"
#include "platform/shell.h"
#include "platform/windows_values.h"
#include "settings/settings.h"

TooltipState tooltipState;

void ResetTooltipState() { tooltipState = TooltipState{}; }

namespace {

constexpr std::uint32_t BalloonColour = 0x202020;
constexpr std::uint32_t TextColour = 0xF9F9F9;
constexpr int BoxHeight = 25;
constexpr int WindowHeight = 50;

enum class Side { Below, Above, Right, Left, None };

Side SideFor(const TooltipInput& in) {
  switch (in.positionMode) {
    case Top: return Side::Below;
    case Bottom: return Side::Above;
    case Left: return Side::Right;
    case Right: return Side::Left;
    case FreeVertical: return in.plateX < in.desktopWidth / 2 ? Side::Right : Side::Left;
    case FreeHorizontal: return in.plateY < in.desktopHeight / 2 ? Side::Below : Side::Above;
    default: return Side::None;
  }
}

// The arrow's tip touches the middle of the icon's edge on that side.
void PlaceOnSide(Side side, const TooltipInput& in, TooltipPlacement& p) {
  const auto px = [&in](int length) { return ScaleLength(length, in.dpi); };
  const int w = in.boxWidth, iconX = in.plateX + in.drawX, iconY = in.plateY + in.drawY, s = in.iconSize;
  const int centredLeft = iconX + s / 2 - w / 2, levelTop = iconY + s / 2 - px(12);
  switch (side) {
    case Side::Below:
      p.left = centredLeft;
      p.top = iconY + s;
      p.arrow = {{{w / 2 - px(10), px(20)}, {w / 2 + px(10), px(20)}, {w / 2, 0}, {w / 2, 0}}};
      p.boxTop = px(20);
      break;
    case Side::Above:
      p.left = centredLeft;
      p.top = iconY - px(WindowHeight);
      p.arrow = {{{w / 2 - px(10), px(20)}, {w / 2 + px(10), px(20)}, {w / 2, px(40)}, {w / 2, px(40)}}};
      break;
    case Side::Right:
      p.left = iconX + s;
      p.top = levelTop;
      p.arrow = {{{0, px(12)}, {px(32), 0}, {px(32), px(23)}, {0, px(12)}}};
      p.boxLeft = px(28);
      break;
    case Side::Left:
      p.left = iconX - (w + px(20));
      p.top = levelTop;
      p.arrow = {{{w - px(2), 0}, {w + px(20), px(12)}, {w + px(20), px(12)}, {w - px(2), px(23)}}};
      break;
    case Side::None:
      p.left = in.fallbackX;
      p.top = in.fallbackY;
      break;
  }
}

Region BalloonRegion(const TooltipPlacement& p, int boxWidth) {
  return Region{{WindingPolygonShape({p.arrow.begin(), p.arrow.end()}),
                 RoundRectangleShape(p.boxLeft, p.boxTop, p.boxLeft + boxWidth, p.boxTop + Scaled(BoxHeight),
                                     Scaled(6), Scaled(6))}};
}

template <class Text>
void DrawBox(const Text& text, int boxWidth) {
  PixelView box = StartCanvasDrawing(TooltipCanvas);
  if (!box.pixels) return;
  FillRectangle(box, 0, 0, boxWidth, Scaled(BoxHeight), PixelFromColour(BalloonColour));
  DrawCanvasText(TooltipCanvas, tooltipState.font, Scaled(4), Scaled(3), text, TextColour);
  StopCanvasDrawing(TooltipCanvas);
}

// Text that cannot be measured leaves no box: the balloon is its arrow alone.
template <class Text>
int BoxWidthFor(const Text& text) {
  int textWidth = 0;
  return MeasureText(BackWindow, tooltipState.font, text, textWidth) ? textWidth + Scaled(8) : 0;
}

template <class Text>
void OpenBalloonWith(const TooltipPlacement& p, int boxWidth, const Text& text) {
  if (!OpenWindow(TooltipWindow, p.left, p.top, p.width, p.height, "", WindowBorderless | WindowInvisible,
                  BackWindow)) {
    return;
  }
  SetWindowRegion(TooltipWindow, BalloonRegion(p, boxWidth));
  SetWindowBackgroundColour(TooltipWindow, BalloonColour);
  // The balloon just opened is the window being filled.
  if (CreateCanvas(TooltipCanvas, p.boxLeft, p.boxTop, boxWidth, Scaled(BoxHeight)) != NoGadget) {
    DrawBox(text, boxWidth);
  }
  ShowWindowCommand(TooltipWindow, ShowNormal);
}

}  // namespace

void LoadTooltipFont() { tooltipState.font = LoadFont("Tahoma", 10, DisplayDpi()); }

std::string TooltipText(const std::string& name) {
  if (name.size() < 4) return name;
  std::string suffix = UpperCaseAnsi(name.substr(name.size() - 4));
  return suffix == ".LNK" || suffix == ".EXE" ? name.substr(0, name.size() - 4) : name;
}

TooltipPlacement PlaceTooltip(const TooltipInput& input) {
  TooltipPlacement placement;
  PlaceOnSide(SideFor(input), input, placement);
  placement.width = input.boxWidth + placement.boxLeft + ScaleLength(20, input.dpi);
  placement.height = ScaleLength(WindowHeight, input.dpi);
  return placement;
}

int BalloonBoxWidth(const std::u16string& text) { return BoxWidthFor(text); }

void OpenBalloon(const TooltipPlacement& placement, int boxWidth, const std::u16string& text) {
  OpenBalloonWith(placement, boxWidth, text);
}

void ShowNameTooltip(int x, int y, const std::string& name) {
  const std::string text = TooltipText(name);
  const int boxWidth = BoxWidthFor(text);
  const BarItem& item = *CurrentItem();
  const Rect plate = WindowRect(BackWindow);
  const TooltipPlacement p = PlaceTooltip({settingsState.settings.FensterPos, plate.left, plate.top, item.DrawX,
                                           item.DrawY, IconSize(), boxWidth, DesktopWidth(), DesktopHeight(), x, y,
                                           DisplayDpi()});
  tooltipState.noticeHeld = false;
  OpenBalloonWith(p, boxWidth, text);
}

void TooltipStep(int hit) {
  if (WindowExists(TooltipWindow)) {
    if (hit == -1 && !tooltipState.noticeHeld) CloseWindow(TooltipWindow);
    return;
  }
  if (hit < 0) return;
  const BarItem& item = *SelectItem(hit);
  const Rect layer = WindowRect(IconWindow);
  ShowNameTooltip(layer.left + IconSize() / 2 + CellSize() * hit + Scaled(CellMargin), layer.top - Scaled(45),
                  FilePart(item.Path));
}
