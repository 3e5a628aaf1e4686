// Picture files through the platform: whole pictures, cut sheets and drawing what was loaded.
#include <cstdint>

#include "fuzz_support.h"

// The input is written as a PNG-named file in the scratch save folder, and its path is converted
// to CP932 because the platform loaders are given game-encoded paths.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::startHeadless();
  const fuzz::fs::path file = fuzz::scratch() / "save" / "fuzz.png";
  fuzz::writeFile(file, data, size);
  const std::string path = plat::utf8ToCp932(file.string());
  const plat::ImageHandle h = plat::loadImage(path.c_str());
  // Only a positive handle counts as a loaded picture; it must then report a size of 1..4096 each
  // way, be drawn half off-screen and rotated, and be deleted.
  if (h > 0) {
    int w = 0, hh = 0;
    fuzz::check(plat::imageSize(h, &w, &hh) == 0 && w > 0 && hh > 0, "a loaded picture without size");
    fuzz::check(w <= 4096 && hh <= 4096, "a picture larger than any the game allows");
    plat::drawImage(-w / 2, -hh / 2, h, 1);
    plat::drawImageRotated(320, 240, 1.5, 0.7, h, 1);
    plat::deleteImage(h);
  }
  plat::ImageHandle cells[6];
  // The same bytes are also cut as a 3-by-2 sheet of six 32x32 cells; on a zero result each of the
  // six handles is deleted.
  if (plat::loadImageStrip(path.c_str(), 6, 3, 2, 32, 32, cells) == 0)
    for (plat::ImageHandle c : cells) plat::deleteImage(c);
  return 0;
}
