// How long the main loop's next wait may last. Every step of a pass depends
// only on the pointer, the bar's state and the events, so while the pointer is
// away and nothing is under way a pass can change nothing, and the loop sleeps
// until a message comes; the repaint timer is then its only clock.
#pragma once

// WaitForMessage, the 2 ms of a loop that follows the pointer, or the
// pointer poll of a hidden auto-hide bar. Notes where the pointer is, so
// call it once per pass.
int NextWaitMilliseconds();
