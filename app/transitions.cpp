// Cross-fades from screenCapture to transitionTarget, as a modal run of frames.
#include "app/transitions.h"

#include "app/core.h"
#include "platform/platform.h"

void crossFade(int kind) {
  // Kind 0 steps alpha by 8 (32 blended frames, 0..248), kind 3 by 32 (8 frames), and any other
  // kind by 16 (16 frames).
  const int step = kind == 0 ? 8 : kind == 3 ? 32 : 16;
  const int limit = 255;
  for (int a = 0; a <= limit; a += step) {
    plat::setBlendMode(plat::kBlendNone, 0);
    plat::clearScreen();
    plat::drawImage(0, 0, core.screenCapture, 0);
    plat::setBlendMode(plat::kBlendAlpha, a);
    plat::drawImage(0, 0, core.transitionTarget, 0);
    presentModalFrame();
  }
  // The loop never reaches 255, so one last frame draws the target opaque.
  plat::setBlendMode(plat::kBlendNone, 0);
  plat::drawImage(0, 0, core.transitionTarget, 0);
  presentModalFrame();

  // Fresh blank surfaces, so nobody fades from a stale picture.
  plat::deleteImage(core.screenCapture);
  plat::deleteImage(core.transitionTarget);
  core.screenCapture = plat::createSurface(plat::kScreenW, plat::kScreenH);
  core.transitionTarget = plat::createSurface(plat::kScreenW, plat::kScreenH);
}

void captureWholeScreen(plat::ImageHandle dst) {
  plat::captureScreen(0, 0, plat::kScreenW, plat::kScreenH, dst);
}

void fadeToBlack() {
  captureWholeScreen(core.screenCapture);
  plat::clearScreen();
  captureWholeScreen(core.transitionTarget);
  crossFade(0);
  // crossFade replaced both surfaces with blank ones, so the black screen is captured again here.
  captureWholeScreen(core.screenCapture);
}
