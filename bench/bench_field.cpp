// One whole field frame of the busiest shipped room (dark, blinking platforms, HUD, banner),
// drawn from the generated content pack. The frame budget is 16 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "app/core.h"
#include "app/input.h"
#include "app/resources.h"
#include "platform/platform.h"
#include "player/sword.h"
#include "screens/new_game.h"
#include "screens/startup.h"
#include "state/progress.h"
#include "world/area.h"
#include "screens/field_frame.h"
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

void BM_FieldFrameDarkRoom(benchmark::State& s) { fieldFrameOf(s, "Practice_2-2", 1200, 600); }
void BM_FieldFrameOpenRoom(benchmark::State& s) { fieldFrameOf(s, "Practice_2-1", 1200, 600); }

}  // namespace

BENCHMARK(BM_FieldFrameDarkRoom)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FieldFrameOpenRoom)->Unit(benchmark::kMicrosecond);
