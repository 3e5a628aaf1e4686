// The field scene frame.
#pragma once

void fieldFrame();

// The field's switch step: a touched switch is pressed behind a white fade with the HUD.
void pressSwitches();

// The boss-defeat sequence's last frame: the white fade with the boss's edits and the HUD.
void finishBossDefeat();
