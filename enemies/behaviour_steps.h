// The pieces enemy steps are made of: the tile test, facing, walking, jumping and chasing, and the
// physics that close every step.
#pragma once
#include "state/pools.h"

// 1 when the body edge on that side (EnemySide) lies in a solid tile; the bottom edge also stands
// on one-way floors. Ghosts touch nothing.
int enemyTouchesTile(int direction, int slot);
int touchesTile(const EnemyRecord& e, int direction);

double enemyCentreX(const EnemyRecord& e);
void faceThePlayer(EnemyRecord& e);
void walk(EnemyRecord& e);
void jump(EnemyRecord& e);  // only from the ground, and only with the head free
// Counts on the ground and jumps at a random moment; faceFirst turns to the player as it leaps.
void randomJump(EnemyRecord& e, bool faceFirst = false);
void chase(EnemyRecord& e, double accel);
void chaseVertically(EnemyRecord& e, double accel);

// After the behaviour: knock-back, walls, falling or flying, the attack, leaving the map.
void finishEnemyStep(int slot, int turn);
