// The status and map windows opened from the field: each composes its page into the shared menu
// surface once and enters its scene (the item menu, the whole-map view).
#pragma once
#include <cstdint>
#include <string>

enum StatusWindowKind : int32_t { kStatusWindow = 0, kMapWindow = 1 };

// statusWindowShown: 1 while a window, shop or home menu opened this frame (the field clears it).
// lastStatusWindow: the window the player left last, opened again by the status button; a run.
struct StatusWindowState { int32_t statusWindowShown = 0, lastStatusWindow = kStatusWindow; };
extern StatusWindowState statusWindows;

void openStatusWindow();
void openMapWindow();
// A level as a bar at (x, y): five two-cell steps 10 px apart (pips = 0), or ten pips 5 px apart.
void drawLevelBar(int x, int y, int level, int pips);
// "現在地：" + area name + " " + the room's column-row (CP932), as the map window heads its page.
std::string mapWindowPlace(const char* areaName, const char* mapName);
