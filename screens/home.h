// The home, its menu and the field's prompts (return to the surface, save).
#pragma once
#include <cstdint>

enum HomeRow : int32_t { kHomeSave = 0, kHomeTutorial = 1, kHomeTitle = 2, kHomeLeave = 3 };
constexpr int32_t kHomeCursorX = 124, kHomeCursorTop = 162, kHomeRowStep = 40;

// The home menu's cursor: the scene's (reset when the home is entered).
struct HomeState {
  int32_t row = 0;
  int32_t cursorY = kHomeCursorTop, cursorMoving = 0, cursorStep = 0, cursorTarget = 0, cursorFrames = 0;
};
extern HomeState home;

void enterHome();
void homeMenuFrame();  // per-frame function of HomeMenu
// fieldAction 3 asks first (ask = 1 there, skipQuestion 0); 4 (the return crystal) does not.
void surfaceReturnPrompt(int skipQuestion);
void savePrompt();
// Saves into the current slot and says whether it worked.
void saveWithNotice();
