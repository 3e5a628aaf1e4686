// Experience, levels, MP recovery and coin counting.
#pragma once
void awardEnemyDefeat(int enemySlot);
void regenerateMagic();
void countCoins();
