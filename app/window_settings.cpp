// save/window.ini: the scaling mode and the remembered window.
#include "app/window_settings.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "app/settings.h"
#include "app/text_buffer.h"
#include "platform/display.h"
#include "platform/platform.h"

namespace {

const char* const kSection = "Window";
// Stays whole unless window.ini names sharp. writeWindowSettings writes this value back.
int scaleMode = plat::kScaleWhole;
bool modeChosen = false;  // the settings window saved a screen mode this session

}  // namespace

void readWindowSettings() {
  TextBuffer path = savePath("\\save\\window.ini");
  // Reset before the file check, so a missing file also applies whole.
  scaleMode = plat::kScaleWhole;
  if (!fileExists(path)) {
    plat::setScaleMode(scaleMode);
    return;
  }
  const char* f = path.c_str();
  char mode[32] = {};
  plat::getProfileString(kSection, "Scaling", "whole", mode, sizeof mode, f);
  // Only the exact text "sharp" selects sharp fit, and any other value gives whole.
  scaleMode = std::string(mode) == "sharp" ? plat::kScaleSharpFit : plat::kScaleWhole;
  plat::setScaleMode(scaleMode);

  plat::WindowPlacement p;
  // Held to sane screen coordinates; the platform also drops a window off every display.
  p.x = std::clamp(readInt(kSection, "X", "0", f), -16384, 16384);
  p.y = std::clamp(readInt(kSection, "Y", "0", f), -16384, 16384);
  p.w = std::clamp(readInt(kSection, "Width", "0", f), 0, 16384);
  p.h = std::clamp(readInt(kSection, "Height", "0", f), 0, 16384);
  // Placement counts as known only when width and height are both positive. The 0 defaults mean no
  // placement was saved.
  p.known = p.w > 0 && p.h > 0;
  plat::setWindowPlacement(p);
  char full[8] = {};
  plat::getProfileString(kSection, "Fullscreen", "", full, sizeof full, f);
  // Only a first character of 0 or 1 changes the setting. 1 means full screen, so windowed becomes
  // 0, and a missing key leaves config.ini's value.
  if (full[0] == '0' || full[0] == '1') settings.windowed = full[0] == '1' ? 0 : 1;
}

void screenModeChosen() { modeChosen = true; }

void writeWindowSettings() {
  plat::WindowPlacement p = plat::windowPlacement();
  if (!p.known) return;
  if (modeChosen) p.fullscreen = settings.windowed == 0 ? 1 : 0;
  char text[256];
  const int n = std::snprintf(text, sizeof text,
                              "[Window]\r\n"
                              "; whole: the largest whole factor, letterboxed; sharp: fill the window\r\n"
                              "Scaling=%s\r\nX=%d\r\nY=%d\r\nWidth=%d\r\nHeight=%d\r\nFullscreen=%d\r\n",
                              scaleMode == plat::kScaleSharpFit ? "sharp" : "whole", p.x, p.y, p.w, p.h,
                              p.fullscreen);
  // A failed or truncated format writes nothing.
  if (n <= 0 || n >= int(sizeof text)) return;
  TextBuffer path = savePath("\\save\\window.ini");
  plat::writeFileAtomic(path.c_str(), text, size_t(n));
}
