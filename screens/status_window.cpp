// Filled by the subsystem's own work; until then these steps of the field frame do nothing.
#include "screens/status_window.h"

StatusWindowState statusWindows;
void openStatusWindow() {}
void openMapWindow() {}
