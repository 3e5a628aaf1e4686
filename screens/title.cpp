// The title scene, its slot dialog and the start of play.
#include "screens/title.h"

#include "app/core.h"
#include "app/input.h"
#include "app/message_window.h"
#include "app/music.h"
#include "app/resources.h"
#include "app/transitions.h"
#include "platform/platform.h"
#include "player/sword.h"
#include "save/save_file.h"
#include "screens/config_screen.h"
#include "screens/hud.h"
#include "screens/menu_cursor.h"
#include "screens/new_game.h"
#include "state/progress.h"
#include "state/rule_names.h"
#include "world/area.h"
#include "world/area_events.h"

// The one title record, read by other scenes too (the whole-map view draws its menuBackdrop).
// resetTitle frees its pictures and the backdrop before it replaces the record with defaults.
TitleState title;

namespace {

// These are loaded into scenePictures in this order, so each entry's index must equal its
// TitlePicture value.
const char* const kTitlePictures[5] = {"bg_title05.png", "bg_title01.png", "bg_title03.png",
                                       "st_title_window01.png", "st_title_window02.png"};
enum TitlePicture { kFarLayer = 0, kNearLayer = 1, kLogo = 2, kMenuFrame = 3, kMenuBody = 4 };

std::string cp932(const char* utf8) { return plat::utf8ToCp932(utf8); }

// A handle of -1 or 0 means no surface, so only a positive handle is deleted before it is
// overwritten by the new full-screen surface.
void freshSurface(plat::ImageHandle& h) {
  if (h > 0) plat::deleteImage(h);
  h = plat::createSurface(plat::kScreenW, plat::kScreenH);
}

// A layer that moves left by `offset` and wraps around.
void drawWrapped(plat::ImageHandle h, int offset, int trans) {
  if (offset == 0) {
    plat::drawImage(0, 0, h, trans);
    return;
  }
  plat::drawImagePart(0, 0, offset, 0, plat::kScreenW, plat::kScreenH, h, trans);
  plat::drawImagePart(plat::kScreenW - offset, 0, 0, 0, offset, plat::kScreenH, h, trans);
}

void drawTitleBackdrop() {
  const TitleState& t = title;
  // The far layer moves at half speed: scrollFar runs 0..1280, so its offset runs 0..640, the same
  // range as the near layer.
  drawWrapped(t.scenePictures[kFarLayer], t.scrollFar / 2, 0);
  drawWrapped(t.scenePictures[kNearLayer], t.scrollNear, 1);
  plat::drawImage(44, 0, t.scenePictures[kLogo], 1);
  // The menu body is drawn at alpha 216. Blending goes back to none before the frame and the text,
  // so those are drawn opaque over it.
  plat::setBlendMode(plat::kBlendAlpha, 216);
  plat::drawImage(176, 280, t.scenePictures[kMenuBody], 1);
  plat::setBlendMode(plat::kBlendNone, 0);
  plat::drawImage(176, 280, t.scenePictures[kMenuFrame], 1);
  // Rows are 28 px apart (kTitleRowStep). The settings row (388) and the quit row (416) continue
  // the three slot rows at 304, 332 and 360.
  for (int i = 0; i < 3; ++i) drawShadowText(224, 304 + 28 * i, t.slotLines[i].c_str(), 0);
  drawShadowText(224, 388, cp932("設定").c_str(), 0);
  drawShadowText(224, 416, cp932("ゲーム終了").c_str(), 0);
}

// Runs after the backdrop is drawn, so the first frame shows both layers at offset 0.
void advanceScroll() {
  if (++title.scrollNear > 640) title.scrollNear = 0;
  if (++title.scrollFar > 1280) title.scrollFar = 0;
}

// t = 0 is the full window, 80..560 by 188..292. Each step of t trims 15 px from each side and 3
// px from the top and bottom, so t = 15 leaves a strip at 305..335 by 233..247.
void drawDialogStretched(int t) {
  drawWindowCells(80 + 15 * t, 188 + 3 * t, 560 - 15 * t, 292 - 3 * t);
}

// The first page of the opening story; the opening scene shows its second picture.
void enterOpening() {
  // The black screen is captured, the first opening picture is drawn and captured as the target,
  // and the two are cross-faded. A last capture leaves the first page in screenCapture.
  // scenePictures[0] is free here because startPlay has already released the scene pictures.
  plat::clearScreen();
  captureWholeScreen(core.screenCapture);
  plat::drawImageFile(0, 0, dataPath("\\data\\bg_opening1-1.png").c_str(), 0);
  captureWholeScreen(core.transitionTarget);
  crossFade(kFadeNormal);
  captureWholeScreen(core.screenCapture);
  title.scenePictures[0] = plat::loadImage(dataPath("\\data\\bg_opening1-2.png").c_str());
  title.scrollNear = 0;  // the opening's page
  requestScene(Opening, kFadeNormal, 1);
}

}  // namespace

// The title's state and the current save slot are one value. Setting the menu state (0) therefore
// also zeroes the slot, and startPlay writes the slot number back.
int32_t& titleState() { return core.currentSaveSlot; }

// Slot 2 loaded with maxLife 48, noLevelUp 1 and not cleared gives "DATA2 [LIFE:48]HD". The same
// slot cleared gives a ★ instead of "HD". A normal cleared run gets ☆, and an unloaded slot stops
// at "DATA2 [NO DATA]".
std::string slotSummary(int32_t slot, bool loaded, int32_t maxLife, int32_t cleared, int32_t noLevelUp) {
  std::string s = "DATA" + std::to_string(slot) + " [";
  if (!loaded) return s + "NO DATA]";
  s += "LIFE:" + std::to_string(maxLife) + "]";
  if (noLevelUp == 1) s += cleared == 1 ? cp932("★") : "HD";
  else if (cleared == 1) s += cp932("☆");
  return s;
}

void resetTitle() {
  releaseScenePictures();
  if (title.menuBackdrop > 0) plat::deleteImage(title.menuBackdrop);
  title = TitleState{};
}

// Each handle is set to -1 after it is deleted, so a second call deletes nothing.
void releaseScenePictures() {
  for (plat::ImageHandle& h : title.scenePictures) {
    if (h > 0) plat::deleteImage(h);
    h = -1;
  }
}

void renewMenuBackdrop() { freshSurface(title.menuBackdrop); }

void returnToTitleScene() {
  TitleState& t = title;
  freshSurface(core.screenCapture);
  freshSurface(core.transitionTarget);
  freshSurface(core.screenCapture2);
  releaseWindowCells();
  freshSurface(t.menuBackdrop);
  releaseScenePictures();
  // Each name is read from "\data\" under the data path.
  for (int i = 0; i < 5; ++i) t.scenePictures[i] = plat::loadImage(dataPath(("\\data\\" + std::string(kTitlePictures[i])).c_str()).c_str());

  // Each slot line is read through the live record (the next new game or continue resets it).
  for (int32_t slot = 1; slot <= kSaveSlots; ++slot) {
    const bool loaded = loadGame(slot) == 1;
    t.slotLines[slot - 1].assign(slotSummary(slot, loaded, progress.maxLife, progress.progressFlags[kProgressGameCleared],
                                             progress.noLevelUpMode())
                                     .c_str());
  }

  // The cursor returns to the first slot row and stands still.
  t.cursorY = kTitleCursorTop;
  t.cursorFrames = 0;
  t.menuIndex = 0;
  t.cursorMoving = 0;
  t.dialogConfirmed = 0;

  fadeToBlack();

  t.scrollNear = t.scrollFar = 0;
  t.sceneStep = t.sceneTimer = t.sceneResult = 0;
  requestScene(TitleMenu, kFadeSlow, 0);
  // kTitleMenu is 0, so this also leaves no current save slot.
  titleState() = kTitleMenu;
  // The title's track replaces the field music: forget the area track so the next room starts its own.
  music.areaMusicName.assign("");
  playMusic(0, "BGM_Title.mp3");
}

void titleMenuStep() {
  TitleState& t = title;
  // The cursor is drawn before it moves, so every frame of its glide is shown. Input is ignored
  // until the glide ends.
  plat::drawImage(168, t.cursorY, res.st_cursor1, 1);
  if (t.cursorMoving) {
    t.cursorY += t.cursorStep;
    // The step is added for 8 frames. The cursor is then snapped to its target, so rounding in the
    // step cannot leave it between rows.
    if (++t.cursorFrames > 7) {
      t.cursorMoving = 0;
      t.cursorY = t.cursorTarget;
    }
    return;
  }
  if (input.act.actDecide) {
    t.sceneResult = t.sceneStep = t.sceneTimer = 0;
    // Slot rows 0..2 become dialog states 1..3, settings (3) becomes 4 and quit (4) becomes 5.
    // sceneResult is zeroed so titleFrame does not start play.
    titleState() = t.menuIndex + 1;
    if (t.menuIndex == kRowQuit) core.quitRequested = 1;
    spendHeldPresses();  // the dialog or the settings window opens
    return;
  }
  CursorMove m;
  const int32_t row = moveListCursor(input.padBits & kPadUp, input.padBits & kPadDown, t.menuIndex, kRowQuit,
                                     t.cursorY, kTitleCursorTop, kTitleRowStep, 4, m);
  // A negative row means the cursor does not move this frame.
  if (row < 0) return;
  t.menuIndex = row;
  t.cursorTarget = m.target;
  t.cursorStep = m.step;
  t.cursorFrames = 0;
  t.cursorMoving = 1;
  playSe(res.se_select);
}

void titleDialogStep() {
  TitleState& t = title;
  switch (t.sceneStep) {
    case 0:  // opening
      // The first frame of opening loads the prompt window and plays the open sounds.
      if (t.sceneTimer == 0) {
        loadWindowCells(kWindowPrompt);
        playSe(res.se_ok);
        playSe(res.se_windowopen);
      }
      // The window grows from the thin strip (t = 15) to full size (t = 0) over 16 frames. The
      // choosing state then starts with Continue selected.
      drawDialogStretched(15 - t.sceneTimer);
      if (++t.sceneTimer > 15) {
        t.sceneStep = 1;
        t.sceneTimer = 0;
        t.dialogCursorY = kDialogCursorTop;
        t.dialogCursorFrames = 0;
        t.dialogChoice = kChoiceContinue;
        t.dialogCursorMoving = 0;
        t.dialogConfirmed = 0;
      }
      break;
    case 1: {  // choosing
      drawDialogStretched(0);
      drawShadowText(152, 206, cp932("続きから始める").c_str(), 0);
      drawShadowText(152, 230, cp932("最初から始める").c_str(), 0);
      drawShadowText(152, 254, cp932("キャンセル").c_str(), 0);
      plat::drawImage(96, t.dialogCursorY, res.st_cursor1, 1);
      if (t.dialogCursorMoving) {
        t.dialogCursorY += t.dialogCursorStep;
        if (++t.dialogCursorFrames > 7) {
          t.dialogCursorMoving = 0;
          t.dialogCursorY = t.dialogCursorTarget;
        }
      } else {
        // Decide confirms the current choice. Cancel also confirms, but forces the choice to
        // Cancel, so it wins when both are pressed in one frame.
        if (input.act.actDecide) t.dialogConfirmed = 1;
        if (input.act.actCancel) {
          t.dialogConfirmed = 1;
          t.dialogChoice = kChoiceCancel;
        }
        CursorMove m;
        const int32_t row = moveListCursor(input.padBits & kPadUp, input.padBits & kPadDown, t.dialogChoice,
                                           kChoiceCancel, t.dialogCursorY, kDialogCursorTop, kDialogRowStep, 3, m);
        if (row >= 0) {
          t.dialogChoice = row;
          t.dialogCursorTarget = m.target;
          t.dialogCursorStep = m.step;
          playSe(res.se_select);
          t.dialogCursorMoving = 1;
          t.dialogCursorFrames = 0;
        }
      }
      if (t.dialogConfirmed == 1) {
        // sceneTimer is still 0 from the end of opening, so closing starts at full size.
        t.sceneStep = 2;
        playSe(res.se_ok);
        playSe(res.se_windowclose);
      }
      break;
    }
    default:  // closing
      // The reverse of opening: the window shrinks from t = 0 to t = 15.
      drawDialogStretched(t.sceneTimer);
      if (++t.sceneTimer > 15) {
        t.sceneStep = 0;
        t.sceneTimer = 0;
        // Continue (0) becomes kResultContinue (1), New game (1) becomes kResultNewGame (2), and
        // Cancel gives no result. titleFrame calls startPlay in this same frame when the result is
        // nonzero.
        t.sceneResult = t.dialogChoice == kChoiceCancel ? kResultNone : t.dialogChoice + 1;
        titleState() = kTitleMenu;
        releaseWindowCells();
      }
      break;
  }
}

void startPlay() {
  TitleState& t = title;
  // The slot is taken from menuIndex, because closing the dialog reset titleState to the menu.
  const int32_t slot = t.menuIndex + 1;
  // The result is kept here because sceneResult is cleared at the end of this function.
  const int32_t result = t.sceneResult;
  releaseWindowCells();
  releaseScenePictures();

  // The title screen is captured, then a cleared screen, and the two are cross-faded to black
  // before the Field scene is requested.
  captureWholeScreen(core.screenCapture);
  plat::clearScreen();
  captureWholeScreen(core.transitionTarget);
  crossFade(kFadeNormal);
  captureWholeScreen(core.screenCapture);
  requestScene(Field, kFadeNormal, 1);

  // A clean run: no enemy, bullet or enemy bar left from whatever ran before.
  startNewGame();
  resetHud();
  // This makes the chosen slot the current save slot.
  titleState() = slot;

  // If the slot no longer loads, a Continue falls through to the new-game branch and plays the
  // opening.
  if (result == kResultContinue && loadGame(slot) == 1) {
    // A save names a room of the world, but its file may be missing or damaged: the player goes
    // home and is told why, rather than into an empty room.
    if (loadArea() != 0) {
      progress.currentMapName.assign(kHomeRoom);
      placePlayerAtCell(kHomeDoorColumn, kHomeDoorRow);
      if (loadArea() == 0) player.fieldAction = kActionRoomNotice;
      else returnToTitle();  // not even the home: nothing to play in
    }
  } else {
    // Read as held, spent or not: right may have been held since before the dialog opened.
    if (input.rawBits & kPadRight) progress.noLevelUpMode() = 1;
    enterOpening();
  }
  // This clears the result so titleFrame does not call startPlay again on the next frame.
  t.sceneStep = t.sceneTimer = t.sceneResult = 0;
  reloadEquipmentPictures();
  setInputLatches(1);
}

// The backdrop is drawn under everything else, then the step of the current state draws over it.
// State 5 (quit) runs no step.
void titleFrame() {
  drawTitleBackdrop();
  advanceScroll();
  const int32_t state = titleState();
  if (state == kTitleMenu) titleMenuStep();
  else if (state >= 1 && state <= 3) titleDialogStep();
  else if (state == kTitleSettings) configStep();
  // This comes after the step, so a result set by closing the dialog starts play in the same
  // frame.
  if (title.sceneResult > 0) startPlay();
}
