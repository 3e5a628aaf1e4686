// Shuttling and blinking platforms.
#include "world/moving_objects.h"

#include "platform/platform.h"
#include "state/rule_names.h"
#include "world/tile_grid.h"
#include "state/world_state.h"
#include "world/tile_indices.h"

namespace {

bool isWall(int x, int y) { return tileKindAt(x, y) >= kTileObjectWall; }

bool blinkPresent(int kind, int t) {
  switch (kind) {
    case 4: return t <= 119;
    case 5: return t >= 60 && t <= 179;
    case 6: return t >= 120;
    default: return t <= 59 || t >= 180;  // 7
  }
}

}  // namespace

void moveObjects() {
  for (int i = 0; i < world.movingObjectCount; ++i) {
    MovingObject& o = world.movingObjects[i];
    const int x0 = o.x, y0 = o.y;
    switch (o.kind) {
      case 0:
        o.x -= 2;
        if (isWall(o.x, o.y)) {
          o.x += 2;
          o.kind = 1;
        }
        break;
      case 1:
        o.x += 2;
        if (isWall(x0 + 33, o.y)) {
          o.x -= 2;
          o.kind = 0;
        }
        break;
      case 2:
        o.y -= 2;
        // No room for a rider's body above: turn (keeping the new position).
        if (isWall(o.x, o.y) || tileKindAt(o.x, o.y - 64) > kTileObjectWall) o.kind = 3;
        break;
      case 3:
        o.y += 2;
        if (isWall(o.x, y0 + 33)) o.kind = 2;
        break;
      case 4: case 5: case 6: case 7:
        o.active = blinkPresent(o.kind, world.movingObjectTimer) ? 1 : 0;
        break;
      default: break;
    }
    o.shownX = x0;
    o.shownY = y0;
  }
  if (++world.movingObjectTimer >= 240) world.movingObjectTimer = 0;
}

void drawMovingObjects() {
  for (int i = 0; i < world.movingObjectCount; ++i) {
    const MovingObject& o = world.movingObjects[i];
    const int sx = o.shownX - world.cameraX, sy = o.shownY - world.cameraY;
    if (sx >= 640 || sx <= -32) continue;
    if (o.kind >= 0 && o.kind <= 3)
      plat::drawImage(sx, sy + (o.kind == 3 ? 4 : 0), world.tileImages[kIndexShuttlePlatform], 1);
    else if (o.kind >= 4 && o.kind <= 7 && o.active)
      plat::drawImage(sx, sy, world.tileImages[kIndexBlinkPlatform], 1);
  }
}
