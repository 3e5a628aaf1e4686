// Start-up and the program's run: the scene table, the services wired across layers, the main loop.
#pragma once
#include <string>

// The data directory chosen by the command line (UTF-8); start-up turns it into baseDir.
void setProgramDirectory(const std::string& utf8Dir);
// Fills the scene table and the hooks that lower layers call upward (the way back to the title,
// the room's enemies). Start-up runs it; so do tests that drive scenes without start-up.
void installGameServices();
// Removes the temporary files that killed writes of saves and settings left (see writeFileAtomic).
void removeInterruptedWrites();
int startUp();  // start-up steps up to the main loop; -1 when the library cannot start
// Runs start-up and the main loop; returns the process exit code.
int runGame();
