// The file drop target. A window that accepts drops takes the shell's file
// list (CF_HDROP) offered with the copy effect and refuses every other drag. A
// drop becomes an EventWindowDrop of that window.
#pragma once

// Lasts as long as the window; closing the window withdraws it.
void AcceptFileDrops(int window);
