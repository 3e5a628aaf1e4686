// Shuttling and blinking platforms.
#pragma once
void updateMovingObjects();
void moveObjects();  // the move, blink and draw pass of updateMovingObjects, without the ride test
