// Names for the numbers the game's rules use: tile kinds, item, progress and boss flags, field
// actions, poses, probes and area flags. The game, the content generator and the tests use these.
#pragma once
#include <cstdint>

// Tile kinds, as a room's kind table gives them. Everything that moves treats kinds above 20 as
// solid; 0..20 are passable unless stated.
enum TileKind : int32_t {
  kTileEmpty = 0,               // also what lies outside the room
  kTileIconFirst = 1,           // 1..8: field icon spots (FieldIcon)
  kTileIconLast = 8,
  kTileCubeFirst = 3,           // 3..5 are drawn with the animated cube overlay
  kTileCubeLast = 5,
  kTileObjectWall = 9,          // 9..15: passable, but moving platforms turn at them
  kTileObjectVisible = 10,      // boxes and switches show only on cells of this kind or less
  kTileSecret = 16,             // passable; turns into kTileIndexRevealed with the true-sight item
  kTileHiddenAbove = 17,        // turns solid when landed on
  kTileHiddenBelow = 18,        // turns solid when hit from below
  kTileOneWay = 20,             // floor from above only
  kTileBreakable = 21,          // the first solid kind: breakable wall
  kTileSpikes = 22,
  kTileCrumbling = 23,
  kTileSolid = 24,              // plain solid (any kind from here up)
};
constexpr bool isSolidKind(int32_t kind) { return kind > kTileOneWay; }

// The field icon kinds (tile kinds 1..8) and the action each requests.
enum FieldIcon : int32_t {
  kIconMessage = 1, kIconShop = 2, kIconRecovery = 3, kIconSurfaceReturn = 4, kIconRecoverySave = 5,
  kIconMove = 6, kIconHome = 7, kIconLockedDoor = 8,
};
enum FieldAction : int32_t {
  kActionNone = 0, kActionMessage = 1, kActionRecovery = 2,
  kActionSurfaceReturn = 3,  // the icon: asks first
  kActionReturnCrystal = 4,  // the item menu's return crystal: no question
  kActionShop = 5, kActionMove = 6, kActionHome = 7,
  kActionRecoverySave = 8, kActionLockedDoor = 9,
};

// itemFlags indices. 4..21 are the eighteen power-ups; 22 and 23 are never set by play.
enum ItemFlag : int32_t {
  kItemLifePotion = 0, kItemMagicPotion = 1, kItemReturnCrystal = 2, kItemSaveCrystal = 3,
  kItemDash = 4, kItemJumpUp = 5, kItemDoubleJump = 6, kItemSword = 7, kItemBreakPower = 8,
  kItemTrueEye = 9, kItemStabilityPendant = 10, kItemDrainRing = 11, kItemStateGuardAlpha = 12,
  kItemStateGuardBeta = 13, kItemLuckyStar = 14, kItemGoldCard = 15, kItemFireSoul = 16,
  kItemAquaSoul = 17, kItemWindSoul = 18, kItemEarthSoul = 19, kItemAirDash = 20,
  kItemDrainBlade = 21,
};

// progressFlags indices: areas entered, the ending, story doors, the no-level-up mode.
enum ProgressFlag : int32_t {
  kProgressSurfaceReached = 0,  // the surface was reached: the tutorial gets its door up there
  kProgressCastleEntered = 1, kProgressTrapEntered = 2, kProgressInertiaEntered = 3,
  kProgressRelicEntered = 4,
  kProgressGameCleared = 5,     // the ending was reached
  kProgressLabyrinthDoor = 6,   // bought: the labyrinth's last door
  kProgressTutorialBridge = 7,  // boss 12 opens the tutorial's lower bridge
  kProgressNoLevelUp = 8,
};

// bossFlags indices with a meaning of their own (the rest are the bosses of the areas).
enum BossFlag : int32_t { kBossFirst = 0, kBossTutorialBridge = 12 };

// Player poses (setPose).
enum Pose : int32_t {
  kPoseStand = 0, kPoseWalk = 1, kPoseRise = 2, kPoseFall = 3, kPoseCrouch = 4, kPoseSword = 5,
  kPoseSwordAir = 6, kPoseSwordCrouch = 7, kPoseCrouchAfterSword = 8, kPoseAirDash = 9,
  kPoseChooseAnew = 99,  // the next update chooses a fresh pose
};

// The player's tile probes (probeTiles).
enum Probe : int32_t {
  kProbeWallLeft = 0, kProbeWallRight = 1, kProbeCeiling = 2, kProbeFloor = 3,
  kProbeDropThrough = 4, kProbeFieldIcon = 5,
};

// areaFlags indices of a room.
enum AreaFlag : int32_t {
  kAreaSaveAllowed = 0, kAreaDark = 1, kAreaWeakMagic = 2, kAreaHorizontalBackground = 3,
  kAreaSlippery = 4,
};
