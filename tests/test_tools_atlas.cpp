// The area atlas: rooms drawn on the area's grid, rooms without a file marked, bad requests refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "platform/platform.h"
#include "test_scratch.h"
#include "tools/lib/atlas.h"

namespace {

namespace fs = std::filesystem;

TEST(Atlas, DrawsEachRoomOnTheGridAndMarksTheMissingOnes) {
  const fs::path dir = freshScratchDir("lumi_atlas_");
  const fs::path data = dir / "data";
  fs::create_directories(data / "map");
  for (const char* sub : {"data", "sound", "text", "save"})
    fs::create_directory_symlink(fs::path(LUMI_PACK_DIR) / sub, data / sub);
  fs::copy_file(fs::path(LUMI_PACK_DIR) / "map" / "Practice_1-1.map", data / "map" / "Practice_1-1.map");
  const fs::path out = dir / "practice.png";

  std::string err;
  ASSERT_EQ(runAtlas("Practice", out.string(), data.string(), 8, err), 0) << err;

  ASSERT_EQ(startHeadlessLibrary(), 0);
  const plat::ImageHandle h = plat::loadImage(plat::utf8ToCp932(out.string()).c_str());
  ASSERT_GT(h, 0);
  int w = 0, hh = 0, pitch = 0;
  const uint32_t* px = plat::imagePixels(h, &w, &hh, &pitch);
  // 2 x 2 rooms of 2432 x 1504 shrunk by 8, with 2-pixel lines around them.
  EXPECT_EQ(w, 2 * (304 + 2) + 2);
  EXPECT_EQ(hh, 2 * (188 + 2) + 2);
  auto at = [&](int x, int y) { return px[y * pitch + x] & 0xFFFFFF; };
  const uint32_t missing = 0x401818;
  EXPECT_EQ(at(306 + 2 + 152, 94), missing);        // Practice_2-1: no file
  EXPECT_EQ(at(152, 190 + 2 + 94), missing);        // Practice_1-2
  std::set<uint32_t> colours;                        // Practice_1-1: drawn, walls and rooms
  for (int y = 20; y < 188; y += 3)
    for (int x = 2; x < 306; x += 3) colours.insert(at(x, y));
  EXPECT_GT(colours.size(), 30u);
  EXPECT_EQ(colours.count(missing), 0u);
  plat::endLibrary();
}

TEST(Atlas, RefusesAnUnknownAreaAndABadScale) {
  std::string err;
  EXPECT_EQ(runAtlas("Nowhere", "/tmp/unused.png", LUMI_PACK_DIR, 4, err), 2);
  EXPECT_NE(err.find("Nowhere"), std::string::npos);
  EXPECT_EQ(runAtlas("Slime_", "/tmp/unused.png", LUMI_PACK_DIR, 0, err), 2);
}

}  // namespace
