// The pack's audio: effects first (quick), then the music (encoded in the background).
#include <string>

#include "content/audio_parts.h"
#include "content/content.h"

int generateAudio(const PackPaths& p) {
  std::string dir = p.out + "/sound";
  int rc = audio::generateEffects(dir);
  if (rc == 0) rc = audio::generateMusic(dir);
  return rc;
}
