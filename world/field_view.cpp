// The field's view of the room: camera, parallax background, tile layer, boxes and switches,
// darkness and the area-name banner.
#include "world/field_view.h"

#include <algorithm>

#include "app/resources.h"
#include "platform/platform.h"
#include "state/progress.h"
#include "state/world_state.h"
#include "world/tile_grid.h"
#include "world/tile_indices.h"

namespace {

// One more column and row than the 640x480 screen holds (20 by 15), for the cells a scrolled
// camera shows only in part.
constexpr int kViewCols = 21, kViewRows = 16;

// Boxes and switches show only inside the fully visible rows and only in cells of kind 10 or less.
bool objectVisible(int32_t column, int32_t row, int c0, int r0) {
  return column >= c0 && column <= c0 + 20 && row >= r0 && row <= r0 + 14 && cellKind(column, row) <= kTileObjectVisible;
}


// Whether the tile drawTiles puts at (column, row) hides everything under its cell.
bool tileCovers(int column, int row) {
  // Cells off the grid, empty indices and indices outside the tileset never cover; only a 32x32
  // opaque picture does.
  if (column < 0 || column >= kGridCols || row < 0 || row >= kGridRows) return false;
  const int32_t index = cell(column, row);
  if (index <= kIndexEmpty || index >= kTilesetCells) return false;
  int w = 0, h = 0;
  return plat::imageSize(world.tileImages[index], &w, &h) == 0 && w == 32 && h == 32 &&
         plat::imageOpaque(world.tileImages[index]);
}

// The rectangle [x1, x2) x [y1, y2) of the screen, from whichever background pieces lie over it.
void drawBackgroundRect(const BackgroundPiece* p, int n, int x1, int y1, int x2, int y2) {
  for (int i = 0; i < n; ++i) {
    // The intersection of the requested rectangle with the piece's place on screen. Its source is
    // shifted by the same amount, so a piece placed at dx 490 and drawn from x 500 reads from
    // source sx + 10.
    const int xa = std::max(x1, p[i].dx), xb = std::min(x2, p[i].dx + p[i].w);
    const int ya = std::max(y1, p[i].dy), yb = std::min(y2, p[i].dy + p[i].h);
    if (xa < xb && ya < yb)
      plat::drawImagePart(xa, ya, p[i].sx + xa - p[i].dx, p[i].sy + ya - p[i].dy, xb - xa, yb - ya,
                          world.backgroundImage, 0);
  }
}

}  // namespace

// drawTiles always follows, in the same frame and with nothing drawn between: the background is
// left out under the opaque tiles it will draw.
void drawBackground() {
  if (world.backgroundImage == -1) return;
  BackgroundPiece p[4];
  const int n = backgroundPieces(world.cameraX, world.cameraY, world.areaFlags[kAreaHorizontalBackground] != 0, p);
  // The first visible cell and how far it is scrolled: cameraX 40 gives c0 = 1 and dx = 8, so
  // column j starts at 32*j - 8.
  const int c0 = world.cameraX / 32, dx = world.cameraX % 32;
  const int r0 = world.cameraY / 32, dy = world.cameraY % 32;
  for (int i = 0; i < kViewRows; ++i) {
    const int y1 = std::max(0, 32 * i - dy), y2 = std::min(plat::kScreenH, 32 * i - dy + 32);
    if (y1 >= y2) continue;
    int runStart = -1;
    // j runs one past the last column. That step is never open and closes any pending run, so each
    // row's uncovered cells are drawn as a few wide rectangles.
    for (int j = 0; j <= kViewCols; ++j) {
      // Clamped to the screen, so the first partial column starts at 0 and the last stops at the
      // screen edge.
      const int x = std::clamp(32 * j - dx, 0, plat::kScreenW);
      const bool open = j < kViewCols && !tileCovers(c0 + j, r0 + i);
      if (open && runStart < 0) runStart = x;
      if (!open && runStart >= 0) {
        drawBackgroundRect(p, n, runStart, y1, x, y2);
        runStart = -1;
      }
    }
  }
}

void drawTiles() {
  const int c0 = world.cameraX / 32, dx = world.cameraX % 32;
  const int r0 = world.cameraY / 32, dy = world.cameraY % 32;
  for (int i = 0; i < kViewRows; ++i) {
    const int r = r0 + i;
    // Rows and columns off the grid are skipped where the camera shows past the room.
    if (r < 0 || r >= kGridRows) continue;
    for (int j = 0; j < kViewCols; ++j) {
      const int c = c0 + j;
      if (c < 0 || c >= kGridCols) continue;
      const int32_t index = cell(c, r);
      const int x = 32 * j - dx, y = 32 * i - dy;
      if (index > kIndexEmpty && index < kTilesetCells) plat::drawImage(x, y, world.tileImages[index], 1);
      const int32_t kind = cellKind(c, r);
      // Kinds 3 to 5 get an overlay at alpha 160, moved down by the wave offset. Its picture is
      // (kind - 3) * 6 + frame, so kind 4 at frame 2 uses picture 8.
      if (kind >= 3 && kind <= 5) {
        plat::setBlendMode(plat::kBlendAlpha, 160);
        plat::drawImage(x, y + world.tileWaveOffset, res.chip_cube[(kind - 3) * 6 + world.tileAnimFrame], 1);
        plat::setBlendMode(plat::kBlendNone, 0);
      }
    }
  }
}

void drawBoxesAndSwitches() {
  const int c0 = world.cameraX / 32, dx = world.cameraX % 32;
  const int r0 = world.cameraY / 32, dy = world.cameraY % 32;
  if (world.boxCount > 0)
    for (const TreasureBox& b : world.boxes) {
      // A box at column 0 or row 0 is skipped. A box with present 1 shows picture 0; any other box
      // shows picture 3.
      if (b.column == 0 || b.row == 0 || !objectVisible(b.column, b.row, c0, r0)) continue;
      plat::drawImage(32 * (b.column - c0) - dx, 32 * (b.row - r0) - dy, res.chip_itembox[b.present == 1 ? 0 : 3], 1);
    }
  // The four key switches use pictures 44 to 47 in slot order.
  for (int i = 0; i < 4; ++i) {
    const KeySwitch& s = world.keySwitches[i];
    if (s.active != 1 || !objectVisible(s.column, s.row, c0, r0)) continue;
    plat::drawImage(32 * (s.column - c0) - dx, 32 * (s.row - r0) - dy, res.st_itemicon[44 + i], 1);
  }
}

void drawDarkness() {
  // Dark rooms, or player ailment 2, get the candle mask.
  if (world.areaFlags[kAreaDark] != 1 && player.ailment != 2) return;
  // The mask's top-left lies 208 pixels left of and above the player's top-left; the strip bounds
  // below take the mask as 480 by 480.
  const int x = progress.playerX - world.cameraX - 208, y = progress.playerY - world.cameraY - 208;
  const uint32_t white = plat::colour(255, 255, 255);
  // Under the subtractive blend, the mask darkens by its picture, and the white rectangles darken
  // each screen strip the mask leaves uncovered: left when x > 0, right when x + 480 < 640, top
  // when y > 0, bottom when y + 480 < 480.
  plat::setBlendMode(plat::kBlendSub, 236);
  plat::drawImage(x, y, res.mask_candle, 0);
  if (x > 0) plat::paintRect(0, 0, x, 480, white, 1);
  if (x < 160) plat::paintRect(x + 480, 0, 640, 480, white, 1);
  if (y > 0) plat::paintRect(0, 0, 640, y, white, 1);
  if (y < 0) plat::paintRect(0, y + 480, 640, 480, white, 1);
  plat::setBlendMode(plat::kBlendNone, 0);
}


void placeCamera() {
  // The player is held at (288, 208) on screen until an edge of the room stops the camera: playerX
  // 100 gives -188, which is clamped to 0.
  int x = progress.playerX - 288, y = progress.playerY - 208;
  if (x < 0) x = 0;
  if (y < 0) y = 0;
  if (x > kRoomW - 640) x = kRoomW - 640;
  if (y > kRoomH - 480) y = kRoomH - 480;
  world.cameraX = x;
  world.cameraY = y;
}

int backgroundPieces(int cameraX, int cameraY, int horizontalOnly, BackgroundPiece out[4]) {
  // The background scrolls at half the camera's speed and wraps every 640 by 480. cameraX 300
  // gives u = 150: source x 150..639 goes to screen x 0, and source 0..149 fills the last 150
  // pixels from x 490.
  const int u = (cameraX / 2) % 640, v = (cameraY / 2) % 480;
  if (horizontalOnly) {
    out[0] = {u, 0, 640 - u, 480, 0, 0};
    out[1] = {0, 0, u, 480, 640 - u, 0};
    return 2;
  }
  out[0] = {u, v, 640 - u, 480 - v, 0, 0};
  out[1] = {0, v, u, 480 - v, 640 - u, 0};
  // The lower two pieces bring the picture's top v rows in below the first two, at screen y 480 -
  // v.
  out[2] = {u, 0, 640 - u, v, 0, 480 - v};
  out[3] = {0, 0, u, v, 640 - u, 480 - v};
  return 4;
}

int bannerAlpha(int t) {
  // Alpha rises by 2 per step to 254 at step 127, holds at 255 for steps 128 to 191, then falls by
  // 2 to 1 at step 319.
  if (t < 128) return 2 * t;
  if (t < 192) return 255;
  return 639 - 2 * t;
}

void drawBanner() {
  if (world.bannerTimer < 0) return;
  const int t = world.bannerTimer + 1;
  plat::setBlendMode(plat::kBlendAlpha, bannerAlpha(t));
  // The right edge sits 16 pixels from the right of the 640-wide screen.
  plat::drawImage(624 - world.bannerWidth, 442, world.bannerImage, 1);
  plat::setBlendMode(plat::kBlendNone, 0);
}

// bannerTimer holds the last step taken, and both drawBanner and advanceBanner read the current
// step as bannerTimer + 1, so drawing must come before advancing in each frame.
void advanceBanner() {
  if (world.bannerTimer < 0) return;
  const int t = world.bannerTimer + 1;
  world.bannerTimer = t >= 319 ? -1 : t;  // the last step was still drawn, at alpha 1
}
