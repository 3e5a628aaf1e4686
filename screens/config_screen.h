// The settings window over the title: screen mode, volume, shot-change method, the nine button
// assignments, and the save entry that writes config.ini and closes it. Cancel closes it and puts
// back what was changed; decide on a button row waits for the button to give that action.
#pragma once
#include <cstdint>
#include <string>

// Rows of the window, top to bottom.
enum ConfigRow : int32_t {
  kConfigScreenMode = 0, kConfigVolume = 1, kConfigShotMethod = 2,
  kConfigFirstButton = 3,  // 3..11: decide, cancel, jump, shot, shot change, sword, dash, hold down, status
  kConfigLastButton = 11,
  kConfigSave = 12,
};
constexpr int32_t kConfigRows = 13;
constexpr int32_t kConfigCursorTop = 100, kConfigRowStep = 22;
constexpr int32_t kConfigCursorBottom = kConfigCursorTop + kConfigRowStep * kConfigSave;  // 364

// The volume after a decide (up) or cancel (down) on the volume row: steps of 5 in the middle of
// the range, of 1 near its ends, held to 0..100.
int32_t volumeStepUp(int32_t v);
int32_t volumeStepDown(int32_t v);
// The highest pad button (0..9) held in padBits, or -1 when none.
int32_t highestHeldButton(int32_t padBits);
// The label and the value shown on a row (CP932).
std::string configRowLabel(int32_t row);
std::string configRowValue(int32_t row);

// One title frame while the settings window is open (titleState 4): opening, editing, closing.
void configStep();
