// A plain title: dark backdrop, the game's name and the keys that work here.
#include "screens/title.h"

#include "app/core.h"
#include "app/input.h"
#include "app/music.h"
#include "app/transitions.h"
#include "platform/platform.h"
#include "player/sword.h"
#include "screens/new_game.h"
#include "state/progress.h"
#include "world/area.h"
#include "state/world_state.h"

TitleState title;

namespace {

const char* const kGameTitle = "\203\213\203~\203i\203\212\203A \221\314\214\261\224\305";  // ルミナリア 体験版
const char* const kQuitHint = "Esc\203L\201[\202\305\217I\227\271";                      // Escキーで終了
// Zキー（決定）でチュートリアルから始める
const char* const kStartHint = "Z\203L\201[\201i\214\210\222\350\201j\202\305\203`\203\205\201[\203g\203\212\203A\203\213\202\251\202\347\216n\202\337\202\351";
// 開発用スタート: debug.ini の [DebugUse] で
const char* const kDebugHint1 =
    "\212J\224\255\227p\203X\203^\201[\203g: debug.ini \202\314 [DebugUse] \202\305";
// debug.iniを使用するか=1 にすると指定の部屋から始まります
const char* const kDebugHint2 =
    "debug.ini\202\360\216g\227p\202\267\202\351\202\251=1 \202\311\202\267\202\351\202\306\216w\222\350"
    "\202\314\225\224\211\256\202\251\202\347\216n\202\334\202\350\202\334\202\267";

void drawCentred(int y, const char* text, uint32_t colour) {
  plat::drawText((plat::kScreenW - plat::textWidth(text)) / 2, y, text, colour);
}

// A fresh run in the first tutorial room, where a new game begins.
void startTutorial() {
  fadeToBlack();
  requestScene(Field, kFadeNormal, 1);
  startNewGame();
  core.currentSaveSlot = -1;  // nothing to save into until the save-slot list exists
  progress.currentMapName.assign("Practice_1-1");
  world.areaPrefix.assign("");
  progress.playerX = 128;
  progress.playerY = 352;
  player.playerXf = 128.0;
  player.playerYf = 352.0;
  progress.magic = progress.maxMagic;
  progress.life = player.lifeTrail = progress.maxLife;
  loadArea();
  reloadEquipmentPictures();
  setInputLatches(1);
}

}  // namespace

void resetTitle() { title = TitleState{}; }

void returnToTitleScene() {
  title.debugIniPresent = fileExists(dataPath("\\debug.ini"));

  // Fade what is on screen to black, then let the title fade in at the end of its first frame.
  fadeToBlack();

  requestScene(TitleMenu, kFadeSlow, 0);
  core.currentSaveSlot = 0;
  // The title's track replaces the field music: forget the area track so the next room starts its own.
  music.areaMusicName.assign("");
  playMusic(0, "BGM_Title.mp3");
}

void titleFrame() {
  // Night sky with a low horizon band.
  plat::paintRect(0, 0, plat::kScreenW, plat::kScreenH, plat::colour(10, 12, 30), 1);
  plat::paintRect(0, 300, plat::kScreenW, plat::kScreenH, plat::colour(16, 22, 44), 1);
  plat::paintRect(0, 298, plat::kScreenW, 300, plat::colour(60, 80, 140), 1);
  plat::paintRect(120, 150, 520, 152, plat::colour(120, 150, 220), 1);
  plat::paintRect(120, 206, 520, 208, plat::colour(120, 150, 220), 1);

  if (input.act.actDecide && core.suppressTransition == 0) {
    startTutorial();
    return;
  }
  drawCentred(170, kGameTitle, plat::colour(255, 255, 255));
  drawCentred(330, kStartHint, plat::colour(255, 240, 200));
  drawCentred(358, kQuitHint, plat::colour(220, 220, 220));
  if (title.debugIniPresent) {
    drawCentred(390, kDebugHint1, plat::colour(170, 190, 230));
    drawCentred(414, kDebugHint2, plat::colour(170, 190, 230));
  }
}
