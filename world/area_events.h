// Moves, warps and recovery points.
#pragma once
void recoveryEvent();
void moveEvent();
