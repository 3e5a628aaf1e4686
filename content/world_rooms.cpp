// Rooms: compiles content/rooms/*.txt into map/<Room>.map, then draws each area's thumbnail sheet
// (one pixel per tile) from the map files that exist.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <vector>
#include "content/content.h"
#include "content/world_style.h"
#include "tools/lib/room_text.h"

namespace fs = std::filesystem;

namespace {

// Reads the file in binary mode so the bytes arrive unchanged. It returns false only when the file
// cannot be opened, and in that case out keeps its old value.
bool readWhole(const fs::path& p, std::string& out) {
  std::ifstream f(p, std::ios::binary);
  if (!f) return false;
  std::ostringstream ss;
  ss << f.rdbuf();
  out = ss.str();
  return true;
}

// Truncates any existing file before writing. The result is the stream state after the write, so
// both a failed open and a failed write report false.
bool writeWhole(const fs::path& p, const std::vector<uint8_t>& bytes) {
  std::ofstream f(p, std::ios::binary | std::ios::trunc);
  if (!f) return false;
  f.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  return bool(f);
}

// Thumbnail colour of one tile kind, in the area's own palette.
uint32_t thumbColour(const AreaStyle& s, int kind) {
  // The order of the tests matters. Kind 22 and kinds 20 and 23 are checked before the general
  // kind > 20 branch, so spikes, platforms and crumbling floors do not get the dark solid colour.
  // For example, kind 21 falls to the solid colour, while kinds 0 and 9..19 fall through to the
  // light passable colour.
  if (kind == 22) return rgb(200, 48, 40);                        // spikes
  if (kind >= 1 && kind <= 8) return rgb(240, 208, 80);            // icon spots
  if (kind == 20 || kind == 23) return safeColour(s.wood[2]);      // platforms, crumbling floors
  if (kind > 20) return safeColour(shadeColour(s.wall[1], 70));    // solid: dark, so the ways stand out
  return safeColour(mixColour(s.wall[3], 0xF0F0F0, 110));          // passable (hidden and secret too)
}

}  // namespace

// Returns 0 with nothing written when the rooms folder is missing. A file that fails to read,
// compile or write sets the result to 1, and the loop still carries on with the remaining files.
int writeRooms(const std::string& out, const std::string& src) {
  fs::path dir = fs::path(src) / "rooms";
  std::vector<fs::path> texts;
  std::error_code ec;
  // The error_code overloads keep a missing or unreadable folder from throwing; the loop then
  // simply sees no entries.
  if (fs::is_directory(dir, ec))
    for (const auto& e : fs::directory_iterator(dir, ec))
      if (e.is_regular_file() && e.path().extension() == ".txt") texts.push_back(e.path());
  std::sort(texts.begin(), texts.end());  // same order every run
  int rc = 0;
  for (const fs::path& t : texts) {
    std::string text, err;
    std::vector<uint8_t> bytes;
    // When readWhole fails, err is still empty, so the message carries only the file name.
    if (!readWhole(t, text) || compileRoomText(text, bytes, err) != 0) {
      std::fprintf(stderr, "lumi-content: %s: %s\n", t.filename().string().c_str(), err.c_str());
      rc = 1;
      continue;
    }
    // The output is named after the text file's stem, so Foo.txt becomes map/Foo.map. It is
    // written straight into out/map, and the folder is not created here.
    fs::path target = fs::path(out) / "map" / (t.stem().string() + ".map");
    if (!writeWhole(target, bytes)) {
      std::fprintf(stderr, "lumi-content: cannot write %s\n", target.string().c_str());
      rc = 1;
    }
  }
  return rc;
}

// Reads the .map files that writeRooms produced, so it has to run after it. Each room is drawn as
// a kRoomCols by kRoomRows block of the area sheet, placed by its 1-based column a and row b.
// Rooms whose file is absent keep the `missing` fill.
int writeThumbnails(const std::string& out) {
  int n = 0;
  const AreaStyle* styles = areaStyles(&n);
  int rc = 0;
  const uint32_t missing = rgb(12, 12, 16);
  // One RoomData lives on the heap and is reused by every parse.
  auto room = std::make_unique<RoomData>();  // large: parsed one at a time
  for (int i = 0; i < n; ++i) {
    const AreaStyle& s = styles[i];
    Canvas sheet(s.info().columns * kRoomCols, s.info().rows * kRoomRows, missing);
    for (int b = 1; b <= s.info().rows; ++b)
      for (int a = 1; a <= s.info().columns; ++a) {
        // For example, column 2 and row 3 give "<stem>_2-3".
        std::string name = std::string(s.info().stem) + "_" + std::to_string(a) + "-" + std::to_string(b);
        std::string text, err;
        if (!readWhole(fs::path(out) / "map" / (name + ".map"), text)) continue;
        std::vector<uint8_t> bytes(text.begin(), text.end());
        if (parseRoomBytes(bytes, *room, err) != 0) {
          std::fprintf(stderr, "lumi-content: %s.map: %s\n", name.c_str(), err.c_str());
          rc = 1;
          continue;
        }
        for (int r = 0; r < kRoomRows; ++r)
          for (int c = 0; c < kRoomCols; ++c) {
            int idx = room->grid[r][c];
            // Tile indices outside 0..255 are treated as kind 0.
            int kind = idx >= 0 && idx < 256 ? room->kinds[idx] : 0;
            // Index 0 is forced to kind 0, whatever kinds[0] holds. For example, a = 2 and c = 5
            // put the pixel at x = kRoomCols + 5.
            sheet.set((a - 1) * kRoomCols + c, (b - 1) * kRoomRows + r, thumbColour(s, idx == 0 ? 0 : kind));
          }
      }
    std::string path = out + "/data/MapData_" + s.info().stem + ".png";
    if (sheet.save(path) != 0) {
      std::fprintf(stderr, "lumi-content: cannot write %s\n", path.c_str());
      rc = 1;
    }
  }
  return rc;
}

// Every step runs even after an earlier one fails, and OR-ing the results gives 1 if any step
// failed. writeRooms has to come before writeThumbnails, because the thumbnails read the map files
// it writes.
int generateWorld(const PackPaths& p) {
  int rc = 0;
  rc |= writeTilesets(p.out);
  rc |= writeBackgrounds(p.out);
  rc |= writeBanners(p.out);
  rc |= writeRooms(p.out, p.src);
  rc |= writeThumbnails(p.out);
  return rc;
}
