// Scenario tests run the real program headless: a developer start (debug.ini) into a shipped room,
// a scripted pad, then the state file and screenshots it leaves behind. Positions come from the
// room texts in content/rooms, so a redesigned room moves the scenario with it.
#pragma once
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "state/grid_size.h"
#include "state/rule_names.h"
#include "tools/lib/room_text.h"
#include "test_scratch.h"

namespace scentest {

namespace fs = std::filesystem;

constexpr int kCols = kRoomCols, kRows = kRoomRows;  // the playable cells of a room

// Input from this frame on reaches the field: the developer start's fades are over well before.
constexpr int kLive = 120;

inline std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void writeFile(const fs::path& p, const std::string& bytes) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << bytes;
}

// The cell kinds of a shipped room text, read by the room compiler's own parser.
struct RoomText {
  std::string name;
  int kinds[256] = {};
  std::vector<std::vector<int>> grid;  // tile indices, row by row
  struct Object {
    int col, row, kind;
  };
  std::vector<Object> objects;
  bool slippery = false;

  static RoomText read(const std::string& name) {
    RoomText r;
    r.name = name;
    auto room = std::make_unique<RoomData>();
    std::string err;
    if (parseRoomText(slurp(fs::path(LUMI_SOURCE_DIR) / "content" / "rooms" / (name + ".txt")), *room, err) != 0)
      ADD_FAILURE() << "room text " << name << ": " << err;
    for (int i = 0; i < 256; ++i) r.kinds[i] = room->kinds[i];
    for (int row = 0; row < kGridRows; ++row) r.grid.emplace_back(room->grid[row], room->grid[row] + kGridCols);
    for (int i = 0; i < room->objectCount; ++i)
      r.objects.push_back({room->objects[i].column, room->objects[i].row, room->objects[i].value});
    r.slippery = room->areaFlags[kAreaSlippery] == 1;
    return r;
  }

  // Outside the room counts as open air.
  int kindAt(int col, int row) const {
    if (col < 0 || row < 0 || col >= kCols || row >= kRows || row >= static_cast<int>(grid.size())) return 0;
    return kinds[grid[row][col] & 255];
  }
  // Passable for the body: no solid, hidden or one-way cell.
  bool open(int col, int row) const { return kindAt(col, row) <= kTileSecret; }
  // Firm ground: solid, but neither spikes nor a crumbling floor.
  bool firm(int col, int row) const {
    const int k = kindAt(col, row);
    return isSolidKind(k) && k != kTileSpikes && k != kTileCrumbling;
  }
  // The 64 x 64 body with its top-left at cell (col, row) stands on firm ground.
  bool canStand(int col, int row) const {
    return open(col, row) && open(col + 1, row) && open(col, row + 1) && open(col + 1, row + 1) &&
           firm(col, row + 2) && firm(col + 1, row + 2);
  }
};

// Values of the state file, looked up by a dotted path ("player.velX"): the first key of that name
// after the enclosing object's key.
struct State {
  std::string json;

  size_t at(const std::string& path) const {
    size_t from = 0, dot;
    std::string rest = path;
    while ((dot = rest.find('.')) != std::string::npos) {
      from = json.find("\"" + rest.substr(0, dot) + "\":", from);
      if (from == std::string::npos) return from;
      rest = rest.substr(dot + 1);
    }
    const std::string key = "\"" + rest + "\":";
    size_t p = json.find(key, from);
    return p == std::string::npos ? p : p + key.size();
  }
  double num(const std::string& path) const {
    const size_t p = at(path);
    if (p == std::string::npos) {
      ADD_FAILURE() << "no " << path << " in the state file";
      return -1e9;
    }
    return std::strtod(json.c_str() + p, nullptr);
  }
  std::string str(const std::string& path) const {
    const size_t p = at(path);
    if (p == std::string::npos || json[p] != '"') {
      ADD_FAILURE() << "no text " << path << " in the state file";
      return {};
    }
    return json.substr(p + 1, json.find('"', p + 1) - p - 1);
  }
};

// A developer start: room and cell, maximum LP/MP 128, eight keys. No room: the title, as a player
// starts the program.
struct Start {
  std::string room;
  int col = 0, row = 0;
  bool doubleJump = false, airDash = false;
};

struct Outcome {
  int code = -1;
  std::string err;
  State state;
  std::vector<fs::path> shots;  // in the order asked for
};

class Scenario : public ::testing::Test {
 protected:
  fs::path dir;
  int runs = 0;

  void SetUp() override {
    dir = freshScratchDir("lumi_scen_");
  }
  void TearDown() override {
    if (!HasFailure()) fs::remove_all(dir);
  }

  // Runs the program for `frames` frames from a data folder of its own (the generated pack's
  // files plus a debug.ini), with `script` as its pad and screenshots of the frames in `shotFrames`.
  Outcome play(const Start& s, const std::string& script, int frames, const std::vector<int>& shotFrames = {}) {
    const fs::path run = dir / ("run" + std::to_string(runs++));
    const fs::path data = run / "data";
    fs::create_directories(data / "save");
    for (const char* sub : {"data", "sound", "map", "text"})
      fs::create_directory_symlink(fs::path(LUMI_PACK_DIR) / sub, data / sub);
    std::ostringstream ini;
    ini << "[DebugUse]\ndebug.iniを使用するか=1\nDEMOプレイするか=0\n[MapData]\nマップファイル=" << s.room
        << "\nX座標=" << s.col << "\nY座標=" << s.row
        << "\n[PlayerData]\nレベル=1\nライフポイント=128\nマジックポイント=128\n所持鍵数=8\n"
        << "ダブルジャンプON=" << (s.doubleJump ? 1 : 0) << "\nエアダッシュON=" << (s.airDash ? 1 : 0) << "\n";
    if (!s.room.empty()) writeFile(data / "debug.ini", plat::utf8ToCp932(ini.str()));
    writeFile(run / "input.txt", script);

    Outcome o;
    std::string cmd = std::string(LUMI_EXE) + " --data " + data.string() + " --headless --frames " +
                      std::to_string(frames) + " --input " + (run / "input.txt").string() + " --state-out " +
                      (run / "state.json").string();
    for (size_t i = 0; i < shotFrames.size(); ++i) {
      o.shots.push_back(run / ("shot" + std::to_string(i) + ".png"));
      cmd += " --screenshot " + std::to_string(shotFrames[i]) + ":" + o.shots.back().string();
    }
    cmd += " >/dev/null 2>" + (run / "stderr.txt").string();
    const int status = std::system(cmd.c_str());
    o.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    o.err = slurp(run / "stderr.txt");
    o.state.json = slurp(run / "state.json");
    return o;
  }
};

// Pixels of a written screenshot, 0x00RRGGBB, row-major 640 x 480 (empty when unreadable).
inline std::vector<uint32_t> screenshotPixels(const fs::path& png) {
  std::vector<uint32_t> px;
  if (startHeadlessLibrary() != 0) return px;
  const plat::ImageHandle img = plat::loadImage(plat::utf8ToCp932(png.string()).c_str());
  int w = 0, h = 0, pitch = 0;
  if (const uint32_t* p = img > 0 ? plat::imagePixels(img, &w, &h, &pitch) : nullptr) {
    if (w == plat::kScreenW && h == plat::kScreenH)
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) px.push_back(p[y * pitch + x] & 0xFFFFFFu);
  }
  if (img > 0) plat::deleteImage(img);
  plat::endLibrary();
  plat::setRunOptions(plat::RunOptions{});
  return px;
}

}  // namespace scentest
