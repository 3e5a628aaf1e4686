// Field scenarios of the headless program: entering each shipped room, walking, jumping onto a
// ledge, riding a shuttling platform, leaving a room through its edge, and exact replays.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "test_scenario_support.h"

namespace {

using namespace scentest;

constexpr int kNewGameCol = 4, kNewGameRow = 11;  // Practice_1-1, pixel (128, 352)

// The first cell in reading order where the body stands on firm ground, clear of the HUD's rows.
Start standingStart(const RoomText& room) {
  for (int row = 4; row <= 43; ++row)
    for (int col = 0; col < kCols - 1; ++col)
      if (room.canStand(col, row)) return {room.name, col, row};
  return {room.name, -1, -1};
}

std::string keysFor(int first, int last, const char* keys) {
  return std::to_string(first) + "-" + std::to_string(last) + " " + keys + "\n";
}

// Share of pixels inside [x1,x2)x[y1,y2) that are alike (each channel within 24) in every picture
// of `shots`. The HUD panels are drawn translucent, so a little of the room shows through them.
double sharedShare(const std::vector<std::vector<uint32_t>>& shots, int x1, int y1, int x2, int y2) {
  auto near = [](uint32_t a, uint32_t b) {
    for (int shift = 0; shift < 24; shift += 8) {
      const int d = static_cast<int>((a >> shift) & 255) - static_cast<int>((b >> shift) & 255);
      if (d > 24 || d < -24) return false;
    }
    return true;
  };
  int same = 0;
  for (int y = y1; y < y2; ++y)
    for (int x = x1; x < x2; ++x) {
      bool all = true;
      for (const auto& s : shots) all = all && near(s[y * plat::kScreenW + x], shots[0][y * plat::kScreenW + x]);
      same += all;
    }
  return static_cast<double>(same) / ((x2 - x1) * (y2 - y1));
}

TEST_F(Scenario, DeveloperStartEntersEachShippedRoomStandingAndShowsIt) {
  struct Case {
    const char* room;
    int mapId;
  } cases[] = {{"Home_1-1", 0},     {"Home_1-2", 1},     {"Practice_1-1", 2},
               {"Practice_2-1", 3}, {"Practice_1-2", 4}, {"Practice_2-2", 5}};
  std::vector<std::vector<uint32_t>> shots;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.room);
    const Start s = standingStart(RoomText::read(c.room));
    ASSERT_GE(s.col, 0) << "no standing cell in the room text";
    const Outcome o = play(s, "", kLive, {kLive});
    ASSERT_EQ(o.code, 0) << o.err;
    EXPECT_EQ(o.state.num("scene"), 1);
    EXPECT_EQ(o.state.str("currentMapName"), c.room);
    EXPECT_EQ(o.state.num("mapId"), c.mapId);
    // Standing where it was put: no fall, no drift.
    EXPECT_EQ(o.state.num("player.airborne"), 0);
    EXPECT_EQ(o.state.num("player.playerXf"), s.col * 32.0);
    EXPECT_EQ(o.state.num("player.playerYf"), s.row * 32.0);
    EXPECT_EQ(o.state.num("player.ridingObject"), -1);

    std::vector<uint32_t> px = screenshotPixels(o.shots[0]);
    ASSERT_EQ(px.size(), size_t{plat::kScreenW * plat::kScreenH});
    // The playfield between the HUD rows is a drawn room: many colours, and not black even in a
    // dark room, where the lit circle around the player shows.
    std::set<uint32_t> colours;
    int lit = 0;
    for (int i = 48 * plat::kScreenW; i < 432 * plat::kScreenW; ++i) {
      colours.insert(px[i]);
      lit += px[i] != 0;
    }
    EXPECT_GE(colours.size(), 16u);
    EXPECT_GT(lit, 384 * plat::kScreenW / 16);
    shots.push_back(std::move(px));
  }
  for (size_t a = 0; a < shots.size(); ++a)
    for (size_t b = a + 1; b < shots.size(); ++b)
      EXPECT_NE(shots[a], shots[b]) << cases[a].room << " and " << cases[b].room << " look the same";
  // The same player in six different rooms: the HUD's LP/MP panel and key/coin panel are drawn over
  // every one of them alike.
  EXPECT_GT(sharedShare(shots, 8, 8, 200, 40), 0.85);
  EXPECT_GT(sharedShare(shots, 8, 440, 140, 472), 0.85);
}

TEST_F(Scenario, WalkingAcceleratesToTheLimitAndTurnsWithMomentum) {
  const RoomText room = RoomText::read("Practice_1-1");
  for (int col = kNewGameCol; col < kNewGameCol + 5; ++col)
    ASSERT_TRUE(room.canStand(col, kNewGameRow)) << "the new-game floor should run right from the start, col " << col;
  const Start s{"Practice_1-1", kNewGameCol, kNewGameRow};
  const double x0 = kNewGameCol * 32.0;

  // Right from frame kLive: 0.5 px/frame more each frame, then 3.75 px/frame.
  const std::string right = keysFor(kLive, kLive + 200, "right");
  struct Step {
    int frames;  // frames of held input the state has seen
    double velX, x;
  } steps[] = {{1, 0.5, x0 + 0.5}, {3, 1.5, x0 + 3.0}, {7, 3.5, x0 + 14.0},
               {8, 3.75, x0 + 17.75}, {20, 3.75, x0 + 62.75}};
  for (const Step& st : steps) {
    SCOPED_TRACE(st.frames);
    const Outcome o = play(s, right, kLive + st.frames);
    ASSERT_EQ(o.code, 0) << o.err;
    EXPECT_EQ(o.state.num("player.velX"), st.velX);
    EXPECT_EQ(o.state.num("player.playerXf"), st.x);
    EXPECT_EQ(o.state.num("player.facing"), 1);
    EXPECT_EQ(o.state.num("player.airborne"), 0);
  }

  // Left after 30 frames of walking right, then right again: the turn faces at once but keeps the
  // momentum, braking by 0.5 px/frame, and settles at the limit the other way.
  const std::string turn =
      keysFor(kLive, kLive + 29, "right") + keysFor(kLive + 30, kLive + 59, "left") + keysFor(kLive + 60, kLive + 200, "right");
  struct Turn {
    int frames;
    double velX;
    int facing;
  } turns[] = {{33, 2.25, -1}, {41, -1.75, -1}, {60, -3.75, -1}, {63, -2.25, 1}, {90, 3.75, 1}};
  double lastX = 0;
  for (const Turn& t : turns) {
    SCOPED_TRACE(t.frames);
    const Outcome o = play(s, turn, kLive + t.frames);
    ASSERT_EQ(o.code, 0) << o.err;
    EXPECT_EQ(o.state.num("player.velX"), t.velX);
    EXPECT_EQ(o.state.num("player.facing"), t.facing);
    if (t.frames == 60) lastX = o.state.num("player.playerXf");
    if (t.frames == 90) {
      EXPECT_GT(o.state.num("player.playerXf"), lastX);
    }
  }
}

TEST_F(Scenario, JumpRightLandsOnTheRaisedLedge) {
  // Walking right from the new-game start, the body stops at a step up (the column `step`);
  // just beyond it the room text has ground one to three rows higher.
  const RoomText room = RoomText::read("Practice_1-1");
  int last = kNewGameCol;
  while (last < kCols && room.canStand(last + 1, kNewGameRow)) ++last;
  const int step = last + 2;
  bool ledge = false;
  for (int up = 1; up <= 3; ++up)
    for (int col = step - 1; col <= step + 2; ++col) ledge = ledge || room.canStand(col, kNewGameRow - up);
  ASSERT_TRUE(ledge) << "no ground up to three rows above the floor right of column " << step;
  const Start s{"Practice_1-1", last - 2, kNewGameRow};

  // Walk up to the step, jump close to it with right held through the whole arc.
  const std::string script = keysFor(kLive, kLive + 40, "right") + keysFor(kLive + 16, kLive + 36, "z");
  const Outcome o = play(s, script, kLive + 100);
  ASSERT_EQ(o.code, 0) << o.err;
  EXPECT_EQ(o.state.num("player.airborne"), 0);
  const double y = o.state.num("player.playerYf");
  EXPECT_LT(y, s.row * 32.0);
  // A landing snaps the whole pixels onto the cell; the feet rest on ground the room text has there.
  const int x = static_cast<int>(o.state.num("player.playerXf"));
  EXPECT_EQ(static_cast<int>(y) % 32, 0) << y;
  const int feetRow = static_cast<int>(y) / 32 + 2;
  EXPECT_TRUE(room.kindAt((x + 18) / 32, feetRow) >= 20 || room.kindAt((x + 44) / 32, feetRow) >= 20)
      << "x " << x << " y " << y;
}

TEST_F(Scenario, ShuttlingPlatformsCarryTheirRider) {
  // Every left-right platform of the shipped rooms, the player put on the cell above it.
  struct Case {
    std::string room;
    int index;
    RoomText::Object obj;
  };
  std::vector<Case> cases;
  for (const char* name : {"Home_1-1", "Home_1-2", "Practice_1-1", "Practice_2-1", "Practice_1-2", "Practice_2-2"}) {
    const RoomText room = RoomText::read(name);
    for (size_t i = 0; i < room.objects.size(); ++i)
      if (room.objects[i].kind == 0 || room.objects[i].kind == 1) cases.push_back({name, static_cast<int>(i), room.objects[i]});
  }
  ASSERT_FALSE(cases.empty()) << "no shuttling platform in the shipped rooms";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.room + " object " + std::to_string(c.index));
    const Start s{c.room, c.obj.col, c.obj.row - 2};
    double x[2];
    for (int k = 0; k < 2; ++k) {
      const Outcome o = play(s, "", kLive + k);
      ASSERT_EQ(o.code, 0) << o.err;
      EXPECT_EQ(o.state.num("player.ridingObject"), c.index);
      EXPECT_EQ(o.state.num("player.airborne"), 0);
      EXPECT_EQ(o.state.num("player.velX"), 0);
      EXPECT_EQ(o.state.num("player.playerYf"), s.row * 32.0);
      x[k] = o.state.num("player.playerXf");
    }
    // Carried 2 px in the frame with no key held.
    EXPECT_EQ(std::fabs(x[1] - x[0]), 2.0);
  }
}

TEST_F(Scenario, WalkingThroughAnEdgeEntersTheNeighbourOnItsFarSide) {
  struct Case {
    const char* room;
    int dir;  // +1 right edge, -1 left edge
    const char* neighbour;
    int mapId;
  } cases[] = {{"Practice_1-1", 1, "Practice_2-1", 3},
               {"Practice_2-1", -1, "Practice_1-1", 2},
               {"Practice_2-2", -1, "Practice_1-2", 4},
               {"Practice_1-2", 1, "Practice_2-2", 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.room);
    const RoomText room = RoomText::read(c.room);
    // Standing with the body against the edge.
    const int col = c.dir > 0 ? kCols - 2 : 0;
    int row = -1;
    for (int r = 0; r < kRows - 2 && row < 0; ++r)
      if (room.canStand(col, r)) row = r;
    ASSERT_GE(row, 0) << "no standing cell at the edge";
    // Slippery floors take longer to reach the 33 px that leave the room.
    const int hold = room.slippery ? 24 : 15;
    const Outcome o = play({c.room, col, row}, keysFor(kLive, kLive + hold - 1, c.dir > 0 ? "right" : "left"),
                           kLive + hold + 40);
    ASSERT_EQ(o.code, 0) << o.err;
    EXPECT_EQ(o.state.str("currentMapName"), c.neighbour);
    EXPECT_EQ(o.state.num("mapId"), c.mapId);
    // Re-entered at the opposite edge (x -16 or 2384), then a few steps at most; same height.
    const double x = o.state.num("player.playerXf");
    if (c.dir > 0) {
      EXPECT_GE(x, -16.0);
      EXPECT_LT(x, 48.0);
    } else {
      EXPECT_LE(x, 2384.0);
      EXPECT_GT(x, 2320.0);
    }
    EXPECT_EQ(o.state.num("player.playerYf"), row * 32.0);
    EXPECT_EQ(o.state.num("player.airborne"), 0);
    EXPECT_EQ(o.state.num("progress.playerX"), static_cast<int>(x));
  }
}

TEST_F(Scenario, ReplaysAreByteIdentical) {
  // A run that walks, jumps, lands and shoots: every output of the second run matches the first.
  const Start s{"Practice_1-1", kNewGameCol, kNewGameRow};
  const std::string script = keysFor(kLive, kLive + 40, "right") + keysFor(kLive + 10, kLive + 30, "z") +
                             keysFor(kLive + 50, kLive + 52, "x") + keysFor(kLive + 60, kLive + 80, "left");
  const std::vector<int> frames{kLive + 20, kLive + 55, kLive + 100};
  const Outcome a = play(s, script, kLive + 100, frames);
  const Outcome b = play(s, script, kLive + 100, frames);
  ASSERT_EQ(a.code, 0) << a.err;
  ASSERT_EQ(b.code, 0) << b.err;
  ASSERT_FALSE(a.state.json.empty());
  EXPECT_TRUE(a.state.json == b.state.json);
  for (size_t i = 0; i < frames.size(); ++i) {
    const std::string pa = slurp(a.shots[i]);
    ASSERT_FALSE(pa.empty()) << frames[i];
    EXPECT_TRUE(pa == slurp(b.shots[i])) << "screenshot of frame " << frames[i] << " differs";
  }
  EXPECT_NE(slurp(a.shots[0]), slurp(a.shots[2])) << "the scenario should move the player";
}

}  // namespace
