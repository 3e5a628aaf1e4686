// Interrupted writes of the two files a player must not lose, config.ini and a save slot: a failure
// at any step of the file's replacement, or the process killed at any moment, leaves the file whole,
// holding all its old or all its new values.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "app/input.h"
#include "app/settings.h"
#include "platform/internal.h"
#include "save/save_file.h"
#include "screens/new_game.h"
#include "state/progress.h"
#include "test_app_support.h"

namespace {

using apptest::HeadlessApp;
namespace fs = std::filesystem;

// The thirteen values of config.ini, in file order.
std::vector<int32_t> current() {
  const ButtonMapping& m = input.mapping;
  return {settings.windowed, settings.bgmVolume, settings.shotChangeMethod, m.decide, m.cancel, m.jump, m.shot,
          m.shotChange, m.sword, m.dash, m.holdDown, m.status, settings.noHardware3D};
}

// Settings number k: every field differs from its neighbours' in k.
void chooseSettings(int k) {
  settings.windowed = k % 2;
  settings.bgmVolume = (k * 7) % 101;
  settings.shotChangeMethod = k % 3;
  ButtonMapping& m = input.mapping;
  int32_t* buttons[] = {&m.decide, &m.cancel, &m.jump, &m.shot, &m.shotChange,
                        &m.sword,  &m.dash,   &m.holdDown, &m.status};
  for (int i = 0; i < 9; ++i) *buttons[i] = (k + i) % 10;
  settings.noHardware3D = (k / 2) % 2;
}

// One of the two files. State number k is put in memory and written; `held` is the fingerprint of
// the state in memory, `read` that of the file as the game reads it (empty when the file is not whole).
struct Target {
  const char* name;
  void (*choose)(int k);
  int (*write)();
  std::vector<int32_t> (*held)();
  std::vector<int32_t> (*read)(const fs::path& dir);
  int period;  // fingerprints repeat after this many k
};

std::vector<int32_t> readSettings(const fs::path& dir) {
  resetSettings();
  readConfig();
  std::ifstream in(dir / "save" / "config.ini", std::ios::binary);
  std::string line;
  int lines = 0;
  while (std::getline(in, line)) lines += line.find('=') != std::string::npos;
  return lines == 13 ? current() : std::vector<int32_t>{};
}

void chooseProgress(int k) {
  startNewGame();
  progress.currentMapName.assign("Practice_1-1");
  progress.coins = k % 10000;
  progress.level = 1 + k % 100;
  progress.boxOpened[k % 200][k % 16] = 1;
}

std::vector<int32_t> heldProgress() {
  int32_t opened = 0;
  for (auto& map : progress.boxOpened)
    for (int32_t v : map) opened += v;
  return {progress.coins, progress.level, opened};
}

std::vector<int32_t> readProgress(const fs::path&) {
  startNewGame();
  return loadGame(1) == 1 ? heldProgress() : std::vector<int32_t>{};
}

const Target kTargets[] = {
    {"config.ini", chooseSettings, writeConfig, current, readSettings, 6060},
    {"save slot", chooseProgress, [] { return saveGame(1); }, heldProgress, readProgress, 10000},
};

class RobustWrites : public HeadlessApp {
 protected:
  void SetUp() override {
    HeadlessApp::SetUp();
    fs::create_directories(dir / "save");
  }
  void TearDown() override {
    plat::detail::setFileFaultHook(nullptr);
    HeadlessApp::TearDown();
  }
  std::set<fs::path> saveFolder() const {
    std::set<fs::path> names;
    for (const auto& e : fs::directory_iterator(dir / "save")) names.insert(e.path().filename());
    return names;
  }
};

// A planned fault: the replacement fails at step `plan` (create, each write, fsync, close or rename;
// -1 or a step past the last: none); `fired` says whether it did.
struct Planned {
  static inline int plan = -1, fired = 0, step = 0, replacements = 0;
  static int hook(const char* what) {
    if (std::strcmp(what, "create") == 0) ++replacements;
    const bool fail = step == plan;
    ++step;
    if (fail) fired = 1;
    return fail ? 1 : 0;
  }
  static void arm(int at) {
    plan = at;
    fired = step = replacements = 0;
    plat::detail::setFileFaultHook(&hook);
  }
};

TEST_F(RobustWrites, AFailureAtEveryStepLeavesTheFileWhole) {
  for (const Target& t : kTargets) {
    SCOPED_TRACE(t.name);
    // How many steps one whole replacement takes, so that each of them gets its turn to fail.
    t.choose(0);
    Planned::arm(-1);
    ASSERT_EQ(t.write(), 1);
    const int steps = Planned::step;
    plat::detail::setFileFaultHook(nullptr);
    const std::set<fs::path> files = saveFolder();
    std::vector<int32_t> before = t.read(dir);
    ASSERT_FALSE(before.empty());
    std::mt19937 rng(7);
    int interruptions = 0, damaged = 0;
    for (int round = 1; interruptions < 300; ++round) {
      t.choose(round);
      const std::vector<int32_t> after = t.held();
      Planned::arm(std::uniform_int_distribution<int>(-2, steps)(rng));
      const int written = t.write();
      plat::detail::setFileFaultHook(nullptr);
      // The whole file goes in one replacement, never piece by piece.
      ASSERT_EQ(Planned::replacements, 1);
      EXPECT_EQ(written, Planned::fired ? 0 : 1);
      interruptions += Planned::fired;
      const std::vector<int32_t> got = t.read(dir);
      if (got.empty() || got != (Planned::fired ? before : after)) {
        ++damaged;
        ADD_FAILURE() << "round " << round << " failed at step " << Planned::plan << " of " << steps;
      }
      ASSERT_EQ(saveFolder(), files) << "round " << round << ": something left beside the file";
      before = got;
    }
    EXPECT_EQ(damaged, 0);
  }
}

// A child process writes the file over and over and is killed at random moments.
TEST_F(RobustWrites, AKilledWriterLeavesTheFileWhole) {
  for (const Target& t : kTargets) {
    SCOPED_TRACE(t.name);
    t.choose(0);
    ASSERT_EQ(t.write(), 1);
    const std::set<fs::path> files = saveFolder();
    std::set<std::vector<int32_t>> whole;  // every fingerprint one whole write can leave
    for (int k = 0; k < t.period; ++k) {
      t.choose(k);
      whole.insert(t.held());
    }
    std::mt19937 rng(12345);
    int damaged = 0;
    const int kills = 250;
    for (int i = 0; i < kills; ++i) {
      const pid_t child = fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        for (int k = 1;; ++k) {
          t.choose(k);
          t.write();
        }
      }
      usleep(std::uniform_int_distribution<int>(0, 4000)(rng));
      kill(child, SIGKILL);
      int status = 0;
      waitpid(child, &status, 0);
      // Whatever the child had reached, the file holds what one whole write gave it.
      if (!whole.count(t.read(dir))) ++damaged;
      // A killed writer may leave its temporary file; the game never reads it. Clear it for the next round.
      for (const auto& e : fs::directory_iterator(dir / "save"))
        if (!files.count(e.path().filename())) fs::remove(e.path());
    }
    EXPECT_EQ(damaged, 0) << "of " << kills << " kills";
  }
}

}  // namespace
