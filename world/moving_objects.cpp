// Shuttling and blinking platforms.
#include "world/moving_objects.h"

#include "platform/platform.h"
#include "state/rule_names.h"
#include "world/tile_grid.h"
#include "state/world_state.h"
#include "world/tile_indices.h"

// Steps every platform, then stores its position from before the step as the shown one. Drawing
// therefore lags the move by one frame, while turns and blinks show at once.
void moveObjects() {
  auto kindAt = [](int x, int y) { return tileKindAt(x, y); };
  for (int i = 0; i < world.movingObjectCount; ++i) {
    MovingObject& o = world.movingObjects[i];
    const int x0 = o.x, y0 = o.y;
    stepMovingObject(o, world.movingObjectTimer, kindAt);
    o.shownX = x0;
    o.shownY = y0;
  }
  // The shared blink timer runs from 0 to 239 and advances once per pass, after every platform has
  // read the same value.
  if (++world.movingObjectTimer >= kBlinkCycle) world.movingObjectTimer = 0;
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
