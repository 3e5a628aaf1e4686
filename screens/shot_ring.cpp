// The shot-change ring and the shot selection: a cross of five places, one per normal shot kind.
#include "screens/shot_ring.h"

#include "app/core.h"
#include "app/input.h"
#include "app/resources.h"
#include "app/transitions.h"
#include "platform/platform.h"
#include "player/shooting.h"
#include "screens/hud.h"
#include "screens/title.h"
#include "state/progress.h"

// Shared with the status and map windows, which set directionHeld when they open.
ShotSelectState shotSelect;

namespace {

// The centre is (296,216) and each arm lies one 64-px cell away; these places match kRingCursor.
constexpr int kCentreX = 296, kLeftX = 232, kRightX = 360, kMiddleY = 216, kTopY = 152, kBottomY = 280;
constexpr int kCellStep = 64, kSlideFrames = 7;
constexpr int kFirstShotIcon = 17;  // st_itemicon cells 17..21: the five shot kinds

uint32_t ringColour() { return plat::colour(255, 192, 64); }

void startSlide(ShotSelectState& s, int targetX, int targetY, int stepX, int stepY, int index) {
  s.targetX = targetX;
  s.targetY = targetY;
  s.stepX = stepX;
  s.stepY = stepY;
  s.index = index;
  s.frames = 0;
  s.moving = 1;
}

// The first matching direction starts a slide of the cursor to the next place of the cross.
void chooseSlide(ShotSelectState& s, int v, int h) {
  // A vertical move always aims at the centre column and a horizontal move at the middle row, so a
  // press can slide diagonally. The new index is 1–4 only when the move starts from the middle row
  // or column; any other move returns to the centre (0). Example: from left (232,216), up aims at
  // (296,152) with stepX (296−232)/6 = 10, stepY −10 and index 3.
  const bool middleRow = s.cursorY == kMiddleY, middleColumn = s.cursorX == kCentreX;
  if (v == -1 && s.cursorY != kTopY)
    startSlide(s, kCentreX, s.cursorY - kCellStep, (kCentreX - s.cursorX) / 6, -10, middleRow ? 3 : 0);
  else if (v == 1 && s.cursorY != kBottomY)
    startSlide(s, kCentreX, s.cursorY + kCellStep, (kCentreX - s.cursorX) / 6, 10, middleRow ? 4 : 0);
  else if (h == -1 && s.cursorX != kLeftX)
    startSlide(s, s.cursorX - kCellStep, kMiddleY, -10, (kMiddleY - s.cursorY) / 6, middleColumn ? 1 : 0);
  else if (h == 1 && s.cursorX != kRightX)
    startSlide(s, s.cursorX + kCellStep, kMiddleY, 10, (kMiddleY - s.cursorY) / 6, middleColumn ? 2 : 0);
}

// Steps are added on frames 1–6 and the target is set on frame 7, which absorbs the remainder of
// the division by 6 (64 = 6 × 10 + 4).
void advanceSlide(ShotSelectState& s) {
  s.frames += 1;
  if (s.frames == 1) playSe(res.se_select);
  if (s.frames < kSlideFrames) {
    s.cursorX += s.stepX;
    s.cursorY += s.stepY;
  } else {
    s.cursorX = s.targetX;
    s.cursorY = s.targetY;
    s.moving = 0;
  }
}

}  // namespace

void openShotRing() {
  // The field darkened, the six-pointed star in two rings, the ring window over it.
  plat::setBlendMode(plat::kBlendAlpha, 64);
  plat::paintRect(0, 0, plat::kScreenW, plat::kScreenH, plat::colour(0, 0, 0), 1);
  plat::setBlendMode(plat::kBlendAdd, 160);
  plat::paintCircle(320, 240, 123, ringColour(), 0);
  plat::paintCircle(320, 240, 110, ringColour(), 0);
  plat::paintTriangle(320, 130, 225, 295, 415, 295, ringColour(), 0);
  plat::paintTriangle(320, 350, 225, 185, 415, 185, ringColour(), 0);
  plat::setBlendMode(plat::kBlendAlpha, 216);
  plat::drawImage(224, 144, res.st_change_window[1], 1);
  plat::setBlendMode(plat::kBlendNone, 0);
  plat::drawImage(224, 144, res.st_change_window[0], 1);
  drawHud();
  tickHud();
  // Gatling's icon is always shown; the other kinds appear only once their level is above 0.
  for (int k = 0; k < 5; ++k)
    if (k == kShotGatling || progress.shotLevel[k] > 0)
      plat::drawImage(kRingIcon[k].x, kRingIcon[k].y, res.st_itemicon[kFirstShotIcon + k], 1);
  renewMenuBackdrop();  // a developer start has none yet
  captureWholeScreen(title.menuBackdrop);

  // Whatever shot is selected, the cursor starts on the gatling shot in the centre.
  shotSelect = ShotSelectState{};
  // A direction still held from the field must be released before it can move the cursor.
  shotSelect.directionHeld = 1;
  core.scene = ShotSelect;
  // The change press that opened the ring counts as held, so it cannot select at once.
  input.shotChangeLatch = 1;
}

void shotSelectFrame() {
  ShotSelectState& s = shotSelect;
  const int pad = input.padBits;
  const bool anyDirection = pad & (kPadDown | kPadLeft | kPadRight | kPadUp);
  int v = 0, h = 0;
  if (s.directionHeld == 0) {
    // Up and down count only while neither left nor right is held; down beats up and right beats
    // left.
    if (!(pad & (kPadLeft | kPadRight))) v = (pad & kPadDown) ? 1 : (pad & kPadUp) ? -1 : 0;
    h = (pad & kPadRight) ? 1 : (pad & kPadLeft) ? -1 : 0;
  }
  // Stays 1 while any direction is held and clears on release. Once cleared it stays cleared here,
  // so a held direction keeps starting slides whenever the cursor is idle.
  s.directionHeld = anyDirection && s.directionHeld == 1 ? 1 : 0;

  if (!s.moving) chooseSlide(s, v, h);
  if (s.moving) advanceSlide(s);

  plat::drawImage(0, 0, title.menuBackdrop, 0);
  plat::drawImage(s.cursorX, s.cursorY, res.st_cursor2, 1);

  bool leave = false;
  if (!s.moving) {
    const bool changePressed = input.act.actShotChange && input.shotChangeLatch == 0;
    if (input.act.actDecide || changePressed) {
      // The index is 0 when the cursor rests in the centre.
      selectShotKind(s.index);
      leave = true;
    } else if (input.act.actCancel) {
      leave = true;
    }
  }
  // The latch clears only once the change button is released.
  input.shotChangeLatch = input.shotChangeLatch == 1 && input.act.actShotChange ? 1 : 0;

  // Goes back to Field directly, with no fade request, and clears the ring request.
  if (leave) {
    renewMenuBackdrop();
    core.scene = Field;
    player.shotRingRequest = 0;
    setInputLatches(1);
  }
}
