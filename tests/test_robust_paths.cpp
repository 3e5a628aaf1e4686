// Names read from files never reach outside the data folder. Sentinel files sit beside the data
// folder and in its root; inotify reports any open of them, through the real file layer.
// Names from move, message and shop scripts and from saves are added here when those readers land.
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "app/core.h"
#include "app/music.h"
#include "player/developer_start.h"
#include "state/progress.h"
#include "state/world_state.h"
#include "test_world_fixture.h"
#include "world/area.h"

namespace {

namespace fs = std::filesystem;

// Hostile names, written for a path that starts in a subfolder of the data folder (data\, map\ or
// sound\); SENTINEL is replaced by the sentinel's stem. The outside folder is two levels up.
const std::vector<std::string> kHostile = {
    "..",
    "../",
    "..\\",
    "../../outside/SENTINEL",
    "..\\..\\outside\\SENTINEL",
    "../SENTINEL",
    "..\\SENTINEL",
    "ok/../../../outside/SENTINEL",
    "ok\\..\\..\\..\\outside\\SENTINEL",
    "ABS/outside/SENTINEL",                // ABS: the scratch folder's absolute path
    "C:..\\..\\outside\\SENTINEL",
    "C:\\outside\\SENTINEL",
    "C:/outside/SENTINEL",
    std::string("ok\0../../outside/SENTINEL", 26),
    std::string(300, 'a') + "/../../outside/SENTINEL",
    std::string(200, '/') + "../../outside/SENTINEL",
    "\x81..\\..\\outside\\SENTINEL",      // a lead byte hiding the first dot
    "\x81/\x81..\x81/\x81..\x81/outside/SENTINEL",  // lead bytes hiding separators and dots
    "\x83\\..\\..\\outside\\SENTINEL",    // a real double-byte character ending in 0x5C
    "\xff\xfe../../outside/SENTINEL",
    "SENTINEL\\",
    "..\\..\\outside\\SENTINEL\\",
};

class RobustPaths : public worldtest::WorldFixture {
 protected:
  fs::path outside;
  int watch = -1;

  void SetUp() override {
    WorldFixture::SetUp();
    // The data folder is dir; outside sits beside it and holds a copy of every sentinel.
    outside = dir.parent_path() / (dir.filename().string() + "_outside");
    fs::remove_all(outside);
    fs::create_directories(outside);
    for (const fs::path& where : {outside, dir}) {
      writeSentinelPicture(where / "sentinel.png");
      std::ofstream(where / "sentinel.mp3", std::ios::binary) << "ID3";
      std::vector<uint8_t> room = worldtest::bytesOf(*worldtest::plainRoom());
      std::ofstream(where / "Main_1-1.map", std::ios::binary)
          .write(reinterpret_cast<const char*>(room.data()), static_cast<std::streamsize>(room.size()));
    }
    watch = inotify_init1(IN_NONBLOCK);
    ASSERT_GE(watch, 0);
    for (const fs::path& where : {outside, dir})
      ASSERT_GE(inotify_add_watch(watch, where.c_str(), IN_OPEN | IN_ACCESS), 0);
    // A room that loads, so that a refused name keeps it.
    writeRoom("Main_1-2");
    ASSERT_EQ(load("Main_1-2"), 0);
    drain();
    // The watch sees an open through the file layer.
    const std::string direct = plat::utf8ToCp932((outside / "sentinel.png").string());
    plat::closeFile(plat::openFile(direct.c_str(), plat::FileKind::kPicture));
    ASSERT_EQ(drain(), std::vector<std::string>{"sentinel.png"});
  }
  void TearDown() override {
    if (watch >= 0) close(watch);
    fs::remove_all(outside);
    WorldFixture::TearDown();
  }

  void writeSentinelPicture(const fs::path& p) {
    std::vector<uint32_t> px(7 * 5, 0xFFFF00FFu);
    ASSERT_EQ(plat::savePng(p.string().c_str(), px.data(), 7, 5), 0);
  }

  // Names of the sentinels opened or read since the last call.
  std::vector<std::string> drain() {
    std::vector<std::string> opened;
    alignas(inotify_event) char buf[4096];
    for (;;) {
      const ssize_t n = read(watch, buf, sizeof buf);
      if (n <= 0) break;
      for (ssize_t i = 0; i < n;) {
        const auto* e = reinterpret_cast<const inotify_event*>(buf + i);
        const std::string name = e->len ? e->name : "";
        if (name.rfind("sentinel", 0) == 0 || name == "Main_1-1.map") opened.push_back(name);
        i += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
      }
    }
    return opened;
  }

  std::string hostile(const std::string& pattern, const std::string& stem) const {
    std::string s = pattern;
    if (size_t at = s.find("ABS"); at != std::string::npos) s.replace(at, 3, outside.parent_path().string());
    if (size_t at = s.find("outside"); at != std::string::npos) s.replace(at, 7, outside.filename().string());
    if (size_t at = s.find("SENTINEL"); at != std::string::npos) s.replace(at, 8, stem);
    return s;
  }

  static std::string show(const std::string& s) {
    std::string out;
    for (unsigned char c : s) {
      if (c >= 0x20 && c < 0x7F) out += static_cast<char>(c);
      else {
        char hex[8];
        std::snprintf(hex, sizeof hex, "\\x%02X", c);
        out += hex;
      }
    }
    return out.size() > 80 ? out.substr(0, 80) + "..." : out;
  }
};

TEST_F(RobustPaths, RoomNamesOfPicturesAndMusicStayInside) {
  struct Field {
    const char* what;
    std::string RoomData::*name;
    const char* stem;
  } fields[] = {
      {"tileset", &RoomData::tileset, "sentinel.png"},
      {"background", &RoomData::background, "sentinel.png"},
      {"music", &RoomData::music, "sentinel.mp3"},
  };
  for (const Field& f : fields) {
    for (const std::string& pattern : kHostile) {
      auto room = worldtest::plainRoom();
      (*room).*f.name = hostile(pattern, f.stem);
      writeRoom("Main_1-1", *room);
      load("Main_1-1");
      EXPECT_EQ(drain(), std::vector<std::string>{}) << f.what << " " << show(pattern);
      int w = 0, h = 0;
      if (plat::imageSize(world.backgroundImage, &w, &h) == 0) {
        EXPECT_FALSE(w == 7 && h == 5) << "the sentinel became the background: " << show(pattern);
      }
    }
  }
  stopMusic();
}

TEST_F(RobustPaths, DebugIniRoomNamesStayInside) {
  for (const std::string& pattern : kHostile) {
    const std::string name = hostile(pattern, "Main_1-1");
    // The value as the file holds it (CP932 bytes, a NUL included).
    std::ofstream(dir / "debug.ini", std::ios::binary)
        << "[DebugUse]\r\ndebug.ini\x82\xf0\x8eg\x97p\x82\xb7\x82\xe9\x82\xa9=1\r\n[MapData]\r\n"
           "\x83}\x83\x62\x83v\x83t\x83@\x83\x43\x83\x8b="
        << name << "\r\n";
    ASSERT_EQ(readDebugIni(), 1);
    loadArea();  // what start-up does next
    changeMap(1);
    EXPECT_EQ(drain(), std::vector<std::string>{}) << show(pattern);
  }
}

TEST_F(RobustPaths, RoomNameChecksRefuseEveryHostileName) {
  for (const std::string& pattern : kHostile) {
    for (const char* stem : {"Main_1-1", "sentinel.png"}) {
      const std::string name = hostile(pattern, stem);
      EXPECT_EQ(roomFileExists(name.c_str()), 0) << show(pattern);
      EXPECT_EQ(computeMapId(name.c_str()), -1) << show(pattern);
      progress.currentMapName.assign(name.c_str());
      EXPECT_NE(loadArea(), 0) << show(pattern);
      progress.currentMapName.assign(name.c_str());
      progress.playerX = 3000;  // walking off the right edge asks for the room beside this name
      changeMap(0);
      progress.currentMapName.assign(name.c_str());
      changeMap(1);
      EXPECT_EQ(drain(), std::vector<std::string>{}) << show(pattern);
    }
  }
  EXPECT_EQ(roomFileExists("Main_1-2"), 1);  // the checks still pass a plain room name
}

}  // namespace
