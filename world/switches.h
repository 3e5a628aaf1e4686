// Wall switches and the scripted tile edits (switch, boss and progress lists).
#pragma once
void pressSwitches();
void applySwitchEdits(int switchNumber);
void applyBossEdits(int bossNumber);
void applyProgressEdits();
