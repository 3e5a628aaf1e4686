// The --input script: any text is either a pad table or a one-line error naming the line.
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<uint32_t> pad;
  const std::string error = plat::parseInputScript(text, pad);
  if (!error.empty()) {
    fuzz::check(error.find('\n') == std::string::npos, "an error of more than one line");
    fuzz::check(error.rfind("input script line ", 0) == 0, "an error that names no line");
    fuzz::check(pad.empty(), "a refused script leaves a pad table");
  }
  for (uint32_t bits : pad) fuzz::check((bits & ~0x3FFFu) == 0, "a bit outside the pad");
  return 0;
}
