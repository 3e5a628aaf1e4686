// Pickups dropped by enemies: the drop roll, collection, animation and expiry.
#pragma once
#include <cstdint>

// The drop roll for a defeated enemy (call before its slot is reused). Rolls random twice.
void dropPickup(int enemySlot);
// Once per field frame: collection, drawing, animation, expiry (the three steps below).
void updatePickups();
void collectPickups();
void drawPickups();
void advancePickups();
// 1 when the player collects this pickup now (its effect is applied), else 0.
int collectPickup(int slot);
// The kind a drop table gives for the roll c (0..100).
int32_t dropKind(int32_t table, int32_t c);
