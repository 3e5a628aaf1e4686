// Player poses, the frame runner and drawing.
#pragma once
void setPose(int pose);
void drawPlayer();
