// The world's look: one style per area (palette and wall texture), shared by the tilesets,
// backgrounds, banners and thumbnails.
#pragma once
#include <cstdint>
#include "content/canvas.h"
#include "world/area_table.h"

enum class WallLook { Earth, StoneBricks, CaveRock, Blocks, RedBricks, Metal, Ice, Sandstone, DarkStone, Void };

struct AreaStyle {
  AreaId area;            // its row of the game's area table: stem, name, size
  WallLook look;
  uint32_t wall[4];       // outline, shadow, base, light
  uint32_t top[3];        // surface material (grass, moss, slime, snow...): dark, base, light
  uint32_t accent[3];     // metal trims, crystals, lamps
  uint32_t wood[3];       // platforms and doors
  uint32_t sky[3];        // background: deep, mid, light (all dim)
  uint32_t seed;

  const AreaInfo& info() const { return areaInfo(area); }
};

// One style per area of the area table, in its order.
const AreaStyle* areaStyles(int* count);
const AreaStyle* areaStyleByStem(const char* stem);

// Colour helpers for the pixel art.
uint32_t mixColour(uint32_t a, uint32_t b, int t);  // t 0..255 from a to b
uint32_t shadeColour(uint32_t c, int percent);      // 100 = unchanged
// Never returns the colour key: nudges pure green one step.
inline uint32_t safeColour(uint32_t c) { return c == kKey ? 0x00FE00u : c; }

// One 32x32 cell of area wall texture at cell-local (x, y); seamless with itself.
uint32_t wallPixel(const AreaStyle& s, int x, int y, int variant);

// The pieces of the pack this folder writes (each 0 on success).
int writeTilesets(const std::string& out);
int writeBackgrounds(const std::string& out);
int writeBanners(const std::string& out);
// Compiles content/rooms/*.txt into map/*.map, then draws the area thumbnails from the map files.
int writeRooms(const std::string& out, const std::string& src);
int writeThumbnails(const std::string& out);

// In-memory pictures, for the generator and for previews.
Canvas drawTileset(const AreaStyle& s);
Canvas drawBackground(const AreaStyle& s);
