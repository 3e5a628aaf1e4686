// The heads-up display.
#pragma once
#include <cstdint>
#include "state/hud_state.h"

void resetHud();  // start values: field layout, no enemy life bar
void drawHud();
// The timers the HUD shows: the damage trail, the ailment (field layout only), the enemy bar.
// Runs right after each drawHud.
void tickHud();
void drawHudNumber(int field);
