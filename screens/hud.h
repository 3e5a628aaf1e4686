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
// Draws value padded with zeros to `digits` places, cells of a digit font `pitch` apart; returns
// the x after the last digit.
int drawDigits(int x, int y, int value, int digits, const plat::ImageHandle* font, int pitch);
