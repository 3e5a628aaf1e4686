// The heads-up display.
#pragma once
#include <cstdint>
#include "platform/platform.h"
#include "state/hud_state.h"

void resetHud();  // start values: field layout, no enemy life bar
void drawHud();
// The timers the HUD shows: the damage trail, the ailment (field layout only), the enemy bar.
// Runs right after each drawHud.
void tickHud();
// The frozen picture fades to a backdrop (black, or white) with the HUD over it; that frame
// becomes the next fade's start.
void fadeToHud(bool white);
void drawHudNumber(int field);
// The LP and MP panel: it starts at x 40, 300 wide, and grows so the longer bar and its end cap
// stay inside it (the bars keep 1 px per point). The right edge for the given maxima.
constexpr int32_t kLifePanelX = 40, kLifePanelW = 300, kLifeBarX = 76, kBarCapW = 8, kPanelMargin = 4;
int32_t lifePanelRight(int32_t maxLife, int32_t maxMagic);
// The mini-map's place on the screen; it fades where it would hide the player or a field icon.
constexpr int32_t kMiniMapX1 = 480, kMiniMapY1 = 8, kMiniMapX2 = 632, kMiniMapY2 = 102;
constexpr int32_t kMiniMapAlpha = 96, kMiniMapFadedAlpha = 28;
// 1 when the player's body or an icon spot of the room lies under the mini-map (camera as now).
int miniMapCoversSomething();
// Draws value padded with zeros to `digits` places, cells of a digit font `pitch` apart; returns
// the x after the last digit.
int drawDigits(int x, int y, int value, int digits, const plat::ImageHandle* font, int pitch);
