// lumi-map atlas AREA OUT.png: an area's rooms drawn by the game's renderer on the area's grid.
#pragma once
#include <string>

// AREA is a prefix with or without its '_' ("Slime"); scale shrinks each room (4: 608 x 376).
// 0 when written; else 2 with err set.
int runAtlas(const std::string& area, const std::string& outUtf8, const std::string& dataDirUtf8,
             int scale, std::string& err);
