// One step of a live enemy: its behaviour kind, then the shared physics and its attack.
#pragma once

void runEnemyBehaviour(int slot);
