// The command line: options in order, the first problem ends the reading.
#include "main/command_line.h"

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

namespace {

// A whole decimal number in [lo, hi]; false for anything else.
bool parseNumber(const std::string& text, long long lo, long long hi, long long& out) {
  // At most 18 characters keeps any digit string within long long, so std::stoll cannot throw
  // out_of_range.
  if (text.empty() || text.size() > 18) return false;
  // One leading minus is allowed, but "-" on its own is rejected.
  size_t i = text[0] == '-' ? 1 : 0;
  if (i == text.size()) return false;
  for (size_t k = i; k < text.size(); ++k)
    if (text[k] < '0' || text[k] > '9') return false;
  out = std::stoll(text);
  return out >= lo && out <= hi;
}

}  // namespace

// Options are read left to right. A repeated option overwrites the earlier one, except
// --screenshot, which adds another shot. The first error returns at once, leaving out partly
// filled.
std::string parseCommandLine(int argc, const char* const* argv, CommandLine& out) {
  plat::RunOptions& opts = out.opts;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    // Taking the value moves i past it, so a value that starts with "--" is never read as an
    // option. If no argument follows, it fails without moving i.
    auto value = [&](std::string& v) {
      if (i + 1 >= argc) return false;
      v = argv[++i];
      return true;
    };
    std::string v;
    long long n = 0;
    if (arg == "--help" || arg == "-h") {
      out.help = true;
      return std::string();
    } else if (arg == "--headless") {
      opts.headless = true;
    } else if (arg == "--data") {
      if (!value(v) || v.empty()) return "--data needs a directory";
      out.dataDir = v;
    } else if (arg == "--frames") {
      if (!value(v)) return "--frames needs a number";
      // The range 1..2147483647 keeps the cast to int exact.
      if (!parseNumber(v, 1, 2147483647, n)) return "--frames: '" + plat::printable(v) + "' is not a frame count of 1 or more";
      opts.frameLimit = static_cast<int>(n);
    } else if (arg == "--input") {
      if (!value(v) || v.empty()) return "--input needs a file";
      out.inputFile = v;
    } else if (arg == "--seed") {
      if (!value(v)) return "--seed needs a number";
      // The full unsigned 32-bit range is accepted. A negative number fails the range check, not
      // the parse.
      if (!parseNumber(v, 0, 4294967295LL, n)) return "--seed: '" + plat::printable(v) + "' is not a number from 0 to 4294967295";
      opts.seed = static_cast<uint32_t>(n);
    } else if (arg == "--screenshot") {
      if (!value(v)) return "--screenshot needs N:FILE.png";
      // The split is at the first colon, so "30:a:b.png" gives frame 30 and file "a:b.png". An
      // empty file part is rejected.
      size_t colon = v.find(':');
      long long frame = 0;
      if (colon == std::string::npos || !parseNumber(v.substr(0, colon), 1, 2147483647, frame) ||
          colon + 1 >= v.size())
        return "--screenshot: '" + plat::printable(v) + "' is not N:FILE.png with a frame N of 1 or more";
      opts.shots.emplace_back(static_cast<int>(frame), v.substr(colon + 1));
    } else if (arg == "--state-out") {
      if (!value(v) || v.empty()) return "--state-out needs a file";
      out.stateOutPath = v;
    } else {
      // Any argument not listed, including one with no leading dashes, ends the reading.
      return "unknown option '" + plat::printable(arg) + "' (see --help)";
    }
  }
  return std::string();
}
