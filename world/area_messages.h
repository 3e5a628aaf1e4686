// showMessage: the area message of the player's tile, a boss message, or a one-line notice.
#pragma once
#include <cstdint>

enum MessageKind : int32_t { kMessageArea = 0, kMessageBoss = 1, kMessageNotice = 2 };

// Modal; returns once dismissed, or at once when there is no script to show.
void showMessage(int kind, int number, const char* text);
