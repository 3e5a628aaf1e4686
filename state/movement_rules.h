// The player's movement numbers and body probe points. The per-frame update and the probes act on
// them; the world check (tools/) simulates jumps with the same numbers.
#pragma once

namespace move_rules {

// Pixels per frame, and per frame per frame.
constexpr double kAccel = 0.5, kSlipperyAccel = 0.15, kSlipperyPendantAccel = 0.21;
constexpr double kWalkLimit = 3.75, kSlowWalkLimit = 2.0, kDashLimit = 6.5;
constexpr double kJumpVel = -13.0, kHighJumpVel = -15.0, kJumpCutVel = -0.8;
constexpr double kGravity = 0.8, kFallLimit = 12.0, kStartFallVel = 0.8;
constexpr int kAirDashFrames = 24;
constexpr int kCrumbleFrames = 50;  // a crumbling floor stood on holds as a block this long, then is gone

// Probe points, relative to the player's top-left (the picture is 64 x 64; the body is the middle
// 32 pixels). Walls are felt at three heights, ceiling and floor at two feet.
constexpr int kWallLeftX = 16, kWallRightX = 48;
constexpr int kWallYs[3] = {8, 32, 56};
constexpr int kFootLeftX = 18, kFootRightX = 44;
constexpr int kFeetY = 64;
constexpr int kIconX = 32, kIconY = 16;

// The room edges a body leaves through (top-left beyond these), and where it then enters the
// neighbour.
constexpr int kLeaveLeftX = -32, kLeaveRightX = 2400, kLeaveTopY = -64, kLeaveBottomY = 1504;
constexpr int kEnterFromRightX = 2384, kEnterFromLeftX = -16, kEnterFromBelowY = 1472, kEnterFromAboveY = -32;
constexpr double kEnterFromBelowVel = -13.0;

// Ground that hurts: spikes stood on, and a fall out through a room's bottom edge where no room
// lies below (a pit). The pit hurts like spikes and puts the player back where they last stood
// safely in that room (or where they entered it).
constexpr int kSpikeDamage = 16, kPitDamage = kSpikeDamage;
constexpr int kTerrainHurtInvincibleFrames = 48, kTerrainHurtTrailDelay = 40;

// Moving platforms: pixels per frame, and the box under the feet that rides one (x from the
// player's left, feet below the top).
constexpr int kPlatformStep = 2;
constexpr int kRideLeftX = 21, kRideRightX = 43, kRideFeetY = 65, kRideDepth = 16;

}  // namespace move_rules
