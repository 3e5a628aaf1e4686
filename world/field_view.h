// The field's view of the room: camera, parallax background, tile layer, boxes and switches,
// darkness and the area-name banner.
#pragma once

// Camera from the player's position, clamped to the room.
void placeCamera();

// The wrapping half-speed background: source rectangle (sx, sy, w, h) drawn at (dx, dy).
struct BackgroundPiece { int sx, sy, w, h, dx, dy; };
// Fills four pieces (two when only horizontal wrapping) and returns how many.
int backgroundPieces(int cameraX, int cameraY, int horizontalOnly, BackgroundPiece out[4]);

void drawBackground();
void drawTiles();
void drawBoxesAndSwitches();
void drawDarkness();

// Alpha of the area-name banner at its step t (1, 2, ...).
int bannerAlpha(int t);
// Draws the banner at its next step (nothing while bannerTimer is -1); advanceBanner then takes
// that step.
void drawBanner();
void advanceBanner();
