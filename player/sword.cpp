// The magic sword's pictures: the blade (plain or drain) and the charge sheets follow the equipment.
#include "player/sword.h"

#include "app/resources.h"
#include "state/progress.h"

void reloadEquipmentPictures() {
  const int32_t charge = progress.chargeShotLevel();
  releasePicture(res.ef_chargeshot1, cellsOf(res.ef_chargeshot1));
  releasePicture(res.ef_charge1, cellsOf(res.ef_charge1));
  const char* shot = charge <= 3 ? "\\data\\ef_chargeshot1.bmp"
                     : charge <= 7 ? "\\data\\ef_chargeshot2.bmp"
                                   : "\\data\\ef_chargeshot3.bmp";
  loadPicture({shot, 4, 4, 1, 128, 64, res.ef_chargeshot1});
  if (charge <= 3) loadPicture({"\\data\\ef_charge1.bmp", 15, 5, 3, 64, 64, res.ef_charge1});
  else loadPicture({"\\data\\ef_charge2.bmp", 15, 5, 3, 96, 96, res.ef_charge1});

  releasePicture(res.pat_player_sword, cellsOf(res.pat_player_sword));
  releasePicture(res.pat_player_sword_jump, cellsOf(res.pat_player_sword_jump));
  releasePicture(res.pat_player_sword_squats, cellsOf(res.pat_player_sword_squats));
  const bool drain = progress.itemFlags[kItemDrainBlade] == 1;  // the drain blade has its own look
  loadPicture({drain ? "\\data\\pat_player_sword2.png" : "\\data\\pat_player_sword1.png", 8, 2, 4, 128,
               64, res.pat_player_sword});
  loadPicture({drain ? "\\data\\pat_player_sword_jump2.png" : "\\data\\pat_player_sword_jump1.png", 8, 2,
               4, 96, 64, res.pat_player_sword_jump});
  loadPicture({drain ? "\\data\\pat_player_sword_squats2.png" : "\\data\\pat_player_sword_squats1.png", 8,
               2, 4, 96, 64, res.pat_player_sword_squats});
}

