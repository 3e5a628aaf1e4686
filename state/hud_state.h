// The HUD's own counters (a new game resets them). The enemy life bar is set by hits and cleared
// by boss defeats and switches, so it lives below those rules.
#pragma once
#include <cstdint>

struct HudState {
  int32_t hudInMenu = 0;
  int32_t enemyBarTimer = 0, enemyBarMax = 0, enemyBarLife = 0;
};
extern HudState hud;
