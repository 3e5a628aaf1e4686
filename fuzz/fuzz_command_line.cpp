// The command line: the input split at NUL bytes is argv; every outcome is a record or a one-line
// problem.
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "main/command_line.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string> words{"lumi"};
  std::string word;
  for (size_t i = 0; i < size; ++i) {
    if (data[i] == 0) {
      words.push_back(word);
      word.clear();
    } else {
      word += static_cast<char>(data[i]);
    }
  }
  words.push_back(word);
  std::vector<const char*> argv;
  for (const std::string& w : words) argv.push_back(w.c_str());
  argv.push_back(nullptr);
  CommandLine cl;
  const std::string error = parseCommandLine(static_cast<int>(words.size()), argv.data(), cl);
  if (error.empty()) {
    fuzz::check(cl.opts.frameLimit == -1 || cl.opts.frameLimit >= 1, "a frame limit below 1");
    for (const auto& shot : cl.opts.shots) fuzz::check(shot.first >= 1 && !shot.second.empty(), "a bad screenshot");
  }
  return 0;
}
