// The ending story: eight pictures, some turned by the player and some by time, the records over
// their background, then the cleared game is saved at the home and the title returns.
#pragma once
#include <cstdint>

constexpr int32_t kEndingPictures = 8;
constexpr int32_t kEndingRecordsPage = kEndingPictures;  // page 8: the records
constexpr int32_t kEndingTimerCap = 9999;
// A page turned by the player takes decide only after it has shown this many frames; a timed
// page turns by itself once it has shown one frame more than kEndingTimedFrames.
constexpr int32_t kEndingDecideAfter = 40;
constexpr int32_t kEndingTimedFrames = 300;

// Pages 2 to 6 turn by themselves; the others wait for the player.
constexpr int32_t kEndingFirstTimedPage = 2, kEndingLastTimedPage = 6;

// Where the cleared game's save puts the player: the home door of the surface.
constexpr const char* kClearRoom = "Home_1-1";
constexpr int32_t kClearX = 1616, kClearY = 1280;

// Whether page `page`, shown for `timer` frames (counting this one), turns now.
bool endingPageTurns(int32_t page, int32_t timer, int32_t decide);

void endingFrame();  // per-frame function of Ending
// The end of the ending: the cleared game saved at the home (not after a developer start), its
// notice until decide or cancel, then the title.
void saveClearData();
