// Shot change, cooldown and firing: the shooting step of the player update.
#pragma once
void shotStep();
