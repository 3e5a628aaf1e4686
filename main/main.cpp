// lumi [--data DIR] [--headless] [--frames N] [--input FILE] [--seed N]
//      [--screenshot N:FILE.png]... [--state-out FILE.json]
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/core.h"
#include "screens/startup.h"
#include "screens/state_out.h"
#include "platform/platform.h"

namespace {

const char* const kUsage =
    "usage: lumi [--data DIR] [--headless] [--frames N] [--input FILE] [--seed N]\n"
    "            [--screenshot N:FILE.png]... [--state-out FILE.json]\n"
    "  --data DIR            data directory (holds data/ sound/ map/ text/ save/)\n"
    "  --headless            no window, no sound device, virtual 16 ms clock\n"
    "  --frames N            end with exit code 0 right after the N-th presented frame\n"
    "  --input FILE          scripted pad input: lines 'FIRST[-LAST] KEY[+KEY...]'\n"
    "  --seed N              seed of the random generator (default 1)\n"
    "  --screenshot N:FILE   write frame N as presented to a PNG (repeatable)\n"
    "  --state-out FILE      write the game state as JSON when the program ends\n";

std::string stateOutPath;

int fail(const std::string& message) {
  std::fprintf(stderr, "lumi: %s\n", message.c_str());
  return 2;
}

// A whole decimal number in [lo, hi]; false for anything else.
bool parseNumber(const std::string& text, long long lo, long long hi, long long& out) {
  if (text.empty() || text.size() > 18) return false;
  size_t i = text[0] == '-' ? 1 : 0;
  if (i == text.size()) return false;
  for (size_t k = i; k < text.size(); ++k)
    if (text[k] < '0' || text[k] > '9') return false;
  out = std::stoll(text);
  return out >= lo && out <= hi;
}

void writeOutputs() {
  if (!stateOutPath.empty() && writeStateFile(stateOutPath.c_str()) != 0)
    std::fprintf(stderr, "lumi: cannot write %s\n", stateOutPath.c_str());
}

void endAtFrameLimit() {
  writeOutputs();
  plat::endLibrary();
  std::exit(0);
}

std::string absolutePath(const std::string& path) {
  if (path.empty()) return path;
  std::error_code ec;
  const std::filesystem::path p = std::filesystem::absolute(path, ec);
  return ec ? path : p.string();
}

std::string defaultDataDir() {
  namespace fs = std::filesystem;
  std::string here = plat::currentDirectory();
  std::error_code ec;
  if (fs::is_directory(fs::path(here) / "data", ec)) return here;
  return (fs::path(plat::executableDir()) / "lumi-data").string();
}

}  // namespace

int main(int argc, char** argv) {
  plat::RunOptions opts;
  std::string dataDir, inputFile;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) return false;
      out = argv[++i];
      return true;
    };
    std::string v;
    long long n = 0;
    if (arg == "--help" || arg == "-h") {
      std::fputs(kUsage, stdout);
      return 0;
    } else if (arg == "--headless") {
      opts.headless = true;
    } else if (arg == "--data") {
      if (!value(v) || v.empty()) return fail("--data needs a directory");
      dataDir = v;
    } else if (arg == "--frames") {
      if (!value(v)) return fail("--frames needs a number");
      if (!parseNumber(v, 1, 2147483647, n)) return fail("--frames: '" + v + "' is not a frame count of 1 or more");
      opts.frameLimit = static_cast<int>(n);
    } else if (arg == "--input") {
      if (!value(v) || v.empty()) return fail("--input needs a file");
      inputFile = v;
    } else if (arg == "--seed") {
      if (!value(v)) return fail("--seed needs a number");
      if (!parseNumber(v, 0, 4294967295LL, n)) return fail("--seed: '" + v + "' is not a number from 0 to 4294967295");
      opts.seed = static_cast<uint32_t>(n);
    } else if (arg == "--screenshot") {
      if (!value(v)) return fail("--screenshot needs N:FILE.png");
      size_t colon = v.find(':');
      long long frame = 0;
      if (colon == std::string::npos || !parseNumber(v.substr(0, colon), 1, 2147483647, frame) ||
          colon + 1 >= v.size())
        return fail("--screenshot: '" + v + "' is not N:FILE.png with a frame N of 1 or more");
      opts.shots.emplace_back(static_cast<int>(frame), v.substr(colon + 1));
    } else if (arg == "--state-out") {
      if (!value(v) || v.empty()) return fail("--state-out needs a file");
      stateOutPath = v;
    } else {
      return fail("unknown option '" + arg + "' (see --help)");
    }
  }

  if (!inputFile.empty()) {
    std::ifstream in(inputFile, std::ios::binary);
    if (!in) return fail("cannot read the input script '" + inputFile + "'");
    std::stringstream text;
    text << in.rdbuf();
    std::string error = plat::parseInputScript(text.str(), opts.scriptedPad);
    if (!error.empty()) return fail(inputFile + ": " + error);
    opts.scripted = true;
  }

  if (dataDir.empty()) {
    dataDir = defaultDataDir();
  } else {
    std::error_code ec;
    if (!std::filesystem::is_directory(dataDir, ec)) return fail("--data: '" + dataDir + "' is not a directory");
  }

  // Output paths are fixed now: start-up may enter the data folder.
  for (auto& shot : opts.shots) shot.second = absolutePath(shot.second);
  stateOutPath = absolutePath(stateOutPath);
  plat::setRunOptions(opts);
  plat::setFrameLimitHandler(endAtFrameLimit);
  setProgramDirectory(dataDir);

  int code = runGame();
  if (code == -1) {
    std::fprintf(stderr, "lumi: %s\n", plat::lastError());
    // Without a display the message says to use --headless; any other start failure is -1.
    return opts.headless ? 255 : 1;
  }
  writeOutputs();
  return code;
}
