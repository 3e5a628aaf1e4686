// Filled by the subsystem's own work; until then these steps of the field frame only end the
// requested field event.
#include "items/shop.h"
#include "state/progress.h"

void openShop() { player.fieldAction = 0; }
