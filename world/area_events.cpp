/*
 * Turns the player's position into the cell that names a field-icon script, and reads door scripts
 * of three lines: a room name or "-", a column and a row. A parsed destination is applied with
 * placePlayerAtCell, which writes the same pixel position into progress and into the player's
 * float copy; cellFitsPlayer tests a cell against the loaded room's tiles. The other checks pick
 * out special doors, and recoveryEvent refills life and magic between two quick cross-fades
 * through a white screen.
 */
#include "world/area_events.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/core.h"
#include "app/resources.h"
#include "app/transitions.h"
#include "platform/platform.h"
#include "state/grid_size.h"
#include "state/hud_state.h"
#include "state/rule_names.h"
#include "world/area.h"
#include "world/tile_grid.h"

namespace {

constexpr const char* kRecordsRoom = "Labyrinth_3-3";
constexpr int32_t kRecordsColumn = 53, kRecordsRow = 43;

// A whole decimal number of at most four digits (a cell index), nothing else on the line.
bool cellNumber(const char* s, int32_t& out) {
  int n = 0;
  int32_t v = 0;
  for (; s[n]; ++n) {
    // Rejects any non-digit and any fifth character, so "0053" is accepted and "12345" is not; the
    // empty string fails below.
    if (s[n] < '0' || s[n] > '9' || n >= 4) return false;
    v = v * 10 + (s[n] - '0');
  }
  if (n == 0) return false;
  out = v;
  return true;
}

void fillWhite() { plat::paintRect(0, 0, plat::kScreenW, plat::kScreenH, plat::colour(255, 255, 255), 1); }

}  // namespace

// The inverse of placePlayerAtCell: a player placed at column 53 has x = 53*32-16 = 1680, and
// (1680+32)/32 = 53; likewise row 43 gives y = 1376 and (1376+16)/32 = 43. The sum is taken in 64
// bits so the added offset cannot overflow.
int32_t iconColumn(int32_t playerX) { return int32_t((int64_t(playerX) + 32) / 32); }
int32_t iconRow(int32_t playerY) { return int32_t((int64_t(playerY) + 16) / 32); }

TextBuffer iconScriptPath(const char* kind, const char* roomName, int32_t playerX, int32_t playerY) {
  char tile[40];
  // Column 5, row 12 gives "_05-12.txt", so the path reads \text\[MOVE] <room>_05-12.txt; %02ld
  // pads to two digits but does not cut longer numbers.
  std::snprintf(tile, sizeof tile, "_%02ld-%02ld.txt", long(iconColumn(playerX)), long(iconRow(playerY)));
  TextBuffer rel("\\text\\");
  rel.append(kind).append(roomName).append(tile);
  return dataPath(rel.c_str());
}

TextBuffer moveScriptPath(const char* roomName, int32_t playerX, int32_t playerY) {
  return iconScriptPath("[MOVE] ", roomName, playerX, playerY);
}

int parseMoveScript(const char* const lines[3], MoveScript& out) {
  MoveScript m;
  const char* name = lines[0];
  // A name that would not fit mapName with its terminator is refused before the strcpy below.
  if (std::strlen(name) >= sizeof m.mapName) return 0;
  if (std::strcmp(name, "-") != 0 && !validRoomName(name)) return 0;
  std::strcpy(m.mapName, name);
  // Column 0 puts the player half over the left edge, as a door at the room's first cell would.
  if (!cellNumber(lines[1], m.column) || !cellNumber(lines[2], m.row)) return 0;
  // The row must leave one more row below it, because the player's body is two cells tall
  // (cellFitsPlayer samples down to y + 56).
  if (m.column >= kRoomCols || m.row >= kRoomRows - 1) return 0;
  out = m;
  return 1;
}

int readMoveScript(const TextBuffer& path, MoveScript& out) {
  const int fh = plat::openFile(path.c_str(), plat::FileKind::kScript);
  if (fh == 0) return 0;
  char buf[3][256] = {};
  int n = 0;
  while (n < 3 && plat::readTextLine(buf[n], 256, fh) >= 0) ++n;
  plat::closeFile(fh);
  if (n < 3) return 0;
  const char* lines[3] = {buf[0], buf[1], buf[2]};
  return parseMoveScript(lines, out);
}

bool atRecordsDoor(const char* roomName, int32_t playerX, int32_t playerY) {
  return std::strcmp(roomName, kRecordsRoom) == 0 && iconColumn(playerX) == kRecordsColumn &&
         iconRow(playerY) == kRecordsRow;
}

bool endingDue(const GameProgress& g) {
  return g.bossFlags[1] == 1 && g.bossFlags[2] == 1 && g.bossFlags[3] == 1 && g.bossFlags[4] == 1 &&
         g.progressFlags[kProgressGameCleared] == 0;
}

void placePlayerAtCell(int32_t column, int32_t row) {
  progress.playerX = column * kTileSize - 16;
  progress.playerY = row * kTileSize;
  player.playerXf = progress.playerX;
  player.playerYf = progress.playerY;
  player.airborne = 0;
  player.velX = 0.0;
  player.ridingObject = -1;
}

bool cellFitsPlayer(int32_t column, int32_t row) {
  if (column < 0 || column >= kRoomCols || row < 0 || row >= kRoomRows - 1) return false;
  const int x = column * kTileSize - 16, y = row * kTileSize;
  // Six samples: the two x values are the left and right pixels of the cell (column 5: x = 144,
  // samples at 160 and 191), and the three y values run down this row and the next.
  for (int py : {y + 8, y + 32, y + 56})
    for (int px : {x + 16, x + 47})
      if (tileKindAt(px, py) > kTileOneWay) return false;
  return true;
}

void recoveryEvent() {
  hud.enemyBarTimer = 0;
  playSe(res.se_recovery);
  // Two copies of the current screen: one is the start of the first fade, the other is kept to
  // fade back to.
  captureWholeScreen(core.screenCapture);
  captureWholeScreen(core.screenCapture2);
  plat::clearScreen();
  fillWhite();
  captureWholeScreen(core.transitionTarget);
  crossFade(kFadeQuick);
  // The refill happens after the fade to white, while white is on screen.
  progress.life = progress.maxLife;
  progress.magic = progress.maxMagic;
  plat::clearScreen();
  // The saved screen becomes the target and white the start, so the second fade returns to the
  // field.
  plat::drawImage(0, 0, core.screenCapture2, 0);
  captureWholeScreen(core.transitionTarget);
  fillWhite();
  captureWholeScreen(core.screenCapture);
  crossFade(kFadeQuick);
  plat::deleteImage(core.screenCapture2);
  // After the delete, screenCapture2 gets a new screen-sized surface, so the handle still names a
  // surface for later captures.
  core.screenCapture2 = plat::createSurface(plat::kScreenW, plat::kScreenH);
  player.fieldAction = kActionNone;
}
