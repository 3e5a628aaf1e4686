// Filled by the subsystem's own work; until then these steps of the field frame do nothing.
#include "items/pickups.h"

void dropPickup(int) {}
void updatePickups() {}
int collectPickup(int) { return 0; }
int32_t dropKind(int32_t, int32_t) { return 0; }
