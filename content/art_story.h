// The two picture stories, opening and ending: drawn scenes with their text set into the picture.
#pragma once
#include "content/art_common.h"

namespace art {

int generateStoryArt(const PackPaths& p);

// Pieces of other pictures the story scenes are built from.
Canvas titleFarLayer();   // the title's night sky and mountains (opaque)
Canvas titleNearLayer();  // the title's forest edge and meadow (keyed above)
Canvas homeRoomPicture();  // the home's room (opaque)
// The player's figure in one of its body poses (64x64, keyed, outlined), optionally aiming the
// staff at an angle (radians, 0 = right, negative = up).
Canvas storyMage(int cell, bool aiming = false, double angle = 0);

}  // namespace art
