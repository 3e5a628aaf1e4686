// The player: a small mage in a blue-violet robe and a pointed hat, facing right in 64x64 cells.
// Every sheet is drawn from one posable figure so that all poses stay on model.
#include <algorithm>
#include <cmath>
#include "content/art_common.h"
#include "content/art_story.h"

namespace art {
namespace {

const Pal kSkin{rgb(255, 234, 216), rgb(246, 204, 178), rgb(206, 150, 132)};
const Pal kHair{rgb(255, 214, 128), rgb(228, 160, 70), rgb(160, 96, 44)};
const Pal kRobe{rgb(150, 138, 246), rgb(100, 86, 212), rgb(58, 46, 150)};
const Pal kHat{rgb(128, 106, 230), rgb(82, 64, 182), rgb(46, 34, 118)};
const Pal kGold{rgb(255, 242, 150), rgb(240, 194, 62), rgb(170, 120, 30)};
const Pal kBoot{rgb(168, 110, 70), rgb(120, 72, 42), rgb(78, 44, 26)};
const Pal kWood{rgb(196, 140, 82), rgb(142, 92, 50), rgb(96, 60, 32)};
const Pal kOrb{rgb(224, 255, 255), rgb(100, 214, 255), rgb(40, 130, 214)};
constexpr uint32_t kEye = 0x281E50;
constexpr uint32_t kLegs = 0x3A2C5A;

enum ArmMode { kArmRest, kArmAim, kArmSword };

struct Pose {
  double body = 0;    // upper body drop (breathing), px down
  double crouch = 0;  // 0 standing .. 1 crouching
  double lean = 0;    // forward shear in px at the hat
  double footBack = 0, footFront = 0;  // x offsets of the feet (walking)
  double liftBack = 0, liftFront = 0;  // feet raised (px)
  double hem = 0;     // robe hem: >0 billows out (falling), <0 tucks in (rising)
  double hemSkew = 0; // hem trails back (dash, walk)
  double hatBend = 0; // hat tip: >0 blown back and down, <0 lifted up
  bool blink = false;
  ArmMode arm = kArmRest;
  double angle = 0;   // aim or blade angle, radians (0 = right, negative = up)
  double reach = 9;   // hand distance from the shoulder
};

// Draws the figure (without outline) on a 64x64 key canvas.
void drawFigure(Canvas& m, const Pose& p) {
  double cr = p.crouch;
  double uy = p.body + cr * 13.0;  // upper body drop
  // Boots and legs.
  double groundY = 62;
  auto boot = [&](double x, double lift, const Pal& pal) {
    double y = groundY - lift;
    double xs[] = {x - 3, x + 3, x + 6, x + 6, x - 3};
    double ys[] = {y - 5, y - 5, y - 2, y + 0.6, y + 0.6};
    shadedPoly(m, xs, ys, 5, pal);
    m.fillRect(int(x - 3), int(y - 6), 6, 1, pal.lt);
  };
  double bx = 29 + p.footBack - cr * 3, fx = 36 + p.footFront + cr * 2;
  thickLine(m, 30, 52, bx, groundY - p.liftBack - 4, 1.6, kLegs);
  thickLine(m, 35, 52, fx, groundY - p.liftFront - 4, 1.6, kLegs);
  boot(bx, p.liftBack, Pal{kBoot.md, kBoot.dk, kBoot.dk});
  boot(fx, p.liftFront, kBoot);

  // Staff at rest: held upright in the front hand.
  double shX = 36, shY = 38 + uy;
  if (p.arm == kArmRest) {
    double sx = 45, top = 22 + uy, bot = std::min(61.0, 60 + uy * 0.2);
    thickLine(m, sx, top + 3, sx, bot, 1.0, kWood.md);
    m.line(int(sx) - 1, int(top + 4), int(sx) - 1, int(bot), kWood.lt);
    shadedEllipse(m, sx, top, 3.2, 3.2, kOrb);
    m.set(int(sx) - 1, int(top) - 1, 0xFFFFFF);
  }

  // Robe: a bell from the shoulders to the hem.
  double topY = 34 + uy, hemY = 57 - cr * 1.0 - std::max(0.0, p.hem) * 1.5 + std::max(0.0, -p.hem) * -2.0;
  double halfTop = 6.5 + cr * 2, halfHem = 11 + cr * 4 + p.hem * 3;
  double cx = 32.5;
  {
    double xs[] = {cx - halfTop, cx + halfTop, cx + halfTop + 2, cx + halfHem + p.hemSkew * 0.3,
                   cx + p.hemSkew * 0.6 + 3, cx - halfHem + p.hemSkew};
    double ys[] = {topY, topY, topY + 5, hemY - (p.hem > 0 ? p.hem * 3 : 0), hemY + 0.8,
                   hemY - (p.hem > 0 ? p.hem * 4 : 0)};
    shadedPoly(m, xs, ys, 6, kRobe);
    // Gold hem trim.
    for (int i = 0; i < 2; ++i) {
      double t0 = 0, y0 = ys[5] - 1 - i, y1 = ys[3] - 1 - i;
      (void)t0;
      thickLine(m, xs[5] + 1, y0, xs[4], ys[4] - 1 - i, 0.5, i ? kGold.lt : kGold.md);
      thickLine(m, xs[4], ys[4] - 1 - i, xs[3] - 1, y1, 0.5, i ? kGold.lt : kGold.md);
    }
    // Belt with a buckle.
    double by = topY + 9 - cr * 2;
    m.fillRect(int(cx - halfTop - 1), int(by), int(2 * halfTop + 3), 2, kGold.dk);
    m.fillRect(int(cx + 1), int(by) - 1, 3, 4, kGold.lt);
    // Collar.
    m.fillRect(int(cx - 4), int(topY), 9, 2, kRobe.lt);
    m.set(int(cx + 4), int(topY + 2), kGold.md);
  }

  // Hair behind the head.
  double hx = 33 + p.lean * 0.0, hy = 26 + uy;
  shadedEllipse(m, hx - 4, hy + 3, 7, 7.5, kHair);
  {
    double xs[] = {hx - 10, hx - 3, hx - 4, hx - 12};
    double ys[] = {hy + 1, hy + 4, hy + 12, hy + 9};
    shadedPoly(m, xs, ys, 4, kHair);
  }
  // Head.
  shadedEllipse(m, hx, hy, 8.5, 8, kSkin);
  // Bangs over the forehead.
  {
    double xs[] = {hx - 8, hx + 6, hx + 9, hx + 7, hx + 4, hx + 2, hx - 1, hx - 4, hx - 7};
    double ys[] = {hy - 7, hy - 8, hy - 3, hy - 2, hy - 4, hy - 1, hy - 4, hy - 1, hy + 2};
    shadedPoly(m, xs, ys, 9, kHair);
  }
  // Face: eye, blush.
  if (p.blink) {
    m.fillRect(int(hx + 3), int(hy + 1), 3, 1, kEye);
  } else {
    m.fillRect(int(hx + 4), int(hy - 1), 2, 4, kEye);
    m.set(int(hx + 4), int(hy - 1), 0xFFFFFF);
    m.set(int(hx + 5), int(hy + 2), 0x5A4AA0);
  }
  m.fillRect(int(hx + 2), int(hy + 4), 2, 1, rgb(250, 150, 150));
  m.set(int(hx + 7), int(hy + 4), kSkin.dk);

  // Hat: brim, cone bending back, band and star.
  double hb = hy - 6;  // brim line
  double tipX = hx - 13 - p.hatBend * 2, tipY = hb - 15 + p.hatBend * 3;
  {
    double xs[] = {hx - 8, hx + 8, hx + 3, hx - 3, tipX};
    double ys[] = {hb, hb, hb - 8, hb - 12, tipY};
    shadedPoly(m, xs, ys, 5, kHat);
  }
  shadedEllipse(m, hx, hb + 0.5, 14, 3, kHat);
  m.fillRect(int(hx - 7), int(hb - 3), 15, 2, kGold.md);
  m.fillRect(int(hx - 6), int(hb - 3), 13, 1, kGold.lt);
  shadedStar(m, hx + 3, hb - 7, 3.6, 1.6, 5, 0.0, kGold);
  m.set(int(tipX), int(tipY), kGold.lt);

  // Front arm and staff.
  if (p.arm == kArmRest) {
    thickLine(m, shX, shY, 43, shY + 7 - cr * 0.5, 2.2, kRobe.md);
    thickLine(m, shX, shY - 1, 42, shY + 5, 0.5, kRobe.lt);
    shadedEllipse(m, 44.5, shY + 8, 2.2, 2.2, kSkin);
  } else {
    double dx = std::cos(p.angle), dy = std::sin(p.angle);
    double hxx = shX + dx * p.reach, hyy = shY + dy * p.reach;
    if (p.arm == kArmAim) {
      double b0x = hxx - dx * 9, b0y = hyy - dy * 9, t0x = hxx + dx * 12, t0y = hyy + dy * 12;
      thickLine(m, b0x, b0y, t0x, t0y, 1.0, kWood.md);
      shadedEllipse(m, t0x + dx * 2, t0y + dy * 2, 3.2, 3.2, kOrb);
      m.set(int(t0x + dx * 2) - 1, int(t0y + dy * 2) - 1, 0xFFFFFF);
    }
    thickLine(m, shX, shY, hxx, hyy, 2.2, kRobe.md);
    thickLine(m, shX, shY - 1, hxx - dx, hyy - dy - 1, 0.5, kRobe.lt);
    shadedEllipse(m, hxx, hyy, 2.2, 2.2, kSkin);
  }
}

// Shears the figure forward (dash lean): rows higher up move further right.
Canvas shear(const Canvas& src, double lean) {
  if (lean == 0) return src;
  Canvas out(src.w, src.h, kKey);
  for (int y = 0; y < src.h; ++y) {
    int dx = int(std::lround(lean * (62 - y) / 52.0));
    for (int x = 0; x < src.w; ++x) {
      uint32_t c = src.get(x, y);
      if (c != kKey) out.set(x + dx, y, c);
    }
  }
  return out;
}

Canvas renderMage(const Pose& p, int w = 64) {
  Canvas m(w, 64, kKey);
  drawFigure(m, p);
  Canvas s = shear(m, p.lean);
  s.outline(kInk);
  return s;
}

// A small four-point spark at the staff tip.
void spark(Canvas& c, double x, double y, uint32_t col, double r) {
  star(c, x, y, r + 2, 1.3, 4, 0.0, col);
  star(c, x, y, r * 0.7, 1.0, 4, M_PI / 4, mix(col, 0xFFFFFF, 160));
  c.set(int(x), int(y), 0xFFFFFF);
}

// The 19 body poses of the player sheets.
Pose bodyPose(int cell) {
  Pose p;
  switch (cell) {
    case 0: break;
    case 1: p.body = 1; break;
    case 2: p.body = 1; p.blink = true; break;
    case 3: case 4: case 5: case 6: case 7: case 8: {
      double a = (cell - 3) * 2 * M_PI / 6;
      p.footFront = 5 * std::sin(a);
      p.footBack = -5 * std::sin(a);
      p.liftFront = std::max(0.0, 2.5 * std::cos(a));
      p.liftBack = std::max(0.0, -2.5 * std::cos(a));
      p.body = std::fabs(std::sin(a)) > 0.5 ? 0 : 1;
      p.hemSkew = -1.5 * std::sin(a);
      p.hatBend = 0.5;
      break;
    }
    case 9: case 10: case 11:  // rising
      p.liftBack = 6 + (cell - 9); p.liftFront = 8 + (cell - 9);
      p.footBack = -2; p.footFront = 2;
      p.hem = -0.4; p.hatBend = 1.5 + 0.5 * (cell - 9); p.body = -1;
      break;
    case 12: case 13: case 14:  // falling
      p.liftBack = 3; p.liftFront = 1; p.footBack = -1; p.footFront = 1;
      p.hem = 0.5 + 0.25 * (cell - 12); p.hatBend = -1.0 - 0.5 * (cell - 12);
      break;
    case 15: p.crouch = 0.5; break;  // getting down / up
    case 16: p.crouch = 1.0; p.body = -1; break;
    case 17: p.crouch = 1.0; break;
    case 18: p.crouch = 1.0; p.body = 0.5; p.blink = true; break;
  }
  return p;
}

Sheet bodySheet(int shot, bool release) {
  Sheet s = sheetFor(pictureGrid("pat_player.png"));  // the shooting sheets share its grid
  const double angles[4] = {0, -0.35, -0.8, 0.6};
  const uint32_t sparks[4] = {0, rgb(150, 240, 255), rgb(255, 170, 240), rgb(255, 228, 120)};
  for (int cell = 0; cell < 19; ++cell) {
    Pose p = bodyPose(cell);
    if (shot) {
      p.arm = kArmAim;
      p.angle = angles[shot];
      p.reach = release ? 9 : 7;
      p.blink = false;
    }
    Canvas m = renderMage(p);
    if (shot && release) {
      double uy = p.body + p.crouch * 13.0;
      double dx = std::cos(p.angle), dy = std::sin(p.angle);
      double tx = 36 + dx * (p.reach + 14) + dx * 3, ty = 38 + uy + dy * (p.reach + 14) + dy * 3;
      spark(m, tx, ty, sparks[shot], 3.5);
    }
    s.put(cell, m);
  }
  return s;
}

// Afterimage: the pose's silhouette in one cool colour with a lighter rim and faint scan lines.
Canvas silhouette(const Canvas& src) {
  Canvas out(src.w, src.h, kKey);
  for (int y = 0; y < src.h; ++y)
    for (int x = 0; x < src.w; ++x) {
      if (src.get(x, y) == kKey) continue;
      bool rim = src.get(x - 1, y) == kKey || src.get(x + 1, y) == kKey || src.get(x, y - 1) == kKey ||
                 src.get(x, y + 1) == kKey;
      uint32_t c = rim ? rgb(190, 236, 255) : (y % 3 == 0 ? rgb(110, 190, 255) : rgb(80, 150, 240));
      out.set(x, y, c);
    }
  return out;
}

Pose dashPose(int f) {
  Pose p;
  p.lean = 7 + (f == 1 || f == 3 ? 1 : 0);
  p.footBack = -6 - (f & 1);
  p.footFront = 5 + (f & 1);
  p.liftBack = 2;
  p.hemSkew = -6 - (f % 2);
  p.hatBend = 2.5 + 0.5 * (f % 2);
  p.body = 1;
  p.arm = kArmAim;
  p.angle = 2.3;  // staff trailing behind
  p.reach = 7;
  return p;
}

void motionLines(Canvas& c, int f) {
  const int ys[4] = {26, 36, 46, 54};
  for (int i = 0; i < 4; ++i) {
    int len = 8 + int((hashNoise(i, f, 17) % 7));
    int x0 = 2 + int(hashNoise(i, f, 29) % 6);
    int y = ys[i] + (f % 2);
    for (int x = x0; x < x0 + len; ++x) c.set(x, y, x < x0 + 3 ? rgb(150, 200, 255) : rgb(220, 244, 255));
  }
}

Sheet dashSheet() {
  Sheet s = sheetFor(pictureGrid("pat_player_dash.png"));
  for (int f = 0; f < 4; ++f) {
    Canvas m = renderMage(dashPose(f));
    motionLines(m, f);
    s.put(f, m);
    s.put(4 + f, silhouette(renderMage(dashPose(f))));
  }
  // Airborne afterimages: rise and fall poses (cells 9..14 become 8..13).
  for (int k = 0; k < 6; ++k) s.put(8 + k, silhouette(renderMage(bodyPose(9 + k))));
  return s;
}

// ---- Sword ----
// Angles of the blade across the eight swing cells (wind-up, slash over 1..3, follow-through,
// hold, recover).
const double kSwingAngle[3][8] = {
    {-1.75, -0.95, -0.15, 0.6, 0.95, 0.95, 0.55, -0.25},  // standing
    {-1.75, -0.95, -0.15, 0.6, 0.95, 0.95, 0.55, -0.25},  // airborne
    {-1.3, -0.7, -0.15, 0.2, 0.3, 0.3, 0.15, -0.3},       // crouching: a low, flat sweep
};

struct Blade {
  uint32_t core, inner, outer, trailA, trailB;
};
const Blade kBlue{0xFFFFFF, rgb(170, 244, 255), rgb(70, 170, 255), rgb(150, 230, 255), rgb(80, 160, 250)};
const Blade kRed{0xFFF4F0, rgb(255, 170, 170), rgb(220, 40, 70), rgb(255, 150, 150), rgb(200, 30, 60)};

void drawBlade(Canvas& c, double hx, double hy, double a, double len, const Blade& b) {
  double dx = std::cos(a), dy = std::sin(a);
  double ex = hx + dx * len, ey = hy + dy * len;
  thickLine(c, hx + dx * 3, hy + dy * 3, ex, ey, 2.6, b.outer);
  thickLine(c, hx + dx * 3, hy + dy * 3, ex - dx, ey - dy, 1.6, b.inner);
  thickLine(c, hx + dx * 4, hy + dy * 4, ex - dx * 2, ey - dy * 2, 0.5, b.core);
  // Guard: a small gold cross-piece.
  thickLine(c, hx - dy * 3.5, hy + dx * 3.5, hx + dy * 3.5, hy - dx * 3.5, 1.0, kGold.md);
}

// The slash arc swept between two angles: a crescent with a dithered (see-through) inside.
void drawArc(Canvas& c, double cx, double cy, double a0, double a1, double r0, double r1, const Blade& b) {
  if (a1 < a0) std::swap(a0, a1);
  for (int y = 0; y < c.h; ++y)
    for (int x = 0; x < c.w; ++x) {
      double dx = x + 0.5 - cx, dy = y + 0.5 - cy, r = std::sqrt(dx * dx + dy * dy);
      if (r < r0 || r > r1) continue;
      double a = std::atan2(dy, dx);
      if (a < a0 || a > a1) continue;
      double t = (r - r0) / (r1 - r0);
      if (t > 0.82) c.set(x, y, b.trailA);
      else if (t > 0.55) { if ((x + y) % 2 == 0) c.set(x, y, b.trailB); }
      else if ((x + y) % 4 == 0) c.set(x, y, b.trailB);
    }
}

// kind 0 standing (128 wide), 1 airborne (96), 2 crouching (96); both blades share the grids.
Sheet swordSheet(int kind, const Blade& b) {
  constexpr const PictureGrid* kGrids[3] = {&pictureGrid("pat_player_sword1.png"),
                                            &pictureGrid("pat_player_sword_jump1.png"),
                                            &pictureGrid("pat_player_sword_squats1.png")};
  Sheet s = sheetFor(*kGrids[kind]);
  const int cw = s.cw;
  for (int f = 0; f < 8; ++f) {
    Pose p = kind == 1 ? bodyPose(10) : kind == 2 ? bodyPose(17) : bodyPose(0);
    p.arm = kArmSword;
    p.blink = false;
    const double* ang = kSwingAngle[kind];
    double a = ang[f];
    p.angle = std::clamp(a, -1.9, 1.2);
    p.reach = 8;
    Canvas m(cw, 64, kKey);
    drawFigure(m, p);
    m.outline(kInk);
    double uy = p.body + p.crouch * 13.0;
    double hx = 36 + std::cos(p.angle) * p.reach, hy = 38 + uy + std::sin(p.angle) * p.reach;
    double len = kind == 0 ? 62 : kind == 1 ? 34 : 52;  // tips at the sword boxes' far edges
    // Keep the tip inside the cell.
    auto reachIn = [&](double ang, double l) {
      double dx = std::cos(ang), dy = std::sin(ang);
      if (dx > 0.01) l = std::min(l, (cw - 3 - hx) / dx);
      if (dx < -0.01) l = std::min(l, (hx - 2) / -dx);
      if (dy > 0.01) l = std::min(l, (61 - hy) / dy);
      if (dy < -0.01) l = std::min(l, (hy - 2) / -dy);
      return l;
    };
    if (f >= 1 && f <= 3) drawArc(m, hx, hy, ang[f - 1], a, len * 0.35, len + 2, b);
    if (f == 4) drawArc(m, hx, hy, ang[2], a, len * 0.6, len, b);
    drawBlade(m, hx, hy, a, reachIn(a, f == 0 || f >= 6 ? len * 0.6 : len), b);
    // Redraw the hand over the hilt.
    shadedEllipse(m, hx, hy, 2.2, 2.2, kSkin);
    s.put(f, m);
  }
  return s;
}

}  // namespace

Canvas storyMage(int cell, bool aiming, double angle) {
  Pose p = bodyPose(cell);
  if (aiming) {
    p.arm = kArmAim;
    p.angle = angle;
  }
  return renderMage(p);
}

int generatePlayerArt(const PackPaths& pp) {
  int rc = 0;
  rc |= save(pp, bodySheet(0, false).c, "pat_player.png");
  const char* names[3][2] = {{"pat_player_shot1a.png", "pat_player_shot1b.png"},
                             {"pat_player_shot2a.png", "pat_player_shot2b.png"},
                             {"pat_player_shot3a.png", "pat_player_shot3b.png"}};
  for (int k = 0; k < 3; ++k)
    for (int r = 0; r < 2; ++r) rc |= save(pp, bodySheet(k + 1, r == 1).c, names[k][r]);
  rc |= save(pp, dashSheet().c, "pat_player_dash.png");
  rc |= save(pp, swordSheet(0, kBlue).c, "pat_player_sword1.png");
  rc |= save(pp, swordSheet(1, kBlue).c, "pat_player_sword_jump1.png");
  rc |= save(pp, swordSheet(2, kBlue).c, "pat_player_sword_squats1.png");
  rc |= save(pp, swordSheet(0, kRed).c, "pat_player_sword2.png");
  rc |= save(pp, swordSheet(1, kRed).c, "pat_player_sword_jump2.png");
  rc |= save(pp, swordSheet(2, kRed).c, "pat_player_sword_squats2.png");
  return rc;
}

}  // namespace art
