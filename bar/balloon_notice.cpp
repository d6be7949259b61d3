#include "bar/balloon_notice.h"

#include "bar/geometry.h"
#include "bar/scale.h"
#include "bar/tooltip.h"
#include "platform/gui.h"
#include "platform/screen.h"
#include "settings/settings.h"

// A point is an icon of no size: the balloon takes the side it would take for
// an icon there, and its arrow touches the point.
void ShowBalloonNotice(const std::u16string& text, int screenX, int screenY) {
  const int boxWidth = BalloonBoxWidth(text);
  const TooltipPlacement placement =
      PlaceTooltip({settingsState.settings.FensterPos, screenX, screenY, 0, 0, 0, boxWidth, DesktopWidth(),
                    DesktopHeight(), screenX, screenY, DisplayDpi()});
  OpenBalloon(placement, boxWidth, text);
  if (!WindowExists(TooltipWindow)) return;
  tooltipState.noticeHeld = true;
  // The timer goes with the balloon's window, so a notice closed early leaves none behind.
  AddWindowTimer(TooltipWindow, NoticeTimer, NoticeMilliseconds);
}

void EndNoticeTime() { tooltipState.noticeHeld = false; }
