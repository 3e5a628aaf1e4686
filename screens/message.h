// The message window.
#pragma once
void showMessage(int kind, const char* text);
