#include "screens/doors.h"

#include <cstring>

#include "app/core.h"
#include "app/input.h"
#include "app/music.h"
#include "app/resources.h"
#include "app/transitions.h"
#include "platform/platform.h"
#include "screens/hud.h"
#include "screens/records.h"
#include "screens/title.h"
#include "state/progress.h"
#include "state/rule_names.h"
#include "state/world_state.h"
#include "world/area.h"
#include "world/area_events.h"

namespace {

// The frozen field fades to black (or to white with the HUD over it).
void fadeOut(int kind, bool whiteWithHud) {
  captureWholeScreen(core.screenCapture);
  plat::clearScreen();
  if (whiteWithHud) {
    plat::paintRect(0, 0, plat::kScreenW, plat::kScreenH, plat::colour(255, 255, 255), 1);
    drawHud();
    tickHud();
  }
  captureWholeScreen(core.transitionTarget);
  crossFade(kind);
}

void loadScenePicture(const char* relative) {
  plat::ImageHandle& slot = title.scenePictures[0];
  if (slot > 0) plat::deleteImage(slot);
  slot = plat::loadImage(dataPath(relative).c_str());
}

void openRecords() {
  fadeOut(kFadeNormal, false);
  loadScenePicture("\\data\\bg_score.png");
  prepareRecords();
  captureWholeScreen(core.screenCapture);
  requestScene(Records, kFadeNormal, 1);
}

void startEnding() {
  fadeOut(kFadeSlow, false);
  stopMusic();
  playMusic(0, "BGM_Ending.mp3");
  captureWholeScreen(core.screenCapture);
  requestFade(kFadeSlow, 1);
  loadScenePicture("\\data\\bg_ending_01.png");
  title.scrollNear = title.scrollFar = 0;
  progress.progressFlags[kProgressGameCleared] = 1;
  core.scene = Ending;
  spendHeldPresses();
}

}  // namespace

void moveEvent(int returnHome) {
  player.fieldAction = kActionNone;
  hud.enemyBarTimer = 0;
  playSe(res.se_warp);

  const char* here = progress.currentMapName.c_str();
  if (atRecordsDoor(here, progress.playerX, progress.playerY)) {
    openRecords();
    return;
  }
  if (endingDue(progress)) {
    startEnding();
    return;
  }

  MoveScript dest;
  if (returnHome) {
    fadeOut(kFadeNormal, true);
    std::strcpy(dest.mapName, kHomeRoom);
    dest.column = kHomeDoorColumn;
    dest.row = kHomeDoorRow;
  } else if (!readMoveScript(moveScriptPath(here, progress.playerX, progress.playerY), dest)) {
    return;  // no script, or one that names no usable destination: only the sound
  }

  bool sameRoom = std::strcmp(dest.mapName, "-") == 0 || progress.currentMapName == dest.mapName;
  if (!sameRoom) {
    progress.currentMapName.assign(dest.mapName);
    changeMap(1);
    // A room without a map file keeps the player in the room that is loaded.
    sameRoom = !(progress.currentMapName == dest.mapName);
  }
  // Inside the same room a cell that would put the body in a wall (a script meant for a room
  // that is missing) keeps the player where they stand.
  if (!sameRoom || cellFitsPlayer(dest.column, dest.row)) placePlayerAtCell(dest.column, dest.row);

  captureWholeScreen(core.screenCapture);
  requestFade(kFadeNormal, 1);
}
