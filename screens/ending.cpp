// The ending scene. Its page and timer are the title's two layer counters, which the ending's
// start resets.
#include "screens/ending.h"

#include <algorithm>
#include <string>

#include "app/core.h"
#include "app/input.h"
#include "app/message_window.h"
#include "app/transitions.h"
#include "platform/platform.h"
#include "save/save_file.h"
#include "screens/records.h"
#include "screens/title.h"
#include "state/progress.h"

namespace {

std::string endingPicture(int32_t page) {
  if (page >= kEndingPictures) return "\\data\\bg_score.png";
  return "\\data\\bg_ending_0" + std::to_string(page + 1) + ".png";
}

void freshSurface(plat::ImageHandle& h) {
  if (h > 0) plat::deleteImage(h);
  h = plat::createSurface(plat::kScreenW, plat::kScreenH);
}

// The next picture replaces the shown one, which fades to black; the new one fades in from black
// one frame later.
void turnPage(int32_t& page, int32_t& timer) {
  plat::ImageHandle& shown = title.scenePictures[0];
  if (shown > 0) plat::deleteImage(shown);
  page += 1;
  shown = plat::loadImage(dataPath(endingPicture(page).c_str()).c_str());
  if (page == kEndingRecordsPage) prepareRecords();
  timer = 0;
  fadeToBlack();
  requestFade(kFadeSlow, 1);
  setInputLatches(1);
}

}  // namespace

bool endingPageTurns(int32_t page, int32_t timer, int32_t decide) {
  if (page >= kEndingFirstTimedPage && page <= kEndingLastTimedPage) return timer > kEndingTimedFrames;
  return decide && timer > kEndingDecideAfter;
}

void endingFrame() {
  int32_t& page = title.scrollFar;
  int32_t& timer = title.scrollNear;
  plat::drawImage(0, 0, title.scenePictures[0], 0);
  if (page == kEndingRecordsPage) drawRecords();
  timer = std::min(timer + 1, kEndingTimerCap);
  if (!endingPageTurns(page, timer, input.act.actDecide)) return;
  if (page < kEndingRecordsPage) turnPage(page, timer);
  else saveClearData();
}

void saveClearData() {
  progress.currentMapName.assign(kClearRoom);
  progress.magic = progress.maxMagic;
  progress.playerX = kClearX;
  progress.playerY = kClearY;
  progress.life = progress.maxLife;
  saveGame(core.currentSaveSlot);  // a developer start (slot -1) is never saved

  openMessageWindow(kWindowNotice);
  const char* const lines[3] = {"・クリアデータを保存しました。", "・「つながりの迷宮」の入り口に",
                                "　なにやら新しい扉が出現しました。"};
  for (int i = 0; i < 3; ++i) drawShadowText(136, 206 + 24 * i, plat::utf8ToCp932(lines[i]).c_str(), 0);
  captureWholeScreen(core.screenCapture);
  readInput();
  if (!waitForDismissal()) return;  // quit, or Esc already went to the title

  freshSurface(core.screenCapture);
  closeMessageWindow(kWindowNotice);
  releaseScenePictures();
  title.scrollNear = title.scrollFar = title.sceneStep = title.sceneTimer = title.sceneResult = 0;
  returnToTitle();
}
