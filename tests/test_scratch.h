// A fresh scratch folder per test, named after the test and the process, so that two test runs at
// once (two build folders) never delete each other's files.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/platform.h"
#include "screens/startup.h"

inline std::filesystem::path freshScratchDir(const std::string& prefix) {
  namespace fs = std::filesystem;
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  const fs::path dir = fs::temp_directory_path() / (prefix + info->test_suite_name() + "_" + info->name() + "_" +
                                                    std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

// Starts the library headless with the default seed; 0 on success, like initLibrary.
inline int startHeadlessLibrary() {
  installGameServices();  // the scene table and the hooks start-up would install
  plat::RunOptions o;
  o.headless = true;
  plat::setRunOptions(o);
  return plat::initLibrary();
}
