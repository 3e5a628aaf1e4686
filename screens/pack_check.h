// What a data folder lacks of the game's files, looked at once before start-up: every picture and
// sound the tables and the rooms name, whether it is there as a file and, for a picture, whether
// it is a kind the game can decode.
#pragma once
#include <string>
#include <vector>

struct PackReport {
  size_t files = 0;                  // the game's files looked for
  std::vector<std::string> missing;  // relative paths (data/…, sound/…): absent or not a file
  std::vector<std::string> unusable; // there, but not a picture the game can decode, or too large
};
PackReport checkPack(const std::string& utf8Dir);
// The one start-up line about a report ("" when nothing is wrong). The files it names are not
// said again when the game later tries to load them.
std::string packWarning(const std::string& utf8Dir, const PackReport& r);
