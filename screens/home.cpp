// Filled by the subsystem's own work; until then these steps of the field frame only end the
// requested field event.
#include "screens/home.h"
#include "state/progress.h"

void surfaceReturnPrompt(int) { player.fieldAction = 0; }
void enterHome() { player.fieldAction = 0; }
void savePrompt() { player.fieldAction = 0; }
