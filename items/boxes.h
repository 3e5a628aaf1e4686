// Treasure box interaction.
#pragma once
void openTreasureBoxes();
