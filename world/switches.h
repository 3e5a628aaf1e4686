// Wall switches and the scripted tile edits (switch, boss and progress lists).
#pragma once
#include <cstdint>

#include "world/area_table.h"

// One scripted edit: values written into rectangles of one room (0 clears) when its switch is
// pressed, its boss is beaten or its progress flag is set.
struct TileFill { int8_t c1, c2, r1, r2; int16_t value; };
constexpr int kMaxEditFills = 10;
struct RoomEdit {
  AreaId area;
  const char* map;  // column-row text
  int number;       // switch number, boss number, or progress flag (-1: bossFlags[0])
  int fillCount;
  TileFill fills[kMaxEditFills];
};
enum class EditList { Switch, Boss, Progress };
// The entries of one list; n gets their count. Tools read the lists from here.
const RoomEdit* editList(EditList which, int& n);

// The switch (0..3) the player touches, or -1.
int touchedSwitch();
// Presses switch i: it goes off, its edits apply and the room remembers it.
void pressSwitch(int i);
void applySwitchEdits(int switchNumber);
void applyBossEdits(int bossNumber);
void applyProgressEdits();
int32_t switchReferenceColumn();  // the column a switch must stand in to be touched
