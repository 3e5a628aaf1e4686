// Shared by the application-core tests: a headless library, a scratch data folder, scripted pads.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/core.h"
#include "app/input.h"
#include "app/music.h"
#include "app/resources.h"
#include "app/settings.h"
#include "platform/platform.h"
#include "test_scratch.h"

namespace apptest {

namespace fs = std::filesystem;

// Makes the pad read `bits` on the next padState (frame = presented frames so far).
inline void feedPad(uint32_t bits) {
  plat::RunOptions o = plat::runOptions();
  o.scripted = true;
  o.scriptedPad.assign(static_cast<size_t>(plat::presentedFrames()) + 1, 0);
  o.scriptedPad.back() = bits;
  plat::setRunOptions(o);
}

// The pad reads pads[k] on the k-th read from now on (then nothing).
inline void scriptPads(const std::vector<uint32_t>& pads) {
  plat::RunOptions o = plat::runOptions();
  o.scripted = true;
  o.scriptedPad.assign(static_cast<size_t>(plat::presentedFrames()), 0);
  o.scriptedPad.insert(o.scriptedPad.end(), pads.begin(), pads.end());
  plat::setRunOptions(o);
}

// The smallest file the sound loader takes: a RIFF WAVE of eight silent samples at 8 kHz, 8 bits
// (its header; the data chunk claims what the file holds).
inline std::string tinySound() {
  std::string b = "RIFF";
  auto le32 = [&b](uint32_t v) { for (int i = 0; i < 4; ++i) b += char(v >> (8 * i)); };
  le32(36 + 8);
  b += "WAVEfmt ";
  le32(16);
  b += std::string("\x01\x00\x01\x00", 4);  // PCM, mono
  le32(8000);                                   // samples per second
  le32(8000);                                   // bytes per second
  b += std::string("\x01\x00\x08\x00", 4);  // block 1, 8 bits
  b += "data";
  le32(8);
  b += std::string(8, '\x80');
  return b;
}

inline void writeFile(const fs::path& p, const std::string& bytes) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << bytes;
}

// An ini text given in UTF-8, stored as the game's CP932.
inline void writeIni(const fs::path& p, const std::string& utf8) { writeFile(p, plat::utf8ToCp932(utf8)); }

// A headless library and an empty data folder as baseDir; every record the app owns at its start values.
class HeadlessApp : public ::testing::Test {
 protected:
  fs::path dir;

  void SetUp() override {
    dir = freshScratchDir("lumi_app_");
    ASSERT_EQ(startHeadlessLibrary(), 0) << plat::lastError();
    resetCore();
    core.screenCapture = plat::createSurface(plat::kScreenW, plat::kScreenH);
    core.transitionTarget = plat::createSurface(plat::kScreenW, plat::kScreenH);
    core.screenCapture2 = plat::createSurface(plat::kScreenW, plat::kScreenH);
    resetInput();
    resetSettings();
    resetResources();
    stopMusic();
    baseDir.assign(plat::utf8ToCp932(dir.string()).c_str());
  }

  void TearDown() override {
    stopMusic();
    plat::endLibrary();
    plat::setRunOptions(plat::RunOptions{});
    fs::remove_all(dir);
  }
};

}  // namespace apptest
