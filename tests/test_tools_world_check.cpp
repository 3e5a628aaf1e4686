// The world check on tiny fixture worlds: the reachability search follows the jump heights of the
// movement rules, and the check finds a door into nowhere and edges that do not meet.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "state/grid_size.h"
#include "test_scratch.h"
#include "tools/lib/room_text.h"
#include "tools/lib/world_check.h"

namespace {

namespace fs = std::filesystem;

// A room of walls with carved spaces: '#' wall (index 8), '.' empty, 'D'/'d' a door's two halves.
struct Fixture {
  std::vector<std::string> grid = std::vector<std::string>(kGridRows, std::string(kGridCols, '#'));
  std::vector<std::string> extra;  // box, switch, object lines

  void carve(int c1, int r1, int c2, int r2) {
    for (int r = r1; r <= r2; ++r)
      for (int c = c1; c <= c2; ++c) grid[r][c] = '.';
  }
  void put(int c, int r, char ch) { grid[r][c] = ch; }
  std::string text() const {
    std::string t = "kind 8 30\nkind 165 6\nkind 173 13\nkind 166 8\nkind 174 13\nlegend # 8\nlegend D 165\nlegend d 173\n"
                    "legend L 166\nlegend l 174\ngrid\n";
    for (const std::string& row : grid) t += row + "\n";
    for (const std::string& e : extra) t += e + "\n";
    return t;
  }
};

// The new game starts in Practice_1-1 standing on row 13 at column 4: a hall over rows 2-12,
// floor on row 13 from column 2 to 73, and the room's one map piece beside the start.
Fixture startRoom() {
  Fixture f;
  f.carve(2, 2, 73, 12);
  f.extra.push_back("box 6 12 43");
  return f;
}

class WorldCheckFixture : public ::testing::Test {
 protected:
  fs::path data;
  void SetUp() override {
    data = freshScratchDir("lumi_world_check_");
    fs::create_directories(data / "map");
    fs::create_directories(data / "text");
  }
  void writeRoom(const std::string& name, const Fixture& f) {
    std::vector<uint8_t> bytes;
    std::string err;
    ASSERT_EQ(compileRoomText(f.text(), bytes, err), 0) << name << ": " << err;
    std::ofstream(data / "map" / (name + ".map"), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  void writeText(const std::string& name, const std::string& body) { std::ofstream(data / "text" / name) << body; }
  int check(std::string& report, bool complete = false) {
    WorldCheckOptions o;
    o.dataDir = data.string();
    o.areas = {"Practice"};
    o.complete = complete;
    o.grantMissing = false;  // only the power-ups the fixture holds
    return runWorldCheck(o, report);
  }
};

// A ledge in a closed hall with a box on it: reachable up to the jump's height, and one row more
// once the jump up (found in a box on the floor) is owned.
TEST_F(WorldCheckFixture, ReachesLedgesUpToTheJumpHeightAndNoHigher) {
  struct Case {
    int rowsUp;
    bool jumpUp, reachable;
  } const cases[] = {{3, false, true}, {4, false, false}, {4, true, true}, {5, true, false}};
  for (const Case& k : cases) {
    Fixture f = startRoom();
    const int top = 13 - k.rowsUp;  // the ledge's floor row
    for (int r = top; r <= 12; ++r)
      for (int c = 40; c <= 45; ++c) f.put(c, r, '#');
    f.extra.push_back("box 43 " + std::to_string(top - 1) + " 1");
    if (k.jumpUp) f.extra.push_back("box 20 12 24");
    writeRoom("Practice_1-1", f);
    std::string report;
    const int errors = check(report);
    const bool boxMissed = report.find("box 1 (code 1) at (43, " + std::to_string(top - 1) + "): not reachable") !=
                           std::string::npos;
    EXPECT_EQ(boxMissed, !k.reachable) << k.rowsUp << " rows up, jump up " << k.jumpUp << "\n" << report;
    EXPECT_EQ(errors, k.reachable ? 0 : 1) << report;
  }
}

// Doors: one into a room no area has is an error, one into a room not built yet is pending (an
// error once the world must be complete), and one onto a cell inside a wall is an error.
TEST_F(WorldCheckFixture, FindsDoorsIntoNowhere) {
  Fixture f = startRoom();
  for (int c : {10, 20, 30}) {
    f.put(c, 11, 'D');
    f.put(c, 12, 'd');
  }
  writeRoom("Practice_1-1", f);
  writeText("[MOVE] Practice_1-1_10-11.txt", "Nowhere_1-1\n3\n40\n");
  writeText("[MOVE] Practice_1-1_20-11.txt", "Practice_2-1\n3\n40\n");
  writeText("[MOVE] Practice_1-1_30-11.txt", "-\n40\n20\n");

  std::string report;
  EXPECT_EQ(check(report), 2) << report;
  EXPECT_NE(report.find("door (10, 11): leads to Nowhere_1-1, which does not exist"), std::string::npos) << report;
  EXPECT_NE(report.find("door (30, 11): leads to Practice_1-1 (40, 20), no free standing cell"), std::string::npos)
      << report;
  EXPECT_EQ(report.find("door (20, 11)"), std::string::npos) << report;
  EXPECT_NE(report.find("1 doors pending"), std::string::npos) << report;

  report.clear();
  check(report, true);
  EXPECT_NE(report.find("door (20, 11): leads to Practice_2-1, which does not exist"), std::string::npos) << report;
}

// Neighbours must open onto each other at the same rows: an opening onto a wall is found, matching
// openings pass, and walking through them reaches the neighbour.
TEST_F(WorldCheckFixture, FindsEdgesThatDoNotMeet) {
  Fixture west = startRoom(), east;
  west.carve(74, 10, 75, 12);  // the hall runs out through the east edge, rows 10-12
  east.carve(0, 2, 40, 12);
  east.extra.push_back("box 30 12 43");
  for (int r = 2; r <= 9; ++r) east.put(0, r, '#');
  writeRoom("Practice_1-1", west);
  writeRoom("Practice_2-1", east);
  std::string report;
  EXPECT_EQ(check(report), 0) << report;
  EXPECT_NE(report.find("Practice: 2 of 4 rooms (2 reached)"), std::string::npos) << report;

  east.put(0, 11, '#');  // row 11 closed on the east side only
  writeRoom("Practice_2-1", east);
  report.clear();
  check(report);
  EXPECT_NE(report.find("Practice_1-1: the east edge at row 11 opens onto a wall of Practice_2-1"), std::string::npos)
      << report;
}

// A locked door into a sealed chamber holds: the generous search with it shut stands nowhere in
// the chamber. A pit beside the hall with a slot one cell high into the chamber is no way for the
// body, but the generous search lets a centre through any free cell: it would rather report a
// gate than prove a false one, and names the room and a cell reached with the door shut. A door
// that lands the player on another door is an error too.
TEST_F(WorldCheckFixture, ProvesALockedDoorHoldsOrNamesWhereItIsPassed) {
  for (bool gap : {false, true}) {
    Fixture f = startRoom();
    f.carve(50, 20, 60, 25);  // the chamber, floor on row 26
    f.extra.push_back("box 55 25 1");
    f.put(20, 11, 'L');
    f.put(20, 12, 'l');
    if (gap) {
      f.carve(40, 13, 44, 20);  // a pit from the hall's floor
      f.carve(45, 20, 49, 20);  // a slot one cell high into the chamber
    }
    writeRoom("Practice_1-1", f);
    writeText("[MOVE] Practice_1-1_20-11.txt", "-\n52\n24\n");
    std::string report;
    check(report);
    if (gap) {
      EXPECT_NE(report.find("error: gate locked door Practice_1-1 (20, 11) can be passed early: Practice_1-1 ("), std::string::npos)
          << report;
    } else {
      EXPECT_NE(report.find("gate locked door Practice_1-1 (20, 11): the 11 standing cells first reached after it"), std::string::npos) << report;
      EXPECT_EQ(report.find("error:"), std::string::npos) << report;
    }
  }
  Fixture f = startRoom();
  for (int c : {20, 30}) {
    f.put(c, 11, 'D');
    f.put(c, 12, 'd');
  }
  writeRoom("Practice_1-1", f);
  writeText("[MOVE] Practice_1-1_20-11.txt", "-\n30\n11\n");
  writeText("[MOVE] Practice_1-1_30-11.txt", "-\n22\n11\n");
  std::string report;
  check(report);
  EXPECT_NE(report.find("door (20, 11): arrives in Practice_1-1 (30, 11) on a door or icon of that room"), std::string::npos)
      << report;
  EXPECT_EQ(report.find("door (30, 11): arrives"), std::string::npos) << report;
}

}  // namespace
