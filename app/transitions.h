// Cross-fades between screenCapture and transitionTarget.
#pragma once
#include "platform/platform.h"

void crossFade(int kind);
// Copies the whole back buffer into a surface.
void captureWholeScreen(plat::ImageHandle dst);
// Fades what is on the back buffer to black (kind 0) and leaves the black frame captured in
// screenCapture, ready to be the source of the next fade.
void fadeToBlack();
