// The command line as a record: the options of the contract and their one-line errors.
#pragma once
#include <string>

#include "platform/platform.h"

extern const char* const kUsage;

struct CommandLine {
  plat::RunOptions opts;
  std::string dataDir, inputFile, stateOutPath;
  bool help = false;  // --help: print kUsage and end with 0; nothing after it is read
};

// Reads argv[1..argc) in order. "" on success, else the problem (the program says it and ends with 2).
std::string parseCommandLine(int argc, const char* const* argv, CommandLine& out);
