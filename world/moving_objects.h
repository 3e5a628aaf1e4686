// Shuttling and blinking platforms.
#pragma once
void updateMovingObjects();
