// lumi-map: compiles room texts into binary room files and dumps them back.
//   lumi-map build ROOM.txt OUT.map
//   lumi-map dump IN.map
//   lumi-map atlas AREA OUT.png [--data DIR] [--scale N]
//   lumi-map check [--data DIR] [--complete] [--own-power-ups] [--areas A,B,...] [--show ROOM]...
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "tools/lib/atlas.h"
#include "tools/lib/room_text.h"
#include "tools/lib/world_check.h"

namespace {

// Reads the whole file byte for byte. Only a failed open or bad() counts as failure, so a file
// that opens but is empty yields an empty string and true.
bool readAll(const char* path, std::string& out) {
  std::ifstream f(path, std::ios::binary);
  if (!f) return false;
  out.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
  return !f.bad();
}

// Prints the message to stderr and returns 2, so main can return it directly. Exit 2 marks usage
// or I/O failures, kept apart from 1, which check uses for a world with errors.
int fail(const std::string& msg) {
  std::fprintf(stderr, "lumi-map: %s\n", msg.c_str());
  return 2;
}

}  // namespace

// The exit code is 0 on success, 1 when check reports errors, and 2 for any failure of build, dump
// or atlas, or for bad usage.
int main(int argc, char** argv) {
  std::string cmd = argc > 1 ? argv[1] : "";
  if (cmd == "build" && argc == 4) {
    std::string text, err;
    if (!readAll(argv[2], text)) return fail(std::string(argv[2]) + ": cannot read");
    std::vector<uint8_t> bytes;
    if (compileRoomText(text, bytes, err) != 0) return fail(std::string(argv[2]) + ": " + err);
    // The output is opened only after compiling succeeded, so a failed compile leaves an existing
    // OUT.map untouched.
    std::ofstream o(argv[3], std::ios::binary | std::ios::trunc);
    o.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    o.close();
    // Closing before the test makes a flush failure during close count as a write failure.
    if (!o) return fail(std::string(argv[3]) + ": cannot write");
    return 0;
  }
  if (cmd == "dump" && argc == 3) {
    std::string data, text, err;
    if (!readAll(argv[2], data)) return fail(std::string(argv[2]) + ": cannot read");
    std::vector<uint8_t> bytes(data.begin(), data.end());
    if (dumpRoomText(bytes, text, err) != 0) return fail(std::string(argv[2]) + ": " + err);
    std::fwrite(text.data(), 1, text.size(), stdout);
    // A failed flush of stdout, such as a closed pipe, still gives exit code 2.
    return std::fflush(stdout) == 0 ? 0 : 2;
  }
  if (cmd == "atlas" && argc >= 4) {
    // The pack beside the executable, as the game finds it.
    std::string data = plat::executableDir() + "/lumi-data", err;
    int scale = 4;
    // Options come in pairs after AREA and OUT.png, starting at argv[4]. A trailing option with no
    // value is left for the parity test below.
    for (int i = 4; i + 1 < argc; i += 2) {
      const std::string opt = argv[i];
      if (opt == "--data") data = argv[i + 1];
      else if (opt == "--scale") scale = std::atoi(argv[i + 1]);
      else return fail("unknown option " + opt);
    }
    // With pairs from argv[4], a complete command line has an even argc. `atlas A o.png --scale`
    // has argc 5 and fails here. An unknown option is reported first, because the loop runs before
    // this test.
    if (argc % 2 != 0) return fail("an option without its value");
    if (runAtlas(argv[2], argv[3], data, scale, err) != 0) return fail(err);
    return 0;
  }
  if (cmd == "check") {
    WorldCheckOptions opt;
    opt.dataDir = plat::executableDir() + "/lumi-data";
    for (int i = 2; i < argc; ++i) {
      const std::string o = argv[i];
      if (o == "--complete") {
        opt.complete = true;
      } else if (o == "--own-power-ups") {
        opt.grantMissing = false;
      } else if ((o == "--data" || o == "--areas" || o == "--show") && i + 1 < argc) {
        std::string v = argv[++i];
        if (o == "--data") {
          opt.dataDir = v;
          continue;
        }
        if (o == "--show") {
          opt.show.push_back(v);
          continue;
        }
        // Splits on commas and skips empty pieces. "A,,B" pushes A (a=0, b=1, then a=2), skips the
        // empty piece (b=2, a=3), pushes B (b=npos, becomes 4), and ends with a=5. Repeated
        // --areas keep appending.
        for (size_t a = 0; a <= v.size();) {
          size_t b = v.find(',', a);
          if (b == std::string::npos) b = v.size();
          if (b > a) opt.areas.push_back(v.substr(a, b - a));
          a = b + 1;
        }
      } else {
        return fail("unknown option or missing value: " + o);
      }
    }
    std::string report;
    const int errors = runWorldCheck(opt, report);
    std::fwrite(report.data(), 1, report.size(), stdout);
    // The report is printed whether or not it holds errors; only the exit code tells them apart.
    return errors == 0 ? 0 : 1;
  }
  return fail("usage: lumi-map build ROOM.txt OUT.map | lumi-map dump IN.map |\n"
              "       lumi-map atlas AREA OUT.png [--data DIR] [--scale N] |\n"
              "       lumi-map check [--data DIR] [--complete] [--own-power-ups] [--areas A,B,...] [--show ROOM]...");
}
