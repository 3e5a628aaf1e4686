// The shooting step of the player update; the shots themselves come with combat.
#include "player/shooting.h"

void shotStep() {}
