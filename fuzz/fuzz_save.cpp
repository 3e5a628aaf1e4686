// The save loader over any bytes: a file is accepted only with a room name, its counters land in
// the rules' ranges, writing it back and reading that gives the same bytes again, and reading never
// changes the file.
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
    const GameProgress& g = progress;
    fuzz::check(g.level >= 1 && g.level <= kLevelCap && g.coins >= 0 && g.coins <= kCoinCap && g.maxLife >= 1 &&
                    g.maxLife <= kHeldCounterCap && g.life >= 0 && g.life <= g.maxLife && g.magic >= 0.0 &&
                    g.magic <= g.maxMagic && g.keys >= 0 && g.keys <= kHeldCounterCap,
                "an accepted save with a counter out of range");
    const std::string again = encodeProgress();
    fuzz::check(decodeProgress(reinterpret_cast<const unsigned char*>(again.data()), again.size()) == 1 &&
                    encodeProgress() == again,
                "an accepted save that does not read back as written");
  } else {
    fuzz::check(progress.currentMapName.length() == 0 || size == 0, "a rejected save left its name behind");
  }
  std::ifstream in(file, std::ios::binary);
  const std::string after{std::istreambuf_iterator<char>(in), {}};
  fuzz::check(after == std::string(reinterpret_cast<const char*>(data), size), "the load changed the file");
  return 0;
}
