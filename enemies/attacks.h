// Enemy volleys: aim, fan, colour, bursts and bullet shapes.
#pragma once

// Fires the enemy's next volley when its attack timer has run out.
void enemyAttack(int slot);

// Picture cell and motion of a bullet shape; colour is the volley's picture row for plain shapes.
struct BulletShape {
  int cellColumn, cellRow;
  double accelY;
  int burstMode;
};
BulletShape bulletShapeOf(int shape, int colour);
