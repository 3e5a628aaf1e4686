// The enemy strips: one picture per kind and colour word, its cells side by side, drawn by the
// kind's function. Cell counts, sizes, boxes and stems come from the game's enemy type table.
#include <set>
#include <string>
#include "content/art_enemies.h"
#include "enemies/enemy_types.h"

namespace art::foe {
namespace {

// Pairs a kind name with the function that draws one of its cells.
struct KindArt {
  const char* name;  // UTF-8 kind name
  void (*draw)(Canvas&, const Look&);
};

// Several names can share a drawing function, as スライム and スライムミニ both use slime. Names are matched
// as exact strings against StripSpec::kind.
const KindArt kKinds[] = {
    {"スライム", slime},           {"スライムミニ", slime},       {"ビー", bee},
    {"マジックボール", magicBall},  {"シューター", shooter},        {"キャタピラー", caterpillar},
    {"パンプキン", pumpkin},        {"バット", bat},               {"ウィスプボス", wispBoss},
    {"ゴーレム", golem},           {"きのこ", mushroom},          {"ブタヌキ", tanukiPig},
    {"バード", bird},              {"ウィッチ", witch},           {"バルーンスライム", balloonSlime},
    {"ペンギン", penguin},          {"キャット", cat},             {"火の玉", fireBall},
    {"キャットバット", catBat},     {"スノーマン", snowman},        {"ラット", rat},
    {"ボマー", bomber},            {"イビルリング", evilRing},     {"ドラゴンヘッド", dragonHead},
    {"マザーコア", motherCore},     {"ビット", bit},               {"シェルダー", shellder},
    {"タートル", turtle},          {"クラゲ", jellyfish},         {"ガーディアン", guardian},
    {"タートルボス", turtleBoss},   {"ワーウルフ", werewolf},       {"モグラ", mole},
    {"バタフライ", butterfly},      {"スネーク", snake},           {"モノリス", monolith},
    {"ウィッチ2", witch2},         {"スケルトン", skeleton},       {"リザード", lizard},
    {"目玉", eyeball},             {"シャドウ", shadow},
};

const std::pair<const char*, int> kWords[] = {
    {"青", kBlue},   {"緑", kGreen}, {"赤", kRed},  {"紫", kPurple}, {"金", kGold},
    {"黒", kBlack},  {"黄", kYellow}, {"茶", kBrown}, {"灰", kGrey},   {"白", kWhite},
    {"水", kWater},  {"土", kEarth}, {"風", kWind}, {"火", kFire},
};

}  // namespace

// A linear search; an unknown or empty word gives kNone.
int wordOf(const std::string& w) {
  for (auto& [name, word] : kWords)
    if (w == name) return word;
  return kNone;
}

bool knownKind(const std::string& kind) {
  for (const KindArt& k : kKinds)
    if (kind == k.name) return true;
  return false;
}

StripSpec stripSpecOf(int kindIndex, int variant) {
  const EnemyKind& kind = kEnemyKinds[kindIndex];
  StripSpec s;
  s.kind = kind.name;
  // generateEnemyArt skips variants whose colour entry is null before calling here.
  s.word = kind.colours[variant];
  s.cells = kind.cells;
  s.cellW = kind.cellW;
  s.cellH = kind.cellH;
  s.body = {kind.body.left, kind.body.top, kind.body.right, kind.body.bottom};
  s.weak = {kind.weak.left, kind.weak.top, kind.weak.right, kind.weak.bottom};
  return s;
}

Canvas drawStrip(const StripSpec& s) {
  Canvas strip(s.cells * s.cellW, s.cellH, kKey);
  const KindArt* art = nullptr;
  for (const KindArt& k : kKinds)
    if (s.kind == k.name) art = &k;
  // An unknown kind returns the strip still filled with key.
  if (!art) return strip;
  // A colour word after a stem ("スライムボス_青") marks a boss form in that colour.
  std::string word = s.word;
  bool boss = false;
  // Everything after the last underscore is taken as the colour word. Example: "スライムボス_青" sets
  // boss and becomes "青", which maps to kBlue. A word without an underscore is used whole.
  if (size_t us = word.rfind('_'); us != std::string::npos) {
    boss = true;
    word = word.substr(us + 1);
  }
  Look k;
  k.cells = s.cells;
  k.body = s.body;
  k.weak = s.weak;
  k.word = wordOf(word);
  // none is true when the word matches nothing in kWords.
  k.none = k.word == kNone;
  k.boss = boss;
  k.main = wordPal(k.word);
  for (int cell = 0; cell < s.cells; ++cell) {
    // Each cell gets a fresh canvas so the outline traces only this cell's shapes.
    Canvas c(s.cellW, s.cellH, kKey);
    k.cell = cell;
    art->draw(c, k);
    c.outline(kInk);
    strip.blit(c, cell * s.cellW, 0);
  }
  return strip;
}

}  // namespace art::foe

int generateEnemyArt(const PackPaths& p) {
  int rc = 0;
  std::set<std::string> done;  // two variants may share one picture
  for (int i = 0; i < kEnemyKindCount; ++i) {
    const EnemyKind& kind = kEnemyKinds[i];
    for (int v = 0; v < kMaxEnemyVariants; ++v) {
      if (!kind.colours[v]) continue;
      std::string stem = enemyPictureStem(i, v);
      // Skips empty stems and stems already saved, so a picture shared by several variants is
      // written once.
      if (stem.empty() || !done.insert(stem).second) continue;
      rc |= art::save(p, art::foe::drawStrip(art::foe::stripSpecOf(i, v)), stem + ".png");
    }
  }
  return rc;
}
