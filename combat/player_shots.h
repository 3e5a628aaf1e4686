// The player's shots in flight: impact, drawing, motion and animation, the blast explosion and
// the charge shot's box.
#pragma once

struct PlayerShot;
struct Box;

// The first stage of the combat pass: every active shot in slot order.
void updatePlayerShots();
// 1 when the shot in `slot` must disappear (tested before it is drawn).
int shotImpact(int slot);
// The blast shot's area damage at a point, and its wall breaking with the breaking power.
void blastExplosion(int x, int y);
// The charge shot's box for its direction of flight (edges included).
Box chargeBox(const PlayerShot& s);
// 1 when the charge box overlaps the rectangle (strictly on every side); each overlap sparks.
int chargeShotTouches(const PlayerShot& s, const Box& r);
