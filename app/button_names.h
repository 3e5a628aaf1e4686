// How a control is named to the player: the settings window's button column and the <key:NAME>
// token of message scripts use the same words.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// Pad button b (0..9) as the player presses it (CP932): the key, and with a controller connected
// its button after a slash ("Z / A"). Empty outside 0..9.
std::string buttonName(int32_t b);

// A script line with every <key:NAME> replaced by the control as bound now (NAME: jump shot change
// sword dash hold status up down left right). An unknown NAME stays as written, so a typo shows.
// The result keeps whole CP932 characters and at most outSize - 1 bytes.
void expandKeyTokens(const char* in, char* out, size_t outSize);
