// The field scene frame: the fixed order of updates and drawing that makes up one frame of play.
#include "screens/field_frame.h"

#include "app/core.h"
#include "app/input.h"
#include "app/transitions.h"
#include "combat/boss_defeat.h"
#include "combat/combat.h"
#include "combat/effects.h"
#include "enemies/manager.h"
#include "enemies/spawning.h"
#include "items/boxes.h"
#include "items/pickups.h"
#include "platform/platform.h"
#include "player/damage.h"
#include "player/player_draw.h"
#include "player/player_update.h"
#include "player/riding.h"
#include "screens/doors.h"
#include "screens/home.h"
#include "screens/hud.h"
#include "screens/shop_scene.h"
#include "screens/shot_ring.h"
#include "screens/status_window.h"
#include "screens/title.h"
#include "state/progress.h"
#include "state/combat_state.h"
#include "state/world_state.h"
#include "world/area_events.h"
#include "world/area_messages.h"
#include "world/boss_arenas.h"
#include "world/field_view.h"
#include "world/switches.h"
#include "world/tile_grid.h"

namespace {

const char kDoorLocked[] =  // "扉には鍵がかかっています。"
    "\x94\xE0\x82\xC9\x82\xCD\x8C\xAE\x82\xAA\x82\xA9\x82\xA9\x82\xC1\x82\xC4\x82\xA2\x82\xDC\x82\xB7\x81\x42";

const char kRoomUnreadable[] =  // "部屋のデータが読めないため、自宅に戻りました。"
    "\x95\x94\x89\xAE\x82\xCC\x83\x66\x81\x5B\x83\x5E\x82\xAA\x93\xC7\x82\xDF\x82\xC8\x82\xA2\x82\xBD"
    "\x82\xDF\x81\x41\x8E\xA9\x91\xEE\x82\xC9\x96\xDF\x82\xE8\x82\xDC\x82\xB5\x82\xBD\x81\x42";

void dispatchFieldEvent() {
  switch (player.fieldAction) {
    case kActionMessage:
      player.fieldAction = kActionNone;
      showMessage(kMessageArea, 0, "");
      break;
    case kActionRecovery: recoveryEvent(); break;
    case kActionSurfaceReturn: surfaceReturnPrompt(0); break;
    case kActionReturnCrystal: surfaceReturnPrompt(1); break;
    case kActionShop: openShop(); break;
    case kActionMove: moveEvent(0); break;
    case kActionHome: enterHome(); break;
    case kActionRecoverySave:
      recoveryEvent();
      savePrompt();
      break;
    case kActionLockedDoor:
      if (progress.keys >= 1) {
        progress.keys -= 1;
        moveEvent(0);
      } else {
        showMessage(kMessageNotice, 0, kDoorLocked);
        player.fieldAction = kActionNone;
      }
      break;
    case kActionRoomNotice:
      player.fieldAction = kActionNone;
      showMessage(kMessageNotice, 0, kRoomUnreadable);
      break;
    default: break;
  }
}

}  // namespace

// A touched switch: the frozen field fades to white with the HUD, then (next frames) into the
// changed room.
void pressSwitches() {
  const int i = touchedSwitch();
  if (i < 0) return;
  captureWholeScreen(core.screenCapture);
  plat::clearScreen();
  plat::paintRect(0, 0, plat::kScreenW, plat::kScreenH, plat::colour(255, 255, 255), 1);
  pressSwitch(i);
  drawHud();
  tickHud();
  captureWholeScreen(core.transitionTarget);
  crossFade(kFadeNormal);
  captureWholeScreen(core.screenCapture);
  requestFade(kFadeNormal, 1);
}

// The frame a boss's defeat ends: the field turns white, the boss's edits change the room under the
// HUD, the boss's message is read over the white, and the next frames fade in from white.
void finishBossDefeat() {
  hud.enemyBarTimer = 0;
  captureWholeScreen(core.screenCapture);
  plat::clearScreen();
  plat::paintRect(0, 0, plat::kScreenW, plat::kScreenH, plat::colour(255, 255, 255), 1);
  applyBossEdits(bossDefeat.defeatedBoss);
  drawHud();
  tickHud();
  captureWholeScreen(core.transitionTarget);
  crossFade(kFadeNormal);
  captureWholeScreen(core.screenCapture);
  requestFade(kFadeMenu, 0);
  showMessage(kMessageBoss, bossDefeat.defeatedBoss, "");
  title.scrollNear = title.scrollFar = title.sceneStep = 0;
  bossDefeat = BossDefeatState{};
}

void fieldFrame() {
  hud.hudInMenu = 0;
  updatePlayer();
  shutArenaGate();
  placeCamera();
  updateTimedTiles();  // before the background, which leaves out what the tiles will cover
  drawBackground();
  drawTiles();
  advanceTileAnimation();
  drawBoxesAndSwitches();
  statusWindows.statusWindowShown = 0;
  spawnEnemies(world.cameraX);
  updateMovingObjects();
  updateEnemies();
  updatePickups();
  resolveCombat();
  if (stepBossDefeat()) finishBossDefeat();
  animatePlayer();
  drawPlayer();
  if (player.dead) advanceGameOver();
  drawDarkness();
  drawHud();
  tickHud();
  drawEffects();
  advanceEffects();
  drawBanner();
  advanceBanner();
  openTreasureBoxes();
  pressSwitches();
  if (input.act.actStatus && core.suppressTransition == 0 && player.dead == 0) {
    if (statusWindows.lastStatusWindow == 0)
      openStatusWindow();
    else
      openMapWindow();
  }
  if (player.shotRingRequest) openShotRing();
  if (core.suppressTransition == 0 && !bossDefeatRunning()) dispatchFieldEvent();
}
