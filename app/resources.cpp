// The start-up catalogue: every common picture and sound effect, loaded once in catalogue order.
#include "app/resources.h"

#include <algorithm>
#include <type_traits>

#include "app/text_buffer.h"

Resources res;

namespace {

using S = plat::SoundHandle;

// Sound effects in catalogue order; each lives in \sound\<stem>.wav.
const struct {
  const char* stem;
  S Resources::*slot;
} kSounds[kSoundCount] = {
    {"se_ok", &Resources::se_ok},
    {"se_cansel", &Resources::se_cansel},
    {"se_select", &Resources::se_select},
    {"se_shot01", &Resources::se_shot01},
    {"se_shot02", &Resources::se_shot02},
    {"se_shot03", &Resources::se_shot03},
    {"se_shot04", &Resources::se_shot04},
    {"se_shot05", &Resources::se_shot05},
    {"se_chargeshot", &Resources::se_chargeshot},
    {"se_change", &Resources::se_change},
    {"se_sword", &Resources::se_sword},
    {"se_sword_hit", &Resources::se_sword_hit},
    {"se_jump01", &Resources::se_jump01},
    {"se_jump02", &Resources::se_jump02},
    {"se_charge", &Resources::se_charge},
    {"se_nodamage", &Resources::se_nodamage},
    {"se_hit01", &Resources::se_hit01},
    {"se_hit02", &Resources::se_hit02},
    {"se_enemy_shot01", &Resources::se_enemy_shot01},
    {"se_boxopen01", &Resources::se_boxopen01},
    {"se_boxopen02", &Resources::se_boxopen02},
    {"se_itemget01", &Resources::se_itemget01},
    {"se_itemget02", &Resources::se_itemget02},
    {"se_fieldicon", &Resources::se_fieldicon},
    {"se_warp", &Resources::se_warp},
    {"se_recovery", &Resources::se_recovery},
    {"se_shoping", &Resources::se_shoping},
    {"se_windowopen", &Resources::se_windowopen},
    {"se_windowclose", &Resources::se_windowclose},
    {"se_blockbreak", &Resources::se_blockbreak},
    {"se_blast", &Resources::se_blast},
    {"se_blast2", &Resources::se_blast2},
    {"se_blockcreate", &Resources::se_blockcreate},
    {"se_blockchange", &Resources::se_blockchange},
    {"se_bom01", &Resources::se_bom01},
    {"se_levelup", &Resources::se_levelup},
    {"se_keyswitch", &Resources::se_keyswitch},
    {"se_shopopen", &Resources::se_shopopen},
};

}  // namespace

void loadPicture(const PictureEntry& e) {
  TextBuffer path = dataPath(e.file);
  if (e.count == 0) *e.out = plat::loadImage(path.c_str());
  else plat::loadImageStrip(path.c_str(), e.count, e.columns, e.rows, e.w, e.h, e.out);
}

void releasePicture(plat::ImageHandle* cells, int count) {
  for (int i = 0; i < count; ++i) {
    if (cells[i] > 0) plat::deleteImage(cells[i]);
    cells[i] = -1;
  }
}


void resetResources() {
  // The record is nothing but handles.
  static_assert(sizeof(plat::ImageHandle) == sizeof(int) && sizeof(plat::SoundHandle) == sizeof(int));
  static_assert(sizeof(Resources) % sizeof(int) == 0 && std::is_trivially_copyable_v<Resources>);
  std::fill_n(reinterpret_cast<int*>(&res), sizeof(Resources) / sizeof(int), -1);
}

plat::SoundHandle* catalogueSound(int i) {
  if (i < 0 || i >= kSoundCount) return nullptr;
  return &(res.*kSounds[i].slot);
}

void loadCatalogue() {
  Resources& r = res;
  const PictureEntry pictures[] = {
      {"\\data\\pat_player.png", 19, 5, 4, 64, 64, r.pat_player},
      {"\\data\\pat_player_shot1a.png", 19, 5, 4, 64, 64, r.pat_player_shot1a},
      {"\\data\\pat_player_shot1b.png", 19, 5, 4, 64, 64, r.pat_player_shot1b},
      {"\\data\\pat_player_shot2a.png", 19, 5, 4, 64, 64, r.pat_player_shot2a},
      {"\\data\\pat_player_shot2b.png", 19, 5, 4, 64, 64, r.pat_player_shot2b},
      {"\\data\\pat_player_shot3a.png", 19, 5, 4, 64, 64, r.pat_player_shot3a},
      {"\\data\\pat_player_shot3b.png", 19, 5, 4, 64, 64, r.pat_player_shot3b},
      {"\\data\\pat_player_dash.png", 14, 4, 4, 64, 64, r.pat_player_dash},
      {"\\data\\pat_bullet01.png", 42, 6, 7, 24, 24, r.pat_bullet01},
      {"\\data\\pat_bullet02.png", 96, 12, 8, 24, 24, r.pat_bullet02},
      {"\\data\\ef_chargeshot1.bmp", 4, 4, 1, 128, 64, r.ef_chargeshot1},
      {"\\data\\chip_itembox.png", 4, 4, 1, 32, 32, r.chip_itembox},
      {"\\data\\chip_cube.png", 18, 6, 3, 32, 32, r.chip_cube},
      {"\\data\\pat_item.png", 42, 6, 7, 32, 32, r.pat_item},
      {"\\data\\st_bullet.png", 5, 5, 1, 32, 32, r.st_bullet},
      {"\\data\\st_life_bar.png", 6, 6, 1, 8, 19, r.st_life_bar},
      {"\\data\\st_magic_bar.png", 7, 7, 1, 8, 14, r.st_magic_bar},
      {"\\data\\st_exp_bar.png", 4, 4, 1, 8, 14, r.st_exp_bar},
      {"\\data\\st_enemy_bar.png", 6, 6, 1, 8, 15, r.st_enemy_bar},
      {"\\data\\st_level_bar.png", 6, 6, 1, 5, 24, r.st_level_bar},
      {"\\data\\st_item.png", 2, 2, 1, 24, 24, r.st_item},
      {"\\data\\st_itemicon.png", 48, 16, 3, 32, 32, r.st_itemicon},
      {"\\data\\st_field_icon.png", 8, 8, 1, 32, 32, r.st_field_icon},
      {"\\data\\st_font.png", 11, 11, 1, 12, 18, r.st_font},
      {"\\data\\st_font2.png", 14, 14, 1, 7, 9, r.st_font2},
      {"\\data\\st_font3.png", 11, 11, 1, 12, 15, r.st_font3},
      {"\\data\\st_status1.png", 0, 0, 0, 0, 0, &r.st_status1},
      {"\\data\\st_status2.png", 0, 0, 0, 0, 0, &r.st_status2},
      {"\\data\\st_status3.png", 0, 0, 0, 0, 0, &r.st_status3},
      {"\\data\\st_change_window.png", 2, 1, 2, 192, 192, r.st_change_window},
      {"\\data\\st_cursor1.png", 0, 0, 0, 0, 0, &r.st_cursor1},
      {"\\data\\st_cursor2.png", 0, 0, 0, 0, 0, &r.st_cursor2},
      {"\\data\\st_budstate.png", 6, 3, 2, 64, 32, r.st_budstate},
      {"\\data\\st_levelup.png", 0, 0, 0, 0, 0, &r.st_levelup},
      {"\\data\\mask_candle.png", 0, 0, 0, 0, 0, &r.mask_candle},
      {"\\data\\ef_shot1.bmp", 8, 8, 1, 40, 40, r.ef_shot1},
      {"\\data\\ef_shot2.bmp", 8, 8, 1, 40, 40, r.ef_shot2},
      {"\\data\\ef_shot3.bmp", 8, 8, 1, 40, 40, r.ef_shot3},
      {"\\data\\ef_shot4.bmp", 8, 8, 1, 40, 40, r.ef_shot4},
      {"\\data\\ef_shot5.bmp", 8, 8, 1, 40, 40, r.ef_shot5},
      {"\\data\\ef_chargeshot.bmp", 12, 8, 2, 80, 80, r.ef_chargeshot},
      {"\\data\\ef_charge1.bmp", 15, 5, 3, 96, 96, r.ef_charge1},
      {"\\data\\ef_doublejump.bmp", 8, 4, 2, 96, 16, r.ef_doublejump},
      {"\\data\\ef_bullet_change.bmp", 16, 16, 1, 40, 40, r.ef_bullet_change},
      {"\\data\\st_star.png", 6, 6, 1, 32, 32, r.st_star},
      {"\\data\\ef_hit01.bmp", 8, 8, 1, 24, 24, r.ef_hit01},
      {"\\data\\ef_hit02.bmp", 16, 13, 2, 48, 48, r.ef_hit02},
      {"\\data\\ef_hit03.bmp", 12, 5, 3, 128, 128, r.ef_hit03},
      {"\\data\\ef_hit_blast.bmp", 16, 8, 2, 80, 80, r.ef_hit_blast},
      {"\\data\\ef_sword_hit01.bmp", 8, 8, 1, 80, 80, r.ef_sword_hit01},
      {"\\data\\ef_bom01.bmp", 24, 8, 3, 80, 80, r.ef_bom01},
      {"\\data\\ef_block_break.bmp", 16, 8, 2, 48, 48, r.ef_block_break},
      {"\\data\\ef_block_create.bmp", 16, 8, 2, 64, 64, r.ef_block_create},
  };
  for (const PictureEntry& e : pictures) loadPicture(e);

  // Effects stay in memory so that three copies can overlap.
  plat::setSoundLoadMode(0);
  for (const auto& s : kSounds) {
    TextBuffer path = dataPath("\\sound\\") + s.stem + ".wav";
    res.*s.slot = plat::loadSound(path.c_str(), 3);
  }
}

void loadNeedleTrapPicture() {
  // \data\enemy_ニードルトラップ.png
  TextBuffer path = dataPath("\\data\\enemy_\203j\201[\203h\203\213\203g\203\211\203b\203v.png");
  res.enemy_needle_trap = plat::loadImage(path.c_str());
}

void playSe(plat::SoundHandle h) { plat::playSound(h, 1, 1); }
