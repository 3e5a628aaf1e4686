// Enemy templates: the kinds of the current enemy set, the built-in traps, and live slots made
// from them.
#pragma once
#include <cstdint>
#include <string>

#include "platform/platform.h"
#include "state/pools.h"

inline constexpr int kEnemyTemplates = 16;   // 0..10 the set's kinds, 11..15 the traps
inline constexpr int kEnemyPictureSets = 12;  // 0..10 per template, 11 the trap picture
inline constexpr int kEnemyPictureCells = 16;
inline constexpr int kTrapPictureSet = 11;    // cell 0: the one trap picture, for every trap

// Where a template entry came from: index into kEnemyKinds (-1 none) and variant number.
struct EnemyTemplateOrigin {
  int32_t kind = -1, variant = -1;
};

struct EnemyTemplateTables {
  EnemyRecord enemyTemplates[kEnemyTemplates];
  plat::ImageHandle enemyImages[kEnemyPictureSets][kEnemyPictureCells] = {};  // 0 draws nothing
  EnemyTemplateOrigin origins[kEnemyTemplates];
};
extern EnemyTemplateTables enemyTables;

// Start values: default templates, no pictures. Does not delete pictures.
void resetEnemyTemplates();

// Empties the live slots and loads templates 0..10 with the kinds of set 1..19 and their pictures.
// The room loader calls it only when the room's set differs from the loaded one (it keeps that number).
void loadEnemySet(int set);
// Fills template slot with a kind (CP932 name) and variant; pictures only for slots 0..10.
void loadEnemyTemplate(const char* kindName, int variant, int slot);
// Sizes and boxes scaled, attack wait, contact and bullet damage defaulting each other, full life.
void finishEnemyTemplate(EnemyRecord& t);
// Templates 11..15, once at start-up after the trap picture is in enemyImages[11][0].
void initTrapTemplates();
// Live slot liveSlot becomes a copy of template templateSlot; the caller has set x, y, posX, posY.
void placeEnemy(int liveSlot, int templateSlot);
// UTF-8 kind name of a template entry for reports ("ニードルトラップ" for the traps), or "".
std::string templateKindName(int templateSlot);
