// The start-up look at the data folder.
#include "screens/pack_check.h"

#include <sys/stat.h>

#include <set>

#include "app/picture_catalogue.h"
#include "app/resources.h"
#include "enemies/enemy_types.h"
#include "platform/platform.h"
#include "world/area_table.h"
#include "world/room_file.h"

namespace {

// Tracks the scenes play by name (the rooms name the rest).
const char* const kSceneTracks[] = {"BGM_Main.mp3",   "BGM_Title.mp3",    "BGM_Shop.mp3",    "BGM_Home.mp3",
                                    "BGM_Ending.mp3", "BGM_GameOver.mp3", "BGM_StoneGet.mp3"};

// Collects the relative path of every file the game names. Using a set means a file named by
// several rooms or tables is checked once, and the report comes out sorted. Room files themselves
// are read but not listed.
std::set<std::string> gameFiles(const std::string& dir) {
  std::set<std::string> files;
  for (const PictureGrid& g : kPictureGrids) files.insert(std::string("data/") + g.file);
  for (int i = 0; i < kSoundCount; ++i) files.insert(std::string("sound/") + catalogueSoundStem(i) + ".wav");
  // Only variants with a colour entry and a non-empty stem have a picture.
  for (int k = 0; k < kEnemyKindCount; ++k)
    for (int v = 0; v < kMaxEnemyVariants; ++v)
      if (kEnemyKinds[k].colours[v]) {
        const std::string stem = enemyPictureStem(k, v);
        if (!stem.empty()) files.insert("data/" + stem + ".png");
      }
  for (const AreaInfo& a : kAreaTable) {
    files.insert(std::string("data/MapName_") + a.stem + ".png");
    files.insert(std::string("data/MapData_") + a.stem + ".png");
    // The pictures and music each room of the area names.
    for (int b = 1; b <= a.rows; ++b)
      for (int c = 1; c <= a.columns; ++c) {
        // Rooms are named prefix, column, "-", row, ".map", both counted from 1: column 2 of row 3
        // is prefix + "2-3.map".
        const std::string room = dir + "/map/" + a.prefix + std::to_string(c) + "-" + std::to_string(b) + ".map";
        std::vector<uint8_t> bytes;
        RoomData data;
        std::string err;
        // An unreadable or unparsable room is skipped, so the files it would name are not looked
        // for.
        if (plat::readHostFile(room, plat::FileKind::kRoom, bytes) != 0 ||
            parseRoomFile(bytes.data(), bytes.size(), data, err, false) != 0)
          continue;
        // Only names plainFileName accepts are listed. The room stores them in CP932; the set
        // holds UTF-8.
        if (!data.tileset.empty() && plainFileName(data.tileset.c_str()))
          files.insert("data/" + plat::cp932ToUtf8(data.tileset));
        if (!data.background.empty() && plainFileName(data.background.c_str()))
          files.insert("data/" + plat::cp932ToUtf8(data.background));
        if (!data.music.empty() && plainFileName(data.music.c_str()))
          files.insert("sound/" + plat::cp932ToUtf8(data.music));
      }
  }
  for (const char* t : kSceneTracks) files.insert(std::string("sound/") + t);
  return files;
}

// Lists the first three names, then ", ..." when there are more: five names give "a, b, c, ...".
std::string someOf(const std::vector<std::string>& names) {
  std::string s;
  for (size_t i = 0; i < names.size() && i < 3; ++i) s += (i ? ", " : "") + names[i];
  return s + (names.size() > 3 ? ", ..." : "");
}

}  // namespace

PackReport checkPack(const std::string& dir) {
  PackReport r;
  const std::set<std::string> files = gameFiles(dir);
  r.files = files.size();
  for (const std::string& rel : files) {
    const std::string path = dir + "/" + rel;
    struct stat sb;
    // A file that is absent, or present but not a regular file, counts as missing and gets no
    // further check.
    if (stat(path.c_str(), &sb) != 0 || !S_ISREG(sb.st_mode)) {
      r.missing.push_back(rel);
      continue;
    }
    // Only files under data/ are looked into as pictures; sounds are checked for presence only.
    if (rel.rfind("data/", 0) != 0) continue;
    // A picture: its first bytes say its kind (a GIF, SVG or WebP under a .png name is no use).
    unsigned char head[16] = {};
    size_t got = 0;
    // A file over the picture size limit is not opened, so it is judged on zero bytes read.
    if (FILE* f = sb.st_size <= plat::fileLimit(plat::FileKind::kPicture) ? std::fopen(path.c_str(), "rb") : nullptr) {
      got = std::fread(head, 1, sizeof head, f);
      std::fclose(f);
    }
    if (!plat::pictureKindKnown(head, got)) r.unusable.push_back(rel);
  }
  return r;
}

// Builds a line such as "dir lacks 2 of the game's 500 files (a, b); 1 picture the game cannot
// decode (c)". With nothing missing, the second part starts with " has " instead of "; ".
std::string packWarning(const std::string& dir, const PackReport& r) {
  if (r.missing.empty() && r.unusable.empty()) return std::string();
  std::string line = plat::printable(dir);
  if (!r.missing.empty())
    line += " lacks " + std::to_string(r.missing.size()) + " of the game's " + std::to_string(r.files) + " files (" +
            someOf(r.missing) + ")";
  if (!r.unusable.empty())
    line += std::string(r.missing.empty() ? " has " : "; ") + std::to_string(r.unusable.size()) +
            (r.unusable.size() == 1 ? " picture" : " pictures") + " the game cannot decode (" + someOf(r.unusable) +
            ")";
  // Marks each named file as already warned about, so a later load attempt stays quiet about it.
  for (const std::string& rel : r.missing) plat::warnOnce(dir + "/" + rel, "");
  for (const std::string& rel : r.unusable) plat::warnOnce(dir + "/" + rel, "");
  return line;
}
