// The geometry of hits and the rule by which a player attack damages an enemy.
#pragma once
#include <cstdint>

struct EnemyRecord;

// A rectangle with both edges included.
struct Box {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
inline bool containsPoint(const Box& b, int x, int y) { return x >= b.x1 && x <= b.x2 && y >= b.y1 && y <= b.y2; }
inline bool boxesMeet(const Box& a, const Box& b) { return a.x1 <= b.x2 && a.x2 >= b.x1 && a.y1 <= b.y2 && a.y2 >= b.y1; }

// The body and weak boxes in the room, mirrored for a left-facing enemy unless `unmirrored`.
Box enemyBodyBox(const EnemyRecord& e, bool unmirrored = false);
Box enemyWeakBox(const EnemyRecord& e, bool unmirrored = false);
bool hasWeakBox(const EnemyRecord& e);  // weakTop -1: the whole body is vulnerable

// Damage scale indices: shot kinds 0..4, then the charge shot, the blast explosion and the sword.
enum DamageScale : int32_t { kScaleCharge = 6, kScaleBlast = 3, kScaleSword = 7 };

// The first live enemy (slot order, at most enemyCount of them) whose body box contains the point;
// -1 when none.
int enemyAtPoint(int x, int y);

// Shows an enemy's life and maximum on the HUD's enemy bar for 250 frames.
void showEnemyBar(const EnemyRecord& e);

// What one damaging hit takes: (attack - defence) x scale, halved under ailment 4, truncated,
// at least 1 and never more than an int holds.
int32_t attackDamage(int attack, int defence, double scale);
// Takes `damage` off an enemy's life without wrapping, sets its hit-stun and shows the bar.
void woundEnemy(int slot, int32_t damage, int stun);

enum HitResult : int32_t { kHitNone = 0, kHitBlocked = 1, kHitDamaged = 2 };
// The player-attack rule on a target enemy: blocked (invulnerable, immune or the weak point
// missed: se_nodamage and the life bar) or damaged (se_hit02; a defeat is awarded).
int damageEnemy(int slot, int attack, int scaleIndex, int stun, bool reachesWeak);
// The sign of a blocked hit at a room point: a small glancing spark, so a player sees why nothing
// was taken (the dull se_nodamage plays with it).
void showBlockedHit(int x, int y);
