// The opening story: pages of two pictures each, advanced with decide; the last leads into the
// first tutorial room. Once it has been seen to its end, cancel skips the rest.
#pragma once
#include <cstdint>

constexpr int32_t kOpeningPages = 6;

void openingFrame();  // per-frame function of Opening
// The end of the story: the first tutorial room, full life and magic (a new game starts here).
void enterFirstRoom();
