// Interrupted settings writes: a failure at any step of the file's replacement, or the process killed
// at any moment, leaves config.ini whole: every key present, all with their old or all their new values.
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

// A planned fault: the replacement fails at step `plan` (create, each 64-byte write, fsync, close or
// rename; -1 or a step past the last: none); `fired` says whether it did.
struct Planned {
  static inline int plan = -1, fired = 0, step = 0, replacements = 0;
  static int hook(const char* what) {
    if (std::strcmp(what, "create") == 0) ++replacements;
    const bool fail = step == plan;
    ++step;
    if (fail) fired = 1;
    return fail ? 1 : 0;
  }
};

TEST_F(RobustWrites, AFailureAtEveryStepLeavesTheFileWhole) {
  chooseSettings(0);
  writeConfig();
  plat::detail::setFileFaultHook(&Planned::hook);
  std::mt19937 rng(7);
  int interruptions = 0, damaged = 0;
  for (int round = 1; interruptions < 300; ++round) {
    const std::vector<int32_t> before = current();
    chooseSettings(round);
    const std::vector<int32_t> after = current();
    Planned::plan = std::uniform_int_distribution<int>(-2, 10)(rng);
    Planned::fired = Planned::step = Planned::replacements = 0;
    const int written = writeConfig();
    // All thirteen keys go in one replacement of the file, never key by key.
    ASSERT_EQ(Planned::replacements, 1);
    EXPECT_EQ(written, Planned::fired ? 0 : 1);
    interruptions += Planned::fired;
    resetSettings();
    readConfig();
    // A failed write leaves every old value, a whole one every new value.
    if (current() != (Planned::fired ? before : after)) {
      ++damaged;
      ADD_FAILURE() << "round " << round << " failed at step " << Planned::plan;
    }
    expectWholeFile();  // the next round starts from what the file holds (read into the records above)
  }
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
    // Whatever the child had reached, the keys hold together what one whole write gave them.
    resetSettings();
    readConfig();
    const std::vector<int32_t> got = current();
    bool ok = false;
    for (int k = 0; k < 6060 && !ok; ++k) {  // 6060: every chooseSettings pattern repeats after it
      chooseSettings(k);
      ok = current() == got;
    }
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
