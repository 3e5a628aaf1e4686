// The save file. Every field in a fixed order, little-endian, then the sum of the contributions:
// counters count with their value, flags only when exactly 1, the play time not at all.
#include "save/save_file.h"

#include <cstring>
#include <vector>

#include "platform/platform.h"
#include "player/new_run.h"
#include "state/progress.h"
#include "world/area.h"

namespace {

constexpr size_t kMaxNameBytes = 255;
// Everything but the name's bytes: 17276 bytes before it, its zero byte, then 28 more.
constexpr size_t kFixedBytes = 17305;

int32_t flagCount(int32_t v) { return v == 1 ? 1 : 0; }
int32_t wrapAdd(int32_t a, int32_t b) { return int32_t(uint32_t(a) + uint32_t(b)); }
// The check counts the magic truncated toward zero; a stored value out of int32 range counts as
// the nearest end, so no file can make the conversion undefined.
int32_t magicContribution(double m) {
  if (!(m == m)) return 0;
  if (m >= 2147483647.0) return INT32_MAX;
  if (m <= -2147483648.0) return INT32_MIN;
  return int32_t(m);
}

// Walks the layout once for writing and once for reading: the same order, the same check.
struct Writer {
  std::string out;
  int32_t check = 0;
  void raw(const void* p, size_t n) { out.append(static_cast<const char*>(p), n); }
  void i32(int32_t v) {
    unsigned char b[4] = {uint8_t(v), uint8_t(uint32_t(v) >> 8), uint8_t(uint32_t(v) >> 16), uint8_t(uint32_t(v) >> 24)};
    raw(b, 4);
  }
  void value(int32_t& v) { i32(v); check = wrapAdd(check, v); }
  void flag(int32_t& v) { i32(v); check = wrapAdd(check, flagCount(v)); }
};

struct Reader {
  const unsigned char* p;
  size_t left;
  int32_t check = 0;
  bool ok = true;
  bool take(void* dst, size_t n) {
    if (!ok || left < n) return ok = false;
    std::memcpy(dst, p, n);
    p += n;
    left -= n;
    return true;
  }
  int32_t i32() {
    unsigned char b[4] = {};
    take(b, 4);
    return int32_t(uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24);
  }
  void value(int32_t& v) { v = i32(); check = wrapAdd(check, v); }
  // The game only ever writes 0 or 1 here; anything else is damage the check cannot see.
  void flag(int32_t& v) {
    v = i32();
    if (v != 0 && v != 1) ok = false;
    check = wrapAdd(check, flagCount(v));
  }
};

// The fields from progressFlags to itemFlags (everything before the name).
template <class IO>
void walkRecord(IO& io, GameProgress& g) {
  for (int32_t& v : g.progressFlags) io.value(v);
  for (auto& map : g.boxOpened)
    for (int32_t& v : map) io.flag(v);
  for (int m = 0; m < 200; ++m) {
    for (int32_t& v : g.switchUsed[m]) io.flag(v);
    io.flag(g.mapPieces[m]);
  }
  for (int32_t& v : g.eventFlags) io.flag(v);
  for (int32_t& v : g.bossFlags) io.flag(v);
  for (int32_t* v : {&g.maxLife, &g.maxMagic, &g.level, &g.experience, &g.magicRecoveryLevel, &g.defenseLevel})
    io.value(*v);
  for (int32_t& v : g.shotLevel) io.value(v);
  io.value(g.coins);
  io.value(g.keys);
  for (int32_t& v : g.itemFlags) io.flag(v);
}

TextBuffer slotFile(int32_t slot) {
  TextBuffer rel("\\save\\SaveData0");
  rel.append(std::to_string(slot).c_str()).append(".sav");
  return rel;
}
}  // namespace

// A read-only pack keeps its saves in the user's folder beside the settings; saves shipped in
// such a pack are still read until the player saves over them.
TextBuffer saveSlotPath(int32_t slot) {
  const TextBuffer rel = slotFile(slot);
  const TextBuffer path = savePath(rel.c_str());
  if (!fileExists(path) && fileExists(dataPath(rel.c_str()))) return dataPath(rel.c_str());
  return path;
}

std::string encodeProgress() {
  GameProgress& g = progress;
  Writer w;
  w.out.reserve(kFixedBytes + kMaxNameBytes);
  walkRecord(w, g);
  const char* name = g.currentMapName.c_str();
  int32_t n = int32_t(std::min(std::strlen(name), kMaxNameBytes));
  w.value(n);
  w.raw(name, size_t(n));
  w.raw("", 1);
  w.value(g.playerX);
  w.value(g.playerY);
  w.value(g.life);
  w.raw(&g.magic, 8);
  w.check = wrapAdd(w.check, magicContribution(g.magic));
  uint32_t play = g.playTimeMs;
  w.i32(int32_t(play));
  w.i32(w.check);
  return w.out;
}

int decodeProgress(const unsigned char* data, size_t size) {
  GameProgress& g = progress;
  Reader r{data, size};
  walkRecord(r, g);
  int32_t n = 0;
  r.value(n);
  // A name too long for its buffer, or one that is not a room of the world, marks the file as
  // damaged.
  bool ok = r.ok && n >= 0 && size_t(n) <= kMaxNameBytes;
  if (ok) {
    char name[kMaxNameBytes + 1] = {};
    ok = r.take(name, size_t(n) + 1);
    name[kMaxNameBytes] = 0;
    g.currentMapName.assign(name);
    ok = ok && roomOfTheWorld(name);
  }
  if (ok) {
    r.value(g.playerX);
    r.value(g.playerY);
    r.value(g.life);
    r.take(&g.magic, 8);
    r.check = wrapAdd(r.check, magicContribution(g.magic));
    g.playTimeMs = uint32_t(r.i32());
    const int32_t stored = r.i32();
    // Every save has exactly the length its name gives it.
    ok = r.ok && r.left == 0 && stored == r.check;
  }
  if (!ok) {
    startNewGame();
    return 0;
  }
  // A file's numbers may be anything its check adds up to; the rules' sums need them in range.
  holdToRuleRanges(g);
  playTimeMark = plat::tickCount();
  player.lifeTrail = g.life;
  player.playerXf = g.playerX;
  player.playerYf = g.playerY;
  return 1;
}

int saveGame(int32_t slot) {
  // Only the three slots have files; a stray slot number would leave a file no title lists.
  if (slot < kFirstSaveSlot || slot > kLastSaveSlot) return 0;
  const TextBuffer path = savePath(slotFile(slot).c_str());
  countPlayTime();
  plat::makeDirectory(savePath("\\save").c_str());
  const std::string bytes = encodeProgress();
  return plat::writeFileAtomic(path.c_str(), bytes.data(), bytes.size()) == 0 ? 1 : 0;
}

int loadGame(int32_t slot) {
  if (slot < kFirstSaveSlot || slot > kLastSaveSlot) return 0;
  const TextBuffer path = saveSlotPath(slot);
  // Never more than the longest file the layout allows.
  std::vector<unsigned char> bytes;
  const int got = plat::readWholeFile(path.c_str(), plat::FileKind::kSave, bytes);
  if (got == -1) return 0;
  if (got != 0) {
    // Longer than any save, or not a file at all: damaged.
    startNewGame();
    return 0;
  }
  return decodeProgress(bytes.data(), bytes.size());
}
