// The generated pack's sounds: every effect the game loads and every track it names is there,
// and the files are well formed (a broken synthesiser shows up as silence or clipped runs).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// A missing file gives an empty vector, which checkWav rejects as not RIFF.
std::vector<unsigned char> readAll(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  return std::vector<unsigned char>(std::istreambuf_iterator<char>(f), {});
}

// Builds a little-endian value from the highest byte down, so bytes 44 AC 00 00 give 44100; the
// caller must keep at plus bytes within b.
uint32_t le(const std::vector<unsigned char>& b, size_t at, int bytes) {
  uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b[at + i];
  return v;
}

// Checks one effect file; returns a description of the first fault, or "".
std::string checkWav(const std::vector<unsigned char>& b) {
  if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) || std::memcmp(b.data() + 8, "WAVE", 4))
    return "not a RIFF/WAVE file";
  int channels = 0, bits = 0;
  size_t dataAt = 0, dataLen = 0;
  // Walks the chunks, each an id, a 4-byte length and a body, and stops at the first data chunk.
  for (size_t at = 12; at + 8 <= b.size();) {
    uint32_t len = le(b, at + 4, 4);
    // The format tag is at +8 (1 is PCM), channels at +10, sample rate at +12 and bits per sample
    // at +22.
    if (!std::memcmp(b.data() + at, "fmt ", 4) && len >= 16 && at + 24 <= b.size()) {
      if (le(b, at + 8, 2) != 1) return "not PCM";
      channels = int(le(b, at + 10, 2));
      if (le(b, at + 12, 4) != 44100) return "not 44100 Hz";
      bits = int(le(b, at + 22, 2));
    } else if (!std::memcmp(b.data() + at, "data", 4)) {
      dataAt = at + 8;
      dataLen = len;
      break;
    }
    // An odd-length body is followed by one pad byte.
    at += 8 + len + (len & 1);
  }
  // With no fmt chunk before data, bits stays 0 and the file fails here.
  if (bits != 16 || (channels != 1 && channels != 2)) return "not 16-bit mono or stereo";
  if (dataLen == 0 || dataAt + dataLen > b.size()) return "empty or truncated data";
  // Samples count every channel, so 88200 mono data bytes are 44100 samples, or one second.
  size_t samples = dataLen / 2;
  double seconds = double(samples) / channels / 44100.0;
  if (seconds < 0.04 || seconds > 1.6) return "length " + std::to_string(seconds) + " s";
  int peak = 0, run = 0, longest = 0;
  for (size_t i = 0; i < samples; ++i) {
    int s = int16_t(le(b, dataAt + 2 * i, 2));
    int m = s < 0 ? -s : s;
    peak = std::max(peak, m);
    // Counts consecutive full-scale samples, -32768 included, and three or more in a row fail.
    run = m >= 32767 ? run + 1 : 0;
    longest = std::max(longest, run);
  }
  if (longest > 2) return "clipped run of " + std::to_string(longest) + " samples";
  // 3277 is about a tenth of full scale.
  if (peak < 3277) return "nearly silent (peak " + std::to_string(peak) + ")";
  return "";
}

TEST(ContentAudio, PackHoldsEveryEffectAndTrackWellFormed) {
  const std::string dir = std::string(LUMI_PACK_DIR) + "/sound/";
  const char* effects[] = {
      "se_ok", "se_cansel", "se_select", "se_shot01", "se_shot02", "se_shot03", "se_shot04",
      "se_shot05", "se_chargeshot", "se_change", "se_sword", "se_sword_hit", "se_jump01",
      "se_jump02", "se_charge", "se_nodamage", "se_hit01", "se_hit02", "se_enemy_shot01",
      "se_boxopen01", "se_boxopen02", "se_itemget01", "se_itemget02", "se_fieldicon", "se_warp",
      "se_recovery", "se_shoping", "se_windowopen", "se_windowclose", "se_blockbreak", "se_blast",
      "se_blast2", "se_blockcreate", "se_blockchange", "se_bom01", "se_levelup", "se_keyswitch",
      "se_shopopen"};
  for (const char* stem : effects) {
    // Each failure names the file and the first fault found.
    std::vector<unsigned char> b = readAll(dir + stem + ".wav");
    EXPECT_EQ(checkWav(b), "") << stem << ".wav";
  }
  const char* tracks[] = {
      "BGM_Title", "BGM_Main", "BGM_Home", "BGM_Shop", "BGM_GameOver", "BGM_Ending",
      "BGM_StoneGet", "BGM_Surface", "BGM_Practice", "BGM_Slime", "BGM_Castle", "BGM_Trap",
      "BGM_Inertia", "BGM_Relic", "BGM_Labyrinth", "BGM_Hidden", "BGM_Boss"};
  for (const char* name : tracks) {
    std::vector<unsigned char> b = readAll(dir + name + ".mp3");
    // Files of 4096 bytes or fewer count as missing, which also keeps b[0] and b[1] in range.
    if (b.size() <= 4096) {
      ADD_FAILURE() << name << ".mp3 missing or too small";
      continue;
    }
    bool id3 = !std::memcmp(b.data(), "ID3", 3);
    // An MPEG frame sync is eleven set bits: all of the first byte and the top three of the
    // second.
    bool sync = b[0] == 0xFF && (b[1] & 0xE0) == 0xE0;
    EXPECT_TRUE(id3 || sync) << name << ".mp3 starts with neither an ID3 tag nor a frame sync";
  }
}

}  // namespace
