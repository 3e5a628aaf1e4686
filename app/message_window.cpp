// The message window and the modal sequences built on it.
#include "app/message_window.h"

#include <cstdio>

#include "app/button_names.h"
#include "app/core.h"
#include "app/input.h"
#include "app/resources.h"
#include "app/transitions.h"

MessageWindowState messageWindow;

namespace {

// The three window styles' sheets, indexed by WindowStyle; pictureGrid is consteval, so a sheet
// missing from the picture catalogue stops the build instead of failing at run time.
const PictureGrid* const kStyleSheets[3] = {
    &pictureGrid("st_msg_window01.png"), &pictureGrid("st_msg_window02.png"),
    &pictureGrid("st_msg_window03.png")};

// Text colours by index; shadowTextColour maps any index outside 1..9 to row 0, so index 0 and a
// bad index draw alike.
constexpr uint8_t kShadowColours[10][3] = {
    {255, 255, 255}, {0, 0, 255},   {255, 0, 0},     {255, 0, 255},  {0, 0, 254},
    {0, 255, 255},   {255, 255, 0}, {128, 128, 128}, {255, 160, 64}, {80, 224, 255},
};

const char kYes[] = "\x82\xCD\x82\xA2";              // はい
const char kNo[] = "\x82\xA2\x82\xA2\x82\xA6";       // いいえ

// Any style outside 0..2 falls back to style 0, so windowRect and loadWindowCells never index past
// the three sheets.
int clampStyle(int style) { return style < 0 || style > 2 ? 0 : style; }

// One animation frame: the picture behind, the window at step k of 16 (0 = full size).
void drawWindowStep(int style, int k) {
  // Each step moves every edge in by a 32nd of the window size. Style 0 is 544x160, so bx = 17 and
  // by = 5: at k = 8 the window is 272x80, and at k = 16 each side moves in 272 and 80, leaving
  // only its centre point.
  const WindowRect r = windowRect(style);
  const int bx = r.w / 32, by = r.h / 32;
  plat::clearScreen();
  // screenCapture2 holds the scene as it was before the window opened, so the picture behind stays
  // frozen through every step.
  plat::drawImage(0, 0, core.screenCapture2, 0);
  drawWindowCells(r.x0 + k * bx, r.y0 + k * by, r.x0 + r.w - k * bx, r.y0 + r.h - k * by);
}

// The old picture is deleted and the handle gets a blank screen-sized surface in its place.
void freshSurface(plat::ImageHandle& h) {
  if (h > 0) plat::deleteImage(h);
  h = plat::createSurface(plat::kScreenW, plat::kScreenH);
}

}  // namespace

int waitForDismissal() {
  // Esc from a scene goes to the title, which ends the wait; a message shown on the title itself
  // (the settings window's) waits for its button like any other.
  const bool onTitle = core.scene == TitleMenu;
  for (;;) {
    // pollQuit runs first on each pass, because Esc may move the scene to the title or set
    // quitRequested. A closed window makes it return 1, which skips the button check. The buttons
    // tested were sampled by the previous presentModalFrame, or by the caller's readInput on the
    // first pass.
    if (pollQuit() == 0 && (input.act.actDecide || input.act.actCancel)) return 1;
    // Returning 0 leaves it to the caller to skip its close animation and cleanup.
    if (core.quitRequested || (!onTitle && core.scene == TitleMenu)) return 0;
    plat::clearScreen();
    plat::drawImage(0, 0, core.screenCapture, 0);
    presentModalFrame();
  }
}

WindowRect windowRect(int style) {
  const PictureGrid& g = *kStyleSheets[clampStyle(style)];
  // (kScreenW - w) / 2 and (kScreenH - h) / 2 centre the sheet's cell on the screen.
  return {(plat::kScreenW - g.w) / 2, (plat::kScreenH - g.h) / 2, g.w, g.h};
}

void loadWindowCells(int style) {
  // Releasing first means only one style's pair of cells is loaded at any time.
  releaseWindowCells();
  loadPicture(*kStyleSheets[clampStyle(style)], messageWindow.windowCells);
}

void releaseWindowCells() { releasePicture(messageWindow.windowCells, 2); }

void drawWindowCells(int x1, int y1, int x2, int y2) {
  plat::setBlendMode(plat::kBlendAlpha, 216);
  plat::drawImageStretched(x1, y1, x2, y2, messageWindow.windowCells[1], 1);
  // The blend mode is reset before the frame is drawn, so the frame and every later draw come out
  // opaque.
  plat::setBlendMode(plat::kBlendNone, 0);
  plat::drawImageStretched(x1, y1, x2, y2, messageWindow.windowCells[0], 1);
}

uint32_t shadowTextColour(int index) {
  const uint8_t* c = kShadowColours[index >= 1 && index <= 9 ? index : 0];
  return plat::colour(c[0], c[1], c[2]);
}

void drawShadowText(int x, int y, const char* text, int colourIndex) {
  if (!text || !*text) return;
  // The black copy, one pixel down and to the right, is the shadow; the coloured text is drawn
  // over it.
  plat::drawText(x + 1, y + 1, text, plat::colour(0, 0, 0));
  plat::drawText(x, y, text, shadowTextColour(colourIndex));
}

void openMessageWindow(int style) {
  // Spending held presses first keeps the press that opened the window from dismissing it at once.
  spendHeldPresses();
  loadWindowCells(style);
  captureWholeScreen(core.screenCapture2);
  playSe(res.se_windowopen);
  // Steps 16 down to 1 are each presented as a frame. The full-size step 0 is drawn after the loop
  // and not presented, so the caller can add text before the first frame that shows it.
  for (int k = 16; k >= 1; --k) {
    drawWindowStep(style, k);
    presentModalFrame();
  }
  drawWindowStep(style, 0);
}

void closeMessageWindow(int style) {
  playSe(res.se_windowclose);
  // Each step redraws from screenCapture2, so any text drawn in the window disappears with the
  // first frame of the close.
  for (int k = 0; k <= 15; ++k) {
    drawWindowStep(style, k);
    presentModalFrame();
  }
  freshSurface(core.screenCapture2);
  releaseWindowCells();
  if (core.scene == Field) releaseHeldPresses();  // a menu under the window keeps them spent
}

int readScriptLines(const TextBuffer& path, ScriptLine (&lines)[kScriptLinesRead]) {
  const int fh = plat::openFile(path.c_str(), plat::FileKind::kScript);
  if (fh == 0) return 0;
  int n = 0;
  char raw[256];
  // Reading stops after six lines or at the end of the file. Each raw line of up to 255 bytes has
  // its key tokens expanded into its own 256-byte text.
  while (n < kScriptLinesRead && plat::readTextLine(raw, sizeof raw, fh) >= 0) {
    expandKeyTokens(raw, lines[n].text, sizeof lines[n].text);
    // Each line is centred on x = 320 by its expanded width, so a long key name shifts the line
    // left.
    lines[n].x = 320 - plat::textWidth(lines[n].text) / 2;
    ++n;
  }
  plat::closeFile(fh);
  // The lines are 28 pixels apart, with the block centred near y = 230: n = 3 puts them at 202,
  // 230 and 258.
  for (int i = 0; i < n; ++i) lines[i].y = 244 - 14 * n + 28 * i;
  return n;
}

TextBuffer areaMessagePath(const char* roomName, int32_t playerX, int32_t playerY) {
  char tile[32];
  // Columns and rows of a room are small; the clamp only keeps the text short for any position.
  const long column = (long(playerX) + 32) / 32, row = (long(playerY) + 16) / 32;
  // playerX 100 and playerY 50 give column 132 / 32 = 4 and row 66 / 32 = 2, so the name ends in
  // "_04-02.txt".
  std::snprintf(tile, sizeof tile, "_%02ld-%02ld.txt", column, row);
  TextBuffer rel("\\text\\[MSG] ");
  rel.append(roomName).append(tile);
  return dataPath(rel.c_str());
}

TextBuffer bossMessagePath(int32_t number) {
  char name[32];
  // Number 7 gives "07.txt".
  std::snprintf(name, sizeof name, "%02d.txt", int(number));
  TextBuffer rel("\\text\\[BOSS] ");
  rel.append(name);
  return dataPath(rel.c_str());
}

void showScriptMessage(const TextBuffer& path) {
  // A missing file shows no window and leaves input and captures untouched.
  if (!fileExists(path)) return;
  ScriptLine lines[kScriptLinesRead];
  const int n = readScriptLines(path, lines);
  openMessageWindow(kWindowScript);
  for (int i = 0; i < n && i < kScriptLinesShown; ++i)
    if (lines[i].text[0]) drawShadowText(lines[i].x, lines[i].y, lines[i].text, 0);
  // The window with its text becomes screenCapture, the picture that waitForDismissal redraws
  // every frame.
  captureWholeScreen(core.screenCapture);
  readInput();
  // On a quit or a move to the title this returns at once, without the close animation.
  if (!waitForDismissal()) return;
  closeMessageWindow(kWindowScript);
  freshSurface(core.screenCapture);
  // The latches keep the decide or cancel still held from also acting as a field action
  // afterwards.
  setInputLatches(1);
}

void showNotice(const char* text, plat::SoundHandle onShown) {
  openMessageWindow(kWindowNotice);
  if (text && *text) drawShadowText(320 - plat::textWidth(text) / 2, 230, text, 0);
  captureWholeScreen(core.screenCapture);
  // -1 means no sound.
  if (onShown != -1) playSe(onShown);
  if (!waitForDismissal()) return;
  freshSurface(core.screenCapture);
  closeMessageWindow(kWindowNotice);
  setInputLatches(1);
}

int yesNoQuestion(const char* question, int32_t caller) {
  openMessageWindow(kWindowPrompt);
  drawShadowText(96, 206, question, 6);
  drawShadowText(152, 230, kYes, 0);
  drawShadowText(152, 254, kNo, 0);
  captureWholeScreen(core.screenCapture);
  if (caller == kAskFromField) readInput();

  // The cursor starts at kQuestionNoY, on the lower row.
  int32_t y = kQuestionNoY, moving = 0, step = 0, frames = 0, target = 0, confirmed = 0;
  for (;;) {
    // Cancel ends the loop without confirming, so the answer is 0.
    if (pollQuit() == 0 && (confirmed || input.act.actCancel)) break;
    // Unlike waitForDismissal, this loop ends whenever the scene is the title, even when the
    // question was asked on the title.
    if (core.quitRequested || core.scene == TitleMenu) return 0;
    plat::clearScreen();
    plat::drawImage(0, 0, core.screenCapture, 0);
    plat::drawImage(96, y, res.st_cursor1, 1);
    // A new up or down is ignored while the cursor is still moving.
    if (!moving && (input.padBits & (kPadUp | kPadDown))) {
      // Any y below the lower row's 258 and above 248 still counts as the lower row, so each press
      // toggles between the two rows.
      target = y > 248 ? kQuestionYesY : kQuestionNoY;
      // 3 pixels a frame for 8 frames covers the 24 pixels between the rows; y is then snapped to
      // the target.
      step = target > y ? 3 : -3;
      moving = 1;
      frames = 0;
      playSe(res.se_select);
    } else if (moving) {
      y += step;
      if (++frames >= 8) {
        moving = 0;
        y = target;
      }
    }
    // Decide only sets the flag. The loop breaks on the next pass, after this frame is presented
    // and before the cursor moves again.
    if (input.act.actDecide) {
      confirmed = 1;
      if (caller == kAskFromMenu) playSe(res.se_ok);
    }
    presentModalFrame();
  }
  closeMessageWindow(kWindowPrompt);
  freshSurface(core.screenCapture);
  // Decide during a move counts by where the cursor was at that moment: moving up from 258, y is
  // still 252 after two frames, and that answers no.
  return confirmed && y < 248 ? 1 : 0;
}
