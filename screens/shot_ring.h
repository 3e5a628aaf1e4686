// The shot-change ring over the field and the shot selection scene it opens.
#pragma once
#include <cstdint>

// Cursor places of the selection cross (top-left of st_cursor2), by shot kind 0..4.
struct RingPlace {
  int32_t x, y;
};
inline constexpr RingPlace kRingCursor[5] = {{296, 216}, {232, 216}, {360, 216}, {296, 152}, {296, 280}};
// Icon places on the ring (top-left), by shot kind: centre, left, right, up, down.
inline constexpr RingPlace kRingIcon[5] = {{304, 224}, {240, 224}, {368, 224}, {304, 160}, {304, 288}};

// The selection cursor: the scene's (set when the ring opens). directionHeld is also set by the
// status and map windows.
struct ShotSelectState {
  int32_t cursorX = 296, cursorY = 216, index = 0;
  int32_t targetX = 296, targetY = 216, stepX = 0, stepY = 0;
  int32_t frames = 0, moving = 0;
  int32_t directionHeld = 0;  // 1: a direction was held already; directions wait for a release
};
extern ShotSelectState shotSelect;

// Paints the ring over the field picture, keeps the result as the page and enters ShotSelect.
void openShotRing();
void shotSelectFrame();  // per-frame function of ShotSelect
