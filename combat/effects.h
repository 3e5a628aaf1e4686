// Drawing and advancing the visual effects.
#pragma once
void drawEffects();
