// Shuttling and blinking platforms.
#pragma once
// The move and blink pass (the ride test is the player's).
void moveObjects();
// Each platform where it stood before this frame's move, in its new state (turned, blinking).
void drawMovingObjects();
