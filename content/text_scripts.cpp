// Message scripts: written in UTF-8 under content/text/, shipped as CP932 under text/ with the
// same file names (the names themselves are plain ASCII).
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>
#include "content/content.h"
#include "platform/platform.h"

int generateTexts(const PackPaths& p) {
  namespace fs = std::filesystem;
  std::error_code ec;
  std::vector<fs::path> files;
  for (const auto& e : fs::directory_iterator(fs::path(p.src) / "text", ec))
    if (e.path().extension() == ".txt") files.push_back(e.path());
  std::sort(files.begin(), files.end());
  int rc = 0;
  for (const fs::path& f : files) {
    std::ifstream in(f, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string bytes = plat::utf8ToCp932(ss.str());
    // A script line is at most 255 bytes: a longer one is a mistake in the source.
    size_t start = 0;
    for (size_t nl; (nl = bytes.find('\n', start)) != std::string::npos || start < bytes.size(); start = nl + 1) {
      if (nl == std::string::npos) nl = bytes.size();
      if (nl - start > 255) {
        std::fprintf(stderr, "lumi-content: %s: a line longer than 255 bytes\n", f.filename().string().c_str());
        rc = 1;
      }
    }
    std::ofstream out(fs::path(p.out) / "text" / f.filename(), std::ios::binary);
    out << bytes;
    if (!out) rc = 1;
  }
  return rc;
}
