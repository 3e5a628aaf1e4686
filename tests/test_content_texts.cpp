// Our own scripts read as a player meets them: every sign opens with a heading of its own, and
// every boss's message speaks of that boss, not of one met elsewhere.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "enemies/enemy_types.h"
#include "world/boss_arenas.h"

namespace {

namespace fs = std::filesystem;

const fs::path kTexts = fs::path(LUMI_SOURCE_DIR) / "content" / "text";

std::vector<std::string> linesOf(const fs::path& p) {
  std::ifstream in(p);
  std::vector<std::string> lines;
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return lines;
}

// The name a boss's message calls it by: its kind, without the "ボス" or number that tells the
// variants apart in the type table.
std::string bossName(int boss) {
  for (const EnemyVariant& v : enemyVariants())
    if (v.bossIndex == boss) {
      std::string n = v.kind;
      for (const std::string tail : {"ボス", "2"})
        if (n.size() > tail.size() && n.compare(n.size() - tail.size(), tail.size(), tail) == 0)
          n.erase(n.size() - tail.size());
      return n;
    }
  return "";
}

TEST(ContentTexts, EverySignOpensWithAHeadingOfItsOwn) {
  std::map<std::string, std::string> seen;  // heading -> script
  int signs = 0;
  for (const auto& e : fs::directory_iterator(kTexts)) {
    const std::string file = e.path().filename().string();
    if (file.rfind("[MSG] ", 0) != 0) continue;
    const std::vector<std::string> lines = linesOf(e.path());
    ASSERT_FALSE(lines.empty()) << file;
    std::string heading = lines[0];
    const std::string stop = "。";
    if (heading.size() > stop.size() && heading.compare(heading.size() - stop.size(), stop.size(), stop) == 0)
      heading.erase(heading.size() - stop.size());
    const auto [at, fresh] = seen.emplace(heading, file);
    EXPECT_TRUE(fresh) << file << " opens like " << at->second << ": " << heading;
    ++signs;
  }
  EXPECT_GT(signs, 0);
}

TEST(ContentTexts, EachBossMessageSpeaksOfItsOwnBoss) {
  for (int b = 0; b < kBossArenaCount; ++b) {
    char file[32];
    std::snprintf(file, sizeof file, "[BOSS] %02d.txt", b);
    SCOPED_TRACE(file);
    std::string text;
    for (const std::string& l : linesOf(kTexts / file)) text += l + "\n";
    ASSERT_FALSE(text.empty());
    const std::string own = bossName(b);
    ASSERT_FALSE(own.empty());
    EXPECT_NE(text.find(own), std::string::npos) << "does not name " << own;
    // With its own name taken out, no boss of another area is named ("スライム" inside
    // "バルーンスライム" is that boss's own name).
    for (size_t at; (at = text.find(own)) != std::string::npos;) text.erase(at, own.size());
    for (int other = 0; other < kBossArenaCount; ++other) {
      if (bossArena(other)->area == bossArena(b)->area) continue;
      const std::string name = bossName(other);
      if (own.find(name) != std::string::npos) continue;  // a part of its own name
      EXPECT_EQ(text.find(name), std::string::npos) << "speaks of " << name << ", boss " << other;
    }
  }
}

}  // namespace
