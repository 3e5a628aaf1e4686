// Damage, ailments, death and the demonstration autopilot.
#pragma once
#include <cstdint>
#include "platform/platform.h"

// Common steps of a damaging hit: amount off life, invulnerability, knock-back (velX), the ailment
// roll for effect codes 3..8, se_hit01 and the hit effect at (playerX + 8, playerY + 8).
void hurtPlayer(int amount, int invincibleFrames, double knockBackVelX, int effectCode);
// The same with the hit effect at a given room position (bullets put it where they struck).
void hurtPlayerAt(int amount, int invincibleFrames, double knockBackVelX, int effectCode,
                  double effectX, double effectY);
// What an enemy attack of base damage takes: base - level/16 - defenseLevel, doubled under
// ailment 5, at least 1.
int enemyHitDamage(int baseDamage);
void inflictAilment(int effectCode);
void startGameOver();
// The game-over screen: its count (before drawing), the stars and picture, then the stars' motion
// and decide back to the title (after drawing).
void tickGameOver();
void drawGameOver();
void advanceGameOver();
void demoAutopilot();

struct StarParticle {
  double posX, posY, velX, velY;
  int32_t cell, cellTimer, active;
};

constexpr int kStarCount = 320;

struct GameOverState {
  int32_t gameOverTimer;
  plat::ImageHandle gameOverImage;
  StarParticle stars[kStarCount];
};
extern GameOverState gameOver;
void resetGameOver();  // releases the picture, all stars off
