#pragma once

#include "settings/settings.h"

// Opens the hidden owner, the plate and the icon layer at the saved position,
// one row long, with IconCanvas and the repaint timer. 1 when the plate and
// the layer were created, 0 otherwise.
int OpenBar(const BarPosition& position);

// Makes the plate layered with the opacity of "Transparenz", held to the alpha
// a window can have, so that 300 is opaque instead of its low byte.
void SetPlateOpacity();
