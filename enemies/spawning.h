// Random enemy appearance at the view's edges.
#pragma once

// 1 when every cell of columns column..column+columnsMinusOne and rows row..row+rows-1 holds tile
// index 0 (any drawn tile blocks, even a passable one); cells outside the storage count as empty.
int areaFree(int column, int row, int rows, int columnsMinusOne);
void spawnEnemies(int viewLeft);
