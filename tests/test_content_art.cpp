// The generated pack's pictures: every sheet the game cuts must be there, in the format its name
// says, at exactly the size of its cell grid (a wrong grid shifts every cell the game draws).
#include <gtest/gtest.h>
#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include "platform/platform.h"

namespace {

struct PictureSize {
  bool ok = false;
  bool png = false;
  int w = 0, h = 0;
};

PictureSize readPictureSize(const std::string& path) {
  PictureSize s;
  std::ifstream f(path, std::ios::binary);
  unsigned char b[32] = {};
  if (!f.read(reinterpret_cast<char*>(b), sizeof b)) return s;
  auto be32 = [&](int o) { return int(uint32_t(b[o]) << 24 | uint32_t(b[o + 1]) << 16 | uint32_t(b[o + 2]) << 8 | b[o + 3]); };
  auto le32 = [&](int o) { return int32_t(uint32_t(b[o]) | uint32_t(b[o + 1]) << 8 | uint32_t(b[o + 2]) << 16 | uint32_t(b[o + 3]) << 24); };
  static const unsigned char kPng[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  if (std::equal(kPng, kPng + 8, b)) {
    s = {true, true, be32(16), be32(20)};
  } else if (b[0] == 'B' && b[1] == 'M') {
    int h = le32(22);
    s = {true, false, le32(18), h < 0 ? -h : h};
  }
  return s;
}

struct Grid {
  const char* file;
  int cols, rows, cw, ch;  // cols = 0: a whole picture of exactly cw x ch; cw = 0: any size
};

// File, grid (columns x rows) and cell size as the game cuts them.
const Grid kPictures[] = {
    {"circle_logo.png", 1, 1, 640, 480},
    {"pat_player.png", 5, 4, 64, 64},
    {"pat_player_shot1a.png", 5, 4, 64, 64},
    {"pat_player_shot1b.png", 5, 4, 64, 64},
    {"pat_player_shot2a.png", 5, 4, 64, 64},
    {"pat_player_shot2b.png", 5, 4, 64, 64},
    {"pat_player_shot3a.png", 5, 4, 64, 64},
    {"pat_player_shot3b.png", 5, 4, 64, 64},
    {"pat_player_dash.png", 4, 4, 64, 64},
    {"pat_bullet01.png", 6, 7, 24, 24},
    {"pat_bullet02.png", 12, 8, 24, 24},
    {"ef_chargeshot1.bmp", 4, 1, 128, 64},
    {"ef_chargeshot2.bmp", 4, 1, 128, 64},
    {"ef_chargeshot3.bmp", 4, 1, 128, 64},
    {"chip_itembox.png", 4, 1, 32, 32},
    {"chip_cube.png", 6, 3, 32, 32},
    {"pat_item.png", 6, 7, 32, 32},
    {"st_bullet.png", 5, 1, 32, 32},
    {"st_life_bar.png", 6, 1, 8, 19},
    {"st_magic_bar.png", 7, 1, 8, 14},
    {"st_exp_bar.png", 4, 1, 8, 14},
    {"st_enemy_bar.png", 6, 1, 8, 15},
    {"st_level_bar.png", 6, 1, 5, 24},
    {"st_item.png", 2, 1, 24, 24},
    {"st_itemicon.png", 16, 3, 32, 32},
    {"st_field_icon.png", 8, 1, 32, 32},
    {"st_font.png", 11, 1, 12, 18},
    {"st_font2.png", 14, 1, 7, 9},
    {"st_font3.png", 11, 1, 12, 15},
    {"st_status1.png", 0, 0, 0, 0},
    {"st_status2.png", 0, 0, 0, 0},
    {"st_status3.png", 0, 0, 0, 0},
    {"st_change_window.png", 1, 2, 192, 192},
    {"st_cursor1.png", 0, 0, 0, 0},
    {"st_cursor2.png", 0, 0, 48, 48},  // frames a 32x32 icon from 8 px up and left
    {"st_budstate.png", 3, 2, 64, 32},
    {"st_levelup.png", 0, 0, 91, 26},  // grows into (sx-13, sy-18)..(sx+78, sy+8)
    {"mask_candle.png", 0, 0, 480, 480},
    {"ef_shot1.bmp", 8, 1, 40, 40},
    {"ef_shot2.bmp", 8, 1, 40, 40},
    {"ef_shot3.bmp", 8, 1, 40, 40},
    {"ef_shot4.bmp", 8, 1, 40, 40},
    {"ef_shot5.bmp", 8, 1, 40, 40},
    {"ef_chargeshot.bmp", 8, 2, 80, 80},
    {"ef_charge1.bmp", 5, 3, 96, 96},  // catalogue grid; its 64x64 cells sit in the top left
    {"ef_charge2.bmp", 5, 3, 96, 96},
    {"ef_doublejump.bmp", 4, 2, 96, 16},
    {"ef_bullet_change.bmp", 16, 1, 40, 40},
    {"st_star.png", 6, 1, 32, 32},
    {"ef_hit01.bmp", 8, 1, 24, 24},
    {"ef_hit02.bmp", 13, 2, 48, 48},
    {"ef_hit03.bmp", 5, 3, 128, 128},
    {"ef_hit_blast.bmp", 8, 2, 80, 80},
    {"ef_sword_hit01.bmp", 8, 1, 80, 80},
    {"ef_bom01.bmp", 8, 3, 80, 80},
    {"ef_block_break.bmp", 8, 2, 48, 48},
    {"ef_block_create.bmp", 8, 2, 64, 64},
    {"enemy_ニードルトラップ.png", 0, 0, 32, 32},  // a 32x32 trap body
    {"pat_player_sword1.png", 2, 4, 128, 64},
    {"pat_player_sword2.png", 2, 4, 128, 64},
    {"pat_player_sword_jump1.png", 2, 4, 96, 64},
    {"pat_player_sword_jump2.png", 2, 4, 96, 64},
    {"pat_player_sword_squats1.png", 2, 4, 96, 64},
    {"pat_player_sword_squats2.png", 2, 4, 96, 64},
    {"st_gameover.png", 0, 0, 0, 0},
};

TEST(ContentArt, EveryPictureHasItsFormatAndGridSize) {
  for (const Grid& g : kPictures) {
    SCOPED_TRACE(g.file);
    PictureSize s = readPictureSize(std::string(LUMI_PACK_DIR) + "/data/" + g.file);
    ASSERT_TRUE(s.ok) << "missing or not a picture";
    std::string name = g.file;
    EXPECT_EQ(s.png, name.compare(name.size() - 4, 4, ".png") == 0) << "format differs from the name";
    if (g.cw == 0) {
      EXPECT_GT(s.w, 0);
      EXPECT_GT(s.h, 0);
      continue;
    }
    int cols = g.cols ? g.cols : 1, rows = g.rows ? g.rows : 1;
    EXPECT_EQ(s.w, cols * g.cw);
    EXPECT_EQ(s.h, rows * g.ch);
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
    std::string k = plat::utf8ToCp932(key);
    char out[256] = {};
    plat::getProfileString("Config", k.c_str(), "missing", out, sizeof out, path.c_str());
    EXPECT_STREQ(out, value);
    size_t at = bytes.find(k + "=");  // written in the settings screen's order
    ASSERT_NE(at, std::string::npos);
    EXPECT_GT(at, last);
    last = at;
  }
}

}  // namespace
