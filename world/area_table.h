// The area table: every area's room-name prefix, display name, place in the world numbering, size
// and spawning. The game, the content generator and the tests all read it from here.
#pragma once
#include <cstdint>

#include "state/rule_names.h"

enum class AreaId : int32_t {
  Home, Practice, Slime, Main, Castle, Trap, Inertia, Relic, Labyrinth, Hidden, Demo,
};
constexpr int kAreaCount = 11;

struct AreaInfo {
  const char* prefix;    // room names are prefix + column '-' row
  const char* stem;      // file stem of the area's pictures (MapName_<stem>.png, …)
  const char* nameUtf8;  // display name; the game shows it as CP932 (areaNameCp932)
  int32_t baseId, columns, rows, spawnInterval, spawnLimit;
  int32_t entryFlag;  // the progress flag entering the area sets (kProgress…), -1 none
};

inline constexpr AreaInfo kAreaTable[kAreaCount] = {
    {"Home_", "Home", "地上", 0, 1, 2, 999, 0, kProgressSurfaceReached},
    {"Practice_", "Practice", "チュートリアルダンジョン", 2, 2, 2, 999, 0, -1},
    {"Slime_", "Slime", "スライムダンジョンZ", 6, 3, 3, 200, 2, -1},
    {"Main_", "Main", "つながりの迷宮", 15, 4, 4, 150, 2, -1},
    {"Castle_", "Castle", "ブリックキャッスル", 31, 5, 4, 140, 3, kProgressCastleEntered},
    {"Trap_", "Trap", "トラップメイズ", 51, 4, 5, 130, 3, kProgressTrapEntered},
    {"Inertia_", "Inertia", "イナーティアケイブ", 71, 5, 5, 120, 3, kProgressInertiaEntered},
    {"Relic_", "Relic", "エンシェントレリック", 96, 5, 5, 110, 4, kProgressRelicEntered},
    {"Labyrinth_", "Labyrinth", "封印されたラビリンス", 121, 5, 5, 108, 4, -1},
    {"Hidden_", "Hidden", "隠された深層", 146, 6, 6, 98, 5, -1},
    {"Demo_", "Demo", "デモマップ", 182, 8, 1, 40, 8, -1},
};

inline constexpr const AreaInfo& areaInfo(AreaId a) { return kAreaTable[static_cast<int>(a)]; }
// The display name in CP932, as the world record and the edit lists compare it.
const char* areaNameCp932(AreaId a);
