// The shooting step of the player update: choosing the shot kind, deciding when to fire or charge,
// and creating the shots of each kind with their level formulas.
#include "player/shooting.h"

#include <cmath>

#include "app/input.h"
#include "app/resources.h"
#include "app/settings.h"
#include "platform/platform.h"
#include "state/combat_state.h"
#include "state/pools.h"
#include "state/progress.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// Per kind 0..5: the soul items' bonuses B, R, C, T.
constexpr ShotBonus kSoulBonus[6] = {
    {3, 0.4, 2, 4}, {2, 0.5, 2, 4}, {2, 0.5, 3, 4}, {7, 1.0, 5, 3}, {7, 0.8, 4, 8}, {12, 2.6, 5, 4},
};
// Maps a kind index to the type stored on its shots. spawnShot handles the wave and charge types
// in its own way.
constexpr int kShotTypeOf[6] = {kTypeGatling, kTypeStorm, kTypeWave, kTypeBlast, kTypeGravity, kTypeCharge};
// Each non-charge kind flashes the effect with its own index; the charge shot uses 16 and a kind
// change uses 5.
constexpr int kMuzzleEffect[5] = {0, 1, 2, 3, 4};
constexpr int kChargeMuzzleEffect = 16, kShotChangeEffect = 5;

// The default case covers kShotCharge and any other value.
plat::SoundHandle shotSound(int kind) {
  switch (kind) {
    case kShotGatling: return res.se_shot01;
    case kShotStorm: return res.se_shot02;
    case kShotWave: return res.se_shot03;
    case kShotBlast: return res.se_shot04;
    case kShotGravity: return res.se_shot05;
    default: return res.se_chargeshot;
  }
}

// The brace-initialised specs below fill the fields in this order: speed, damage, lifetime, stun,
// colour, accelY.
struct ShotSpec {
  double speed = 0.0;
  int damage = 0, lifetime = 0, stun = 0, colour = 0;
  double accelY = 0.0;
};

// Fills a free pool-0 slot with one shot; a full pool loses it (its MP stays paid).
void spawnShot(int type, double x, double y, double angle, const ShotSpec& s, double waveX = 0.0,
               double waveY = 0.0, int waveTimer = 0) {
  // Nothing is written until a slot is found. The shot count rises once for each shot actually
  // placed.
  const int slot = findFreeSlot(kPoolShots);
  if (slot < 0) return;
  PlayerShot& p = pools.shots[slot];
  p.posX = x;
  p.posY = y;
  // The angle comes from atan2 with dy = -1 meaning up. At speed 10 and angle -pi/4, for example,
  // the velocity is about (7.07, -7.07).
  p.velX = s.speed * std::cos(angle);
  p.velY = s.speed * std::sin(angle);
  p.accelX = waveX;
  // A wave shot takes its waveY as vertical acceleration; every other shot takes the spec's
  // accelY, which only the blast sets. accelX is waveX for every shot, and that is 0 unless a wave
  // shot passes it.
  p.accelY = type == kTypeWave ? waveY : s.accelY;
  p.lifetime = s.lifetime;
  p.damage = s.damage;
  p.shotType = type;
  p.colourVariant = s.colour;
  p.angle = angle;
  p.stunFrames = s.stun;
  // The charge shot always starts on frame 3; the others start on a random frame from
  // plat::random(2).
  p.animFrame = type == kTypeCharge ? 3 : plat::random(2);
  p.animTimer = 0;
  p.waveTimer = waveTimer;
  p.active = 1;
  ++pools.playerShotCount;
}

}  // namespace

// Each soul adds its column only when its item flag is exactly 1. A kind outside 0..5 gets all
// zeros.
ShotBonus shotBonus(int kind) {
  ShotBonus b;
  if (kind < 0 || kind > 5) return b;
  const int32_t* items = progress.itemFlags;
  if (items[kItemFireSoul] == 1) b.damage = kSoulBonus[kind].damage;
  if (items[kItemAquaSoul] == 1) b.mpCut = kSoulBonus[kind].mpCut;
  if (items[kItemWindSoul] == 1) b.cooldownCut = kSoulBonus[kind].cooldownCut;
  if (items[kItemEarthSoul] == 1) b.lifetime = kSoulBonus[kind].lifetime;
  return b;
}

// This is integer division, so level 14 gives 2.
int levelBonus() { return progress.level / 5; }

// R is subtracted before the gatling multipliers. With R = 0, level 5 costs (1.0 + 1.9) * 0.7 =
// 2.03 and level 8 costs 3.5 * 0.7 * 0.8 = 1.96. The default case prices the charge shot: 20.6 - R
// at level 1.
double shotCost(int kind, int L) {
  const double R = shotBonus(kind).mpCut;
  switch (kind) {
    case kShotGatling: {
      double c = 0.2 * L + 1.9 - R;
      if (L >= 5) c *= 0.7;
      if (L >= 8) c *= 0.8;
      return c;
    }
    case kShotStorm: return 0.3 * L + 4.3 - R;
    case kShotWave: return 0.25 * L + 4.1 - R;
    case kShotBlast: return 0.4 * L + 7.4 - R;
    case kShotGravity: return 0.3 * L + 6.2 - R;
    default: return 0.6 * L + 20 - R;
  }
}

// Draws a whole number of degrees and converts it to radians.
double randomEffectAngle() { return plat::random(359) * kPi / 180.0; }

// The latch makes one press act once, and releasing the button clears it. Method 1 steps through
// kinds 0..4, backwards while down is held, and stops on a learned kind. It gives up after five
// steps, so with only the gatling shot learned it ends back on 0. Any other method reads the pad,
// where later directions win and an unlearned kind falls back to the gatling shot.
void changeShotKind() {
  PlayerState& p = player;
  if (!input.act.actShotChange) {
    input.shotChangeLatch = 0;
    return;
  }
  if (input.shotChangeLatch != 0) return;
  input.shotChangeLatch = 1;
  const int before = p.shotKind;
  const int32_t* level = progress.shotLevel;
  switch (settings.shotChangeMethod) {
    case 0: p.shotRingRequest = 1; break;  // the ring chooses
    case 1: {
      const int step = input.act.actHoldDown ? -1 : 1;
      for (int i = 0; i < 5; ++i) {
        p.shotKind += step;
        if (p.shotKind > 4) p.shotKind = 0;
        if (p.shotKind < 0) p.shotKind = 4;
        if (level[p.shotKind] > 0) break;
      }
      break;
    }
    default: {
      const int pad = input.padBits;
      int k = kShotGatling;
      if (pad & kPadLeft) k = kShotStorm;
      if (pad & kPadRight) k = kShotWave;
      if (pad & kPadUp) k = kShotBlast;
      if (pad & kPadDown) k = kShotGravity;
      p.shotKind = level[k] > 0 ? k : kShotGatling;
      break;
    }
  }
  // The effect and sound play only on a real change, but every accepted press resets the burst and
  // drops a pending shot, including method 0, which only requests the ring.
  if (p.shotKind != before) {
    spawnEffect(kShotChangeEffect, 0, 0, 16);
    playSe(res.se_change);
  }
  shotState.burstPosition = 0;
  p.shotRequest = 0;
}

void selectShotKind(int kind) {
  PlayerState& p = player;
  // Out-of-range or unlearned kinds fall back to the gatling shot before the comparison, so
  // picking an unlearned kind while already on the gatling shot does nothing.
  if (kind < kShotGatling || kind > kShotGravity || progress.shotLevel[kind] == 0) kind = kShotGatling;
  if (kind == p.shotKind) return;
  p.shotKind = kind;
  spawnEffect(kShotChangeEffect, 0, 0, 16);
  playSe(res.se_change);
  shotState.burstPosition = 0;
  p.shotRequest = 0;
}

// The cooldown ticks first on every call. The first press fires a normal shot and sets the latch;
// holding on afterwards charges up to 48 and returns without resetting the counter. On any other
// path the counter drops to 0: a full charge fires the charge shot, a release with nothing pending
// clears the latch, and a new press or a pending request fires the current kind.
void decideFire() {
  PlayerState& p = player;
  const bool held = input.act.actShot != 0;
  if (p.shotCooldown > 0) p.shotCooldown -= 1;
  if (input.shotLatch == 1 && held && p.shotRequest == 0 && progress.chargeShotLevel() > 0) {
    if (p.chargeCounter < 48) p.chargeCounter += 1;
    if (p.chargeCounter >= 14) {
      p.shootPose = 1;  // holds the shooting pose while charging
      p.shootPoseTimer = 4;
    }
    return;
  }
  if (p.chargeCounter >= 48) {
    fireShot(kShotCharge);
    input.shotLatch = 0;
  } else if (!held && p.shotRequest == 0) {
    input.shotLatch = 0;
  } else if (input.shotLatch == 0 || p.shotRequest == 1) {
    fireShot(p.shotKind);
    input.shotLatch = 1;
  }
  p.chargeCounter = 0;
}

// shotRequest is set before the cooldown test, so a press made during the cooldown fires on a
// later decideFire call. MP is checked only after the aim is worked out.
void fireShot(int kind) {
  PlayerState& p = player;
  GameProgress& g = progress;
  if (kind < 0 || kind > 5) return;
  p.shotRequest = 1;
  if (p.shotCooldown >= 1) return;  // stays pending

  // Aim: straight, 45 degrees up or down
  const int pad = input.padBits;
  int dy = 0;
  if (pad & kPadUp) dy = -1;
  if ((pad & kPadDown) && !p.crouching) dy = 1;
  // Down is ignored while crouching unless the hold-down action forces it.
  if (input.act.actHoldDown) dy = 1;
  const int f = p.facing > 0 ? 1 : -1;
  const double dir = std::atan2(static_cast<double>(dy), static_cast<double>(p.facing));

  // Where the shot leaves the hand
  int ox = f > 0 ? 56 : -16;
  int oy = 14 * p.crouching + 18 * dy + 7;
  if (dy == 1) {
    ox -= 13 * f;
    oy += 9;
  } else {
    ox += 8 * dy * f;
  }
  if (kind == kShotCharge) {
    ox -= f > 0 ? 64 : 32;
    oy -= 20;
    if (dy == -1) {
      if (f < 0) ox -= 8;
      oy += 8;
    } else if (dy == 1) {
      ox += 16 * f;
      oy -= 4;
    }
  }
  if (p.pose == kPoseWalk) {
    ox += 5 * f;
    oy += 2;
  } else if (p.pose == kPoseCrouch) {
    ox += f;
  }
  const int mx = f > 0 ? ox - 10 : ox - 6;

  const ShotBonus b = shotBonus(kind);
  const int W = levelBonus();
  const int L = g.shotLevel[kind];
  const double cost = shotCost(kind, L);
  // A press that cannot be paid for clears the request, so it is not retried when the cooldown
  // ends.
  if (g.magic < cost) {
    p.shotRequest = 0;  // too little MP: the press is dropped
    return;
  }
  g.magic -= cost;

  const double x = g.playerX + ox, y = g.playerY + oy;
  const int type = kShotTypeOf[kind];
  int cooldown = 0;
  bool burstGoesOn = false;
  switch (kind) {
    // The position in the burst persists in shotState, and each call fires one bullet and pays its
    // own cost. Below level 5 a burst is 2 bullets followed by a cooldown of 6 - C. Levels 5 to 7
    // fire 3 followed by 4 - C, and level 8 up fires 4 followed by 2. At level 1 with no bonuses
    // the damage is 27, then 26. Only the first bullet gets colour 3.
    case kShotGatling: {
      ShotSpec s;
      s.lifetime = L + 20 + b.lifetime;
      s.stun = 2;
      int& pos = shotState.burstPosition;
      switch (pos) {
        case 0:
          s.speed = 10;
          s.damage = 3 * L + 24 + W + b.damage;
          s.colour = L >= 4 ? 3 : 0;
          pos = 1;
          burstGoesOn = true;
          cooldown = 2;
          break;
        case 1:
          s.speed = 9;
          s.damage = 3 * L + 23 + W + b.damage;
          burstGoesOn = L >= 5;
          pos = burstGoesOn ? 2 : 0;
          cooldown = burstGoesOn ? 2 : 6 - b.cooldownCut;
          break;
        case 2:
          s.speed = 8;
          s.damage = 2 * L + 22 + W + b.damage;
          burstGoesOn = L >= 8;
          pos = burstGoesOn ? 3 : 0;
          cooldown = burstGoesOn ? 2 : 4 - b.cooldownCut;
          break;
        default:
          s.speed = 7;
          s.damage = 2 * L + 22 + W + b.damage;
          pos = 0;
          cooldown = 2;
          break;
      }
      spawnShot(type, x, y, dir, s);
      break;
    }
    case kShotStorm: {
      ShotSpec s{8, 2 * L + 27 + W + b.damage, L + 19 + b.lifetime, 4, L >= 4 ? 3 : 0};
      int n = 3;
      double step = kPi / 5;
      if (L >= 5) { n = 5; step = kPi / 6; }
      if (L >= 8) { n = 7; step = kPi / 8; }
      // i - n / 2 centres the fan on dir. With n = 3 the offsets are -1, 0 and 1 times pi/5; with
      // 5 shots at pi/6 the fan spans plus or minus pi/3.
      for (int i = 0; i < n; ++i) spawnShot(type, x, y, dir + (i - n / 2) * step, s);
      cooldown = 9 - b.cooldownCut;
      break;
    }
    case kShotWave: {
      const int life = L + 44 + b.lifetime;
      const ShotSpec waving{8, 3 * L + 22 + W + b.damage, life, 3, L >= 4 ? 3 : 0};
      const ShotSpec straight5{8, 2 * L + 18 + W + b.damage, life, 3, 3};
      const ShotSpec straight8{7, 2 * L + 16 + W + b.damage, life, 3, 0};
      // Two waving shots weave with opposite signs, and a diagonal aim splits the weave between x
      // and y. Levels 5 and 8 each add one straight shot per side, giving 2, 4 or 6 shots in all.
      for (int s = -1; s <= 1; s += 2) {
        double wx = 0, wy = 8 * s;
        if (dy == -1) { wx = 4 * s * p.facing; wy = 4 * s; }
        if (dy == 1) { wx = -4 * s * p.facing; wy = 4 * s; }
        spawnShot(type, x, y, dir, waving, wx, wy, 8);
        if (L >= 5) spawnShot(type, x, y, dir, straight5);
        if (L >= 8) spawnShot(type, x, y, dir, straight8);
      }
      cooldown = 8 - b.cooldownCut;
      break;
    }
    case kShotBlast: {
      // This is the only spec with a non-zero accelY.
      ShotSpec s{8, 4 * L + 40 + 3 * W + b.damage, L + 128 + b.lifetime, 5, L >= 4 ? 3 : 0, 0.25};
      spawnShot(type, x, y, dir, s);
      cooldown = 16 - b.cooldownCut;
      break;
    }
    case kShotGravity: {
      ShotSpec s{3, 5 * L + 45 + 3 * W + b.damage, 3 * L + 56 + b.lifetime, 1, L >= 4 ? 3 : 0};
      spawnShot(type, x, y, dir, s);
      cooldown = 14 - b.cooldownCut;
      break;
    }
    default: {
      // At level 1 with W = 0 and no bonus, the damage is 140.
      ShotSpec s{10, 12 * L + 128 + 5 * W + b.damage, 2 * L + 40 + b.lifetime, 12, 0};
      spawnShot(type, x, y, dir, s);
      cooldown = 16 - b.cooldownCut;
      break;
    }
  }

  // Muzzle flash; its x follows the player
  if (kind == kShotCharge) {
    // The charge flash is placed from mx with a fixed offset for each aim and gets a random angle.
    int fx;
    if (f > 0) fx = mx + (dy == 0 ? 70 : dy == -1 ? 64 : 52);
    else fx = mx + (dy == 0 ? 28 : dy == -1 ? 36 : 48);
    const int fy = g.playerY + oy + (dy == -1 ? 2 : 12);
    spawnEffect(kChargeMuzzleEffect, fx, fy, 12, randomEffectAngle());
  } else {
    spawnEffect(kMuzzleEffect[kind], mx, g.playerY + oy - 8, 8, dir, 1.0, p.facing);
  }

  // Pose 1, 2 or 3 means straight, up or down. A pose already running is held for 17 frames
  // instead of 20.
  p.shootPose = dy == 0 ? 1 : dy == -1 ? 2 : 3;
  p.shootPoseTimer = p.shootPoseTimer > 0 ? 17 : 20;
  p.shotCooldown = cooldown;
  // The request stays pending only in the middle of a gatling burst, so the next bullet fires as
  // soon as its cooldown of 2 ends.
  p.shotRequest = burstGoesOn ? 1 : 0;
  playSe(shotSound(kind));
}

void shotStep() {
  // The change runs first, so a change made on the same call drops the pending request before the
  // fire decision.
  changeShotKind();
  decideFire();
}
