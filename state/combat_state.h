// The combat records of a run: where the gatling burst stands, and the boss-defeat sequence (started
// by the defeat of a boss, run by the combat pass, finished by the field frame). A new game resets them.
#pragma once
#include <cstdint>

struct ShotState {
  int32_t burstPosition = 0;  // 0..3: the next shot of a gatling burst
};
extern ShotState shotState;

struct BossDefeatState {
  int32_t defeatedBoss = 0;     // bossFlags index
  int32_t bossDefeatTimer = 0;  // frames left; 0 = no sequence
};
extern BossDefeatState bossDefeat;

constexpr int32_t kBossDefeatFrames = 256;

inline void startBossDefeat(int32_t boss) { bossDefeat = BossDefeatState{boss, kBossDefeatFrames}; }
void resetCombatState();

template <class F>
void forEachField(BossDefeatState& s, F&& f) {
  f("defeatedBoss", s.defeatedBoss);
  f("bossDefeatTimer", s.bossDefeatTimer);
}
