// readInput: the chain of held actions, the decide/cancel press edges, shared and unusable buttons.
#include <gtest/gtest.h>

#include "app/input.h"
#include "screens/new_game.h"
#include "state/progress.h"
#include "test_app_support.h"

namespace {

using apptest::feedPad;

constexpr uint32_t B(int n) { return 0x10u << n; }

// Flags in ActionState order: decide cancel jump shot shotChange sword dash holdDown status.
std::string flags() {
  const ActionState& a = input.act;
  std::string s;
  for (int32_t v : {a.actDecide, a.actCancel, a.actJump, a.actShot, a.actShotChange, a.actSword, a.actDash,
                    a.actHoldDown, a.actStatus})
    s += v ? '1' : '0';
  return s;
}

struct Step {
  uint32_t pad;
  const char* want;
};

void runSteps(const ButtonMapping& m, std::initializer_list<Step> steps, const char* what) {
  resetInput();
  input.mapping = m;
  int i = 0;
  for (const Step& s : steps) {
    feedPad(s.pad);
    readInput();
    EXPECT_EQ(flags(), s.want) << what << ", step " << i;
    EXPECT_EQ(input.padBits, static_cast<int32_t>(s.pad)) << what << ", step " << i;
    ++i;
  }
}

TEST(ReadInput, BuiltInMappingAndPressEdges) {
  ButtonMapping m;  // built-in: decide/jump share Z, cancel/shot share X
  runSteps(m,
           {
               {B(0), "101000000"},         // Z: decide and jump
               {B(0), "001000000"},         // held: decide only once
               {0, "000000000"},            // released
               {B(0), "101000000"},         // pressed again: decide again
               {B(0) | B(1), "011100000"},  // X joins: cancel's first press, decide still held
               {B(0) | B(1), "001100000"},
               {0, "000000000"},
               {B(0) | B(1), "111100000"},  // both pressed in one frame: both reported
               {B(2) | B(3) | B(4) | B(5) | B(6), "000011111"},
               {kPadLeft | kPadUp | B(7) | B(8) | B(9), "000000000"},  // directions and unused buttons
           },
           "built-in");
}

TEST(ReadInput, ChainServesTheFirstActionOnly) {
  ButtonMapping empty;  // the defaults of an empty Config section
  empty.decide = 1, empty.cancel = 2, empty.jump = 2, empty.shot = 3, empty.shotChange = 0, empty.sword = 1,
  empty.dash = 4, empty.holdDown = 6, empty.status = 8;
  runSteps(empty,
           {
               {B(2), "011000000"},  // cancel and jump share button 2
               {B(1), "100001000"},  // decide and sword share button 1
               {B(0), "000010000"},
               {B(3), "000100000"},
               {B(8), "000000001"},  // status on the Esc bit
               {B(4) | B(6), "000000110"},
           },
           "empty section");

  ButtonMapping same;
  same.jump = same.shot = same.shotChange = same.sword = same.dash = same.holdDown = same.status = 5;
  same.decide = 5, same.cancel = 5;
  runSteps(same, {{B(5), "111000000"}, {B(5), "001000000"}}, "all on one button");
}

TEST(ReadInput, ButtonNumbersOutsideTheRangeNeverMatch) {
  ButtonMapping m;
  m.decide = -1, m.cancel = 10, m.jump = 12, m.shot = -16, m.shotChange = 99, m.sword = 10, m.dash = -1,
  m.holdDown = 1000, m.status = 0x7fffffff;
  runSteps(m, {{0x3ff0, "000000000"}, {0x3fff, "000000000"}}, "out of range");
}

TEST(ReadInput, LatchesSurviveScenesAndResetWithANewGame) {
  resetInput();
  feedPad(B(0));
  readInput();
  EXPECT_EQ(input.decideLatch, 1);
  resetInputLatches();
  readInput();  // still held, but the latch was cleared
  EXPECT_EQ(input.act.actDecide, 1);

  // Decide and cancel held across a scene switch stay quiet; a new game forgets both presses.
  feedPad(B(0) | B(1));
  readInput();
  switchScene(Field);
  readInput();
  EXPECT_EQ(input.act.actDecide, 0);
  EXPECT_EQ(input.act.actCancel, 0);
  startNewGame();
  EXPECT_EQ(input.decideLatch, 0);
  EXPECT_EQ(input.cancelLatch, 0);
  readInput();
  EXPECT_EQ(input.act.actDecide, 1);
  EXPECT_EQ(input.act.actCancel, 1);
  resetCore();
}

// Up spent on a door stays spent while it is held, and only while it is held.
TEST(ReadInput, UpLatchClearsOnlyOnRelease) {
  resetInput();
  input.upLatch = 1;
  for (uint32_t pad : {uint32_t(kPadUp), uint32_t(kPadUp | kPadLeft), kPadUp | B(0)}) {
    feedPad(pad);
    readInput();
    EXPECT_EQ(input.upLatch, 1) << pad;
  }
  feedPad(kPadDown);
  readInput();
  EXPECT_EQ(input.upLatch, 0);
  resetInput();
}

TEST(SetInputLatches, SetsTheFiveHeldButtonLatchesAndUp) {
  for (int32_t v : {1, 0}) {
    setInputLatches(v);
    EXPECT_EQ(input.upLatch, v);
    EXPECT_EQ(input.shotLatch, v);
    EXPECT_EQ(input.jumpLatch, v);
    EXPECT_EQ(input.shotChangeLatch, v);
    EXPECT_EQ(input.swordLatch, v);
    EXPECT_EQ(input.dashLatch, v);
  }
}

}  // namespace
