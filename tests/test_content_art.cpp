// The generated pack's pictures: every sheet the game cuts must be there, in the format its name
// says, at exactly the size of its cell grid (a wrong grid shifts every cell the game draws).
#include <gtest/gtest.h>
#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include "app/picture_catalogue.h"
#include "platform/platform.h"

namespace {

// Header facts for one file: ok is set only when the bytes match PNG or BMP, png tells which, and
// w and h are in pixels.
struct PictureSize {
  bool ok = false;
  bool png = false;
  int w = 0, h = 0;
};

// Reads only the first 32 bytes, so a missing file, one shorter than that, or any other header
// leaves ok false.
PictureSize readPictureSize(const std::string& path) {
  PictureSize s;
  std::ifstream f(path, std::ios::binary);
  unsigned char b[32] = {};
  if (!f.read(reinterpret_cast<char*>(b), sizeof b)) return s;
  auto be32 = [&](int o) { return int(uint32_t(b[o]) << 24 | uint32_t(b[o + 1]) << 16 | uint32_t(b[o + 2]) << 8 | b[o + 3]); };
  auto le32 = [&](int o) { return int32_t(uint32_t(b[o]) | uint32_t(b[o + 1]) << 8 | uint32_t(b[o + 2]) << 16 | uint32_t(b[o + 3]) << 24); };
  static const unsigned char kPng[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  if (std::equal(kPng, kPng + 8, b)) {
    // PNG keeps width and height big-endian in its IHDR chunk, at file offsets 16 and 20.
    s = {true, true, be32(16), be32(20)};
  } else if (b[0] == 'B' && b[1] == 'M') {
    int h = le32(22);
    // BMP stores a signed height at offset 22, where a negative value marks rows stored top-down,
    // so its magnitude is the height.
    s = {true, false, le32(18), h < 0 ? -h : h};
  }
  return s;
}

TEST(ContentArt, EveryPictureHasItsFormatAndGridSize) {
  for (const PictureGrid& g : kPictureGrids) {
    SCOPED_TRACE(g.file);
    PictureSize s = readPictureSize(std::string(LUMI_PACK_DIR) + "/data/" + g.file);
    ASSERT_TRUE(s.ok) << "missing or not a picture";
    std::string name = g.file;
    // The png flag must agree with a .png ending, and any other name must hold a BMP, since ok
    // already rules out other formats.
    EXPECT_EQ(s.png, name.compare(name.size() - 4, 4, ".png") == 0) << "format differs from the name";
    // A zero cell width marks a sheet used whole, so only a nonzero size is required.
    if (g.w == 0) {
      EXPECT_GT(s.w, 0);
      EXPECT_GT(s.h, 0);
      continue;
    }
    // For instance, 4 columns of 32-pixel cells need a sheet exactly 128 pixels wide.
    EXPECT_EQ(s.w, g.columns * g.w);
    EXPECT_EQ(s.h, g.rows * g.h);
  }
}

TEST(ContentArt, DefaultSettingsReadBackThroughTheProfileReader) {
  const std::string path = std::string(LUMI_PACK_DIR) + "/save/config.ini";
  const std::pair<const char*, const char*> kKeys[] = {
      {"スクリーンモード", "0"}, {"BGMボリューム", "80"}, {"ショットチェンジ方法", "0"}, {"決定", "0"},
      {"キャンセル", "1"}, {"ジャンプ", "0"}, {"ショット", "1"}, {"ショットチェンジ", "2"},
      {"マジックソード", "3"}, {"ダッシュ", "4"}, {"下方向ホールド", "5"}, {"ステータス表示", "6"},
      {"3Dアクセラレータを使用しない", "0"},
  };
  std::ifstream f(path, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  ASSERT_FALSE(bytes.empty());
  size_t last = 0;
  for (auto& [key, value] : kKeys) {
    SCOPED_TRACE(key);
    // Keys are stored in CP932, so each is converted before both the profile lookup and the byte
    // search, and a key that is absent reads back as "missing".
    std::string k = plat::utf8ToCp932(key);
    char out[256] = {};
    plat::getProfileString("Config", k.c_str(), "missing", out, sizeof out, path.c_str());
    EXPECT_STREQ(out, value);
    size_t at = bytes.find(k + "=");  // written in the settings screen's order
    ASSERT_NE(at, std::string::npos);
    // Offsets must rise strictly from key to key.
    EXPECT_GT(at, last);
    last = at;
  }
}

}  // namespace
