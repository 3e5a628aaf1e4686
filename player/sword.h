// The magic sword and the equipment pictures that depend on it.
#pragma once

// Loads the charge and sword sheets for the current charge level and blade.
void reloadEquipmentPictures();
