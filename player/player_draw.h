// Player poses, the frame runner and the player's picture.
#pragma once
#include "platform/platform.h"
#include "state/progress.h"

void setPose(int pose);

// What drawPlayer shows this frame; animatePlayer fills it.
struct PlayerPicture {
  int32_t sx = 0, sy = 0;  // screen position of the body cell
  int32_t trailCount = 0;  // afterimages as recorded before this frame
  TrailRecord trail[4] = {};
  int32_t levelUpTimer = 0;  // 0 = no level-up picture
  int32_t bodyShown = 0, bodyMirrored = 0, bodyShift = 0;
  plat::ImageHandle bodyCell = -1;
  int32_t iconShown = 0, iconTimer = 0;
  plat::ImageHandle iconCell = -1;
  int32_t glowShown = 0, glowX = 0, glowY = 0;
  plat::ImageHandle glowCell = -1;
};
extern PlayerPicture playerPicture;

// The player's frame step before drawing: frame runner, timers, afterimage record, sword end,
// field icon request, charge glow (or, once dead, the game-over count).
void animatePlayer();
// Draws what animatePlayer chose (or the game-over screen).
void drawPlayer();
