// lumi-map check: the world of a data pack proven playable. Every room parses and keeps the format's
// limits; doors lead to rooms and cells a player can stand in; open edges meet; the box counts
// hold; and a search from the new game, moving as the player's movement rules allow and picking up
// abilities and keys as their boxes come in reach, reaches every room, box, switch, shop and boss.
#pragma once
#include <string>
#include <vector>

struct WorldCheckOptions {
  std::string dataDir;             // holds map/ and text/
  bool complete = false;           // every room must exist, with every count of the whole world
  std::vector<std::string> areas;  // area prefixes without '_' to check; empty: every area
  std::vector<std::string> show;   // rooms to draw with the cells the search reached
  // Without complete: once the journey settles, grant the power-ups no checked box holds (their
  // areas are not there yet) and report what that reaches as pending.
  bool grantMissing = true;
};

// Appends the report (one finding a line, then per-area summaries) to report; returns the number of
// errors. Rooms that do not exist yet are reported as missing (not errors) unless complete.
int runWorldCheck(const WorldCheckOptions& options, std::string& report);
