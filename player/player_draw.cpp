// Player poses and their frame tables, the frame runner, and the player's picture each frame:
// afterimages, level-up picture, body sheet, field-icon bubble and charge glow.
#include "player/player_draw.h"

#include "app/input.h"
#include "app/resources.h"
#include "platform/platform.h"
#include "player/damage.h"
#include "player/player_update.h"
#include "state/progress.h"
#include "state/world_state.h"

namespace {

// One entry of a pose table: a sheet cell and how many frames it shows.
struct Step { int cell, frames; };

// Writes at most 15 entries from `from` onward, then a terminator right after them, capped at
// index 15. For example, kWalk written from 1 fills steps 1 to 6 and ends at 7.
void writeTable(int from, const Step* steps, int count) {
  PlayerState& p = player;
  for (int i = 0; i < count && from + i < 15; ++i) {
    p.poseCells[from + i] = steps[i].cell;
    p.poseTimes[from + i] = steps[i].frames;
  }
  int end = from + count < 15 ? from + count : 15;
  p.poseCells[end] = 0;
  p.poseTimes[end] = 0;  // 0 ends the table
}

constexpr Step kStand[] = {{0, 18}, {1, 10}, {2, 10}, {1, 6}};
constexpr Step kWalk[] = {{3, 6}, {4, 6}, {5, 6}, {6, 6}, {7, 6}, {8, 6}};
// A time of 999 holds the last cell until the pose changes or the runner wraps.
constexpr Step kRise[] = {{9, 3}, {10, 3}, {11, 999}};
constexpr Step kFall[] = {{12, 4}, {13, 4}, {14, 999}};
constexpr Step kCrouch[] = {{15, 3}, {16, 9}, {17, 9}, {18, 9}, {17, 6}};
constexpr Step kSword[] = {{0, 3}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 6}, {6, 4}, {7, 3}};
constexpr Step kDash[] = {{0, 3}, {1, 3}, {2, 3}, {3, 3}, {2, 3}};

// Takes the length from the array itself, so a caller cannot pass a wrong count.
template <int N>
void write(int from, const Step (&steps)[N]) { writeTable(from, steps, N); }

// The action each field icon kind requests (index = FieldIcon).
constexpr int kIconAction[9] = {kActionNone,     kActionMessage, kActionShop,        kActionRecovery,
                                kActionSurfaceReturn, kActionRecoverySave, kActionMove, kActionHome,
                                kActionLockedDoor};

// Any cell outside the sheet gives handle -1.
plat::ImageHandle cellOf(const plat::ImageHandle* sheet, int count, int cell) {
  return (cell >= 0 && cell < count) ? sheet[cell] : -1;
}

void drawSheet(int x, int y, plat::ImageHandle h, bool mirrored) {
  if (mirrored) plat::drawImageMirrored(x, y, h, 1);
  else plat::drawImage(x, y, h, 1);
}

}  // namespace

void setPose(int pose) {
  PlayerState& p = player;
  // Repeating the current pose is ignored, so the frame runner keeps its place.
  if (pose == p.pose) return;
  int from = 0;
  // Leaving the crouch puts a get-up cell at step 0 and loops from step 1. Poses that write from
  // step 0 overwrite that cell, and `loopFromOne` keeps this value unless the case below sets it.
  if (p.pose == 4) {
    // Standing up from a crouch shows the get-up cell first.
    p.poseCells[0] = 15;
    p.poseTimes[0] = 3;
    p.loopFromOne = 1;
    from = 1;
  } else {
    p.loopFromOne = 0;
  }
  switch (pose) {
    case 0: write(from, kStand); break;
    case 1: write(from, kWalk); break;
    case 2: write(from, kRise); break;
    case 3: write(from, kFall); break;
    case 4:
    // Pose 8 shares the crouch table but is stored as pose 4 and starts at step 1. This skips step
    // 0, the get-down cell 15.
    case 8: write(0, kCrouch); p.loopFromOne = 1; break;
    case 5:
    case 6:
    case 7: write(0, kSword); break;
    case 9: write(0, kDash); p.loopFromOne = 1; break;
    default: break;
  }
  p.pose = pose == 8 ? 4 : pose;
  p.animTick = 0;
  p.animStep = pose == 8 ? 1 : 0;
  // Clearing both flags first means any change of pose ends a sword swing, unless the new pose is
  // a sword pose.
  p.crouching = 0;
  p.swordPhase = 0;
  switch (pose) {
    case 4:
    case 8: p.crouching = 1; break;
    case 5: p.swordPhase = 1; break;
    case 6: p.swordPhase = 2; break;
    case 7: p.swordPhase = 3; break;
    // A dash pose becomes the air-dash phase while the air-dash timer runs.
    case 9: p.dashState = p.airDashTimer > 0 ? 2 : 1; break;
    default: break;
  }
}

PlayerPicture playerPicture;

void animatePlayer() {
  PlayerState& p = player;
  const GameProgress& g = progress;
  PlayerPicture& v = playerPicture;
  if (p.dead) {
    tickGameOver();
    return;
  }
  // The picture is rebuilt each frame, so any part not set below is not drawn.
  v = PlayerPicture{};
  v.sx = g.playerX - world.cameraX;
  v.sy = g.playerY - world.cameraY;
  const bool airDashing = p.airDashTimer > 0;

  // 1. Frame runner
  p.animTick += 1;
  if (p.animStep < 0 || p.animStep > 15) p.animStep = 0;
  // The tick is raised before the compare, so a step lasts exactly its time. kStand from step 0
  // shows cell 0 for 18 frames, cells 1, 2 and 1 for 10, 10 and 6 frames, then wraps at the 0
  // terminator.
  if (p.animTick >= p.poseTimes[p.animStep]) {
    p.animTick = 0;
    p.animStep += 1;
    if (p.animStep > 15 || p.poseTimes[p.animStep] == 0) p.animStep = p.loopFromOne == 1 ? 1 : 0;
  }
  const int cell = p.poseCells[p.animStep];

  // 2. Timers
  if (p.shootPoseTimer > 0) {
    p.shootPoseTimer -= 1;
    if (p.shootPoseTimer == 0) p.shootPose = 0;
  }
  if (p.invincibleTimer > 0) p.invincibleTimer -= 1;

  // 3. Dash afterimages as recorded so far, then the record of this frame
  if (p.trailCount > 0) {
    // The picture takes the records before this frame's shift. The drawn afterimages therefore
    // come from earlier frames.
    v.trailCount = p.trailCount;
    for (int k = 0; k < 4; ++k) v.trail[k] = p.trail[k];
    p.trail[3] = p.trail[2];
    p.trail[2] = p.trail[1];
    p.trail[1] = p.trail[0];
    int trailCell;
    if (p.airborne && !airDashing) trailCell = p.swordPhase > 0 ? 12 : cell - 1;
    else trailCell = cell + 4;
    // A record is visible only if it was taken while dashing.
    p.trail[0] = {g.playerX, g.playerY, trailCell, p.facing, p.dashState > 0 ? 1 : 0};
  }

  // 4. Level-up picture
  if (p.levelUpTimer > 0) {
    v.levelUpTimer = p.levelUpTimer;
    p.levelUpTimer -= 1;
  }

  // 5. Body, blinking while invulnerable
  if (p.invincibleTimer < 1 || p.invincibleTimer % 3 == 0) {
    v.bodyShown = 1;
    v.bodyMirrored = p.facing < 1;
    if (p.dashState == 1 || airDashing) {
      v.bodyCell = cellOf(res.pat_player_dash, 14, cell);
    } else if (p.swordPhase == 0) {
      const plat::ImageHandle* sheet = res.pat_player;
      // The timer chooses between the two shot sheets: variant a when it is below 3 or above 17.
      bool a = p.shootPoseTimer < 3 || p.shootPoseTimer > 17;
      switch (p.shootPose) {
        case 1: sheet = a ? res.pat_player_shot1a : res.pat_player_shot1b; break;
        case 2: sheet = a ? res.pat_player_shot2a : res.pat_player_shot2b; break;
        case 3: sheet = a ? res.pat_player_shot3a : res.pat_player_shot3b; break;
        default: break;
      }
      v.bodyCell = cellOf(sheet, 19, cell);
    } else {
      // Sword cells are wider than the body: mirrored ones reach further left.
      const plat::ImageHandle* sheet = res.pat_player_sword;
      int shift = 64;
      if (p.swordPhase == 2) { sheet = res.pat_player_sword_jump; shift = 32; }
      if (p.swordPhase == 3) { sheet = res.pat_player_sword_squats; shift = 32; }
      v.bodyCell = cellOf(sheet, 8, cell);
      // The shift applies only when mirrored and is subtracted from sx in drawPlayer.
      if (v.bodyMirrored) v.bodyShift = shift;
    }
  }

  // 6. Afterimage count
  if (p.dashState > 0) {
    if (p.trailCount < 4) p.trailCount += 1;
  } else if (p.trailCount > 0) {
    p.trailCount -= 1;
  }

  // 7. Sword end
  if (p.swordPhase > 0 && p.animStep >= 7 && p.animTick >= 2) {
    if (p.swordPhase == 3) setPose(kPoseCrouchAfterSword);  // back to the crouch without the get-down cell
    else p.pose = kPoseChooseAnew;
    p.swordPhase = 0;
  }

  // 8. Field icon bubble and the event it requests
  if (probeTiles(kProbeFieldIcon)) {
    v.iconShown = 1;
    v.iconCell = cellOf(res.st_field_icon, 8, p.iconKind - 1);
    v.iconTimer = p.iconTimer;
    // The count to 8 drives the bubble's grow-in, drawn in drawPlayer.
    if (p.iconTimer < 8) p.iconTimer += 1;
    int pad = input.padBits;
    // One press, one action: up that took a door is still held when the player arrives.
    if ((pad & kPadUp) && !(pad & (kPadLeft | kPadRight)) && input.upLatch == 0) {
      p.fieldAction = kIconAction[p.iconKind];
      input.upLatch = 1;
    }
  }

  // 9. Charge glow, with its jitter
  if (p.chargeCounter > 34) {
    bool big = g.shotLevel[5] >= 4;
    int x, y;
    // The big glow sits at a different offset. Facing right, the small glow is at sx + 35 and the
    // big one at sx + 19.
    if (p.facing > 0) x = v.sx + (big ? 19 : 35);
    else x = v.sx - (big ? 51 : 35);
    y = v.sy + 14 * p.crouching - (big ? 31 : 15);
    if (p.airborne) y -= 2;
    if (p.pose == kPoseWalk) {
      x += 5 * (p.facing > 0 ? 1 : -1);
      y += 2;
    }
    // Each jitter is the difference of two equal draws, so it is symmetric about zero.
    int jx = plat::random(2);
    jx -= plat::random(2);
    int jy = plat::random(2);
    jy -= plat::random(2);
    v.glowShown = 1;
    v.glowX = x + jx;
    v.glowY = y + jy;
    v.glowCell = cellOf(res.ef_charge1, 15, p.chargeCounter - 34);
    if (p.chargeCounter == 35) playSe(res.se_charge);
  }
}

void drawPlayer() {
  const PlayerPicture& v = playerPicture;
  if (player.dead) {
    drawGameOver();
    return;
  }
  // Afterimages, oldest first
  for (int k = v.trailCount; k >= 1; --k) {
    if (k > 3) continue;
    const TrailRecord& t = v.trail[k];
    if (!t.visible) continue;
    // Older records are fainter: k = 1 gives alpha 191, k = 3 gives 63.
    plat::setBlendMode(plat::kBlendAlpha, 255 - 64 * k);
    drawSheet(t.x - world.cameraX, t.y - world.cameraY, cellOf(res.pat_player_dash, 14, t.cell), t.facing < 1);
  }
  if (v.trailCount > 0) plat::setBlendMode(plat::kBlendNone, 0);

  // Level-up picture: grows over 12 frames, then stays
  if (v.levelUpTimer > 0) {
    // As the timer falls, k runs from 12 down to 1 and the rectangle widens. At k = 12 it spans
    // sx+23 to sx+42. At k = 1 it spans sx-10 to sx+75.
    int k = v.levelUpTimer - 168;
    if (k >= 1 && k <= 12)
      plat::drawImageStretched(v.sx + 3 * k - 13, v.sy + k - 18, v.sx + 78 - 3 * k, v.sy + 8 - k, res.st_levelup, 1);
    else
      plat::drawImage(v.sx - 13, v.sy - 18, res.st_levelup, 1);
  }

  if (v.bodyShown) drawSheet(v.sx - v.bodyShift, v.sy, v.bodyCell, v.bodyMirrored);

  if (v.iconShown) {
    if (v.iconTimer < 8) {
      int t = v.iconTimer;
      // The bubble grows upward from sy. At t = 0 it is 4 pixels high, at t = 7 it is 32, then it
      // is drawn fixed at sy-32.
      plat::drawImageStretched(v.sx + 16, v.sy - 4 * t - 4, v.sx + 48, v.sy, v.iconCell, 1);
    } else {
      plat::drawImage(v.sx + 16, v.sy - 32, v.iconCell, 1);
    }
  }

  if (v.glowShown) {
    // Uses additive blending for the glow only. The mode is reset right after.
    plat::setBlendMode(plat::kBlendAdd, 255);
    plat::drawImage(v.glowX, v.glowY, v.glowCell, 0);
    plat::setBlendMode(plat::kBlendNone, 0);
  }
}
