// Shared by the harnesses: a headless library started once, and an empty scratch data folder of
// this process (rooms load without pictures or music, which the picture harness covers, so that a
// run stays fast).
#pragma once
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/core.h"
#include "app/text_buffer.h"
#include "platform/platform.h"
#include "screens/startup.h"

namespace fuzz {

namespace fs = std::filesystem;

inline const fs::path& scratch() {
  static const fs::path dir = [] {
    const fs::path d = fs::temp_directory_path() / ("lumi_fuzz_" + std::to_string(::getpid()));
    fs::remove_all(d);
    for (const char* sub : {"map", "save", "data", "sound", "text"}) fs::create_directories(d / sub);
    std::atexit([] {
      std::error_code ec;
      fs::remove_all(fs::temp_directory_path() / ("lumi_fuzz_" + std::to_string(::getpid())), ec);
    });
    return d;
  }();
  return dir;
}

// The library headless, the game's services installed, baseDir at the scratch folder.
inline void startHeadless() {
  static const bool started = [] {
    installGameServices();
    plat::RunOptions o;
    o.headless = true;
    plat::setRunOptions(o);
    if (plat::initLibrary() != 0) {
      std::fprintf(stderr, "fuzz: the headless library did not start: %s\n", plat::lastError());
      std::abort();
    }
    baseDir.assign(plat::utf8ToCp932(scratch().string()).c_str());
    return true;
  }();
  (void)started;
}

inline void writeFile(const fs::path& p, const uint8_t* data, size_t size) {
  std::ofstream f(p, std::ios::binary | std::ios::trunc);
  f.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

// Stops the run with a message when a property of the reader does not hold.
inline void check(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "fuzz: %s\n", what);
  std::abort();
}

// Splits an input into NUL-ended fields and the rest.
struct Fields {
  const uint8_t* p;
  size_t left;
  Fields(const uint8_t* data, size_t size) : p(data), left(size) {}
  std::string next() {
    size_t n = 0;
    while (n < left && p[n] != 0) ++n;
    std::string s(reinterpret_cast<const char*>(p), n);
    const size_t used = n < left ? n + 1 : n;
    p += used;
    left -= used;
    return s;
  }
  std::string rest() { return std::string(reinterpret_cast<const char*>(p), left); }
};

}  // namespace fuzz
