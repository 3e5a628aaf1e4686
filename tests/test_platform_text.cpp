// CP932 conversion of the game's texts and the edged text drawer.
#include "tests/test_platform_support.h"

namespace {

using namespace plattest;

TEST(Cp932, GameTextsRoundTrip) {
  struct Case { const char* utf8; std::string cp932; };
  const Case cases[] = {
      {"ルミナリア 体験版", ""},
      {"扉には鍵がかかっています。", ""},
      {"ステータス表示", "\x83\x58\x83\x65\x81\x5B\x83\x5E\x83\x58\x95\x5C\x8E\xA6"},
      {"ソ", "\x83\x5C"},                 // second byte is a backslash
      {"①", "\x87\x40"},                  // Windows extension
      {"\\data\\x.png", "\\data\\x.png"},  // plain ASCII unchanged, backslash kept
      {"ｱｲ", "\xB1\xB2"},                  // half-width kana
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.utf8);
    const std::string sjis = plat::utf8ToCp932(c.utf8);
    if (!c.cp932.empty()) {
      EXPECT_EQ(sjis, c.cp932);
    } else {
      EXPECT_NE(sjis, std::string(c.utf8)) << "not converted";
    }
    EXPECT_EQ(plat::cp932ToUtf8(sjis), c.utf8);
  }
}

TEST(Cp932, BadBytesShowWhatTheyCan) {
  struct Case { std::string cp932; const char* utf8; };
  const Case cases[] = {
      {plat::utf8ToCp932("ルミ") + "\x83", "ルミ?"},  // cut after a lead byte
      {"\x81\x20" "A", "? A"},                     // lead byte with no valid second byte
      {"\xA0" "B", "?B"},                          // byte that starts nothing
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(plat::cp932ToUtf8(c.cp932), c.utf8);
  EXPECT_EQ(plat::utf8ToCp932("a\xE2\x82") , "a?");  // cut UTF-8
}

class Text : public Headless {};

TEST_F(Text, WidthsFollowTheFontSize) {
  const std::string a = plat::utf8ToCp932("あ"), aa = plat::utf8ToCp932("ああ");
  EXPECT_EQ(plat::textWidth(a.c_str()), 18);
  EXPECT_EQ(plat::textWidth(aa.c_str()), 36);
  EXPECT_EQ(plat::textWidth("AB"), 18);
  EXPECT_EQ(plat::textWidth(aa.c_str(), 2), 18);  // byte count limits the text
  EXPECT_EQ(plat::textWidth(""), 0);
  plat::setTextSize(24);
  EXPECT_EQ(plat::textWidth(a.c_str()), 24);
  const std::string cut = plat::utf8ToCp932("ル") + "\x83";
  EXPECT_GT(plat::textWidth(cut.c_str()), 0);  // a broken text still measures
}

TEST_F(Text, EdgedTextHasABlackRimAndRepeatsExactly) {
  const uint32_t grey = plat::colour(128, 128, 128), white = plat::colour(255, 255, 255);
  std::fill(plat::backBuffer(), plat::backBuffer() + 640 * 480, grey);
  plat::setFontType(1);
  const std::string s = plat::utf8ToCp932("扉には鍵");
  plat::drawText(20, 30, s.c_str(), white, 0);
  int whites = 0, blacks = 0, minX = 640, maxX = 0;
  std::vector<uint32_t> first(plat::backBuffer(), plat::backBuffer() + 640 * 480);
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) {
      const uint32_t c = px(x, y);
      if (c == grey) continue;
      whites += c == white;
      blacks += c == 0;
      minX = std::min(minX, x);
      maxX = std::max(maxX, x);
      ASSERT_TRUE(y >= 30 && y < 30 + 40) << "row " << y;
    }
  EXPECT_GT(whites, 50);
  EXPECT_GT(blacks, 50);
  EXPECT_GE(minX, 20);
  EXPECT_LE(maxX, 20 + 4 * 18 + 2);
  // Drawn again (now from the cache) it is the same picture.
  std::fill(plat::backBuffer(), plat::backBuffer() + 640 * 480, grey);
  plat::drawText(20, 30, s.c_str(), white, 0);
  EXPECT_TRUE(std::equal(first.begin(), first.end(), plat::backBuffer()));
  // Plain text has no rim; half-transparent text lands between the two colours.
  std::fill(plat::backBuffer(), plat::backBuffer() + 640 * 480, grey);
  plat::setFontType(0);
  plat::setBlendMode(plat::kBlendAlpha, 128);
  plat::drawText(20, 30, s.c_str(), white, 0);
  int dark = 0, mid = 0;
  for (int i = 0; i < 640 * 480; ++i) {
    dark += plat::backBuffer()[i] < grey;
    mid += plat::backBuffer()[i] == plat::colour(191, 191, 191);
  }
  EXPECT_EQ(dark, 0);
  EXPECT_GT(mid, 20);
}

}  // namespace
