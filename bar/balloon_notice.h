// Notices: a short message in the name balloon, its arrow at a point of the
// screen. This is how the bar tells the user what it could not do.
#pragma once

#include <string>

// Long enough to read a line, short enough not to stand in the way.
constexpr int NoticeMilliseconds = 5000;

// Shows the text in the name balloon, in place of any balloon open, with its
// arrow at the screen point. The text reaches the system as UTF-16, so it may
// hold names that the ANSI code page cannot. The notice stays for
// NoticeMilliseconds, and then closes as the name balloon does: on the first
// pass with the mouse over no icon.
void ShowBalloonNotice(const std::u16string& text, int screenX, int screenY);

// The notice's time has passed: the main loop's answer to NoticeTimer.
void EndNoticeTime();
