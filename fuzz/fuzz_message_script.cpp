// Message scripts over any bytes: read, placed and drawn as far as they go (over-long lines, no
// line end, bytes that are not CP932).
#include <cstdint>
#include <cstring>

#include "app/message_window.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::startHeadless();
  fuzz::writeFile(fuzz::scratch() / "text" / "[MSG] Fuzz_1-1_01-01.txt", data, size);
  ScriptLine lines[kScriptLinesRead];
  const int n = readScriptLines(areaMessagePath("Fuzz_1-1", 0, 16), lines);
  fuzz::check(n >= 0 && n <= kScriptLinesRead, "more lines than are read");
  for (int i = 0; i < n; ++i) {
    fuzz::check(std::strlen(lines[i].text) <= 255, "a line longer than its buffer");
    drawShadowText(lines[i].x, lines[i].y, lines[i].text, i);
  }
  return 0;
}
