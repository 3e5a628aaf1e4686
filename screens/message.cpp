// Filled by the subsystem's own work; until then these steps of the field frame only end the
// requested field event.
#include "screens/message.h"
#include "state/progress.h"

void showMessage(int, const char*) { player.fieldAction = 0; }
