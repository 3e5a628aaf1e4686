// The combat pass: shots, sword, enemy bullets and the boss-defeat sequence.
#pragma once
void resolveCombat();
int bossDefeatRunning();
