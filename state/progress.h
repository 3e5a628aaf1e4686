// The two player records: what a save keeps (GameProgress, lives in the save file) and the per-run
// state (PlayerState, a new game starts it afresh). Start values are the new-game values.
#pragma once
#include <cstdint>
#include "app/text_buffer.h"
#include "state/rule_names.h"

// The rules' caps.
constexpr int32_t kLevelCap = 100;
constexpr int32_t kExperienceCap = 99;  // a level-up comes at 100
constexpr int32_t kCoinCap = 9999;
constexpr int32_t kKeyCap = 99;  // after a box; a shop's three keys may pass it until then
// Counters the rules leave open (the maxima, the item levels, keys) are held to this when a file
// gives them: far above what play reaches, far below where a later sum could overflow.
constexpr int32_t kHeldCounterCap = 9999;

struct GameProgress {
  int32_t progressFlags[32] = {};   // ProgressFlag
  int32_t boxOpened[200][16] = {};  // per mapId and box slot
  int32_t switchUsed[200][4] = {};  // per mapId and switch slot
  int32_t mapPieces[200] = {};
  int32_t eventFlags[32] = {};
  int32_t bossFlags[16] = {};
  int32_t maxLife = 128;
  int32_t maxMagic = 128;
  int32_t level = 1;
  int32_t experience = 0;
  int32_t magicRecoveryLevel = 1;
  int32_t defenseLevel = 1;
  // shotLevel[0..4] = gatling, storm, wave, blast, gravity; shotLevel[5] = charge.
  // The gatling shot is known from the start.
  int32_t shotLevel[6] = {1, 0, 0, 0, 0, 0};
  int32_t coins = 0;
  int32_t keys = 8;
  int32_t itemFlags[24] = {};  // ItemFlag
  TextBuffer currentMapName;
  int32_t playerX = 0, playerY = 0;
  int32_t life = 128;
  double magic = 128.0;
  uint32_t playTimeMs = 0;

  int32_t& gatlingShotLevel() { return shotLevel[0]; }
  int32_t& stormShotLevel() { return shotLevel[1]; }
  int32_t& waveShotLevel() { return shotLevel[2]; }
  int32_t& blastShotLevel() { return shotLevel[3]; }
  int32_t& gravityShotLevel() { return shotLevel[4]; }
  int32_t& chargeShotLevel() { return shotLevel[5]; }
  int32_t& noLevelUpMode() { return progressFlags[kProgressNoLevelUp]; }
};

struct TrailRecord {
  int32_t x = 0, y = 0, cell = 0, facing = 0, visible = 0;
};

struct PlayerState {
  double playerXf = 0.0, playerYf = 0.0;
  double velX = 0.0, velY = 0.0;
  int32_t facing = 1;
  int32_t airborne = 0;
  int32_t crouching = 0;
  int32_t dashState = 0;
  int32_t airJumpSpent = 0, airDashSpent = 0;
  int32_t airDashTimer = 0;
  int32_t platformPassRow = 99;  // 99 = passing no one-way platform
  int32_t ridingObject = -1;
  // animation (pose table, frame runner); -1 so that the first setPose writes the stand table
  int32_t pose = -1;
  int32_t animStep = 0, animTick = 0;
  int32_t poseCells[16] = {};
  int32_t poseTimes[16] = {};
  int32_t loopFromOne = 0;
  int32_t trailCount = 0;
  TrailRecord trail[4] = {};
  int32_t swordPhase = 0;
  int32_t shotKind = 0;
  int32_t shotCooldown = 0;
  int32_t shotRequest = 0;
  int32_t chargeCounter = 0;
  int32_t shootPose = 0, shootPoseTimer = 0;
  int32_t invincibleTimer = 0;
  int32_t lifeTrail = 128, lifeTrailDelay = 0;
  int32_t ailment = 0, ailmentTimer = 0;
  int32_t dead = 0;
  int32_t jumpCutBlock = 0;
  int32_t shotRingRequest = 0;
  int32_t fieldAction = 0;  // FieldAction
  int32_t pendingCoins = 0;
  int32_t levelUpTimer = 0;
  // field icon under the icon probe: the kind last seen (0 = none) and its grow-in count
  int32_t iconKind = 0, iconTimer = 0;
  int32_t movingByInput = 0;  // moved by input this frame (regenerateMagic's "active")
  int32_t demoPlay = 0;       // demonstration autopilot on (debug.ini)
};

// Every field by its name, in declaration order: the state file writes them and a test proves that
// nothing is left out. A new field is one line here.
template <class F>
void forEachField(GameProgress& p, F&& f) {
  f("progressFlags", p.progressFlags);
  f("boxOpened", p.boxOpened);
  f("switchUsed", p.switchUsed);
  f("mapPieces", p.mapPieces);
  f("eventFlags", p.eventFlags);
  f("bossFlags", p.bossFlags);
  f("maxLife", p.maxLife);
  f("maxMagic", p.maxMagic);
  f("level", p.level);
  f("experience", p.experience);
  f("magicRecoveryLevel", p.magicRecoveryLevel);
  f("defenseLevel", p.defenseLevel);
  f("shotLevel", p.shotLevel);
  f("coins", p.coins);
  f("keys", p.keys);
  f("itemFlags", p.itemFlags);
  f("currentMapName", p.currentMapName);
  f("playerX", p.playerX);
  f("playerY", p.playerY);
  f("life", p.life);
  f("magic", p.magic);
  f("playTimeMs", p.playTimeMs);
}

template <class F>
void forEachField(TrailRecord& t, F&& f) {
  f("x", t.x);
  f("y", t.y);
  f("cell", t.cell);
  f("facing", t.facing);
  f("visible", t.visible);
}

template <class F>
void forEachField(PlayerState& s, F&& f) {
  f("playerXf", s.playerXf);
  f("playerYf", s.playerYf);
  f("velX", s.velX);
  f("velY", s.velY);
  f("facing", s.facing);
  f("airborne", s.airborne);
  f("crouching", s.crouching);
  f("dashState", s.dashState);
  f("airJumpSpent", s.airJumpSpent);
  f("airDashSpent", s.airDashSpent);
  f("airDashTimer", s.airDashTimer);
  f("platformPassRow", s.platformPassRow);
  f("ridingObject", s.ridingObject);
  f("pose", s.pose);
  f("animStep", s.animStep);
  f("animTick", s.animTick);
  f("poseCells", s.poseCells);
  f("poseTimes", s.poseTimes);
  f("loopFromOne", s.loopFromOne);
  f("trailCount", s.trailCount);
  f("trail", s.trail);
  f("swordPhase", s.swordPhase);
  f("shotKind", s.shotKind);
  f("shotCooldown", s.shotCooldown);
  f("shotRequest", s.shotRequest);
  f("chargeCounter", s.chargeCounter);
  f("shootPose", s.shootPose);
  f("shootPoseTimer", s.shootPoseTimer);
  f("invincibleTimer", s.invincibleTimer);
  f("lifeTrail", s.lifeTrail);
  f("lifeTrailDelay", s.lifeTrailDelay);
  f("ailment", s.ailment);
  f("ailmentTimer", s.ailmentTimer);
  f("dead", s.dead);
  f("jumpCutBlock", s.jumpCutBlock);
  f("shotRingRequest", s.shotRingRequest);
  f("fieldAction", s.fieldAction);
  f("pendingCoins", s.pendingCoins);
  f("levelUpTimer", s.levelUpTimer);
  f("iconKind", s.iconKind);
  f("iconTimer", s.iconTimer);
  f("movingByInput", s.movingByInput);
  f("demoPlay", s.demoPlay);
}

extern GameProgress progress;
extern PlayerState player;
// The clock reading up to which playTimeMs has been counted (a save brings it up to date).
extern uint32_t playTimeMark;
// Adds the time since playTimeMark to playTimeMs and moves the mark to now, so no time counts twice.
void countPlayTime();

// Both records, and the combat records of the run, to their new-game values.
void resetPlayerRecords();

// A record read from a file, held to the ranges the rules use: counters to the caps above (life and
// magic to their maxima), the position to the room's cells. Flags stay as read: the rules only ever
// ask whether they are 1.
void holdToRuleRanges(GameProgress& g);
