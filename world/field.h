// The field scene frame.
#pragma once
void fieldFrame();
