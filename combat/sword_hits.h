// The magic sword's cut: its boxes and what it does to enemies and enemy bullets.
#pragma once
#include "combat/hit_rules.h"

// The box of a swing phase 1..3 for the player at (x, y) facing right (> 0) or left.
Box swordBox(int phase, int x, int y, int facing);
// The second stage of the combat pass: while a swing is in its three active frames.
void swordHits();
