// The heads-up display.
#pragma once
#include <cstdint>
#include "state/hud_state.h"

void resetHud();  // start values: field layout, no enemy life bar
void drawHud();
void drawHudNumber(int field);
