// The magic sword's pictures: the blade (plain or drain) and the charge sheets follow the equipment.
#include "player/sword.h"

#include "app/resources.h"
#include "state/progress.h"

// Each sheet is released before its replacement is loaded into the same resource. Charge level 3
// or below picks the first charge sheet, 4 to 7 the second, and 8 up the third.
void reloadEquipmentPictures() {
  const int32_t charge = progress.chargeShotLevel();
  releasePicture(res.ef_chargeshot1, cellsOf(res.ef_chargeshot1));
  releasePicture(res.ef_charge1, cellsOf(res.ef_charge1));
  loadPicture(charge <= 3   ? pictureGrid("ef_chargeshot1.bmp")
              : charge <= 7 ? pictureGrid("ef_chargeshot2.bmp")
                            : pictureGrid("ef_chargeshot3.bmp"),
              res.ef_chargeshot1);
  // The glow switches from the small built-in one to ef_charge2 on the same level-3 boundary as
  // the shot sheet.
  loadPicture(charge <= 3 ? kChargeGlowSmall : pictureGrid("ef_charge2.bmp"), res.ef_charge1);

  // All three sword sheets switch together, choosing the "2" set only when the drain blade flag is
  // exactly 1.
  releasePicture(res.pat_player_sword, cellsOf(res.pat_player_sword));
  releasePicture(res.pat_player_sword_jump, cellsOf(res.pat_player_sword_jump));
  releasePicture(res.pat_player_sword_squats, cellsOf(res.pat_player_sword_squats));
  const bool drain = progress.itemFlags[kItemDrainBlade] == 1;  // the drain blade has its own look
  loadPicture(drain ? pictureGrid("pat_player_sword2.png") : pictureGrid("pat_player_sword1.png"),
              res.pat_player_sword);
  loadPicture(drain ? pictureGrid("pat_player_sword_jump2.png") : pictureGrid("pat_player_sword_jump1.png"),
              res.pat_player_sword_jump);
  loadPicture(drain ? pictureGrid("pat_player_sword_squats2.png") : pictureGrid("pat_player_sword_squats1.png"),
              res.pat_player_sword_squats);
}
