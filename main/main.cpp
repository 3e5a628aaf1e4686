// lumi [--data DIR] [--headless] [--frames N] [--input FILE] [--seed N]
//      [--screenshot N:FILE.png]... [--state-out FILE.json]
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "main/command_line.h"
#include "app/resources.h"
#include "screens/pack_check.h"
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
    std::fprintf(stderr, "lumi: cannot write %s\n", plat::printable(stateOutPath).c_str());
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

// The first folder that holds the whole pack: the current directory, the pack the build places
// beside the executable, the installed one. With none complete, the one beside the executable
// (start-up then says what is missing).
std::string defaultDataDir() {
  namespace fs = std::filesystem;
  const fs::path exe = plat::executableDir();
  const std::string candidates[] = {plat::currentDirectory(), (exe / "lumi-data").string(),
                                    (exe.parent_path() / "share" / "lumi").string()};
  for (const std::string& dir : candidates)
    if (missingCatalogueFiles(dir).empty()) return dir;
  return candidates[1];
}

// One line when the chosen folder lacks some of the game's files or holds pictures the game
// cannot decode: it starts anyway.
void warnAboutMissingFiles(const std::string& dir) {
  const std::string line = packWarning(dir, checkPack(dir));
  if (!line.empty()) std::fprintf(stderr, "lumi: warning: %s\n", line.c_str());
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
    if (std::string error = plat::loadInputScript(inputFile, opts.scriptedPad); !error.empty()) return fail(error);
    opts.scripted = true;
  }

  if (dataDir.empty()) {
    dataDir = defaultDataDir();
  } else {
    std::error_code ec;
    if (!std::filesystem::is_directory(dataDir, ec))
      return fail("--data: '" + plat::printable(dataDir) + "' is not a directory");
  }

  warnAboutMissingFiles(dataDir);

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
