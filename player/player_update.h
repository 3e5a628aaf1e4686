// The per-frame player update: movement, physics and the tile probes.
#pragma once
#include <cstdint>

void updatePlayer();
int probeTiles(int probe);
// Spikes and pits: damage off life (not below 0), the hurt flash's invulnerability and sound.
void terrainHurt(int damage);

// Where the player last stood on firm ground in the room they are in (where they entered it until
// then): a fall into a pit puts them back here. Lives for a room; a new run forgets it.
struct SafeGround {
  int32_t x = 0, y = 0;
  int32_t mapId = -1;  // the room it belongs to; -1 = none yet
};
extern SafeGround safeGround;
