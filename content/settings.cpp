// The default save/config.ini of a fresh installation (CP932, profile-file layout).
#include <cstdio>
#include <string>
#include "content/content.h"
#include "platform/platform.h"

int generateSettings(const PackPaths& p) {
  // Keys in the order the settings screen writes them.
  static const char* const kLines[] = {
      "スクリーンモード=0", "BGMボリューム=80", "ショットチェンジ方法=0", "決定=0", "キャンセル=1",
      "ジャンプ=0", "ショット=1", "ショットチェンジ=2", "マジックソード=3", "ダッシュ=4",
      "下方向ホールド=5", "ステータス表示=6", "3Dアクセラレータを使用しない=0",
  };
  std::string text = "[Config]\n";
  for (const char* l : kLines) text += std::string(l) + "\n";
  std::string bytes = plat::utf8ToCp932(text);
  std::string path = p.out + "/save/config.ini";
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return 1;
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  return (std::fclose(f) == 0 && ok) ? 0 : 1;
}
