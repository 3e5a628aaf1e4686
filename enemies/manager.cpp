// Filled by the subsystem's own work; until then these steps of the field frame do nothing.
#include "enemies/manager.h"

void loadEnemySet(int) {}
void placeEnemy(int, int) {}
void initTrapTemplates() {}
void updateEnemies() {}
