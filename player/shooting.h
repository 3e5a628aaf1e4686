// Shot change, cooldown and firing: the shooting step of the player update.
#pragma once
#include <cstdint>

// Shot kinds (PlayerState::shotKind, fireShot) and the shot types their shots carry.
enum ShotKind : int32_t {
  kShotGatling = 0, kShotStorm = 1, kShotWave = 2, kShotBlast = 3, kShotGravity = 4, kShotCharge = 5,
};
enum ShotType : int32_t {
  kTypeGatling = 0, kTypeStorm = 6, kTypeWave = 12, kTypeBlast = 18, kTypeGravity = 24, kTypeCharge = 99,
};

// The four soul bonuses of a kind (each 0 without its item) and the level bonus W.
struct ShotBonus {
  int damage = 0;       // B
  double mpCut = 0.0;   // R
  int cooldownCut = 0;  // C
  int lifetime = 0;     // T
};
ShotBonus shotBonus(int kind);
int levelBonus();  // W = level / 5

// What one firing of a kind costs, at level L with the current bonuses.
double shotCost(int kind, int L);

// A random drawing angle for effects (radians).
double randomEffectAngle();

void changeShotKind();
// The choice of the shot selection screen: a kind not learned yet gives the gatling shot; a
// different kind is taken with the change effect and sound, and drops a pending shot.
void selectShotKind(int kind);
void decideFire();
// Fires a kind 0..5, or leaves the press pending while the cooldown runs.
void fireShot(int kind);
// The step of the player update: shot change, then the fire decision.
void shotStep();
