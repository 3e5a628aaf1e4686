// Shuttling and blinking platforms.
#pragma once
#include <cstdint>

#include "state/movement_rules.h"
#include "state/rule_names.h"
#include "state/world_state.h"

// Blinking platforms 4..7 show in turns over the 240-frame cycle of the room's timer.
constexpr int kBlinkCycle = 240;
inline bool blinkPresent(int kind, int t) {
  switch (kind) {
    case 4: return t <= 119;
    case 5: return t >= 60 && t <= 179;
    case 6: return t >= 120;
    default: return t <= 59 || t >= 180;  // 7
  }
}

// One frame of one platform: shuttles (0 left, 1 right) and lifts (2 up, 3 down) move and turn at
// walls, blinking ones show by the timer. kindAt(x, y) is the tile kind under a room pixel; the
// world check runs the same step over its copy of a room.
template <class KindAt>
void stepMovingObject(MovingObject& o, int timer, const KindAt& kindAt) {
  using move_rules::kPlatformStep;
  auto isWall = [&](int x, int y) { return kindAt(x, y) >= kTileObjectWall; };
  const int x0 = o.x, y0 = o.y;
  switch (o.kind) {
    case 0:
      o.x -= kPlatformStep;
      if (isWall(o.x, o.y)) {
        o.x += kPlatformStep;
        o.kind = 1;
      }
      break;
    case 1:
      o.x += kPlatformStep;
      if (isWall(x0 + 33, o.y)) {
        o.x -= kPlatformStep;
        o.kind = 0;
      }
      break;
    case 2:
      o.y -= kPlatformStep;
      // No room for a rider's body above: turn (keeping the new position).
      if (isWall(o.x, o.y) || kindAt(o.x, o.y - 64) > kTileObjectWall) o.kind = 3;
      break;
    case 3:
      o.y += kPlatformStep;
      if (isWall(o.x, y0 + 33)) o.kind = 2;
      break;
    case 4: case 5: case 6: case 7:
      o.active = blinkPresent(o.kind, timer) ? 1 : 0;
      break;
    default: break;
  }
}

// The move and blink pass (the ride test is the player's).
void moveObjects();
// Each platform where it stood before this frame's move, in its new state (turned, blinking).
void drawMovingObjects();
