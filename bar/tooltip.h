#pragma once

// Opens the name balloon for the item under the mouse, and closes it when the
// mouse leaves every icon. The balloon itself is not built yet.
void TooltipStep(int hit);
