// The status and map windows opened from the field.
#pragma once
#include <cstdint>
struct StatusWindowState { int32_t statusWindowShown = 0, lastStatusWindow = 0; };
extern StatusWindowState statusWindows;
void openStatusWindow();
void openMapWindow();
