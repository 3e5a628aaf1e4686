// The room text compiler and the dumper: whatever compiles dumps back to a text that compiles to
// the same bytes, and any bytes either dump or are refused.
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "tools/lib/room_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<uint8_t> bytes;
  std::string err;
  if (compileRoomText(text, bytes, err) == 0) {
    std::string dumped;
    fuzz::check(dumpRoomText(bytes, dumped, err) == 0, "compiled bytes do not dump");
    std::vector<uint8_t> again;
    fuzz::check(compileRoomText(dumped, again, err) == 0, "a dump does not compile");
    fuzz::check(again == bytes, "a dump compiles to other bytes");
  } else {
    fuzz::check(!err.empty(), "a refused text names no problem");
  }
  // The same input read as a binary room file.
  std::string dumped;
  const std::vector<uint8_t> raw(data, data + size);
  if (dumpRoomText(raw, dumped, err) == 0) {
    std::vector<uint8_t> again;
    fuzz::check(compileRoomText(dumped, again, err) == 0, "a dump of a room file does not compile");
    fuzz::check(again == raw, "a room file does not survive its dump");
  }
  return 0;
}
