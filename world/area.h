// Room files, the area table, loading a room and moving between rooms.
#pragma once
#include <cstdint>
#include "world/area_table.h"


// The enemy rules sit in a layer above rooms: start-up hands the room loader the two it needs.
struct RoomEnemyHooks {
  void (*loadSet)(int set) = nullptr;                    // templates and pictures of an enemy set
  void (*place)(int liveSlot, int templateSlot) = nullptr;  // a live slot made from a template
};
void setRoomEnemyHooks(const RoomEnemyHooks& hooks);

// Reads progress.currentMapName's room file into the live world. 0 ok, -1 when the file is
// missing or malformed (the previous room then stays loaded and playable).
int loadArea();
void changeMap(int useCurrentName);
void loadAreaMapImages(const char* stem);
// A room name: an area prefix (letters and '_') then digit '-' digit, at most 255 bytes.
bool validRoomName(const char* name);
// A room name whose area is in the area table and whose column and row lie inside that area.
bool roomOfTheWorld(const char* name);
int32_t computeMapId(const char* mapName);  // -1 when the name is not a room name
// 1 when the name is a room name (prefix, digit '-' digit) whose file exists under \map\.
int roomFileExists(const char* name);
// The demonstration run restarts after its last room; called by the player update. 1 = restarted.
int demoLoopRestart();
