// One frame of the player's movement: dash, jumps, walking, gravity, the tile probes, one-way
// floors and the ride on moving platforms. The field's player update and the world check (tools/)
// both step a body through here, so the check plays by the game's own rules.
#pragma once
#include <cstdint>

#include "state/world_state.h"

// What of the player moves: position, speeds, the air and dash phases, the latches of jump and dash.
struct MoveBody {
  double x = 0, y = 0, velX = 0, velY = 0;
  int32_t ix = 0, iy = 0;  // the integer position as the last step left it (drop-through, effects)
  int32_t facing = 1, airborne = 0, airJumpSpent = 0, airDashSpent = 0, airDashTimer = 0, dashState = 0;
  int32_t jumpCutBlock = 0, platformPassRow = 99, ridingObject = -1;
  int32_t jumpLatch = 0, dashLatch = 0;
};

// The frame's input: direction (-1, 0, +1, already turned by an ailment), buttons, and whether a
// sword swing on the ground holds the body.
struct MoveInput {
  int dir = 0;
  bool jump = false, dash = false, down = false, swordLock = false;
  bool pushed = false;  // already moved this frame by another hand (the demonstration autopilot)
};

// What the player owns and may do this frame.
struct MoveRules {
  double accel = 0.5, walkLimit = 3.75;
  bool dash = false, jumpUp = false, doubleJump = false, airDash = false;
  bool dashMagic = true;  // MP enough to dash
};

// What the frame did, for the caller's own state (MP, charge, shot latches, pose).
struct MoveResult {
  bool landed = false;        // came down on a floor
  bool moving = false;        // walked by input
  bool crouch = false;
  bool dashHeld = false;      // dash pressed with the dash owned
  bool dashLacksMagic = false;
  bool shotBlocked = false;   // a ground dash or an air dash forbids the shot
};

// The tiles the body is probed against, and what its touches cause. The probe number (kProbe…)
// tells which probe reads a pixel.
class MoveWorld {
 public:
  virtual ~MoveWorld() = default;
  virtual int kindAt(int x, int y, int probe) = 0;
  virtual void struck(int /*x*/, int /*y*/, int /*kind*/) {}  // a hidden block hit from below or landed on
  virtual void crumble(int /*x*/, int /*y*/) {}           // a vanishing floor stood on
  virtual bool hurtable() { return true; }        // no invincibility left
  virtual void spikes() {}                        // standing on spikes without other floor
  virtual void jumped(const MoveBody&, bool /*airJump*/) {}
  virtual void landed() {}                        // on a floor, or first on a platform
};

MoveResult stepMovement(MoveBody& b, const MoveInput& in, const MoveRules& rules, MoveWorld& w);
// Probes 0..4 of the body (walls, ceiling, floor with its reactions, drop-through).
int probeBody(MoveBody& b, int probe, MoveWorld& w);
// The ride test after the platforms moved: lands the body on one under its feet and carries it.
void rideMovement(MoveBody& b, const MovingObject* objects, int count, MoveWorld& w);
