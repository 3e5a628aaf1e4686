// One frame of the player's movement, over any tiles: the field's player update and the world check
// both run it.
#include "player/movement_step.h"

#include "state/movement_rules.h"
#include "state/rule_names.h"

namespace {

using namespace move_rules;

// Truncates toward zero before taking the remainder, so it gives the offset inside a 32-pixel
// tile. For example, 70.9 becomes 70 and gives 6. A negative position gives a remainder of zero or
// less.
int remainder32(double v) { return static_cast<int>(v) % 32; }

// Pushes velX towards the dash limit in the facing direction: 2A per frame from below, a net
// 0.5A per frame down to it from above.
void dashPush(MoveBody& b, double A) {
  if (b.facing > 0) {
    b.velX += 2 * A;
    // Crossing the limit in the same frame still lands exactly on it. With A = 0.5 and velX =
    // limit - 0.2, the push gives limit + 0.8, the pull gives limit - 0.45, and the clamp sets it
    // to the limit.
    if (b.velX > kDashLimit) {
      b.velX -= 2.5 * A;
      if (b.velX < kDashLimit) b.velX = kDashLimit;
    }
  } else {
    // Any facing of 0 or less takes the leftward branch, which mirrors the one above.
    b.velX -= 2 * A;
    if (b.velX < -kDashLimit) {
      b.velX += 2.5 * A;
      if (b.velX > -kDashLimit) b.velX = -kDashLimit;
    }
  }
}

int floorProbe(MoveBody& b, int X, int Y, MoveWorld& w) {
  const int footY = Y + kFeetY;
  const int kl = w.kindAt(X + kFootLeftX, footY, kProbeFloor), kr = w.kindAt(X + kFootRightX, footY, kProbeFloor);
  const int footRow = footY / 32;
  // While rising with neither foot over a kind above one-way, the foot row is remembered. This
  // lets the body pass up through a one-way platform without standing on it.
  if (b.velY < 0 && kl <= kTileOneWay && kr <= kTileOneWay) b.platformPassRow = footRow;
  int threshold;
  // On the remembered row only kinds above one-way count as floor. Elsewhere one-way counts too,
  // and the row is reset to 99, the value a new MoveBody starts with.
  if (b.platformPassRow == footRow) {
    threshold = kTileOneWay;  // the one-way platform being passed is not floor
  } else {
    threshold = kTileOneWay - 1;
    b.platformPassRow = 99;
  }
  int result = (kl > threshold || kr > threshold) ? 1 : 0;
  if (!b.airborne && w.hurtable()) {
    // Spikes hurt only when neither foot stands on floor other than spikes. One foot on spikes and
    // the other on solid floor does no harm.
    const bool hurt = (kl == kTileSpikes && kr == kTileSpikes) || (kl == kTileSpikes && kr <= threshold) ||
                      (kr == kTileSpikes && kl <= threshold);
    if (hurt) w.spikes();
  }
  if (!b.airborne) {
    if (kl == kTileCrumbling) w.crumble(X + kFootLeftX, footY);
    if (kr == kTileCrumbling) w.crumble(X + kFootRightX, footY);
  }
  // Coming down onto a hidden block reveals it and counts as floor, whatever the threshold says.
  if (b.airborne && b.velY > 0 && (kl == kTileHiddenAbove || kr == kTileHiddenAbove)) {
    if (kl == kTileHiddenAbove) w.struck(X + kFootLeftX, footY, kTileHiddenAbove);
    if (kr == kTileHiddenAbove) w.struck(X + kFootRightX, footY, kTileHiddenAbove);
    result = 1;
  }
  return result;
}

}  // namespace

int probeBody(MoveBody& b, int probe, MoveWorld& w) {
  const int X = static_cast<int>(b.x), Y = static_cast<int>(b.y);
  switch (probe) {
    case kProbeWallLeft:
    case kProbeWallRight: {
      const int x = X + (probe == kProbeWallLeft ? kWallLeftX : kWallRightX);
      // When Y is less than -48, both wall probes report a hit without reading tiles, so
      // stepMovement snaps x back there.
      if (Y < -48) return 1;
      // The wall probe checks three heights, and any kind above one-way at any of them blocks.
      // One-way tiles never block sideways motion.
      return (w.kindAt(x, Y + kWallYs[0], probe) > kTileOneWay || w.kindAt(x, Y + kWallYs[1], probe) > kTileOneWay ||
              w.kindAt(x, Y + kWallYs[2], probe) > kTileOneWay) ? 1 : 0;
    }
    case kProbeCeiling: {
      const int kl = w.kindAt(X + kFootLeftX, Y, probe), kr = w.kindAt(X + kFootRightX, Y, probe);
      // Rising into a hidden block reveals it and stops the rise. Other one-way kinds above the
      // head let the body through.
      if (b.airborne && b.velY < 0 && (kl == kTileHiddenBelow || kr == kTileHiddenBelow)) {
        if (kl == kTileHiddenBelow) w.struck(X + kFootLeftX, Y, kTileHiddenBelow);
        if (kr == kTileHiddenBelow) w.struck(X + kFootRightX, Y, kTileHiddenBelow);
        return 1;
      }
      return (kl > kTileOneWay || kr > kTileOneWay) ? 1 : 0;
    }
    case kProbeFloor:
      return floorProbe(b, X, Y, w);
    // Returns 1 when neither foot is over a kind above one-way. This probe only reads tiles and
    // has none of floorProbe's side effects.
    case kProbeDropThrough:
      return (w.kindAt(X + kFootLeftX, Y + kFeetY, probe) <= kTileOneWay &&
              w.kindAt(X + kFootRightX, Y + kFeetY, probe) <= kTileOneWay) ? 1 : 0;
    default:
      return 0;
  }
}

MoveResult stepMovement(MoveBody& b, const MoveInput& in, const MoveRules& rules, MoveWorld& w) {
  MoveResult out;
  // Starting `moving` as true when the body was already pushed this frame keeps the friction below
  // from slowing it.
  out.moving = in.pushed;
  const double A = rules.accel;
  bool jump = in.jump, skipJump = false;

  // Sword lock, else the dash.
  if (in.swordLock) {
    jump = false;
    b.dashState = 0;
    b.airDashTimer = 0;
    b.dashLatch = 0;
  } else if (in.dash && rules.dash) {
    out.dashHeld = true;
    // Dashing without magic clears the dash but still reports `dashHeld`, so the caller can empty
    // MP.
    if (!rules.dashMagic) {
      out.dashLacksMagic = true;
      b.dashState = 0;
    } else if (b.airborne) {
      // An air dash needs an unspent air dash, the dash button released since its last press
      // (`dashLatch`), and ownership of the air dash.
      if (b.airDashSpent == 0 && b.dashLatch == 0 && rules.airDash) {
        b.dashState = 2;
        b.airDashSpent = 1;
        b.velY = kStartFallVel;
        b.airDashTimer = kAirDashFrames;
      }
    } else {
      b.dashState = 1;
      out.shotBlocked = true;
      dashPush(b, A);
    }
    // The air-dash timer counts down only while dash is held. Letting go takes the last branch,
    // which zeroes the timer and ends the air dash at once.
    if (b.airDashSpent == 1 && b.airDashTimer > 0) b.airDashTimer -= 1;
    b.dashLatch = 1;
    // While the air-dash timer runs, the whole jump block is skipped, including the jump-cut and
    // the update of `jumpLatch`.
    if (b.airDashTimer != 0) skipJump = true;
  } else {
    b.dashState = 0;
    b.airDashTimer = 0;
    b.dashLatch = 0;
  }

  if (!skipJump) {
    // Jump, double jump or drop-through.
    if (jump) {
      // `jumpLatch` makes one press give one jump. In the air, only an unspent double jump is
      // allowed.
      const bool allowed = (!b.airborne || (b.airJumpSpent == 0 && rules.doubleJump)) && b.jumpLatch == 0;
      if (allowed) {
        if (b.airborne && rules.doubleJump) b.airJumpSpent = 1;
        b.airborne = 1;
        // Dropping through needs down held, no solid kind under either foot, and an unspent air
        // jump, so an air jump can never turn into a drop.
        if (in.down && probeBody(b, kProbeDropThrough, w) && b.airJumpSpent == 0) {
          b.velY = kStartFallVel;  // drop through the platform underfoot
          b.airJumpSpent = 1;
          // Marks a row from last step's integer y, so that floorProbe does not treat the one-way
          // platform there as floor while the body falls through it.
          b.platformPassRow = (b.iy + 64) / 32;
        } else {
          b.velY = rules.jumpUp ? kHighJumpVel : kJumpVel;
          if (b.dashState > 0) {
            b.dashState = 2;
            b.airDashSpent = 1;
          }
          w.jumped(b, b.airJumpSpent == 1);
        }
      }
      b.jumpLatch = 1;
    } else {
      b.jumpLatch = 0;
    }
    // Letting go of jump while rising cuts the rise.
    if (b.velY < 0 && !jump && b.jumpCutBlock == 0) b.velY = kJumpCutVel;
  }

  // Ground check and dash momentum.
  const int onFloor = probeBody(b, kProbeFloor, w);
  // Walking off an edge starts a fall, unless an air dash is running.
  if (!onFloor && !b.airborne && b.airDashTimer == 0) {
    b.airborne = 1;
    b.airJumpSpent = 1;  // walking off a ledge uses up the air jump
    b.velY = kStartFallVel;
    b.dashState = 0;
  } else if (b.dashState == 2 || b.airDashTimer > 0) {
    dashPush(b, A);
    if (b.airDashTimer > 0) out.shotBlocked = true;
  }

  // Walking, turning and friction; a dash keeps its speed.
  if (b.dashState == 0) {
    const double limit = rules.walkLimit;
    if (in.dir == -1 && !in.swordLock) {
      b.velX -= A;
      // A body already faster than the walk limit slows by a net 0.5A per frame. With A = 0.5,
      // limit 3.75 and velX -6, the step goes -6.5, then -5.75.
      if (b.velX < -limit) {
        b.velX += 1.5 * A;
        if (b.velX > -limit) b.velX = -limit;
      }
      out.moving = true;
      b.facing = -1;
    } else if (in.dir == 1 && !in.swordLock) {
      b.velX += A;
      if (b.velX > limit) {
        b.velX -= 1.5 * A;
        if (b.velX < limit) b.velX = limit;
      }
      out.moving = true;
      b.facing = 1;
    }
    out.crouch = in.down && !out.moving && (b.ridingObject != -1 || !b.airborne);
    if (!out.moving) {
      // Friction snaps speeds within ±A to zero and otherwise takes A off. With A = 0.5, 1.2
      // becomes 0.7, then 0.2, then 0.
      if (b.velX < A && b.velX > -A) b.velX = 0.0;
      else b.velX += b.velX > 0 ? -A : A;
    }
  }

  // Horizontal motion; walls snap the position but keep velX.
  b.x += b.velX;
  // Either snap leaves x at tile offset 16 plus its fraction. For example, 70.4 has remainder 6
  // and becomes 80.4.
  if (probeBody(b, kProbeWallLeft, w)) b.x += 16 - remainder32(b.x);
  if (probeBody(b, kProbeWallRight, w)) b.x -= remainder32(b.x) - 16;

  // Vertical motion.
  if (b.airborne && b.airDashTimer == 0) {
    b.y += b.velY;
    if (b.velY < 0 && probeBody(b, kProbeCeiling, w)) {
      b.velY = kJumpCutVel;
      // Moves the body down to the next tile boundary. For example, y = 100.5 has remainder 4 and
      // becomes 128.5.
      b.y += 32 - remainder32(b.y);
    } else if (b.velY > 0 && probeBody(b, kProbeFloor, w)) {
      // Lifts the body to the tile boundary above. For example, 130.7 becomes 128.7.
      b.y -= remainder32(b.y);
      b.airborne = b.airJumpSpent = b.airDashSpent = b.airDashTimer = b.jumpCutBlock = 0;
      out.landed = true;
      w.landed();
    }
    b.velY += kGravity;
    if (b.velY > kFallLimit) b.velY = kFallLimit;
  }

  // The integer copies are refreshed last, so callbacks during this step saw the previous step's
  // integer position.
  b.ix = static_cast<int>(b.x);
  b.iy = static_cast<int>(b.y);
  return out;
}

void rideMovement(MoveBody& b, const MovingObject* objects, int count, MoveWorld& w) {
  // Standing on tiles (and not already riding), or rising in the air: no platform under the feet.
  if ((probeBody(b, kProbeFloor, w) && b.ridingObject == -1) || (b.velY <= 0 && b.airborne)) {
    b.ridingObject = -1;
    return;
  }
  const int x = static_cast<int>(b.x);
  const int feet = static_cast<int>(b.y) + kRideFeetY;
  for (int i = 0; i < count; ++i) {
    const MovingObject& o = objects[i];
    // Tests whether the body's span overlaps the object's 32-pixel width and its feet lie within
    // `kRideDepth` below the object's top.
    if (!(x + kRideLeftX <= o.x + 32 && x + kRideRightX >= o.x && feet >= o.y && feet <= o.y + kRideDepth)) continue;
    // Any overlapped object moves the body, but only an active one lands and holds it.
    const bool landed = o.active != 0;
    if (landed) {
      b.y = o.y - 64;
      b.velY = 0;
      b.airborne = 0;
      b.airJumpSpent = b.airDashSpent = 0;
      // The landing callback fires only on first contact, not on every frame of a ride.
      if (b.ridingObject == -1) w.landed();
      b.ridingObject = i;
    }
    // Kinds 0 to 3 shift the body by kPlatformStep to the left, right, up or down. Other kinds
    // only hold it.
    switch (o.kind) {
      case 0: b.x -= kPlatformStep; break;
      case 1: b.x += kPlatformStep; break;
      case 2: b.y -= kPlatformStep; break;
      case 3: b.y += kPlatformStep; break;
      default: break;
    }
    if (landed) return;
  }
  // No active object was found under the feet, so the body is not riding.
  b.ridingObject = -1;
}
