// Wall switches and the scripted tile edits (switch, boss and progress lists).
#pragma once
#include <cstdint>

void pressSwitches();
void applySwitchEdits(int switchNumber);
void applyBossEdits(int bossNumber);
void applyProgressEdits();
int32_t switchReferenceColumn();  // the column a switch must stand in to be touched
