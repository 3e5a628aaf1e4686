// Enemy bullets in flight: drawn, moved and retired when their time runs out or they leave the room.
#pragma once

void updateEnemyBullets();
