// The headless program as outside checks run it: exact replays, Esc on the title, a developer
// start, and the one-line errors with exit code 2.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/resources.h"
#include "test_app_support.h"
#include "test_scratch.h"

namespace {

namespace fs = std::filesystem;
using apptest::writeFile;
using apptest::writeIni;

// A file that cannot be opened yields an empty string, which the byte comparisons below treat as
// missing output.
std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A minimal JSON syntax check, so that a malformed state file fails here and not in a consumer.
struct JsonCheck {
  const std::string& s;
  size_t i = 0;
  void ws() {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\n' || s[i] == '\t' || s[i] == '\r')) ++i;
  }
  // On a mismatch `i` is left where it was; on a match it moves past exactly strlen(t) characters.
  bool lit(const char* t) {
    size_t n = std::strlen(t);
    if (s.compare(i, n, t) != 0) return false;
    i += n;
    return true;
  }
  // A backslash skips the character after it, so an escaped quote does not end the string; a raw
  // control character below 0x20, or reaching the end without a closing quote, fails.
  bool str() {
    if (s[i] != '"') return false;
    for (++i; i < s.size(); ++i) {
      if (s[i] == '\\') ++i;
      else if (s[i] == '"') return ++i, true;
      else if (static_cast<unsigned char>(s[i]) < 0x20) return false;
    }
    return false;
  }
  // Accepts any run of digits, dots, exponent letters and signs, e.g. "128" or "1e+5"; the only
  // test is that at least one character was taken.
  bool num() {
    size_t start = i;
    if (s[i] == '-') ++i;
    while (i < s.size() && (std::isdigit(static_cast<unsigned char>(s[i])) || s[i] == '.' || s[i] == 'e' ||
                            s[i] == 'E' || s[i] == '+' || s[i] == '-'))
      ++i;
    return i > start;
  }
  // Objects, arrays, strings, numbers and null are told apart by their first character; whitespace
  // is eaten on both sides, so members() can look at s[i] directly for a comma or the closing
  // bracket.
  bool value() {
    ws();
    if (i >= s.size()) return false;
    bool ok;
    if (s[i] == '{') ok = members('}', true);
    else if (s[i] == '[') ok = members(']', false);
    else if (s[i] == '"') ok = str();
    else if (s[i] == 'n') ok = lit("null");
    else ok = num();
    ws();
    return ok;
  }
  // Entered on the opening bracket; `named` selects object members (string, colon, value) over
  // array elements. Trace for "[1,2]": skip '[', value 1, see ',', value 2, see ']', true. An
  // empty "{}" returns at once.
  bool members(char close, bool named) {
    ++i;
    ws();
    if (s[i] == close) return ++i, true;
    for (;;) {
      if (named) {
        ws();
        if (!str()) return false;
        ws();
        if (s[i++] != ':') return false;
      }
      if (!value()) return false;
      if (s[i] == ',') { ++i; continue; }
      return s[i++] == close;
    }
  }
  // Text left after the first value fails the check, e.g. "{}x".
  bool whole() { return value() && i == s.size(); }
};

// `code` is the exit status, or -1 when the process did not exit normally; `err` is everything it
// wrote to stderr.
struct ProgramRun {
  int code;
  std::string err;
};

class AppCommandLine : public ::testing::Test {
 protected:
  fs::path dir;
  void SetUp() override {
    dir = freshScratchDir("lumi_cmd_");
  }
  void TearDown() override { fs::remove_all(dir); }

  // Runs through the shell: stdout is discarded and stderr goes to one file that each call
  // overwrites. With `from` the command first changes into that folder, so relative paths in
  // `args` resolve there; `prefix` is placed before the executable, e.g. an env command.
  ProgramRun lumi(const std::string& args, const fs::path& from = fs::path(), const std::string& prefix = "") {
    const fs::path err = dir / "stderr.txt";
    std::string cmd = prefix + std::string(LUMI_EXE) + " " + args + " >/dev/null 2>" + err.string();
    if (!from.empty()) cmd = "cd '" + from.string() + "' && " + cmd;
    int status = std::system(cmd.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, slurp(err)};
  }

  // A data folder that shares the generated pack's files and has its own save/ and debug.ini.
  fs::path ownDataFolder(const std::string& name = "data-dir") {
    // save/ is a real folder, so files written by a run stay in the scratch directory; only the
    // pack's subfolders that exist are linked.
    const fs::path data = dir / name;
    fs::create_directories(data / "save");
    for (const char* sub : {"data", "sound", "map", "text"})
      if (fs::exists(fs::path(LUMI_PACK_DIR) / sub)) fs::create_directory_symlink(fs::path(LUMI_PACK_DIR) / sub, data / sub);
    return data;
  }
};

// Two runs with the same seed and input script write into separate folders, and every output must
// match byte for byte. Script lines are "frame keys" or "from-to keys", with '+' joining keys and
// '#' starting a comment.
TEST_F(AppCommandLine, SameArgumentsGiveTheSameBytes) {
  writeFile(dir / "input.txt", "# a few presses during the logo and the title\n0-20 z\n30 x+c\n100-110 right+b3\n");
  std::string outs[2][4];
  for (int run = 0; run < 2; ++run) {
    const fs::path r = dir / ("run" + std::to_string(run));
    fs::create_directories(r);
    ProgramRun result = lumi(std::string("--data ") + LUMI_PACK_DIR + " --headless --frames 120 --seed 7 --input " +
                   (dir / "input.txt").string() + " --screenshot 17:" + (r / "a.png").string() +
                   " --screenshot 40:" + (r / "b.png").string() + " --screenshot 120:" + (r / "c.png").string() +
                   " --state-out " + (r / "state.json").string());
    ASSERT_EQ(result.code, 0) << result.err;
    int k = 0;
    for (const char* f : {"a.png", "b.png", "c.png", "state.json"}) {
      outs[run][k] = slurp(r / f);
      ASSERT_FALSE(outs[run][k].empty()) << f;
      ++k;
    }
  }
  for (int k = 0; k < 4; ++k) EXPECT_TRUE(outs[0][k] == outs[1][k]) << "output " << k << " differs";
  // Frames 17 and 40 must differ, so equal outputs cannot come from both runs writing the same
  // blank picture.
  EXPECT_TRUE(outs[0][0] != outs[0][1]) << "the logo half faded in should differ from frame 40";

  const std::string& state = outs[0][3];
  EXPECT_TRUE(JsonCheck{state}.whole()) << state.substr(0, 400);
  // The keys are literal substrings of compact JSON with no spaces, so they depend on the writer's
  // exact formatting as well as on the values.
  for (const char* key : {"\"frame\":120,", "\"scene\":0,", "\"boxOpened\":[[", "\"chargeShotLevel\":",
                          "\"trail\":[{\"x\":", "\"status\":", "\"timedTileCount\":", "\"magic\":128,"})
    EXPECT_NE(state.find(key), std::string::npos) << key;
}

TEST_F(AppCommandLine, EscOnTheTitleEndsTheProgram) {
  // Esc is held from the start: fades ignore it, the title's first frame never runs.
  writeFile(dir / "input.txt", "0-5000 esc\n");
  ProgramRun r = lumi(std::string("--data ") + LUMI_PACK_DIR + " --headless --frames 5000 --input " +
               (dir / "input.txt").string() + " --state-out " + (dir / "s.json").string());
  ASSERT_EQ(r.code, 0) << r.err;
  const std::string state = slurp(dir / "s.json");
  // 99 is three 33-frame fades, run with no title frame in between.
  EXPECT_NE(state.find("\"frame\":99,"), std::string::npos) << state.substr(0, 100);  // three 33-frame fades
  EXPECT_NE(state.find("\"scene\":0,"), std::string::npos);
}

TEST_F(AppCommandLine, NewGameFromTheTitleStartsTheTutorial) {
  // The title's first frame is frame 100: slot 1, 最初から始める, then through the opening's six
  // pages (each turn fades twice, 67 frames).
  writeFile(dir / "input.txt", "140 z\n170 down\n190 z\n300 z\n380 z\n460 z\n540 z\n620 z\n700 z\n");
  ProgramRun r = lumi(std::string("--data ") + LUMI_PACK_DIR + " --headless --frames 800 --input " +
               (dir / "input.txt").string() + " --state-out " + (dir / "s.json").string());
  ASSERT_EQ(r.code, 0) << r.err;
  const std::string state = slurp(dir / "s.json");
  for (const char* key : {"\"scene\":1,", "\"currentMapName\":\"Practice_1-1\"", "\"playerX\":128,",
                          "\"playerY\":352,", "\"keys\":8,", "\"life\":128,", "\"saveSlot\":1"})
    EXPECT_NE(state.find(key), std::string::npos) << key << "\n" << state.substr(0, 300);
}

TEST_F(AppCommandLine, DeveloperStartEntersTheField) {
  // The second folder's name has a letter CP932 cannot spell; the state file is named relative to
  // where the program was started.
  for (const char* folder : {"data-dir", "caf\xC3\xA9-\xE3\x83\x87\xE3\x83\xBC\xE3\x82\xBF"}) {
    const fs::path data = ownDataFolder(folder);
    writeIni(data / "debug.ini",
             "[DebugUse]\ndebug.iniを使用するか=1\n[MapData]\nマップファイル=Practice_1-1\nX座標=4\nY座標=11\n"
             "[PlayerData]\nレベル=3\nライフポイント=200\nマジックポイント=150\n");
    fs::remove(dir / "s.json");
    // Run from `dir`, so the relative name s.json lands in `dir`, where it is read and removed.
    ProgramRun r = lumi("--data '" + data.string() + "' --headless --frames 90 --state-out s.json", dir);
    ASSERT_EQ(r.code, 0) << folder << r.err;
    const std::string state = slurp(dir / "s.json");
    ASSERT_TRUE(JsonCheck{state}.whole()) << folder;
    for (const char* key : {"\"scene\":1,", "\"currentMapName\":\"Practice_1-1\"", "\"maxLife\":200,",
                            "\"level\":3,", "\"lifeTrail\":200,"})
      EXPECT_NE(state.find(key), std::string::npos) << folder << " " << key << "\n" << state.substr(0, 300);
  }
}

TEST_F(AppCommandLine, NoDisplayGivesOneLineThatSuggestsHeadless) {
  // With the display variables removed, opening a window fails; this is exit code 1, not the
  // option-error code 2.
  ProgramRun r = lumi(std::string("--data ") + LUMI_PACK_DIR + " --frames 5",
                      fs::path(), "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ");
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  EXPECT_NE(r.err.find("--headless"), std::string::npos) << r.err;
}

TEST_F(AppCommandLine, BadOptionsAndScriptsExitTwoWithOneLine) {
  writeFile(dir / "bad.txt", "0 z\n# fine\n12 jump\n");
  writeFile(dir / "backwards.txt", "9-3 x\n");
  struct Case {
    std::string args, mentions;
  } cases[] = {
      {"--bogus", "--bogus"},
      {"--frames", "--frames"},
      {"--frames ten", "ten"},
      {"--frames 0", "--frames"},
      {"--seed -1", "--seed"},
      {"--screenshot shot.png", "shot.png"},
      {"--screenshot 0:x.png", "0:x.png"},
      {"--data " + (dir / "nowhere").string(), "nowhere"},
      {"--input " + (dir / "missing.txt").string(), "missing.txt"},
      {"--input " + (dir / "bad.txt").string(), "line 3"},
      {"--input " + (dir / "backwards.txt").string(), "line 1"},
  };
  for (const Case& c : cases) {
    ProgramRun r = lumi("--headless " + c.args);
    EXPECT_EQ(r.code, 2) << c.args;
    EXPECT_NE(r.err.find(c.mentions), std::string::npos) << c.args << ": " << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << c.args << ": " << r.err;
  }
  // --help alone ends normally.
  EXPECT_EQ(lumi("--help").code, 0);
}

}  // namespace

namespace {

// Which folders count as the game's pack: only one that holds every catalogue file.
TEST_F(AppCommandLine, DataFolderDetectionNamesWhatIsMissing) {
  // A folder that does not exist lacks the whole catalogue, so `all` is its size, more than 50
  // files.
  const size_t all = missingCatalogueFiles((dir / "nothing-here").string()).size();
  ASSERT_GT(all, 50u);
  EXPECT_TRUE(missingCatalogueFiles(LUMI_PACK_DIR).empty());

  fs::create_directories(dir / "unrelated" / "data");
  writeFile(dir / "unrelated" / "data" / "notes.txt", "not a picture");
  // Files that are not in the catalogue do not reduce the count.
  EXPECT_EQ(missingCatalogueFiles((dir / "unrelated").string()).size(), all);

  fs::create_directories(dir / "partial" / "data");
  fs::copy_file(fs::path(LUMI_PACK_DIR) / "data" / "pat_player.png", dir / "partial" / "data" / "pat_player.png");
  const std::vector<std::string> partial = missingCatalogueFiles((dir / "partial").string());
  // One copied file lowers the count by exactly one, and that file's relative path is no longer
  // listed.
  EXPECT_EQ(partial.size(), all - 1);
  EXPECT_EQ(std::count(partial.begin(), partial.end(), "data/pat_player.png"), 0);
}

// A named folder that lacks files still starts, with one warning line; an unrelated current
// directory is passed over for the pack beside the executable.
TEST_F(AppCommandLine, AnIncompleteDataFolderStartsWithOneWarning) {
  fs::create_directories(dir / "empty");
  // The named folder is used even though it lacks files: exit 0 and one line containing "lacks".
  const ProgramRun named = lumi("--headless --frames 2 --data " + (dir / "empty").string());
  EXPECT_EQ(named.code, 0);
  EXPECT_EQ(std::count(named.err.begin(), named.err.end(), '\n'), 1) << named.err;
  EXPECT_NE(named.err.find("lacks"), std::string::npos) << named.err;

  fs::create_directories(dir / "cwd" / "data");
  // An empty stderr shows that no warning was printed, so the folder chosen held the whole
  // catalogue.
  const ProgramRun found = lumi("--headless --frames 2", dir / "cwd");
  EXPECT_EQ(found.code, 0);
  EXPECT_EQ(found.err, "");
}

}  // namespace
