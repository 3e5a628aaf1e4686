// The settings window in the real program: what it saves is what the next start plays with.
#include <cstdlib>
#include <string>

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
  // Title: down to 設定, open it; volume up twice; down to ジャンプ and hold A (button 3) there;
  // up to the shot-change method and step it once; up past the top to 設定保存 and save.
  const std::string script =
      "140 down\n150 down\n160 down\n175 z\n"
      "200 down\n212 z\n216 z\n"
      "220 down\n230 down\n240 down\n250 down\n262 a\n"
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

}  // namespace
