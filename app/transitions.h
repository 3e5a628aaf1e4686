// Cross-fades between screenCapture and transitionTarget.
#pragma once
void crossFade(int kind);
