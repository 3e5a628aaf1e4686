// Enemy sets, templates and the per-frame enemy manager.
#pragma once
void loadEnemySet(int set);
void placeEnemy(int slot, int templateNumber);
void initTrapTemplates();
void updateEnemies();
