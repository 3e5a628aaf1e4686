// Shared between the platform files only; game code includes platform.h.
#pragma once
#include <cstdint>
#include <vector>
#include "platform/platform.h"

namespace plat::detail {

// A picture or off-screen surface: 0xAARRGGBB, row-major, pitch = w.
struct Image {
  int w = 0, h = 0;
  std::vector<uint32_t> px;
  bool used = false;
  // Unique to these pixels: a new picture or a change of one gets a fresh stamp, so what is
  // worked out from the pixels can be kept under it.
  uint64_t stamp = 0;
  // Whether no pixel has the colour key, as worked out for opaqueStamp and opaqueKey.
  mutable uint64_t opaqueStamp = 0;
  mutable uint32_t opaqueKey = 0;
  mutable bool opaque = false;
};
void restamp(Image& img);

// Returns the picture of a handle, or nullptr for -1, 0, unknown or deleted handles.
Image* image(ImageHandle h);

// Draw state shared by the renderer and the text drawer.
struct DrawState {
  // Read it through backBuffer(): after clearScreen, pixels not yet drawn on are black only there.
  uint32_t back[kScreenW * kScreenH];
  int blendMode = kBlendNone;
  int blendParam = 255;
  uint32_t key = 0x00FF00;  // colour key, compared on the low 24 bits
  int clipX1 = 0, clipY1 = 0, clipX2 = kScreenW, clipY2 = kScreenH;
  // v * param / 255 for v in 0..255 (additive and subtractive)
  const uint8_t* mul = nullptr;
  // d * param / 255 truncated toward zero for d in -255..255, indexed by d + 255 (alpha)
  const int16_t* diff = nullptr;
};
DrawState& draw();
void resetDraw();  // back buffer black, blending off, clip reset

// Blends one row of count source pixels with the given coverage table (per-pixel opacity 0..255)
// into dst; used by the text drawer. cov may be null (opaque).
void blendCoverageRow(uint32_t* dst, const uint32_t* src, const uint8_t* cov, int count);

// Window and presentation (window.cpp).
void presentBackBuffer();
bool windowOpen();

// Test seam of writeFileAtomic: called before each step ("create", "write", "fsync", "close",
// "rename"); nonzero makes that step fail as the system call would. Null in the game.
using FileFaultHook = int (*)(const char* step);
void setFileFaultHook(FileFaultHook hook);

// Decoding libraries write their own complaints to stderr, many lines for one bad file; while one
// of these lives they go nowhere, and the game says what failed in one line of its own.
struct QuietStderr {
  int saved = -1;
  QuietStderr();
  ~QuietStderr();
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;
};

// Lengths of sound files from their headers, in milliseconds; 0 when the bytes are not one.
int wavLengthMs(const uint8_t* bytes, size_t size);
int mp3LengthMs(const uint8_t* bytes, size_t size);
// Whether the bytes begin like an MP3 stream (a tag, or two frame headers in a row), a RIFF WAVE
// file or an Ogg stream: anything else is not given to the mixer.
bool looksLikeSound(const uint8_t* bytes, size_t size);

// Per-subsystem start and stop.
int initText();
void endText();
int initSound(bool headless);
void endSound();
void initInput(bool live);
void endInput();
void handleControllerEvent(const void* sdlEvent);
void initClock(bool headless);
bool headless();
void resetImages();

}  // namespace plat::detail
