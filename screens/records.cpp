// The records screen and the lines it shares with the ending.
#include "screens/records.h"

#include "app/core.h"
#include "app/input.h"
#include "app/message_window.h"
#include "app/transitions.h"
#include "platform/platform.h"
#include "screens/title.h"
#include "state/progress.h"
#include "state/rule_names.h"

// The three stored lines shared by the records scene and the ending; prepareRecords fills them and
// drawRecords reads them back on each frame.
RecordsState records;

namespace {

std::string cp932(const char* utf8) { return plat::utf8ToCp932(utf8); }

// Counts the item flags from kItemDash through kItemDrainBlade inclusive that equal exactly 1; any
// other flag value does not count.
int32_t ownedPowerUps() {
  int32_t n = 0;
  for (int i = kItemDash; i <= kItemDrainBlade; ++i) n += progress.itemFlags[i] == 1;
  return n;
}

// Every box slot of every room counts once when it holds exactly 1.
int32_t openedBoxes() {
  int32_t n = 0;
  for (const auto& room : progress.boxOpened)
    for (int32_t b : room) n += b == 1;
  return n;
}

int32_t foundPieces() {
  int32_t n = 0;
  for (int32_t p : progress.mapPieces) n += p == 1;
  return n;
}

}  // namespace

std::string playTimeLine(uint32_t ms) {
  // Hours are not wrapped, so they keep growing past a day. Example: 3723000 ms gives 3723000 /
  // 3600000 = 1 hour, 62 % 60 = 2 minutes and 3723 % 60 = 3 seconds, so the line reads 1時間2分3秒.
  const uint32_t hours = ms / 3600000, minutes = ms / 60000 % 60, seconds = ms / 1000 % 60;
  return cp932("総プレイ時間 : ") + std::to_string(hours) + cp932("時間") + std::to_string(minutes) + cp932("分") +
         std::to_string(seconds) + cp932("秒");
}

std::string powerUpLine(int32_t owned) { return cp932("強化ITEM収集率 : ") + std::to_string(owned) + " / " + std::to_string(kWorldPowerUps); }
std::string boxLine(int32_t opened) { return cp932("宝箱回収率 : ") + std::to_string(opened) + " / " + std::to_string(kWorldBoxes); }
std::string pieceLine(int32_t found) { return cp932("マップピース回収率 : ") + std::to_string(found) + " / " + std::to_string(kWorldMapPieces); }

void prepareRecords() {
  // The play time must be counted up before it is read, or the time line would lag behind the
  // current session.
  countPlayTime();
  records.recordsTimeText.assign(playTimeLine(progress.playTimeMs).c_str());
  records.recordsBoxText.assign(boxLine(openedBoxes()).c_str());
  records.recordsPieceText.assign(pieceLine(foundPieces()).c_str());
}

void drawRecords() {
  drawShadowText(176, 150, records.recordsTimeText.c_str(), 0);
  drawShadowText(149, 200, powerUpLine(ownedPowerUps()).c_str(), 0);
  drawShadowText(197, 250, records.recordsBoxText.c_str(), 0);
  drawShadowText(114, 300, records.recordsPieceText.c_str(), 0);
}

void recordsFrame() {
  plat::ImageHandle& background = title.scenePictures[0];
  plat::drawImage(0, 0, background, 0);
  drawRecords();
  // Until decide or cancel is pressed, each frame only redraws the background and the four lines.
  if (!input.act.actDecide && !input.act.actCancel) return;
  // Afterwards the slot holds -1, so the background is deleted at most once and the handle is no
  // longer treated as a live picture.
  if (background > 0) plat::deleteImage(background);
  background = -1;
  // To black at once, then the field fades in from black after its first frame.
  captureWholeScreen(core.screenCapture);
  // The cleared screen captured next becomes the fade's target, so crossFade runs from the records
  // picture to black.
  plat::clearScreen();
  captureWholeScreen(core.transitionTarget);
  crossFade(kFadeNormal);
  // Captured after the fade, so the fade into the field starts from the black screen.
  captureWholeScreen(core.screenCapture);
  requestScene(Field, kFadeNormal, 1);
  setInputLatches(1);
}
