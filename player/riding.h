// Carrying the player on the room's moving platforms.
#pragma once

// Lands the player on a platform under the feet and carries a rider along.
void ridePlatforms();
// The platforms' frame step: move, blink and draw them, then the ride test.
void updateMovingObjects();
