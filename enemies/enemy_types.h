// The enemy type data: 41 kinds with their pictures, boxes and animations, their 123 variants,
// the attack patterns, the five built-in traps and the 19 enemy sets. The content generator draws
// the pictures from the kinds table; the template loader fills templates from all of it.
#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

struct EnemyBox {
  int32_t left, top, right, bottom;
};
inline constexpr EnemyBox kNoWeakBox{0, -1, 0, 0};  // top -1: the whole body is vulnerable

struct EnemyAnimStep {
  int32_t cell, frames;  // frames 0 ends a sequence
};

inline constexpr int kEnemyKindCount = 41;
inline constexpr int kEnemyVariantCount = 123;
inline constexpr int kMaxEnemyVariants = 8;
inline constexpr int kEnemyAnimSteps = 16;
inline constexpr int kEnemySetCount = 19;
inline constexpr int kEnemySetSlots = 11;  // template entries 0..10

// Shared parameters of a kind. colours[v] is the picture word of variant v: a colour word
// (enemy_<kind>_<word>), "" (enemy_<kind>), a whole stem holding '_' (enemy_<stem>), or nullptr
// when the kind has no variant v. invulnerable and alpha are applied with the variant.
struct EnemyKind {
  const char* name;  // UTF-8; the game compares the CP932 form (enemyKindCp932)
  const char* colours[kMaxEnemyVariants];
  int32_t cells;         // picture cells in one row
  int32_t cellW, cellH;  // cell size before scaling
  EnemyBox body, weak;   // before scaling, for a right-facing picture
  int32_t flying, ghost, invulnerable;
  int32_t muzzleX, muzzleY;
  int32_t alpha;
  EnemyAnimStep anim[kEnemyAnimSteps];
};

// clang-format off
inline constexpr EnemyKind kEnemyKinds[kEnemyKindCount] = {
  // name, colours per variant, cells, cell W, H, body box, weak box, flying, ghost, invulnerable, muzzle X, Y, alpha, animation
  {"スライム", {"青", "緑", "赤", "紫", "金", "黒", "スライムボス_青", "スライムボス_赤"}, 5, 64, 64, {12, 28, 52, 64}, kNoWeakBox, 0, 0, 0, 0, 0, 176,
   {{0, 5}, {1, 5}, {2, 5}, {3, 5}, {4, 5}, {3, 5}, {2, 5}, {1, 5}}},
  {"スライムミニ", {"青", "赤"}, 5, 32, 32, {7, 15, 24, 32}, kNoWeakBox, 0, 0, 0, 0, 0, 176,
   {{0, 5}, {1, 5}, {2, 5}, {3, 5}, {4, 5}, {3, 5}, {2, 5}, {1, 5}}},
  {"ビー", {"黄", "赤", "黒"}, 2, 32, 32, {1, 1, 31, 31}, kNoWeakBox, 1, 0, 0, 0, 0, 0,
   {{0, 2}, {1, 2}}},
  {"マジックボール", {"青", "緑"}, 5, 32, 32, {4, 2, 28, 32}, kNoWeakBox, 0, 0, 0, 0, 0, 224,
   {{0, 30}, {1, 2}, {2, 2}, {3, 2}, {4, 2}, {3, 2}, {2, 2}, {1, 2}}},
  {"シューター", {"黄", "青", "紫"}, 4, 32, 32, {2, 2, 30, 30}, kNoWeakBox, 1, 0, 1, 1, 15, 0,
   {{0, 4}, {1, 4}, {2, 4}, {3, 4}}},
  {"キャタピラー", {"青", "紫", "灰"}, 5, 64, 32, {7, 2, 56, 32}, kNoWeakBox, 0, 0, 0, 0, 0, 0,
   {{0, 6}, {1, 6}, {2, 6}, {3, 6}, {4, 6}, {3, 6}, {2, 6}, {1, 6}}},
  {"パンプキン", {"黄", "緑", "紫", "青", "灰"}, 5, 64, 64, {6, 16, 57, 64}, kNoWeakBox, 0, 0, 0, 0, 0, 0,
   {{0, 5}, {1, 5}, {2, 5}, {3, 5}, {4, 5}, {3, 5}, {2, 5}, {1, 5}}},
  {"バット", {"青", "黄", "青", "黄", "灰"}, 3, 32, 32, {1, 1, 31, 31}, kNoWeakBox, 1, 0, 0, 0, 0, 0,
   {{0, 5}, {1, 5}, {2, 5}, {1, 5}}},
  {"ウィスプボス", {"茶", "灰"}, 3, 64, 64, {5, 5, 57, 57}, kNoWeakBox, 1, 1, 0, 1, 32, 176,
   {{0, 45}, {1, 5}, {2, 5}, {1, 5}}},
  {"ゴーレム", {"黄", "緑"}, 7, 64, 192, {16, 4, 48, 192}, {16, 4, 48, 34}, 0, 0, 0, 7, 27, 0,
   {{0, 12}, {1, 12}, {2, 12}, {3, 12}, {4, 12}, {5, 12}, {6, 12}, {5, 12}, {4, 12}, {3, 12}, {2, 12}, {1, 12}}},
  {"きのこ", {"茶", "青", "緑", "灰"}, 5, 64, 64, {9, 4, 53, 64}, kNoWeakBox, 0, 0, 0, 0, 0, 0,
   {{0, 5}, {1, 5}, {2, 5}, {3, 5}, {4, 5}, {3, 5}, {2, 5}, {1, 5}}},
  {"ブタヌキ", {"青", "緑", "黄", "赤", "灰"}, 5, 64, 64, {7, 17, 56, 64}, kNoWeakBox, 0, 0, 0, 0, 0, 0,
   {{0, 7}, {1, 7}, {2, 7}, {3, 7}, {4, 7}}},
  {"バード", {"緑", "紫", "灰"}, 4, 64, 64, {9, 8, 54, 48}, kNoWeakBox, 1, 0, 0, 0, 0, 0,
   {{0, 4}, {1, 4}, {2, 4}, {3, 4}}},
  {"ウィッチ", {"", "灰"}, 5, 64, 64, {14, 4, 50, 64}, kNoWeakBox, 0, 0, 0, 28, 18, 0,
   {{0, 3}, {1, 3}, {2, 3}, {3, 3}, {4, 3}}},
  {"バルーンスライム", {"青", "赤"}, 8, 64, 64, {13, 22, 50, 59}, kNoWeakBox, 1, 1, 0, 0, 0, 160,
   {{0, 6}, {1, 6}, {2, 6}, {3, 6}, {4, 6}, {5, 6}, {6, 6}, {7, 6}}},
  {"ペンギン", {"赤", "青", "緑", "紫", "灰"}, 4, 64, 64, {19, 19, 44, 64}, kNoWeakBox, 0, 0, 0, 0, 0, 0,
   {{0, 4}, {1, 4}, {2, 4}, {3, 4}, {3, 4}, {2, 4}, {1, 4}}},
  {"キャット", {"茶", "青", "茶", "青", "灰"}, 5, 64, 32, {5, 2, 58, 31}, kNoWeakBox, 0, 0, 0, 18, 15, 0,
   {{0, 3}, {1, 3}, {2, 3}, {3, 3}, {4, 3}}},
  {"火の玉", {"赤", "青", "灰"}, 4, 32, 32, {1, 1, 31, 31}, kNoWeakBox, 1, 1, 0, 0, 0, 176,
   {{0, 2}, {1, 2}, {2, 2}, {3, 2}}},
  {"キャットバット", {"茶", "灰"}, 5, 64, 64, {6, 20, 58, 60}, kNoWeakBox, 1, 1, 0, 3, 38, 0,
   {{0, 3}, {1, 3}, {2, 3}, {3, 3}, {4, 3}, {3, 3}, {2, 3}, {1, 3}}},
  {"スノーマン", {"赤", "青"}, 5, 96, 96, {23, 18, 72, 96}, {23, 18, 72, 50}, 0, 0, 0, 3, 44, 0,
   {{0, 6}, {1, 6}, {2, 6}, {3, 6}, {4, 6}, {3, 6}, {2, 6}, {1, 6}}},
  {"ラット", {"茶", "紫", "青", "灰"}, 5, 64, 64, {14, 4, 50, 64}, kNoWeakBox, 0, 0, 0, 0, 0, 0,
   {{0, 6}, {1, 6}, {2, 6}, {1, 6}, {0, 6}, {3, 6}, {4, 6}, {3, 6}}},
  {"ボマー", {"緑", "青", "赤", "灰"}, 4, 64, 64, {12, 20, 51, 64}, kNoWeakBox, 0, 0, 0, 0, 0, 0,
   {{0, 6}, {1, 6}, {2, 6}, {3, 6}}},
  {"イビルリング", {"黄", "青", "灰"}, 6, 64, 64, {13, 11, 50, 48}, kNoWeakBox, 1, 1, 0, 0, 0, 0,
   {{0, 6}, {1, 6}, {2, 6}, {3, 6}, {4, 6}, {5, 6}}},
  {"ドラゴンヘッド", {"青", "灰"}, 9, 64, 64, {6, 17, 58, 51}, kNoWeakBox, 1, 0, 0, 14, 44, 0,
   {{0, 8}, {1, 8}, {2, 8}, {3, 8}, {4, 8}, {5, 8}, {6, 8}, {7, 8}, {8, 8}}},
  {"マザーコア", {"紫", "青"}, 9, 96, 96, {15, 15, 80, 80}, kNoWeakBox, 1, 1, 0, 1, 48, 176,
   {{0, 6}, {1, 6}, {2, 6}, {3, 6}, {4, 6}, {5, 6}, {6, 6}, {7, 6}, {8, 6}}},
  {"ビット", {"青", "赤", "緑"}, 6, 32, 32, {4, 4, 27, 27}, kNoWeakBox, 1, 1, 1, 1, 16, 176,
   {{0, 3}, {1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 3}}},
  {"シェルダー", {"緑", "赤", "青", "白"}, 4, 64, 64, {11, 16, 50, 63}, kNoWeakBox, 0, 0, 0, 4, 56, 0,
   {{0, 7}, {1, 7}, {2, 7}, {3, 7}}},
  {"タートル", {"緑", "赤", "青"}, 5, 64, 32, {8, 1, 54, 31}, kNoWeakBox, 0, 0, 0, 16, 21, 0,
   {{0, 8}, {1, 8}, {2, 8}, {1, 8}, {0, 8}, {3, 8}, {4, 8}, {3, 8}}},
  {"クラゲ", {"青", "赤"}, 5, 32, 64, {3, 7, 28, 56}, kNoWeakBox, 1, 1, 0, 0, 0, 160,
   {{0, 5}, {1, 5}, {2, 5}, {3, 5}, {4, 5}}},
  {"ガーディアン", {"水", "土", "風", "火"}, 5, 96, 96, {37, 3, 83, 95}, kNoWeakBox, 1, 1, 0, 32, 46, 128,
   {{0, 6}, {1, 6}, {2, 6}, {3, 6}, {4, 6}}},
  {"タートルボス", {""}, 5, 96, 64, {10, 4, 82, 63}, kNoWeakBox, 0, 0, 0, 36, 41, 0,
   {{0, 8}, {1, 8}, {2, 8}, {1, 8}, {0, 8}, {3, 8}, {4, 8}, {3, 8}}},
  {"ワーウルフ", {"茶", "青", "赤"}, 5, 64, 64, {14, 5, 49, 63}, kNoWeakBox, 0, 0, 0, 6, 26, 0,
   {{0, 5}, {1, 5}, {2, 5}, {3, 5}, {4, 5}, {3, 5}, {2, 5}, {1, 5}}},
  {"モグラ", {"青", "茶", "緑"}, 4, 64, 64, {11, 13, 52, 63}, kNoWeakBox, 0, 0, 0, 15, 41, 0,
   {{0, 8}, {1, 8}, {2, 8}, {3, 8}}},
  {"バタフライ", {""}, 5, 64, 64, {2, 2, 61, 61}, kNoWeakBox, 1, 1, 0, 12, 40, 0,
   {{0, 3}, {1, 3}, {2, 3}, {3, 3}, {4, 3}, {3, 3}, {2, 3}, {1, 3}}},
  {"スネーク", {"青", "茶", "紫"}, 3, 64, 64, {10, 14, 54, 64}, kNoWeakBox, 0, 0, 0, 0, 0, 0,
   {{0, 6}, {1, 6}, {2, 6}, {1, 6}}},
  {"モノリス", {"赤", "緑", "青"}, 6, 64, 64, {8, 1, 54, 64}, kNoWeakBox, 1, 1, 0, 1, 32, 0,
   {{0, 4}, {1, 4}, {2, 4}, {3, 4}, {4, 4}, {5, 4}}},
  {"ウィッチ2", {""}, 9, 64, 96, {14, 36, 50, 95}, kNoWeakBox, 1, 1, 0, 5, 14, 0,
   {{0, 3}, {1, 3}, {2, 3}, {3, 3}, {4, 3}, {0, 0}, {5, 3}, {6, 3}, {7, 3}, {8, 3}, {0, 0}, {8, 3}, {7, 3}, {6, 3}, {5, 3}}},
  {"スケルトン", {"白", "青", "赤"}, 5, 64, 64, {8, 1, 54, 64}, kNoWeakBox, 0, 0, 0, 0, 0, 0,
   {{0, 5}, {1, 5}, {2, 5}, {3, 5}, {4, 5}, {3, 5}, {2, 5}, {1, 5}}},
  {"リザード", {"青", "黄", "紫"}, 4, 64, 64, {12, 13, 51, 63}, kNoWeakBox, 0, 0, 0, 10, 39, 0,
   {{0, 8}, {1, 8}, {2, 8}, {3, 8}}},
  {"目玉", {"紫", "青"}, 3, 64, 64, {10, 10, 55, 53}, kNoWeakBox, 1, 1, 0, 26, 32, 0,
   {{0, 8}, {1, 8}, {2, 8}, {1, 8}}},
  {"シャドウ", {""}, 8, 64, 64, {15, 4, 46, 63}, kNoWeakBox, 1, 1, 0, 22, 19, 176,
   {{0, 5}, {1, 5}, {2, 5}, {3, 5}, {2, 3}, {0, 0}, {4, 2}, {5, 2}, {6, 2}, {7, 2}, {6, 1}}},
};
// clang-format on

using DamageScales = std::array<double, 8>;  // gatling, storm, wave, blast, gravity, -, charged, sword

// Parameters of one variant. Values the template defaults give (no attack) need no entry in the
// attack table.
struct EnemyVariant {
  const char* kind;  // UTF-8 kind name
  int32_t variant;
  int32_t scale, behaviour, life, level, bossIndex;
  int32_t contactDamage, contactEffect, defence;
  double speedX, speedY;
  int32_t dropChance, dropTable;
  int32_t armoured, knockbackResist;
  DamageScales damageScale;
  int32_t attackRest;
  int32_t patternChance0, patternChance1;
};

// One attack pattern (0..2) of a variant.
struct EnemyAttack {
  const char* kind;  // UTF-8 kind name
  int32_t variant, pattern;
  int32_t aimMode, bulletCount, spreadDivisor, burstShots, burstGap;
  double bulletSpeed;
  int32_t bulletColour, bulletShape, bulletDamage, bulletEffect;
};

// Built-in trap templates 11..15; every one is a 32x32 needle block that shots cannot hurt.
struct TrapTemplate {
  int32_t entry, behaviour;
  double speedX, speedY;
};
inline constexpr int kFirstTrapTemplate = 11;
inline constexpr TrapTemplate kTrapTemplates[5] = {
    {11, 0, 2.0, 0.0},  // stands still
    {12, 1, 2.0, 0.0},  // slides horizontally, reversing at walls
    {13, 0, 2.0, 2.0},  // slides vertically, reversing at floors and ceilings
    {14, 1, 4.0, 0.0},  // slides horizontally, faster
    {15, 0, 2.0, 4.0},  // slides vertically, faster
};
inline constexpr int32_t kTrapSize = 32, kTrapLife = 64, kTrapContactDamage = 24, kTrapDefence = 256;
inline constexpr EnemyBox kTrapBody{1, 1, 31, 31};

struct EnemySetEntry {
  const char* kind;  // UTF-8 kind name; nullptr = the entry stays at the defaults
  int32_t variant;
};

std::span<const EnemyVariant> enemyVariants();
std::span<const EnemyAttack> enemyAttacks();
// Template entries 0..10 of set 1..19; an empty span for any other number.
std::span<const EnemySetEntry> enemySetEntries(int set);

// Index into kEnemyKinds, or -1.
int enemyKindIndex(std::string_view utf8Name);
// Exact byte comparison with the CP932 names (a file's or a set's text), or -1.
int enemyKindIndexCp932(std::string_view cp932Name);
const std::string& enemyKindCp932(int kindIndex);
// The variant's row, or nullptr when the kind has no such variant.
const EnemyVariant* findEnemyVariant(int kindIndex, int variant);
// UTF-8 picture stem ("enemy_スライム_青"), or "" when the kind has no such variant.
std::string enemyPictureStem(int kindIndex, int variant);
