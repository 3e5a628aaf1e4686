// Random enemy appearance at the view's edges.
#pragma once
void spawnEnemies(int cameraX);
