// Start-up, the main loop, the scene table and the scene switch protocol.
#include "app/core.h"

#include <string>

#include "app/input.h"
#include "app/resources.h"
#include "app/settings.h"
#include "app/transitions.h"
#include "enemies/manager.h"
#include "player/progress.h"
#include "screens/title.h"
#include "world/area.h"
#include "world/field.h"

CoreState core;
TextBuffer baseDir;

namespace {

// Where the data lives, as the command line chose it (UTF-8); empty = the current directory.
std::string programDirectory;

// Scene id -> per-frame function. Ids without one show the cleared, black back buffer.
SceneFunction sceneFunctions[kSceneIds] = {
    titleFrame,  // TitleMenu
    fieldFrame,  // Field
};

}  // namespace

void resetCore() {
  plat::ImageHandle keep[3] = {core.screenCapture, core.transitionTarget, core.screenCapture2};
  for (plat::ImageHandle h : keep)
    if (h > 0) plat::deleteImage(h);
  core = CoreState{};
}

void setProgramDirectory(const std::string& utf8Dir) { programDirectory = utf8Dir; }

void setSceneFunction(int32_t id, SceneFunction fn) {
  if (id >= 0 && id < kSceneIds) sceneFunctions[id] = fn;
}

SceneFunction sceneFunction(int32_t id) {
  return id >= 0 && id < kSceneIds ? sceneFunctions[id] : nullptr;
}

void paceFrame() {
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

void switchScene(int32_t newScene, int kind) {
  captureWholeScreen(core.screenCapture);
  core.transitionRequest = kind + 1;
  core.suppressTransition = 1;  // fade once the new scene has drawn its first frame
  core.scene = newScene;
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

int startUp() {
  // The program directory: every path is baseDir + a relative path.
  const std::string dir = programDirectory.empty() ? plat::currentDirectory() : programDirectory;
  const std::string cp932Dir = plat::utf8ToCp932(dir);
  // A folder whose name CP932 cannot spell is entered instead, and paths stay relative to it.
  const bool entered = plat::cp932ToUtf8(cp932Dir) != dir && plat::changeDirectory(dir) == 0;
  baseDir.assign(entered ? "." : cp932Dir.c_str());

  resetSettings();
  readConfig();

  plat::setWindowTitle("\203\213\203~\203i\203\212\203A \221\314\214\261\224\305");  // ルミナリア 体験版
  plat::setGraphicsMode(plat::kScreenW, plat::kScreenH, 32, 60);
  plat::setWindowed(settings.windowed);
  plat::setLogging(0);
  plat::setWindowIcon(101);
  if (settings.noHardware3D == 1) plat::setUseHardware3D(0);
  if (plat::initLibrary() == -1) return -1;

  plat::setWindowClassName("lumi");
  plat::setDrawTarget(1);
  plat::setTransparentColour(0, 255, 0);
  plat::setFontType(1);
  plat::setFont("\202l\202r \203S\203V\203b\203N");  // ＭＳ ゴシック
  plat::setTextSize(18);

  core.lastFrameMs = plat::nowMs();

  // The logo fades in from black and stays while everything loads.
  core.transitionTarget = plat::loadImage(dataPath("\\data\\circle_logo.png").c_str());
  plat::clearScreen();
  core.screenCapture = plat::createSurface(plat::kScreenW, plat::kScreenH);
  core.screenCapture2 = plat::createSurface(plat::kScreenW, plat::kScreenH);
  captureWholeScreen(core.screenCapture);
  crossFade(0);

  resetResources();
  loadCatalogue();
  applyVolume(settings.bgmVolume, kVolumeAll);
  loadNeedleTrapPicture();
  initTrapTemplates();

  startNewGame();

  core.scene = TitleMenu;
  core.currentSaveSlot = 0;

  const int developerStart = readDebugIni();
  if (developerStart == 1) {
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

  // Logo out to black.
  fadeToBlack();
  core.transitionRequest = 2;
  core.suppressTransition = 0;

  reloadEquipmentPictures();

  if (developerStart != 1) returnToTitle();
  return 0;
}

int runGame() {
  if (startUp() == -1) return -1;
  while (pollQuit() == 0 && core.quitRequested == 0) runFrame();
  plat::deleteAllImages();
  plat::endLibrary();
  return 0;
}
