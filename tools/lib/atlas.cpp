// lumi-map atlas: every room of an area drawn by the game's own renderer, shrunk and laid out on
// the area's grid, so an area can be seen at a glance.
#include "tools/lib/atlas.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "app/core.h"
#include "app/resources.h"
#include "app/text_buffer.h"
#include "enemies/templates.h"
#include "platform/platform.h"
#include "player/new_run.h"
#include "screens/startup.h"
#include "state/grid_size.h"
#include "state/pools.h"
#include "state/progress.h"
#include "state/world_state.h"
#include "world/area.h"
#include "world/area_table.h"
#include "world/field_view.h"
#include "world/moving_objects.h"

namespace {

// Room names carry one digit per axis, so the scans run from 1 to 9 and never build a ten.
constexpr int kMaxAtlasColumns = 10, kMaxAtlasRows = 10;  // room digits run 1..9
constexpr int kGap = 2;                                      // dark line between rooms
constexpr uint32_t kGapColour = 0x202020, kMissingColour = 0x401818;

// Pixels are 0x00RRGGBB words, row-major, w per row; shrinkInto and label rely on that layout.
struct Picture {
  int w = 0, h = 0;
  std::vector<uint32_t> px;
  Picture(int w_, int h_, uint32_t fill) : w(w_), h(h_), px(size_t(w_) * h_, fill) {}
};

// One trailing '_' is stripped and each table prefix is compared without its last character, so
// "Slime" and "Slime_" both match prefix "Slime_". Returns nullptr when no prefix matches.
const AreaInfo* findArea(std::string name) {
  if (!name.empty() && name.back() == '_') name.pop_back();
  for (const AreaInfo& a : kAreaTable)
    if (name == std::string(a.prefix, std::string(a.prefix).size() - 1)) return &a;
  return nullptr;
}

// For example, prefix "Slime_" with column 2 and row 5 gives "Slime_2-5".
std::string roomName(const AreaInfo& a, int c, int r) {
  return std::string(a.prefix) + char('0' + c) + '-' + char('0' + r);
}

bool roomExists(const std::string& room) {
  return fileExists(dataPath(("\\map\\" + room + ".map").c_str())) != 0;
}

// Only live enemies (life above 0) are drawn, in camera space. An enemy whose image handle is not
// positive gets a red box of its own size instead.
void drawEnemies() {
  for (const EnemyRecord& e : pools.enemies) {
    if (e.life <= 0) continue;
    const plat::ImageHandle h = enemyTables.enemyImages[e.templateSlot][e.animCell[0]];
    const int x = e.x - world.cameraX, y = e.y - world.cameraY;
    if (h > 0) plat::drawImageStretched(x, y, x + e.width, y + e.height, h, 1);
    else plat::paintRect(x, y, x + e.width, y + e.height, plat::colour(255, 60, 60), 0);
  }
}

// The whole loaded room at full size, screen by screen as the field draws it.
Picture renderRoom() {
  Picture room(kRoomW, kRoomH, 0);
  // The room is walked in screen-sized steps. The camera is clamped so the last screen on each
  // axis ends at the room edge; that screen overlaps the previous one and simply rewrites the same
  // pixels. The copy goes to the camera offset, so it always stays inside the room.
  for (int sy = 0; sy < kRoomH; sy += plat::kScreenH)
    for (int sx = 0; sx < kRoomW; sx += plat::kScreenW) {
      world.cameraX = std::min(sx, kRoomW - plat::kScreenW);
      world.cameraY = std::min(sy, kRoomH - plat::kScreenH);
      plat::clearScreen();
      // Later calls paint over earlier ones, so enemies end up above objects, boxes, tiles and
      // background.
      drawBackground();
      drawTiles();
      drawBoxesAndSwitches();
      drawMovingObjects();
      drawEnemies();
      const uint32_t* screen = plat::backBuffer();
      for (int y = 0; y < plat::kScreenH; ++y)
        std::copy_n(screen + y * plat::kScreenW, plat::kScreenW,
                    room.px.begin() + size_t(world.cameraY + y) * kRoomW + world.cameraX);
    }
  return room;
}

// Box filter: each output pixel is the mean of a scale x scale block.
void shrinkInto(const Picture& src, int scale, Picture& dst, int ox, int oy) {
  // Integer division drops the edge that does not fill a block. At scale 3 the 2432 x 1504 room
  // gives 810 x 501, losing 2 columns and 1 row. Each channel sum is at most 255 x 256, so it fits
  // easily.
  const int w = src.w / scale, h = src.h / scale, n = scale * scale;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint32_t r = 0, g = 0, b = 0;
      for (int j = 0; j < scale; ++j)
        for (int i = 0; i < scale; ++i) {
          const uint32_t p = src.px[size_t(y * scale + j) * src.w + x * scale + i];
          r += (p >> 16) & 255;
          g += (p >> 8) & 255;
          b += p & 255;
        }
      // The mean is truncated. Output is written at (ox, oy) in dst with no bounds check, so the
      // caller must size dst for it.
      dst.px[size_t(oy + y) * dst.w + ox + x] = (r / n) << 16 | (g / n) << 8 | (b / n);
    }
}

// The room's name in small edged text at its top-left corner.
void label(Picture& dst, int ox, int oy, const std::string& text) {
  plat::clearScreen();
  plat::setTextSize(12);
  plat::drawText(0, 0, text.c_str(), plat::colour(255, 255, 255), plat::colour(0, 0, 0));
  // The text is drawn on the cleared screen, and a box 16 pixels high and its width plus 4 (at
  // most one screen) is copied. The copy is offset 2 pixels into the cell and clipped to dst.
  // Pixels that are 0 after masking to 24 bits are skipped, leaving the room image beneath.
  const int w = std::min(plat::textWidth(text.c_str()) + 4, plat::kScreenW), h = 16;
  const uint32_t* screen = plat::backBuffer();
  for (int y = 0; y < h && oy + 2 + y < dst.h; ++y)
    for (int x = 0; x < w && ox + 2 + x < dst.w; ++x) {
      const uint32_t p = screen[y * plat::kScreenW + x] & 0xFFFFFF;
      if (p != 0) dst.px[size_t(oy + 2 + y) * dst.w + ox + 2 + x] = p;
    }
}

}  // namespace

// Setup runs first: the area and scale are checked, a headless renderer starts, resources and trap
// templates load, and a new game begins. Then the grid size is found and each room is loaded,
// rendered, shrunk and labelled in turn. Every failure returns 2 with err set.
int runAtlas(const std::string& areaName, const std::string& outUtf8, const std::string& dataDirUtf8,
             int scale, std::string& err) {
  const AreaInfo* area = findArea(areaName);
  // The comma expression stores the message in err and returns 2.
  if (!area) return err = "no area named " + areaName, 2;
  if (scale < 1 || scale > 16) return err = "the scale must be 1 to 16", 2;

  installGameServices();
  plat::RunOptions o;
  o.headless = true;
  plat::setRunOptions(o);
  if (plat::initLibrary() == -1) return err = "the renderer did not start", 2;
  baseDir.assign(plat::utf8ToCp932(dataDirUtf8).c_str());
  plat::setTransparentColour(0, 255, 0);
  plat::setFontType(1);
  resetResources();
  loadCatalogue();
  loadNeedleTrapPicture();
  // The trap picture goes into slot 0 of the trap set's images, so drawEnemies finds a handle for
  // traps rather than painting a red box.
  enemyTables.enemyImages[kTrapPictureSet][0] = res.enemy_needle_trap;
  initTrapTemplates();
  startNewGame();

  // The grid is the table's size, widened for rooms beyond it (the demo's ninth room).
  int columns = area->columns, rows = area->rows;
  // Every room digit 1..9 is probed, so a room beyond the table's columns or rows widens the grid
  // to include it.
  for (int c = 1; c < kMaxAtlasColumns; ++c)
    for (int r = 1; r < kMaxAtlasRows; ++r)
      if (roomExists(roomName(*area, c, r))) columns = std::max(columns, c), rows = std::max(rows, r);

  // For example, scale 4 gives cells of 608 x 376. Three columns and two rows then make 3 x 610 +
  // 2 = 1832 by 2 x 378 + 2 = 758 pixels.
  const int cellW = kRoomW / scale, cellH = kRoomH / scale;
  Picture atlas(columns * (cellW + kGap) + kGap, rows * (cellH + kGap) + kGap, kGapColour);
  int drawn = 0;
  for (int r = 1; r <= rows; ++r)
    for (int c = 1; c <= columns; ++c) {
      const std::string room = roomName(*area, c, r);
      const int ox = kGap + (c - 1) * (cellW + kGap), oy = kGap + (r - 1) * (cellH + kGap);
      // loadArea takes the room from progress.currentMapName, so the name and a player position
      // two tiles in are set before each load.
      progress.currentMapName.assign(room.c_str());
      progress.playerX = kTileSize * 2;
      progress.playerY = kTileSize * 2;
      // A room with no file, or one that fails to load, is filled with the missing colour and
      // labelled "(none)", and is not counted in drawn.
      if (!roomExists(room) || loadArea() != 0) {
        for (int y = 0; y < cellH; ++y)
          std::fill_n(atlas.px.begin() + size_t(oy + y) * atlas.w + ox, cellW, kMissingColour);
        label(atlas, ox, oy, room + " (none)");
        continue;
      }
      shrinkInto(renderRoom(), scale, atlas, ox, oy);
      label(atlas, ox, oy, room);
      ++drawn;
    }
  // The renderer is shut down before the PNG is written; savePng reports failure with any nonzero
  // result.
  plat::endLibrary();
  if (plat::savePng(outUtf8.c_str(), atlas.px.data(), atlas.w, atlas.h) != 0)
    return err = outUtf8 + ": cannot write", 2;
  std::printf("%s: %d of %d rooms, %d x %d\n", area->prefix, drawn, columns * rows, atlas.w, atlas.h);
  return 0;
}
