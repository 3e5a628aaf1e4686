// The message window: three window styles that open and close over a frozen picture, shadowed
// text, scripted messages, one-line notices and the yes/no question. Every caller (boxes, events,
// the home, menus) reaches it from above.
#pragma once
#include <cstdint>

#include "app/text_buffer.h"
#include "platform/platform.h"

enum WindowStyle : int32_t { kWindowScript = 0, kWindowNotice = 1, kWindowPrompt = 2 };

// The two window cells (frame, body) shared by the message window, the title dialog and the
// settings window; -1 when none is loaded.
struct MessageWindowState {
  plat::ImageHandle windowCells[2] = {-1, -1};
};
extern MessageWindowState messageWindow;

struct WindowRect {
  int x0, y0, w, h;
};
WindowRect windowRect(int style);
// Loads a style's sheet into the window cells (replacing what was there).
void loadWindowCells(int style);
void releaseWindowCells();
// Both cells stretched to the rectangle (body with alpha 216 first, then the frame).
void drawWindowCells(int x1, int y1, int x2, int y2);

uint32_t shadowTextColour(int index);
void drawShadowText(int x, int y, const char* text, int colourIndex);

// Modal 16-frame animations. Open leaves the full window drawn, not yet presented.
void openMessageWindow(int style);
void closeMessageWindow(int style);

// Script lines as shown: at most six are read (for the vertical placement), five drawn.
constexpr int kScriptLinesRead = 6, kScriptLinesShown = 5;
struct ScriptLine {
  int x, y;
  char text[256];
};
// Reads a script and places its lines; returns the number read (0 when the file is missing).
int readScriptLines(const TextBuffer& path, ScriptLine (&lines)[kScriptLinesRead]);
// \text\[MSG] <room>_<cc>-<rr>.txt for the player's tile, and \text\[BOSS] <nn>.txt.
TextBuffer areaMessagePath(const char* roomName, int32_t playerX, int32_t playerY);
TextBuffer bossMessagePath(int32_t number);

// The wait of a shown message over screenCapture: 1 when decide or cancel dismissed it, 0 when the
// program quits or Esc went to the title.
int waitForDismissal();
// Shows a script in window style 0 until decide or cancel; nothing when the file is missing.
void showScriptMessage(const TextBuffer& path);
// Shows one line in window style 1 until decide or cancel; a sound given plays once it is shown.
void showNotice(const char* text, plat::SoundHandle onShown = -1);

enum QuestionCaller : int32_t { kAskFromField = 0, kAskFromMenu = 1 };
constexpr int32_t kQuestionYesY = 234, kQuestionNoY = 258;
// The yes/no question in window style 2; いいえ is preselected. The field's prompts read input
// once more before the loop; the home menu sounds se_ok on decide. Returns 1 for yes.
int yesNoQuestion(const char* question, int32_t caller);
