// Pad sampling and the nine game actions.
#pragma once
#include <cstdint>

constexpr int32_t kPadDown = 0x1, kPadLeft = 0x2, kPadRight = 0x4, kPadUp = 0x8;

struct ButtonMapping {
  int32_t decide = 0, cancel = 1, jump = 0, shot = 1, shotChange = 2, sword = 3, dash = 4,
          holdDown = 5, status = 6;
};

// Every field by its name (the state file and its test walk this list).
template <class F>
void forEachField(ButtonMapping& m, F&& f) {
  f("decide", m.decide);
  f("cancel", m.cancel);
  f("jump", m.jump);
  f("shot", m.shot);
  f("shotChange", m.shotChange);
  f("sword", m.sword);
  f("dash", m.dash);
  f("holdDown", m.holdDown);
  f("status", m.status);
}

struct ActionState {
  int32_t actDecide, actCancel, actJump, actShot, actShotChange, actSword, actDash, actHoldDown,
      actStatus;
};

struct InputState {
  int32_t padBits = 0;
  ActionState act{};
  ButtonMapping mapping{};
  int32_t decideLatch = 0, cancelLatch = 0;
  // The five held-button latches of player control: 1 = that button was already consumed, so a
  // new action needs a release first. Kept here because every scene switch sets them.
  int32_t shotLatch = 0, jumpLatch = 0, shotChangeLatch = 0, swordLatch = 0, dashLatch = 0;
  // Up spent on a field action (a door, a sign): the next one waits until up is seen released,
  // so a held up never takes the door it arrived at.
  int32_t upLatch = 0;
  // One press, one thing: the pad as read, and the bits held when a scene, window or page opened.
  // Those stay out of padBits (and so out of the actions) until each is seen released, so the
  // press that opened something never also acts inside it.
  int32_t rawBits = 0, spentBits = 0;
};
extern InputState input;

void readInput();
void setInputLatches(int32_t v);  // the five held-button latches and up
void resetInputLatches();  // every latch to 0 (new game)
void resetInput();         // pad, actions, latches and the built-in mapping
// Everything held now is spent: this frame's actions end, and each held bit acts again only once
// released and pressed anew. Called where a scene, window or page opens.
void spendHeldPresses();
// Back in the field, whose own latches keep a held button from acting twice.
void releaseHeldPresses();
