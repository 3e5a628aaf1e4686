// The per-frame enemy manager.
#pragma once
void updateEnemies();
