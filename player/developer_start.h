// debug.ini: a developer start into a chosen room with a chosen player.
#pragma once

// 1 when debug.ini is in use (its values are then in the records), else 0.
int readDebugIni();
