// Start-up, the scene table and the main loop.
#include "screens/startup.h"

#include <string>

#include "app/core.h"
#include "app/resources.h"
#include "app/settings.h"
#include "app/transitions.h"
#include "app/window_settings.h"
#include "enemies/templates.h"
#include "items/pickups.h"
#include "player/developer_start.h"
#include "player/progression.h"
#include "player/sword.h"
#include "save/save_file.h"
#include "screens/field_frame.h"
#include "screens/new_game.h"
#include "screens/title.h"
#include "screens/home.h"
#include "screens/item_menu.h"
#include "screens/shop_scene.h"
#include "screens/ending.h"
#include "screens/opening.h"
#include "screens/records.h"
#include "screens/shot_ring.h"
#include "screens/whole_map.h"
#include "state/progress.h"
#include "world/area.h"

namespace {

// Where the data lives, as the command line chose it (UTF-8); empty = the current directory.
std::string programDirectory;

}  // namespace

void setProgramDirectory(const std::string& utf8Dir) { programDirectory = utf8Dir; }

void installGameServices() {
  setSceneFunction(TitleMenu, titleFrame);
  setSceneFunction(Field, fieldFrame);
  setSceneFunction(HomeMenu, homeMenuFrame);
  setSceneFunction(Opening, openingFrame);
  setSceneFunction(Ending, endingFrame);
  setSceneFunction(ShotSelect, shotSelectFrame);
  setSceneFunction(WholeMap, wholeMapFrame);
  setSceneFunction(Records, recordsFrame);
  setSceneFunction(ItemMenu, itemMenuFrame);
  setSceneFunction(Shop, shopFrame);
  setReturnToTitle(returnToTitleScene);
  setRoomEnemyHooks(RoomEnemyHooks{loadEnemySet, placeEnemy});
  setDefeatDropHook(dropPickup);
}

// A write killed half way leaves its temporary file beside the file it was to replace; those of the
// files this game writes (saves and settings, in the data folder and in the user's) go at start.
void removeInterruptedWrites() {
  const char* const ours[] = {"\\save\\config.ini", "\\save\\window.ini"};
  for (const TextBuffer& folder : {dataPath(""), savePath("")}) {
    for (const char* rel : ours) plat::removeStaleTemps((folder + rel).c_str());
    for (int32_t slot = kFirstSaveSlot; slot <= kLastSaveSlot; ++slot) {
      const std::string rel = "\\save\\SaveData0" + std::to_string(slot) + ".sav";
      plat::removeStaleTemps((folder + rel.c_str()).c_str());
    }
  }
}

int startUp() {
  installGameServices();
  // The program directory: every path is baseDir + a relative path.
  const std::string dir = programDirectory.empty() ? plat::currentDirectory() : programDirectory;
  const std::string cp932Dir = plat::utf8ToCp932(dir);
  // A folder whose name CP932 cannot spell is entered instead, and paths stay relative to it.
  const bool entered = plat::cp932ToUtf8(cp932Dir) != dir && plat::changeDirectory(dir) == 0;
  baseDir.assign(entered ? "." : cp932Dir.c_str());

  removeInterruptedWrites();
  resetSettings();
  readConfig();
  readWindowSettings();

  plat::setWindowTitle("\203\213\203~\203i\203\212\203A \221\314\214\261\224\305");  // ルミナリア 体験版
  plat::setWindowed(settings.windowed);
  if (settings.noHardware3D == 1) plat::setUseHardware3D(0);
  if (plat::initLibrary() == -1) return -1;

  plat::setTransparentColour(0, 255, 0);
  plat::setFontType(1);
  plat::setTextSize(18);

  core.lastFrameMs = plat::nowMs();

  // The logo fades in from black and stays while everything loads.
  core.transitionTarget = plat::loadImage(dataPath("\\data\\circle_logo.png").c_str());
  plat::clearScreen();
  core.screenCapture = plat::createSurface(plat::kScreenW, plat::kScreenH);
  core.screenCapture2 = plat::createSurface(plat::kScreenW, plat::kScreenH);
  captureWholeScreen(core.screenCapture);
  crossFade(kFadeSlow);

  resetResources();
  loadCatalogue();
  applyVolume(settings.bgmVolume, kVolumeAll);
  loadNeedleTrapPicture();
  enemyTables.enemyImages[kTrapPictureSet][0] = res.enemy_needle_trap;
  initTrapTemplates();

  startNewGame();

  core.scene = TitleMenu;
  core.currentSaveSlot = 0;

  const int developerStart = readDebugIni();
  if (developerStart == 1) {
    core.currentSaveSlot = -1;  // a developer start is never saved
    core.scene = Field;
    progress.playerX *= 32;
    progress.playerY *= 32;
    player.playerXf = progress.playerX;
    player.playerYf = progress.playerY;
    progress.life = progress.maxLife;
    player.lifeTrail = progress.maxLife;
    progress.magic = progress.maxMagic;
    loadArea();
  }

  plat::waitMs(400);

  // Logo out to black; the first scene then fades in from black.
  fadeToBlack();
  requestFade(kFadeNormal, 0);

  reloadEquipmentPictures();

  if (developerStart != 1) returnToTitle();
  return 0;
}

int runGame() {
  if (startUp() == -1) return -1;
  while (pollQuit() == 0 && core.quitRequested == 0) runFrame();
  writeWindowSettings();
  plat::deleteAllImages();
  plat::endLibrary();
  return 0;
}
