// The settings files: the profile reader and writer over any bytes, and both readers of the game
// (config.ini and debug.ini), whose numbers must land in the rules' ranges. Input: section NUL key
// NUL value NUL, then the file.
#include <cstdint>
#include <cstring>
#include <string>

#include "app/input.h"
#include "app/settings.h"
#include "fuzz_support.h"
#include "player/developer_start.h"
#include "screens/new_game.h"
#include "state/progress.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::startHeadless();
  fuzz::Fields in(data, size);
  const std::string section = in.next(), key = in.next(), value = in.next();
  const std::string file = in.rest();

  const fuzz::fs::path ini = fuzz::scratch() / "save" / "config.ini";
  fuzz::writeFile(ini, reinterpret_cast<const uint8_t*>(file.data()), file.size());
  fuzz::writeFile(fuzz::scratch() / "debug.ini", reinterpret_cast<const uint8_t*>(file.data()), file.size());

  resetSettings();
  readConfig();
  const ButtonMapping& m = input.mapping;
  for (int32_t b : {m.decide, m.cancel, m.jump, m.shot, m.shotChange, m.sword, m.dash, m.holdDown, m.status})
    fuzz::check(b >= 0 && b <= 9, "a button outside 0..9");
  fuzz::check(settings.bgmVolume >= 0 && settings.bgmVolume <= 100, "a volume outside 0..100");
  fuzz::check(settings.shotChangeMethod >= 0 && settings.shotChangeMethod <= 2, "a method outside 0..2");
  volumeTo255(settings.bgmVolume);

  startNewGame();
  readDebugIni();
  fuzz::check(progress.level >= 0 && progress.level <= 100, "a level outside 0..100");
  fuzz::check(progress.maxLife >= 1 && progress.maxLife <= 999, "a life outside 1..999");
  fuzz::check(progress.coins >= 0 && progress.coins <= 9999, "coins outside 0..9999");

  // The writer over the same file, then the reader of what it wrote.
  const std::string path = plat::utf8ToCp932(ini.string());
  char out[256];
  plat::writeProfileString(section.c_str(), key.c_str(), value.c_str(), path.c_str());
  plat::getProfileString(section.c_str(), key.c_str(), value.c_str(), out, sizeof out, path.c_str());
  fuzz::check(std::strlen(out) < sizeof out, "an unterminated value");
  plat::writeProfileString(section.c_str(), nullptr, nullptr, path.c_str());
  return 0;
}
