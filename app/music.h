// One streamed, looping music track.
#pragma once
#include "app/text_buffer.h"
#include "platform/platform.h"

struct MusicState {
  plat::SoundHandle musicHandle = -1;
  TextBuffer areaMusicName;
};
extern MusicState music;

void playMusic(int mode, const char* name);  // 0 by name (falls back to BGM_Main.mp3), 1 area music
void changeAreaMusic(const char* name);      // the area loader's change rule
void stopMusic();
// Stops the music, plays a jingle through to its end (modal), then restarts the area track.
void playJingleThenAreaMusic(const char* name);                            // stop, release and forget the area track name
