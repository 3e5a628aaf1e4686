// The per-frame enemy pass: activity near the view, the step, animation, body contact, drawing.
#include "enemies/manager.h"

#include "app/core.h"
#include "enemies/behaviours.h"
#include "enemies/templates.h"
#include "platform/platform.h"
#include "player/damage.h"
#include "state/pools.h"
#include "state/progress.h"
#include "state/rule_names.h"
#include "state/world_state.h"

namespace {

void advanceAnimation(EnemyRecord& e) {
  e.animTimer += 1;
  if (e.animStep < 0 || e.animStep >= kEnemyPictureCells) e.animStep = 0;
  // A step shows for frames+1 calls: with frames 5, the timer holds through 1..5 and moves on at
  // 6.
  if (e.animTimer <= e.animTime[e.animStep]) return;
  e.animTimer = 0;
  e.animStep += 1;
  // A sequence ends at a step of 0 frames, or at the table's end.
  if (e.animStep < kEnemyPictureCells && e.animTime[e.animStep] != 0) return;
  if (e.behaviour == kBehaveDuel) e.animStep = e.animStep == 5 ? 1 : 7;  // two loops: 1..4, 7..10
  else e.animStep = 0;
}

void touchPlayer(const EnemyRecord& e) {
  if (core.transitionRequest != 0 || player.invincibleTimer > 0) return;
  // Facing left mirrors the body box: a 96-wide picture with body 23..72 covers 24..73.
  const int left = e.facing > 0 ? e.x + e.bodyLeft : e.x + e.width - e.bodyRight;
  const int right = e.facing > 0 ? e.x + e.bodyRight : e.x + e.width - e.bodyLeft;
  const int px = progress.playerX, py = progress.playerY;
  // The player's box is px+20..px+44 by py+8..py+54, with its top lowered 18 px when crouching is
  // 1.
  if (!(left < px + 44 && px + 20 < right && e.y + e.bodyTop < py + 54 &&
        py + 8 + 18 * player.crouching < e.y + e.bodyBottom))
    return;
  // The push points against the player's facing: 8 for effect 1, 12 for effect 2, else 2.5.
  const double push = e.contactEffect == 1 ? -8.0 : e.contactEffect == 2 ? -12.0 : -2.5;
  hurtPlayer(enemyHitDamage(e.contactDamage), 64, push * player.facing, e.contactEffect);
}

void drawEnemy(const EnemyRecord& e, int sx, int sy, int flash) {
  // Any templateSlot outside 0..10 draws the trap picture once after the loop, with no flash or
  // alpha.
  const bool trap = e.templateSlot > 10 || e.templateSlot < 0;
  for (int pass = 0; pass <= flash; ++pass) {
    bool blended = false;
    if (pass == 0 && e.alpha > 0) {
      plat::setBlendMode(plat::kBlendAlpha, e.alpha);
      blended = true;
    } else if (pass == 1) {
      plat::setBlendMode(plat::kBlendAdd, 255);  // the white hit flash
      blended = true;
    }
    if (!trap) {
      const int step = e.animStep >= 0 && e.animStep < kEnemyPictureCells ? e.animStep : 0;
      const int cell = e.animCell[step];
      const plat::ImageHandle h =
          cell >= 0 && cell < kEnemyPictureCells ? enemyTables.enemyImages[e.templateSlot][cell] : 0;
      if (e.scale == 1) {
        if (e.facing > 0) plat::drawImage(sx, sy, h, 1);
        else plat::drawImageMirrored(sx, sy, h, 1);
      } else {
        plat::drawImageRotated(sx + e.width / 2, sy + e.height / 2, e.scale, 0.0, h, 1, e.facing <= 0);
      }
    }
    if (blended) plat::setBlendMode(plat::kBlendNone, 0);
  }
  if (trap) plat::drawImage(sx, sy, enemyTables.enemyImages[kTrapPictureSet][0], 1);
}

}  // namespace

void updateEnemies() {
  if (pools.enemyCount == 0) return;
  const int n = pools.enemyCount;
  int seen = 0;
  // n is read before the scan, so removals in this pass do not shorten it. The scan stops at the
  // pool's end or once more than n live records are counted.
  for (int slot = 0; slot < kMaxEnemies && seen <= n; ++slot) {
    EnemyRecord& e = pools.enemies[slot];
    if (e.life <= 0) continue;
    ++seen;
    const int sx = e.x - world.cameraX, sy = e.y - world.cameraY;
    // Activity reaches 320 px left of and 240 px above the view, and 960 and 720 px from its
    // corner; bosses are always active. Out of range, spawned records are removed and placed ones
    // just pause.
    const bool active = (sx < 960 && sx + e.width > -320 && sy < 720 && sy + e.height > -240) || e.bossIndex >= 0;
    if (!active) {
      if (e.spawned == 1) {
        e.life = 0;
        pools.enemyCount -= 1;
        pools.spawnedCount -= 1;
      }
      continue;
    }
    if (sx < plat::kScreenW && sx + e.width > 0 && sy < plat::kScreenH && sy + e.height > 0) e.seen = 1;
    int flash = 0;
    // An unarmoured record freezes while hitStun lasts, skipping its step and animation. An
    // armoured one keeps acting and counts down after its step.
    if (e.hitStun > 0 && e.armoured == 0) {
      e.hitStun -= 1;  // frozen in place while the hit lasts
      flash = 1;
    } else {
      runEnemyBehaviour(slot);
      advanceAnimation(e);
    }
    if (e.hitStun > 0 && e.armoured == 1) {
      e.hitStun -= 1;
      flash = 1;
    }
    touchPlayer(e);
    drawEnemy(e, sx, sy, flash);
  }
}
