// The shot-change ring.
#pragma once
void openShotRing();
