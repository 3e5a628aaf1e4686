// Cross-fades, the main-loop frame, the scene switch protocol and the Esc rules, on the headless
// library. Frames are observed as presented, through the frame-limit hook.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/core.h"
#include "app/transitions.h"
#include "state/progress.h"
#include "test_app_support.h"

namespace {

using apptest::feedPad;
using apptest::HeadlessApp;

// Red channel of the top-left pixel of every presented frame.
std::vector<int> presented;

void recordFrame() {
  presented.push_back(static_cast<int>((plat::backBuffer()[0] >> 16) & 0xFF));
  plat::RunOptions o = plat::runOptions();
  o.frameLimit = plat::presentedFrames() + 1;
  plat::setRunOptions(o);
}

void watchFrames() {
  presented.clear();
  plat::RunOptions o = plat::runOptions();
  o.frameLimit = plat::presentedFrames() + 1;
  plat::setRunOptions(o);
  plat::setFrameLimitHandler(recordFrame);
}

plat::ImageHandle filled(uint32_t rgb) {
  std::vector<uint32_t> px(plat::kScreenW * plat::kScreenH, rgb);
  return plat::createImageFromPixels(px.data(), plat::kScreenW, plat::kScreenH);
}

bool allPixels(plat::ImageHandle h, uint32_t rgb) {
  int w = 0, hh = 0, pitch = 0;
  const uint32_t* p = plat::imagePixels(h, &w, &hh, &pitch);
  if (!p || w != plat::kScreenW || hh != plat::kScreenH) return false;
  for (int y = 0; y < hh; ++y)
    for (int x = 0; x < w; ++x)
      if ((p[y * pitch + x] & 0xFFFFFF) != rgb) return false;
  return true;
}

bool backBufferIs(uint32_t rgb) {
  const uint32_t* b = plat::backBuffer();
  for (int i = 0; i < plat::kScreenW * plat::kScreenH; ++i)
    if ((b[i] & 0xFFFFFF) != rgb) return false;
  return true;
}

class AppCore : public HeadlessApp {
 protected:
  void TearDown() override {
    plat::setFrameLimitHandler(nullptr);
    HeadlessApp::TearDown();
  }
};

TEST_F(AppCore, CrossFadeStepsPerKind) {
  struct Case {
    int kind, step;
  } cases[] = {{0, 8}, {1, 16}, {3, 32}, {2, 16}, {-1, 16}, {7, 16}};
  for (const Case& c : cases) {
    plat::deleteImage(core.screenCapture);
    plat::deleteImage(core.transitionTarget);
    core.screenCapture = filled(0x000000);
    core.transitionTarget = filled(0xFFFFFF);
    watchFrames();
    crossFade(c.kind);

    std::vector<int> want;
    for (int a = 0; a <= 255; a += c.step) want.push_back(a);  // black under white at alpha a
    want.push_back(255);                                       // then the target alone
    EXPECT_EQ(presented, want) << "kind " << c.kind;
    // Both surfaces were replaced by blank ones.
    EXPECT_TRUE(allPixels(core.screenCapture, 0)) << "kind " << c.kind;
    EXPECT_TRUE(allPixels(core.transitionTarget, 0)) << "kind " << c.kind;
  }
}

// Test scenes: each paints the screen one colour; the first one switches on its second frame.
int framesInOld = 0;
void oldScene() {
  plat::paintRect(0, 0, plat::kScreenW, plat::kScreenH, plat::colour(200, 0, 0), 1);
  if (++framesInOld == 2) switchScene(Scene(3));
}
void newScene() { plat::paintRect(0, 0, plat::kScreenW, plat::kScreenH, plat::colour(40, 0, 0), 1); }

TEST_F(AppCore, SceneSwitchFadesOneFrameLater) {
  SceneFunction saved2 = sceneFunction(2), saved3 = sceneFunction(3);
  setSceneFunction(2, oldScene);
  setSceneFunction(3, newScene);
  framesInOld = 0;
  core.scene = Scene(2);
  watchFrames();

  runFrame();  // old scene
  runFrame();  // old scene switches: no fade yet, its own picture is presented
  EXPECT_EQ(core.scene, 3);
  EXPECT_EQ(core.transitionRequest, 2);
  EXPECT_EQ(core.suppressTransition, 0);  // cleared at the end of the frame
  EXPECT_EQ(input.swordLatch, 1);
  EXPECT_EQ(presented, (std::vector<int>{200, 200}));

  runFrame();  // first frame of the new scene, then the 16-step fade from the old picture
  std::vector<int> want = {200, 200};
  for (int a = 0; a <= 240; a += 16) want.push_back(200 - (160 * a) / 255);
  want.push_back(40);  // the fade's last frame
  want.push_back(40);  // the main loop's own present
  EXPECT_EQ(presented, want);
  EXPECT_EQ(core.transitionRequest, 0);

  setSceneFunction(2, saved2);
  setSceneFunction(3, saved3);
}

TEST_F(AppCore, ScenesWithoutAFunctionShowBlack) {
  for (int32_t id : {8, 11, -1, 1000}) {
    plat::paintRect(0, 0, plat::kScreenW, plat::kScreenH, plat::colour(255, 255, 255), 1);
    core.scene = Scene(id);
    runFrame();
    EXPECT_TRUE(backBufferIs(0)) << id;
    EXPECT_EQ(core.scene, id);
  }
}

TEST_F(AppCore, PaceFrameHoldsSixteenMilliseconds) {
  core.lastFrameMs = plat::nowMs();
  const int32_t start = core.lastFrameMs;
  for (int i = 1; i <= 3; ++i) {
    paceFrame();
    EXPECT_EQ(core.lastFrameMs - start, 16 * i);
  }
  plat::waitMs(40);  // a slow frame is not made up for
  paceFrame();
  EXPECT_EQ(core.lastFrameMs - start, 48 + 40);
}

int fieldFrames = 0;
void countFieldFrame() { ++fieldFrames; }

// A RIFF WAVE of `ms` milliseconds of silence (8 kHz, 8 bit, mono).
std::string silentWave(int ms) {
  const uint32_t n = uint32_t(8 * ms);
  auto le = [](uint32_t v, int bytes) {
    std::string s;
    for (int i = 0; i < bytes; ++i) s += char((v >> (8 * i)) & 0xFF);
    return s;
  };
  return "RIFF" + le(36 + n, 4) + "WAVEfmt " + le(16, 4) + le(1, 2) + le(1, 2) + le(8000, 4) + le(8000, 4) +
         le(1, 2) + le(8, 2) + "data" + le(n, 4) + std::string(n, char(0x80));
}

// Minimised or in the background the game holds: no frame runs, a sound keeps its place, and the
// first frame back is paced from the return, not from before the pause.
TEST_F(AppCore, FocusLostHoldsTheGameAndItsSoundUntilItComesBack) {
  apptest::writeFile(dir / "beep.wav", silentWave(300));
  const plat::SoundHandle beep = plat::loadSound(plat::utf8ToCp932((dir / "beep.wav").string()).c_str(), 1);
  ASSERT_GT(beep, 0);
  setSceneFunction(Field, countFieldFrame);
  core.scene = Field;
  fieldFrames = 0;
  runFrame();
  plat::playSound(beep, 0);
  EXPECT_EQ(plat::soundPlaying(beep), 1);

  // A window the window manager never focused is no window in the background.
  plat::postWindowEvent(plat::kWindowFocusLost, 0);
  pollQuit();
  EXPECT_EQ(plat::windowInactive(), 0);
  plat::postWindowEvent(plat::kWindowFocusGained, 0);
  plat::postWindowEvent(plat::kWindowFocusLost, 0);
  plat::postWindowEvent(plat::kWindowFocusGained, 40);  // about two seconds of polling later
  ASSERT_EQ(pollQuit(), 0);
  EXPECT_EQ(plat::windowInactive(), 1);
  const int32_t before = plat::nowMs();
  runFrame();
  EXPECT_GE(plat::nowMs() - before, 40 * 50) << "the frame waited for the window";
  EXPECT_EQ(plat::windowInactive(), 0);
  EXPECT_EQ(plat::soundPaused(), 0);
  EXPECT_EQ(fieldFrames, 2) << "one frame before the pause, one after it";
  EXPECT_EQ(plat::soundPlaying(beep), 1) << "the sound held its place through the pause";
  for (int i = 0; i < 20; ++i) runFrame();
  EXPECT_EQ(plat::soundPlaying(beep), 0) << "and ends once its own time has run";

  // Minimised works the same; a window that is closed meanwhile ends the wait.
  plat::postWindowEvent(plat::kWindowMinimised, 0);
  plat::postWindowEvent(plat::kWindowRestored, 3);
  pollQuit();
  runFrame();
  EXPECT_EQ(fieldFrames, 23);
  EXPECT_EQ(plat::windowInactive(), 0);
  setSceneFunction(Field, nullptr);
}

TEST_F(AppCore, EscReturnsToTitleThenQuits) {
  core.scene = Scene(8);
  feedPad(0x1000);
  EXPECT_EQ(pollQuit(), 0);
  EXPECT_EQ(core.scene, TitleMenu);
  EXPECT_EQ(core.quitRequested, 0);
  EXPECT_EQ(core.transitionRequest, 1);  // the title fades in at the end of its first frame
  EXPECT_EQ(core.suppressTransition, 0);

  feedPad(0x1000);  // still held at the top of the next frame
  EXPECT_EQ(pollQuit(), 0);
  EXPECT_EQ(core.quitRequested, 1);

  core.quitRequested = 0;
  feedPad(0x10);  // other buttons never quit
  EXPECT_EQ(pollQuit(), 0);
  EXPECT_EQ(core.quitRequested, 0);
}

}  // namespace
