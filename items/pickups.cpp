// Pickups: what a defeated enemy drops, how it is collected, and its short life on the floor.
#include "items/pickups.h"

#include "app/core.h"
#include "app/resources.h"
#include "platform/platform.h"
#include "state/pools.h"
#include "state/progress.h"
#include "state/rule_names.h"
#include "state/world_state.h"

namespace {

// Decremented once per advancePickups call; the pickup expires on the call that takes it below
// zero.
constexpr int32_t kPickupLifetime = 1200;

// The drop tables: the first roll value of each band and the kind it gives, per table.
struct DropBand {
  // from is the lowest roll of the band; kind is indexed by drop table 0..2.
  int32_t from, kind[3];
};
// Bands must stay in ascending order of from, because dropKind keeps the last band whose from is
// at or below the roll. For example, c = 60 on table 2 matches the bands from 0, 31, 51 and 59 but
// not 66, so it gives kPickupLifeSmall.
constexpr DropBand kDropBands[] = {
    {0, {kPickupCoin, kPickupCoin, kPickupCoins5}},
    {31, {kPickupCoin, kPickupCoins5, kPickupCoins5}},
    {51, {kPickupCoin, kPickupCoins5, kPickupLifeSmall}},
    {59, {kPickupLifeSmall, kPickupCoins5, kPickupLifeSmall}},
    {66, {kPickupLifeSmall, kPickupCoins5, kPickupMagic}},
    {69, {kPickupMagic, kPickupCoins5, kPickupMagic}},
    {71, {kPickupMagic, kPickupLifeSmall, kPickupMagic}},
    {79, {kPickupCoins5, kPickupLifeSmall, kPickupMagic}},
    {81, {kPickupCoins5, kPickupMagic, kPickupLifeLarge}},
    {89, {kPickupCoins5, kPickupMagic, kPickupCoins20}},
    {91, {kPickupCoins5, kPickupLifeLarge, kPickupCoins20}},
    {94, {kPickupLifeLarge, kPickupLifeLarge, kPickupCoins20}},
    {96, {kPickupLifeLarge, kPickupCoins20, kPickupCoins20}},
    {97, {kPickupLifeLarge, kPickupCoins20, kPickupKey}},
    {99, {kPickupCoins20, kPickupKey, kPickupKey}},
    {100, {kPickupKey, kPickupKey, kPickupKey}},
};

// Coins go to player.pendingCoins rather than progress. The sound test depends on how the kind
// constants are ordered: kinds numbered at or above kPickupLifeSmall play it.
void applyPickup(int32_t kind) {
  GameProgress& g = progress;
  switch (kind) {
    case kPickupCoin: player.pendingCoins += 1; break;
    case kPickupCoins5: player.pendingCoins += 5; break;
    case kPickupCoins20: player.pendingCoins += 20; break;
    case kPickupLifeSmall: g.life += 16; break;
    case kPickupLifeLarge: g.life += 48; break;
    case kPickupMagic: g.magic += 48.0; break;
    case kPickupKey: g.keys += 1; break;
    default: break;
  }
  if (kind >= kPickupLifeSmall) playSe(res.se_itemget02);
  // The clamps run after every kind, so a value already above its cap is brought down too.
  if (g.life > g.maxLife) g.life = g.maxLife;
  if (g.magic > g.maxMagic) g.magic = g.maxMagic;
  if (g.keys > 99) g.keys = 99;
}

}  // namespace

// Table 3 gives a large life pickup whatever the roll. Tables outside 0..3 read as table 0. Every
// band is scanned, with no early exit.
int32_t dropKind(int32_t table, int32_t c) {
  if (table == 3) return kPickupLifeLarge;
  if (table < 0 || table > 2) table = 0;
  int32_t kind = kDropBands[0].kind[table];
  for (const DropBand& b : kDropBands)
    if (c >= b.from) kind = b.kind[table];
  return kind;
}

void dropPickup(int enemySlot) {
  if (enemySlot < 0 || enemySlot >= kMaxEnemies) return;
  if (pools.pickupCount > kMaxPickups) return;
  const EnemyRecord& e = pools.enemies[enemySlot];
  // The Lucky Star narrows the roll's range, so r falls at or below dropChance more often.
  const int32_t r = plat::random(progress.itemFlags[kItemLuckyStar] == 1 ? 95 : 100);
  if (r > e.dropChance) return;
  const int slot = findFreeSlot(kPoolPickups);
  // The kind roll is drawn before the free-slot check, so the random sequence advances the same
  // way whether or not a slot is found.
  const int32_t c = plat::random(100);
  if (slot < 0) return;
  Pickup& p = pools.pickups[slot];
  // Subtracting 16 centres the 32-pixel pickup picture on the enemy's box.
  p.x = e.x + e.width / 2 - 16;
  p.y = e.y + e.height / 2 - 16;
  p.frame = 0;
  p.tick = 0;
  p.lifetime = kPickupLifetime;
  p.active = 1;
  pools.pickupCount += 1;
  p.kind = dropKind(e.dropTable, c);
}

// The pickup is a 32x32 box at (p.x, p.y). The player's box runs from px+22 to px+42 across, and
// from top to py+56 down. Crouching moves top from py+4 to py+20, so a pickup lying under py+20 is
// missed while crouched. Nothing is collected while a transition is requested.
int collectPickup(int slot) {
  if (core.transitionRequest > 0) return 0;
  const Pickup& p = pools.pickups[slot];
  const int32_t px = progress.playerX, py = progress.playerY;
  const int32_t top = py + 4 + 16 * player.crouching;
  if (!(p.x < px + 42 && px + 22 < p.x + 32 && p.y < py + 56 && top < p.y + 32)) return 0;
  applyPickup(p.kind);
  return 1;
}

// Collection first, then the picture, then the animation and expiry: each pickup on its own, so
// the three passes give what one pass per pickup would.
void updatePickups() {
  if (pools.pickupCount == 0) return;
  collectPickups();
  drawPickups();
  advancePickups();
}

void collectPickups() {
  for (int i = 0; i < kMaxPickups; ++i) {
    Pickup& p = pools.pickups[i];
    // Only collectPickups clears a collected pickup and lowers the count; collectPickup just
    // applies the effect.
    if (p.active && collectPickup(i)) {
      p.active = 0;
      pools.pickupCount -= 1;
    }
  }
}

void drawPickups() {
  for (const Pickup& p : pools.pickups) {
    // Each kind owns six consecutive cells, and 42 cells cover seven kinds. A kind or frame giving
    // a cell outside 0..41 is skipped rather than drawn.
    const int32_t cell = p.kind * 6 + p.frame;
    if (p.active && cell >= 0 && cell < 42)
      plat::drawImage(p.x - world.cameraX, p.y - world.cameraY, res.pat_item[cell], 1);
  }
}

// Six frames of six display frames each; a pickup lasts 1201 frames.
void advancePickups() {
  for (Pickup& p : pools.pickups) {
    if (!p.active) continue;
    // The frame steps once every six calls and wraps from 5 back to 0.
    if (++p.tick > 5) {
      p.tick = 0;
      p.frame = p.frame >= 5 ? 0 : p.frame + 1;
    }
    if (--p.lifetime < 0) {
      p.active = 0;
      pools.pickupCount -= 1;
    }
  }
}
