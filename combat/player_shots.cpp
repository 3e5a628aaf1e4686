// Filled by the subsystem's own work; until then these steps of the field frame do nothing.
#include "combat/player_shots.h"

void shotStep() {}
