// Carrying the player on the room's moving platforms.
#include "player/riding.h"

#include "player/probes.h"
#include "state/progress.h"
#include "state/world_state.h"
#include "world/moving_objects.h"

void ridePlatforms() {
  MoveBody body = playerBody();
  LiveRoom room;
  rideMovement(body, world.movingObjects, world.movingObjectCount, room);
  // The ride moves the exact position only; the integer one follows at the next update.
  player.playerXf = body.x;
  player.playerYf = body.y;
  player.velY = body.velY;
  player.airborne = body.airborne;
  player.airJumpSpent = body.airJumpSpent;
  player.airDashSpent = body.airDashSpent;
  player.platformPassRow = body.platformPassRow;
  player.ridingObject = body.ridingObject;
}

void updateMovingObjects() {
  if (world.movingObjectCount == 0) return;
  moveObjects();
  drawMovingObjects();
  ridePlatforms();
}
