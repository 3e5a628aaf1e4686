// Carrying the player on the room's moving platforms.
#include "player/riding.h"

#include "app/resources.h"
#include "player/player_update.h"
#include "state/movement_rules.h"
#include "state/progress.h"
#include "state/world_state.h"
#include "world/moving_objects.h"

void ridePlatforms() {
  // Standing on tiles (and not already riding), or rising in the air: no platform under the feet.
  if ((probeTiles(kProbeFloor) && player.ridingObject == -1) || (player.velY <= 0 && player.airborne)) {
    player.ridingObject = -1;
    return;
  }
  using namespace move_rules;
  const int x = static_cast<int>(player.playerXf);
  const int feet = static_cast<int>(player.playerYf) + kRideFeetY;
  for (int i = 0; i < world.movingObjectCount; ++i) {
    const MovingObject& o = world.movingObjects[i];
    if (!(x + kRideLeftX <= o.x + 32 && x + kRideRightX >= o.x && feet >= o.y && feet <= o.y + kRideDepth)) continue;
    bool landed = o.active != 0;
    if (landed) {
      player.playerYf = o.y - 64;
      player.velY = 0;
      player.airborne = 0;
      player.airJumpSpent = player.airDashSpent = 0;
      if (player.ridingObject == -1) playSe(res.se_jump02);
      player.ridingObject = i;
    }
    switch (o.kind) {
      case 0: player.playerXf -= kPlatformStep; break;
      case 1: player.playerXf += kPlatformStep; break;
      case 2: player.playerYf -= kPlatformStep; break;
      case 3: player.playerYf += kPlatformStep; break;
      default: break;
    }
    if (landed) return;
  }
  player.ridingObject = -1;
}

void updateMovingObjects() {
  if (world.movingObjectCount == 0) return;
  moveObjects();
  drawMovingObjects();
  ridePlatforms();
}
