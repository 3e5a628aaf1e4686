// Damage, ailments, death and the demonstration autopilot.
#pragma once
void hurtPlayer(int amount, int invincibleFrames, double knockBackVelX, int effectCode);
void inflictAilment(int effectCode);
void startGameOver();
void drawGameOver();
void demoAutopilot();
