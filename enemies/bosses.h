// The longer routines: gliding, teleporting, duelling, swooping, roaming, screen-bound dashes, the
// growing boss and the phased final boss. Each returns nothing; the caller closes the step.
#pragma once
#include "state/pools.h"

void aimedDash(EnemyRecord& e);
void glideBetweenPoints(EnemyRecord& e);
void teleport(EnemyRecord& e);
void duelCycle(EnemyRecord& e);
void swoop(EnemyRecord& e);
void roam(EnemyRecord& e);
void screenBoundDash(EnemyRecord& e);
void growingBoss(EnemyRecord& e, bool late);
void phasedFinalBoss(EnemyRecord& e);
