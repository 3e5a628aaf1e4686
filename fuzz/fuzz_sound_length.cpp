// The sound length readers over any bytes, each given a copy of exactly the input's size so that a
// read past its end is caught: lengths are never negative, and a file the sniffing takes as a WAVE
// or MP3 gives the same answers when read again.
#include <cstdint>
#include <cstring>
#include <memory>

#include "fuzz_support.h"
#include "platform/internal.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::unique_ptr<uint8_t[]> copy(new uint8_t[size ? size : 1]);
  if (size) std::memcpy(copy.get(), data, size);
  const uint8_t* b = size ? copy.get() : nullptr;
  const int wav = plat::detail::wavLengthMs(b, size);
  const int mp3 = plat::detail::mp3LengthMs(b, size);
  fuzz::check(wav >= 0 && mp3 >= 0, "a negative sound length");
  const bool sound = plat::detail::looksLikeSound(b, size);
  fuzz::check(!(wav > 0 && !sound), "a WAVE with a length that the sniffing refuses");
  fuzz::check(plat::detail::wavLengthMs(b, size) == wav && plat::detail::mp3LengthMs(b, size) == mp3,
              "a length that changes when read again");
  return 0;
}
