// The default save/config.ini of a fresh installation (CP932, profile-file layout).
#include <filesystem>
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
  const std::string path = p.out + "/save/config.ini";
  // A pack made again over an installation keeps the player's own settings.
  std::error_code ec;
  if (std::filesystem::exists(path, ec)) return 0;
  return plat::writeFileAtomic(plat::utf8ToCp932(path).c_str(), bytes.data(), bytes.size()) == 0 ? 0 : 1;
}
