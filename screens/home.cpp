// Filled by the subsystem's own work; until then these steps of the field frame do nothing.
#include "screens/home.h"

void surfaceReturnPrompt(int) {}
void enterHome() {}
void savePrompt() {}
