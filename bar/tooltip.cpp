/*
 * Shows the name balloon and the notices' balloon, both in TooltipWindow. On each pass TooltipStep
 * takes the target from BalloonTarget, leaves a held notice or a balloon already naming that entry
 * alone, and otherwise closes the balloon and, for a target, selects its item and opens a new one.
 * ShowNameTooltip strips the suffix, measures the text with the font that LoadTooltipFont put in
 * tooltipState, and cuts it with "…" when it is too wide for the display. PlaceTooltip picks the
 * side and the arrow, and OpenBalloonWith opens the window, shapes it as arrow plus box and draws
 * the text. shownIndex records what is open, so a failed open is tried again on the next pass.
 */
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

// None is for any position mode without a side of its own; the balloon then goes to the fallback
// point, with no arrow.
enum class Side { Below, Above, Right, Left, None };

Side SideFor(const TooltipInput& in) {
  switch (in.positionMode) {
    case Top: return Side::Below;
    case Bottom: return Side::Above;
    case Left: return Side::Right;
    case Right: return Side::Left;
    // A free bar points away from the nearer desktop edge: with desktopWidth 1920 and plateX 900,
    // 900 < 960, so the balloon goes to the right.
    case FreeVertical: return in.plateX < in.desktopWidth / 2 ? Side::Right : Side::Left;
    case FreeHorizontal: return in.plateY < in.desktopHeight / 2 ? Side::Below : Side::Above;
    default: return Side::None;
  }
}

// The arrow's tip touches the middle of the icon's edge on that side.
void PlaceOnSide(Side side, const TooltipInput& in, TooltipPlacement& p) {
  const auto px = [&in](int length) { return ScaleLength(length, in.dpi); };
  const int w = in.boxWidth, iconX = in.plateX + in.drawX, iconY = in.plateY + in.drawY, s = in.iconSize;
  // levelTop puts window row px(12), where the side arrows have their tip, level with the icon's
  // middle.
  const int centredLeft = iconX + s / 2 - w / 2, levelTop = iconY + s / 2 - px(12);
  switch (side) {
    case Side::Below:
      p.left = centredLeft;
      p.top = iconY + s;
      // The tip is at the window's top edge, which lies on the icon's bottom; the arrow's base at
      // px(20) meets the box's top. The tip is listed twice, so the four points make a triangle.
      p.arrow = {{{w / 2 - px(10), px(20)}, {w / 2 + px(10), px(20)}, {w / 2, 0}, {w / 2, 0}}};
      p.boxTop = px(20);
      break;
    case Side::Above:
      p.left = centredLeft;
      // At 96 DPI the window spans iconY - 50 to iconY, the box fills its top 25 rows and the tip
      // is at row 40.
      p.top = iconY - px(WindowHeight);
      p.arrow = {{{w / 2 - px(10), px(20)}, {w / 2 + px(10), px(20)}, {w / 2, px(40)}, {w / 2, px(40)}}};
      break;
    case Side::Right:
      p.left = iconX + s;
      p.top = levelTop;
      p.arrow = {{{0, px(12)}, {px(32), 0}, {px(32), px(23)}, {0, px(12)}}};
      // The box starts at px(28), so the 32-pixel arrow overlaps its first 4 pixels.
      p.boxLeft = px(28);
      break;
    case Side::Left:
      // The window ends at iconX, so the tip at w + px(20) lies on the window's right edge.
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
  // The box's height and corners follow the display's DPI, not in.dpi.
  return Region{{WindingPolygonShape({p.arrow.begin(), p.arrow.end()}),
                 RoundRectangleShape(p.boxLeft, p.boxTop, p.boxLeft + boxWidth, p.boxTop + Scaled(BoxHeight),
                                     Scaled(6), Scaled(6))}};
}

template <class Text>
void DrawBox(const Text& text, int boxWidth) {
  PixelView box = StartCanvasDrawing(TooltipCanvas);
  if (!box.pixels) return;
  FillRectangle(box, 0, 0, boxWidth, Scaled(BoxHeight), PixelFromColour(BalloonColour));
  // The text starts 4 pixels in, which with the 8 added in BoxWidthFor leaves 4 on each side.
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
  // The balloon never takes the activation: the keyboard stays on the bar.
  ShowWindowCommand(TooltipWindow, ShowNoActivate);
}

}  // namespace

void LoadTooltipFont() { tooltipState.font = LoadFont("Tahoma", 10, DisplayDpi()); }

std::string TooltipText(const std::string& name) {
  // A name shorter than 4 characters cannot hold the suffix; "Editor.LNK" becomes "Editor".
  if (name.size() < 4) return name;
  std::string suffix = UpperCaseAnsi(name.substr(name.size() - 4));
  return suffix == ".LNK" || suffix == ".EXE" ? name.substr(0, name.size() - 4) : name;
}

TooltipPlacement PlaceTooltip(const TooltipInput& input) {
  TooltipPlacement placement;
  PlaceOnSide(SideFor(input), input, placement);
  // With a box of 100 on the right side at 96 DPI: 100 + 28 + 20 = 148.
  placement.width = input.boxWidth + placement.boxLeft + ScaleLength(20, input.dpi);
  placement.height = ScaleLength(WindowHeight, input.dpi);
  return placement;
}

int BalloonBoxWidth(const std::u16string& text) { return BoxWidthFor(text); }

void OpenBalloon(const TooltipPlacement& placement, int boxWidth, const std::u16string& text) {
  tooltipState.shownIndex = NoticeShown;
  OpenBalloonWith(placement, boxWidth, text);
}

namespace {

// The widest box whose balloon still fits on the bar's display, whichever
// side its arrow takes.
int WidestBox() { return barState.display.Width() - Scaled(20) - Scaled(28); }

TooltipPlacement PlaceNameBalloon(int x, int y, int boxWidth) {
  // The current item must be set: TooltipStep selects it before the name balloon is opened.
  const BarItem& item = *CurrentItem();
  const Rect plate = WindowRect(BackWindow);
  return PlaceTooltip({settingsState.settings.FensterPos, plate.left, plate.top, item.DrawX, item.DrawY, IconSize(),
                       boxWidth, DesktopWidth(), DesktopHeight(), x, y, DisplayDpi()});
}

void OpenNameBalloon(int x, int y, const std::string& text) {
  // A name balloon is never held, so the next change of target replaces it.
  tooltipState.noticeHeld = false;
  const int boxWidth = BoxWidthFor(text);
  // When WidestBox is 0 or less, no cut could fit, so the name goes uncut.
  if (boxWidth <= WidestBox() || WidestBox() <= 0) {
    OpenBalloonWith(PlaceNameBalloon(x, y, boxWidth), boxWidth, text);
    return;
  }
  // Only a cut name goes as UTF-16, so that "…" shows under every code page.
  const std::u16string cut = FittedBalloonText(AnsiTextUtf16(text), WidestBox() - Scaled(8));
  // The box is measured again for the cut text, which is narrower than the limit.
  const int cutWidth = BoxWidthFor(cut);
  OpenBalloonWith(PlaceNameBalloon(x, y, cutWidth), cutWidth, cut);
}

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }

// The first `length` units, never ending inside a surrogate pair, with "…".
std::u16string CutTo(const std::u16string& text, std::size_t length) {
  // Stepping back from a high surrogate keeps the pair whole: with length 5 and a high surrogate
  // at unit 4, 4 units are kept.
  if (length > 0 && IsHighSurrogate(text[length - 1])) --length;
  // A length of 0 gives "…" alone.
  return text.substr(0, length) + u"\u2026";
}

bool FitsIn(const std::u16string& text, int maximumWidth) {
  int width = 0;
  return MeasureText(BackWindow, tooltipState.font, text, width) && width <= maximumWidth;
}

}  // namespace

std::u16string FittedBalloonText(const std::u16string& text, int maximumWidth) {
  // A text that fits whole keeps its last characters and gets no "…".
  if (FitsIn(text, maximumWidth)) return text;
  // The longest cut that fits, found by halving: a long name needs few
  // measurements.
  std::size_t fits = 0, tooLong = text.size();
  // CutTo(text, fits) fits, or fits is 0; CutTo(text, tooLong) does not, or tooLong is the whole
  // length. The loop stops when they are neighbours, and when no cut fits the result is "…" alone.
  while (tooLong - fits > 1) {
    const std::size_t middle = (fits + tooLong) / 2;
    (FitsIn(CutTo(text, middle), maximumWidth) ? fits : tooLong) = middle;
  }
  return CutTo(text, fits);
}

void ShowNameTooltip(int x, int y, const std::string& name) { OpenNameBalloon(x, y, TooltipText(name)); }

int BalloonTarget(int hit, int focus) {
  TooltipState& state = tooltipState;
  // A change of focus wins: with the pointer on 5 and the focus moving from 2 to 3, the target is
  // 3. If the pointer then moves to 6, the target is 6. When neither changes, the target stays.
  if (focus != state.lastFocus) {
    state.target = focus >= 0 ? focus : hit;
  } else if (hit != state.lastHit) {
    state.target = hit >= 0 ? hit : focus;
  }
  state.lastHit = hit;
  state.lastFocus = focus;
  return state.target;
}

void CloseBalloon() {
  CloseWindow(TooltipWindow);
  tooltipState.noticeHeld = false;
  tooltipState.shownIndex = -1;
}

void TooltipStep(int hit, int focus) {
  const int target = BalloonTarget(hit, focus);
  if (WindowExists(TooltipWindow)) {
    // Closing here, before reopening, is what moves the balloon to a new target.
    if (tooltipState.noticeHeld || target == tooltipState.shownIndex) return;
    CloseBalloon();
  }
  // SelectItem makes the target the current item, which PlaceNameBalloon reads.
  const BarItem* item = target >= 0 ? SelectItem(target) : nullptr;
  if (!item) return;
  const Rect layer = WindowRect(IconWindow);
  // The fallback point is above the target's cell, counted as if every item stood in the first
  // row.
  ShowNameTooltip(layer.left + IconSize() / 2 + CellSize() * target + Scaled(CellMargin), layer.top - Scaled(45),
                  FilePart(item->Path));
  // -1 when the window failed to open, so the next pass tries again.
  tooltipState.shownIndex = WindowExists(TooltipWindow) ? target : -1;
}
