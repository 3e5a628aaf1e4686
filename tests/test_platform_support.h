// Shared by the platform tests: a headless library and a scratch folder.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/platform.h"
#include "test_scratch.h"

namespace plattest {

namespace fs = std::filesystem;

class Headless : public ::testing::Test {
 protected:
  fs::path dir;

  void SetUp() override {
    dir = freshScratchDir("lumi_plat_");
    ASSERT_EQ(startHeadlessLibrary(), 0) << plat::lastError();
  }

  void TearDown() override {
    plat::endLibrary();
    plat::setRunOptions(plat::RunOptions{});
    fs::remove_all(dir);
  }

  // A path inside the scratch folder as the game writes it: CP932 bytes.
  std::string gamePath(const std::string& name) const { return plat::utf8ToCp932((dir / name).string()); }

  static std::string readAll(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
  }
  static void writeAll(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }
};

inline uint32_t px(int x, int y) { return plat::backBuffer()[y * plat::kScreenW + x]; }

}  // namespace plattest
