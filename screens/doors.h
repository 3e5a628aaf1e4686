// What a door does when the player presses up on it: the records door, the start of the ending,
// the return trip home and the move a door's script names.
#pragma once
#include <cstdint>

// fieldAction 6 and 9 call it with 0; the return to the surface with 1 (Home_1-1 at the home door).
void moveEvent(int returnHome);
