// The two player records: what a save keeps (GameProgress) and the per-run state (PlayerState).
#pragma once
#include <cstdint>
#include "app/text_buffer.h"

struct GameProgress {
  int32_t progressFlags[32];
  int32_t boxOpened[200][16];
  int32_t switchUsed[200][4];
  int32_t mapPieces[200];
  int32_t eventFlags[32];
  int32_t bossFlags[16];
  int32_t maxLife;
  int32_t maxMagic;
  int32_t level;
  int32_t experience;
  int32_t magicRecoveryLevel;
  int32_t defenseLevel;
  // shotLevel[0..4] = gatling, storm, wave, blast, gravity; shotLevel[5] = charge
  int32_t shotLevel[6];
  int32_t coins;
  int32_t keys;
  int32_t itemFlags[24];
  TextBuffer currentMapName;
  int32_t playerX, playerY;
  int32_t life;
  double magic;
  uint32_t playTimeMs;

  int32_t& gatlingShotLevel() { return shotLevel[0]; }
  int32_t& stormShotLevel() { return shotLevel[1]; }
  int32_t& waveShotLevel() { return shotLevel[2]; }
  int32_t& blastShotLevel() { return shotLevel[3]; }
  int32_t& gravityShotLevel() { return shotLevel[4]; }
  int32_t& chargeShotLevel() { return shotLevel[5]; }
  int32_t& noLevelUpMode() { return progressFlags[8]; }
};

struct TrailRecord {
  int32_t x, y, cell, facing, visible;
};

struct PlayerState {
  double playerXf, playerYf;
  double velX, velY;
  int32_t facing;
  int32_t airborne;
  int32_t crouching;
  int32_t dashState;
  int32_t airJumpSpent, airDashSpent;
  int32_t airDashTimer;
  int32_t platformPassRow;
  int32_t ridingObject;
  // animation (pose table, frame runner)
  int32_t pose;
  int32_t animStep, animTick;
  int32_t poseCells[16];
  int32_t poseTimes[16];
  int32_t loopFromOne;
  int32_t trailCount;
  TrailRecord trail[4];
  int32_t swordPhase;
  int32_t shotKind;
  int32_t shotCooldown;
  int32_t shotRequest;
  int32_t chargeCounter;
  int32_t shootPose, shootPoseTimer;
  int32_t invincibleTimer;
  int32_t lifeTrail, lifeTrailDelay;
  int32_t ailment, ailmentTimer;
  int32_t dead;
  int32_t jumpCutBlock;
  int32_t shotRingRequest;
  int32_t fieldAction;
  int32_t pendingCoins;
  int32_t levelUpTimer;
  int32_t shotLatch, jumpLatch, shotChangeLatch, swordLatch, dashLatch;
  // field icon under probe 5: the kind last seen (0 = none) and its grow-in count
  int32_t iconKind, iconTimer;
  int32_t movingByInput;  // moved by input this frame (regenerateMagic's "active")
  int32_t demoPlay;       // demonstration autopilot on (debug.ini)
};

extern GameProgress progress;
extern PlayerState player;
// The clock reading up to which playTimeMs has been counted (a save brings it up to date).
extern uint32_t playTimeMark;

// Sets every field of both records to its new-game value (and clears the pools, grid and area texts).
void startNewGame();
