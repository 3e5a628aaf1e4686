// One whole field frame of the busiest shipped room (dark, blinking platforms, HUD, banner), and the
// same room with every pool full, drawn from the generated content pack. The frame budget is 16 ms.
#include <benchmark/benchmark.h>

#include <string>

#include <cmath>

#include "app/core.h"
#include "app/input.h"
#include "app/resources.h"
#include "platform/platform.h"
#include "enemies/attacks.h"
#include "enemies/templates.h"
#include "items/pickups.h"
#include "player/shooting.h"
#include "player/sword.h"
#include "screens/new_game.h"
#include "screens/startup.h"
#include "state/progress.h"
#include "world/area.h"
#include "screens/field_frame.h"
#include "state/combat_state.h"
#include "state/hud_state.h"
#include "state/pools.h"
#include "state/world_state.h"

namespace {

bool enterRoom(const char* room, int x, int y) {
  static bool up = false;
  if (!up) {
    plat::RunOptions o;
    o.headless = true;
    plat::setRunOptions(o);
    if (plat::initLibrary() != 0) return false;
    baseDir.assign(plat::utf8ToCp932(LUMI_PACK_DIR).c_str());
    installGameServices();
    loadCatalogue();
    reloadEquipmentPictures();
    up = true;
  }
  startNewGame();
  progress.currentMapName.assign(room);
  progress.playerX = x;
  progress.playerY = y;
  player.playerXf = x;
  player.playerYf = y;
  for (int32_t& piece : progress.mapPieces) piece = 1;  // the mini-map is drawn too
  return loadArea() == 0;
}

void fieldFrameOf(benchmark::State& state, const char* room, int x, int y) {
  if (!enterRoom(room, x, y)) {
    state.SkipWithError("the content pack is missing; build the content target first");
    return;
  }
  for (auto _ : state) {
    input.padBits = 0;
    plat::clearScreen();
    fieldFrame();
    world.bannerTimer = 100;  // keep the banner on screen for every measured frame
    benchmark::DoNotOptimize(plat::backBuffer()[640 * 240 + 320]);
  }
  state.SetItemsProcessed(state.iterations());
}

// Every pool full in the dark room, through the game's own records: 128 enemies of set 12
// (a scale-5 boss-sized one, some see-through, some flashing from a hit), 1000 enemy bullets of
// every shape at many angles, 1000 player shots of every kind, 256 effects, 64 dropped pickups.
void fillPools() {
  loadEnemySet(12);  // eleven kinds, a boss among them (the dark room has no set of its own)
  clearAllPools();
  const int cx = world.cameraX, cy = world.cameraY;
  int kinds[kEnemyTemplates], kindCount = 0;
  for (int t = 0; t < 11; ++t)
    if (enemyTables.origins[t].kind >= 0 && enemyTables.enemyImages[t][0] > 0) kinds[kindCount++] = t;
  for (int i = 0; i < kMaxEnemies && kindCount > 0; ++i) {
    EnemyRecord& e = pools.enemies[i];
    e.x = cx + 8 + (i % 16) * 38;
    e.y = cy + 8 + (i / 16) * 40;
    e.posX = e.x;
    e.posY = e.y;
    placeEnemy(i, kinds[i % kindCount]);
    e.life = e.maxLife = 1000000;  // nothing dies mid-frame: every iteration draws the same
    e.dropChance = 100;
    e.facing = i % 2 ? 1 : -1;
    if (i % 8 == 3) e.alpha = 128;
    if (i % 6 == 1) e.hitStun = 4;
    if (i % 5 == 2) e.attackTimer = e.attackWait;  // fires this frame if the pool has room
    if (i == 0) {  // boss-sized
      e.scale = 5;
      for (int32_t* f : {&e.width, &e.height, &e.bodyLeft, &e.bodyTop, &e.bodyRight, &e.bodyBottom})
        *f *= 5;
      e.x = cx + 200;
      e.y = cy + 120;
      e.posX = e.x;
      e.posY = e.y;
    }
    pools.enemyCount += 1;
  }
  for (int i = 0; i < kMaxPickups; ++i) dropPickup(i % pools.enemyCount);
  for (int i = 0; i < kMaxBullets; ++i) {
    EnemyBullet& b = pools.bullets[i];
    const BulletShape look = bulletShapeOf(i % 18, i % 4);
    b.active = 1;
    b.posX = cx + (i * 37) % 620;
    b.posY = cy + (i * 53) % 460;
    b.angle = (i % 4 == 0) ? 0.0 : i * 0.0137;
    b.velX = 0.5 * std::cos(b.angle);
    b.velY = 0.5 * std::sin(b.angle);
    b.accelX = 0.0;
    b.accelY = look.accelY;
    b.burstMode = 0;
    b.cellColumn = look.cellColumn;
    b.cellRow = look.cellRow;
    b.damage = 1;
    b.hitEffect = 0;
    b.lifetime = 255;
    b.animFrame = b.animTimer = 0;
    pools.enemyBulletCount += 1;
  }
  constexpr int kTypes[] = {kTypeGatling, kTypeStorm, kTypeWave, kTypeBlast, kTypeGravity, kTypeCharge};
  for (int i = 0; i < kMaxShots; ++i) {
    PlayerShot& s = pools.shots[i];
    s = PlayerShot{};
    s.active = 1;
    s.shotType = kTypes[i % 6];
    s.colourVariant = (i / 6) % 3;
    s.posX = cx + (i * 41) % 600;
    s.posY = cy + (i * 29) % 440;
    s.velX = i % 3 ? 2.0 : -2.0;
    s.angle = i % 5 == 0 ? i * 0.021 : 0.0;
    s.lifetime = 200;
    s.damage = 1;
    s.waveTimer = 16;
    pools.playerShotCount += 1;
  }
  for (int i = 0; i < kMaxEffects; ++i)
    spawnEffect(i % 17, cx + (i * 23) % 600, cy + (i * 31) % 440, 1000, i % 3 ? i * 0.05 : 0.0,
                1.0 + (i % 4) * 0.25, i % 2);
}

// The field frame with full pools; the records are put back before every iteration.
void BM_FieldFrameStress(benchmark::State& state) {
  if (!enterRoom("Practice_2-2", 1200, 600)) {
    state.SkipWithError("the content pack is missing; build the content target first");
    return;
  }
  input.padBits = 0;
  plat::clearScreen();
  fieldFrame();  // places the camera
  player.invincibleTimer = 1000000;
  progress.life = progress.maxLife;
  fillPools();
  const Pools startPools = pools;
  const WorldState startWorld = world;
  const PlayerState startPlayer = player;
  const GameProgress startProgress = progress;
  const HudState startHud = hud;
  for (auto _ : state) {
    state.PauseTiming();
    pools = startPools;
    world = startWorld;
    player = startPlayer;
    progress = startProgress;
    hud = startHud;
    shotState = ShotState{};
    bossDefeat = BossDefeatState{};
    plat::seedRandom(7);
    world.bannerTimer = 100;
    input.padBits = 0;
    state.ResumeTiming();
    plat::clearScreen();
    fieldFrame();
    benchmark::DoNotOptimize(plat::backBuffer()[640 * 240 + 320]);
  }
  state.counters["bullets"] = pools.enemyBulletCount;
  state.counters["shots"] = pools.playerShotCount;
  state.counters["enemies"] = pools.enemyCount;
  state.counters["effects"] = pools.effectCount;
  state.counters["pickups"] = pools.pickupCount;
  state.SetItemsProcessed(state.iterations());
}

void BM_FieldFrameDarkRoom(benchmark::State& s) { fieldFrameOf(s, "Practice_2-2", 1200, 600); }
void BM_FieldFrameOpenRoom(benchmark::State& s) { fieldFrameOf(s, "Practice_2-1", 1200, 600); }

}  // namespace

BENCHMARK(BM_FieldFrameDarkRoom)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FieldFrameOpenRoom)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FieldFrameStress)->Unit(benchmark::kMicrosecond);
