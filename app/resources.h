// The start-up catalogue of pictures and sounds, named by file stem.
#pragma once
#include <string>
#include <vector>
#include "app/picture_catalogue.h"
#include "platform/platform.h"

struct Resources {
  using I = plat::ImageHandle;
  I pat_player[19], pat_player_shot1a[19], pat_player_shot1b[19], pat_player_shot2a[19],
      pat_player_shot2b[19], pat_player_shot3a[19], pat_player_shot3b[19], pat_player_dash[14];
  I pat_bullet01[42], pat_bullet02[96];
  I ef_chargeshot1[4];
  I chip_itembox[4], chip_cube[18], pat_item[42];
  I st_bullet[5], st_life_bar[6], st_magic_bar[7], st_exp_bar[4], st_enemy_bar[6], st_level_bar[6];
  I st_item[2], st_itemicon[48], st_field_icon[8], st_font[11], st_font2[14], st_font3[11];
  I st_status1, st_status2, st_status3;
  I st_change_window[2];
  I st_cursor1, st_cursor2;
  I st_budstate[6];
  I st_levelup;
  I mask_candle;
  I ef_shot1[8], ef_shot2[8], ef_shot3[8], ef_shot4[8], ef_shot5[8];
  I ef_chargeshot[12], ef_charge1[15], ef_doublejump[8], ef_bullet_change[16];
  I st_star[6];
  I ef_hit01[8], ef_hit02[16], ef_hit03[12], ef_hit_blast[16], ef_sword_hit01[8], ef_bom01[24];
  I ef_block_break[16], ef_block_create[16];
  I enemy_needle_trap;  // \data\enemy_ニードルトラップ.png
  // Level-dependent sheets (reloadEquipmentPictures)
  I pat_player_sword[8], pat_player_sword_jump[8], pat_player_sword_squats[8];

  using S = plat::SoundHandle;
  S se_ok, se_cansel, se_select, se_shot01, se_shot02, se_shot03, se_shot04, se_shot05,
      se_chargeshot, se_change, se_sword, se_sword_hit, se_jump01, se_jump02, se_charge,
      se_nodamage, se_hit01, se_hit02, se_enemy_shot01, se_boxopen01, se_boxopen02,
      se_itemget01, se_itemget02, se_fieldicon, se_warp, se_recovery, se_shoping,
      se_windowopen, se_windowclose, se_blockbreak, se_blast, se_blast2, se_blockcreate,
      se_blockchange, se_bom01, se_levelup, se_keyswitch, se_shopopen;
};
extern Resources res;

// Sound effects in catalogue order (for applyVolume's scope all).
constexpr int kSoundCount = 38;
plat::SoundHandle* catalogueSound(int i);
const char* catalogueSoundStem(int i);  // "se_ok", …

// Loads \data\<file> cut by its grid into out (one handle when the grid's count is 0).
void loadPicture(const PictureGrid& g, plat::ImageHandle* out);
void releasePicture(plat::ImageHandle* cells, int count);  // deletes the cells, handles to -1
template <int N>
constexpr int cellsOf(plat::ImageHandle (&)[N]) { return N; }

void loadCatalogue();              // pictures then sounds, in catalogue order
void playSe(plat::SoundHandle h);
// The catalogue's pictures and sounds that a data folder (UTF-8 path) lacks, as relative paths.
std::vector<std::string> missingCatalogueFiles(const std::string& utf8Dir);  // background mode from the start
void loadNeedleTrapPicture();      // res.enemy_needle_trap
void resetResources();             // every handle to -1
