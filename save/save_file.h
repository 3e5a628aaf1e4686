// The save file: GameProgress field by field with a trailing check value, one file per slot.
#pragma once
#include <cstdint>
#include <string>

#include "app/text_buffer.h"

constexpr int32_t kSaveSlots = 3;
constexpr int32_t kFirstSaveSlot = 1, kLastSaveSlot = kSaveSlots;
constexpr int32_t kNoSaveSlot = -1;  // a developer start: nothing is ever written

// baseDir\save\SaveData0<slot>.sav, or the user's folder when the pack is read-only.
TextBuffer saveSlotPath(int32_t slot);
// Writes the live progress into the slot (replacing the old file only once the new one is whole).
// Brings playTimeMs up to date first. 1 when written, 0 when not (not a slot 1-3, or a step failed).
int saveGame(int32_t slot);
// Reads the slot into the live progress. 1 when accepted; 0 for a missing file (nothing changes)
// or a damaged one (the state is reset to a new game; the file is left as it is).
int loadGame(int32_t slot);

// The bytes a save writes, and the reader of such bytes (1 = accepted, written into progress).
std::string encodeProgress();
int decodeProgress(const unsigned char* data, size_t size);
