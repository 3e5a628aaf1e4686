// The field lists that the state file walks: each must name every field of its record, so a field
// added to a record without its line in the list fails here.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <type_traits>
#include <vector>

#include "app/input.h"
#include "app/settings.h"
#include "screens/state_out.h"
#include "state/combat_state.h"
#include "state/pools.h"
#include "state/progress.h"

namespace {

// One listed field as spansOf measures it: its name, its byte offset inside the record, and the
// size and alignment of its type.
struct Span {
  std::string name;
  size_t offset, size, align;
};

// The listed fields must cover the record from its first byte to its last, leaving only the
// padding that alignment puts between them.
template <class Record>
std::string gapIn(std::vector<Span> spans) {
  // Sorting by offset lets the walk list fields in any order. A field listed twice also fails,
  // because its second span starts before the end of the first.
  std::sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) { return a.offset < b.offset; });
  // Rounds v up to a multiple of a; for example alignUp(4, 8) = (4 + 7) / 8 * 8 = 8.
  auto alignUp = [](size_t v, size_t a) { return (v + a - 1) / a * a; };
  size_t end = 0;
  for (const Span& s : spans) {
    // Traced with Three {int32 a; double b; int32 c;}: a ends at 4, and b at 8 equals alignUp(4,
    // 8). If b is left out, c sits at 16 while alignUp(4, 4) is 4, so the gap is reported before
    // c.
    if (s.offset != alignUp(end, s.align)) return "a field missing before " + s.name;
    end = s.offset + s.size;
  }
  // Catches a left-out last field. With all of Three listed, end is 20 and alignUp(20, 8) = 24 =
  // sizeof(Three). Without c, end is 16, and 16 differs from 24.
  if (alignUp(end, alignof(Record)) != sizeof(Record)) return "a field missing at the end";
  return "";
}

template <class Record, class Walk>
std::vector<Span> spansOf(Record& r, Walk walk) {
  std::vector<Span> spans;
  // The offset is the member's address minus the record's, so the walk must hand back references
  // into r itself, not copies.
  walk(r, [&](const char* name, auto& member) {
    using M = std::remove_reference_t<decltype(member)>;
    spans.push_back({name, static_cast<size_t>(reinterpret_cast<const char*>(&member) -
                                               reinterpret_cast<const char*>(&r)),
                     sizeof(M), alignof(M)});
  });
  return spans;
}

// Adapts forEachField to the walk shape that spansOf calls, so one lambda serves every record
// type.
auto fields = [](auto& r, auto&& f) { forEachField(r, f); };

TEST(StateFields, EveryRecordFieldIsListed) {
  EXPECT_EQ(gapIn<GameProgress>(spansOf(progress, fields)), "");
  EXPECT_EQ(gapIn<PlayerState>(spansOf(player, fields)), "");
  // Only layout is measured here, so a default local instance gives the same offsets as any other.
  TrailRecord t;
  EXPECT_EQ(gapIn<TrailRecord>(spansOf(t, fields)), "");
  EXPECT_EQ(gapIn<Settings>(spansOf(settings, fields)), "");
  EXPECT_EQ(gapIn<ButtonMapping>(spansOf(input.mapping, fields)), "");
  EXPECT_EQ(gapIn<BossDefeatState>(spansOf(bossDefeat, fields)), "");
}

TEST(StateFields, TheGapCheckFindsALeftOutField) {
  struct Three { int32_t a; double b; int32_t c; } r{};
  auto twoOfThree = [](Three& x, auto&& f) { f("a", x.a); f("c", x.c); };
  EXPECT_NE(gapIn<Three>(spansOf(r, twoOfThree)), "");
  auto all = [](Three& x, auto&& f) { f("a", x.a); f("b", x.b); f("c", x.c); };
  EXPECT_EQ(gapIn<Three>(spansOf(r, all)), "");
}

TEST(StateFields, TheStateFileNamesEveryListedField) {
  const std::string json = stateJson();
  auto expectKey = [&](const char* name, auto&) {
    // Looking for the quoted key followed by a colon means a longer key that merely ends with the
    // name does not count.
    EXPECT_NE(json.find(std::string("\"") + name + "\":"), std::string::npos) << name;
  };
  forEachField(progress, expectKey);
  forEachField(player, expectKey);
  forEachField(settings, expectKey);
  forEachField(input.mapping, expectKey);
  // Pools are walked through forEachCounter rather than forEachField, so their keys are checked
  // from that list.
  forEachCounter(pools, expectKey);
  forEachField(bossDefeat, expectKey);
  // These latch keys appear in none of the field lists above, so they are checked by name.
  for (const char* latch : {"shotLatch", "jumpLatch", "shotChangeLatch", "swordLatch", "dashLatch"})
    EXPECT_NE(json.find(std::string("\"") + latch + "\":"), std::string::npos) << latch;
}

}  // namespace
