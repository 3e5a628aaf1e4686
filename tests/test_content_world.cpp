// The pack's world: shipped rooms compile to the map files in the pack, hold the cells the game's
// fixed edits and start positions rely on, and meet their neighbours edge to edge; the area
// pictures have the sizes the game cuts and wraps.
#include <gtest/gtest.h>
#include <png.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>
#include "tools/lib/room_text.h"
#include "world/area_table.h"

namespace {

namespace fs = std::filesystem;

std::vector<uint8_t> slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

std::unique_ptr<RoomData> packRoom(const std::string& name) {
  auto room = std::make_unique<RoomData>();
  std::string err;
  std::vector<uint8_t> bytes = slurp(fs::path(LUMI_PACK_DIR) / "map" / (name + ".map"));
  if (bytes.empty() || parseRoomBytes(bytes, *room, err) != 0) {
    ADD_FAILURE() << name << ".map: " << (bytes.empty() ? "missing" : err);
    return nullptr;
  }
  return room;
}

int kindAt(const RoomData& r, int c, int row) { return r.kinds[r.grid[row][c]]; }
bool solid(const RoomData& r, int c, int row) { return kindAt(r, c, row) > 20; }
// A floor for a landing player: solid or a one-way platform.
bool floorAt(const RoomData& r, int c, int row) { return kindAt(r, c, row) >= 20; }

// A player standing with its top-left at pixel (x, y): both foot points on floor, body clear.
void expectStandsAt(const RoomData& r, int x, int y, const std::string& what) {
  int feetRow = (y + 64) / 32;
  EXPECT_EQ((y + 64) % 32, 0) << what << ": feet not on a cell boundary";
  EXPECT_TRUE(floorAt(r, (x + 18) / 32, feetRow) && floorAt(r, (x + 44) / 32, feetRow))
      << what << ": no floor under both feet";
  for (int py : {y + 8, y + 32, y + 56})
    for (int px : {x + 16, x + 47}) EXPECT_FALSE(solid(r, px / 32, py / 32)) << what << ": body inside a wall";
}

const std::vector<std::string>& shippedRooms() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> v;
    for (const auto& e : fs::directory_iterator(fs::path(LUMI_SOURCE_DIR) / "content" / "rooms"))
      if (e.path().extension() == ".txt") v.push_back(e.path().stem().string());
    std::sort(v.begin(), v.end());
    return v;
  }();
  return names;
}

TEST(ContentWorld, EveryShippedRoomCompilesToItsPackMapFile) {
  ASSERT_FALSE(shippedRooms().empty());
  for (const std::string& name : shippedRooms()) {
    std::vector<uint8_t> text = slurp(fs::path(LUMI_SOURCE_DIR) / "content" / "rooms" / (name + ".txt"));
    std::vector<uint8_t> bytes;
    std::string err;
    ASSERT_EQ(compileRoomText(std::string(text.begin(), text.end()), bytes, err), 0) << name << ": " << err;
    EXPECT_EQ(bytes, slurp(fs::path(LUMI_PACK_DIR) / "map" / (name + ".map"))) << name << ": pack is stale";
  }
}

// The tile indices the game's edit lists write mean the same in every shipped room.
TEST(ContentWorld, EditedTileIndicesHaveTheirKindsInEveryRoom) {
  struct { int index, kind; } const kFixed[] = {
      {1, 30}, {4, 20}, {6, 20}, {7, 5}, {20, 20}, {31, 30}, {176, 6}, {177, 6}, {178, 6}, {179, 6},
      {192, 6}, {208, 6}, {209, 6}};
  for (const std::string& name : shippedRooms()) {
    auto r = packRoom(name);
    if (!r) continue;
    for (const auto& f : kFixed) EXPECT_EQ(r->kinds[f.index], f.kind) << name << " tile " << f.index;
  }
}

TEST(ContentWorld, RoomsHoldTheCellsTheFixedEditsAndStartsNeed) {
  auto home1 = packRoom("Home_1-1"), home2 = packRoom("Home_1-2");
  auto prac11 = packRoom("Practice_1-1"), prac12 = packRoom("Practice_1-2");
  ASSERT_TRUE(home1 && home2 && prac11 && prac12);

  // The surface wall that boss 0 opens is a wall until then, and the way behind it has a floor.
  for (int row = 38; row <= 43; ++row) EXPECT_TRUE(solid(*home1, 64, row)) << "Home_1-1 (64, " << row << ")";
  EXPECT_TRUE(floorAt(*home1, 64, 44));
  EXPECT_EQ(kindAt(*home1, 51, 40), 7) << "home door";
  expectStandsAt(*home1, 1616, 1280, "Home_1-1 return trip");

  // Switch 0 of the cave: present, pressable, and the cells it opens are walls beside a floor.
  const RoomSwitch& sw = home2->switches[0];
  ASSERT_EQ(sw.flag, 1);
  EXPECT_LE(kindAt(*home2, sw.column, sw.row), 10);
  for (int c = 66; c <= 68; ++c)
    for (int row = 8; row <= 9; ++row) EXPECT_TRUE(solid(*home2, c, row)) << "Home_1-2 (" << c << ", " << row << ")";
  for (int c = 66; c <= 68; ++c) EXPECT_TRUE(floorAt(*home2, c, 10));
  EXPECT_FALSE(solid(*home2, 65, 8) || solid(*home2, 65, 9)) << "the opened gate cannot be walked to";

  // New game start and the tutorial entry from the home; the door cells stay free.
  expectStandsAt(*prac11, 128, 352, "new game start");
  expectStandsAt(*prac11, 112, 352, "tutorial entry");
  EXPECT_EQ(prac11->grid[11][2], 0);
  EXPECT_EQ(prac11->grid[12][2], 0);

  // The late-game blocks fill a real gap.
  EXPECT_EQ(prac12->grid[38][23], 0);
  EXPECT_EQ(prac12->grid[38][24], 0);
}

using Area = AreaInfo;
constexpr const AreaInfo (&kAreas)[kAreaCount] = kAreaTable;

std::unique_ptr<RoomData> roomIfShipped(const Area& a, int col, int row) {
  std::string name = std::string(a.prefix) + std::to_string(col) + "-" + std::to_string(row);
  if (!std::binary_search(shippedRooms().begin(), shippedRooms().end(), name)) return nullptr;
  return packRoom(name);
}

// Walking or falling out of a room enters its neighbour at the same row or column, so openings
// must line up. Whether a passage can be climbed is proven by the world check, which plays the
// player through it.
TEST(ContentWorld, NeighbouringRoomsMeetAtTheirEdges) {
  for (const Area& a : kAreas)
    for (int b = 1; b <= a.rows; ++b)
      for (int c = 1; c <= a.columns; ++c) {
        auto here = roomIfShipped(a, c, b);
        if (!here) continue;
        std::string at = std::string(a.prefix) + std::to_string(c) + "-" + std::to_string(b);
        if (auto east = roomIfShipped(a, c + 1, b)) {
          for (int row = 0; row < 47; ++row)
            EXPECT_EQ(solid(*here, 75, row), solid(*east, 0, row)) << at << " east edge, row " << row;
        }
        if (auto south = roomIfShipped(a, c, b + 1)) {
          for (int col = 0; col < 76; ++col)
            EXPECT_EQ(!solid(*here, col, 46), !solid(*south, col, 0)) << at << " south edge, column " << col;
        }
      }
}

struct Picture { int w = 0, h = 0; std::vector<uint32_t> px; };

Picture readPng(const fs::path& path) {
  Picture p;
  FILE* f = std::fopen(path.string().c_str(), "rb");
  if (!f) return p;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(f);
    return Picture{};
  }
  png_init_io(png, f);
  png_read_png(png, info, PNG_TRANSFORM_STRIP_16 | PNG_TRANSFORM_STRIP_ALPHA | PNG_TRANSFORM_EXPAND, nullptr);
  p.w = int(png_get_image_width(png, info));
  p.h = int(png_get_image_height(png, info));
  png_bytepp rows = png_get_rows(png, info);
  int channels = png_get_channels(png, info);
  for (int y = 0; y < p.h; ++y)
    for (int x = 0; x < p.w; ++x) {
      png_bytep q = rows[y] + x * channels;
      p.px.push_back(channels >= 3 ? uint32_t(q[0]) << 16 | uint32_t(q[1]) << 8 | q[2] : uint32_t(q[0]) * 0x010101u);
    }
  png_destroy_read_struct(&png, &info, nullptr);
  std::fclose(f);
  return p;
}

int channelDiff(uint32_t a, uint32_t b) {
  int d = 0;
  for (int s : {0, 8, 16}) d += std::abs(int((a >> s) & 0xFF) - int((b >> s) & 0xFF));
  return d;
}

TEST(ContentWorld, AreaPicturesHaveTheGameSizesAndBackgroundsWrap) {
  const fs::path data = fs::path(LUMI_PACK_DIR) / "data";
  for (const Area& a : kAreas) {
    std::string stem(a.prefix, std::strlen(a.prefix) - 1);
    Picture tiles = readPng(data / ("Tiles_" + stem + ".png"));
    EXPECT_EQ(tiles.w, 256) << stem;
    EXPECT_EQ(tiles.h, 896) << stem;
    Picture thumb = readPng(data / ("MapData_" + stem + ".png"));
    EXPECT_EQ(thumb.w, a.columns * kRoomCols) << stem;
    EXPECT_EQ(thumb.h, a.rows * kRoomRows) << stem;
    Picture banner = readPng(data / ("MapName_" + stem + ".png"));
    EXPECT_TRUE(banner.w > 0 && banner.w <= 624 && 442 + banner.h <= 480) << stem << " banner " << banner.w << "x" << banner.h;

    // Opaque and seamless: the wrap seams differ no more than neighbouring columns and rows do.
    Picture bg = readPng(data / ("bg_field_" + stem + ".png"));
    ASSERT_EQ(bg.w, 640) << stem;
    ASSERT_EQ(bg.h, 480) << stem;
    EXPECT_EQ(std::count(bg.px.begin(), bg.px.end(), 0x00FF00u), 0) << stem << " background has key pixels";
    auto at = [&](int x, int y) { return bg.px[size_t(y) * 640 + x]; };
    long inner = 0, seam = 0, innerRows = 0, seamRows = 0;
    for (int y = 0; y < 480; ++y) {
      seam += channelDiff(at(639, y), at(0, y));
      inner += channelDiff(at(319, y), at(320, y));
    }
    for (int x = 0; x < 640; ++x) {
      seamRows += channelDiff(at(x, 479), at(x, 0));
      innerRows += channelDiff(at(x, 239), at(x, 240));
    }
    EXPECT_LE(seam, 2 * inner + 480 * 6) << stem << " left/right seam";
    EXPECT_LE(seamRows, 2 * innerRows + 640 * 6) << stem << " top/bottom seam";
  }
}

// Thumbnail cells of shipped rooms carry the room; the others stay dark.
TEST(ContentWorld, ThumbnailsShowShippedRoomsOnly) {
  for (const Area& a : kAreas) {
    std::string stem(a.prefix, std::strlen(a.prefix) - 1);
    Picture thumb = readPng(fs::path(LUMI_PACK_DIR) / "data" / ("MapData_" + stem + ".png"));
    if (thumb.w != a.columns * kRoomCols || thumb.h != a.rows * kRoomRows) continue;  // reported above
    for (int b = 1; b <= a.rows; ++b)
      for (int c = 1; c <= a.columns; ++c) {
        auto room = roomIfShipped(a, c, b);
        int distinct = 0;
        uint32_t first = thumb.px[size_t((b - 1) * 47) * thumb.w + (c - 1) * 76];
        for (int y = 0; y < 47; ++y)
          for (int x = 0; x < 76; ++x)
            distinct += thumb.px[size_t((b - 1) * 47 + y) * thumb.w + (c - 1) * 76 + x] != first;
        if (room) {
          // Solid cells and open cells differ: a room with both must show both.
          EXPECT_GT(distinct, 0) << stem << " " << c << "-" << b;
        } else {
          EXPECT_EQ(distinct, 0) << stem << " " << c << "-" << b << " shows a room that is not shipped";
        }
      }
  }
}

}  // namespace
