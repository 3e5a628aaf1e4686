// The room compiler: text -> bytes -> text -> bytes gives the same bytes; errors name their line.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "tools/lib/room_text.h"

namespace {

namespace fs = std::filesystem;

// Builds a full empty grid of 48 rows of 78 dots. Each row takes 79 characters with its newline,
// which is why later offsets step by 79.
std::string dots() {
  std::string g;
  for (int r = 0; r < 48; ++r) g += std::string(78, '.') + "\n";
  return g;
}

// Compiles, dumps and compiles again; the two byte strings must agree.
void expectRoundTrip(const std::vector<uint8_t>& bytes) {
  // Dumps, compiles, then compares bytes rather than text. Two dumps could differ in layout and
  // still round-trip.
  std::string text, err;
  ASSERT_EQ(dumpRoomText(bytes, text, err), 0) << err;
  std::vector<uint8_t> again;
  ASSERT_EQ(compileRoomText(text, again, err), 0) << err << "\n" << text;
  EXPECT_TRUE(again == bytes) << text;
}

// Fills every table to its maximum count and uses negative values, extreme values and awkward
// strings, so that quoting, escaping and number forms in the dump are all exercised.
std::unique_ptr<RoomData> busyRoom() {
  auto r = std::make_unique<RoomData>();
  r->format = -7;
  r->tileset = "Tiles Practice.png";                                  // a blank
  r->background = "\x94\x77\x8C\x69.png";                             // CP932 text ("背景")
  r->music = "#1 \"x\".mp3";                                          // comment char and quotes
  // Every seventh kind is 0 and the rest run from -3 upward; for example, i = 255 gives 25 - 3 =
  // 22.
  for (int i = 0; i < 256; ++i) r->kinds[i] = i % 7 == 0 ? 0 : (i / 10) - 3;
  for (int row = 0; row < 48; ++row)
    for (int c = 0; c < 78; ++c) r->grid[row][c] = (row * 7 + c) % 60 - 5;  // 60 indices, negatives too
  r->enemyCount = kMaxRoomEnemies;
  for (int i = 0; i < kMaxRoomEnemies; ++i) r->enemies[i] = {i, -i, i * 3};
  r->boxCount = kMaxRoomBoxes;
  for (int i = 0; i < kMaxRoomBoxes; ++i) r->boxes[i] = {i + 1, 40, 1000 + i};
  r->objectCount = kMaxRoomObjects;
  for (int i = 0; i < kMaxRoomObjects; ++i) r->objects[i] = {i, 30, i % 8};
  r->switches[0] = {1, 3, 4};
  r->switches[3] = {0, 0, 9};  // absent, but its cell is kept
  // INT_MAX and INT_MIN check that the widest 32-bit values survive the text form.
  r->switches[4] = {2147483647, -2147483647 - 1, 5};
  for (int i = 0; i < 9; ++i) r->spawnable[i] = i & 1;
  r->enemySet = 12;
  for (int i = 0; i < 8; ++i) r->areaFlags[i] = i == 5 ? 2 : 1;
  return r;
}

TEST(RoomText, CraftedRoomsRoundTripByteForByte) {
  std::vector<uint8_t> b;
  std::string err;

  SCOPED_TRACE("only a grid");
  ASSERT_EQ(compileRoomText("grid\n" + dots(), b, err), 0) << err;
  // Even a grid-only text gives every section at its fixed size. The grid alone is 48 × 78 cells
  // of 4 bytes, and the kinds table is 256 × 4 = 1024.
  EXPECT_EQ(b.size(), 4u + 15 + 48 * 78 * 4 + 1024 + 4 + 36 + 4 + 4 + 60 + 4 + 32);
  expectRoundTrip(b);

  SCOPED_TRACE("every table full, odd names and values");
  auto busy = busyRoom();
  // Encodes straight from RoomData, without text, so the dump is tested on input that the compiler
  // never shaped.
  encodeRoom(*busy, b);
  expectRoundTrip(b);
  RoomData back;
  ASSERT_EQ(parseRoomBytes(b, back, err), 0) << err;
  EXPECT_EQ(back.background, busy->background);
  EXPECT_EQ(back.music, busy->music);
  EXPECT_EQ(back.grid[47][77], busy->grid[47][77]);
  // Enemy i was given value i * 3, so the last of the 128 holds 127 * 3 = 381.
  EXPECT_EQ(back.enemies[127].value, 381);
  EXPECT_EQ(back.switches[4].column, busy->switches[4].column);

  SCOPED_TRACE("more distinct tiles than characters: numbers");
  for (int row = 0; row < 48; ++row)
    for (int c = 0; c < 78; ++c) busy->grid[row][c] = (row * 78 + c) % 224;
  encodeRoom(*busy, b);
  EXPECT_NE(dumpRoom(b).find("\ngridnum\n"), std::string::npos);
  expectRoundTrip(b);

  SCOPED_TRACE("bytes that are not CP932 text");
  // These bytes are not valid CP932. The dump escapes them as \x, except 0x40, which is printable
  // and written as '@'.
  busy->tileset = "\x85\x40\x7F";
  encodeRoom(*busy, b);
  EXPECT_NE(dumpRoom(b).find("tileset \"\\x85@\\x7F\""), std::string::npos) << dumpRoom(b);
  expectRoundTrip(b);
}

TEST(RoomText, TheTextFormAsWritten) {
  std::string g = dots();
  // Offset 10 * 79 + 2 is row 10, column 2, because each row is 79 characters long including its
  // newline.
  g.replace(10 * 79 + 2, 3, "#=a");  // row 10, columns 2..4
  const std::string text =
      "# a room\n"
      "format 3\n"
      "tileset Tiles_Practice.png   # trailing comment\n"
      "background -\n"
      "music \"\"\n"
      "kinds 20-23 20\n"
      "kind 21 30\n"
      "legend # 1\n"
      "legend = 20\n"
      "legend a 223\n"
      "spawnable 1 0 0 0 0 0 0 0 9\n"
      "enemyset 2\n"
      "areaflags 1 0 0 1 0 0 0 0\n"
      "grid\n" + g +
      "enemy 5 40 0\n"
      "box 3 45 12\n"
      "switch 2 1 10 44\n"
      "object 20 30 4\n"
      "object 21 30 5\n";
  RoomData r;
  std::string err;
  ASSERT_EQ(parseRoomText(text, r, err), 0) << err;
  EXPECT_EQ(r.format, 3);
  EXPECT_EQ(r.tileset, "Tiles_Practice.png");
  EXPECT_EQ(r.background, "");
  EXPECT_EQ(r.music, "");
  // kinds 20-23 sets 20 through 23 to 20. The later kind 21 30 overrides one of them, and 24 stays
  // 0.
  EXPECT_EQ(r.kinds[20], 20);
  EXPECT_EQ(r.kinds[21], 30);
  EXPECT_EQ(r.kinds[24], 0);
  // Each legend character stands for its given index, and '.' leaves a cell at 0.
  EXPECT_EQ(r.grid[10][2], 1);
  EXPECT_EQ(r.grid[10][3], 20);
  EXPECT_EQ(r.grid[10][4], 223);
  EXPECT_EQ(r.grid[10][5], 0);
  EXPECT_EQ(r.spawnable[8], 9);
  EXPECT_EQ(r.areaFlags[3], 1);
  EXPECT_EQ(r.enemyCount, 1);
  EXPECT_EQ(r.boxes[0].value, 12);
  EXPECT_EQ(r.switches[2].flag, 1);
  EXPECT_EQ(r.switches[2].row, 44);
  EXPECT_EQ(r.objectCount, 2);
  EXPECT_EQ(r.objects[1].value, 5);
}

TEST(RoomText, ErrorsNameTheirLine) {
  const std::string grid = "grid\n" + dots();
  std::string tooManyBoxes;
  // Seventeen boxes, one more than the 16 the compiler accepts.
  for (int i = 0; i < 17; ++i) tooManyBoxes += "box 1 1 1\n";
  std::string shortRow = dots();
  shortRow.erase(5 * 79, 1);
  const struct { std::string text; int line; const char* says; } cases[] = {
      {"format 0\nfoo 1\n" + grid, 2, "unknown keyword"},
      {"grid\n" + shortRow, 7, "77 characters"},
      {"legend x\n" + grid, 1, "missing tile index"},
      {"legend xy 3\n" + grid, 1, "one printable"},
      {"grid\nX" + dots().substr(1), 2, "'X' has no legend"},
      {grid + tooManyBoxes, 66, "more than 16 box"},
      {"tileset ..\\x.png\n" + grid, 1, "plain file name"},
      {"music a/b.mp3\n" + grid, 1, "plain file name"},
      {"tileset \"" + std::string(256, 'a') + "\"\n" + grid, 1, "longer than 255"},
      {"switch 5 1 2 3\n" + grid, 1, "slot outside"},
      {"switch 1 1 2 3\nswitch 1 0 0 0\n" + grid, 2, "given twice"},
      {"enemyset 1\nenemyset 2\n" + grid, 2, "given twice"},
      {"kinds 30-20 1\n" + grid, 1, "bad tile index range"},
      {"kind 256 1\n" + grid, 1, "outside 0..255"},
      {"enemy 1 x 3\n" + grid, 1, "bad row"},
      {"enemy 1 2\n" + grid, 1, "missing template"},
      {"enemy 1 2 3 4\n" + grid, 1, "unexpected '4'"},
      {"format 99999999999\n" + grid, 1, "bad format word"},
      {"format 0\n", 1, "no grid"},
      {"grid\n...\n", 2, "3 characters"},
      {"grid\n" + dots().substr(0, 79 * 40), 1, "40 rows"},
      {grid + grid, 50, "a second grid"},
      {"gridnum\n1 2 3\n", 2, "3 numbers"},
  };
  for (const auto& c : cases) {
    std::vector<uint8_t> out;
    std::string err;
    EXPECT_EQ(compileRoomText(c.text, out, err), -1) << c.says;
    // rfind at position 0 tests whether the message starts with the line prefix.
    EXPECT_EQ(err.rfind("line " + std::to_string(c.line) + ": ", 0), 0u) << c.says << ": " << err;
    EXPECT_NE(err.find(c.says), std::string::npos) << err;
    // Messages must fit on one line; the command-line test relies on this to find exactly one
    // trailing newline.
    EXPECT_EQ(err.find('\n'), std::string::npos) << err;
  }
}

TEST(RoomText, BinaryParsingIsStrict) {
  std::vector<uint8_t> good;
  std::string err;
  ASSERT_EQ(compileRoomText("grid\n" + dots(), good, err), 0);
  RoomData r;
  // Cuts at empty input, inside the first word, a few bytes in, halfway, and one byte short. Each
  // must be refused, never read past the end.
  for (size_t cut : {size_t(0), size_t(2), size_t(6), good.size() / 2, good.size() - 1}) {
    std::vector<uint8_t> b(good.begin(), good.begin() + static_cast<long>(cut));
    EXPECT_EQ(parseRoomBytes(b, r, err), -1) << cut;
    // Bytes that fail to parse give an empty dump rather than a partial one.
    EXPECT_EQ(dumpRoom(b), "") << cut;
  }
  auto trailing = good;
  trailing.push_back(0);
  EXPECT_EQ(parseRoomBytes(trailing, r, err), -1);
  EXPECT_NE(err.find("after the area flags"), std::string::npos) << err;
  auto unterminated = good;
  unterminated[8] = 'x';  // the tileset's terminator (length 0)
  EXPECT_EQ(parseRoomBytes(unterminated, r, err), -1);
}

TEST(RoomText, EveryShippedRoomRoundTrips) {
  const fs::path rooms = fs::path(LUMI_SOURCE_DIR) / "content" / "rooms";
  int seen = 0;
  // The exists guard stops the iterator from throwing on a missing folder. The seen count below
  // then fails instead.
  if (fs::exists(rooms))
    for (const auto& e : fs::recursive_directory_iterator(rooms)) {
      if (!e.is_regular_file() || e.path().extension() != ".txt") continue;
      SCOPED_TRACE(e.path().string());
      std::ifstream f(e.path(), std::ios::binary);
      std::stringstream ss;
      ss << f.rdbuf();
      std::vector<uint8_t> b;
      std::string err;
      ASSERT_EQ(compileRoomText(ss.str(), b, err), 0) << err;
      expectRoundTrip(b);
      ++seen;
    }
  EXPECT_GT(seen, 0) << "no room texts under " << rooms;  // a moved folder must not pass silently
  // Records the room count in the test's report so a shrinking set shows up.
  RecordProperty("rooms", seen);
}

TEST(RoomTool, BuildDumpAndErrorsFromTheCommandLine) {
  // The process id keeps concurrent runs from sharing a folder.
  const fs::path dir = fs::temp_directory_path() / ("lumi_tools_room_cli_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  // The first row is all '#', named by the legend. The remaining 47 rows come from dots without
  // its first row.
  std::ofstream(dir / "a.txt") << "legend # 1\nbox 2 3 4\ngrid\n" << std::string(78, '#') << "\n"
                               << dots().substr(79);
  const std::string exe = LUMI_MAP_EXE;
  auto run = [&](const std::string& args) {
    // Each run overwrites err.txt with its stderr, so the file holds only the latest run's
    // message.
    int rc = std::system((exe + " " + args + " 2>" + (dir / "err.txt").string()).c_str());
    // A run ended by a signal, rather than an exit, reads as -1.
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
  };
  EXPECT_EQ(run("build " + (dir / "a.txt").string() + " " + (dir / "a.map").string()), 0);
  // dump writes to stdout, which the shell redirects into b.txt for the second build.
  EXPECT_EQ(run("dump " + (dir / "a.map").string() + " >" + (dir / "b.txt").string()), 0);
  EXPECT_EQ(run("build " + (dir / "b.txt").string() + " " + (dir / "b.map").string()), 0);
  auto slurp = [](const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  };
  EXPECT_FALSE(slurp(dir / "a.map").empty());
  EXPECT_EQ(slurp(dir / "a.map"), slurp(dir / "b.map"));

  std::ofstream(dir / "bad.txt") << "format 0\n\nbox 1 2\n";
  EXPECT_EQ(run("build " + (dir / "bad.txt").string() + " " + (dir / "bad.map").string()), 2);
  const std::string msg = slurp(dir / "err.txt");
  EXPECT_NE(msg.find("line 3: missing contents"), std::string::npos) << msg;
  // The message ends with exactly one newline and has none before it.
  EXPECT_EQ(msg.find('\n'), msg.size() - 1) << msg;
  // A failed build must not leave a partial output file.
  EXPECT_FALSE(fs::exists(dir / "bad.map"));
  // A text file is not room bytes, so dumping it fails with status 2.
  EXPECT_EQ(run("dump " + (dir / "a.txt").string()), 2);
  EXPECT_EQ(run("frobnicate"), 2);
  fs::remove_all(dir);
}

}  // namespace
