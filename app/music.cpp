// One streamed, looping music track.
#include "app/music.h"

#include <cstring>

#include "app/settings.h"
#include "app/text_buffer.h"

MusicState music;

namespace {

// The track played whenever a requested track is missing.
const char* const kFallbackTrack = "BGM_Main.mp3";

bool trackExists(const char* name) {
  // Only a name that nameStaysInside accepts is looked up under \sound\.
  return nameStaysInside(name) && fileExists(dataPath("\\sound\\") + name);
}

void releaseTrack() {
  if (music.musicHandle == -1) return;
  // A playing track is stopped before its handle is deleted; the handle is then marked -1 so a
  // second release does nothing.
  if (plat::soundPlaying(music.musicHandle) == 1) plat::stopSound(music.musicHandle);
  plat::deleteSound(music.musicHandle);
  music.musicHandle = -1;
}

void startTrack(const char* name) {
  releaseTrack();
  TextBuffer path = dataPath("\\sound\\") + name;
  plat::setSoundLoadMode(3);
  music.musicHandle = plat::loadSound(path.c_str(), 3);
  plat::setSoundLoadMode(0);  // later effect loads stay in memory
  // Every start applies the current BGM volume setting, so a changed setting takes effect on the
  // next track.
  plat::setSoundVolume(music.musicHandle, volumeTo255(settings.bgmVolume));
  plat::playSound(music.musicHandle, 3, 1);
}

}  // namespace

void playMusic(int mode, const char* name) {
  if (mode == 1) {
    // The area name was checked when the area set it.
    startTrack(music.areaMusicName.c_str());
    return;
  }
  // A null or missing name plays the fallback track. areaMusicName is left as it was, so a later
  // playMusic(1) goes back to the area's track.
  if (!name || !trackExists(name)) name = kFallbackTrack;
  startTrack(name);
}

void changeAreaMusic(const char* name) {
  if (!name) name = "";
  // The same name leaves the current track playing without a restart.
  if (music.areaMusicName == name) return;
  if (name[0] == 0) {
    stopMusic();
    return;
  }
  if (!trackExists(name)) name = kFallbackTrack;
  // This is checked again after the fallback: an area whose track is missing, entered after an
  // area that already fell back, keeps the fallback playing without a restart.
  if (music.areaMusicName == name) return;
  music.areaMusicName.assign(name);
  startTrack(name);
}

void stopMusic() {
  releaseTrack();
  music.areaMusicName.assign("");
}

void playJingleThenAreaMusic(const char* name) {
  releaseTrack();
  if (name && trackExists(name)) {
    plat::setSoundLoadMode(3);
    plat::SoundHandle h = plat::loadSound((dataPath("\\sound\\") + name).c_str(), 1);
    plat::setSoundLoadMode(0);
    plat::setSoundVolume(h, volumeTo255(settings.bgmVolume));
    plat::playSound(h, 1, 1);
    // The window stays responsive while the jingle plays; a closed window cuts it short.
    while (plat::soundPlaying(h) == 1 && plat::pumpMessages() == 0) plat::waitMs(16);
    plat::stopSound(h);
    plat::deleteSound(h);
  }
  // The area track restarts from its beginning, whether or not a jingle played.
  playMusic(1, nullptr);
}
