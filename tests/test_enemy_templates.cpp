// Enemy type data and templates: the tables hang together, sets load the right kinds, sizes and
// boxes scale, damages default, traps are fixed, and placed records start as the rules say.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "app/core.h"
#include "enemies/enemy_types.h"
#include "enemies/templates.h"
#include "platform/platform.h"
#include "state/pools.h"
#include "state/progress.h"
#include "test_scratch.h"

namespace {

namespace fs = std::filesystem;

// Test literals are UTF-8; this converts them to the CP932 bytes the game's own functions take.
std::string cp932(const char* utf8) { return plat::utf8ToCp932(utf8); }

// ---- The tables ----

TEST(EnemyTypes, EveryVariantHasOnePictureWordAndOneRow) {
  // Each variant's kind must exist, each kind and variant pair must appear once, and looking the
  // pair up must return that same table entry (compared by address).
  std::set<std::pair<std::string, int>> rows;
  for (const EnemyVariant& v : enemyVariants()) {
    const int k = enemyKindIndex(v.kind);
    ASSERT_GE(k, 0) << v.kind;
    EXPECT_TRUE(rows.insert({v.kind, v.variant}).second) << v.kind << " [" << v.variant << "] twice";
    EXPECT_EQ(findEnemyVariant(k, v.variant), &v);
  }
  EXPECT_EQ(rows.size(), size_t(kEnemyVariantCount));
  // A kind has a colour name for a variant exactly when a variant row exists, so the two tables
  // never disagree.
  for (int k = 0; k < kEnemyKindCount; ++k)
    for (int v = 0; v < kMaxEnemyVariants; ++v)
      EXPECT_EQ(kEnemyKinds[k].colours[v] != nullptr, findEnemyVariant(k, v) != nullptr)
          << kEnemyKinds[k].name << " [" << v << "]";
}

// Every attack row must point at an existing variant, use a pattern from 0 to 2 and be unique for
// its kind, variant and pattern; every entry of sets 1 to kEnemySetCount must name an existing
// variant too.
TEST(EnemyTypes, AttacksAndSetsNameExistingVariants) {
  std::set<std::tuple<std::string, int, int>> patterns;
  for (const EnemyAttack& a : enemyAttacks()) {
    EXPECT_NE(findEnemyVariant(enemyKindIndex(a.kind), a.variant), nullptr) << a.kind << " [" << a.variant << "]";
    EXPECT_TRUE(a.pattern >= 0 && a.pattern <= 2) << a.kind;
    EXPECT_TRUE(patterns.insert({a.kind, a.variant, a.pattern}).second) << a.kind << " [" << a.variant << "]";
  }
  for (int set = 1; set <= kEnemySetCount; ++set)
    for (const EnemySetEntry& e : enemySetEntries(set))
      EXPECT_NE(findEnemyVariant(enemyKindIndex(e.kind), e.variant), nullptr) << "set " << set << ": " << e.kind;
}

// A kind has 1 to kEnemyAnimSteps cells, its first step lasts at least one frame, and no step
// shows a cell index past the kind's cell count.
TEST(EnemyTypes, AnimationsShowOnlyCellsThePictureHas) {
  for (const EnemyKind& k : kEnemyKinds) {
    EXPECT_TRUE(k.cells >= 1 && k.cells <= kEnemyAnimSteps) << k.name;
    EXPECT_GT(k.anim[0].frames, 0) << k.name;
    for (const EnemyAnimStep& s : k.anim) EXPECT_LT(s.cell, k.cells) << k.name;
  }
}

// Each name round-trips: its CP932 bytes find the kind's index, and the kind's stored CP932 bytes
// convert back to the UTF-8 name.
TEST(EnemyTypes, KindNamesMatchTheirCp932Bytes) {
  for (int k = 0; k < kEnemyKindCount; ++k) {
    EXPECT_EQ(enemyKindIndexCp932(cp932(kEnemyKinds[k].name)), k) << kEnemyKinds[k].name;
    EXPECT_EQ(plat::cp932ToUtf8(enemyKindCp932(k)), kEnemyKinds[k].name);
  }
  EXPECT_EQ(enemyKindIndexCp932(kEnemyKinds[0].name), -1);  // UTF-8 bytes are not the game's text
  // A known name with one more character appended finds nothing, so lookup matches whole names
  // only.
  EXPECT_EQ(enemyKindIndexCp932(cp932("スライムミ")), -1);
}

// A stem joins the kind with a colour word where the variant has one. Some variants share another
// variant's picture or use a boss stem, and a variant with no colour entry, a variant past the
// table or below 0, or kind -1 gives an empty stem.
TEST(EnemyTypes, PictureStems) {
  struct Case {
    const char* kind;
    int variant;
    const char* stem;
  } cases[] = {
      {"スライム", 0, "enemy_スライム_青"},
      {"スライム", 6, "enemy_スライムボス_青"},
      {"スライム", 7, "enemy_スライムボス_赤"},
      {"ウィッチ", 0, "enemy_ウィッチ"},
      {"ウィッチ", 1, "enemy_ウィッチ_灰"},
      {"シャドウ", 0, "enemy_シャドウ"},
      {"バット", 2, "enemy_バット_青"},  // the pictures of variants 0 and 1 again
      {"バット", 3, "enemy_バット_黄"},
      {"キャット", 2, "enemy_キャット_茶"},
      {"キャット", 3, "enemy_キャット_青"},
      {"ガーディアン", 3, "enemy_ガーディアン_火"},
      {"シャドウ", 1, ""},
      {"スライム", 8, ""},
      {"スライム", -1, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(enemyPictureStem(enemyKindIndex(c.kind), c.variant), c.stem) << c.kind << " [" << c.variant << "]";
  EXPECT_EQ(enemyPictureStem(-1, 0), "");
}

// The values chosen for what the rules leave open stay inside the rules' ranges.
TEST(EnemyTypes, ChosenValuesStayInTheirRanges) {
  // Bosses are skipped. Other variants have contact damage from 12 to 54, with one named variant
  // allowed up to 88; shot kinds have defence 255, one variant has 0, all others 6 to 36; speeds
  // stay in the given bands; drop chance is 60, 80 or 90 with a table from 0 to 2; effects run
  // from 0 to 7, and those of 3 or more appear only on the listed kinds.
  const std::set<std::string> ailmentKinds = {"きのこ", "クラゲ", "スネーク", "目玉"};
  const std::set<std::string> shrugOffShots = {"マジックボール", "シューター", "ビット"};
  for (const EnemyVariant& v : enemyVariants()) {
    if (v.bossIndex >= 0) continue;
    const std::string kind = v.kind;
    const std::string name = kind + " [" + std::to_string(v.variant) + "]";
    const int maxContact = kind == "ドラゴンヘッド" && v.variant == 1 ? 88 : 54;
    EXPECT_TRUE(v.contactDamage >= 12 && v.contactDamage <= maxContact) << name;
    if (shrugOffShots.count(kind)) {
      EXPECT_EQ(v.defence, 255) << name;
    } else if (kind == "きのこ" && v.variant == 3) {
      EXPECT_EQ(v.defence, 0);
    } else {
      EXPECT_TRUE(v.defence >= 6 && v.defence <= 36) << name;
    }
    EXPECT_TRUE(v.speedX >= 0 && v.speedX <= 6) << name;
    EXPECT_TRUE(v.speedY >= -1 && v.speedY <= 2) << name;
    EXPECT_TRUE(v.dropChance == 60 || v.dropChance == 80 || v.dropChance == 90) << name;
    EXPECT_TRUE(v.dropTable >= 0 && v.dropTable <= 2) << name;
    if (v.contactEffect >= 3) {
      EXPECT_TRUE(ailmentKinds.count(kind)) << name;
    }
    EXPECT_TRUE(v.contactEffect >= 0 && v.contactEffect <= 7) << name;
  }
}

// ---- Templates ----

// A headless library (pictures) and a scratch data folder holding only the pictures a test writes.
class EnemyTemplates : public ::testing::Test {
 protected:
  // The scratch folder made in SetUp and removed in TearDown; its data subfolder holds only what a
  // test writes.
  fs::path dir;

  // The library must start before anything else; if it fails, the assertion ends the test with the
  // platform's last error. baseDir gets the folder in CP932 so the game's paths resolve under the
  // scratch data folder, and the records, pools and templates are reset so every test starts from
  // defaults.
  void SetUp() override {
    ASSERT_EQ(startHeadlessLibrary(), 0) << plat::lastError();
    dir = freshScratchDir("lumi_enemies_");
    fs::create_directories(dir / "data");
    baseDir.assign(plat::utf8ToCp932(dir.string()).c_str());
    resetPlayerRecords();
    clearAllPools();
    resetEnemyTemplates();
  }

  // Templates are reset while the library still runs, then the library ends, run options return to
  // their defaults and the scratch folder is deleted.
  void TearDown() override {
    resetEnemyTemplates();
    plat::endLibrary();
    plat::setRunOptions(plat::RunOptions{});
    fs::remove_all(dir);
  }

  // A strip of `cells` cells of w x h, each cell filled with its own grey.
  void writeStrip(const std::string& stem, int cells, int w, int h) {
    // Pixels are stored row by row with a row length of cells * w. Cell index x / w times 0x101010
    // gives each cell its own grey under full alpha: with w 64, x 130 lies in cell 2 and gets
    // 0xFF202020.
    std::vector<uint32_t> px(size_t(cells) * w * h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < cells * w; ++x) px[size_t(y) * cells * w + x] = 0xFF000000u | (x / w * 0x101010u);
    // The picture is written as data/<stem>.png inside the scratch folder, where template loading
    // looks for it.
    ASSERT_EQ(plat::savePng((dir / "data" / (stem + ".png")).string().c_str(), px.data(), cells * w, h), 0);
  }

  // A direct reference into the template table, so checks read what loading wrote.
  static EnemyRecord& slot(int s) { return enemyTables.enemyTemplates[s]; }
};

// Width, height and every box edge are multiplied by the scale: the 64 px body box 12, 28, 52, 64
// becomes 24, 56, 104, 128 at scale 2 and 48, 112, 208, 256 at scale 4. A weak box whose top is -1
// stays -1 instead of being scaled.
TEST_F(EnemyTemplates, ScaleMultipliesSizeAndBoxes) {
  struct Case {
    int set, slot, scale, width, height;
    EnemyBox body, weak;
  } cases[] = {
      {1, 1, 1, 64, 64, {12, 28, 52, 64}, {0, -1, 0, 0}},          // スライム [1]
      {1, 7, 2, 128, 128, {24, 56, 104, 128}, {0, -1, 0, 0}},      // スライム [5]
      {1, 8, 4, 256, 256, {48, 112, 208, 256}, {0, -1, 0, 0}},     // スライム [6], no weak box stays -1
      {4, 0, 5, 320, 960, {80, 20, 240, 960}, {80, 20, 240, 170}},  // ゴーレム [0]
      {8, 0, 1, 96, 96, {23, 18, 72, 96}, {23, 18, 72, 50}},        // スノーマン [0]
  };
  for (const Case& c : cases) {
    // Each load replaces the previous set, so the cases can share one test without a reset between
    // them.
    loadEnemySet(c.set);
    const EnemyRecord& t = slot(c.slot);
    SCOPED_TRACE("set " + std::to_string(c.set) + " slot " + std::to_string(c.slot));
    EXPECT_EQ(t.scale, c.scale);
    EXPECT_EQ(t.width, c.width);
    EXPECT_EQ(t.height, c.height);
    EXPECT_EQ((std::vector{t.bodyLeft, t.bodyTop, t.bodyRight, t.bodyBottom}),
              (std::vector{c.body.left, c.body.top, c.body.right, c.body.bottom}));
    EXPECT_EQ((std::vector{t.weakLeft, t.weakTop, t.weakRight, t.weakBottom}),
              (std::vector{c.weak.left, c.weak.top, c.weak.right, c.weak.bottom}));
  }
}

// Sets 1 to 19 fill their first entries in order; sets 0, 20 and -1 fill none. Every unfilled
// entry from 0 to 10 keeps the defaults checked below: no life or size, weak top -1, scale 1,
// waits of 100, no attack pattern, drop chance 60, no boss, and damage scales of 1.
TEST_F(EnemyTemplates, SetsFillTheirEntriesAndLeaveTheRestAtDefaults) {
  struct Case {
    int set, filled;
  } cases[] = {{1, 9}, {2, 11}, {4, 1}, {6, 1}, {8, 1}, {10, 3}, {19, 2}, {0, 0}, {20, 0}, {-1, 0}};
  for (const Case& c : cases) {
    loadEnemySet(c.set);
    for (int s = 0; s <= 10; ++s) {
      const EnemyRecord& t = slot(s);
      SCOPED_TRACE("set " + std::to_string(c.set) + " slot " + std::to_string(s));
      if (s < c.filled) {
        EXPECT_GT(t.life, 0);
        EXPECT_EQ(t.maxLife, t.life);
        EXPECT_EQ(t.templateSlot, s);
        continue;
      }
      EXPECT_EQ(t.life, 0);
      EXPECT_EQ(t.width, 0);
      EXPECT_EQ(t.weakTop, -1);
      EXPECT_EQ(t.scale, 1);
      EXPECT_EQ(t.attackRest, 100);
      EXPECT_EQ(t.attackWait, 100);
      EXPECT_EQ(t.attackPattern, -1);
      EXPECT_EQ(t.dropChance, 60);
      EXPECT_EQ(t.bossIndex, -1);
      for (int p = 0; p < 3; ++p) {
        EXPECT_EQ(t.burstGap[p], 8);
        EXPECT_EQ(t.patternChance[p], 100);
        EXPECT_EQ(t.spreadDivisor[p], 10);
      }
      for (double d : t.damageScale) EXPECT_EQ(d, 1.0);
    }
  }
}

// Set 10 fills entries 0 to 2 and leaves 3 empty, while entry 12 still answers with a trap kind's
// name. Entry 0 is boss 4 with 5000 life; entries 1 and 2 share one variant's behaviour,
// invulnerability, alpha, defence and width.
TEST_F(EnemyTemplates, SetTenHoldsTheCoreAndTwoBits) {
  loadEnemySet(10);
  EXPECT_EQ(templateKindName(0), "マザーコア");
  EXPECT_EQ(templateKindName(2), "ビット");
  EXPECT_EQ(enemyTables.origins[2].variant, 1);
  EXPECT_EQ(templateKindName(3), "");
  EXPECT_EQ(templateKindName(12), "ニードルトラップ");
  EXPECT_EQ(slot(0).bossIndex, 4);
  EXPECT_EQ(slot(0).life, 5000);
  EXPECT_EQ(slot(0).burstShots[1], 32);
  EXPECT_EQ(slot(0).bulletCount[0], 48);
  EXPECT_EQ(slot(0).damageScale[6], 1.8);
  for (int s : {1, 2}) {
    EXPECT_EQ(slot(s).behaviour, 31);
    EXPECT_EQ(slot(s).invulnerable, 1);
    EXPECT_EQ(slot(s).alpha, 176);
    EXPECT_EQ(slot(s).defence, 255);
    EXPECT_EQ(slot(s).width, 64);
  }
}

// A zero contact damage takes bulletDamage[0], a zero bulletDamage[0] takes the contact damage,
// and two zeros stay zero. bulletDamage[1] is never touched, maxLife copies life and attackWait
// copies attackRest.
TEST(EnemyTemplateFinish, ContactAndBulletDamageDefaultToEachOther) {
  struct Case {
    int contact, bullet, wantContact, wantBullet;
  } cases[] = {{0, 14, 14, 14}, {12, 0, 12, 12}, {0, 0, 0, 0}, {12, 8, 12, 8}};
  for (const Case& c : cases) {
    EnemyRecord t;
    t.contactDamage = c.contact;
    t.bulletDamage[0] = c.bullet;
    t.bulletDamage[1] = 5;
    t.life = 70;
    t.attackRest = 45;
    finishEnemyTemplate(t);
    EXPECT_EQ(t.contactDamage, c.wantContact) << c.contact << "/" << c.bullet;
    EXPECT_EQ(t.bulletDamage[0], c.wantBullet) << c.contact << "/" << c.bullet;
    EXPECT_EQ(t.bulletDamage[1], 5);
    EXPECT_EQ(t.maxLife, 70);
    EXPECT_EQ(t.attackWait, 45);
  }
}

// Entry 0 has no bursts, so its bullet damage is copied from contact (12); entry 8 sets its own
// bullet damage of 8 and keeps it.
TEST_F(EnemyTemplates, LoadedKindsTakeBulletDamageFromContact) {
  loadEnemySet(1);
  EXPECT_EQ(slot(0).contactDamage, 12);    // スライム [0] never shoots
  EXPECT_EQ(slot(0).bulletDamage[0], 12);
  EXPECT_EQ(slot(0).burstShots[0], 0);
  EXPECT_EQ(slot(8).bulletDamage[0], 8);   // スライム [6] keeps its own
  EXPECT_EQ(slot(8).contactDamage, 12);
  EXPECT_EQ(slot(8).attackWait, 60);
}

// An unknown kind leaves the entry at defaults apart from its slot number, with no image.
TEST_F(EnemyTemplates, UnknownKindOrVariantLeavesDefaults) {
  loadEnemyTemplate(cp932("ドラゴン").c_str(), 0, 3);
  EXPECT_EQ(slot(3).templateSlot, 3);
  EXPECT_EQ(slot(3).width, 0);
  EXPECT_EQ(slot(3).life, 0);
  EXPECT_EQ(enemyTables.enemyImages[3][0], 0);

  writeStrip("enemy_ビー_黄", 2, 32, 32);
  // A known kind with no such variant takes only the kind's shared values (size, flying,
  // animation) and no life or behaviour; no image is loaded even though a matching picture was
  // written.
  loadEnemyTemplate(cp932("ビー").c_str(), 7, 4);  // no such variant: shared values only
  EXPECT_EQ(slot(4).width, 32);
  EXPECT_EQ(slot(4).flying, 1);
  EXPECT_EQ(slot(4).animTime[1], 2);
  EXPECT_EQ(slot(4).life, 0);
  EXPECT_EQ(slot(4).behaviour, 0);
  EXPECT_EQ(enemyTables.enemyImages[4][0], 0);

  // With variant 9 the kind's muzzleY is applied, but invulnerable stays 0.
  loadEnemyTemplate(cp932("シューター").c_str(), 9, 5);  // invulnerable comes with a variant only
  EXPECT_EQ(slot(5).invulnerable, 0);
  EXPECT_EQ(slot(5).muzzleY, 15);
}

TEST_F(EnemyTemplates, PicturesAreCutIntoTheKindsCells) {
  // The kind is cut into seven 64 x 192 cells, so the strip is written with exactly that layout.
  writeStrip("enemy_ゴーレム_黄", 7, 64, 192);
  loadEnemySet(4);
  const auto& cells = enemyTables.enemyImages[0];
  for (int c = 0; c < 7; ++c) {
    int w = 0, h = 0;
    ASSERT_EQ(plat::imageSize(cells[c], &w, &h), 0) << c;
    EXPECT_EQ(w, 64);
    EXPECT_EQ(h, 192);
  }
  // Only seven handles are filled; the eighth stays 0.
  EXPECT_EQ(cells[7], 0);
  const plat::ImageHandle old = cells[0];
  // Another set deletes them first; its missing picture leaves invalid handles.
  loadEnemySet(8);
  EXPECT_EQ(plat::imageSize(old, nullptr, nullptr), -1);
  EXPECT_EQ(plat::imageSize(cells[0], nullptr, nullptr), -1);
}

// Entries 11 to 15 are fixed traps that a later set load leaves in place. They share slot 11, a 32
// px size, 64 life, 24 contact damage, defence 256, zero damage scales, no drops and no attacks,
// and differ only in behaviour and speed.
TEST_F(EnemyTemplates, TrapsAreFixedAndSurviveSetLoads) {
  initTrapTemplates();
  loadEnemySet(3);
  struct Case {
    int entry, behaviour;
    double speedX, speedY;
  } cases[] = {{11, 0, 2.0, 0.0}, {12, 1, 2.0, 0.0}, {13, 0, 2.0, 2.0}, {14, 1, 4.0, 0.0}, {15, 0, 2.0, 4.0}};
  for (const Case& c : cases) {
    const EnemyRecord& t = slot(c.entry);
    SCOPED_TRACE("entry " + std::to_string(c.entry));
    EXPECT_EQ(t.behaviour, c.behaviour);
    EXPECT_EQ(t.speedX, c.speedX);
    EXPECT_EQ(t.speedY, c.speedY);
    EXPECT_EQ(t.templateSlot, 11);
    EXPECT_EQ(t.width, 32);
    EXPECT_EQ(t.bodyRight, 31);
    EXPECT_EQ(t.weakTop, -1);
    EXPECT_EQ(t.life, 64);
    EXPECT_EQ(t.maxLife, 64);
    EXPECT_EQ(t.contactDamage, 24);
    EXPECT_EQ(t.defence, 256);
    EXPECT_EQ(t.flying, 1);
    EXPECT_EQ(t.bossIndex, -1);
    EXPECT_EQ(t.attackPattern, -1);
    EXPECT_EQ(t.burstGap[2], 8);
    for (double d : t.damageScale) EXPECT_EQ(d, 0.0);
    EXPECT_EQ(t.dropChance, 0);
    EXPECT_EQ(t.level, 0);
    EXPECT_EQ(t.burstShots[0], 0);
    EXPECT_EQ(t.patternChance[0], 0);
  }
}

// Every pool slot starts alive and spawned with full counts, so the checks prove that loading a
// set clears all of them.
TEST_F(EnemyTemplates, LoadingASetEmptiesTheLiveSlots) {
  for (EnemyRecord& e : pools.enemies) {
    e.life = 5;
    e.spawned = 1;
  }
  pools.enemyCount = 128;
  pools.spawnedCount = 128;
  loadEnemySet(2);
  for (const EnemyRecord& e : pools.enemies) {
    EXPECT_EQ(e.life, 0);
    EXPECT_EQ(e.spawned, 0);
  }
  EXPECT_EQ(pools.enemyCount, 0);
  EXPECT_EQ(pools.spawnedCount, 0);
}

// placeEnemy fills pool slot 5 from template 7 and keeps the record's position and spawned flag.
// It faces right (1) when x is at or left of the player's x 320 (319, 320) and left for 321. It
// sets airborne to 1 and zeroes every timer, step and motion value that was seeded with 7 or 1.5.
TEST_F(EnemyTemplates, PlacedRecordsFaceThePlayerAndStartAfresh) {
  loadEnemySet(1);
  progress.playerX = 320;
  struct Case {
    int x, facing;
  } cases[] = {{319, 1}, {320, 1}, {321, -1}};
  for (const Case& c : cases) {
    EnemyRecord& e = pools.enemies[5];
    e.stateTimer = e.stateTimer2 = e.stateFlag = e.hitStun = e.animTimer = e.animStep = 7;
    e.attackTimer = e.burstDone = 7;
    e.moveX = e.moveY = e.fallSpeed = e.knockback = 1.5;
    e.airborne = 0;
    e.x = c.x;
    e.y = 96;
    e.posX = c.x + 0.25;
    e.posY = 96.5;
    e.spawned = 1;
    placeEnemy(5, 7);  // スライム [5]
    EXPECT_EQ(e.facing, c.facing) << c.x;
    EXPECT_EQ(e.x, c.x);
    EXPECT_EQ(e.y, 96);
    EXPECT_EQ(e.posX, c.x + 0.25);
    EXPECT_EQ(e.posY, 96.5);
    EXPECT_EQ(e.spawned, 1);
    EXPECT_EQ(e.airborne, 1);
    EXPECT_EQ(e.life, 300);
    EXPECT_EQ(e.maxLife, 300);
    EXPECT_EQ(e.width, 128);
    EXPECT_EQ(e.templateSlot, 7);
    for (int32_t v : {e.stateTimer, e.stateTimer2, e.stateFlag, e.hitStun, e.animTimer, e.animStep, e.attackTimer,
                      e.burstDone})
      EXPECT_EQ(v, 0);
    for (double v : {e.moveX, e.moveY, e.fallSpeed, e.knockback}) EXPECT_EQ(v, 0.0);
  }
}

// With boss flag 0 the boss is placed with its 2600 life; with flag 1 it is placed with 0 life, so
// it does not appear, though its bossIndex is still 0.
TEST_F(EnemyTemplates, DefeatedBossStaysAbsent) {
  loadEnemySet(1);
  struct Case {
    int flag, life;
  } cases[] = {{0, 2600}, {1, 0}};
  for (const Case& c : cases) {
    progress.bossFlags[0] = c.flag;
    placeEnemy(0, 8);  // スライム [6], boss 0
    EXPECT_EQ(pools.enemies[0].bossIndex, 0);
    EXPECT_EQ(pools.enemies[0].life, c.life) << "flag " << c.flag;
  }
}

}  // namespace
