// The six tile probes of the player's body and how they react to hidden, spiked and crumbling tiles.
#include "app/resources.h"
#include "state/movement_rules.h"
#include "state/pools.h"
#include "platform/platform.h"
#include "player/player_update.h"
#include "state/progress.h"
#include "world/tile_grid.h"
#include "state/world_state.h"
#include "world/tile_indices.h"

using namespace move_rules;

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
  double angle = plat::random(359) * kPi / 180.0;
  spawnEffect(13, c * 32 + 16, r * 32 + 16, 16, angle, 1.5);
  playSe(res.se_blockchange);
}

// Turns the hidden block under (x, y) into block 1 when a timed-tile slot exists (none is taken).
void revealBlockAt(int x, int y, int kind) {
  if (tileKindAt(x, y) != kind || !timedTileSlotFree()) return;
  int c = x / 32, r = y / 32;
  if (!inGrid(c, r)) return;
  cell(c, r) = kIndexBlock;
  blockChangeEffect(c, r);
}

void crumbleAt(int x, int y) {
  if (tileKindAt(x, y) != 23 || !timedTileSlotFree()) return;
  int c = x / 32, r = y / 32;
  addTimedTile(c, r, kCrumbleFrames);
  blockChangeEffect(c, r);
}


int floorProbe(int X, int Y) {
  PlayerState& p = player;
  int footY = Y + kFeetY;
  int kl = tileKindAt(X + kFootLeftX, footY), kr = tileKindAt(X + kFootRightX, footY);
  int footRow = footY / 32;
  if (p.velY < 0 && kl <= kTileOneWay && kr <= kTileOneWay) p.platformPassRow = footRow;
  int threshold;
  if (p.platformPassRow == footRow) {
    threshold = kTileOneWay;  // the one-way platform being passed is not floor
  } else {
    threshold = kTileOneWay - 1;
    p.platformPassRow = 99;
  }
  int result = (kl > threshold || kr > threshold) ? 1 : 0;

  if (!p.airborne && p.invincibleTimer < 1) {
    bool hurt = (kl == kTileSpikes && kr == kTileSpikes) || (kl == kTileSpikes && kr <= threshold) || (kr == kTileSpikes && kl <= threshold);
    if (hurt) terrainHurt(kSpikeDamage);
  }
  if (!p.airborne) {
    // Kinds are read again per foot so that two feet on one cell start a single timed tile.
    if (kl == kTileCrumbling) crumbleAt(X + kFootLeftX, footY);
    if (kr == kTileCrumbling) crumbleAt(X + kFootRightX, footY);
  }
  if (p.airborne && p.velY > 0 && (kl == kTileHiddenAbove || kr == kTileHiddenAbove)) {
    if (kl == kTileHiddenAbove) revealBlockAt(X + kFootLeftX, footY, kTileHiddenAbove);
    if (kr == kTileHiddenAbove) revealBlockAt(X + kFootRightX, footY, kTileHiddenAbove);
    result = 1;
  }
  return result;
}

}  // namespace

int probeTiles(int probe) {
  PlayerState& p = player;
  int X = static_cast<int>(p.playerXf), Y = static_cast<int>(p.playerYf);
  switch (probe) {
    case 0:
    case 1: {
      int x = X + (probe == 0 ? kWallLeftX : kWallRightX);
      if (Y < -48) return 1;
      return (tileKindAt(x, Y + kWallYs[0]) > kTileOneWay || tileKindAt(x, Y + kWallYs[1]) > kTileOneWay ||
              tileKindAt(x, Y + kWallYs[2]) > kTileOneWay) ? 1 : 0;
    }
    case 2: {
      int kl = tileKindAt(X + kFootLeftX, Y), kr = tileKindAt(X + kFootRightX, Y);
      if (p.airborne && p.velY < 0 && (kl == kTileHiddenBelow || kr == kTileHiddenBelow)) {
        if (kl == kTileHiddenBelow) revealBlockAt(X + kFootLeftX, Y, kTileHiddenBelow);
        if (kr == kTileHiddenBelow) revealBlockAt(X + kFootRightX, Y, kTileHiddenBelow);
        return 1;
      }
      return (kl > kTileOneWay || kr > kTileOneWay) ? 1 : 0;
    }
    case 3:
      return floorProbe(X, Y);
    case 4:
      return (tileKindAt(X + kFootLeftX, Y + kFeetY) <= kTileOneWay && tileKindAt(X + kFootRightX, Y + kFeetY) <= kTileOneWay) ? 1 : 0;
    case 5: {
      int k = tileKindAt(X + kIconX, Y + kIconY);
      if (k >= 1 && k <= 8) {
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
    default:
      return 0;
  }
}
