// CP932 <-> UTF-8 and the host path made from a game path: never fails, always well-formed UTF-8,
// and text measuring takes any bytes.
#include <cstdint>
#include <string>

#include "fuzz_support.h"

namespace {

bool validUtf8(const std::string& s) {
  size_t i = 0;
  while (i < s.size()) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (n == 0 || i + n > s.size()) return false;
    for (size_t k = 1; k < n; ++k)
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    i += n;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::startHeadless();
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::string utf8 = plat::cp932ToUtf8(bytes);
  fuzz::check(validUtf8(utf8), "CP932 gave malformed UTF-8");
  const std::string back = plat::utf8ToCp932(bytes);
  const std::string host = plat::toHostPath(bytes.c_str());
  fuzz::check(host.find('\\') == std::string::npos, "a host path keeps a backslash");
  if (validUtf8(bytes)) plat::cp932ToUtf8(back);
  if (size < 256) plat::textWidth(bytes.c_str(), static_cast<int>(size));
  return 0;
}
