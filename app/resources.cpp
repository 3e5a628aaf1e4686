// The start-up catalogue: every common picture and sound effect, loaded once in catalogue order.
#include "app/resources.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>
#include <type_traits>

#include "app/text_buffer.h"

// Static storage starts every handle at 0, and resetResources sets them to -1. releasePicture
// skips both values, because it deletes only handles above 0.
Resources res;

namespace {

using S = plat::SoundHandle;

// Sound effects in catalogue order; each lives in \sound\<stem>.wav.
const struct {
  const char* stem;
  // Member pointer into Resources, applied to the global res by catalogueSound and loadCatalogue.
  // A row's index in this table is its catalogue index, not the field's place in the struct, so
  // reordering rows changes which handle catalogueSound(i) returns.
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

// With a count of 0, one handle is written to *out. Otherwise the sheet is cut by the grid's
// count, columns, rows and cell size and written from out onward, so out must have room for count
// handles.
void loadPicture(const PictureGrid& g, plat::ImageHandle* out) {
  TextBuffer path = dataPath("\\data\\") + g.file;
  if (g.count == 0) *out = plat::loadImage(path.c_str());
  else plat::loadImageStrip(path.c_str(), g.count, g.columns, g.rows, g.w, g.h, out);
}

// Handles at or below 0 are treated as never loaded and are only reset. Every cell ends at -1, so
// a second call deletes nothing.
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
  // The asserts let the record be treated as a flat run of ints. fill_n then writes -1 into
  // sizeof(Resources)/sizeof(int) words, covering single handles and array cells alike.
  std::fill_n(reinterpret_cast<int*>(&res), sizeof(Resources) / sizeof(int), -1);
}

// Returns the address of the handle inside res, so the caller can read or replace it. An index
// outside 0..kSoundCount-1 gives nullptr.
plat::SoundHandle* catalogueSound(int i) {
  if (i < 0 || i >= kSoundCount) return nullptr;
  return &(res.*kSounds[i].slot);
}

// Out of range gives an empty text, never null.
const char* catalogueSoundStem(int i) { return i >= 0 && i < kSoundCount ? kSounds[i].stem : ""; }

void loadCatalogue() {
  Resources& r = res;
  // Array fields decay to their first cell, and single handles are passed by address.
  const struct {
    const PictureGrid& grid;
    plat::ImageHandle* out;
  } pictures[] = {
      {pictureGrid("pat_player.png"), r.pat_player},
      {pictureGrid("pat_player_shot1a.png"), r.pat_player_shot1a},
      {pictureGrid("pat_player_shot1b.png"), r.pat_player_shot1b},
      {pictureGrid("pat_player_shot2a.png"), r.pat_player_shot2a},
      {pictureGrid("pat_player_shot2b.png"), r.pat_player_shot2b},
      {pictureGrid("pat_player_shot3a.png"), r.pat_player_shot3a},
      {pictureGrid("pat_player_shot3b.png"), r.pat_player_shot3b},
      {pictureGrid("pat_player_dash.png"), r.pat_player_dash},
      {pictureGrid("pat_bullet01.png"), r.pat_bullet01},
      {pictureGrid("pat_bullet02.png"), r.pat_bullet02},
      {pictureGrid("ef_chargeshot1.bmp"), r.ef_chargeshot1},
      {pictureGrid("chip_itembox.png"), r.chip_itembox},
      {pictureGrid("chip_cube.png"), r.chip_cube},
      {pictureGrid("pat_item.png"), r.pat_item},
      {pictureGrid("st_bullet.png"), r.st_bullet},
      {pictureGrid("st_life_bar.png"), r.st_life_bar},
      {pictureGrid("st_magic_bar.png"), r.st_magic_bar},
      {pictureGrid("st_exp_bar.png"), r.st_exp_bar},
      {pictureGrid("st_enemy_bar.png"), r.st_enemy_bar},
      {pictureGrid("st_level_bar.png"), r.st_level_bar},
      {pictureGrid("st_item.png"), r.st_item},
      {pictureGrid("st_itemicon.png"), r.st_itemicon},
      {pictureGrid("st_field_icon.png"), r.st_field_icon},
      {pictureGrid("st_font.png"), r.st_font},
      {pictureGrid("st_font2.png"), r.st_font2},
      {pictureGrid("st_font3.png"), r.st_font3},
      {pictureGrid("st_status1.png"), &r.st_status1},
      {pictureGrid("st_status2.png"), &r.st_status2},
      {pictureGrid("st_status3.png"), &r.st_status3},
      {pictureGrid("st_change_window.png"), r.st_change_window},
      {pictureGrid("st_cursor1.png"), &r.st_cursor1},
      {pictureGrid("st_cursor2.png"), &r.st_cursor2},
      {pictureGrid("st_budstate.png"), r.st_budstate},
      {pictureGrid("st_levelup.png"), &r.st_levelup},
      {pictureGrid("mask_candle.png"), &r.mask_candle},
      {pictureGrid("ef_shot1.bmp"), r.ef_shot1},
      {pictureGrid("ef_shot2.bmp"), r.ef_shot2},
      {pictureGrid("ef_shot3.bmp"), r.ef_shot3},
      {pictureGrid("ef_shot4.bmp"), r.ef_shot4},
      {pictureGrid("ef_shot5.bmp"), r.ef_shot5},
      {pictureGrid("ef_chargeshot.bmp"), r.ef_chargeshot},
      {pictureGrid("ef_charge1.bmp"), r.ef_charge1},
      {pictureGrid("ef_doublejump.bmp"), r.ef_doublejump},
      {pictureGrid("ef_bullet_change.bmp"), r.ef_bullet_change},
      {pictureGrid("st_star.png"), r.st_star},
      {pictureGrid("ef_hit01.bmp"), r.ef_hit01},
      {pictureGrid("ef_hit02.bmp"), r.ef_hit02},
      {pictureGrid("ef_hit03.bmp"), r.ef_hit03},
      {pictureGrid("ef_hit_blast.bmp"), r.ef_hit_blast},
      {pictureGrid("ef_sword_hit01.bmp"), r.ef_sword_hit01},
      {pictureGrid("ef_bom01.bmp"), r.ef_bom01},
      {pictureGrid("ef_block_break.bmp"), r.ef_block_break},
      {pictureGrid("ef_block_create.bmp"), r.ef_block_create},
  };
  // A destination shorter than its grid's count would be written past its end, so a field's array
  // length and its grid must change together.
  for (const auto& e : pictures) loadPicture(e.grid, e.out);

  // Effects stay in memory so that three copies can overlap.
  plat::setSoundLoadMode(0);
  for (const auto& s : kSounds) {
    TextBuffer path = dataPath("\\sound\\") + s.stem + ".wav";
    // Writes through the member pointer into res, in kSounds order.
    res.*s.slot = plat::loadSound(path.c_str(), 3);
  }
}

// This picture is outside both catalogue tables. loadCatalogue does not load it and
// missingCatalogueFiles does not check it, so it needs its own call.
void loadNeedleTrapPicture() {
  // \data\enemy_ニードルトラップ.png
  TextBuffer path = dataPath("\\data\\enemy_\203j\201[\203h\203\213\203g\203\211\203b\203v.png");
  res.enemy_needle_trap = plat::loadImage(path.c_str());
}

// Paths here use a UTF-8 folder and forward slashes, unlike the CP932 backslash paths used for
// loading. With the error_code overload, a path that cannot be examined counts as missing instead
// of throwing.
std::vector<std::string> missingCatalogueFiles(const std::string& utf8Dir) {
  namespace fs = std::filesystem;
  std::vector<std::string> missing;
  std::error_code ec;
  for (const PictureGrid& g : kPictureGrids) {
    const std::string rel = std::string("data/") + g.file;
    if (!fs::is_regular_file(fs::path(utf8Dir) / rel, ec)) missing.push_back(rel);
  }
  for (const auto& snd : kSounds) {
    const std::string rel = std::string("sound/") + snd.stem + ".wav";
    if (!fs::is_regular_file(fs::path(utf8Dir) / rel, ec)) missing.push_back(rel);
  }
  return missing;
}

void playSe(plat::SoundHandle h) { plat::playSound(h, 1, 1); }
