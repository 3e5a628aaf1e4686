// How the window shows the 640 x 480 picture, and where the player left it.
#pragma once

#include <cstdint>
#include <vector>

namespace plat {

enum ScaleMode {
  kScaleWhole = 0,     // the largest whole factor that fits, letterboxed
  kScaleSharpFit = 1,  // fill the window: a whole factor above it, then smoothed down, so pixels stay crisp
};

// The windowed size and position (known = 0 when there is no window), and full screen or not.
// x and y are the window's own top-left, its frame included, so a restart puts it back there.
struct WindowPlacement {
  int known = 0;
  int x = 0, y = 0, w = 0, h = 0;
  int fullscreen = 0;
};

// Both before initLibrary; a placement off the displays is brought onto one (placeOnDisplays).
void setScaleMode(int mode);
void setWindowPlacement(const WindowPlacement& p);
WindowPlacement windowPlacement();

// A display's usable area in screen coordinates.
struct DisplayRect {
  int x, y, w, h;
};
// A remembered window (its frame's top-left, its inner size) brought onto the displays: kept where
// it lies wholly on one; else moved onto the display it overlaps most (the first when none), and
// made smaller where it is larger than that display, never below 640 x 480. Unknown without a display.
WindowPlacement placeOnDisplays(const WindowPlacement& p, const std::vector<DisplayRect>& displays);

// The picture's place in an output of ow x oh: x, y, w, h (aspect kept, centred).
struct PictureRect {
  int x, y, w, h;
  int factor;  // whole scale factor drawn before smoothing (1 when the output is smaller)
};
PictureRect pictureRect(int mode, int ow, int oh);

// What an output of ow x oh shows of a 640 x 480 picture (0x00RRGGBB), made off screen by the
// same copy step the window uses; empty when the library cannot make it.
std::vector<uint32_t> presentedPicture(const uint32_t* picture, int mode, int ow, int oh);

// The present path on a window of its own, for the benchmark: ow x oh with SDL's accelerated or
// software renderer; null when there is no display or no such renderer. A trial presents each
// picture as the game presents a frame (only a changed picture is shown, only its changed rows sent).
struct PresentTrial;
PresentTrial* openPresentTrial(int ow, int oh, bool software);
const char* presentTrialRenderer(const PresentTrial* t);
void presentTrial(PresentTrial* t, const uint32_t* picture, int mode);
// What the trial's window holds (software renderer only: the window's own picture memory).
std::vector<uint32_t> presentTrialPixels(const PresentTrial* t);
void closePresentTrial(PresentTrial* t);

}  // namespace plat
