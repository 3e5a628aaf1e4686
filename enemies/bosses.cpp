// Routines of the bosses and of the enemies that move by plan rather than by the player's side.
#include "enemies/bosses.h"

#include <cmath>

#include "app/resources.h"
#include "enemies/behaviour_steps.h"
#include "platform/platform.h"
#include "state/grid_size.h"
#include "state/progress.h"
#include "state/rule_names.h"
#include "state/world_state.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// A moveX of exactly 0 counts as leftward.
void faceByMotion(EnemyRecord& e) { e.facing = e.moveX > 0 ? 1 : -1; }

// A move of 608 px split between x and y, turned back from the arena's edges.
void chooseLeap(EnemyRecord& e, int left, int right, int top, int bottom, int steps) {
  // Before any sign is applied, |dx|+|dy| is 608. Each sign may flip, and a move that would leave
  // left..right or top..bottom from the current position is turned round once.
  int dx = plat::random(608);
  int dy = 608 - dx;
  if (plat::random(1) == 0) dx = -dx;
  const int px = static_cast<int>(e.posX), py = static_cast<int>(e.posY);
  if (px + dx < left || px + dx > right) dx = -dx;
  if (plat::random(1) == 0) dy = -dy;
  if (py + dy < top || py + dy > bottom) dy = -dy;
  // Integer division truncates: dx 300 and dy 308 over 50 steps give 6 and 6, so 600 px in all.
  // Callers add moveX to posX themselves; the vertical part is left in speedY.
  e.moveX = dx / steps;
  e.speedY = dy / steps;
}

struct GlideTarget {
  int x, y;
};
constexpr GlideTarget kGlideTargets[6] = {{32, 480}, {32, 1248}, {800, 64}, {800, 1248}, {1632, 64}, {1632, 1184}};

struct Spot {
  int x, y;
};
constexpr Spot kTeleportSpots[14] = {
    {1216, 288}, {1728, 288}, {800, 544},   {1472, 544}, {2144, 544},  {1054, 800},  {1888, 800},
    {736, 1024}, {1216, 1056}, {1728, 1056}, {2208, 1024}, {960, 1280}, {1472, 1344}, {1984, 1280},
};

// Pattern 0 of the duel cycle for the shot group k that hurts fully this cycle.
struct DuelVolley {
  int aimMode, burstShots, attackRest;
  double bulletSpeed;
  int bulletCount, spreadDivisor, bulletDamage, bulletEffect;
};
constexpr DuelVolley kDuelVolleys[4] = {
    {2, 1, 3, 8.0, 1, 1, 24, 1},
    {1, 5, 50, 5.5, 15, 16, 23, 1},
    {1, 1, 2, 17.0, 1, 1, 17, 1},
    {3, 1, 8, 7.0, 1, 1, 28, 1},
};

constexpr int kUnchanged = -1;
struct GrowthPhase {
  int lifeBelow, lifeBelowLate, attackRest, attackRestLate, chance0, chance1;
};
constexpr GrowthPhase kGrowth[6] = {
    {2600, 5200, 130, 110, 90, kUnchanged},
    {2100, 4200, 125, 105, 80, kUnchanged},
    {1600, 3200, 120, 100, 70, 90},
    {1200, 2400, 110, 90, 60, 80},
    {800, 1600, 100, 80, kUnchanged, 70},
    {400, 800, 85, 70, 50, 60},
};

struct FinalPhase {
  int lifeBelow, chance0, chance1, attackRest, defence;
};
constexpr FinalPhase kFinal[8] = {
    {16000, 90, kUnchanged, 46, kUnchanged},
    {12000, 80, 95, kUnchanged, kUnchanged},
    {10000, 70, 90, 32, kUnchanged},
    {8000, 60, 80, kUnchanged, kUnchanged},
    {6000, 55, 70, kUnchanged, kUnchanged},
    {4000, kUnchanged, 60, kUnchanged, kUnchanged},
    {2000, kUnchanged, 50, 22, 32},
    {500, kUnchanged, kUnchanged, 14, 200},
};

// setIf skips -1, so no table here can set a field to -1.
void setIf(int32_t& field, int value) {
  if (value != kUnchanged) field = value;
}

}  // namespace

void aimedDash(EnemyRecord& e) {
  // Steps 1..59 wait facing the player. Step 60 fixes the heading, and steps 60..120 move before
  // the timer restarts.
  e.stateTimer += 1;
  if (e.stateTimer < 60) {
    e.speedY = 0.0;
    faceThePlayer(e);
    return;
  }
  if (e.stateTimer == 60) {
    // The heading aims the enemy's right edge at playerX+32 and its vertical middle at playerY+32,
    // measured from x and y. speedX is the speed, split into moveX and moveY.
    const double angle =
        std::atan2(progress.playerY + 32 - e.height / 2 - e.y, progress.playerX + 32 - e.width - e.x);
    e.moveX = std::cos(angle) * e.speedX;
    e.moveY = std::sin(angle) * e.speedX;
  }
  e.posX += e.moveX;
  e.speedY = e.moveY;
  faceByMotion(e);
  if (e.stateTimer >= 120) e.stateTimer = 0;
}

void glideBetweenPoints(EnemyRecord& e) {
  e.stateTimer += 1;
  if (e.stateTimer < 50) {
    e.speedY = 0.0;
    e.moveX = 0.0;
  }
  if (e.stateTimer == 50) {
    // A pick past the table's last index falls back to a random point.
    const int pick = plat::random(6);
    GlideTarget t;
    if (pick < 6) {
      t = kGlideTargets[pick];
    } else {
      t.x = plat::random(1600) + 32;
      t.y = plat::random(1184) + 64;
    }
    // Each step covers 0.5% of the starting gap, so 200 steps reach the target: going from posX
    // 832 to 32 gives moveX -4.
    e.moveX = (t.x - e.posX) * 0.005;
    e.speedY = (t.y - e.posY) * 0.005;
  }
  if (e.stateTimer >= 50) e.posX += e.moveX;
  if (e.stateTimer >= 250) e.stateTimer = 0;
  faceThePlayer(e);
}

void teleport(EnemyRecord& e) {
  e.stateTimer += 1;
  if (e.stateTimer == 1) {  // appearing
    e.animStep = 11;
    e.animTimer = 0;
  }
  if (e.stateTimer == 109) {  // vanishing
    e.animStep = 6;
    e.animTimer = 0;
  }
  // Writing both posX/posY and x/y moves the drawn and touching box at once.
  if (e.stateTimer >= 120) {
    e.stateTimer = 0;
    const Spot s = kTeleportSpots[plat::random(13)];
    e.posX = e.x = s.x;
    e.posY = e.y = s.y;
  }
  faceThePlayer(e);
}

void duelCycle(EnemyRecord& e) {
  e.stateTimer += 1;
  // Each 250-step cycle stands and shoots for 199 steps with one group's pattern, then leaps for
  // 50 steps with shooting off.
  if (e.stateTimer == 1) {
    e.animStep = 0;
    e.animTimer = 0;
    e.speedY = 0.0;
    e.moveX = 0.0;
    // Group k takes full damage and the rest take 0.7. k also picks bullet shape 5+k and the
    // volley row.
    for (double& s : e.damageScale) s = 0.7;
    const int k = plat::random(3);
    e.bulletShape[0] = 5 + k;
    e.damageScale[k] = 1.0;
    const DuelVolley& v = kDuelVolleys[k];
    e.aimMode[0] = v.aimMode;
    e.burstShots[0] = v.burstShots;
    e.attackRest = v.attackRest;
    e.bulletSpeed[0] = v.bulletSpeed;
    e.bulletCount[0] = v.bulletCount;
    e.spreadDivisor[0] = v.spreadDivisor;
    e.bulletDamage[0] = v.bulletDamage;
    e.bulletEffect[0] = v.bulletEffect;
    e.attackWait = e.attackTimer = e.attackRest;  // the first volley leaves this step
  }
  if (e.stateTimer < 200) faceThePlayer(e);
  if (e.stateTimer == 200) {
    e.animStep = 6;
    e.animTimer = 0;
    e.burstShots[0] = 0;  // no shooting until the next cycle
    // The leap moves up to 608/50, about 12 px a step on each axis.
    chooseLeap(e, 704, 2272, 160, 1280, 50);
  }
  if (e.stateTimer >= 200) {
    e.posX += e.moveX;
    faceByMotion(e);
    if (e.stateTimer == 250) e.stateTimer = 0;
  }
}

void swoop(EnemyRecord& e) {
  e.stateTimer += 1;
  // Steps 1..179 chase. Later steps brake both moves by 0.02 until they stop, and the cycle
  // restarts after step 301.
  if (e.stateTimer < 180) {
    chase(e, 0.02);
    chaseVertically(e, 0.02);
  } else {
    // Braking runs only while moveX is non-zero. For example, moveX 0.05 becomes 0.03, then 0.01,
    // which snaps to 0.
    if (e.moveX != 0.0) {
      for (double* v : {&e.moveX, &e.speedY}) {
        *v += *v > 0 ? -0.02 : 0.02;
        if (*v >= -0.02 && *v <= 0.02) *v = 0.0;
      }
    }
    if (e.moveX == 0.0) faceThePlayer(e);
    else faceByMotion(e);
    e.posX += e.moveX;
  }
  if (e.stateTimer > 300) e.stateTimer = 0;
}

void roam(EnemyRecord& e) {
  e.stateTimer += 1;
  if (e.stateTimer == 1) {
    e.speedY = 0.0;
    e.moveX = 0.0;
  }
  if (e.stateTimer < 100) faceThePlayer(e);
  // 99 still steps come first, then a 100-step leap of up to about 6 px a step on each axis.
  if (e.stateTimer == 100) chooseLeap(e, 608, 2080, 64, 1152, 100);
  if (e.stateTimer >= 100) {
    e.posX += e.moveX;
    faceByMotion(e);
    if (e.stateTimer == 200) e.stateTimer = 0;
  }
}

void screenBoundDash(EnemyRecord& e) {
  // Pushing the record back inside camera-64..camera+640 by camera-64..camera+480 restarts the
  // timer. This ends the dash with a fresh 60-step wait.
  const int cx = world.cameraX, cy = world.cameraY;
  if (e.posX < cx - 64) {
    e.posX = cx - 64;
    e.stateTimer = 0;
  }
  if (e.posX > cx + 640) {
    e.posX = cx + 640;
    e.stateTimer = 0;
  }
  if (e.posY < cy - 64) {
    e.posY = cy - 64;
    e.stateTimer = 0;
  }
  if (e.posY > cy + 480) {
    e.posY = cy + 480;
    e.stateTimer = 0;
  }
  e.stateTimer += 1;
  if (e.stateTimer < 60) {
    e.speedY = 0.0;
    faceThePlayer(e);
    return;
  }
  if (e.stateTimer == 60) {
    // The target is a random point in the 640 by 480 area from the camera, aimed at with
    // aimedDash's edge and middle offsets.
    const int a = plat::random(480);
    const int b = plat::random(640);
    const double angle = std::atan2(a + cy - e.height / 2 - e.y, b + cx - e.width - e.x);
    e.moveX = std::cos(angle) * e.speedX;
    e.moveY = std::sin(angle) * e.speedX;
  }
  e.posX += e.moveX;
  e.speedY = e.moveY;
  faceByMotion(e);
  if (e.stateTimer >= 120) e.stateTimer = 0;
}

void growingBoss(EnemyRecord& e, bool late) {
  // stateTimer2 is the growth phase 0..6 and stateTimer is the jump wait. One threshold passes per
  // step, and the late thresholds are double the early ones.
  const int phase = e.stateTimer2;
  if (phase >= 0 && phase < 6) {
    const GrowthPhase& g = kGrowth[phase];
    if (e.life < (late ? g.lifeBelowLate : g.lifeBelow)) {
      e.stateTimer2 = phase + 1;
      e.stateFlag = 1;
      e.attackRest = late ? g.attackRestLate : g.attackRest;
      setIf(e.patternChance[0], g.chance0);
      setIf(e.patternChance[1], g.chance1);
    }
  }
  // stateFlag counts steps from a phase change: an explosion at 2 and the growth at 10. A
  // threshold crossed meanwhile sets it back to 1, so crossings on back-to-back steps explode each
  // step but grow only once.
  if (e.stateFlag != 0) {
    e.stateFlag += 1;
    if (e.stateFlag == 2) {
      spawnEffect(kEffectExplosion, e.posX + e.width / 2, e.posY + e.height / 2, 24,
                  plat::random(360) * kPi / 180.0, 2.0 * e.scale + 1.0, 1);
      playSe(res.se_bom01);
    }
    if (e.stateFlag == 10) {
      // Width and height grow by 96, so posX -96 keeps the right edge still. At scale 2 the body
      // box is 46..144 by 36..192.
      e.scale += 1;
      e.speedY += 1.0;
      e.speedX -= 0.1;
      e.posX -= 96;
      e.posY -= 192;
      e.width = e.height = 96 * e.scale;
      e.bodyLeft = 23 * e.scale;
      e.bodyTop = 18 * e.scale;
      e.bodyRight = 72 * e.scale;
      e.bodyBottom = 96 * e.scale;
      e.weakLeft = 23 * e.scale;
      e.weakTop = 18 * e.scale;
      e.weakRight = 72 * e.scale;
      e.weakBottom = 50 * e.scale;
      e.stateFlag = 0;
      // The fixed shift can carry a boss standing by the left wall past the room's edge, where
      // cells read as empty: it would walk out of its arena and never be beaten.
      if (e.posX + e.bodyLeft < 0) e.posX = -e.bodyLeft;
      if (e.posX + e.bodyRight > kRoomW) e.posX = kRoomW - e.bodyRight;
    }
  }
  if (e.airborne == 0) {
    e.stateTimer += 1;
    // The jump wait counts only while airborne is 0, and the jump also needs touchesTile on
    // kSideTop to report 0.
    if (touchesTile(e, kSideTop) == 0 && e.stateTimer > plat::random(60) + 6) {
      jump(e);
      e.stateTimer = 0;
      e.facing = player.playerXf + 32 > enemyCentreX(e) ? 1 : -1;
    }
  }
  if (e.airborne == 1) walk(e);
}

void phasedFinalBoss(EnemyRecord& e) {
  const int phase = e.stateTimer2;
  // One threshold passes per step: at life 11000 from phase 0, step one passes 16000, step two
  // passes 12000, and step three stops at 10000. Phase 8 ends the checks.
  if (phase < 0 || phase >= 8) return;
  const FinalPhase& f = kFinal[phase];
  if (e.life >= f.lifeBelow) return;
  e.stateTimer2 = phase + 1;
  setIf(e.patternChance[0], f.chance0);
  setIf(e.patternChance[1], f.chance1);
  setIf(e.attackRest, f.attackRest);
  setIf(e.defence, f.defence);
  if (e.stateTimer2 == 8)  // only the charged shot still hurts
    for (int i : {0, 1, 2, 3, 4, 7}) e.damageScale[i] = 0.0;
}
