// The title scene and the way back to it.
#pragma once
#include <cstdint>

struct TitleState {
  int32_t debugIniPresent = 0;  // a debug.ini lies in the data folder (shown as a hint)
};
extern TitleState title;

void titleFrame();  // per-frame function of TitleMenu
void resetTitle();
// Fades to black and shows the title (what Esc outside the title does).
void returnToTitleScene();
