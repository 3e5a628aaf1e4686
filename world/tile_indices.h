// The tile index convention every shipped tileset follows (224 cells of 32x32, 8 per row). The
// game's fixed edits and rules write these indices, so every area must draw them alike; the
// content generator draws its tilesets by these names.
#pragma once
#include <cstdint>

enum TileIndex : int32_t {
  kIndexEmpty = 0,
  kIndexBlock = 1,              // plain block: what hidden, crumbling and made blocks become
  kIndexShuttlePlatform = 2,    // drawn for moving objects 0..3
  kIndexBlinkPlatform = 3,      // drawn for moving objects 4..7
  kIndexStepLeft = 4, kIndexStepMiddle = 5, kIndexStepRight = 6,
  kIndexSaveCrystal = 7,        // the recovery-and-save spot a defeated boss leaves
  kIndexWall = 8, kIndexGroundTop = 9, kIndexWall2 = 10, kIndexGroundLeft = 11, kIndexGroundRight = 12,
  kIndexCeiling = 13, kIndexPillar = 14, kIndexDeepWall = 15,
  kIndexOneWayLeft = 16, kIndexOneWaySingle = 17, kIndexOneWayRight = 18, kIndexBridge = 19,
  kIndexOneWayMiddle = 20,
  kIndexSpikesUp = 21, kIndexSpikesDown = 22, kIndexCrumbling = 23, kIndexCrackedWall = 24,
  kIndexHiddenAbove = 25, kIndexHiddenBelow = 26, kIndexSecretWall = 27, kIndexSecretGround = 28,
  kIndexCrackedGround = 29, kIndexFramedBlock = 30,
  kIndexRevealedFoothold = 31,  // what a secret cell becomes with the true-sight item
  kIndexStopper = 32, kIndexBackWall = 33,
  kIndexIconSpots = 160,        // 160..167: icon spots' upper halves (sign .. locked door)
  kIndexIconSpotsLower = 168,   // 168..175: their lower halves
  // Hub doors with their areas' emblems, upper and lower halves.
  kIndexHubDoorRelic = 176, kIndexHubDoorCastle = 177, kIndexHubDoorInertia = 178, kIndexHubDoorTrap = 179,
  kIndexHubDoorRelicLower = 184, kIndexHubDoorCastleLower = 185, kIndexHubDoorInertiaLower = 186,
  kIndexHubDoorTrapLower = 187,
  kIndexStoneDoor = 192, kIndexStoneDoorLower = 200,
  kIndexSurfaceDoor = 208, kIndexSurfaceDoorLower = 216,
  kIndexDungeonGate = 209, kIndexDungeonGateLower = 217,
};
constexpr int kTilesetCells = 224;
