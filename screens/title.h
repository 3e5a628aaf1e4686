// The title scene: two scrolling layers, the logo, the menu with the three save slots, the
// continue / new-game dialog and the start of play.
#pragma once
#include <cstdint>
#include <string>

#include "app/text_buffer.h"
#include "platform/platform.h"

enum TitleRow : int32_t { kRowSlot1 = 0, kRowSlot2 = 1, kRowSlot3 = 2, kRowSettings = 3, kRowQuit = 4 };
enum DialogChoice : int32_t { kChoiceContinue = 0, kChoiceNewGame = 1, kChoiceCancel = 2 };
enum SceneResult : int32_t { kResultNone = 0, kResultContinue = 1, kResultNewGame = 2 };
// titleState: 0 menu, 1..3 the dialog of that slot, 4 settings, 5 quit chosen. It shares its
// storage with the current save slot (core.currentSaveSlot).
enum TitleStateValue : int32_t { kTitleMenu = 0, kTitleSettings = 4, kTitleQuit = 5 };

constexpr int32_t kTitleCursorTop = 308, kTitleRowStep = 28, kTitleCursorBottom = 420;
constexpr int32_t kDialogCursorTop = 210, kDialogRowStep = 24, kDialogCursorBottom = 258;

// Title and front-end scratch state: the session (reset when the title is entered).
struct TitleState {
  int32_t menuIndex = 0;
  int32_t cursorY = kTitleCursorTop, cursorMoving = 0, cursorStep = 0, cursorTarget = 0, cursorFrames = 0;
  int32_t scrollNear = 0, scrollFar = 0;  // also the opening's page and the ending's counters
  TextBuffer slotLines[3];
  plat::ImageHandle scenePictures[5] = {-1, -1, -1, -1, -1};
  plat::ImageHandle menuBackdrop = -1;
  int32_t sceneStep = 0, sceneTimer = 0, sceneResult = 0;
  int32_t dialogChoice = 0;
  int32_t dialogCursorY = kDialogCursorTop, dialogCursorMoving = 0, dialogCursorStep = 0,
          dialogCursorTarget = 0, dialogCursorFrames = 0;
  int32_t dialogConfirmed = 0;
};
extern TitleState title;

int32_t& titleState();

// "DATA<n> [NO DATA]" or "DATA<n> [LIFE:<maxLife>]" with the cleared / no-level-up mark, from the
// progress as loaded (CP932).
std::string slotSummary(int32_t slot, bool loaded, int32_t maxLife, int32_t cleared, int32_t noLevelUp);

void titleFrame();  // per-frame function of TitleMenu
void resetTitle();
// The only way into the title: fresh surfaces, the title pictures, the slot lines, a fade to black.
void returnToTitleScene();
// The per-frame steps of the title (public for the tests).
void titleMenuStep();
void titleDialogStep();
void startPlay();
// Releases the five shared full-screen pictures.
void releaseScenePictures();
// The shared menu surface released and made anew (blank), as a menu scene leaves it.
void renewMenuBackdrop();
