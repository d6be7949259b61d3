// The system's colour dialog (ChooseColorA), modal for the whole program.
#pragma once

// Opens the dialog with the colour selected (-1 selects black) and returns the
// colour chosen, or -1 when the user cancelled or the dialog failed. The 16
// custom colours last for the run; before each opening the first one becomes
// the given colour.
int ChooseColourDialog(int colour);
