// The binary room file as the game meets it: parsed, loaded into the live world (names, grid,
// boxes, switches, enemies, moving objects) and played for a few field frames.
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "screens/field_frame.h"
#include "screens/new_game.h"
#include "state/progress.h"
#include "state/world_state.h"
#include "world/area.h"
#include "world/room_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The plain reader, strict and lenient.
  for (bool strict : {true, false}) {
    RoomData room;
    std::string err;
    const int r = parseRoomFile(data, size, room, err, strict);
    fuzz::check(r == 0 || !err.empty(), "a refused room names no problem");
    fuzz::check(r != 0 || (room.enemyCount >= 0 && room.enemyCount <= kMaxRoomEnemies), "enemy count");
  }

  fuzz::startHeadless();
  fuzz::writeFile(fuzz::scratch() / "map" / "Main_1-1.map", data, size);
  startNewGame();
  progress.currentMapName.assign("Main_1-1");
  if (loadArea() != 0) return 0;
  progress.playerX = 100;
  progress.playerY = 224;
  player.playerXf = 100;
  player.playerYf = 224;
  for (int i = 0; i < 3; ++i) fieldFrame();
  return 0;
}
