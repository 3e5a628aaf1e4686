// The main loop, the scene table and the scene-change request.
#include "app/core.h"

#include "app/input.h"
#include "app/transitions.h"

CoreState core;
TextBuffer baseDir;

namespace {

// Scene id -> per-frame function, filled at start-up. Ids without one show the cleared back buffer.
SceneFunction sceneFunctions[kSceneIds] = {};
constexpr int kInactivePollMs = 50;
void (*returnToTitleFunction)() = nullptr;

}  // namespace

void resetCore() {
  plat::ImageHandle keep[3] = {core.screenCapture, core.transitionTarget, core.screenCapture2};
  for (plat::ImageHandle h : keep)
    if (h > 0) plat::deleteImage(h);
  core = CoreState{};
}

void setSceneFunction(int32_t id, SceneFunction fn) {
  if (id >= 0 && id < kSceneIds) sceneFunctions[id] = fn;
}

SceneFunction sceneFunction(int32_t id) {
  return id >= 0 && id < kSceneIds ? sceneFunctions[id] : nullptr;
}

void setReturnToTitle(void (*fn)()) { returnToTitleFunction = fn; }

void returnToTitle() {
  if (returnToTitleFunction) returnToTitleFunction();
}

// Minimised or in the background, the game holds still and silent; back, it goes on where it was.
static void waitWhileInactive() {
  if (!plat::windowInactive()) return;
  plat::pauseAllSound();
  while (plat::windowInactive()) {
    if (plat::pumpMessages() != 0) break;  // closed: the next pollQuit ends the program
    plat::waitMs(kInactivePollMs);
  }
  plat::resumeAllSound();
  core.lastFrameMs = plat::nowMs();  // the pause is no frame time to catch up
}

void paceFrame() {
  waitWhileInactive();
  plat::waitUntil(core.lastFrameMs + 16);
  core.lastFrameMs = plat::nowMs();
}

int pollQuit() {
  if (plat::keyDown(plat::kKeyEsc)) {
    if (core.scene == TitleMenu) core.quitRequested = 1;
    else returnToTitle();
  }
  if (plat::pumpMessages() != 0) {
    core.quitRequested = 1;
    return 1;
  }
  return 0;
}

void presentModalFrame() {
  plat::flipScreen();
  paceFrame();
  readInput();
}

void requestFade(int kind, int deferred) {
  core.transitionRequest = kind + 1;
  core.suppressTransition = deferred;
}

void requestScene(Scene next, int kind, int deferred) {
  core.scene = next;
  if (next == Field) releaseHeldPresses();
  else spendHeldPresses();
  requestFade(kind, deferred);
}

void switchScene(Scene next, int kind) {
  captureWholeScreen(core.screenCapture);
  requestScene(next, kind, 1);
  setInputLatches(1);
}

void runFrame() {
  paceFrame();
  readInput();
  plat::clearScreen();
  if (SceneFunction fn = sceneFunction(core.scene)) fn();
  if (core.transitionRequest > 0 && core.suppressTransition == 0) {
    captureWholeScreen(core.transitionTarget);
    crossFade(core.transitionRequest - 1);
    core.transitionRequest = 0;
  }
  core.suppressTransition = 0;
  plat::flipScreen();
}
