// The opening story. Pages whose pictures the pack does not hold end the story early, so a pack
// with only the first page goes from it straight into the first room.
#include "screens/opening.h"

#include <string>

#include "app/core.h"
#include "app/input.h"
#include "app/settings.h"
#include "app/transitions.h"
#include "platform/platform.h"
#include "screens/title.h"
#include "state/progress.h"
#include "state/world_state.h"
#include "world/area.h"
#include "world/area_events.h"

namespace {

TextBuffer openingPicture(int page, int part) {
  const std::string rel = "\\data\\bg_opening" + std::to_string(page) + "-" + std::to_string(part) + ".png";
  return dataPath(rel.c_str());
}

}  // namespace

void enterFirstRoom() {
  core.scene = Field;
  progress.currentMapName.assign(kFirstRoom);
  world.areaPrefix.assign("");  // the area's properties and banner apply anew
  progress.playerX = kNewGameX;
  progress.playerY = kNewGameY;
  player.playerXf = kNewGameX;
  player.playerYf = kNewGameY;
  progress.magic = progress.maxMagic;
  progress.life = player.lifeTrail = progress.maxLife;
  loadArea();
  setInputLatches(1);
  releaseHeldPresses();
}

void openingFrame() {
  int32_t& page = title.scrollNear;
  plat::drawImage(0, 0, title.scenePictures[0], 0);
  // Who has seen the story once may skip the rest of it with cancel.
  const bool skip = input.act.actCancel && openingSeen() == 1;
  if (!input.act.actDecide && !skip) return;
  plat::deleteImage(title.scenePictures[0]);
  title.scenePictures[0] = -1;
  captureWholeScreen(core.screenCapture);
  const int next = page + 2;
  if (!skip && page < kOpeningPages - 1 && fileExists(openingPicture(next, 1)) &&
      fileExists(openingPicture(next, 2))) {
    plat::drawImageFile(0, 0, openingPicture(next, 1).c_str(), 0);
    captureWholeScreen(core.transitionTarget);
    crossFade(kFadeSlow);
    captureWholeScreen(core.screenCapture);
    title.scenePictures[0] = plat::loadImage(openingPicture(next, 2).c_str());
  } else {
    plat::clearScreen();
    captureWholeScreen(core.transitionTarget);
    crossFade(kFadeSlow);
    captureWholeScreen(core.screenCapture);
    enterFirstRoom();
    rememberOpeningSeen();
  }
  requestFade(kFadeSlow, 1);
  page += 1;
}
