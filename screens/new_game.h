// A new run: every record of the game back to its new-game value (the reset itself lives with the
// player records, so that a failed load can use it).
#pragma once
#include "player/new_run.h"
