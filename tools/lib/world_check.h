// lumi-map check: the world of a data pack proven playable. Every room parses and keeps the format's
// limits; doors lead to rooms and cells a player can stand in; open edges meet; the box counts
// hold; and a search from the new game, moving as the player's movement rules allow and picking up
// abilities and keys as their boxes come in reach, reaches every room, box, switch, shop and boss.
#pragma once
#include <string>
#include <utility>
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

// One body through one room of a pack as the check's search moves it (the game's movement step,
// the room's platforms and the ride test), one input a frame, from a standing start at pixel (x, y)
// with the given power-ups; the body's exact position after each frame. It stops early when the
// body leaves the room or touches what the search does not model. Empty when the room cannot be read.
struct CheckFrameInput {
  int dir = 0;
  bool jump = false, dash = false, down = false;
};
struct CheckPowers {
  bool dash = false, jumpUp = false, doubleJump = false, airDash = false, pendant = false;
};
std::vector<std::pair<double, double>> simulateInRoom(const std::string& dataDir, const std::string& room, int x, int y,
                                                      const CheckPowers& powers,
                                                      const std::vector<CheckFrameInput>& inputs);
