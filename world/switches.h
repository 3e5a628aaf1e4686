// Wall switches and the scripted tile edits (switch, boss and progress lists).
#pragma once
#include <cstdint>

// The switch (0..3) the player touches, or -1.
int touchedSwitch();
// Presses switch i: it goes off, its edits apply and the room remembers it.
void pressSwitch(int i);
void applySwitchEdits(int switchNumber);
void applyBossEdits(int bossNumber);
void applyProgressEdits();
int32_t switchReferenceColumn();  // the column a switch must stand in to be touched
