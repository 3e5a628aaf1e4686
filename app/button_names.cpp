// Names of the controls as the player sees them.
#include "app/button_names.h"

#include <cstring>

#include "app/input.h"
#include "platform/platform.h"

namespace {

// The token's words and what they name: a mapped action, or a direction (-1 and its arrow).
struct TokenName {
  const char* word;
  int32_t ButtonMapping::*action;
  const char* arrow;  // CP932
};
const TokenName kTokenNames[] = {
    {"jump", &ButtonMapping::jump, nullptr},
    {"shot", &ButtonMapping::shot, nullptr},
    {"change", &ButtonMapping::shotChange, nullptr},
    {"sword", &ButtonMapping::sword, nullptr},
    {"dash", &ButtonMapping::dash, nullptr},
    {"hold", &ButtonMapping::holdDown, nullptr},
    {"status", &ButtonMapping::status, nullptr},
    {"up", nullptr, "\x81\xAA"},     // ↑
    {"down", nullptr, "\x81\xAB"},   // ↓
    {"left", nullptr, "\x81\xA9"},   // ←
    {"right", nullptr, "\x81\xA8"},  // →
};

bool leadByte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

std::string tokenText(const char* word, size_t len) {
  for (const TokenName& t : kTokenNames) {
    if (std::strlen(t.word) != len || std::strncmp(t.word, word, len) != 0) continue;
    if (t.arrow) return t.arrow;  // the arrow keys and the d-pad show the same arrows
    return buttonName(input.mapping.*t.action);
  }
  return std::string();
}

}  // namespace

std::string buttonName(int32_t b) {
  if (b < 0 || b > 9) return std::string();
  std::string name = plat::buttonKeyName(b);
  const char* pad = plat::controllerButtonName(b);
  if (pad && *pad) name.append(" / ").append(pad);
  return name;
}

void expandKeyTokens(const char* in, char* out, size_t outSize) {
  if (outSize == 0) return;
  size_t n = 0;
  auto put = [&](const char* s, size_t len) {
    if (n + len > outSize - 1) return false;  // a piece that does not fit ends the line whole
    std::memcpy(out + n, s, len);
    n += len;
    return true;
  };
  static const char kOpen[] = "<key:";
  const size_t openLen = sizeof kOpen - 1;
  for (const char* p = in; p && *p;) {
    if (std::strncmp(p, kOpen, openLen) == 0) {
      const char* word = p + openLen;
      const char* close = std::strchr(word, '>');
      if (close) {
        const std::string text = tokenText(word, size_t(close - word));
        if (!text.empty()) {
          if (!put(text.data(), text.size())) break;
          p = close + 1;
          continue;
        }
      }
    }
    // A double-byte character is copied whole: its second byte may look like any ASCII letter.
    const size_t len = leadByte(static_cast<unsigned char>(*p)) && p[1] ? 2 : 1;
    if (!put(p, len)) break;
    p += len;
  }
  out[n] = '\0';
}
