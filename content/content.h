// The content pack generator: every picture, sound, track, room and script of the data directory.
#pragma once
#include <string>

struct PackPaths {
  std::string out;  // data directory being written (holds data/ sound/ map/ text/ save/)
  std::string src;  // content/ sources (room texts, scripts)
};

// Each writes its share of the pack; returns 0 on success.
int generateArt(const PackPaths& p);     // catalogue pictures, player sheets, HUD, logo
int generateEnemyArt(const PackPaths& p);  // one strip per enemy kind and colour
int generateAudio(const PackPaths& p);   // sound effects and music tracks
int generateWorld(const PackPaths& p);   // tilesets, backgrounds, banners, thumbnails, rooms
int generateSettings(const PackPaths& p);
int generateTexts(const PackPaths& p);     // message scripts under text/  // save/config.ini
int generateIcon(const PackPaths& p);      // lumi.png, the desktop icon
