// The sliding cursor of the title's lists (the menu, the slot dialog, the settings window).
#pragma once
#include <cstdint>

struct CursorMove { int32_t target, step; };

// Up or down moves the cursor one row at `speed` pixels a frame; past either end it wraps and
// crosses the whole list in seven equal steps. Returns the new row, or -1 when neither is held.
inline int32_t moveListCursor(bool up, bool down, int32_t row, int32_t lastRow, int32_t y, int32_t top,
                              int32_t rowStep, int32_t speed, CursorMove& out) {
  const int32_t bottom = top + lastRow * rowStep;
  if (up) {
    if (row == 0) {
      out = {bottom, (bottom - y) / 7};
      return lastRow;
    }
    out = {y - rowStep, -speed};
    return row - 1;
  }
  if (down) {
    if (row == lastRow) {
      out = {top, (top - y) / 7};
      return 0;
    }
    out = {y + rowStep, speed};
    return row + 1;
  }
  return -1;
}
