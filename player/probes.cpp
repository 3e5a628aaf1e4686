// The player's body against the live room: the tiles its probes read and what their touches cause
// (hidden blocks shown, crumbling floors, spikes, the jump and landing sounds).
#include "player/probes.h"

#include "app/resources.h"
#include "platform/platform.h"
#include "player/player_update.h"
#include "state/movement_rules.h"
#include "state/pools.h"
#include "state/progress.h"
#include "state/world_state.h"
#include "app/input.h"
#include "world/tile_grid.h"
#include "world/tile_indices.h"

using namespace move_rules;

// Life is clamped at 0. The invincibility set here makes LiveRoom::hurtable false, so spikes
// cannot hurt again until the timer runs out.
void terrainHurt(int damage) {
  PlayerState& p = player;
  progress.life -= damage;
  if (progress.life < 0) progress.life = 0;
  p.lifeTrailDelay = kTerrainHurtTrailDelay;
  p.invincibleTimer = kTerrainHurtInvincibleFrames;
  playSe(res.se_hit01);
  spawnEffect(8, progress.playerX, progress.playerY + 32, 16);
}

namespace {

constexpr double kPi = 3.14159265358979323846;

bool inGrid(int c, int r) { return c >= 0 && c < kGridCols && r >= 0 && r < kGridRows; }

// A hidden block or crumbling floor turning into block 1: the block-change flash and sound.
void blockChangeEffect(int c, int r) {
  // Turns a random whole number of degrees into radians for the flash direction.
  double angle = plat::random(359) * kPi / 180.0;
  spawnEffect(13, c * 32 + 16, r * 32 + 16, 16, angle, 1.5);
  playSe(res.se_blockchange);
}

}  // namespace

// The probe number is ignored. Every probe reads the same tile kind.
int LiveRoom::kindAt(int x, int y, int) { return tileKindAt(x, y); }

// Turns the hidden block under (x, y) into block 1 when a timed-tile slot exists (none is taken).
void LiveRoom::struck(int x, int y, int kind) {
  // Re-reading the kind skips a tile that has already changed. A hidden block needs a free
  // timed-tile slot, even though it is written directly.
  if (tileKindAt(x, y) != kind || !timedTileSlotFree()) return;
  // Converts pixel coordinates to grid cells by dividing by the 32-pixel tile size.
  int c = x / 32, r = y / 32;
  if (!inGrid(c, r)) return;
  cell(c, r) = kIndexBlock;
  blockChangeEffect(c, r);
}

void LiveRoom::crumble(int x, int y) {
  if (tileKindAt(x, y) != kTileCrumbling || !timedTileSlotFree()) return;
  int c = x / 32, r = y / 32;
  // A crumbling floor goes through the timed-tile list for kCrumbleFrames instead of being
  // rewritten at once.
  addTimedTile(c, r, kCrumbleFrames);
  blockChangeEffect(c, r);
}

bool LiveRoom::hurtable() { return player.invincibleTimer < 1; }

void LiveRoom::spikes() { terrainHurt(kSpikeDamage); }

void LiveRoom::jumped(const MoveBody& b, bool airJump) {
  playSe(res.se_jump01);
  // `ix` and `iy` still hold the previous step's integer position here, because stepMovement
  // refreshes them last.
  if (airJump) spawnEffect(15, b.ix - 16, b.iy + 32, 8);
}

void LiveRoom::landed() { playSe(res.se_jump02); }

// Copies the player record, the integer position and the input latches into a body.
// storePlayerBody writes back exactly these fields, so a field added to MoveBody needs both
// functions.
MoveBody playerBody() {
  const PlayerState& p = player;
  MoveBody b;
  b.x = p.playerXf;
  b.y = p.playerYf;
  b.velX = p.velX;
  b.velY = p.velY;
  b.ix = progress.playerX;
  b.iy = progress.playerY;
  b.facing = p.facing;
  b.airborne = p.airborne;
  b.airJumpSpent = p.airJumpSpent;
  b.airDashSpent = p.airDashSpent;
  b.airDashTimer = p.airDashTimer;
  b.dashState = p.dashState;
  b.jumpCutBlock = p.jumpCutBlock;
  b.platformPassRow = p.platformPassRow;
  b.ridingObject = p.ridingObject;
  b.jumpLatch = input.jumpLatch;
  b.dashLatch = input.dashLatch;
  return b;
}

void storePlayerBody(const MoveBody& b) {
  PlayerState& p = player;
  p.playerXf = b.x;
  p.playerYf = b.y;
  p.velX = b.velX;
  p.velY = b.velY;
  progress.playerX = b.ix;
  progress.playerY = b.iy;
  p.facing = b.facing;
  p.airborne = b.airborne;
  p.airJumpSpent = b.airJumpSpent;
  p.airDashSpent = b.airDashSpent;
  p.airDashTimer = b.airDashTimer;
  p.dashState = b.dashState;
  p.jumpCutBlock = b.jumpCutBlock;
  p.platformPassRow = b.platformPassRow;
  p.ridingObject = b.ridingObject;
  input.jumpLatch = b.jumpLatch;
  input.dashLatch = b.dashLatch;
}

MoveRules playerMoveRules() {
  const GameProgress& g = progress;
  MoveRules r;
  r.accel = kAccel;
  // A slippery area lowers acceleration, and the stability pendant picks the other slippery value.
  if (world.areaFlags[kAreaSlippery] == 1) r.accel = g.itemFlags[kItemStabilityPendant] == 1 ? kSlipperyPendantAccel : kSlipperyAccel;
  r.walkLimit = player.ailment == 3 ? kSlowWalkLimit : kWalkLimit;
  r.dash = g.itemFlags[kItemDash] == 1;
  r.jumpUp = g.itemFlags[kItemJumpUp] == 1;
  r.doubleJump = g.itemFlags[kItemDoubleJump] == 1;
  r.airDash = g.itemFlags[kItemAirDash] == 1;
  // Dashing needs at least 1 MP. It is checked here once per frame.
  r.dashMagic = g.magic >= 1.0;
  return r;
}

int probeTiles(int probe) {
  PlayerState& p = player;
  if (probe == kProbeFieldIcon) {
    int k = tileKindAt(static_cast<int>(p.playerXf) + kIconX, static_cast<int>(p.playerYf) + kIconY);
    if (k >= 1 && k <= 8) {
      // Only a change of icon restarts the bubble timer and the sound. Standing on the same icon
      // does neither.
      if (k != p.iconKind) {
        p.iconKind = k;
        p.iconTimer = 0;
        playSe(res.se_fieldicon);
      }
      return 1;
    }
    p.iconKind = 0;
    return 0;
  }
  // Other probes run on a copy of the body. Only `platformPassRow` is copied back, but world
  // effects such as spikes, crumbling and revealed blocks still happen.
  MoveBody b = playerBody();
  LiveRoom room;
  const int hit = probeBody(b, probe, room);
  p.platformPassRow = b.platformPassRow;
  return hit;
}
