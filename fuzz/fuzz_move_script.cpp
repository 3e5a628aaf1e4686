// Move scripts over any bytes: a script either names a room (or "-") and a cell inside the room,
// or it is refused; a refused one leaves the destination untouched.
#include <cstdint>
#include <cstring>

#include "fuzz_support.h"
#include "state/grid_size.h"
#include "world/area.h"
#include "world/area_events.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::startHeadless();
  fuzz::writeFile(fuzz::scratch() / "text" / "[MOVE] Fuzz_1-1_01-01.txt", data, size);
  MoveScript m;
  std::strcpy(m.mapName, "untouched");
  const int ok = readMoveScript(moveScriptPath("Fuzz_1-1", 0, 16), m);
  if (!ok) {
    fuzz::check(std::strcmp(m.mapName, "untouched") == 0, "a refused script changed the destination");
    return 0;
  }
  fuzz::check(std::strcmp(m.mapName, "-") == 0 || validRoomName(m.mapName), "a destination that is no room name");
  fuzz::check(m.column >= 0 && m.column < kRoomCols && m.row >= 0 && m.row < kRoomRows - 1, "a cell outside the room");
  cellFitsPlayer(m.column, m.row);
  return 0;
}
