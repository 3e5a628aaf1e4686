// The live world record.
#include "state/world_state.h"

WorldState world;

void resetWorld() {
  // Only handles above zero are released, so slots still holding their 0 or -1 start values are
  // never deleted.
  for (plat::ImageHandle h : world.tileImages)
    if (h > 0) plat::deleteImage(h);
  if (world.backgroundImage > 0) plat::deleteImage(world.backgroundImage);
  if (world.bannerImage > 0) plat::deleteImage(world.bannerImage);
  for (plat::ImageHandle h : world.areaMapImages)
    if (h > 0) plat::deleteImage(h);
  world = WorldState{};
  // WorldState gives areaMapImages no start value, so each slot is set to -1 here to mark it
  // empty.
  for (plat::ImageHandle& h : world.areaMapImages) h = -1;
}
