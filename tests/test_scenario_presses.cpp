// One press, one thing: a press that opens a scene, window or page never also acts inside it. Each
// case plays the same start twice, once with the opening press (or a direction held with it) let
// go at once and once held long; what the player sees afterwards must be the same.
#include <string>
#include <vector>

#include "test_scenario_support.h"

namespace {

using namespace scentest;

class OnePress : public Scenario {};

// The title's first slot, 最初から始める: the script lines up to the decide that chooses it.
const char kNewGame[] = "140 z\n170 down\n";

TEST_F(OnePress, AHeldPressActsOnlyWhereItWasPressed) {
  const struct {
    const char* kind;
    Start start;
    std::string tapped, held;
    int lookAt;  // the frame compared
  } cases[] = {
      // The decide that starts the game does not also turn the opening's first page.
      {"opening", {}, std::string(kNewGame) + "190 z\n", std::string(kNewGame) + "190-260 z\n", 330},
      // The decide that opens the settings window does not also change its first row.
      {"settings", {}, "140 down\n150 down\n160 down\n175 z\n", "140 down\n150 down\n160 down\n175-240 z\n", 260},
      // Up that opens the shop, the home menu or the surface's yes/no question does not move their cursor.
      {"shop", {"Home_1-1", 39, 40}, "130 up\n", "130-220 up\n", 240},
      {"home menu", {"Home_1-1", 50, 40}, "130 up\n", "130-220 up\n", 240},
      {"yes/no question", {"Home_1-2", 5, 39}, "130 up\n", "130-220 up\n", 240},
      // Up that opened a sign, still held when it is closed, does not open it again.
      {"message", {"Home_1-1", 15, 40}, "130 up\n200 z\n", "130-300 up\n200 z\n", 300},
      // Walking right into the status button: the item menu's cursor stays put...
      {"status window", {"Home_1-1", 20, 40}, "100-129 right\n130 q\n", "100-220 right\n130-220 q\n", 240},
      // ...and up held as the map is opened from it does not scroll the map.
      {"map window", {"Home_1-1", 20, 40}, "130 q\n200 c\n", "130 q\n190-300 up\n200-210 c\n", 300},
  };
  for (const auto& c : cases) {
    const Outcome tapped = play(c.start, c.tapped, c.lookAt, {c.lookAt});
    const Outcome held = play(c.start, c.held, c.lookAt, {c.lookAt});
    ASSERT_EQ(tapped.code, 0) << c.kind << tapped.err;
    ASSERT_EQ(held.code, 0) << c.kind << held.err;
    const std::vector<uint32_t> a = screenshotPixels(tapped.shots[0]), b = screenshotPixels(held.shots[0]);
    ASSERT_FALSE(a.empty()) << c.kind;
    EXPECT_TRUE(a == b) << c.kind << ": the held press did more than the tapped one";
    EXPECT_EQ(tapped.state.num("scene"), held.state.num("scene")) << c.kind;
  }
}

}  // namespace
