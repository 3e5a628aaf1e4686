// The end-of-run state as JSON. Field names are the records' own; doubles keep every bit (%.17g),
// so two runs with the same arguments give the same bytes.
#include "screens/state_out.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "app/core.h"
#include "app/input.h"
#include "app/settings.h"
#include "state/pools.h"
#include "platform/platform.h"
#include "state/progress.h"
#include "state/world_state.h"

namespace {

class Json {
 public:
  std::string out;

  void open(const char* name, char bracket) {
    key(name);
    out += bracket;
    first_ = true;
  }
  void close(char bracket) {
    out += bracket;
    first_ = false;
  }
  void num(const char* name, int64_t v) {
    key(name);
    out += std::to_string(v);
  }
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
  template <size_t R, size_t C>
  void table(const char* name, const int32_t (&a)[R][C]) {
    open(name, '[');
    for (const auto& row : a) ints(nullptr, row);
    close(']');
  }

 private:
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

void writeProgress(Json& j) {
  GameProgress& p = progress;
  j.open("progress", '{');
  j.ints("progressFlags", p.progressFlags);
  j.table("boxOpened", p.boxOpened);
  j.table("switchUsed", p.switchUsed);
  j.ints("mapPieces", p.mapPieces);
  j.ints("eventFlags", p.eventFlags);
  j.ints("bossFlags", p.bossFlags);
  j.num("maxLife", p.maxLife);
  j.num("maxMagic", p.maxMagic);
  j.num("level", p.level);
  j.num("experience", p.experience);
  j.num("magicRecoveryLevel", p.magicRecoveryLevel);
  j.num("defenseLevel", p.defenseLevel);
  j.ints("shotLevel", p.shotLevel);
  j.num("gatlingShotLevel", p.gatlingShotLevel());
  j.num("stormShotLevel", p.stormShotLevel());
  j.num("waveShotLevel", p.waveShotLevel());
  j.num("blastShotLevel", p.blastShotLevel());
  j.num("gravityShotLevel", p.gravityShotLevel());
  j.num("chargeShotLevel", p.chargeShotLevel());
  j.num("coins", p.coins);
  j.num("keys", p.keys);
  j.ints("itemFlags", p.itemFlags);
  j.str("currentMapName", plat::cp932ToUtf8(p.currentMapName.c_str()));
  j.num("playerX", p.playerX);
  j.num("playerY", p.playerY);
  j.num("life", p.life);
  j.dbl("magic", p.magic);
  j.num("playTimeMs", p.playTimeMs);
  j.close('}');
}

void writePlayer(Json& j) {
  const PlayerState& s = player;
  j.open("player", '{');
  j.dbl("playerXf", s.playerXf);
  j.dbl("playerYf", s.playerYf);
  j.dbl("velX", s.velX);
  j.dbl("velY", s.velY);
  j.num("facing", s.facing);
  j.num("airborne", s.airborne);
  j.num("crouching", s.crouching);
  j.num("dashState", s.dashState);
  j.num("airJumpSpent", s.airJumpSpent);
  j.num("airDashSpent", s.airDashSpent);
  j.num("airDashTimer", s.airDashTimer);
  j.num("platformPassRow", s.platformPassRow);
  j.num("ridingObject", s.ridingObject);
  j.num("pose", s.pose);
  j.num("animStep", s.animStep);
  j.num("animTick", s.animTick);
  j.ints("poseCells", s.poseCells);
  j.ints("poseTimes", s.poseTimes);
  j.num("loopFromOne", s.loopFromOne);
  j.num("trailCount", s.trailCount);
  j.open("trail", '[');
  for (const TrailRecord& t : s.trail) {
    j.open(nullptr, '{');
    j.num("x", t.x);
    j.num("y", t.y);
    j.num("cell", t.cell);
    j.num("facing", t.facing);
    j.num("visible", t.visible);
    j.close('}');
  }
  j.close(']');
  j.num("swordPhase", s.swordPhase);
  j.num("shotKind", s.shotKind);
  j.num("shotCooldown", s.shotCooldown);
  j.num("shotRequest", s.shotRequest);
  j.num("chargeCounter", s.chargeCounter);
  j.num("shootPose", s.shootPose);
  j.num("shootPoseTimer", s.shootPoseTimer);
  j.num("invincibleTimer", s.invincibleTimer);
  j.num("lifeTrail", s.lifeTrail);
  j.num("lifeTrailDelay", s.lifeTrailDelay);
  j.num("ailment", s.ailment);
  j.num("ailmentTimer", s.ailmentTimer);
  j.num("dead", s.dead);
  j.num("jumpCutBlock", s.jumpCutBlock);
  j.num("shotRingRequest", s.shotRingRequest);
  j.num("fieldAction", s.fieldAction);
  j.num("pendingCoins", s.pendingCoins);
  j.num("levelUpTimer", s.levelUpTimer);
  j.num("shotLatch", input.shotLatch);
  j.num("jumpLatch", input.jumpLatch);
  j.num("shotChangeLatch", input.shotChangeLatch);
  j.num("swordLatch", input.swordLatch);
  j.num("dashLatch", input.dashLatch);
  j.num("iconKind", s.iconKind);
  j.num("iconTimer", s.iconTimer);
  j.num("movingByInput", s.movingByInput);
  j.num("demoPlay", s.demoPlay);
  j.close('}');
}

void writeSettings(Json& j) {
  const ButtonMapping& m = input.mapping;
  j.open("settings", '{');
  j.num("windowed", settings.windowed);
  j.num("bgmVolume", settings.bgmVolume);
  j.num("shotChangeMethod", settings.shotChangeMethod);
  j.num("decide", m.decide);
  j.num("cancel", m.cancel);
  j.num("jump", m.jump);
  j.num("shot", m.shot);
  j.num("shotChange", m.shotChange);
  j.num("sword", m.sword);
  j.num("dash", m.dash);
  j.num("holdDown", m.holdDown);
  j.num("status", m.status);
  j.close('}');
}

void writePools(Json& j) {
  j.open("pools", '{');
  j.num("playerShotCount", pools.playerShotCount);
  j.num("enemyBulletCount", pools.enemyBulletCount);
  j.num("effectCount", pools.effectCount);
  j.num("enemyCount", pools.enemyCount);
  j.num("pickupCount", pools.pickupCount);
  j.num("timedTileCount", pools.timedTileCount);
  j.close('}');
}

}  // namespace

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
  j.out += "}\n";
  return j.out;
}

int writeStateFile(const char* utf8Path) {
  std::string text = stateJson();
  std::FILE* f = std::fopen(utf8Path, "wb");
  if (!f) return -1;
  bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
  ok = std::fclose(f) == 0 && ok;
  return ok ? 0 : -1;
}
