// The effect pass: each kind's picture set and drawing style, and the ageing of the records.
#include "combat/effects.h"

#include "app/resources.h"
#include "platform/platform.h"
#include "state/pools.h"
#include "state/progress.h"
#include "state/world_state.h"

namespace {

enum class Style { Plain, Muzzle, ChargeMuzzle, Rotated, Corner };

// A kind's picture array from the resources, its length (which bounds the frame) and how it is
// drawn.
struct Sheet {
  const plat::ImageHandle* cells;
  int count;
  Style style;
};

// N is taken from the array's declared size, so count always matches the array.
template <int N>
Sheet sheet(plat::ImageHandle (&cells)[N], Style s) { return {cells, N, s}; }

Sheet sheetOf(int kind) {
  switch (kind) {
    case 0: return sheet(res.ef_shot1, Style::Muzzle);
    case 1: return sheet(res.ef_shot2, Style::Muzzle);
    case 2: return sheet(res.ef_shot3, Style::Muzzle);
    case 3: return sheet(res.ef_shot4, Style::Muzzle);
    case 4: return sheet(res.ef_shot5, Style::Muzzle);
    case 5: return sheet(res.ef_bullet_change, Style::Corner);
    case 6: return sheet(res.ef_sword_hit01, Style::Rotated);
    case 7: return sheet(res.ef_hit01, Style::Plain);
    case 8: return sheet(res.ef_hit02, Style::Plain);
    case 9: return sheet(res.ef_hit03, Style::Rotated);
    case 10: return sheet(res.ef_bom01, Style::Rotated);
    case 11: return sheet(res.ef_hit_blast, Style::Rotated);
    case 12: return sheet(res.ef_block_break, Style::Rotated);
    case 13: return sheet(res.ef_block_create, Style::Rotated);
    case 14: return sheet(res.ef_bullet_change, Style::Rotated);
    case 15: return sheet(res.ef_doublejump, Style::Plain);
    case 16: return sheet(res.ef_chargeshot, Style::ChargeMuzzle);
    // An unknown kind has count 0, so drawEffect shows nothing for any frame of it.
    default: return {nullptr, 0, Style::Plain};
  }
}

void drawEffect(const Effect& e) {
  const Sheet s = sheetOf(e.effectKind);
  if (e.frame < 0 || e.frame >= s.count) return;  // no such cell: nothing to show
  const plat::ImageHandle h = s.cells[e.frame];
  double x = e.posX;
  // Muzzle kinds keep x relative to the player, so they move with the shooter; y is absolute.
  if (s.style == Style::Muzzle || s.style == Style::ChargeMuzzle) x += progress.playerX;  // follows the shooter
  const int sx = static_cast<int>(x) - world.cameraX, sy = static_cast<int>(e.posY) - world.cameraY;
  switch (s.style) {
    // Corner ignores the record's position and always draws at (4, 4) on screen.
    case Style::Corner: plat::drawImage(4, 4, h, 0); break;
    case Style::Plain: plat::drawImage(sx, sy, h, 0); break;
    case Style::Muzzle:
      // An angled muzzle turns about (sx + 20, sy + 20); otherwise mirror below 1 draws it
      // mirrored.
      if (e.angle != 0.0) plat::drawImageRotated(sx + 20, sy + 20, 1.0, e.angle, h, 0);
      else if (e.mirror < 1) plat::drawImageMirrored(sx, sy, h, 0);
      else plat::drawImage(sx, sy, h, 0);
      break;
    case Style::ChargeMuzzle: plat::drawImageRotated(sx + 20, sy + 20, 1.5, e.angle, h, 0); break;
    // Only Rotated passes 1 as the last argument; every other style passes 0.
    case Style::Rotated: plat::drawImageRotated(sx, sy, e.scale, e.angle, h, 1); break;
  }
}

}  // namespace

void drawEffects() {
  if (pools.effectCount <= 0) return;
  // All effects draw additively; the mode is put back after the loop.
  plat::setBlendMode(plat::kBlendAdd, 255);
  // Stops the scan once as many live effects as the count have been drawn.
  int left = pools.effectCount;
  for (const Effect& e : pools.effects) {
    if (left <= 0) break;
    if (e.active != 1) continue;
    --left;
    drawEffect(e);
  }
  plat::setBlendMode(plat::kBlendNone, 0);
}

void advanceEffects() {
  for (Effect& e : pools.effects) {
    // Checked before each record, so the scan ends as soon as the last live one retires.
    if (pools.effectCount <= 0) break;
    if (e.active != 1) continue;
    e.frame += 1;
    // An effect of duration 3 shows cells 0, 1 and 2 and retires when its frame reaches 3.
    if (e.frame >= e.duration) {
      e.active = 0;
      pools.effectCount -= 1;
    }
  }
}
