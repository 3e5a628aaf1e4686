// Game paths, file reading, atomic writes and the settings-file semantics.
#include <cstring>
#include <iterator>

#include "tests/test_platform_support.h"

namespace {

using namespace plattest;

TEST(HostPath, BackslashesBecomeSlashesAfterConversion) {
  EXPECT_EQ(plat::toHostPath("\\data\\x.png"), "/data/x.png");
  // ソ ends in 0x5C: it must survive as a character, not turn into a folder separator.
  EXPECT_EQ(plat::toHostPath(plat::utf8ToCp932("\\text\\[MSG] ソ.txt").c_str()), "/text/[MSG] ソ.txt");
}

class Files : public Headless {};

TEST_F(Files, ReadsLinesBytesAndEnd) {
  writeAll(dir / "a.txt", "one\r\ntwo\nthree-is-long\nlast");
  const int fh = plat::openFile(gamePath("a.txt").c_str(), plat::FileKind::kScript);
  ASSERT_GT(fh, 0);
  char buf[8];
  EXPECT_EQ(plat::readTextLine(buf, 8, fh), 3);
  EXPECT_STREQ(buf, "one");
  EXPECT_EQ(plat::readTextLine(buf, 8, fh), 3);
  EXPECT_STREQ(buf, "two");
  EXPECT_EQ(plat::readTextLine(buf, 8, fh), 7);  // cut to the buffer, rest of the line skipped
  EXPECT_STREQ(buf, "three-i");
  EXPECT_EQ(plat::atFileEnd(fh), 0);
  EXPECT_EQ(plat::readBytes(buf, 8, fh), 4);
  EXPECT_EQ(plat::atFileEnd(fh), 1);
  EXPECT_EQ(plat::readTextLine(buf, 8, fh), -1);
  plat::closeFile(fh);
  EXPECT_EQ(plat::openFile(gamePath("missing.txt").c_str(), plat::FileKind::kScript), 0);
  EXPECT_EQ(plat::openFile(plat::utf8ToCp932(dir.string()).c_str(), plat::FileKind::kScript), 0);  // a folder
  EXPECT_EQ(plat::readBytes(buf, 8, fh), 0);                                // closed handle
}

TEST_F(Files, AtomicWriteReplacesAndLeavesNoTemporaryFile) {
  writeAll(dir / "save.sav", "old contents");
  ASSERT_EQ(plat::writeFileAtomic(gamePath("save.sav").c_str(), "new", 3), 0);
  EXPECT_EQ(readAll(dir / "save.sav"), "new");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
  EXPECT_NE(plat::writeFileAtomic(gamePath("no/such/folder/x").c_str(), "x", 1), 0);
}

class Ini : public Headless {
 protected:
  std::string get(const char* sec, const char* key, const char* def = "DEF", int size = 256) {
    char out[256];
    const int n = plat::getProfileString(sec, key, def, out, size, path().c_str());
    EXPECT_EQ(n, int(std::strlen(out)));
    return out;
  }
  std::string path() { return gamePath("config.ini"); }
};

TEST_F(Ini, ReadsWithProfileSemantics) {
  const std::string key = plat::utf8ToCp932("スクリーンモード");
  writeAll(dir / "config.ini", "; comment\r\n[Other]\r\nvolume=1\r\n[ Config ]\r\n  Volume  =  80 \r\n" + key +
                                   "=1\r\nq1=\"80\"\r\nq2= 'a b' \r\nq3=\"\r\nq4=\"a'\r\n\r\n[Empty]\r\n[" +
                                   plat::utf8ToCp932("セーブ") + "]\r\nk=v\r\n");
  struct Case { std::string sec, key, want; };
  const Case cases[] = {
      {"Config", "Volume", "80"},   {"CONFIG", "volume", "80"},  {"config", "VOLUME", "80"},
      {"Config", key, "1"},         {"Config", "missing", "DEF"}, {"Empty", "volume", "DEF"},
      {"Nowhere", "volume", "DEF"}, {"Other", "volume", "1"},
      {plat::utf8ToCp932("セーブ"), "k", "v"},  // its long-vowel mark's second byte is '['
      // A value in a pair of matching quotes is read without them.
      {"Config", "q1", "80"},       {"Config", "q2", "a b"},      {"Config", "q3", "\""},
      {"Config", "q4", "\"a'"},
  };
  for (const Case& c : cases) EXPECT_EQ(get(c.sec.c_str(), c.key.c_str()), c.want) << c.sec << " / " << c.key;
  // Second bytes are compared exactly, though 0x58 and 0x78 look like 'X' and 'x'.
  std::string folded = key;
  folded[1] = char(folded[1] | 0x20);
  folded[3] = char(folded[3] | 0x20);
  ASSERT_NE(folded, key);
  EXPECT_EQ(get("Config", folded.c_str()), "DEF");
  EXPECT_EQ(get("Config", "Volume", "", 2), "8");  // at most size - 1 bytes
  fs::remove(dir / "config.ini");
  EXPECT_EQ(get("Config", "Volume", "  d  "), "d");
}

TEST_F(Ini, WritesInPlaceAppendsAndCreates) {
  ASSERT_NE(plat::writeProfileString("Config", "a", "1", path().c_str()), 0);  // creates the file
  ASSERT_NE(plat::writeProfileString("Config", "b", "2", path().c_str()), 0);
  ASSERT_NE(plat::writeProfileString("config", "A", "3", path().c_str()), 0);  // replaces in place, name kept
  ASSERT_NE(plat::writeProfileString("Second", "c", "4", path().c_str()), 0);
  EXPECT_EQ(readAll(dir / "config.ini"), "[Config]\r\na=3\r\nb=2\r\n[Second]\r\nc=4\r\n");
  EXPECT_EQ(get("Config", "a"), "3");
  EXPECT_EQ(get("second", "C"), "4");

  // An existing LF file with an empty section and a blank line keeps its shape.
  writeAll(dir / "config.ini", "[Empty]\n\n[Config]\nx=1\n\n");
  ASSERT_NE(plat::writeProfileString("Empty", "k", "v", path().c_str()), 0);
  ASSERT_NE(plat::writeProfileString("Config", "y", "2", path().c_str()), 0);
  EXPECT_EQ(readAll(dir / "config.ini"), "[Empty]\nk=v\n\n[Config]\nx=1\ny=2\n\n");
}

}  // namespace
