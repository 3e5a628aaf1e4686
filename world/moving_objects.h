// Shuttling and blinking platforms.
#pragma once
void moveObjects();  // the move, blink and draw pass (the ride test is the player's)
