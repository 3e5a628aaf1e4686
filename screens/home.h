// The home, its menu and the field prompts.
#pragma once
void surfaceReturnPrompt(int ask);
void enterHome();
void savePrompt();
