// Every picture the game cuts into cells, with its grid and cell size: the resource catalogue loads
// by it, the content generator draws to it and the tests check the pack against it.
#pragma once
#include <string_view>

struct PictureGrid {
  const char* file;  // under \data\ (UTF-8; the one Japanese name is converted where loaded)
  int count;         // cells the game cuts; 0 = loaded whole
  int columns, rows;
  int w, h;          // cell size; for a whole picture its exact size, 0 = any size
};

inline constexpr PictureGrid kPictureGrids[] = {
    {"circle_logo.png", 0, 1, 1, 640, 480},
    {"pat_player.png", 19, 5, 4, 64, 64},
    {"pat_player_shot1a.png", 19, 5, 4, 64, 64},
    {"pat_player_shot1b.png", 19, 5, 4, 64, 64},
    {"pat_player_shot2a.png", 19, 5, 4, 64, 64},
    {"pat_player_shot2b.png", 19, 5, 4, 64, 64},
    {"pat_player_shot3a.png", 19, 5, 4, 64, 64},
    {"pat_player_shot3b.png", 19, 5, 4, 64, 64},
    {"pat_player_dash.png", 14, 4, 4, 64, 64},
    {"pat_bullet01.png", 42, 6, 7, 24, 24},
    {"pat_bullet02.png", 96, 12, 8, 24, 24},
    {"ef_chargeshot1.bmp", 4, 4, 1, 128, 64},
    {"ef_chargeshot2.bmp", 4, 4, 1, 128, 64},
    {"ef_chargeshot3.bmp", 4, 4, 1, 128, 64},
    {"chip_itembox.png", 4, 4, 1, 32, 32},
    {"chip_cube.png", 18, 6, 3, 32, 32},
    {"pat_item.png", 42, 6, 7, 32, 32},
    {"st_bullet.png", 5, 5, 1, 32, 32},
    {"st_life_bar.png", 6, 6, 1, 8, 19},
    {"st_magic_bar.png", 7, 7, 1, 8, 14},
    {"st_exp_bar.png", 4, 4, 1, 8, 14},
    {"st_enemy_bar.png", 6, 6, 1, 8, 15},
    {"st_level_bar.png", 6, 6, 1, 5, 24},
    {"st_item.png", 2, 2, 1, 24, 24},
    {"st_itemicon.png", 48, 16, 3, 32, 32},
    {"st_field_icon.png", 8, 8, 1, 32, 32},
    {"st_font.png", 11, 11, 1, 12, 18},
    {"st_font2.png", 14, 14, 1, 7, 9},
    {"st_font3.png", 11, 11, 1, 12, 15},
    {"st_status1.png", 0, 1, 1, 0, 0},
    {"st_status2.png", 0, 1, 1, 0, 0},
    {"st_status3.png", 0, 1, 1, 0, 0},
    {"st_change_window.png", 2, 1, 2, 192, 192},
    {"st_cursor1.png", 0, 1, 1, 0, 0},
    {"st_cursor2.png", 0, 1, 1, 48, 48},  // frames a 32x32 icon from 8 px up and left
    {"st_budstate.png", 6, 3, 2, 64, 32},
    {"st_levelup.png", 0, 1, 1, 91, 26},  // grows into (sx-13, sy-18)..(sx+78, sy+8)
    {"mask_candle.png", 0, 1, 1, 480, 480},
    {"ef_shot1.bmp", 8, 8, 1, 40, 40},
    {"ef_shot2.bmp", 8, 8, 1, 40, 40},
    {"ef_shot3.bmp", 8, 8, 1, 40, 40},
    {"ef_shot4.bmp", 8, 8, 1, 40, 40},
    {"ef_shot5.bmp", 8, 8, 1, 40, 40},
    {"ef_chargeshot.bmp", 12, 8, 2, 80, 80},
    // Start-up cuts 96x96 cells; the equipment reload cuts the same picture's top left as 64x64
    // cells for the lower charge levels (kChargeGlowSmall).
    {"ef_charge1.bmp", 15, 5, 3, 96, 96},
    {"ef_charge2.bmp", 15, 5, 3, 96, 96},
    {"ef_doublejump.bmp", 8, 4, 2, 96, 16},
    {"ef_bullet_change.bmp", 16, 16, 1, 40, 40},
    {"st_star.png", 6, 6, 1, 32, 32},
    {"ef_hit01.bmp", 8, 8, 1, 24, 24},
    {"ef_hit02.bmp", 16, 13, 2, 48, 48},
    {"ef_hit03.bmp", 12, 5, 3, 128, 128},
    {"ef_hit_blast.bmp", 16, 8, 2, 80, 80},
    {"ef_sword_hit01.bmp", 8, 8, 1, 80, 80},
    {"ef_bom01.bmp", 24, 8, 3, 80, 80},
    {"ef_block_break.bmp", 16, 8, 2, 48, 48},
    {"ef_block_create.bmp", 16, 8, 2, 64, 64},
    {"enemy_ニードルトラップ.png", 0, 1, 1, 32, 32},
    {"pat_player_sword1.png", 8, 2, 4, 128, 64},
    {"pat_player_sword2.png", 8, 2, 4, 128, 64},
    {"pat_player_sword_jump1.png", 8, 2, 4, 96, 64},
    {"pat_player_sword_jump2.png", 8, 2, 4, 96, 64},
    {"pat_player_sword_squats1.png", 8, 2, 4, 96, 64},
    {"pat_player_sword_squats2.png", 8, 2, 4, 96, 64},
    {"st_gameover.png", 0, 1, 1, 0, 0},
    // Message windows: frame over body, each cell the window's size.
    {"st_msg_window01.png", 2, 1, 2, 544, 160},
    {"st_msg_window02.png", 2, 1, 2, 480, 104},
    {"st_msg_window03.png", 2, 1, 2, 480, 104},
    // Title: far and near layers (scrolled and wrapped), logo, menu window frame and body.
    {"bg_title05.png", 0, 1, 1, 640, 480},
    {"bg_title01.png", 0, 1, 1, 640, 480},
    {"bg_title03.png", 0, 1, 1, 552, 272},
    {"st_title_window01.png", 0, 1, 1, 288, 168},
    {"st_title_window02.png", 0, 1, 1, 288, 168},
    // Home: the room, and the menu window's frame and body over it.
    {"bg_home01.png", 0, 1, 1, 640, 480},
    {"st_home_window01.png", 0, 1, 1, 608, 416},
    {"st_home_window02.png", 0, 1, 1, 608, 416},
    // The shop: the room and its keeper (named by the shop scripts), the window's frame and body.
    {"bg_shop01.png", 0, 1, 1, 640, 480},
    {"chara_shop01.png", 0, 1, 1, 240, 320},
    {"st_shop_window01.png", 0, 1, 1, 608, 416},
    {"st_shop_window02.png", 0, 1, 1, 608, 416},
    // The settings window: frame over body, 480x320 at (80, 80).
    {"st_config_window.png", 2, 1, 2, 480, 320},
    // The status window (the item menu's page) and the map window, drawn whole under what they show.
    {"st_menu_window.png", 0, 1, 1, 640, 480},
    {"st_map_window.png", 0, 1, 1, 640, 480},
    // The records' background, also the ending's last page.
    {"bg_score.png", 0, 1, 1, 640, 480},
    // The opening: six pages of two pictures each; the ending's eight pictures.
    {"bg_opening1-1.png", 0, 1, 1, 640, 480},
    {"bg_opening1-2.png", 0, 1, 1, 640, 480},
    {"bg_opening2-1.png", 0, 1, 1, 640, 480},
    {"bg_opening2-2.png", 0, 1, 1, 640, 480},
    {"bg_opening3-1.png", 0, 1, 1, 640, 480},
    {"bg_opening3-2.png", 0, 1, 1, 640, 480},
    {"bg_opening4-1.png", 0, 1, 1, 640, 480},
    {"bg_opening4-2.png", 0, 1, 1, 640, 480},
    {"bg_opening5-1.png", 0, 1, 1, 640, 480},
    {"bg_opening5-2.png", 0, 1, 1, 640, 480},
    {"bg_opening6-1.png", 0, 1, 1, 640, 480},
    {"bg_opening6-2.png", 0, 1, 1, 640, 480},
    {"bg_ending_01.png", 0, 1, 1, 640, 480},
    {"bg_ending_02.png", 0, 1, 1, 640, 480},
    {"bg_ending_03.png", 0, 1, 1, 640, 480},
    {"bg_ending_04.png", 0, 1, 1, 640, 480},
    {"bg_ending_05.png", 0, 1, 1, 640, 480},
    {"bg_ending_06.png", 0, 1, 1, 640, 480},
    {"bg_ending_07.png", 0, 1, 1, 640, 480},
    {"bg_ending_08.png", 0, 1, 1, 640, 480},
};

// The low charge levels' glow: ef_charge1's animation as 64x64 cells in its top left.
inline constexpr PictureGrid kChargeGlowSmall = {"ef_charge1.bmp", 15, 5, 3, 64, 64};

// The grid of a catalogue picture, or nullptr.
constexpr const PictureGrid* findPictureGrid(std::string_view file) {
  for (const PictureGrid& g : kPictureGrids)
    if (file == g.file) return &g;
  return nullptr;
}
// The same at compile time: naming a picture that is not listed does not compile. No pointer is
// compared with null here: g++'s sanitizer checks make that comparison non-constant.
consteval const PictureGrid& pictureGrid(std::string_view file) {
  for (const PictureGrid& g : kPictureGrids)
    if (file == g.file) return g;
  throw "not in the picture catalogue";
}
