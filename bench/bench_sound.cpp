// Mixing: one second of the boss music (the busiest scene's, streamed and decoded as the game
// plays it) with 16 sound effects playing at once, through the game's own sound code on SDL's
// disk audio driver writing to a scratch file as fast as it can mix. Each iteration waits for one
// more second of mixed sound to reach the file and counts the processor time the process spent
// on it; a frame's share is that over 60.
#include <benchmark/benchmark.h>

#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/core.h"
#include "platform/internal.h"
#include "platform/platform.h"

namespace {

constexpr long kBytesPerSecond = 44100L * 2 * 2;  // 44.1 kHz, 16-bit, stereo

double cpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

long fileBytes(const std::string& f) {
  struct stat s{};
  return stat(f.c_str(), &s) == 0 ? long(s.st_size) : -1;
}

void BM_MixMusicAnd16Effects(benchmark::State& state) {
  const std::string out =
      (std::filesystem::temp_directory_path() / ("lumi-bench-mix-" + std::to_string(getpid()) + ".raw")).string();
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", out.c_str(), 1);
  setenv("SDL_DISKAUDIODELAY", "0", 1);  // mix as fast as the processor allows
  plat::detail::endSound();
  plat::detail::initSound(false);
  const std::string pack = plat::utf8ToCp932(LUMI_PACK_DIR);
  plat::setSoundLoadMode(3);
  const plat::SoundHandle music = plat::loadSound((pack + "\\sound\\BGM_Boss.mp3").c_str(), 1);
  plat::setSoundLoadMode(0);
  const char* effects[] = {"se_blast", "se_blast2", "se_blockbreak", "se_bom01", "se_charge", "se_chargeshot",
                           "se_enemy_shot01", "se_hit01", "se_hit02", "se_jump01", "se_levelup", "se_nodamage",
                           "se_shot01", "se_shot02", "se_shot03", "se_shot04"};
  int loaded = music > 0 ? 1 : 0;
  if (music > 0) plat::playSound(music, 3, 1);
  for (const char* e : effects) {
    const plat::SoundHandle h = plat::loadSound((pack + "\\sound\\" + e + ".wav").c_str(), 1);
    if (h <= 0) continue;
    plat::playSound(h, 3, 1);  // looped: all sixteen sound for the whole measure
    ++loaded;
  }
  if (loaded != 17 || fileBytes(out) < 0) {
    plat::detail::endSound();
    std::remove(out.c_str());
    state.SkipWithError("no disk audio device or the content pack is missing");
    return;
  }
  double spent = 0;
  for (auto _ : state) {
    const long start = fileBytes(out);
    const double cpu = cpuSeconds();
    while (fileBytes(out) - start < kBytesPerSecond) usleep(200);
    spent += cpuSeconds() - cpu;
    state.SetIterationTime(cpuSeconds() - cpu);
  }
  plat::detail::endSound();
  std::remove(out.c_str());
  state.counters["per_frame_us"] = spent * 1e6 / double(state.iterations()) / 60.0;
}

}  // namespace

BENCHMARK(BM_MixMusicAnd16Effects)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);
