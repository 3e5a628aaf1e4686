// The millisecond clock (virtual in headless runs) and the seeded generator behind random().
#include <SDL.h>
#include "platform/internal.h"

namespace plat {
namespace detail {

namespace {
struct ClockState {
  bool virtualTime = true;
  int32_t virtualMs = 0;
  uint64_t rng = 0;  // PCG32 state; the increment is fixed
};
ClockState gClock;
constexpr uint64_t kPcgMul = 6364136223846793005ull, kPcgInc = 1442695040888963407ull;

uint32_t nextRandom() {
  const uint64_t old = gClock.rng;
  gClock.rng = old * kPcgMul + kPcgInc;
  const uint32_t xorshifted = uint32_t(((old >> 18) ^ old) >> 27);
  const uint32_t rot = uint32_t(old >> 59);
  return (xorshifted >> rot) | (xorshifted << ((32 - rot) & 31));
}
}  // namespace

void initClock(bool headless) {
  gClock.virtualTime = headless;
  gClock.virtualMs = 0;
}

}  // namespace detail

using namespace detail;

int32_t nowMs() { return gClock.virtualTime ? gClock.virtualMs : int32_t(SDL_GetTicks()); }

uint32_t tickCount() { return uint32_t(nowMs()); }

void waitMs(int ms) {
  if (ms <= 0) return;
  if (gClock.virtualTime) {
    gClock.virtualMs += ms;
    return;
  }
  waitUntil(nowMs() + ms);
}

void waitUntil(int32_t ms) {
  if (gClock.virtualTime) {
    if (ms - gClock.virtualMs > 0) gClock.virtualMs = ms;
    return;
  }
  // Sleep, never spin: the logic steps by the frame count, so a release a fraction of a
  // millisecond late changes nothing but saves a core from busy waiting.
  for (;;) {
    const int32_t left = ms - int32_t(SDL_GetTicks());
    if (left <= 0) return;
    SDL_Delay(uint32_t(left));
  }
}

void seedRandom(uint32_t seed) {
  gClock.rng = 0;
  nextRandom();
  gClock.rng += seed;
  nextRandom();
}

int random(int n) {
  if (n <= 0) return 0;
  return int(nextRandom() % (uint32_t(n) + 1u));
}

}  // namespace plat
