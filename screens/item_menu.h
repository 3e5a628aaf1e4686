// The item and status menu (scene ItemMenu): a cursor over 30 slots, what the thing under it does,
// and the use of the four consumables. The page itself is composed by the status window.
#pragma once
#include <cstdint>
#include <string>

constexpr int32_t kMenuSlots = 30;
constexpr int32_t kMenuFirstSlot = 4;  // the life slot, where the menu opens
constexpr int32_t kMenuMoveFrames = 8;

struct ItemMenuState {
  int32_t menuSlot = kMenuFirstSlot;
  int32_t cursorX = 48, cursorY = 120;
  int32_t targetX = 48, targetY = 120;
  int32_t stepX = 0, stepY = 0;
  int32_t cursorMoving = 0, moveFrames = 0;
};
extern ItemMenuState itemMenu;

// The cursor on the life slot, still (the status window calls it as it opens the menu).
void resetItemMenuCursor();

// A cursor move: where to and by what step each of its eight frames.
struct MenuMove {
  bool moves = false;
  int32_t slot = 0, targetX = 0, targetY = 0, stepX = 0, stepY = 0;
};
// The move a direction asks for from the cursor's resting place (dx, dy in -1..1; a vertical
// direction is tried first).
MenuMove chooseMenuMove(int32_t slot, int32_t x, int32_t y, int dx, int dy);

// The slot's description lines (UTF-8); none when its thing is not owned or not learned.
struct MenuDescription {
  std::string heading, line2, line3;
  int32_t icon = 0, overIcon = -1;  // st_itemicon cells; overIcon -1 = none
};
bool menuDescription(int32_t slot, MenuDescription& out);

// Uses consumable 0..3 (after the player said yes); returns 1 when the menu is to close as if
// cancelled (the return crystal).
int useConsumable(int32_t item);

void itemMenuFrame();  // per-frame function of ItemMenu
