// The explosions of the boss-defeat sequence (the last step of the combat pass).
#pragma once

// One frame of the sequence while it runs: an explosion every sixth frame, then the count down.
// Returns 1 in the frame the count reaches 0, when the field frame finishes the sequence.
int stepBossDefeat();
