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
  kActionRoomNotice = 10,  // a continued save's room could not be loaded: the home took its place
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

// The world's totals, as the records screen counts against them: the power-ups (item flags 4..21),
// the treasure boxes and the map pieces (one in each playable room).
constexpr int32_t kWorldPowerUps = 18, kWorldBoxes = 882, kWorldMapPieces = 182;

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

// Sides of an enemy's body box (enemyTouchesTile).
enum EnemySide : int32_t { kSideLeft = 0, kSideRight = 1, kSideTop = 2, kSideBottom = 3 };

// Enemy behaviour kinds (EnemyRecord::behaviour); 11..15 are unused and do nothing.
enum EnemyBehaviour : int32_t {
  kBehaveFacePlayer = 0, kBehaveWalk = 1, kBehaveHop = 2, kBehaveRandomJumpWalk = 3,
  kBehaveAimedDash = 4, kBehaveWave = 5, kBehaveLunge = 6, kBehaveChase = 7,
  kBehaveChaseJump = 8, kBehaveLeap = 9, kBehaveAimedLeap = 10, kBehaveStopAndGo = 16,
  kBehaveGuardian = 17, kBehaveBurrower = 18, kBehaveLizard = 19, kBehaveGlide = 20,
  kBehaveFastChase = 21, kBehaveFastChaseJump = 22, kBehaveTeleport = 23, kBehaveDuel = 24,
  kBehaveSwoop = 25, kBehaveHopWalk = 26, kBehaveChaseHop = 27, kBehaveGrowing = 28,
  kBehaveWallHead = 29, kBehaveRoam = 30, kBehaveScreenDash = 31, kBehaveGrowingLate = 32,
  kBehaveFinalBoss = 33,
};

// Effect kinds (Effect::effectKind) spawned outside the effect pass.
enum EffectKind : int32_t { kEffectPlayerHurt = 8, kEffectExplosion = 10 };

// Pickup kinds (Pickup::kind; the row of pat_item).
enum PickupKind : int32_t {
  kPickupCoin = 0, kPickupCoins5 = 1, kPickupCoins20 = 2, kPickupLifeSmall = 3, kPickupLifeLarge = 4,
  kPickupMagic = 5, kPickupKey = 6,
};
