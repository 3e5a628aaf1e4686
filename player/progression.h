// Experience, levels, MP recovery and coin counting.
#pragma once
void awardEnemyDefeat(int enemySlot);
// The drop roll of a defeated enemy belongs to the pickups, a layer above; start-up installs it.
void setDefeatDropHook(void (*drop)(int enemySlot));
// The player's side of a defeat: experience and level, the drain ring, the boss flag.
void applyDefeatRewards(int enemyLevel, int bossIndex);
void regenerateMagic();
void countCoins();
