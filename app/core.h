// Start-up, the main loop and the scene switch protocol.
#pragma once
#include <cstdint>
#include "app/text_buffer.h"
#include "platform/platform.h"

enum Scene : int32_t {
  TitleMenu = 0, Field = 1, ItemMenu = 2, Shop = 3, HomeMenu = 4, Opening = 5, Ending = 6,
  ShotSelect = 7, WholeMap = 9, Records = 10,
};

struct CoreState {
  int32_t scene = TitleMenu;
  int32_t transitionRequest = 0;
  int32_t suppressTransition = 0;
  int32_t quitRequested = 0;
  int32_t lastFrameMs = 0;
  plat::ImageHandle screenCapture = -1;
  plat::ImageHandle transitionTarget = -1;
  plat::ImageHandle screenCapture2 = -1;
  int32_t currentSaveSlot = 0;
};
extern CoreState core;
extern TextBuffer baseDir;

void paceFrame();
int pollQuit();
void returnToTitle();
// The scene switch protocol: capture, request the fade (kind+1), defer one frame, switch, latch.
void switchScene(int32_t newScene, int kind = 1);
// Runs start-up and the main loop; returns the process exit code.
int runGame();
