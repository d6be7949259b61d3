#pragma once

// On a left-button press: a free-floating bar pressed on its grip strip
// follows the mouse until the button is released.
void GripDrag();
