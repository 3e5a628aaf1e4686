// Pickups dropped by enemies.
#pragma once
void updatePickups();
