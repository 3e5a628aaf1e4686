// What enemy bullets do: leaving the room, the block maker, hitting the player or a wall,
// exploding and splitting.
#pragma once

// 1 when the bullet in `slot` must disappear (tested before it is drawn).
int enemyBulletImpact(int slot);
// Area damage of an exploding bullet at a point; burst mode 1..3 sets its size.
void bulletExplosion(int x, int y, int damage, int burstMode);
// Turns the splitting bullet in `slot` into five bullets aimed at the player (the caller frees it).
void splitBullet(int slot);
