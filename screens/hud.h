// The heads-up display.
#pragma once
#include <cstdint>

struct HudState {
  int32_t hudInMenu = 0;
  int32_t enemyBarTimer = 0, enemyBarMax = 0, enemyBarLife = 0;
};
extern HudState hud;

void resetHud();  // start values: field layout, no enemy life bar
void drawHud();
void drawHudNumber(int field);
