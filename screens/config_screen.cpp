// The settings window: it opens over the title, edits the settings in place and writes them all at
// once with its last row.
#include "screens/config_screen.h"

#include "app/button_names.h"
#include "app/input.h"
#include "app/message_window.h"
#include "app/resources.h"
#include "app/settings.h"
#include "app/window_settings.h"
#include "platform/platform.h"
#include "screens/menu_cursor.h"
#include "screens/title.h"

namespace {

// The window sits at (80, 80), 480 x 320; opening and closing stretch it from its centre.
constexpr int kLeft = 80, kTop = 80, kRight = 560, kBottom = 400;
constexpr int kLabelX = 152, kValueX = 344, kCursorX = 96, kFirstRowY = 96;

// The button rows in order, as fields of the mapping.
int32_t ButtonMapping::* const kButtonFields[9] = {
    &ButtonMapping::decide, &ButtonMapping::cancel, &ButtonMapping::jump,
    &ButtonMapping::shot,   &ButtonMapping::shotChange, &ButtonMapping::sword,
    &ButtonMapping::dash,   &ButtonMapping::holdDown,   &ButtonMapping::status,
};
const char* const kButtonLabels[9] = {"決定", "キャンセル", "ジャンプ", "ショット", "ショットチェンジ",
                                      "マジックソード", "ダッシュ", "下方向ホールド", "ステータス表示"};
const char* const kMethodNames[3] = {"選択タイプ", "順送りタイプ", "初代タイプ"};

int32_t windowedAtOpen = 1;  // the screen mode as the window opened
// What cancel puts back.
Settings settingsAtOpen;
ButtonMapping mappingAtOpen;
int32_t volumeDirHeld = 0;

std::string cp932(const char* utf8) { return plat::utf8ToCp932(utf8); }

bool isButtonRow(int32_t row) { return row >= kConfigFirstButton && row <= kConfigLastButton; }

void drawStretched(int k) {
  drawWindowCells(kLeft + 15 * k, kTop + 10 * k, kRight - 15 * k, kBottom - 10 * k);
}

void loadConfigWindow() {
  releaseWindowCells();
  loadPicture(pictureGrid("st_config_window.png"), messageWindow.windowCells);
}

void drawRows() {
  for (int32_t r = 0; r < kConfigRows; ++r) {
    const int y = kFirstRowY + kConfigRowStep * r;
    drawShadowText(kLabelX, y, configRowLabel(r).c_str(), 0);
    drawShadowText(kValueX, y, configRowValue(r).c_str(), 0);
  }
}

// Closes the window without saving: what was changed goes back to how the window found it.
void cancelChanges(TitleState& t) {
  settings = settingsAtOpen;
  input.mapping = mappingAtOpen;
  applyVolume(settings.bgmVolume, kVolumeMenu);
  playSe(res.se_cansel);
  playSe(res.se_windowclose);
  t.sceneStep = 2;
}

// A button row waiting for its button: the first button pressed from now on is the row's.
void listenForButton(TitleState& t) {
  const int32_t b = highestHeldButton(input.padBits);  // held ones were spent when it began
  if (b < 0) return;
  input.mapping.*kButtonFields[t.dialogChoice - kConfigFirstButton] = b;
  t.dialogConfirmed = 0;
  playSe(res.se_ok);
  spendHeldPresses();  // the assigning press does nothing else
}

// Left and right step the volume once per press.
int32_t volumeDirection() {
  const int32_t dir = (input.padBits & kPadRight) ? 1 : (input.padBits & kPadLeft) ? -1 : 0;
  const int32_t stepped = dir != 0 && volumeDirHeld == 0 ? dir : 0;
  volumeDirHeld = dir != 0;
  return stepped;
}

// The action of the row under the resting cursor.
void rowAction(TitleState& t) {
  const int32_t row = t.dialogChoice;
  const ActionState& a = input.act;
  const int32_t volumeStep = volumeDirection();
  if (a.actCancel) {
    cancelChanges(t);
  } else if (row == kConfigScreenMode && a.actDecide) {
    settings.windowed = settings.windowed == 1 ? 0 : 1;
    playSe(res.se_ok);
  } else if (row == kConfigVolume && (a.actDecide || volumeStep != 0)) {
    if (a.actDecide || volumeStep > 0) settings.bgmVolume = volumeStepUp(settings.bgmVolume);
    else settings.bgmVolume = volumeStepDown(settings.bgmVolume);
    applyVolume(settings.bgmVolume, kVolumeMenu);
    playSe(res.se_ok);
  } else if (row == kConfigShotMethod && a.actDecide) {
    settings.shotChangeMethod = settings.shotChangeMethod >= 2 ? 0 : settings.shotChangeMethod + 1;
    playSe(res.se_ok);
  } else if (isButtonRow(row) && a.actDecide) {
    t.dialogConfirmed = 1;  // listening
    playSe(res.se_select);
    spendHeldPresses();
  } else if (row == kConfigSave && a.actDecide) {
    applyVolume(settings.bgmVolume, kVolumeAll);
    playSe(res.se_ok);
    t.sceneStep = 2;
    // A settings file that cannot be written is said, not passed over: the player would otherwise
    // find the old settings at the next start.
    // A screen mode changed here is the player's latest choice for the next start.
    if (settings.windowed != windowedAtOpen) screenModeChosen();
    if (writeConfig() != 1) {
      showNotice(cp932("設定の保存に失敗しました。").c_str());
      loadConfigWindow();  // the notice used the window cells
    }
    playSe(res.se_windowclose);
  }
}

void moveCursor(TitleState& t) {
  CursorMove m;
  const int32_t row = moveListCursor(input.padBits & kPadUp, input.padBits & kPadDown, t.dialogChoice, kConfigSave,
                                     t.dialogCursorY, kConfigCursorTop, kConfigRowStep, 3, m);
  if (row < 0) return;
  t.dialogChoice = row;
  t.dialogCursorTarget = m.target;
  t.dialogCursorStep = m.step;
  playSe(res.se_select);
  t.dialogCursorMoving = 1;
  t.dialogCursorFrames = 0;
}

}  // namespace

int32_t volumeStepUp(int32_t v) {
  const int32_t next = v + (v >= 5 && v <= 94 ? 5 : 1);
  return next > 100 ? 100 : next < 0 ? 0 : next;
}

int32_t volumeStepDown(int32_t v) {
  const int32_t next = v - (v >= 6 && v <= 95 ? 5 : 1);
  return next < 0 ? 0 : next > 100 ? 100 : next;
}

int32_t highestHeldButton(int32_t padBits) {
  for (int32_t b = 9; b >= 0; --b)
    if (padBits & (0x10 << b)) return b;
  return -1;
}

std::string configRowLabel(int32_t row) {
  if (row == kConfigScreenMode)
    return cp932(settings.windowed == 1 ? "ウィンドウモード (再起動後適用)" : "フルスクリーンモード (再起動後適用)");
  if (row == kConfigVolume) return cp932("BGMボリューム");
  if (row == kConfigShotMethod) return cp932("ショット変更方法");
  if (isButtonRow(row)) return cp932(kButtonLabels[row - kConfigFirstButton]);
  if (row == kConfigSave) return cp932("設定保存");
  return std::string();
}

std::string configRowValue(int32_t row) {
  if (row == kConfigVolume) return std::to_string(settings.bgmVolume);
  if (row == kConfigShotMethod) {
    const int32_t m = settings.shotChangeMethod;
    return m >= 0 && m <= 2 ? cp932(kMethodNames[m]) : std::string();
  }
  if (isButtonRow(row)) {
    if (title.dialogConfirmed && title.dialogChoice == row && titleState() == kTitleSettings)
      return cp932("ボタンを押してください");
    return buttonName(input.mapping.*kButtonFields[row - kConfigFirstButton]);
  }
  return std::string();
}

void configStep() {
  TitleState& t = title;
  switch (t.sceneStep) {
    case 0:  // opening
      if (t.sceneTimer == 0) {
        windowedAtOpen = settings.windowed;
        settingsAtOpen = settings;
        mappingAtOpen = input.mapping;
        volumeDirHeld = 1;  // a direction held as the window opens steps nothing
        loadConfigWindow();
        playSe(res.se_ok);
        playSe(res.se_windowopen);
      }
      drawStretched(15 - t.sceneTimer);
      if (++t.sceneTimer > 15) {
        t.sceneStep = 1;
        t.sceneTimer = 0;
        t.dialogCursorY = kConfigCursorTop;
        t.dialogCursorFrames = 0;
        t.dialogChoice = 0;  // the row
        t.dialogCursorMoving = 0;
        t.dialogConfirmed = 0;
      }
      break;
    case 1:  // editing
      drawStretched(0);
      drawRows();
      plat::drawImage(kCursorX, t.dialogCursorY, res.st_cursor1, 1);
      if (t.dialogConfirmed) {
        listenForButton(t);
        break;
      }
      if (t.dialogCursorMoving) {
        t.dialogCursorY += t.dialogCursorStep;
        if (++t.dialogCursorFrames > 7) {
          t.dialogCursorMoving = 0;
          t.dialogCursorY = t.dialogCursorTarget;
        }
        break;
      }
      rowAction(t);
      if (t.sceneStep == 1) moveCursor(t);
      break;
    default:  // closing
      drawStretched(t.sceneTimer);
      if (++t.sceneTimer > 15) {
        t.sceneStep = t.sceneTimer = t.sceneResult = 0;
        titleState() = kTitleMenu;
        releaseWindowCells();
      }
      break;
  }
}
