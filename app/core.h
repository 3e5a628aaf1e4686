// Start-up, the main loop and the scene switch protocol.
#pragma once
#include <cstdint>
#include <string>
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

// Ids 0..10 have a slot in the scene table; a slot without a function draws nothing.
constexpr int32_t kSceneIds = 11;
using SceneFunction = void (*)();
void setSceneFunction(int32_t id, SceneFunction fn);
SceneFunction sceneFunction(int32_t id);
// The data directory chosen by the command line (UTF-8); start-up turns it into baseDir.
void setProgramDirectory(const std::string& utf8Dir);
int startUp();     // start-up steps up to the main loop; -1 when the library cannot start
void runFrame();   // one main-loop frame: pace, input, clear, scene, pending fade, present
void resetCore();  // start values (the surfaces are released)
