// The home: entering heals, the menu saves, visits the tutorial, returns to the title or leaves.
#include "screens/home.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "app/core.h"
#include "app/input.h"
#include "app/message_window.h"
#include "app/music.h"
#include "app/resources.h"
#include "app/transitions.h"
#include "platform/platform.h"
#include "save/save_file.h"
#include "screens/doors.h"
#include "screens/hud.h"
#include "screens/title.h"
#include "state/progress.h"
#include "state/rule_names.h"
#include "state/world_state.h"
#include "world/area.h"
#include "world/area_events.h"
#include "world/area_messages.h"

// Reset to its defaults by enterHome; homeMenuFrame then reads and moves it each frame while
// HomeMenu runs.
HomeState home;

namespace {

struct HomeEntry {
  const char* name;
  const char* description;
  const char* question;  // nullptr: no question (leave)
};
// Indexed by HomeRow, so the order must stay save, tutorial, title, leave; the leave row's null
// question is never read, because homeMenuFrame handles kHomeLeave before asking anything.
constexpr HomeEntry kHomeEntries[4] = {
    {"セーブする", "現在の状況を保存します。", "現在の状況をセーブしますか？"},
    {"操作説明ダンジョンに入る", "簡単な操作説明を行うマップに移動します。", "操作説明ダンジョンに入りますか？"},
    {"タイトル画面に戻る", "ゲームをやめてタイトル画面に戻ります。", "タイトル画面に戻りますか？"},
    {"家を出る", "自宅を出ます。", nullptr},
};
const char kWelcome[] = "自宅に帰ってきました。";
const char kAskSurface[] = "ここから地上に戻れます。地上に戻りますか？";
const char kAskSave[] = "現在のデータをセーブしますか？";
const char kSaved[] = "セーブ完了しました。";
const char kSaveFailed[] = "セーブに失敗しました。";

std::string cp932(const char* utf8) { return plat::utf8ToCp932(utf8); }

void drawHudStep() {
  drawHud();
  tickHud();
}

// The slide moves by step on 8 frames, so step times 8 must equal the distance: 5 x 8 = 40, one
// kHomeRowStep.
void startSlide(int32_t target, int32_t step, int32_t row) {
  home.cursorTarget = target;
  home.cursorStep = step;
  home.row = row;
  home.cursorMoving = 1;
  home.cursorFrames = 0;
  playSe(res.se_select);
}

// Sets both the stored position and the player's float position to the tutorial entry, and clears
// airborne and horizontal speed, before the field scene takes over.
void enterTutorial() {
  playSe(res.se_warp);
  fadeToHud(true);
  renewMenuBackdrop();
  progress.currentMapName.assign(kFirstRoom);
  changeMap(1);
  progress.playerX = kTutorialEntryX;
  progress.playerY = kTutorialEntryY;
  player.playerXf = kTutorialEntryX;
  player.playerYf = kTutorialEntryY;
  player.airborne = 0;
  player.velX = 0.0;
  switchScene(Field, kFadeNormal);
}

}  // namespace

// The folder a save went to when it is not the game's own (a read-only pack): in the notice, so that
// the player knows where it is. The home folder shows as ~, and a long path keeps its end.
std::string savedWhere() {
  const TextBuffer save = savePath("\\save");
  // Empty when saves go to the game's own save folder, so the notice then names no folder.
  if (save == dataPath("\\save").c_str()) return std::string();
  std::string folder = plat::toHostPath(save.c_str());
  const char* home = std::getenv("HOME");
  // rfind at position 0 is a starts-with test; the trailing slash keeps a sibling folder whose
  // name merely begins with HOME from being shortened.
  if (home && *home && folder.rfind(std::string(home) + "/", 0) == 0) folder = "~" + folder.substr(std::strlen(home));
  constexpr int kRoom = 440;  // the notice window's width, less its margins
  std::string shown = folder;
  // Measures the whole notice in CP932, not just the path; it stops at 8 bytes even if the text is
  // still too wide.
  while (plat::textWidth(cp932((std::string(kSaved) + "（" + shown + "）").c_str()).c_str()) > kRoom &&
         shown.size() > 8) {
    // Whole characters off the front, then "..." for them.
    size_t cut = shown.rfind("...", 0) == 0 ? 4 : 1;
    while (cut < shown.size() && (static_cast<unsigned char>(shown[cut]) & 0xC0) == 0x80) ++cut;
    shown = "..." + shown.substr(cut);
  }
  return cp932(shown.c_str());
}

void saveWithNotice() {
  // A developer start (slot -1) makes saveGame return 0, so the failure notice is shown.
  const int ok = saveGame(core.currentSaveSlot);
  std::string text = cp932(ok ? kSaved : kSaveFailed);
  if (ok) {
    const std::string where = savedWhere();
    if (!where.empty()) text += cp932("（") + where + cp932("）");
  }
  showMessage(kMessageNotice, 0, text.c_str());
}

// Draws the whole menu picture once and keeps it as menuBackdrop; homeMenuFrame repaints from it
// each frame instead of reloading files.
void enterHome() {
  progress.magic = progress.maxMagic;
  progress.life = progress.maxLife;
  player.fieldAction = kActionNone;
  hud.enemyBarTimer = 0;
  playSe(res.se_shopopen);
  fadeToHud(false);

  for (const char* f : {"bg_home01.png", "st_home_window02.png", "st_home_window01.png"}) {
    const bool body = std::string(f) == "st_home_window02.png";
    // The background goes at (0, 0) and both window pictures at (16, 48); only window02 is
    // blended, at alpha 216.
    const int x = body || std::string(f) == "st_home_window01.png" ? 16 : 0, y = x ? 48 : 0;
    if (body) plat::setBlendMode(plat::kBlendAlpha, 216);
    plat::drawImageFile(x, y, dataPath(("\\data\\" + std::string(f)).c_str()).c_str(), 1);
    plat::setBlendMode(plat::kBlendNone, 0);
  }
  for (int i = 0; i < 4; ++i) drawShadowText(180, 160 + 40 * i, cp932(kHomeEntries[i].name).c_str(), 0);
  drawShadowText(32, 61, cp932(kWelcome).c_str(), 0);
  renewMenuBackdrop();
  captureWholeScreen(title.menuBackdrop);
  plat::clearScreen();
  drawHudStep();

  // The cursor starts on the save row at kHomeCursorTop.
  home = HomeState{};
  hud.hudInMenu = 1;
  requestScene(HomeMenu, kFadeNormal, 1);
  playMusic(0, "BGM_Home.mp3");
}

void homeMenuFrame() {
  HomeState& h = home;
  hud.hudInMenu = 1;
  plat::drawImage(0, 0, title.menuBackdrop, 0);
  drawHudStep();

  int dir = 0;
  if (input.padBits & kPadUp) dir = -1;
  // Down is checked last, so with both held the cursor goes down.
  if (input.padBits & kPadDown) dir = 1;
  // A slide sounds and moves on its first frame, moves 8 frames in all and rests on the 9th.
  if (!h.cursorMoving && dir < 0) {
    // Up from save wraps to leave: 3 rows of 40 = 120 pixels, covered as 8 steps of 15.
    if (h.row == kHomeSave) startSlide(kHomeCursorTop + 3 * kHomeRowStep, 15, kHomeLeave);
    else startSlide(h.cursorY - kHomeRowStep, -5, h.row - 1);
  } else if (!h.cursorMoving && dir > 0) {
    if (h.row == kHomeLeave) startSlide(kHomeCursorTop, -15, kHomeSave);
    else startSlide(h.cursorY + kHomeRowStep, 5, h.row + 1);
  }
  if (h.cursorMoving) {
    if (++h.cursorFrames > 8) {
      h.cursorMoving = 0;
      h.cursorY = h.cursorTarget;
    } else {
      h.cursorY += h.cursorStep;
    }
  }

  plat::drawImage(kHomeCursorX, h.cursorY, res.st_cursor1, 1);
  if (h.row >= kHomeSave && h.row <= kHomeLeave) {  // every entry says what it does, leaving too
    drawShadowText(32, 381, cp932(kHomeEntries[h.row].name).c_str(), 9);
    drawShadowText(32, 405, cp932(kHomeEntries[h.row].description).c_str(), 0);
  }

  bool leave = false, tookOver = false;
  // Decide is ignored while the cursor slides.
  if (!h.cursorMoving && input.act.actDecide) {
    if (!input.act.actCancel) playSe(res.se_ok);
    if (h.row == kHomeLeave) {
      leave = true;
    } else if (yesNoQuestion(cp932(kHomeEntries[h.row].question).c_str(), kAskFromMenu)) {
      if (h.row == kHomeSave) {
        saveWithNotice();
      } else if (h.row == kHomeTutorial) {
        enterTutorial();
        tookOver = true;
      } else {
        returnToTitle();
        tookOver = true;
      }
    }
    // Esc inside the question went to the title.
    if (core.scene == TitleMenu || core.quitRequested) tookOver = true;
  }
  // Leaving or cancelling fades back to the field, but not when the tutorial, the title or a quit
  // already changed the scene.
  if ((input.act.actCancel || leave) && !tookOver) {
    fadeToHud(false);
    renewMenuBackdrop();
    switchScene(Field, kFadeNormal);
    playMusic(1, nullptr);
    setInputLatches(1);
  }
}

void surfaceReturnPrompt(int skipQuestion) {
  player.fieldAction = kActionNone;
  setInputLatches(1);
  if (skipQuestion == 0 && !yesNoQuestion(cp932(kAskSurface).c_str(), kAskFromField)) return;
  // The question may have gone to the title or asked to quit; then no move happens.
  if (core.scene == TitleMenu || core.quitRequested) return;
  moveEvent(1);
}

void savePrompt() {
  player.fieldAction = kActionNone;
  setInputLatches(1);
  // The HUD is drawn before the question opens over the field.
  drawHudStep();
  if (yesNoQuestion(cp932(kAskSave).c_str(), kAskFromField)) saveWithNotice();
}
