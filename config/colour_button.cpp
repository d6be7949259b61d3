#include "config/colour_button.h"

#include <memory>
#include <utility>

#include "bar/scale.h"
#include "platform/colour_dialog.h"
#include "platform/raster.h"
#include "platform/screen.h"
#include "platform/windows_values.h"

ColourButtonState colourButtonState;

void ResetColourButtonState() { colourButtonState = ColourButtonState{}; }

namespace {

// Only colour buttons attach data to gadgets in this program.
ColourButtonRecord* RecordOf(int gadget) { return static_cast<ColourButtonRecord*>(GetGadgetData(gadget)); }

bool Inside(int position, int extent) { return 0 < position && position < extent; }

// Screen readers read the colour as the button's value.
void StoreColour(ColourButtonRecord& button, int colour) {
  button.colour = colour;
  SetGadgetAccessibleValue(button.gadget, ColourValueText(colour));
}

int PickColour(ColourButtonRecord& button) {
  const int colour = ChooseColourDialog(button.colour);
  if (colour < 0) return 0;
  StoreColour(button, colour);
  return 1;
}

// The dialog opens for a release strictly inside the button after a press on
// it, and for Space or Enter while the button has the keyboard focus.
int HandleClick(ColourButtonRecord& button, const Event& event) {
  if (event.code != EventGadget || event.number != button.gadget) return 0;
  if (event.type == CanvasKeyPress) return PickColour(button);
  if (event.type == CanvasLeftButtonDown) colourButtonState.ColourButtonPressed = true;
  if (event.type != CanvasLeftButtonUp) return 0;
  const bool pressed = std::exchange(colourButtonState.ColourButtonPressed, false);
  if (!pressed || !Inside(event.gadgetX, button.width) || !Inside(event.gadgetY, button.height)) return 0;
  return PickColour(button);
}

struct Rings {
  int outer, middle, inner;  // system colour indices
};

Rings RingsFor(const ColourButtonRecord& button, int window) {
  const int mx = WindowMouseX(window), my = WindowMouseY(window);
  const bool over = Inside(mx - button.x, button.width) && Inside(my - button.y, button.height);
  if (!over) return {SystemColourButtonFace, SystemColourButtonFace, SystemColourButtonFace};
  if (LeftButtonPressed() && colourButtonState.ColourButtonPressed) {
    return {SystemColourDarkShadow, SystemColourButtonShadow, SystemColourLight};
  }
  return {SystemColourButtonShadow, SystemColourLight, SystemColourButtonHighlight};
}

std::uint32_t SystemPixel(int index) { return PixelFromColour(SystemColour(index)); }

// The insets scale with the controls of the button's window, which follow
// that window's display; a window without a scale of its own takes the bar's.
int Inset(int length, int window) {
  const int dpi = WindowGadgetDpi(window);
  return dpi > 0 ? ScaleLength(length, dpi) : Scaled(length);
}

// The focus shows as a dotted frame in the text colour between the rings and
// the swatch, as a push button shows it inside its bevel.
void DrawFocusFrame(const PixelView& canvas, int inset, std::uint32_t pixel) {
  const int right = canvas.width - 1 - inset, bottom = canvas.height - 1 - inset;
  for (int x = inset; x <= right; x += 2) {
    for (int y : {inset, bottom}) {
      if (canvas.Contains(x, y)) canvas.At(x, y) = pixel;
    }
  }
  for (int y = inset; y <= bottom; y += 2) {
    for (int x : {inset, right}) {
      if (canvas.Contains(x, y)) canvas.At(x, y) = pixel;
    }
  }
}

void Paint(const ColourButtonRecord& button, int window) {
  const PixelView canvas = StartCanvasDrawing(button.gadget);
  if (!canvas.pixels) return;
  const int w = button.width, h = button.height, radius = (w + h) / 30;
  const Rings rings = RingsFor(button, window);
  FillRectangle(canvas, 0, 0, w, h, SystemPixel(SystemColourButtonFace));
  const struct {
    int inset;
    std::uint32_t pixel;
  } boxes[] = {{Inset(1, window), SystemPixel(rings.outer)},
               {Inset(2, window), SystemPixel(rings.middle)},
               {Inset(3, window), SystemPixel(rings.inner)},
               {Inset(5, window), PixelFromColour(static_cast<std::uint32_t>(button.colour))}};
  for (const auto& box : boxes) {
    FillRoundRectangle(canvas, box.inset, box.inset, w - 2 * box.inset, h - 2 * box.inset, radius, radius, box.pixel);
  }
  if (GadgetFocused(button.gadget)) DrawFocusFrame(canvas, Inset(4, window), SystemPixel(SystemColourWindowText));
  StopCanvasDrawing(button.gadget);
}

}  // namespace

// A Tab stop, so that the colour can be chosen without a mouse.
int CreateColourButton(int gadget, int x, int y, int width, int height, int colour) {
  const int number = CreateCanvas(gadget, x, y, width, height);
  if (number == NoGadget) return NoGadget;
  MakeCanvasTabStop(number);
  auto record = std::make_shared<ColourButtonRecord>(ColourButtonRecord{number, x, y, width, height, colour});
  StoreColour(*record, colour);
  SetGadgetData(number, std::move(record));
  return number;
}

void SetColourButtonBounds(int gadget, int x, int y, int width, int height) {
  ColourButtonRecord* button = RecordOf(gadget);
  if (!button) return;
  SetGadgetBounds(gadget, x, y, width, height);
  button->x = x;
  button->y = y;
  button->width = width;
  button->height = height;
}

int GetButtonColour(int gadget) {
  const ColourButtonRecord* button = RecordOf(gadget);
  return button ? button->colour : 0;
}

void SetButtonColour(int gadget, int colour) {
  if (ColourButtonRecord* button = RecordOf(gadget)) StoreColour(*button, colour);
}

std::string ColourValueText(int colour) {
  const auto channel = [colour](int shift) { return std::to_string((colour >> shift) & 0xFF); };
  return "Rot " + channel(0) + ", Gr\xFCn " + channel(8) + ", Blau " + channel(16);
}

int ColourButtonEvent(int gadget, const Event& event, int window) {
  ColourButtonRecord* button = RecordOf(gadget);
  if (!button) return 0;
  const int picked = HandleClick(*button, event);
  Paint(*button, window);
  return picked;
}
