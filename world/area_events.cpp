// Filled by the subsystem's own work; until then these steps of the field frame only end the
// requested field event.
#include "world/area_events.h"
#include "state/progress.h"

void recoveryEvent() { player.fieldAction = 0; }
void moveEvent() { player.fieldAction = 0; }
