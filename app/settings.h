// config.ini and debug.ini, and the volume operation.
#pragma once
#include <cstdint>

struct Settings {
  int32_t windowed = 1;
  int32_t bgmVolume = 0;
  int32_t shotChangeMethod = 0;
  int32_t noHardware3D = 0;
};
extern Settings settings;

// Every field by its name (the state file and its test walk this list).
template <class F>
void forEachField(Settings& s, F&& f) {
  f("windowed", s.windowed);
  f("bgmVolume", s.bgmVolume);
  f("shotChangeMethod", s.shotChangeMethod);
  f("noHardware3D", s.noHardware3D);
}

void readConfig();        // fills settings and input.mapping from \save\config.ini (only if it exists)
// Writes all thirteen keys in order, in one replacement of the file; 1 when written.
int writeConfig();
// The opening has been seen to its end once (config.ini, kept across starts): from then on cancel
// may skip it. Remembering writes only that key.
int32_t openingSeen();
void rememberOpeningSeen();
enum VolumeScope { kVolumeMenu = 0, kVolumeAll = 1 };
void applyVolume(int v, VolumeScope scope);
int volumeTo255(int v);   // v * 255 / 100
void resetSettings();     // the built-in settings and button mapping (no config.ini)
// The number a settings file holds under section/key, read as leadingInt (def when missing).
int32_t readInt(const char* section, const char* key, const char* def, const char* path);
// The leading decimal integer of a text (white space, sign, digits); 0 when there is none.
int32_t leadingInt(const char* text);
