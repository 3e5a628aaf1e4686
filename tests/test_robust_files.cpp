// Files that are not what they should be: every reader refuses a folder, a pipe, an endless device
// and a file over its kind's limit without blocking and says so once; writes never go through a
// special file; the temporary files of killed writes go at start.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>
#include <string>
#include <vector>

#include "app/message_window.h"
#include "app/settings.h"
#include "items/shop.h"
#include "player/developer_start.h"
#include "save/save_file.h"
#include "screens/startup.h"
#include "state/progress.h"
#include "test_app_support.h"
#include "world/area.h"
#include "world/area_events.h"

namespace {

namespace fs = std::filesystem;
using apptest::HeadlessApp;
using apptest::writeFile;

// The four ways a path can fail to be an ordinary readable file within its size limit.
enum class Special { kFolder, kPipe, kEndlessDevice, kOversized };

struct SpecialCase {
  const char* what;
  Special kind;
};
const SpecialCase kSpecials[] = {
    {"a folder", Special::kFolder},
    {"a pipe", Special::kPipe},
    {"/dev/zero", Special::kEndlessDevice},
    {"one byte over the limit", Special::kOversized},
};

// The path is removed first, so a case of another kind left at the same place cannot get in the
// way. An assertion failure returns from this helper only, not from the calling test.
void makeSpecial(const fs::path& p, Special kind, plat::FileKind fileKind) {
  fs::create_directories(p.parent_path());
  fs::remove_all(p);
  switch (kind) {
    case Special::kFolder: fs::create_directories(p); break;
    case Special::kPipe: ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); break;
    // A symlink is used because a device node needs privileges; a reader that follows it meets an
    // endless stream.
    case Special::kEndlessDevice: fs::create_symlink("/dev/zero", p); break;
    case Special::kOversized:
      // Sparse: the size is claimed, not written.
      writeFile(p, "");
      fs::resize_file(p, std::uintmax_t(plat::fileLimit(fileKind) + 1));
      break;
  }
}

std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Each warning is expected to end in exactly one newline, so the newlines count the warnings.
int warningLines(const std::string& err) {
  return int(std::count(err.begin(), err.end(), '\n'));
}

class RobustFiles : public HeadlessApp {
 protected:
  // The base folder and the atomic writer take paths in CP932, converted from the UTF-8 string of
  // the path.
  std::string cp932(const fs::path& p) { return plat::utf8ToCp932(p.string()); }
};

// Each reader, given its file as each special case: it returns at once with nothing read, and the
// terminal gets one line naming the file the first time and none after.
TEST_F(RobustFiles, EveryReaderRefusesSpecialFilesOnceWithoutBlocking) {
  // readsNothing returns true when the reader reports that it read nothing, each in its own way:
  // -1, 0, or the default string.
  struct Reader {
    const char* what;
    std::string rel;  // the file under the data folder
    plat::FileKind kind;
    std::function<bool()> readsNothing;
  };
  const Reader readers[] = {
      {"picture", "data/pic.png", plat::FileKind::kPicture,
       [] { return plat::loadImage(dataPath("\\data\\pic.png").c_str()) == -1; }},
      {"sound effect", "sound/se.wav", plat::FileKind::kSoundEffect,
       [] { return plat::loadSound(dataPath("\\sound\\se.wav").c_str(), 3) == -1; }},
      {"music", "sound/BGM_x.mp3", plat::FileKind::kMusic,
       [] {
         // The load mode is set for the music load and put back to 0 right after, so the other
         // readers run in mode 0.
         plat::setSoundLoadMode(3);
         const bool none = plat::loadSound(dataPath("\\sound\\BGM_x.mp3").c_str(), 1) == -1;
         plat::setSoundLoadMode(0);
         return none;
       }},
      {"room", "map/Main_1-1.map", plat::FileKind::kRoom,
       [] {
         // loadArea reads the room named by currentMapName, so the name must match the file made
         // at rel.
         progress.currentMapName.assign("Main_1-1");
         return loadArea() == -1;
       }},
      {"message script", "text/[MSG] m.txt", plat::FileKind::kScript,
       [] {
         ScriptLine lines[kScriptLinesRead];
         return readScriptLines(dataPath("\\text\\[MSG] m.txt"), lines) == 0;
       }},
      {"move script", "text/[MOVE] m.txt", plat::FileKind::kScript,
       [] {
         MoveScript m;
         return readMoveScript(dataPath("\\text\\[MOVE] m.txt"), m) == 0;
       }},
      {"shop script", "text/[SHOP] s.txt", plat::FileKind::kScript,
       [] {
         ShopScript s;
         return readShopScript(dataPath("\\text\\[SHOP] s.txt"), s) == 0;
       }},
      {"settings file", "save/config.ini", plat::FileKind::kSettings,
       [] {
         // The default "D" comes back only when the file gave nothing.
         char out[16] = {};
         plat::getProfileString("Config", "x", "D", out, sizeof out, dataPath("\\save\\config.ini").c_str());
         return std::string(out) == "D";
       }},
      {"debug.ini", "debug.ini", plat::FileKind::kSettings, [] { return readDebugIni() == 0; }},
      {"save", "save/SaveData01.sav", plat::FileKind::kSave, [] { return loadGame(1) == 0; }},
  };
  // Rounds number the folders, so each reader and case pair gets a path no earlier warning has
  // named.
  int round = 0;
  for (const SpecialCase& sc : kSpecials) {
    for (const Reader& r : readers) {
      // A fresh folder each round: each file is new to the once-only warnings.
      baseDir.assign(cp932(dir / std::to_string(++round)).c_str());
      const fs::path file = dir / std::to_string(round) / r.rel;
      makeSpecial(file, sc.kind, r.kind);
      // Both calls fall inside one capture, so a second warning, or a block on the second read,
      // would show.
      testing::internal::CaptureStderr();
      const bool nothing = r.readsNothing();
      const bool again = r.readsNothing();
      const std::string err = testing::internal::GetCapturedStderr();
      EXPECT_TRUE(nothing && again) << r.what << " as " << sc.what;
      EXPECT_EQ(warningLines(err), 1) << r.what << " as " << sc.what << ":\n" << err;
      EXPECT_NE(err.find(file.filename().string()), std::string::npos) << r.what << " as " << sc.what << ": " << err;
    }
  }
}

// The input script is an argument: a special file is its one-line error, before anything starts.
TEST_F(RobustFiles, InputScriptsAreRegularFilesWithinTheirLimits) {
  // The loader returns its error as a string and writes nothing to the terminal; the string must
  // be a single line.
  int n = 0;
  for (const SpecialCase& sc : kSpecials) {
    const fs::path file = dir / "input" / ("script" + std::to_string(++n) + ".txt");
    makeSpecial(file, sc.kind, plat::FileKind::kInputScript);
    std::vector<uint32_t> pads;
    testing::internal::CaptureStderr();
    const std::string error = plat::loadInputScript(file.string(), pads);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << sc.what;
    EXPECT_NE(error, "") << sc.what;
    EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 0) << sc.what;
  }
  // Wide ranges cost what they cover, and the limits are the script's.
  std::vector<uint32_t> pads;
  std::string many;
  // 20000 lines, each covering frames 0 to kMaxScriptFrame, stay within the limits. The result
  // holds one entry per frame, and frame 3 combines z's 0x10 with x's bits into 0x30.
  for (int i = 0; i < 20000; ++i) many += "0-" + std::to_string(plat::kMaxScriptFrame) + " z\n";
  EXPECT_EQ(plat::parseInputScript(many + "3 x\n", pads), "");
  ASSERT_EQ(pads.size(), size_t(plat::kMaxScriptFrame) + 1);
  EXPECT_EQ(pads[3], 0x30u);
  EXPECT_EQ(pads[plat::kMaxScriptFrame], 0x10u);
  // One frame past kMaxScriptFrame is refused, and kMaxScriptLines empty lines plus one more fail
  // with an error that mentions lines.
  EXPECT_NE(plat::parseInputScript("1-" + std::to_string(plat::kMaxScriptFrame + 1) + " z\n", pads), "");
  EXPECT_NE(plat::parseInputScript(std::string(size_t(plat::kMaxScriptLines), '\n') + "1 z\n", pads).find("lines"),
            std::string::npos);
}

// Whatever stands at a written path and is not a regular file is left exactly as it was.
TEST_F(RobustFiles, WritesRefuseSpecialTargetsAndLeaveThem) {
  const fs::path target = dir / "out";
  fs::create_directories(target);
  // The file behind the symlink case: its content must still read "kept" after each write.
  writeFile(target / "real.txt", "kept");
  const uint32_t px[4] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF};
  // make builds the special target at a path; intact checks it with symlink_status, which looks at
  // the link itself rather than at what it points to.
  const struct {
    const char* what;
    std::function<void(const fs::path&)> make;
    std::function<bool(const fs::path&)> intact;
  } cases[] = {
      {"a pipe", [](const fs::path& p) { mkfifo(p.c_str(), 0644); },
       [](const fs::path& p) { return fs::is_fifo(fs::symlink_status(p)); }},
      {"a symlink", [&](const fs::path& p) { fs::create_symlink(target / "real.txt", p); },
       [&](const fs::path& p) {
         return fs::is_symlink(fs::symlink_status(p)) && slurp(target / "real.txt") == "kept";
       }},
      {"a folder", [](const fs::path& p) { fs::create_directories(p / "inside"); },
       [](const fs::path& p) { return fs::is_directory(p / "inside"); }},
  };
  for (const auto& c : cases) {
    for (const char* writer : {"screenshot", "atomic"}) {
      const fs::path p = target / (std::string(writer) + " over " + c.what);
      c.make(p);
      testing::internal::CaptureStderr();
      // savePng gets the plain path, while writeFileAtomic gets the CP932 one, as other callers
      // pass it.
      const int rc = std::string(writer) == "screenshot"
                         ? plat::savePng(p.string().c_str(), px, 2, 2)
                         : plat::writeFileAtomic(cp932(p).c_str(), "data", 4);
      const std::string err = testing::internal::GetCapturedStderr();
      EXPECT_EQ(rc, -1) << writer << " over " << c.what;
      EXPECT_TRUE(c.intact(p)) << writer << " over " << c.what;
      EXPECT_EQ(warningLines(err), 1) << writer << " over " << c.what << ": " << err;
      // rfind at position 0 tests for the prefix: no entry may be named after the target plus a
      // dot, which would be a left temporary file.
      for (const auto& e : fs::directory_iterator(target))
        EXPECT_NE(e.path().filename().string().rfind(p.filename().string() + ".", 0), 0u)
            << writer << " over " << c.what << ": a temporary file was left";
    }
  }
}

// Only known names followed by a dot and exactly six letters or digits are removed. Five or seven
// characters, a hyphen, an unknown base name or save slot 04 are kept, as is a folder with a
// matching name.
TEST_F(RobustFiles, StartRemovesOnlyOurOwnInterruptedWrites) {
  const fs::path save = dir / "save";
  const std::vector<std::string> ours = {"SaveData01.sav.Ab12Cd", "SaveData03.sav.zzzzzz", "config.ini.QWERTY",
                                         "window.ini.a1b2c3"};
  const std::vector<std::string> others = {"SaveData01.sav",        "config.ini",           "SaveData01.sav.Ab12C",
                                           "SaveData01.sav.Ab12Cd7", "SaveData04.sav.Ab12Cd", "notes.txt.ABCDEF",
                                           "SaveData02.sav.AB-CDE"};
  for (const auto& n : ours) writeFile(save / n, "half a file");
  for (const auto& n : others) writeFile(save / n, "keep");
  fs::create_directories(save / "SaveData02.sav.FOLDER");  // not a file: not ours to remove
  removeInterruptedWrites();
  for (const auto& n : ours) EXPECT_FALSE(fs::exists(save / n)) << n;
  for (const auto& n : others) EXPECT_TRUE(fs::exists(save / n)) << n;
  EXPECT_TRUE(fs::is_directory(save / "SaveData02.sav.FOLDER"));
}

// Control bytes, C1 controls encoded in UTF-8 and invalid bytes become uppercase \xHH, while
// readable UTF-8 passes through. Text over 200 characters is cut to its first 200 followed by
// "...".
TEST_F(RobustFiles, EchoedTextIsEscapedAndCut) {
  EXPECT_EQ(plat::printable("plain/path.png"), "plain/path.png");
  EXPECT_EQ(plat::printable("a\x1b[2Jb\nc\x7f"), "a\\x1B[2Jb\\x0Ac\\x7F");
  EXPECT_EQ(plat::printable("地上/スライム"), "地上/スライム") << "readable UTF-8 stays";
  EXPECT_EQ(plat::printable("\xC2\x9B" "31m"), "\\xC2\\x9B31m") << "a C1 control in UTF-8";
  EXPECT_EQ(plat::printable("\xff\xfe"), "\\xFF\\xFE");
  const std::string cut = plat::printable(std::string(100000, 'x'));
  EXPECT_EQ(cut, std::string(200, 'x') + "...");
}

}  // namespace
