// Shot change, cooldown and firing (inside the player update).
#pragma once
void shotStep();
