// lumi-content --out DIR --src CONTENT_DIR: writes the complete default data directory.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include "content/content.h"
#include "platform/platform.h"

int main(int argc, char** argv) {
  PackPaths p;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (!std::strcmp(argv[i], "--out")) p.out = argv[i + 1];
    else if (!std::strcmp(argv[i], "--src")) p.src = argv[i + 1];
  }
  if (p.out.empty() || p.src.empty()) {
    std::fprintf(stderr, "usage: lumi-content --out DIR --src CONTENT_DIR\n");
    return 2;
  }
  for (const char* d : {"data", "sound", "map", "text", "save"})
    std::filesystem::create_directories(std::filesystem::path(p.out) / d);
  // The generator draws with the game's own software renderer and font.
  plat::RunOptions o;
  o.headless = true;
  plat::setRunOptions(o);
  if (plat::initLibrary() != 0) {
    std::fprintf(stderr, "lumi-content: %s\n", plat::lastError());
    return 1;
  }
  int rc = 0;
  rc |= generateSettings(p);
  rc |= generateArt(p);
  rc |= generateEnemyArt(p);
  rc |= generateAudio(p);
  rc |= generateWorld(p);
  rc |= generateIcon(p);
  rc |= generateTexts(p);
  plat::endLibrary();
  return rc ? 1 : 0;
}
