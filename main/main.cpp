// lumi [--data DIR] [--headless] [--frames N] [--input FILE] [--seed N]
//      [--screenshot N:FILE.png]... [--state-out FILE.json]
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "main/command_line.h"
#include "screens/startup.h"
#include "screens/state_out.h"
#include "platform/platform.h"

namespace {

std::string stateOutPath;

int fail(const std::string& message) {
  std::fprintf(stderr, "lumi: %s\n", message.c_str());
  return 2;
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
  CommandLine cl;
  if (std::string error = parseCommandLine(argc, argv, cl); !error.empty()) return fail(error);
  if (cl.help) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  plat::RunOptions& opts = cl.opts;
  std::string& dataDir = cl.dataDir;
  const std::string& inputFile = cl.inputFile;
  stateOutPath = cl.stateOutPath;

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
