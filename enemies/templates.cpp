// Templates by enemy set, kind and variant; the built-in traps; live slots made from templates.
#include "enemies/templates.h"

#include <cstring>
#include <string>
#include <type_traits>

#include "app/text_buffer.h"
#include "enemies/enemy_types.h"
#include "state/pools.h"
#include "state/progress.h"

EnemyTemplateTables enemyTables;

namespace {

constexpr int kSetTemplates = 11;  // entries 0..10 belong to the enemy set

// A record with every field 0, as the traps start.
EnemyRecord zeroRecord() {
  static_assert(std::is_trivially_copyable_v<EnemyRecord>);
  EnemyRecord r;
  std::memset(static_cast<void*>(&r), 0, sizeof r);  // trivially copyable: zero bytes are zero values
  return r;
}

void setVariant(EnemyRecord& t, const EnemyKind& k, const EnemyVariant& v) {
  t.scale = v.scale;
  t.behaviour = v.behaviour;
  t.life = v.life;
  t.level = v.level;
  t.bossIndex = v.bossIndex;
  t.contactDamage = v.contactDamage;
  t.contactEffect = v.contactEffect;
  t.defence = v.defence;
  t.speedX = v.speedX;
  t.speedY = v.speedY;
  t.dropChance = v.dropChance;
  t.dropTable = v.dropTable;
  t.armoured = v.armoured;
  t.knockbackResist = v.knockbackResist;
  for (int i = 0; i < 8; ++i) t.damageScale[i] = v.damageScale[i];
  t.attackRest = v.attackRest;
  t.patternChance[0] = v.patternChance0;
  t.patternChance[1] = v.patternChance1;
  // Vulnerability and transparency come from the kind, not from the variant row.
  t.invulnerable = k.invulnerable;
  t.alpha = k.alpha;
  // Every attack row matching the kind name and variant is copied at its pattern index. A later
  // row for the same pattern overwrites an earlier one.
  for (const EnemyAttack& a : enemyAttacks()) {
    if (a.variant != v.variant || std::strcmp(a.kind, v.kind) != 0) continue;
    const int p = a.pattern;
    t.aimMode[p] = a.aimMode;
    t.bulletCount[p] = a.bulletCount;
    t.spreadDivisor[p] = a.spreadDivisor;
    t.burstShots[p] = a.burstShots;
    t.burstGap[p] = a.burstGap;
    t.bulletSpeed[p] = a.bulletSpeed;
    t.bulletColour[p] = a.bulletColour;
    t.bulletShape[p] = a.bulletShape;
    t.bulletDamage[p] = a.bulletDamage;
    t.bulletEffect[p] = a.bulletEffect;
  }
}

void setShared(EnemyRecord& t, const EnemyKind& k) {
  // Geometry is copied unscaled; finishEnemyTemplate multiplies it by scale.
  t.width = k.cellW;
  t.height = k.cellH;
  t.bodyLeft = k.body.left;
  t.bodyTop = k.body.top;
  t.bodyRight = k.body.right;
  t.bodyBottom = k.body.bottom;
  t.weakLeft = k.weak.left;
  t.weakTop = k.weak.top;
  t.weakRight = k.weak.right;
  t.weakBottom = k.weak.bottom;
  for (int i = 0; i < kEnemyAnimSteps; ++i) {
    t.animCell[i] = k.anim[i].cell;
    t.animTime[i] = k.anim[i].frames;
  }
  t.muzzleX = k.muzzleX;
  t.muzzleY = k.muzzleY;
  t.flying = k.flying;
  t.ghost = k.ghost;
}

}  // namespace

void resetEnemyTemplates() { enemyTables = EnemyTemplateTables{}; }

void loadEnemyTemplate(const char* kindName, int variant, int slot) {
  if (slot < 0 || slot >= kEnemyTemplates || !kindName) return;
  EnemyRecord& t = enemyTables.enemyTemplates[slot];
  // The slot number is stored even for an unknown kind, which leaves the rest of the template
  // unchanged.
  t.templateSlot = slot;
  const int kind = enemyKindIndexCp932(kindName);
  if (kind < 0) return;
  const EnemyKind& k = kEnemyKinds[kind];
  const EnemyVariant* v = findEnemyVariant(kind, variant);
  enemyTables.origins[slot] = {kind, variant};
  if (v) setVariant(t, k, *v);
  setShared(t, k);
  // A missing variant still gets the kind's geometry but no picture, and trap slots never load one
  // here.
  if (!v || slot >= kSetTemplates) return;
  // The path is built in UTF-8 and converted to CP932 for the loader. The strip holds k.cells
  // cells of cellW by cellH.
  const std::string file = "\\data\\" + enemyPictureStem(kind, variant) + ".png";
  plat::loadImageStrip(dataPath(plat::utf8ToCp932(file).c_str()).c_str(), k.cells, k.cells, 1, k.cellW,
                       k.cellH, enemyTables.enemyImages[slot]);
}

void finishEnemyTemplate(EnemyRecord& t) {
  // Run this once per load, because a second call would scale the boxes again.
  t.attackWait = t.attackRest;
  if (t.scale != 1) {
    for (int32_t* f : {&t.width, &t.height, &t.bodyLeft, &t.bodyTop, &t.bodyRight, &t.bodyBottom,
                       &t.weakLeft, &t.weakRight, &t.weakBottom})
      *f *= t.scale;
    // weakTop -1 marks an all-vulnerable body and must stay -1. At scale 2, width 96 becomes 192
    // and the weak box 23,18,72,50 becomes 46,36,144,100.
    if (t.weakTop != -1) t.weakTop *= t.scale;
  }
  // Contact damage and the first pattern's bullet damage stand in for each other when one is 0.
  if (t.contactDamage == 0) t.contactDamage = t.bulletDamage[0];
  if (t.bulletDamage[0] == 0) t.bulletDamage[0] = t.contactDamage;
  t.maxLife = t.life;
}

void loadEnemySet(int set) {
  // Live records are emptied, and slots 0..10 lose their pictures, templates and origins. Trap
  // templates 11..15 are kept.
  for (EnemyRecord& e : pools.enemies) {
    e.life = 0;
    e.spawned = 0;
  }
  pools.spawnedCount = 0;
  for (int s = 0; s < kSetTemplates; ++s)
    for (plat::ImageHandle& h : enemyTables.enemyImages[s]) {
      plat::deleteImage(h);
      h = 0;
    }
  for (int s = 0; s < kSetTemplates; ++s) {
    enemyTables.enemyTemplates[s] = EnemyRecord{};
    enemyTables.origins[s] = {};
  }
  pools.enemyCount = 0;
  int slot = 0;
  for (const EnemySetEntry& e : enemySetEntries(set))
    loadEnemyTemplate(enemyKindCp932(enemyKindIndex(e.kind)).c_str(), e.variant, slot++);
  for (int s = 0; s < kSetTemplates; ++s) finishEnemyTemplate(enemyTables.enemyTemplates[s]);
}

void initTrapTemplates() {
  for (const TrapTemplate& trap : kTrapTemplates) {
    EnemyRecord t = zeroRecord();
    t.width = t.height = kTrapSize;
    t.bodyLeft = kTrapBody.left;
    t.bodyTop = kTrapBody.top;
    t.bodyRight = kTrapBody.right;
    t.bodyBottom = kTrapBody.bottom;
    t.weakTop = -1;
    t.scale = 1;
    // drawEnemy treats any templateSlot outside 0..10 as a trap.
    t.templateSlot = kTrapPictureSet;
    t.life = t.maxLife = kTrapLife;
    t.contactDamage = kTrapContactDamage;
    t.defence = kTrapDefence;
    t.flying = 1;
    t.attackRest = 100;
    t.attackPattern = -1;
    for (int32_t& g : t.burstGap) g = 8;
    // bossIndex -1 keeps traps off the boss flags and lets them pause out of view like any
    // non-boss.
    t.bossIndex = -1;
    t.behaviour = trap.behaviour;
    t.speedX = trap.speedX;
    t.speedY = trap.speedY;
    enemyTables.enemyTemplates[trap.entry] = t;
  }
}

void placeEnemy(int liveSlot, int templateSlot) {
  if (liveSlot < 0 || liveSlot >= kMaxEnemies || templateSlot < 0 || templateSlot >= kEnemyTemplates) return;
  EnemyRecord& e = pools.enemies[liveSlot];
  // The template replaces the whole record; only the position and the spawned mark survive from
  // what the caller wrote.
  const EnemyRecord keep = e;
  e = enemyTables.enemyTemplates[templateSlot];
  // What the caller set.
  e.x = keep.x;
  e.y = keep.y;
  e.posX = keep.posX;
  e.posY = keep.posY;
  e.spawned = keep.spawned;
  // Live state starts afresh; every placed record first falls (or flies) into place.
  e.stateTimer = e.stateTimer2 = e.stateFlag = 0;
  e.moveX = e.moveY = e.fallSpeed = e.knockback = 0.0;
  e.hitStun = e.animTimer = e.animStep = e.attackTimer = e.burstDone = 0;
  e.airborne = 1;
  e.facing = e.x > progress.playerX ? -1 : 1;
  // Home is the bottom centre of the box: x 100 and width 64 give homeX 132.
  e.homeX = e.x + e.width / 2;
  e.homeY = e.y + e.height;
  e.seen = 0;
  // A boss whose flag is 1 is placed with life 0, so the update pass skips it. Boss numbers
  // outside 0..15 are not checked.
  if (e.bossIndex >= 0 && e.bossIndex < 16 && progress.bossFlags[e.bossIndex] == 1) e.life = 0;
}

std::string templateKindName(int templateSlot) {
  // Every trap slot shares one name, and other slots report the loaded kind or an empty name.
  if (templateSlot >= kFirstTrapTemplate && templateSlot < kEnemyTemplates) return "ニードルトラップ";
  if (templateSlot < 0 || templateSlot >= kEnemyTemplates) return "";
  const int kind = enemyTables.origins[templateSlot].kind;
  return kind >= 0 ? kEnemyKinds[kind].name : "";
}
