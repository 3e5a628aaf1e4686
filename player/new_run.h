// A new run: every record of the game back to its new-game value.
#pragma once

// Sets every field of both player records to its new-game value and clears the pools, the room,
// the HUD, the game-over screen and the input latches. A save that fails its check calls it too.
void startNewGame();
