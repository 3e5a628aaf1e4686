// Strict reader of the binary room file.
#include "world/room_file.h"

#include <cstring>

namespace {

// A cursor over the data. Each read checks what is left first, so no read passes the end.
struct Reader {
  const uint8_t* p;
  size_t left;
  bool take(int32_t& v) {
    if (left < 4) return false;
    // Little-endian: the bytes 01 02 00 00 read as 513.
    v = static_cast<int32_t>(static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                             static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24);
    p += 4;
    left -= 4;
    return true;
  }
};

bool readName(Reader& r, std::string& out, const char* what, std::string& err, bool strict) {
  int32_t len;
  if (!r.take(len)) {
    err = std::string("truncated before the ") + what + " name length";
    return false;
  }
  if (len < 0 || len > kMaxRoomName) {
    err = std::string(what) + " name length " + std::to_string(len) + " outside 0..255";
    return false;
  }
  // A stored name is its length plus one terminating byte: length 5 takes 6 bytes.
  size_t n = static_cast<size_t>(len) + 1;
  if (r.left < n) {
    err = std::string("truncated in the ") + what + " name";
    return false;
  }
  const char* s = reinterpret_cast<const char*>(r.p);
  size_t used = strnlen(s, n);  // ends at the first NUL; a missing terminator is supplied
  // Strict mode requires the first NUL to sit exactly at the length, so a dump can write the name
  // back unchanged.
  if (strict && (used != static_cast<size_t>(len) || s[len] != 0)) {
    err = std::string(what) + " name is not " + std::to_string(len) + " bytes and a NUL";
    return false;
  }
  out.assign(s, used);
  r.p += n;
  r.left -= n;
  return true;
}

bool readInts(Reader& r, int32_t* v, int count, const char* what, std::string& err) {
  for (int i = 0; i < count; ++i)
    if (!r.take(v[i])) {
      err = std::string("truncated in the ") + what;
      return false;
    }
  return true;
}

bool readList(Reader& r, int32_t& count, RoomEntry* entries, int limit, const char* what,
              std::string& err) {
  if (!r.take(count)) {
    err = std::string("truncated before the ") + what + " count";
    return false;
  }
  // A count outside 0..limit is refused before any entry is read, so the entry table never
  // receives more entries than it holds.
  if (count < 0 || count > limit) {
    err = std::string(what) + " count " + std::to_string(count) + " outside 0.." + std::to_string(limit);
    // The count is reset so the out-of-range value is not left in the output.
    count = 0;
    return false;
  }
  for (int i = 0; i < count; ++i) {
    int32_t v[3];
    if (!readInts(r, v, 3, what, err)) return false;
    entries[i] = RoomEntry{v[0], v[1], v[2]};
  }
  return true;
}

}  // namespace

int parseRoomFile(const uint8_t* data, size_t size, RoomData& out, std::string& err, bool strict) {
  // A null data pointer is read as empty data, so parsing fails at the format word.
  Reader r{data, data ? size : 0};
  if (!r.take(out.format)) {
    err = "truncated before the format word";
    return -1;
  }
  if (!readName(r, out.tileset, "tileset", err, strict) ||
      !readName(r, out.background, "background", err, strict) ||
      !readName(r, out.music, "music", err, strict))
    return -1;
  // The grid is stored row by row, kGridCols words per row, in the same [row][column] order as
  // grid.
  for (int row = 0; row < kGridRows; ++row)
    if (!readInts(r, out.grid[row], kGridCols, "tile grid", err)) return -1;
  if (!readInts(r, out.kinds, 256, "kind table", err)) return -1;
  if (!readList(r, out.enemyCount, out.enemies, kMaxRoomEnemies, "enemy", err)) return -1;
  if (!readInts(r, out.spawnable, 9, "spawn flags", err)) return -1;
  if (!readInts(r, &out.enemySet, 1, "enemy set", err)) return -1;
  if (!readList(r, out.boxCount, out.boxes, kMaxRoomBoxes, "box", err)) return -1;
  // Five switches follow, with no count in front of them.
  for (auto& s : out.switches) {
    int32_t v[3];
    if (!readInts(r, v, 3, "switches", err)) return -1;
    s = RoomSwitch{v[0], v[1], v[2]};
  }
  if (!readList(r, out.objectCount, out.objects, kMaxRoomObjects, "moving object", err)) return -1;
  if (!readInts(r, out.areaFlags, 8, "area flags", err)) return -1;
  if (strict && r.left != 0) {
    err = std::to_string(r.left) + " bytes after the area flags";
    return -1;
  }
  return 0;
}

int plainFileName(const char* name) {
  const auto* s = reinterpret_cast<const unsigned char*>(name);
  for (size_t i = 0; s[i]; ++i) {
    unsigned c = s[i];
    // For a CP932 lead byte, the next byte belongs to the same character and is skipped, unless
    // the string ends there.
    if ((c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC)) {
      if (s[i + 1]) ++i;  // the trail byte may be any value, 0x5C included
      continue;
    }
    if (c == '/' || c == '\\' || c == ':') return 0;
    // Any ".." is refused, not only a whole path part: "a..b" fails too.
    if (c == '.' && s[i + 1] == '.') return 0;
  }
  return 1;
}
