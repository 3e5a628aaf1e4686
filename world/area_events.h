// Doors, warp spots and recovery points: the move scripts that name a door's destination, the
// rules that decide what a door does, and the recovery point's refill behind a white flash.
#pragma once
#include <cstdint>

#include "app/text_buffer.h"
#include "state/progress.h"

// The field-icon scripts are named by the room and the cell under the player:
// \text\<kind><room>_<cc>-<rr>.txt with kind "[MOVE] " or "[SHOP] ".
int32_t iconColumn(int32_t playerX);  // (playerX + 32) / 32
int32_t iconRow(int32_t playerY);     // (playerY + 16) / 32
TextBuffer iconScriptPath(const char* kind, const char* roomName, int32_t playerX, int32_t playerY);
TextBuffer moveScriptPath(const char* roomName, int32_t playerX, int32_t playerY);

// A door's destination: "-" (or the current room's name) moves inside the current room.
struct MoveScript {
  char mapName[256] = {};
  int32_t column = 0, row = 0;
};
// 1 when the script exists and holds a usable destination: a room name or "-", and a column and a
// row that are whole decimal numbers naming a cell of the room. 0 for a missing file, a missing
// line, a non-number, a cell outside the room or a name that is not a room's.
int readMoveScript(const TextBuffer& path, MoveScript& out);
int parseMoveScript(const char* const lines[3], MoveScript& out);

// The one door that opens the records: Labyrinth_3-3, cell (53, 43).
bool atRecordsDoor(const char* roomName, int32_t playerX, int32_t playerY);
// Bosses 1 to 4 are down and the ending was not reached yet: the next door starts it.
bool endingDue(const GameProgress& g);

// Player top-left at (column * 32 - 16, row * 32): centred on the cell, standing, still, riding
// nothing.
void placePlayerAtCell(int32_t column, int32_t row);
// The body of a player placed at the cell stays out of the solid tiles of the loaded room.
bool cellFitsPlayer(int32_t column, int32_t row);

// The return trip home ends at the home door of Home_1-1.
constexpr const char* kHomeRoom = "Home_1-1";
constexpr int32_t kHomeDoorColumn = 51, kHomeDoorRow = 40;
// A new game starts in the first tutorial room; the home's tutorial entry puts the player there too.
constexpr const char* kFirstRoom = "Practice_1-1";
constexpr int32_t kNewGameX = 128, kNewGameY = 352, kTutorialEntryX = 112, kTutorialEntryY = 352;

// fieldAction 2 and 8: life and magic refilled behind a white flash (two quick fades).
void recoveryEvent();
