// The visual effects of pool 2: drawn above the HUD, then aged one frame.
#pragma once

// Draws every live effect at its current cell (additive).
void drawEffects();
// Advances every live effect by one cell and retires those that have shown their last.
void advanceEffects();
