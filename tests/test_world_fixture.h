// A headless library, a scratch data folder as baseDir, and rooms written with the room compiler.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/core.h"
#include "app/music.h"
#include "state/pools.h"
#include "platform/platform.h"
#include "state/progress.h"
#include "screens/new_game.h"
#include "tools/lib/room_text.h"
#include "world/area.h"
#include "state/world_state.h"
#include "test_scratch.h"

namespace worldtest {

namespace fs = std::filesystem;

constexpr int kBlock = 1;  // tile index 1: solid (kind 24) in every test room

// A room whose bottom row is solid: kinds index -> index from 2 up, index 1 solid.
inline std::unique_ptr<RoomData> plainRoom() {
  auto r = std::make_unique<RoomData>();
  for (int i = 2; i < 256; ++i) r->kinds[i] = i;
  r->kinds[kBlock] = 24;
  for (int c = 0; c < 76; ++c) r->grid[46][c] = kBlock;
  return r;
}

inline std::vector<uint8_t> bytesOf(const RoomData& r) {
  std::vector<uint8_t> b;
  encodeRoom(r, b);
  return b;
}

class WorldFixture : public ::testing::Test {
 protected:
  fs::path dir;

  void SetUp() override {
    resetWorld();  // releases the pictures of the previous library before it is restarted
    ASSERT_EQ(startHeadlessLibrary(), 0) << plat::lastError();
    dir = freshScratchDir("lumi_world_");
    for (const char* sub : {"map", "data", "sound", "save", "text"}) fs::create_directories(dir / sub);
    baseDir.assign(plat::utf8ToCp932(dir.string()).c_str());
    stopMusic();
    startNewGame();
    core.screenCapture = plat::createSurface(plat::kScreenW, plat::kScreenH);
    core.transitionTarget = plat::createSurface(plat::kScreenW, plat::kScreenH);
    core.transitionRequest = core.suppressTransition = 0;
  }

  void TearDown() override {
    stopMusic();
    fs::remove_all(dir);
  }

  void writeBytes(const std::string& name, const std::vector<uint8_t>& b) {
    std::ofstream f(dir / "map" / (name + ".map"), std::ios::binary);
    f.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
  }
  void writeRoom(const std::string& name, const RoomData& r) { writeBytes(name, bytesOf(r)); }
  void writeRoom(const std::string& name) { writeRoom(name, *plainRoom()); }

  // A flat-colour picture under data/.
  void writePicture(const std::string& file, int w, int h) {
    std::vector<uint32_t> px(static_cast<size_t>(w) * h, 0xFF336699u);
    ASSERT_EQ(plat::savePng((dir / "data" / file).string().c_str(), px.data(), w, h), 0);
  }

  static int load(const char* name) {
    progress.currentMapName.assign(name);
    return loadArea();
  }

  static void placePlayer(int x, int y) {
    progress.playerX = x;
    progress.playerY = y;
    player.playerXf = x;
    player.playerYf = y;
  }
};

}  // namespace worldtest
