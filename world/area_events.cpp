// Filled by the subsystem's own work; until then these steps of the field frame do nothing.
#include "world/area_events.h"

void recoveryEvent() {}
void moveEvent() {}
