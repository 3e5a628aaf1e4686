// The per-frame player update: movement, physics and the tile probes.
#pragma once
void updatePlayer();
int probeTiles(int probe);
