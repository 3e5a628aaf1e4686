// The end-of-run state as JSON. Field names are the records' own; doubles keep every bit (%.17g),
// so two runs with the same arguments give the same bytes.
#include "screens/state_out.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string_view>

#include "app/core.h"
#include "app/input.h"
#include "app/settings.h"
#include "enemies/templates.h"
#include "state/combat_state.h"
#include "state/pools.h"
#include "platform/platform.h"
#include "state/progress.h"
#include "state/world_state.h"

namespace {

// Appends JSON text to out without a nesting stack. first_ alone decides whether a comma goes
// before the next item. A null name writes an unnamed array element.
class Json {
 public:
  std::string out;

  // Setting first_ makes the container's first member go without a comma.
  void open(const char* name, char bracket) {
    key(name);
    out += bracket;
    first_ = true;
  }
  // Setting first_ to false makes the next sibling in the parent get its comma; an empty container
  // still closes as [] or {}.
  void close(char bracket) {
    out += bracket;
    first_ = false;
  }
  void num(const char* name, int64_t v) {
    key(name);
    out += std::to_string(v);
  }
  // %.17g keeps enough significant digits to round-trip any double; NaN and the infinities become
  // null.
  void dbl(const char* name, double v) {
    key(name);
    if (!std::isfinite(v)) {
      out += "null";  // JSON has no infinities
      return;
    }
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.17g", v);
    out += buf;
  }
  void str(const char* name, const std::string& s) {
    key(name);
    out += '"';
    for (unsigned char c : s) {
      if (c == '"' || c == '\\') {
        out += '\\';
        out += static_cast<char>(c);
      } else if (c < 0x20) {
        char buf[8];
        std::snprintf(buf, sizeof buf, "\\u%04x", c);
        out += buf;
      } else {
        out += static_cast<char>(c);
      }
    }
    out += '"';
  }
  template <size_t N>
  void ints(const char* name, const int32_t (&a)[N]) {
    open(name, '[');
    for (int32_t v : a) num(nullptr, v);
    close(']');
  }
  // Writes one inner array per row; a 2×3 table becomes [[a,b,c],[d,e,f]].
  template <size_t R, size_t C>
  void table(const char* name, const int32_t (&a)[R][C]) {
    open(name, '[');
    for (const auto& row : a) ints(nullptr, row);
    close(']');
  }

 private:
  // Starts true so the first member after stateJson's opening brace gets no comma.
  bool first_ = true;
  // Writes the separator and, inside an object, the member name.
  void key(const char* name) {
    if (!first_) out += ',';
    first_ = false;
    if (name) {
      out += '"';
      out += name;
      out += "\":";
    }
  }
};

// Writes one field of a record by its type: numbers, texts, arrays and nested records.
struct FieldWriter {
  Json& j;
  void operator()(const char* name, int32_t v) const { j.num(name, v); }
  void operator()(const char* name, uint32_t v) const { j.num(name, v); }
  void operator()(const char* name, double v) const { j.dbl(name, v); }
  void operator()(const char* name, const TextBuffer& t) const { j.str(name, plat::cp932ToUtf8(t.c_str())); }
  template <size_t N>
  void operator()(const char* name, int32_t (&a)[N]) const { j.ints(name, a); }
  template <size_t R, size_t C>
  void operator()(const char* name, int32_t (&a)[R][C]) const { j.table(name, a); }
  template <class Record, size_t N>
  void operator()(const char* name, Record (&a)[N]) const {
    j.open(name, '[');
    for (Record& r : a) {
      j.open(nullptr, '{');
      forEachField(r, *this);
      j.close('}');
    }
    j.close(']');
  }
};

void writeProgress(Json& j) {
  GameProgress& p = progress;
  const FieldWriter w{j};
  j.open("progress", '{');
  // The six per-shot levels are inserted right after the shotLevel array, so they keep that place
  // in the output order.
  forEachField(p, [&](const char* name, auto& v) {
    w(name, v);
    if (std::string_view(name) == "shotLevel") {  // the six levels by their own names too
      j.num("gatlingShotLevel", p.gatlingShotLevel());
      j.num("stormShotLevel", p.stormShotLevel());
      j.num("waveShotLevel", p.waveShotLevel());
      j.num("blastShotLevel", p.blastShotLevel());
      j.num("gravityShotLevel", p.gravityShotLevel());
      j.num("chargeShotLevel", p.chargeShotLevel());
    }
  });
  j.close('}');
}

void writePlayer(Json& j) {
  const FieldWriter w{j};
  j.open("player", '{');
  forEachField(player, [&](const char* name, auto& v) {
    w(name, v);
    // The input latches are written into the player object right after levelUpTimer.
    if (std::string_view(name) == "levelUpTimer") {  // the held-button latches, kept by input
      j.num("shotLatch", input.shotLatch);
      j.num("jumpLatch", input.jumpLatch);
      j.num("shotChangeLatch", input.shotChangeLatch);
      j.num("swordLatch", input.swordLatch);
      j.num("dashLatch", input.dashLatch);
    }
  });
  j.close('}');
}

void writeSettings(Json& j) {
  const FieldWriter w{j};
  j.open("settings", '{');
  forEachField(settings, w);
  // The key mapping's fields join the settings object as flat members.
  forEachField(input.mapping, w);
  j.close('}');
}

void writePools(Json& j) {
  const FieldWriter w{j};
  j.open("pools", '{');
  forEachCounter(pools, w);
  j.close('}');
}

void writeEnemies(Json& j) {
  j.open("enemies", '[');
  for (int slot = 0; slot < kMaxEnemies; ++slot) {
    const EnemyRecord& e = pools.enemies[slot];
    // Only living enemies are written, with their slot index, so the gaps between slots remain
    // visible.
    if (e.life <= 0) continue;
    // A templateSlot outside 0..kEnemyTemplates−1 falls back to a default-constructed origin
    // instead of indexing the table.
    const EnemyTemplateOrigin origin =
        e.templateSlot >= 0 && e.templateSlot < kEnemyTemplates ? enemyTables.origins[e.templateSlot] : EnemyTemplateOrigin{};
    j.open(nullptr, '{');
    j.num("slot", slot);
    j.str("kind", templateKindName(e.templateSlot));
    j.num("variant", origin.variant);
    j.num("x", e.x);
    j.num("y", e.y);
    j.num("width", e.width);
    j.num("height", e.height);
    j.num("life", e.life);
    j.num("level", e.level);
    j.num("bossIndex", e.bossIndex);
    j.num("behaviour", e.behaviour);
    j.num("spawned", e.spawned);
    j.close('}');
  }
  j.close(']');
}

void writeBoss(Json& j) {
  const FieldWriter w{j};
  j.open("boss", '{');
  forEachField(bossDefeat, w);
  j.close('}');
}

void writePickups(Json& j) {
  j.open("pickups", '[');
  // Only active pickups are written, without their slot index.
  for (const Pickup& p : pools.pickups) {
    if (!p.active) continue;
    j.open(nullptr, '{');
    j.num("kind", p.kind);
    j.num("x", p.x);
    j.num("y", p.y);
    j.close('}');
  }
  j.close(']');
}

}  // namespace

// The members always come in this fixed order and the text ends with a newline, so the same state
// always gives the same bytes.
std::string stateJson() {
  Json j;
  j.out += '{';
  j.num("frame", plat::presentedFrames());
  j.num("scene", core.scene);
  j.str("currentMapName", plat::cp932ToUtf8(progress.currentMapName.c_str()));
  j.num("mapId", world.mapId);
  j.num("cameraX", world.cameraX);
  j.num("cameraY", world.cameraY);
  writeProgress(j);
  writePlayer(j);
  writeSettings(j);
  writePools(j);
  writeEnemies(j);
  writePickups(j);
  j.num("saveSlot", core.currentSaveSlot);
  writeBoss(j);
  j.out += "}\n";
  return j.out;
}

int writeStateFile(const char* utf8Path) {
  // A null path returns -1 before any JSON is built.
  if (!utf8Path) return -1;
  const std::string text = stateJson();
  // The whole text is built first and then handed over in a single atomic write.
  return plat::writeHostFileAtomic(utf8Path, text.data(), text.size());
}
