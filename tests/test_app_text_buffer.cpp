// TextBuffer counts, zero-filling and joins, and the data-folder path helpers.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "app/text_buffer.h"

namespace {

// Every byte of the block past the text must be zero after an assign.
bool tailIsZero(const TextBuffer& b) {
  const char* p = b.c_str();
  for (size_t i = static_cast<size_t>(b.length()); i < b.capacity(); ++i)
    if (p[i] != 0) return false;
  return true;
}

TEST(TextBuffer, ConstructionCounts) {
  TextBuffer empty;
  EXPECT_EQ(empty.capacity(), 256u);
  EXPECT_EQ(empty.length(), 0);
  EXPECT_TRUE(tailIsZero(empty));

  struct Case {
    const char* text;
    int count;
    const char* want;
    size_t capacity;
  } cases[] = {
      {"abcdef", 0, "abcdef", 7},   // 0 = whole text
      {"abcdef", 3, "abc", 4},      // first count bytes, exact block
      {"abcdef", -1, "", 1},        // negative = empty text
      {"abc", 10, "abc", 4},        // never reads past the end of the source
      {nullptr, 0, "", 256},        // a missing source = empty default buffer
  };
  for (const Case& c : cases) {
    TextBuffer b(c.text, c.count);
    EXPECT_STREQ(b.c_str(), c.want) << (c.text ? c.text : "(null)") << " " << c.count;
    EXPECT_EQ(b.capacity(), c.capacity) << (c.text ? c.text : "(null)") << " " << c.count;

    TextBuffer src(c.text ? c.text : "");
    TextBuffer copy(src, c.count);
    if (c.text) {
      EXPECT_STREQ(copy.c_str(), c.want);
    }
  }
}

TEST(TextBuffer, AssignZeroFillsAndReusesTheBlock) {
  TextBuffer b("a long text of some length");
  const size_t cap = b.capacity();
  b.assign("short");
  EXPECT_STREQ(b.c_str(), "short");
  EXPECT_EQ(b.capacity(), cap);  // never shrinks
  EXPECT_TRUE(tailIsZero(b));

  b.assign("abcdef", 2);
  EXPECT_STREQ(b.c_str(), "ab");
  EXPECT_TRUE(tailIsZero(b));

  TextBuffer small("ab");
  small.assign("0123456789");  // count 0: whole text, grows to exactly length + 1
  EXPECT_STREQ(small.c_str(), "0123456789");
  EXPECT_EQ(small.capacity(), 11u);

  TextBuffer grown("ab");
  grown.assign("xyz", 20);  // grows to count + 1 even when the text is shorter
  EXPECT_STREQ(grown.c_str(), "xyz");
  EXPECT_EQ(grown.capacity(), 21u);
  EXPECT_TRUE(tailIsZero(grown));

  TextBuffer self("hello world");
  self.assign(self.c_str() + 6);  // a part of its own text
  EXPECT_STREQ(self.c_str(), "world");
  EXPECT_TRUE(tailIsZero(self));
}

TEST(TextBuffer, AppendGrowsByCount) {
  TextBuffer b("abc");
  b.append("defgh", 2);
  EXPECT_STREQ(b.c_str(), "abcde");
  EXPECT_EQ(b.capacity(), 6u);  // old length 3 + count 2 + 1
  b.append("xyz");
  EXPECT_STREQ(b.c_str(), "abcdexyz");
  EXPECT_EQ(b.capacity(), 9u);

  TextBuffer roomy;  // 256 bytes: no growth needed
  roomy.append("path");
  EXPECT_EQ(roomy.capacity(), 256u);
  EXPECT_STREQ(roomy.c_str(), "path");

  TextBuffer twice("ab");
  twice.append(twice.c_str());  // its own text, through a reallocation
  EXPECT_STREQ(twice.c_str(), "abab");
}

TEST(TextBuffer, JoinsAreExactSize) {
  TextBuffer a("C:\\game"), b("\\data\\x.png");
  struct Case {
    TextBuffer result;
    const char* want;
  } cases[] = {
      {a + "\\save", "C:\\game\\save"},
      {"\\map\\" + a, "\\map\\C:\\game"},
      {a + b, "C:\\game\\data\\x.png"},
      {a + static_cast<const char*>(nullptr), "C:\\game"},
      {TextBuffer() + TextBuffer(), ""},
  };
  for (const Case& c : cases) {
    EXPECT_STREQ(c.result.c_str(), c.want);
    EXPECT_EQ(c.result.capacity(), std::strlen(c.want) + 1);
  }
}

TEST(TextBuffer, Right) {
  TextBuffer b("abcdef");
  struct Case {
    int count;
    const char* want;
  } cases[] = {{2, "ef"}, {6, "abcdef"}, {7, "abcdef"}, {-1, "abcdef"}, {0, ""}};
  for (const Case& c : cases) EXPECT_STREQ(b.right(c.count).c_str(), c.want) << c.count;
}

TEST(TextBuffer, ReserveResizesExactly) {
  TextBuffer b("abcdef");
  EXPECT_TRUE(b.reserve(100));
  EXPECT_EQ(b.capacity(), 100u);
  EXPECT_STREQ(b.c_str(), "abcdef");
  EXPECT_TRUE(tailIsZero(b));
  EXPECT_TRUE(b.reserve(4));  // a smaller block still ends its text
  EXPECT_STREQ(b.c_str(), "abc");
}

TEST(TextBuffer, ByValueCopiesAreIndependent) {
  TextBuffer a("one");
  TextBuffer b = a;
  b.append("two");
  EXPECT_STREQ(a.c_str(), "one");
  a = b;
  EXPECT_STREQ(a.c_str(), "onetwo");
  TextBuffer moved(std::move(b));
  EXPECT_STREQ(moved.c_str(), "onetwo");
  TextBuffer reused;
  reused = std::move(moved);
  reused.assign("x");
  EXPECT_STREQ(reused.c_str(), "x");
}

TEST(DataNames, StayInsideTheirFolder) {
  struct Case {
    const char* name;
    bool ok;
  } cases[] = {
      {"BGM_Main.mp3", true}, {"area\\track.mp3", true}, {"..mp3", true},  {"a..b", true},
      {"..\\x.mp3", false},   {"a/../../x", false},      {"a\\..", false}, {"..", false},
  };
  for (const Case& c : cases) EXPECT_EQ(nameStaysInside(c.name), c.ok) << c.name;
}

}  // namespace
