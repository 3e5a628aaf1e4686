// Filled by the subsystem's own work; until then this step of the field frame does nothing.
#include "enemies/manager.h"

void updateEnemies() {}
