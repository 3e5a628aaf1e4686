// Interrupted settings writes: a failure at any step of any key's replacement, or the process killed
// at any moment, leaves config.ini whole: every key present, each with its old or its new value.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "app/input.h"
#include "app/settings.h"
#include "platform/internal.h"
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

class RobustWrites : public HeadlessApp {
 protected:
  fs::path ini;
  void SetUp() override {
    HeadlessApp::SetUp();
    fs::create_directories(dir / "save");
    ini = dir / "save" / "config.ini";
  }
  void TearDown() override {
    plat::detail::setFileFaultHook(nullptr);
    HeadlessApp::TearDown();
  }
  // Every key is in the file and no temporary file is left beside it.
  void expectWholeFile() {
    int lines = 0;
    for (const auto& e : fs::directory_iterator(dir / "save"))
      ASSERT_EQ(e.path().filename(), "config.ini") << "left behind: " << e.path();
    std::ifstream in(ini, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) lines += line.find('=') != std::string::npos;
    ASSERT_EQ(lines, 13);
  }
};

// Planned faults: plan[k] names the step of key k's replacement that fails (-1: none); fired[k]
// says whether it did (a key whose file is short has fewer write steps).
struct Planned {
  static inline int plan[13], fired[13];
  static inline int key = -1, step = 0;
  static int hook(const char* what) {
    if (std::strcmp(what, "create") == 0) {
      ++key;
      step = 0;
    }
    const bool fail = key >= 0 && key < 13 && plan[key] == step;
    ++step;
    if (fail) fired[key] = 1;
    return fail ? 1 : 0;
  }
};

TEST_F(RobustWrites, AFailureAtEveryStepLeavesTheFileWhole) {
  chooseSettings(0);
  writeConfig();
  plat::detail::setFileFaultHook(&Planned::hook);
  std::mt19937 rng(7);
  int interruptions = 0, damaged = 0;
  for (int round = 1; interruptions < 1000; ++round) {
    const std::vector<int32_t> before = current();
    chooseSettings(round);
    const std::vector<int32_t> after = current();
    // Most keys fail at some step (create, each 64-byte write, fsync, close or rename).
    for (int k = 0; k < 13; ++k) {
      Planned::plan[k] = std::uniform_int_distribution<int>(-3, 8)(rng);
      Planned::fired[k] = 0;
    }
    Planned::key = -1;
    writeConfig();
    ASSERT_EQ(Planned::key, 12) << "every key's replacement starts";
    resetSettings();
    readConfig();
    const std::vector<int32_t> got = current();
    for (int k = 0; k < 13; ++k) {
      interruptions += Planned::fired[k];
      const int32_t want = Planned::fired[k] ? before[k] : after[k];
      if (got[k] != want) {
        ++damaged;
        ADD_FAILURE() << "round " << round << ", key " << k << " failed at step " << Planned::plan[k] << ": holds "
                      << got[k] << ", wanted " << want;
      }
    }
    expectWholeFile();  // the next round starts from what the file holds (read into the records above)
  }
  EXPECT_GE(interruptions, 1000);
  EXPECT_EQ(damaged, 0);
}

// A child process writes settings over and over and is killed at random moments.
TEST_F(RobustWrites, AKilledWriterLeavesTheFileWhole) {
  chooseSettings(0);
  writeConfig();
  std::mt19937 rng(12345);
  int damaged = 0;
  const int kills = 300;
  for (int i = 0; i < kills; ++i) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (int k = 1;; ++k) {
        chooseSettings(k);
        writeConfig();
      }
    }
    usleep(std::uniform_int_distribution<int>(0, 4000)(rng));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    // Whatever the child had reached, each key holds a value some whole write gave it.
    resetSettings();
    readConfig();
    const std::vector<int32_t> got = current();
    bool ok = got[0] == 0 || got[0] == 1;
    ok = ok && got[1] >= 0 && got[1] <= 100 && got[2] >= 0 && got[2] <= 2 && (got[12] == 0 || got[12] == 1);
    std::ifstream in(ini, std::ios::binary);
    std::string line;
    int lines = 0;
    while (std::getline(in, line)) lines += line.find('=') != std::string::npos;
    ok = ok && lines == 13;
    if (!ok) ++damaged;
    // A killed writer may leave its temporary file; the game never reads it. Clear it for the next round.
    for (const auto& e : fs::directory_iterator(dir / "save"))
      if (e.path().filename() != "config.ini") fs::remove(e.path());
  }
  EXPECT_EQ(damaged, 0) << "of " << kills << " kills";
}

}  // namespace
