// Every length the bar's rules give in pixels is a length of a 96-DPI screen.
// It is scaled once, by itself, to the primary display's DPI, rounded to the
// nearest pixel (halves away from zero, as MulDiv has it); a value built from
// several lengths is built from the scaled ones.
#pragma once

constexpr int BaseDpi = 96;

// number * numerator / denominator, rounded to the nearest integer with halves
// away from zero, as Windows' MulDiv; -1 for a zero denominator or a result
// outside the int range.
int MulDivRounded(int number, int numerator, int denominator);

// A 96-DPI length at the given DPI.
int ScaleLength(int length, int dpi);

// Takes a DPI the system reported later as the display's; true when that
// changed the scale.
bool SetDisplayDpi(int dpi);
// The display's DPI; 96 before it is read.
int DisplayDpi();
// A 96-DPI length at the display's DPI.
int Scaled(int length);
