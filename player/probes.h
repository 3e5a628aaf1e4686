// The player's body in the live room: the movement step's view of the tile grid and of what the
// body's touches do there, and the copy of the player's movement fields to and from a MoveBody.
#pragma once
#include "player/movement_step.h"

class LiveRoom : public MoveWorld {
 public:
  int kindAt(int x, int y, int probe) override;
  void struck(int x, int y, int kind) override;
  void crumble(int x, int y) override;
  bool hurtable() override;
  void spikes() override;
  void jumped(const MoveBody& b, bool airJump) override;
  void landed() override;
};

MoveBody playerBody();
void storePlayerBody(const MoveBody& b);
// What the player owns and may do now (items, slippery room, ailment, MP, invincibility).
MoveRules playerMoveRules();
