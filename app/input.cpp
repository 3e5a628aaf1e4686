// Pad sampling: ten buttons become nine actions through the player's mapping.
#include "app/input.h"

#include "platform/platform.h"

InputState input;

namespace {

// Decide and cancel report only the press: a latched button stays quiet until seen released.
void edge(int32_t& flag, int32_t& latch) {
  if (flag == 1) {
    if (latch == 1) flag = 0;
    else latch = 1;
  } else {
    latch = 0;
  }
}

}  // namespace

void readInput() {
  input.rawBits = plat::padState();
  input.spentBits &= input.rawBits;
  input.padBits = input.rawBits & ~input.spentBits;
  ActionState a{};
  const ButtonMapping& m = input.mapping;
  for (int32_t b = 0; b < 10; ++b) {
    if (!(input.padBits & (0x10 << b))) continue;
    if (m.decide == b) a.actDecide = 1;
    if (m.cancel == b) a.actCancel = 1;
    // A button serves only the first held action that names it.
    if (m.jump == b) a.actJump = 1;
    else if (m.shot == b) a.actShot = 1;
    else if (m.shotChange == b) a.actShotChange = 1;
    else if (m.sword == b) a.actSword = 1;
    else if (m.dash == b) a.actDash = 1;
    else if (m.holdDown == b) a.actHoldDown = 1;
    else if (m.status == b) a.actStatus = 1;
  }
  edge(a.actDecide, input.decideLatch);
  edge(a.actCancel, input.cancelLatch);
  if (!(input.padBits & kPadUp)) input.upLatch = 0;
  input.act = a;
}

void setInputLatches(int32_t v) {
  input.shotLatch = v;
  input.jumpLatch = v;
  input.shotChangeLatch = v;
  input.swordLatch = v;
  input.dashLatch = v;
  input.upLatch = v;
}

void resetInputLatches() {
  input.decideLatch = 0;
  input.cancelLatch = 0;
  setInputLatches(0);
}

void spendHeldPresses() {
  input.spentBits = input.rawBits;
  input.padBits = 0;
  input.act = ActionState{};
}

void releaseHeldPresses() { input.spentBits = 0; }

void resetInput() {
  input.padBits = input.rawBits = input.spentBits = 0;
  input.act = ActionState{};
  input.mapping = ButtonMapping{};
  resetInputLatches();
}
