// The name balloon: a dark rounded box with the entry's name and an arrow
// that points at the icon from the side where there is room.
#pragma once

#include <array>
#include <string>

#include "platform/region.h"
#include "platform/text.h"

constexpr int NoticeShown = -2;

struct TooltipState {
  FontHandle font = NoFont;  // Tahoma, 10 points at the display's DPI
  bool noticeHeld = false;   // the open balloon is a notice still within its time
  // The entry the open balloon names; -1 for none, NoticeShown for a notice.
  int shownIndex = -1;
  // The entry the balloon should name, and the pointer's and the keyboard's
  // entries that the last pass saw.
  int target = -1;
  int lastHit = -1;
  int lastFocus = -1;
};

extern TooltipState tooltipState;
void ResetTooltipState();

// Loads the balloon's font for the display's DPI: at start-up, and again
// when the scale changes.
void LoadTooltipFont();

// The name without a final ".lnk" or ".exe" in any letter case.
std::string TooltipText(const std::string& name);

struct TooltipInput {
  int positionMode = 0;
  int plateX = 0, plateY = 0;  // BackWindow's screen position
  int drawX = 0, drawY = 0;    // the item's icon on the bar
  int iconSize = 0;
  int boxWidth = 0;            // the text's width plus 8, scaled
  int desktopWidth = 0, desktopHeight = 0;
  int fallbackX = 0, fallbackY = 0;  // for a position mode without a side
  int dpi = 96;  // scales the balloon's own lengths; the values above come scaled
};

struct TooltipPlacement {
  int left = 0, top = 0, width = 0, height = 0;  // the window, in screen coordinates
  int boxLeft = 0, boxTop = 0;                   // the box, in window coordinates
  std::array<Point, 4> arrow{};
  bool operator==(const TooltipPlacement&) const = default;
};

TooltipPlacement PlaceTooltip(const TooltipInput& input);

// The box's width for a text, and opening the balloon with the text in its
// box: what the notices of bar/balloon_notice.h show through.
int BalloonBoxWidth(const std::u16string& text);
void OpenBalloon(const TooltipPlacement& placement, int boxWidth, const std::u16string& text);

// Opens the balloon for the current item of the list; x and y place it only
// when the position mode has no side.
void ShowNameTooltip(int x, int y, const std::string& name);

// The entry the balloon names: the pointer's or the keyboard's, whichever
// changed last; the other one when that one is -1.
int BalloonTarget(int hit, int focus);

// A name cut at its end, with "…", so that its balloon fits in the width.
std::u16string FittedBalloonText(const std::u16string& text, int maximumWidth);

// The main loop's rule: the balloon names the target entry (see
// BalloonTarget) and moves when the target changes; it closes when there is
// none. A notice stays until its time has passed.
void TooltipStep(int hit, int focus);

// Closes the balloon, as the context menu opens.
void CloseBalloon();
