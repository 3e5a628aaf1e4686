// How large a file of each kind may be. A larger one is refused whole (a warning, then the game goes
// on without it): no kind of file the game reads comes near its limit, and none of them is read
// until memory runs out.
#pragma once
#include <cstdint>

namespace plat {

enum class FileKind {
  kPicture,             // data/*.png, *.bmp (pictures of at most 4096 x 4096)
  kSoundEffect,         // sound/se_*.wav, kept in memory
  kMusic,               // sound/BGM_*.mp3, streamed
  kRoom,                // map/*.map
  kScript,              // text/[MSG] [BOSS] [MOVE] [SHOP] scripts
  kSettings,            // save/config.ini, save/window.ini, debug.ini
  kSave,                // save/SaveData0N.sav
  kInputScript,         // --input FILE
  kControllerMappings,  // gamecontrollerdb.txt in the user's config folder
};

struct FileLimit {
  FileKind kind;
  const char* what;
  int64_t maxBytes;
};

inline constexpr FileLimit kFileLimits[] = {
    {FileKind::kPicture, "picture", int64_t(32) << 20},
    {FileKind::kSoundEffect, "sound effect", int64_t(16) << 20},
    {FileKind::kMusic, "music", int64_t(64) << 20},
    {FileKind::kRoom, "room file", int64_t(64) << 10},
    {FileKind::kScript, "script", int64_t(64) << 10},
    {FileKind::kSettings, "settings file", int64_t(64) << 10},
    // The longest save the layout allows: 17305 bytes and a room name of 255.
    {FileKind::kSave, "save file", 17305 + 255},
    {FileKind::kInputScript, "input script", int64_t(4) << 20},
    {FileKind::kControllerMappings, "controller mappings", int64_t(4) << 20},
};

constexpr int64_t fileLimit(FileKind kind) {
  for (const FileLimit& l : kFileLimits)
    if (l.kind == kind) return l.maxBytes;
  return 0;
}

// An input script: at most this many lines, and no frame number above kMaxScriptFrame.
constexpr int64_t kMaxScriptLines = 100'000;
constexpr long kMaxScriptFrame = 10'000'000;

}  // namespace plat
