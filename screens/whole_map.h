// The whole-map view: the area as a grid of room thumbnails (a grey box for a room whose map piece
// is missing), scrolled with the pad, zoomed in three steps, with a pulsing marker at the player.
#pragma once
#include <cstdint>

// The view's rectangle on the map window.
constexpr int32_t kMapViewLeft = 22, kMapViewTop = 110, kMapViewRight = 616, kMapViewBottom = 456;
// A room's thumbnail at zoom 1: one pixel per tile.
constexpr int32_t kThumbW = 76, kThumbH = 47;

// The scene's (set by the map window as it opens).
struct WholeMapState {
  int32_t mapZoom = 2;               // 1..3
  int32_t mapViewX = 0, mapViewY = 0;  // the grid's offset in the view: <= 0, or centred
  int32_t markerPulse = 0;           // the ring's radius, 48 down to 0
};
extern WholeMapState wholeMap;

// The view as the map window opens it: zoom 2, the player's place in the middle (before clamping).
void startWholeMap();
// The next zoom (3 goes back to 1), moving the offset so the middle stays about in place.
void cycleMapZoom(WholeMapState& s, int32_t columns, int32_t rows);
// Holds the grid inside the view, or centres it along a side where it is smaller than the view.
void clampMapView(WholeMapState& s, int32_t columns, int32_t rows);

void wholeMapFrame();  // per-frame function of WholeMap
