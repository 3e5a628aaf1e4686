// Filled by the subsystem's own work; until then these steps of the field frame do nothing.
#include "items/boxes.h"

void openTreasureBoxes() {}
