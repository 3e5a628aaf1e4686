// The settings window in the real program: what it saves is what the next start plays with.
#include <cstdlib>
#include <string>

#include "screens/config_screen.h"
#include "test_scenario_support.h"

namespace {

using namespace scentest;

class SettingsScenario : public Scenario {
 protected:
  fs::path data;
  void SetUp() override {
    Scenario::SetUp();
    data = dir / "data";
    fs::create_directories(data / "save");
    for (const char* sub : {"data", "sound", "map", "text"})
      fs::create_directory_symlink(fs::path(LUMI_PACK_DIR) / sub, data / sub);
    fs::copy_file(fs::path(LUMI_PACK_DIR) / "save" / "config.ini", data / "save" / "config.ini");
  }
  // One start of the program on the shared data folder; the state it ends with.
  State start(const std::string& script, int frames) {
    const fs::path in = dir / ("input" + std::to_string(runs) + ".txt"), out = dir / ("state" + std::to_string(runs) + ".json");
    ++runs;
    writeFile(in, script);
    const std::string cmd = std::string(LUMI_EXE) + " --data " + data.string() + " --headless --frames " +
                            std::to_string(frames) + " --input " + in.string() + " --state-out " + out.string() +
                            " >/dev/null 2>&1";
    EXPECT_EQ(std::system(cmd.c_str()), 0);
    return State{slurp(out)};
  }
};

TEST_F(SettingsScenario, ChangesSurviveARestart) {
  // Title: down to 設定, open it; volume up twice; down to ジャンプ, decide, then press A (button 3);
  // up to the shot-change method and step it once; up past the top to 設定保存 and save.
  const std::string script =
      "140 down\n150 down\n160 down\n175 z\n"
      "200 down\n212 z\n216 z\n"
      "220 down\n230 down\n240 down\n250 down\n262 z\n266 a\n"
      "272 up\n282 up\n292 up\n305 z\n"
      "320 up\n330 up\n340 up\n355 z\n";
  const State first = start(script, 400);
  EXPECT_EQ(first.num("settings.bgmVolume"), 90);
  EXPECT_EQ(first.num("settings.jump"), 3);
  EXPECT_EQ(first.num("settings.shotChangeMethod"), 1);
  EXPECT_EQ(first.num("scene"), 0) << "back on the title menu";

  const State second = start("", 5);
  EXPECT_EQ(second.num("settings.bgmVolume"), 90);
  EXPECT_EQ(second.num("settings.jump"), 3);
  EXPECT_EQ(second.num("settings.shotChangeMethod"), 1);
  EXPECT_EQ(second.num("settings.decide"), 0) << "the other buttons keep theirs";
}

// X closes the window and forgets what was changed in it; the file stays as it was.
TEST_F(SettingsScenario, CancelClosesWithoutSaving) {
  const std::string before = slurp(data / "save" / "config.ini");
  const State plain = start("", 5);
  // Open 設定; volume up with Z and with right; down to 決定, decide and give it C; then X.
  const std::string script =
      "140 down\n150 down\n160 down\n175 z\n"
      "200 down\n212 z\n216 right\n"
      "230 down\n240 down\n252 z\n256 c\n";
  const State editing = start(script, 268);
  EXPECT_EQ(editing.num("saveSlot"), 4) << "the settings window is open";
  EXPECT_EQ(editing.num("settings.bgmVolume"), volumeStepUp(volumeStepUp(int32_t(plain.num("settings.bgmVolume")))));
  EXPECT_EQ(editing.num("settings.decide"), 2);
  const State s = start(script + "270 x\n", 310);
  EXPECT_EQ(s.num("scene"), 0);
  EXPECT_EQ(s.num("saveSlot"), 0) << "the window closed";
  EXPECT_EQ(s.num("settings.bgmVolume"), plain.num("settings.bgmVolume")) << "the volume went back";
  EXPECT_EQ(s.num("settings.decide"), plain.num("settings.decide")) << "the button went back";
  EXPECT_EQ(slurp(data / "save" / "config.ini"), before) << "nothing was written";
}

}  // namespace
