// The whole-map view.
#include "screens/whole_map.h"

#include "app/core.h"
#include "app/input.h"
#include "app/transitions.h"
#include "platform/platform.h"
#include "screens/hud.h"
#include "screens/status_window.h"
#include "screens/title.h"
#include "state/progress.h"
#include "state/world_state.h"

// Set by startWholeMap, then scrolled and zoomed each frame by wholeMapFrame.
WholeMapState wholeMap;

namespace {

constexpr int32_t kViewW = kMapViewRight - kMapViewLeft, kViewH = kMapViewBottom - kMapViewTop;  // 594 x 346
constexpr int32_t kMaxZoom = 3, kScrollStep = 10, kPulseStart = 48;

// The player's place inside the current room's cell of the grid, at a zoom.
int32_t markerX(const WholeMapState& s) {
  // (playerX + 32) / 32 counts the player's tile from 1, and a thumbnail has one pixel per tile at
  // zoom 1. At zoom 2, a playerX of 300 gives tile 10, which is 20 px into the room's cell.
  return kMapViewLeft + s.mapViewX + (world.a - 1) * kThumbW * s.mapZoom + s.mapZoom * ((progress.playerX + 32) / 32);
}
int32_t markerY(const WholeMapState& s) {
  return kMapViewTop + s.mapViewY + (world.b - 1) * kThumbH * s.mapZoom + s.mapZoom * ((progress.playerY + 32) / 32);
}

void drawGrid(const WholeMapState& s) {
  const int32_t C = world.areaColumns, R = world.areaRows;
  const int32_t W = kThumbW * s.mapZoom, H = kThumbH * s.mapZoom;
  for (int32_t i = 0; i < C; ++i)
    for (int32_t j = 0; j < R; ++j) {
      const int32_t x = kMapViewLeft + s.mapViewX + i * W, y = kMapViewTop + s.mapViewY + j * H;
      // `piece` indexes the 200 collected map pieces, offset by areaBaseId. `thumb` indexes the
      // area's thumbnails and is drawn only below 81. Anything out of range, or a piece not
      // collected, gets a dark grey box.
      const int32_t piece = world.areaBaseId + j * C + i, thumb = i + j * C;
      const bool owned = piece >= 0 && piece < 200 && progress.mapPieces[piece] == 1;
      if (owned && thumb < 81) plat::drawImageStretched(x, y, x + W, y + H, world.areaMapImages[thumb], 0);
      else plat::paintRect(x, y, x + W, y + H, plat::colour(64, 64, 64), 1);
    }
}

// Leaving for the status window (change button) or the field (cancel).
void leave(Scene next) {
  // The screen is captured before the shared menu surface is blanked.
  captureWholeScreen(core.screenCapture);
  renewMenuBackdrop();
  requestScene(next, kFadeNormal, 1);
  setInputLatches(1);
}

}  // namespace

void startWholeMap() {
  WholeMapState& s = wholeMap;
  s.mapZoom = 2;
  // 297 and 173 are half the view (594 x 346). 152 and 94 are a thumbnail at zoom 2, and (playerX
  // + 32) / 16 is the player's pixel inside it. The player's zoom-2 position therefore starts at
  // the middle of the view.
  s.mapViewX = 297 - ((progress.playerX + 32) / 16 + 152 * (world.a - 1));
  s.mapViewY = 173 - ((progress.playerY + 32) / 16 + 94 * (world.b - 1));
  s.markerPulse = 0;
}

void cycleMapZoom(WholeMapState& s, int32_t columns, int32_t rows) {
  s.mapZoom += 1;
  if (s.mapZoom > kMaxZoom) {
    s.mapZoom = 1;
    // Going from 3 to 1 shrinks each column by 152 px, so the offset moves by half of that. With 4
    // columns the grid goes from 912 to 304 px and the offset rises by 304.
    s.mapViewX += columns * 152 / 2;
    s.mapViewY += rows * 94 / 2;
  } else {
    // Each zoom step up adds one thumbnail per column, so the offset moves by half the growth.
    // With 4 columns, going from 2 to 3 widens the grid from 608 to 912 px and moves the offset by
    // -152.
    s.mapViewX += columns * -kThumbW / 2;
    s.mapViewY += rows * -kThumbH / 2;
  }
}

void clampMapView(WholeMapState& s, int32_t columns, int32_t rows) {
  const int32_t gridW = columns * kThumbW * s.mapZoom, gridH = rows * kThumbH * s.mapZoom;
  if (s.mapViewX > 0) s.mapViewX = 0;
  if (s.mapViewX < kViewW - gridW) s.mapViewX = kViewW - gridW;
  // Centring runs last and overrides the edge clamps. For example, 4 columns at zoom 1 are 304 px
  // wide, which puts the offset at (594 - 304) / 2 = 145.
  if (gridW <= kViewW - 2) s.mapViewX = (kViewW - gridW) / 2;
  if (s.mapViewY > 0) s.mapViewY = 0;
  if (s.mapViewY < kViewH - gridH) s.mapViewY = kViewH - gridH;
  if (gridH < kViewH) s.mapViewY = (kViewH - gridH) / 2;
}

void wholeMapFrame() {
  WholeMapState& s = wholeMap;
  const int32_t C = world.areaColumns, R = world.areaRows;
  plat::drawImage(0, 0, title.menuBackdrop, 0);
  hud.hudInMenu = 1;
  drawHud();
  tickHud();

  const int pad = input.padBits;
  // The pad moves the grid the opposite way, so pressing up shows more of the map above.
  if (pad & kPadUp) s.mapViewY += kScrollStep;
  if (pad & kPadDown) s.mapViewY -= kScrollStep;
  if (pad & kPadLeft) s.mapViewX += kScrollStep;
  if (pad & kPadRight) s.mapViewX -= kScrollStep;
  if (input.act.actDecide) cycleMapZoom(s, C, R);
  // This clamps after both scrolling and zoom, so no frame draws the grid outside its limits.
  clampMapView(s, C, R);

  // Thumbnails and the marker are cut at the view's edges, and the clip is restored to the whole
  // screen before leaving the frame.
  plat::setClipArea(kMapViewLeft, kMapViewTop, kMapViewRight, kMapViewBottom);
  drawGrid(s);
  const int32_t mx = markerX(s), my = markerY(s);
  plat::paintCircle(mx, my, s.markerPulse, plat::colour(192, 192, 32), 0);
  plat::paintCircle(mx, my, s.mapZoom + 1, plat::colour(255, 255, 64), 1);
  // The ring shrinks by 1 px a frame and restarts at 48 once it passes 0.
  if (--s.markerPulse < 0) s.markerPulse = kPulseStart;
  plat::setClipArea(0, 0, plat::kScreenW, plat::kScreenH);

  // The change button acts once it has been let go since the scene began.
  if (!input.act.actShotChange) input.shotChangeLatch = 0;
  if (input.act.actShotChange && input.shotChangeLatch == 0) {
    leave(ItemMenu);
    // leave has already blanked the shared surface, so the status window composes its page onto a
    // fresh one.
    openStatusWindow();
  } else if (input.act.actCancel) {
    leave(Field);
    // The status button reopens the map window next time.
    statusWindows.lastStatusWindow = kMapWindow;
  }
}
