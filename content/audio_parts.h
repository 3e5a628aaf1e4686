// The two halves of the pack's audio, each writing into the pack's sound/ folder.
#pragma once
#include <string>

namespace audio {

// The 38 effects as sound/<stem>.wav; returns 0 on success.
int generateEffects(const std::string& soundDir);
// The music tracks as sound/BGM_*.mp3 (encoded with lame); returns 0 on success.
int generateMusic(const std::string& soundDir);


}  // namespace audio
