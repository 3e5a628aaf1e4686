// Treasure boxes: the touch rule, the opening sequence and the contents catalogue.
#pragma once
#include <cstdint>

constexpr int32_t kBoxContentsCodes = 44;  // codes above 43 behave as 41 (nothing, no text)
constexpr int32_t kBoxContentsNothing = 41;

// The item-get text of a contents code (UTF-8; lines may be empty), for the current progress:
// the shot codes teach the shot when its level is still 0.
struct BoxText {
  const char* line[3];
};
BoxText boxText(int32_t code);
// Applies a contents code to the progress record (before the box is recorded or the key spent).
void applyBoxContents(int32_t code);
// The coins a box of this contents code gives (0 for a box of anything else).
int32_t coinsInBox(int32_t code);

// The box slot the player touches (present, in reach, on a cell that shows boxes), or -1.
int touchedBox();
// Once per field frame: a touched box with a key in hand opens (modal).
void openTreasureBoxes();
