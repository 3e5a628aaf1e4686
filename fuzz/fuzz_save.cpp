// The save loader over any bytes: a file is accepted only with a room name, an accepted file
// writes back to the same bytes, and reading never changes it.
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "save/save_file.h"
#include "screens/new_game.h"
#include "state/progress.h"
#include "world/area.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::startHeadless();
  const fuzz::fs::path file = fuzz::scratch() / "save" / "SaveData01.sav";
  fuzz::writeFile(file, data, size);
  startNewGame();
  const int ok = loadGame(1);
  if (ok) {
    fuzz::check(validRoomName(progress.currentMapName.c_str()), "an accepted save with a name that is not a room");
    const std::string again = encodeProgress();
    fuzz::check(again.size() <= size && again == std::string(reinterpret_cast<const char*>(data), again.size()),
                "an accepted save that does not write back to its own bytes");
  } else {
    fuzz::check(progress.currentMapName.length() == 0 || size == 0, "a rejected save left its name behind");
  }
  std::ifstream in(file, std::ios::binary);
  const std::string after{std::istreambuf_iterator<char>(in), {}};
  fuzz::check(after == std::string(reinterpret_cast<const char*>(data), size), "the load changed the file");
  return 0;
}
