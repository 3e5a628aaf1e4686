// The window's own settings file, save/window.ini: the scaling mode and where the player left the
// window. config.ini keeps its own format; this file adds to it.
#pragma once

// Reads save/window.ini into the platform (scaling, placement); a remembered full-screen state
// wins over config.ini's screen mode, because it is the player's latest choice.
void readWindowSettings();
// Writes the scaling mode and the window as it is now (nothing without a window).
void writeWindowSettings();
// The settings window has saved a screen mode for the next start: that is now the latest choice,
// so the full-screen state written at the end follows it instead of the window as it is.
void screenModeChosen();
