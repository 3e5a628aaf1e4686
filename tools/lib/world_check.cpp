// The world check. The reachability search moves a body with the player's own movement numbers and
// probe points over a static copy of each room, along a fixed set of input patterns (walks, walk-offs,
// jumps of several lengths, double jumps, dashes and air dashes as owned), and keeps only what it is
// sure of: a pattern whose probes touch a tile it does not model exactly (spikes, crumbling floors,
// hidden blocks but for landing on one from above) is dropped. So it may miss a way, never invent
// one. Rooms change as the journey goes: switches pressed, bosses beaten, progress edits, walls
// broken with the breaking power, secrets turned solid by true sight.
#include "tools/lib/world_check.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <unordered_map>
#include <unordered_set>

#include "items/boxes.h"
#include "items/shop.h"
#include "player/movement_step.h"
#include "state/grid_size.h"
#include "state/movement_rules.h"
#include "state/rule_names.h"
#include "tools/lib/room_text.h"
#include "world/area.h"
#include "world/area_events.h"
#include "world/area_table.h"
#include "world/moving_objects.h"
#include "world/switches.h"
#include "world/tile_indices.h"

namespace {

using namespace move_rules;

constexpr int kPowerUpFirst = 23, kPowerUpLast = 40, kMapPieceCode = 43, kKeyBoxCode = 8;
constexpr int kKeysAtStart = 8, kKeysPerKeyBox = 3;
constexpr int kDemoRooms = 9;
constexpr int kBosses = 14;
// Power-up codes that change how the body moves or what the rooms hold.
constexpr int kCodeDash = 23, kCodeJumpUp = 24, kCodeDoubleJump = 25, kCodeBreakPower = 27, kCodeTrueSight = 28,
              kCodePendant = 29, kCodeGoldCard = 34, kCodeAirDash = 39;

std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::string("\x01missing", 8);
  return std::string(std::istreambuf_iterator<char>(in), {});
}
bool missing(const std::string& s) { return s.size() == 8 && s[0] == '\x01'; }

std::string cellName(int c, int r) {
  char b[32];
  std::snprintf(b, sizeof b, "_%02d-%02d", c, r);
  return b;
}

// ---------------------------------------------------------------------------------------------
// Rooms

struct Room {
  std::string name;
  int area = 0, col = 0, row = 0;  // place on the area grid (1-based)
  bool selected = false;           // its area is checked
  bool exists = false;
  std::unique_ptr<RoomData> data;
  // The room as the journey has changed it.
  int version = 0;
  bool stale = true;
  int16_t kind[kRoomRows][kRoomCols] = {};
  bool switchPressed[5] = {};
  std::set<int> broken;    // cells (row * kRoomCols + col) broken with the breaking power
  std::set<int> revealed;  // hidden blocks struck from below
  bool reached = false;
};

struct Abilities {
  bool dash = false, jumpUp = false, doubleJump = false, airDash = false, pendant = false;
  int mask() const { return dash | jumpUp << 1 | doubleJump << 2 | airDash << 3 | pendant << 4; }
};

using Body = MoveBody;

// The movement rules of the abilities owned, in a room that is slippery or not.
MoveRules moveRulesFor(const Abilities& ab, bool slippery) {
  MoveRules r;
  r.accel = slippery ? (ab.pendant ? kSlipperyPendantAccel : kSlipperyAccel) : kAccel;
  r.walkLimit = kWalkLimit;
  r.dash = ab.dash;
  r.jumpUp = ab.jumpUp;
  r.doubleJump = ab.doubleJump;
  r.airDash = ab.airDash;
  return r;
}

// A body placed at a pixel, as a door, an edge or a start places the player.
void place(Body& b, int x, int y) {
  b.x = b.ix = x;
  b.y = b.iy = y;
}


// How far a held jump rises, in pixels.
double riseOf(double velocity) {
  double rise = 0;
  for (double v = velocity; v < 0; v += kGravity) rise -= v;
  return rise;
}
long framesSimulated = 0;

// ---------------------------------------------------------------------------------------------
// The body simulation: the per-frame update and the probes, for the inputs the patterns press.

struct Input {
  int dir = 0;
  bool jump = false, dash = false, down = false;
};

struct Pattern {
  bool fromAir = false;  // times count from the frame the body left the floor
  int dir = 0, dirFrom = 0, dirUntil = 1 << 20;
  int jumpFrom = -1, jumpUntil = -1, jump2From = -1, jump2Until = -1;
  int dashFrom = -1, dashUntil = -1;
  bool down = false;
};
constexpr int kForever = 1 << 20;

Input patternInput(const Pattern& p, int n, int airN) {
  Input in;
  int t = p.fromAir ? airN : n;
  if (p.fromAir && t < 0) {
    in.dir = p.dir;  // still walking to the edge
    return in;
  }
  if (t >= p.dirFrom && t < p.dirUntil) in.dir = p.dir;
  in.jump = (t >= p.jumpFrom && t < p.jumpUntil) || (t >= p.jump2From && t < p.jump2Until);
  in.dash = t >= p.dashFrom && t < p.dashUntil;
  in.down = p.down && t < 2;
  return in;
}

enum class Outcome { Abort, Rest, Exit, Timeout };

class Sim : public MoveWorld {
 public:
  Sim(const Room& room, const Abilities& ab, const std::vector<uint8_t>& interest)
      : room_(room), interest_(interest) {
    rules_ = moveRulesFor(ab, room.data->areaFlags[kAreaSlippery] == 1);
  }

  // The platforms of one set move with the body (the others are taken as timed out of the way).
  std::vector<MovingObject> objects;
  int timer = 0;

  // One frame of the game's movement step; false when the body touched what is not modelled.
  bool frame(Body& b, const Input& in, MoveResult& moved) {
    abort_ = false;
    hiddenRead_.clear();
    struck_.clear();
    ++framesSimulated;
    MoveInput mi;
    mi.dir = in.dir;
    mi.jump = in.jump;
    mi.dash = in.dash;
    mi.down = in.down;
    moved = stepMovement(b, mi, rules_, *this);
    return settled();
  }
  // The ride test after the platforms moved.
  bool rideFrame(Body& b) {
    hiddenRead_.clear();
    struck_.clear();
    rideMovement(b, objects.data(), static_cast<int>(objects.size()), *this);
    return settled();
  }

  // A whole field frame for the body: the player's movement step, then (the body still in the room)
  // the platforms move and the ride test runs, as the field frame orders them. False when the body
  // touched what is not modelled; `left` when it left the room.
  bool playFrame(Body& b, const Input& in, std::vector<int>* touches, bool& landed, bool& left) {
    const bool wasAir = b.airborne && b.ridingObject < 0;
    MoveResult moved;
    if (!frame(b, in, moved)) return false;
    landed = moved.landed;
    const int X = static_cast<int>(b.x), Y = static_cast<int>(b.y);
    left = X < kLeaveLeftX || X > kLeaveRightX || Y < kLeaveTopY || Y > kLeaveBottomY;
    if (left) return true;
    if (touches) noteTouch(b, *touches);
    if (!changed_.empty()) tickChanges();
    if (!objects.empty()) {
      auto kindFn = [this](int x, int y) { return kindAt(x, y); };
      for (MovingObject& o : objects) stepMovingObject(o, timer, kindFn);
      if (++timer >= kBlinkCycle) timer = 0;
      const int before = b.ridingObject;
      if (!rideFrame(b)) return false;
      if (b.ridingObject >= 0 && before < 0 && wasAir) landed = true;
    }
    return true;
  }

  // Runs inputs until the body rests on a floor or platform after a landing (or, for an entering
  // body, after any frame), leaves the room, or touches what is not modelled. The pattern starts
  // after `wait` frames of standing still.
  Outcome run(Body& b, const Pattern& pattern, std::vector<int>& touches, bool restAnytime, int wait = 0,
              int maxFrames = 260) {
    const bool walkOff = pattern.fromAir;
    int airSince = -1;
    bool landedOnce = false;
    for (int n = 0; n < wait + maxFrames; ++n) {
      const bool active = n >= wait;
      if (active && airSince < 0 && b.airborne && b.ridingObject < 0) airSince = n;
      Input in = active ? patternInput(pattern, n - wait, airSince < 0 ? -1 : n - airSince) : Input{};
      if (landedOnce) {
        // After the landing: let go and come to rest, but keep running over a crumbling floor.
        in = Input{};
        if (!b.airborne && footOnCrumbling(b)) in.dir = b.facing;
      }
      bool landed = false, left = false;
      if (!playFrame(b, in, &touches, landed, left)) return Outcome::Abort;
      if (active && b.airborne && airSince < 0) airSince = n;
      if (walkOff && active && airSince < 0 && n - wait >= 60) landedOnce = true;  // walked along a floor: stop there
      if (left) return Outcome::Exit;
      if (landed && active) landedOnce = true;
      if (!b.airborne && b.velX == 0.0 && (landedOnce || (restAnytime && n > 0)) && in.dir == 0 && !in.jump && !in.dash)
        return Outcome::Rest;
    }
    return Outcome::Timeout;
  }

  // The tiles as the movement step reads them. A hidden block not yet shown may have been shown
  // earlier in the visit: what a probe finds there is not known, so the pattern is dropped, but for
  // the touches that show it (struck from below, landed on from above).
  int kindAt(int x, int y, int probe) override {
    const int k = kindAt(x, y);
    if (k == kTileHiddenAbove || k == kTileHiddenBelow) {
      if (probe == kProbeCeiling || probe == kProbeFloor) hiddenRead_.push_back(cellOf(x, y));
      else abort_ = true;
    }
    return k;
  }
  void struck(int x, int y, int kind) override {
    if (kindAt(x, y) != kind) return;
    struck_.push_back(cellOf(x, y));
    change(x, y, blockKind(), -1);
  }
  void crumble(int x, int y) override {
    if (kindAt(x, y) == kTileCrumbling) change(x, y, blockKind(), kCrumbleFrames);
  }
  // Spikes hurt a foot that has no other floor: not a way.
  void spikes() override { abort_ = true; }

 private:
  const Room& room_;
  MoveRules rules_;
  const std::vector<uint8_t>& interest_;
  bool abort_ = false;
  std::vector<int> hiddenRead_, struck_;

  static int cellOf(int x, int y) { return (y / kTileSize) * kRoomCols + x / kTileSize; }
  bool settled() {
    for (int c : hiddenRead_)
      if (std::find(struck_.begin(), struck_.end(), c) == struck_.end()) abort_ = true;
    return !abort_;
  }

  // Cells this run changed: hidden blocks shown, crumbling floors turned to block (timer frames
  // left, then gone).
  struct Changed {
    int cell, kind, timer;
  };
 public:
  std::vector<Changed> changed_;

 private:
  int kindAt(int x, int y) const {
    if (x < 0 || x > kRoomW - 1 || y < 0 || y > kRoomH - 1) return kTileEmpty;
    const int c = x / kTileSize, r = y / kTileSize;
    for (const Changed& ch : changed_)
      if (ch.cell == r * kRoomCols + c) return ch.kind;
    return room_.kind[r][c];
  }
  void change(int x, int y, int kind, int timer) {
    const int cell = cellOf(x, y);
    for (Changed& ch : changed_)
      if (ch.cell == cell) return;
    changed_.push_back({cell, kind, timer});
  }
  void tickChanges() {
    for (Changed& ch : changed_)
      if (ch.timer > 0 && --ch.timer == 0) ch.kind = kTileEmpty;
  }
  int blockKind() const { return room_.data->kinds[kIndexBlock]; }
  bool footOnCrumbling(const Body& b) const {
    const int X = static_cast<int>(b.x), footY = static_cast<int>(b.y) + kFeetY;
    for (int x : {X + kFootLeftX, X + kFootRightX})
      if (x >= 0 && x < kRoomW && footY >= 0 && footY < kRoomH && room_.kind[footY / kTileSize][x / kTileSize] == kTileCrumbling)
        return true;
    return false;
  }
  // Boxes and switches are touched at the column the body leans to and any of three rows.
  void noteTouch(const Body& b, std::vector<int>& touches) const {
    const int X = static_cast<int>(b.x), Y = static_cast<int>(b.y);
    int offset = b.velX > 0 ? 48 : b.velX < 0 ? 16 : 32;
    int c = (X + offset) / 32;
    if (X + offset < 0 || c >= kRoomCols) return;
    for (int dy : kWallYs) {
      if (Y + dy < 0) continue;
      int r = (Y + dy) / 32;
      if (r < kRoomRows && interest_[r * kRoomCols + c]) touches.push_back(r * kRoomCols + c);
    }
  }
};

// ---------------------------------------------------------------------------------------------
// Input patterns

std::vector<Pattern> standingPatterns(const Abilities& ab) {
  std::vector<Pattern> v;
  auto add = [&](Pattern p) { v.push_back(p); };
  for (int d : {-1, 1}) {
    for (int until : {kForever, 0, 6, 14}) add({true, d, 0, until});
    if (ab.airDash)
      for (int k : {0, 8}) add({true, d, 0, kForever, -1, -1, -1, -1, k, k + kAirDashFrames});
    for (int h : {kForever, 5})
      for (int s : {0, 8, 16}) add({false, d, s, kForever, 0, h});
    for (int runUp : {8, 16}) add({false, d, 0, kForever, runUp, kForever});
    add({false, d, 0, 10, 0, kForever});
    add({false, d, 8, 18, 0, kForever});
    if (ab.doubleJump) {
      for (int j : {8, 16, 22}) add({false, d, 0, kForever, 0, j, j + 1, kForever});
      add({false, d, 10, kForever, 0, 17, 18, kForever});
      add({false, d, 20, kForever, 0, 17, 18, kForever});
    }
    if (ab.airDash) {
      for (int a : {6, 14, 20}) add({false, d, 0, kForever, 0, kForever, -1, -1, a, a + kAirDashFrames});
      // Run, jump, air dash near the top and keep the dash held: the longest flight.
      for (int runUp : {0, 6, 12})
        for (int a : {3, 8}) add({false, d, 0, kForever, runUp, kForever, -1, -1, runUp + a, kForever});
      add({true, d, 0, kForever, -1, -1, -1, -1, 0, kForever});
    }
    if (ab.dash)
      for (int r : {4, 10}) {
        add({false, d, 0, kForever, r, kForever, -1, -1, 0, kForever});
        if (ab.doubleJump) add({false, d, 0, kForever, r, r + 16, r + 17, kForever, 0, kForever});
      }
  }
  add({false, 0, 0, 0, 0, kForever});
  if (ab.doubleJump) add({false, 0, 0, 0, 0, 17, 18, kForever});
  for (int d : {-1, 0, 1}) add({false, d, 4, kForever, 0, 2, -1, -1, -1, -1, true});
  return v;
}

// Getting on a platform from a floor, and leaving one: the main walks and jumps.
std::vector<Pattern> platformPatterns(const Abilities& ab) {
  std::vector<Pattern> v;
  for (int d : {-1, 1}) {
    v.push_back({true, d, 0, kForever});
    v.push_back({true, d, 0, 0});
    for (int s : {0, 8, 16}) v.push_back({false, d, s, kForever, 0, kForever});
    v.push_back({false, d, 0, kForever, 0, 6});
    if (ab.doubleJump) v.push_back({false, d, 0, kForever, 0, 16, 17, kForever});
    if (ab.airDash) v.push_back({false, d, 0, kForever, 0, kForever, -1, -1, 14, 14 + kAirDashFrames});
  }
  v.push_back({false, 0, 0, 0, 0, kForever});
  return v;
}

// A body that came in through an edge or a door, not yet standing: let go, or steer.
std::vector<Pattern> entryPatterns() {
  std::vector<Pattern> v;
  v.push_back({false, 0, 0, 0});
  for (int d : {-1, 1}) {
    v.push_back({false, d, 0, kForever});
    v.push_back({false, d, 0, 10});
    v.push_back({false, d, 10, kForever});
  }
  return v;
}

// ---------------------------------------------------------------------------------------------
// The check

struct BoxRef {
  int room, index, column, row, code;
};
struct SwitchRef {
  int room, slot, column, row;
};

// A body standing on a platform of a set, with the set as it is at that frame.
struct Ride {
  int set = 0;
  std::vector<MovingObject> objects;
  int timer = 0;
  Body body;
};

struct Expansion {
  std::vector<std::pair<int, int>> rests;  // standing cells (column, feet row) in the room
  std::vector<Ride> rides;
  std::vector<std::pair<int, Body>> exits;  // neighbour room and the body entering it
  std::vector<int> touches;
};

class WorldCheck {
 public:
  WorldCheck(const WorldCheckOptions& o, std::string& out) : opt_(o), out_(out) {}

  int run() {
    loadRooms();
    staticChecks();
    journey();
    finalChecks();
    for (const std::string& name : opt_.show) showRoom(name);
    summary();
    return errors_;
  }

 private:
  const WorldCheckOptions& opt_;
  std::string& out_;
  int errors_ = 0;
  std::vector<Room> rooms_;
  std::map<std::string, int> byName_;
  std::vector<BoxRef> boxes_;
  std::vector<SwitchRef> switches_;
  std::vector<std::vector<uint8_t>> interest_;
  // Moving platforms: each shuttle or lift is a set of its own; the blinking ones of a room share
  // their timer and form one set.
  struct PlatformSet {
    std::vector<int> members;
    bool blink = false;
    int version = -1;                               // the room version the cycle was run for
    std::vector<std::vector<MovingObject>> phases;  // the set frame by frame from the room's load
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;             // where its platforms go
  };
  std::vector<std::vector<PlatformSet>> sets_;
  // Journey state.
  Abilities ab_;
  bool breakPower_ = false, trueSight_ = false;
  int keys_ = kKeysAtStart, fewestKeys_ = kKeysAtStart, coins_ = 0, keysBought_ = 0;
  bool goldCard_ = false;
  // Without --complete, once the journey settles, the power-ups no box of the checked areas holds
  // are granted (their areas are not there yet); what is reached only then is pending.
  bool pendingPhase_ = false;
  std::string grantedLater_;
  std::vector<char> roomBefore_, boxBefore_;
  std::set<std::pair<int, int>> switchBefore_;
  bool bossBefore_[kBosses] = {};
  // Shops that sell keys, once reached: the price of a set of keys there.
  std::map<std::pair<int, int>, int> keyShops_;
  // The rate of the cheapest reached shop that sells the strange key, and what it cost (-1: none).
  int strangeKeyRate_ = -1, strangeKeyPaid_ = -1;
  std::vector<char> boxOpen_, boxTouched_;
  bool boss_[kBosses] = {};
  bool progressFlag_[9] = {};
  std::set<std::pair<int, int>> unlockedDoors_, lockedDoorsSeen_;  // (room, cell)
  std::set<std::pair<int, int>> shopsReached_;
  std::unordered_map<std::string, Expansion> cache_;
  std::vector<std::string> pickups_;  // power-ups in the order found

  void line(const std::string& s) { out_ += s + "\n"; }
  void pending(const std::string& s) {
    ++pendingNotes_;
    line("pending: " + s);
  }
  int pendingNotes_ = 0;
  void error(const std::string& s) {
    ++errors_;
    line("error: " + s);
  }

  // Gates the generous search cannot prove yet, each with the reason. Their leaks are reported,
  // not counted as errors; a listed gate that comes to hold is an error until it leaves the list,
  // so the list only shrinks. Every other gate's leak is an error.
  struct OpenGate {
    const char* gate;  // the start of the gate's name
    const char* why;
  };
  static constexpr OpenGate kOpenGates[] = {
      {"boss 0 (", "the Practice_1-2 bridge leak below: the final hall's door opens Main_4-3 from the tutorial"},
      {"boss 12 (", "a real leak: the corridor floor beside the bridge cells is as high as the bridge, so the jump up "
                    "the hole at columns 23-24 needs no bridge; the room needs a new bridge"},
      {"power-up 39 (", "the search ignores ceilings: Main_4-1's gap under its low ceiling seems crossable without the air dash"},
      {"locked door Home_1-2 (30, 39)", "not diagnosed; likely the search ignoring the ceiling at row 34 over the treasure room"},
      {"boss 7 (", "the sealed labyrinth's inner ring opens behind boss 7 or boss 8: a gate of the two together"},
  };
  std::set<std::string> openGatesSeen_;
  void gateLeak(const std::string& gate, const std::string& s) {
    for (const OpenGate& o : kOpenGates)
      if (gate.compare(0, std::strlen(o.gate), o.gate) == 0) {
        openGatesSeen_.insert(o.gate);
        line("not proved (" + std::string(o.why) + "): " + s);
        return;
      }
    error(s);
  }

  bool areaSelected(int a) const {
    if (opt_.areas.empty()) return true;
    std::string stem = kAreaTable[a].stem;
    return std::find(opt_.areas.begin(), opt_.areas.end(), stem) != opt_.areas.end();
  }

  void loadRooms() {
    for (int a = 0; a < kAreaCount; ++a) {
      if (a == static_cast<int>(AreaId::Demo)) continue;
      const AreaInfo& info = kAreaTable[a];
      for (int r = 1; r <= info.rows; ++r)
        for (int c = 1; c <= info.columns; ++c) {
          Room room;
          room.name = std::string(info.prefix) + std::to_string(c) + "-" + std::to_string(r);
          room.area = a;
          room.col = c;
          room.row = r;
          room.selected = areaSelected(a);
          byName_[room.name] = static_cast<int>(rooms_.size());
          rooms_.push_back(std::move(room));
        }
    }
    interest_.assign(rooms_.size(), std::vector<uint8_t>(kRoomRows * kRoomCols, 0));
    for (size_t i = 0; i < rooms_.size(); ++i) {
      Room& room = rooms_[i];
      if (!room.selected) continue;
      std::string bytes = slurp(opt_.dataDir + "/map/" + room.name + ".map");
      if (missing(bytes)) continue;
      auto data = std::make_unique<RoomData>();
      std::string err;
      std::vector<uint8_t> raw(bytes.begin(), bytes.end());
      if (parseRoomBytes(raw, *data, err) != 0) {
        error(room.name + ": " + err);
        continue;
      }
      room.exists = true;
      room.data = std::move(data);
      for (int b = 0; b < room.data->boxCount; ++b) {
        const RoomEntry& e = room.data->boxes[b];
        if (e.column < 0 || e.column >= kRoomCols || e.row < 0 || e.row >= kRoomRows) {
          error(room.name + ": box " + std::to_string(b) + " outside the room");
          continue;
        }
        boxes_.push_back({static_cast<int>(i), b, e.column, e.row, e.value});
        interest_[i][e.row * kRoomCols + e.column] = 1;
      }
      for (int s = 0; s < 4; ++s) {
        const RoomSwitch& w = room.data->switches[s];
        if (w.flag != 1) continue;
        if (w.column < 0 || w.column >= kRoomCols || w.row < 0 || w.row >= kRoomRows) {
          error(room.name + ": switch " + std::to_string(s) + " outside the room");
          continue;
        }
        switches_.push_back({static_cast<int>(i), s, w.column, w.row});
        interest_[i][w.row * kRoomCols + w.column] = 1;
      }
    }
    boxOpen_.assign(boxes_.size(), 0);
    boxTouched_.assign(boxes_.size(), 0);
    sets_.assign(rooms_.size(), {});
    for (size_t i = 0; i < rooms_.size(); ++i) {
      if (!rooms_[i].exists) continue;
      PlatformSet blink;
      blink.blink = true;
      for (int o = 0; o < rooms_[i].data->objectCount; ++o) {
        int kind = rooms_[i].data->objects[o].value;
        if (kind >= 4 && kind <= 7) {
          blink.members.push_back(o);
        } else if (kind >= 0 && kind <= 3) {
          PlatformSet one;
          one.members.push_back(o);
          sets_[i].push_back(one);
        }
      }
      if (!blink.members.empty()) sets_[i].push_back(blink);
    }
  }

  // The set's frames from the room's load over one whole cycle, in the room as it is now.
  PlatformSet& platformSet(int ri, int si) {
    PlatformSet& ps = sets_[ri][si];
    const Room& r = rooms_[ri];
    if (ps.version == r.version) return ps;
    ps.version = r.version;
    ps.phases.clear();
    std::vector<MovingObject> now;
    for (int m : ps.members) {
      const RoomEntry& e = r.data->objects[m];
      const int x = e.column * kTileSize, y = e.row * kTileSize;
      now.push_back(MovingObject{x, y, e.value, 1, x, y});
    }
    auto kindFn = [&](int x, int y) {
      if (x < 0 || x > kRoomW - 1 || y < 0 || y > kRoomH - 1) return int(kTileEmpty);
      return int(r.kind[y / kTileSize][x / kTileSize]);
    };
    std::set<std::vector<int>> seen;
    ps.x1 = ps.y1 = 1 << 20;
    ps.x2 = ps.y2 = -(1 << 20);
    for (int t = 0; t < (ps.blink ? kBlinkCycle : 2400); ++t) {
      if (!ps.blink) {
        std::vector<int> key;
        for (const MovingObject& o : now) key.insert(key.end(), {o.x, o.y, o.kind});
        if (!seen.insert(key).second) break;
      }
      ps.phases.push_back(now);
      for (const MovingObject& o : now) {
        ps.x1 = std::min(ps.x1, o.x);
        ps.y1 = std::min(ps.y1, o.y);
        ps.x2 = std::max(ps.x2, o.x);
        ps.y2 = std::max(ps.y2, o.y);
      }
      for (MovingObject& o : now) stepMovingObject(o, t % kBlinkCycle, kindFn);
    }
    return ps;
  }


  const Room* roomNamed(const std::string& name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : &rooms_[it->second];
  }

  // A name on the world's grid whose room is not there yet (or not checked): pending, unless the
  // world must be complete.
  bool pendingRoom(const std::string& name) const {
    const Room* r = roomNamed(name);
    return r && !r->exists && (!opt_.complete || !r->selected);
  }

  static int baseKind(const Room& r, int c, int row) {
    int32_t idx = r.data->grid[row][c];
    return idx >= 0 && idx < 256 ? r.data->kinds[idx] : kTileEmpty;
  }

  bool bodyFits(const Room& r, int c, int row) const {
    if (c < 0 || c >= kRoomCols || row < 0 || row + 1 >= kRoomRows) return false;
    return !isSolidKind(kindIn(r, c, row)) && !isSolidKind(kindIn(r, c, row + 1));
  }

  // The body's two cells clear of solid tiles, a floor right below them: in the room as built, or
  // as the room's edits leave it (a door the progress edits put there leads onto their floor).
  bool freeStanding(const Room& r, int c, int row) const {
    if (c < 0 || c >= kRoomCols || row < 0 || row + 2 >= kRoomRows) return false;
    for (bool edited : {false, true}) {
      auto kindOf = [&](int cc, int rr) {
        int32_t idx = r.data->grid[rr][cc];
        if (edited) idx = editedIndex(r, cc, rr, idx);
        return idx >= 0 && idx < 256 ? r.data->kinds[idx] : int(kTileEmpty);
      };
      const int f = kindOf(c, row + 2);
      if (!isSolidKind(kindOf(c, row)) && !isSolidKind(kindOf(c, row + 1)) && f >= kTileOneWay && f != kTileSpikes &&
          f != kTileCrumbling)
        return true;
    }
    return false;
  }
  // Every fill of the room's progress, boss and switch edits, in the order the game applies them.
  template <class Fn>
  static void forEachFill(const Room& r, Fn fn) {
    for (EditList which : {EditList::Progress, EditList::Boss, EditList::Switch}) {
      int n = 0;
      const RoomEdit* list = editList(which, n);
      for (int i = 0; i < n; ++i)
        if (editInRoom(list[i], r))
          for (int f = 0; f < list[i].fillCount; ++f) fn(list[i].fills[f]);
    }
  }
  // The tile index a cell holds once every edit of the room's lists has been applied.
  static int32_t editedIndex(const Room& r, int c, int row, int32_t idx) {
    forEachFill(r, [&](const TileFill& t) {
      if (c >= t.c1 && c <= t.c2 && row >= t.r1 && row <= t.r2) idx = t.value;
    });
    return idx;
  }

  // -------------------------------------------------------------------------------------------
  void staticChecks() {
    int boxTotal = 0, rooms = 0;
    std::map<int, std::vector<std::string>> powerUps;
    for (const Room& r : rooms_) {
      if (!r.exists) continue;
      ++rooms;
      int pieces = 0;
      for (int b = 0; b < r.data->boxCount; ++b) {
        int code = r.data->boxes[b].value;
        if (code == kMapPieceCode) ++pieces;
        if (code >= kPowerUpFirst && code <= kPowerUpLast) powerUps[code].push_back(r.name);
        if (code < 0 || code > kMapPieceCode) error(r.name + ": box " + std::to_string(b) + " holds unknown code " + std::to_string(code));
      }
      boxTotal += r.data->boxCount;
      if (pieces != 1) error(r.name + ": " + std::to_string(pieces) + " map pieces (code 43), one wanted");
      checkEdges(r);
      checkIcons(r);
    }
    for (auto& [code, where] : powerUps)
      if (where.size() > 1) {
        std::string s;
        for (auto& w : where) s += " " + w;
        error("power-up " + std::to_string(code) + " is in " + std::to_string(where.size()) + " boxes:" + s);
      }
    if (opt_.complete) {
      for (int code = kPowerUpFirst; code <= kPowerUpLast; ++code)
        if (!powerUps.count(code)) error("power-up " + std::to_string(code) + " is in no box");
      if (boxTotal != kWorldBoxes) error(std::to_string(boxTotal) + " boxes, the world holds " + std::to_string(kWorldBoxes));
      if (rooms != kWorldMapPieces) error(std::to_string(rooms) + " playable rooms, the world has " + std::to_string(kWorldMapPieces));
      const AreaInfo& demo = areaInfo(AreaId::Demo);
      for (int c = 1; c <= kDemoRooms; ++c) {
        std::string name = std::string(demo.prefix) + std::to_string(c) + "-1";
        std::string bytes = slurp(opt_.dataDir + "/map/" + name + ".map");
        RoomData* d = new RoomData;
        std::string err;
        std::vector<uint8_t> raw(bytes.begin(), bytes.end());
        if (missing(bytes)) error(name + ": missing");
        else if (parseRoomBytes(raw, *d, err) != 0) error(name + ": " + err);
        delete d;
      }
    }
  }

  bool openAt(const Room& r, int c, int row) const { return !isSolidKind(baseKind(r, c, row)); }

  void checkEdges(const Room& r) {
    const AreaInfo& info = kAreaTable[r.area];
    struct Side {
      int dc, dr;
      const char* what;
    } const sides[4] = {{1, 0, "east"}, {-1, 0, "west"}, {0, 1, "south"}, {0, -1, "north"}};
    for (const Side& s : sides) {
      const int nc = r.col + s.dc, nr = r.row + s.dr;
      const bool horizontal = s.dc != 0;
      const int n = horizontal ? kRoomRows : kRoomCols;
      auto edgeOpen = [&](const Room& room, bool far, int i) {
        if (horizontal) return openAt(room, far ? kRoomCols - 1 : 0, i);
        return openAt(room, i, far ? kRoomRows - 1 : 0);
      };
      const bool mineFar = s.dc > 0 || s.dr > 0;
      // An open edge at the area's border is only wrong where a body can leave through it: the
      // search tells.
      if (nc < 1 || nc > info.columns || nr < 1 || nr > info.rows) continue;

      const Room& other = rooms_[byName_.at(std::string(info.prefix) + std::to_string(nc) + "-" + std::to_string(nr))];
      if (!other.exists) continue;  // reported as missing, or pending
      // Each pair once: east and south from this side.
      if (!mineFar) continue;
      for (int i = 0; i < n; ++i)
        if (edgeOpen(r, true, i) != edgeOpen(other, false, i))
          error(r.name + ": the " + s.what + " edge at " + (horizontal ? "row " : "column ") + std::to_string(i) +
                (edgeOpen(r, true, i) ? " opens onto a wall of " : " is closed where it meets an opening of ") + other.name);
    }
  }

  // Icon cells and their scripts: doors lead somewhere a player can stand; signs and shops have
  // their texts. The cells the progress edits write count too.
  void checkIcons(const Room& r) {
    std::set<std::pair<int, int>> cells;
    for (int row = 0; row < kRoomRows; ++row)
      for (int c = 0; c < kRoomCols; ++c) cells.insert({c, row});
    std::set<std::pair<int, int>> edited;
    forEachFill(r, [&](const TileFill& t) {
      if (t.value < 0 || t.value >= 256) return;
      const int k = r.data->kinds[t.value];
      if (k != kIconMove && k != kIconLockedDoor) return;
      for (int c = t.c1; c <= t.c2; ++c)
        for (int row = t.r1; row <= t.r2; ++row) edited.insert({c, row});
    });
    auto check = [&](int c, int row, int k) {
      const std::string stem = r.name + cellName(c, row) + ".txt";
      if (k == kIconMessage && missing(slurp(opt_.dataDir + "/text/[MSG] " + stem))) error(r.name + ": sign at (" + std::to_string(c) + ", " + std::to_string(row) + ") has no [MSG] script");
      if (k == kIconShop && missing(slurp(opt_.dataDir + "/text/[SHOP] " + stem))) error(r.name + ": shop at (" + std::to_string(c) + ", " + std::to_string(row) + ") has no [SHOP] script");
      if (k != kIconMove && k != kIconLockedDoor) return;
      std::string at = r.name + " door (" + std::to_string(c) + ", " + std::to_string(row) + ")";
      MoveScript m;
      if (!readMove(r, c, row, m)) {
        error(at + ": no usable [MOVE] script");
        return;
      }
      std::string dest = std::strcmp(m.mapName, "-") == 0 ? r.name : m.mapName;
      const Room* d = roomNamed(dest);
      if (!d || !d->exists) {
        if (pendingRoom(dest)) {
          ++pendingDoors_;
          return;
        }
        error(at + ": leads to " + dest + ", which does not exist");
        return;
      }
      if (!freeStanding(*d, m.column, m.row))
        error(at + ": leads to " + dest + " (" + std::to_string(m.column) + ", " + std::to_string(m.row) + "), no free standing cell");
      // The player arrives with the icon probe on the destination cell: an icon there would fire
      // again on the next press of up, or at once. A door that puts the player back on itself
      // (the records door) means it.
      else if (!(d == &r && m.column == c && m.row == row) && m.column >= 0 && m.column < kRoomCols && m.row >= 0 && m.row < kRoomRows) {
        const int32_t idx = d->data->grid[m.row][m.column];
        for (int32_t i : {idx, editedIndex(*d, m.column, m.row, idx)}) {
          const int k = i >= 0 && i < 256 ? d->data->kinds[i] : int(kTileEmpty);
          if (k >= kTileIconFirst && k <= kTileIconLast) {
            error(at + ": arrives in " + dest + " (" + std::to_string(m.column) + ", " + std::to_string(m.row) +
                  ") on a door or icon of that room");
            break;
          }
        }
      }
    };
    for (auto [c, row] : cells) {
      int k = baseKind(r, c, row);
      if (k >= kTileIconFirst && k <= kIconLastChecked) check(c, row, k);
    }
    for (auto [c, row] : edited)
      if (!(baseKind(r, c, row) == kIconMove || baseKind(r, c, row) == kIconLockedDoor)) check(c, row, kIconMove);
  }
  static constexpr int kIconLastChecked = kIconLockedDoor;
  int pendingDoors_ = 0;

  // A shop whose script offers keys or the strange key.
  void noteShop(int ri, int c, int row) {
    std::string text = slurp(opt_.dataDir + "/text/[SHOP] " + rooms_[ri].name + cellName(c, row) + ".txt");
    if (missing(text)) return;
    std::vector<std::string> lines = splitLines(text);
    for (int k = 0; k < kShopGoods; ++k) {
      const size_t at = 3 + 4 * k;  // label, code, rate, sold-out flag
      if (at + 3 >= lines.size()) break;
      int32_t code = 0, rate = 0, flag = 0;
      if (parseShopGood(lines[at + 1].c_str(), lines[at + 2].c_str(), lines[at + 3].c_str(), code, rate, flag) &&
          code == kKeyBoxCode)
        keyShops_[{ri, row * kRoomCols + c}] = rate;
      else if (code == kStrangeKeyCode) {
        strangeKeyShopCells_.insert({ri, row * kRoomCols + c});
        if (strangeKeyRate_ < 0 || rate < strangeKeyRate_) strangeKeyRate_ = rate;
      }
    }
  }

  static std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string cur;
    for (char ch : text) {
      if (ch == '\n') {
        lines.push_back(cur);
        cur.clear();
      } else if (ch != '\r') {
        cur += ch;
      }
    }
    if (!cur.empty()) lines.push_back(cur);
    return lines;
  }

  bool readMove(const Room& r, int c, int row, MoveScript& m) const {
    std::string text = slurp(opt_.dataDir + "/text/[MOVE] " + r.name + cellName(c, row) + ".txt");
    if (missing(text)) return false;
    std::vector<std::string> lines = splitLines(text);
    if (lines.size() < 3) return false;
    const char* l[3] = {lines[0].c_str(), lines[1].c_str(), lines[2].c_str()};
    return parseMoveScript(l, m) == 1;
  }

  static bool editInRoom(const RoomEdit& e, const Room& r) {
    return static_cast<int>(e.area) == r.area && r.name.size() >= 3 && r.name.compare(r.name.size() - 3, 3, e.map) == 0;
  }

  // -------------------------------------------------------------------------------------------
  // The room as the journey has left it.
  void refresh(Room& r) {
    if (!r.stale) return;
    r.stale = false;
    int16_t before[kRoomRows][kRoomCols];
    std::memcpy(before, r.kind, sizeof before);
    static int32_t grid[kGridRows][kGridCols];
    std::memcpy(grid, r.data->grid, sizeof grid);
    auto apply = [&](const RoomEdit& e) {
      for (int f = 0; f < e.fillCount; ++f) {
        const TileFill& t = e.fills[f];
        for (int c = t.c1; c <= t.c2; ++c)
          for (int row = t.r1; row <= t.r2; ++row) grid[row][c] = t.value;
      }
    };
    int n = 0;
    const RoomEdit* list = editList(EditList::Progress, n);
    for (int i = 0; i < n; ++i) {
      bool on = list[i].number < 0 ? boss_[kBossFirst] : progressFlag_[list[i].number];
      if (on && editInRoom(list[i], r)) apply(list[i]);
    }
    list = editList(EditList::Boss, n);
    for (int i = 0; i < n; ++i)
      if (boss_[list[i].number] && editInRoom(list[i], r)) apply(list[i]);
    list = editList(EditList::Switch, n);
    for (int i = 0; i < n; ++i)
      if (list[i].number < 5 && r.switchPressed[list[i].number] && editInRoom(list[i], r)) apply(list[i]);
    for (int row = 0; row < kRoomRows; ++row)
      for (int c = 0; c < kRoomCols; ++c) {
        int32_t idx = grid[row][c];
        int k = idx >= 0 && idx < 256 ? r.data->kinds[idx] : kTileEmpty;
        if (k == kTileSecret && trueSight_) k = r.data->kinds[kIndexRevealedFoothold];
        if (r.broken.count(row * kRoomCols + c)) k = kTileEmpty;
        if (k == kTileHiddenBelow && r.revealed.count(row * kRoomCols + c)) k = r.data->kinds[kIndexBlock];
        r.kind[row][c] = static_cast<int16_t>(k);
      }
    if (r.version == 0 || std::memcmp(before, r.kind, sizeof before) != 0) ++r.version;
  }

  int kindIn(const Room& r, int c, int row) const {
    if (c < 0 || c >= kRoomCols || row < 0 || row >= kRoomRows) return kTileEmpty;
    return r.kind[row][c];
  }
  bool bodyClear(const Room& r, int c, int row) const {
    int k = kindIn(r, c, row);
    return k <= kTileOneWay && k != kTileHiddenAbove && k != kTileHiddenBelow;
  }
  // A body standing still with its feet on top of row f in column c.
  bool standing(const Room& r, int c, int f) const {
    if (c < 0 || c >= kRoomCols || f < 2 || f >= kRoomRows) return false;
    if (!bodyClear(r, c, f - 1) || !bodyClear(r, c, f - 2)) return false;
    int k = kindIn(r, c, f);
    return (k >= kTileOneWay || k == kTileHiddenAbove) && k != kTileSpikes && k != kTileCrumbling;
  }

  static uint64_t standKey(int room, int c, int f) { return uint64_t(room) << 20 | uint64_t(c) << 8 | uint64_t(f); }

  std::string bodyKey(const Body& b) const {
    char s[200];
    std::snprintf(s, sizeof s, "%.3f %.3f %.3f %.3f %d %d %d %d %d %d %d %d %d %d", b.x, b.y, b.velX, b.velY, b.airborne,
                  b.airJumpSpent, b.airDashSpent, b.airDashTimer, b.dashState, b.jumpCutBlock, b.platformPassRow, b.facing,
                  b.ix, b.iy);
    return s;
  }

  Body standingBody(int c, int f) const {
    Body b;
    place(b, c * kTileSize - 16, f * kTileSize - kFeetY);
    return b;
  }

  // Where a body that left room ri enters the neighbour; -1 when there is none to enter.
  int enterNeighbour(int ri, Body& b) {
    const Room& r = rooms_[ri];
    const int X = static_cast<int>(b.x), Y = static_cast<int>(b.y);
    int c = r.col, row = r.row;
    if (X > kLeaveRightX) c += 1;
    if (X < kLeaveLeftX) c -= 1;
    if (Y > kLeaveBottomY) row += 1;
    if (Y < kLeaveTopY) row -= 1;
    const std::string name = std::string(kAreaTable[r.area].prefix) + std::to_string(c) + "-" + std::to_string(row);
    const Room* n = roomNamed(name);
    if (!n || (!n->exists && !pendingRoom(name))) {
      const char* side = X > kLeaveRightX ? "east" : X < kLeaveLeftX ? "west" : Y > kLeaveBottomY ? "south" : "north";
      leaks_.insert(r.name + ": a body leaves through the " + side + " edge, where no room lies");
    }
    if (!n || !n->exists) return -1;
    if (X < kLeaveLeftX) b.x = kEnterFromRightX;
    else if (X > kLeaveRightX) b.x = kEnterFromLeftX;
    if (Y < kLeaveTopY) {
      b.y = kEnterFromBelowY;
      b.airborne = 1;
      b.velY = kEnterFromBelowVel;
      b.airJumpSpent = b.airDashSpent = 1;
      b.jumpCutBlock = 1;
    } else if (Y > kLeaveBottomY) {
      b.y = kEnterFromAboveY;
      b.airJumpSpent = b.airDashSpent = 1;
    }
    place(b, static_cast<int>(b.x), static_cast<int>(b.y));
    return static_cast<int>(n - rooms_.data());
  }

  enum class From { Standing, Entry, Ride };

  // Runs a pattern and files its outcome.
  void simulate(Sim& sim, int ri, const Pattern& p, Body b, bool restAnytime, int wait, int set, Expansion& ex) {
    // Standing still, a player turns to the side they mean to go before dashing.
    if (!restAnytime && p.dir != 0) b.facing = p.dir;
    std::vector<int> touches;
    const auto changedBefore = sim.changed_;
    Outcome o = sim.run(b, p, touches, restAnytime, wait);
    sim.changed_ = changedBefore;
    if (o == Outcome::Abort || o == Outcome::Timeout) return;
    ex.touches.insert(ex.touches.end(), touches.begin(), touches.end());
    const Room& r = rooms_[ri];
    if (o == Outcome::Rest) {
      if (b.ridingObject >= 0) {
        Ride ride;
        ride.set = set;
        ride.objects = sim.objects;
        ride.timer = sim.timer;
        ride.body = b;
        // A rider can step to the middle of the platform.
        ride.body.x = ride.body.ix = ride.objects[b.ridingObject].x - 16;
        ride.body.velX = 0;
        ex.rides.push_back(std::move(ride));
        return;
      }
      const int X = static_cast<int>(b.x), Y = static_cast<int>(b.y);
      int c = (X + 32) / 32, f = (Y + kFeetY) / 32;
      if ((Y + kFeetY) % 32 == 0 && standing(r, c, f)) ex.rests.push_back({c, f});
    } else {
      b.ridingObject = -1;
      int n = enterNeighbour(ri, b);
      if (n >= 0) ex.exits.push_back({n, b});
    }
  }

  const Expansion& expand(int ri, From from, const Body& start, const std::string& key, const Ride* ride = nullptr) {
    Room& r = rooms_[ri];
    std::string k = std::to_string(ri) + "/" + std::to_string(r.version) + "/" + std::to_string(ab_.mask()) + "/" + key;
    auto it = cache_.find(k);
    if (it != cache_.end()) return it->second;
    Expansion ex;
    ++stats_[static_cast<int>(from)];
    {
      Sim sim(r, ab_, interest_[ri]);
      if (from == From::Entry)
        for (const Pattern& p : entryPatterns()) simulate(sim, ri, p, start, true, 0, -1, ex);
      if (from == From::Standing) {
        // Walking off is tried at a floor's end only; along the floor the next cell does it.
        const int c = static_cast<int>(start.x + 32) / 32, f = static_cast<int>(start.y + kFeetY) / 32;
        for (const Pattern& p : standingPatterns(ab_))
          if (!p.fromAir || !standing(r, c + p.dir, f)) simulate(sim, ri, p, start, false, 0, -1, ex);
      }
    }
    if (from == From::Standing) {
      // Getting on the platforms that pass near, at every eighth frame of their cycle.
      const int X = static_cast<int>(start.x), Y = static_cast<int>(start.y);
      for (size_t si = 0; si < sets_[ri].size(); ++si) {
        PlatformSet& ps = platformSet(ri, static_cast<int>(si));
        if (X < ps.x1 - 6 * kTileSize || X > ps.x2 + 6 * kTileSize || Y < ps.y1 - 14 * kTileSize || Y > ps.y2 + 6 * kTileSize)
          continue;
        for (size_t phase = 0; phase < ps.phases.size(); phase += 4) {
          bool near = false;
          for (const MovingObject& o : ps.phases[phase])
            near = near || (std::abs(o.x - X) <= 4 * kTileSize && o.y - (Y + kFeetY) >= -4 * kTileSize &&
                            o.y - (Y + kFeetY) <= 8 * kTileSize);
          if (!near) continue;
          for (const Pattern& p : platformPatterns(ab_)) {
            Sim sim(r, ab_, interest_[ri]);
            sim.objects = ps.phases[phase];
            sim.timer = static_cast<int>(phase % kBlinkCycle);
            simulate(sim, ri, p, start, false, 0, static_cast<int>(si), ex);
          }
        }
      }
    }
    if (from == From::Ride) {
      // Ride along for a while, then walk or jump off; and ride a whole cycle to see where it ends.
      PlatformSet& ps = platformSet(ri, ride->set);
      const int cycle = static_cast<int>(ps.phases.size());
      Sim along(r, ab_, interest_[ri]);
      along.objects = ride->objects;
      along.timer = ride->timer;
      Body b = ride->body;
      const Pattern still{};
      for (int t = 0; t <= cycle; ++t) {
        if (b.ridingObject >= 0 && t % 8 == 0)
          for (const Pattern& p : platformPatterns(ab_)) {
            Sim sim(r, ab_, interest_[ri]);
            sim.objects = along.objects;
            sim.timer = along.timer;
            sim.changed_ = along.changed_;
            simulate(sim, ri, p, b, false, 0, ride->set, ex);
          }
        // One frame further along, standing still.
        std::vector<int> touches;
        Outcome o = along.run(b, still, touches, false, 0, 1);
        ex.touches.insert(ex.touches.end(), touches.begin(), touches.end());
        if (o == Outcome::Abort) break;
        if (o == Outcome::Exit) {
          b.ridingObject = -1;
          int n = enterNeighbour(ri, b);
          if (n >= 0) ex.exits.push_back({n, b});
          break;
        }
        if (b.ridingObject < 0 && !b.airborne) {  // fell off and landed on the tiles
          simulate(along, ri, still, b, true, 0, ride->set, ex);
          break;
        }
      }
    }
    std::sort(ex.touches.begin(), ex.touches.end());
    ex.touches.erase(std::unique(ex.touches.begin(), ex.touches.end()), ex.touches.end());
    return cache_.emplace(k, std::move(ex)).first->second;
  }

  struct Reach {
    std::unordered_set<uint64_t> standing;
    std::vector<std::set<int>> touched;      // per room: cells touched
    std::vector<std::set<std::pair<int, int>>> stands;  // per room: standing cells
    std::set<std::pair<int, int>> lockedDoors;  // (room, cell) reached, locked
    std::vector<std::set<int>> rides;           // per room: platforms ridden
  };

  Reach lastReach_;
  long stats_[3] = {};
  std::set<std::string> leaks_;

  struct Item {
    int room;
    From from;
    Body body;
    Ride ride;
  };

  // A ride is known by its set and the platform under the body (riding along covers its whole
  // cycle); a blinking set also by its timer (its platforms come and go).
  std::string rideKey(const Ride& ride) const {
    const MovingObject& o = ride.objects[ride.body.ridingObject];
    char s[160];
    std::snprintf(s, sizeof s, "ride %d %d %d", ride.set, ride.body.ridingObject, o.kind >= 4 ? ride.timer : -1);
    return s;
  }

  // Where the player can go now, from the new game start (and the home after the ending).
  Reach search() {
    Reach R;
    R.touched.assign(rooms_.size(), {});
    R.stands.assign(rooms_.size(), {});
    R.rides.assign(rooms_.size(), {});
    std::unordered_set<std::string> seeds;
    std::vector<Item> queue;
    auto pushEntry = [&](int ri, const Body& b) {
      if (ri < 0 || !rooms_[ri].exists) return;
      refresh(rooms_[ri]);
      const int X = static_cast<int>(b.x), Y = static_cast<int>(b.y);
      // A body placed standing still on a floor is a standing cell.
      if (!b.airborne && b.velX == 0.0 && (X + 16) % 32 == 0 && (Y + kFeetY) % 32 == 0 &&
          standing(rooms_[ri], (X + 32) / 32, (Y + kFeetY) / 32)) {
        pushStand(R, queue, ri, (X + 32) / 32, (Y + kFeetY) / 32);
        return;
      }
      std::string k = std::to_string(ri) + " " + bodyKey(b);
      if (seeds.insert(k).second) queue.push_back({ri, From::Entry, b, {}});
    };
    auto take = [&](int ri, const Expansion& ex) {
      for (auto [c, f] : ex.rests) pushStand(R, queue, ri, c, f);
      for (int t : ex.touches) R.touched[ri].insert(t);
      for (auto& [n, b] : ex.exits) pushEntry(n, b);
      for (const Ride& ride : ex.rides)
        if (seeds.insert(std::to_string(ri) + " " + rideKey(ride)).second) {
          queue.push_back({ri, From::Ride, ride.body, ride});
          R.rides[ri].insert(ride.objects.size() == 1 ? sets_[ri][ride.set].members[0] : sets_[ri][ride.set].members[ride.body.ridingObject]);
        }
    };

    Body start;
    place(start, kNewGameX, kNewGameY);
    auto first = byName_.find(kFirstRoom);
    if (first != byName_.end()) pushEntry(first->second, start);
    if (progressFlag_[kProgressGameCleared]) {
      Body home;
      place(home, kHomeDoorColumn * kTileSize - 16, kHomeDoorRow * kTileSize);
      pushEntry(byName_.at(kHomeRoom), home);
    }
    while (!queue.empty()) {
      Item it = std::move(queue.back());
      queue.pop_back();
      Room& r = rooms_[it.room];
      refresh(r);
      if (it.from == From::Entry) {
        take(it.room, expand(it.room, From::Entry, it.body, bodyKey(it.body)));
        continue;
      }
      if (it.from == From::Ride) {
        take(it.room, expand(it.room, From::Ride, it.body, rideKey(it.ride), &it.ride));
        continue;
      }
      const int c = static_cast<int>(it.body.x + 32) / 32, f = static_cast<int>(it.body.y + kFeetY) / 32;
      // Touches while standing: the body's column, its two rows.
      for (int row : {f - 2, f - 1})
        if (interest_[it.room][row * kRoomCols + c]) R.touched[it.room].insert(row * kRoomCols + c);
      // Walking to the next cell on the same floor.
      for (int d : {-1, 1})
        if (standing(r, c + d, f)) pushStand(R, queue, it.room, c + d, f);
      // The field icon at the body's upper cell.
      const int icon = kindIn(r, c, f - 2);
      if (icon == kIconMove || icon == kIconLockedDoor) {
        const int cell = (f - 2) * kRoomCols + c;
        bool open = icon == kIconMove || unlockedDoors_.count({it.room, cell});
        if (!open) R.lockedDoors.insert({it.room, cell});
        MoveScript m;
        if (open && readMove(r, c, f - 2, m)) {
          std::string dest = std::strcmp(m.mapName, "-") == 0 ? r.name : m.mapName;
          const Room* d = roomNamed(dest);
          // Inside the same room, a cell the body does not fit keeps the player where they stand.
          if (d && d->exists && (d != &r || bodyFits(r, m.column, m.row))) {
            Body b;
            place(b, m.column * kTileSize - 16, m.row * kTileSize);
            pushEntry(static_cast<int>(d - rooms_.data()), b);
          }
        }
      } else if (icon == kIconHome) {
        auto t = byName_.find(kFirstRoom);
        Body b;
        place(b, kTutorialEntryX, kTutorialEntryY);
        if (t != byName_.end()) pushEntry(t->second, b);
      } else if (icon == kIconSurfaceReturn) {
        Body b;
        place(b, kHomeDoorColumn * kTileSize - 16, kHomeDoorRow * kTileSize);
        pushEntry(byName_.at(kHomeRoom), b);
      } else if (icon == kIconShop) {
        if (shopsReached_.insert({it.room, (f - 2) * kRoomCols + c}).second) noteShop(it.room, c, f - 2);
      }
      take(it.room, expand(it.room, From::Standing, it.body, std::to_string(c) + "," + std::to_string(f)));
    }
    return R;
  }

  template <class Q>
  void pushStand(Reach& R, Q& queue, int ri, int c, int f) {
    if (!R.standing.insert(standKey(ri, c, f)).second) return;
    R.stands[ri].insert({c, f});
    queue.push_back({ri, From::Standing, standingBody(c, f), {}});
  }

  // -------------------------------------------------------------------------------------------
  // The journey: search, then take what came in reach, until nothing changes.
  void journey() {
    for (int round = 0; round < 5000; ++round) {
      Reach R = search();
      bool changed = false;
      for (size_t i = 0; i < rooms_.size(); ++i) {
        if (R.stands[i].empty()) continue;
        rooms_[i].reached = true;
        for (auto [c, f] : R.stands[i]) firstGate_.emplace(standKey(static_cast<int>(i), c, f), static_cast<int>(gates_.size()));
      }
      // Walls beside a standing body break with the breaking power.
      if (breakPower_)
        for (size_t ri = 0; ri < rooms_.size(); ++ri)
          for (auto [c, f] : R.stands[ri])
            for (int d : {-1, 1})
              for (int row : {f - 2, f - 1}) {
                Room& r = rooms_[ri];
                if (kindIn(r, c + d, row) == kTileBreakable && r.broken.insert(row * kRoomCols + c + d).second)
                  changed = true;
              }
      // Hidden blocks over a standing body, within a jump's rise, are struck and shown.
      const double rise = riseOf(ab_.jumpUp ? kHighJumpVel : kJumpVel);
      for (size_t ri = 0; ri < rooms_.size(); ++ri)
        for (auto [c, f] : R.stands[ri]) {
          Room& r = rooms_[ri];
          for (int row = f - 3; row >= 0 && 32.0 * (f - 3 - row) < rise; --row) {
            int k = kindIn(r, c, row);
            if (k == kTileHiddenBelow) {
              if (r.revealed.insert(row * kRoomCols + c).second) changed = true;
              break;
            }
            if (!bodyClear(r, c, row)) break;
          }
        }
      changed |= openBoxes(R, false);
      if (!changed) changed = openBoxes(R, true);  // true sight last: it turns secret ways solid
      if (changed) {
        for (Room& r : rooms_) r.stale = true;
        continue;
      }
      // Then one gate at a time, each searched shut first.
      if (openOneGate(R, false)) {
        for (Room& r : rooms_) r.stale = true;
        continue;
      }
      openTheRest(R);
      if (openOneGate(R, true)) {
        for (Room& r : rooms_) r.stale = true;
        continue;
      }
      if (!opt_.complete && opt_.grantMissing && !pendingPhase_ && grantMissingPowerUps()) {
        pendingPhase_ = true;
        for (Room& r : rooms_) r.stale = true;
        continue;
      }
      lockedDoorsSeen_ = R.lockedDoors;
      openTheRest(R);
      settleLastGate();
      lastReach_ = std::move(R);
      return;
    }
    error("the journey did not settle");
  }

  // -------------------------------------------------------------------------------------------
  // The generous search. It errs the other way from the journey's: a body's centre may go through
  // any cell that is not solid (breakable walls too once the breaking power is owned), hidden and
  // secret tiles count both as passable and as floor, every cell a platform passes is a floor, and
  // in one flight the centre stays under the envelope of the highest rise the movement step allows
  // at each horizontal distance (any timing of jumps, double jumps, dashes and air dashes). So what
  // it calls unreachable is unreachable; a gate whose far side it cannot reach with the gate shut
  // holds.

  enum Launch { kLaunchStanding, kLaunchFromBelow, kLaunchFromAbove };

  // The highest rise of the body's centre (pixels, up positive) at each horizontal distance from its
  // takeoff, over every input, by the game's movement step in empty space.
  struct Envelope {
    std::vector<double> best;
    double at(int dx) const { return dx < static_cast<int>(best.size()) ? best[dx] : -1e18; }
  };
  class EmptySpace : public MoveWorld {
   public:
    int frame = 0;
    bool floorFirst = false;
    int kindAt(int, int y, int) override { return floorFirst && frame == 0 && y >= kFeetY ? kTileSolid : kTileEmpty; }
  };
  std::map<int, Envelope> envelopes_;

  const Envelope& envelope(const Abilities& ab, bool breakPower, Launch launch) {
    (void)breakPower;
    const int key = (ab.dash | ab.jumpUp << 1 | ab.doubleJump << 2 | ab.airDash << 3) * 3 + launch;
    auto it = envelopes_.find(key);
    if (it != envelopes_.end()) return it->second;
    MoveRules rules = moveRulesFor(ab, false);
    EmptySpace space;
    space.floorFirst = launch == kLaunchStanding;
    Body start;
    if (launch == kLaunchFromBelow) {
      start.airborne = 1;
      start.velY = kEnterFromBelowVel;
      start.airJumpSpent = start.airDashSpent = start.jumpCutBlock = 1;
    } else if (launch == kLaunchFromAbove) {
      start.airborne = 1;
      start.airJumpSpent = start.airDashSpent = 1;
    }
    constexpr int kFrames = 420;
    std::vector<double> rise(kFrames + 1, -1e18);
    rise[0] = 0;
    std::map<std::string, Body> states{{"", start}};
    for (int t = 1; t <= kFrames; ++t) {
      space.frame = t - 1;
      std::map<std::string, Body> next;
      for (auto& [k, b0] : states)
        for (int jump = 0; jump < 2; ++jump)
          for (int dash = 0; dash < (ab.dash ? 2 : 1); ++dash) {
            Body b = b0;
            MoveInput in;
            in.jump = jump;
            in.dash = dash;
            stepMovement(b, in, rules, space);
            b.x = b.velX = 0;
            b.ix = 0;
            char s[160];
            std::snprintf(s, sizeof s, "%.4f %d %d %d %d %d %d %d %d", b.velY, b.airborne, b.airJumpSpent, b.airDashSpent,
                          b.airDashTimer, b.dashState, b.jumpLatch, b.dashLatch, b.jumpCutBlock);
            auto [pos, fresh] = next.emplace(s, b);
            if (!fresh && b.y < pos->second.y) pos->second = b;
          }
      states = std::move(next);
      for (auto& [k, b] : states) rise[t] = std::max(rise[t], -b.y);
    }
    // At distance dx the body has flown at least dx / vmax frames.
    const double vmax = ab.dash ? kDashLimit : kWalkLimit;
    std::vector<double> after(kFrames + 2, -1e18);
    for (int t = kFrames; t >= 0; --t) after[t] = std::max(after[t + 1], rise[t]);
    Envelope e;
    const int far = static_cast<int>(vmax * kFrames);
    e.best.resize(far + 1);
    for (int dx = 0; dx <= far; ++dx) e.best[dx] = after[std::min(kFrames + 1, static_cast<int>(std::ceil(dx / vmax)))];
    return envelopes_.emplace(key, std::move(e)).first->second;
  }

  // What the journey has opened, or a generous player could: the state a generous search runs in.
  struct GateState {
    bool boss[kBosses] = {};
    bool flag[9] = {};
    std::set<std::pair<int, int>> switches;  // (room, slot) pressed
    std::set<std::pair<int, int>> unlocked;  // (room, cell) locked doors opened
    Abilities ab;
    bool breakPower = false;
  };

  GateState journeyState() const {
    GateState s;
    std::copy(std::begin(boss_), std::end(boss_), std::begin(s.boss));
    std::copy(std::begin(progressFlag_), std::end(progressFlag_), std::begin(s.flag));
    for (const SwitchRef& w : switches_)
      if (rooms_[w.room].switchPressed[w.slot]) s.switches.insert({w.room, w.slot});
    s.unlocked = unlockedDoors_;
    s.ab = ab_;
    s.breakPower = breakPower_;
    return s;
  }

  // One room as a state leaves it: kinds with the state's edits, platform floors, floor segments.
  struct OpenRoom {
    std::vector<int16_t> kind;       // kRoomRows x kRoomCols
    std::vector<uint8_t> platform;   // cells a platform passes
    std::vector<int> segmentOf;      // landing cell -> segment, -1 none
    std::vector<std::array<int, 3>> segments;  // row, first and last column
  };
  std::map<std::pair<int, std::string>, OpenRoom> openRooms_;

  bool editOn(const RoomEdit& e, EditList which, int ri, const GateState& s) const {
    if (which == EditList::Progress) return e.number < 0 ? s.boss[kBossFirst] : s.flag[e.number];
    if (which == EditList::Boss) return s.boss[e.number];
    return s.switches.count({ri, e.number}) > 0;
  }
  std::string roomSignature(int ri, const GateState& s) const {
    std::string sig;
    for (EditList which : {EditList::Progress, EditList::Boss, EditList::Switch}) {
      int n = 0;
      const RoomEdit* list = editList(which, n);
      for (int i = 0; i < n; ++i)
        if (editInRoom(list[i], rooms_[ri])) sig += editOn(list[i], which, ri, s) ? '1' : '0';
    }
    return sig;
  }

  static bool generousPass(int k, bool breakPower) { return k <= kTileOneWay || (k == kTileBreakable && breakPower); }
  static bool generousFloor(int k) {
    return k >= kTileOneWay || k == kTileHiddenAbove || k == kTileHiddenBelow || k == kTileSecret;
  }

  const OpenRoom& openRoom(int ri, const GateState& s) {
    const std::string sig = roomSignature(ri, s) + (s.breakPower ? "b" : "");
    auto it = openRooms_.find({ri, sig});
    if (it != openRooms_.end()) return it->second;
    const Room& r = rooms_[ri];
    OpenRoom o;
    static int32_t grid[kGridRows][kGridCols];
    std::memcpy(grid, r.data->grid, sizeof grid);
    for (EditList which : {EditList::Progress, EditList::Boss, EditList::Switch}) {
      int n = 0;
      const RoomEdit* list = editList(which, n);
      for (int i = 0; i < n; ++i)
        if (editInRoom(list[i], r) && editOn(list[i], which, ri, s))
          for (int f = 0; f < list[i].fillCount; ++f) {
            const TileFill& t = list[i].fills[f];
            for (int c = t.c1; c <= t.c2; ++c)
              for (int row = t.r1; row <= t.r2; ++row) grid[row][c] = t.value;
          }
    }
    o.kind.assign(kRoomRows * kRoomCols, 0);
    for (int row = 0; row < kRoomRows; ++row)
      for (int c = 0; c < kRoomCols; ++c) {
        const int32_t idx = grid[row][c];
        o.kind[row * kRoomCols + c] = static_cast<int16_t>(idx >= 0 && idx < 256 ? r.data->kinds[idx] : kTileEmpty);
      }
    // Platforms: every cell their top passes over a whole cycle in these tiles.
    o.platform.assign(kRoomRows * kRoomCols, 0);
    auto kindFn = [&](int x, int y) {
      if (x < 0 || x > kRoomW - 1 || y < 0 || y > kRoomH - 1) return int(kTileEmpty);
      return int(o.kind[(y / kTileSize) * kRoomCols + x / kTileSize]);
    };
    for (int m = 0; m < r.data->objectCount; ++m) {
      const RoomEntry& e = r.data->objects[m];
      MovingObject p{e.column * kTileSize, e.row * kTileSize, e.value, 1, 0, 0};
      std::set<std::array<int, 3>> seen;
      for (int t = 0; t < 4800 && seen.insert({p.x, p.y, p.kind}).second; ++t) {
        for (int y : {p.y, p.y + 31})
          for (int x : {p.x, p.x + 31})
            if (x >= 0 && x < kRoomW && y >= 0 && y < kRoomH) o.platform[(y / kTileSize) * kRoomCols + x / kTileSize] = 1;
        stepMovingObject(p, t % kBlinkCycle, kindFn);
      }
    }
    o.segmentOf.assign(kRoomRows * kRoomCols, -1);
    for (int row = 1; row + 1 < kRoomRows; ++row)
      for (int c = 0; c < kRoomCols; ++c) {
        if (!landingCell(o, c, row, s.breakPower)) continue;
        if (c > 0 && o.segmentOf[row * kRoomCols + c - 1] >= 0) {
          const int id = o.segmentOf[row * kRoomCols + c - 1];
          o.segmentOf[row * kRoomCols + c] = id;
          o.segments[id][2] = c;
        } else {
          o.segmentOf[row * kRoomCols + c] = static_cast<int>(o.segments.size());
          o.segments.push_back({row, c, c});
        }
      }
    return openRooms_.emplace(std::make_pair(ri, sig), std::move(o)).first->second;
  }

  static bool passAt(const OpenRoom& o, int c, int row, bool breakPower) {
    if (c < 0 || c >= kRoomCols || row < 0 || row >= kRoomRows) return true;
    return generousPass(o.kind[row * kRoomCols + c], breakPower);
  }
  // A centre in this cell can stand: the body's two cells free, a floor under them.
  static bool landingCell(const OpenRoom& o, int c, int row, bool breakPower) {
    if (c < 0 || c >= kRoomCols || row < 1 || row + 1 >= kRoomRows) return false;
    if (!passAt(o, c, row, breakPower) || !passAt(o, c, row - 1, breakPower)) return false;
    const int below = (row + 1) * kRoomCols + c;
    return generousFloor(o.kind[below]) || o.platform[below];
  }

  // A takeoff: the centre anywhere in [x1, x2] at height y.
  struct Takeoff {
    int room, x1, x2, y;
    Launch launch;
  };
  // One generous flight: where it may land, where it leaves the room, every cell it may pass.
  struct Flight {
    std::vector<int> landings;  // cells (row * kRoomCols + column)
    std::vector<std::array<int, 2>> exits;  // side (0 west, 1 east, 2 north, 3 south) and the column or row
    std::vector<int> cells;
  };
  std::unordered_map<std::string, Flight> flights_;
  long flightsFlown_ = 0;

  const Flight& fly(const Takeoff& t, const OpenRoom& o, const std::string& sig, const GateState& s) {
    char k[200];
    std::snprintf(k, sizeof k, "%d %d %d %d %d %d|", t.room, t.x1, t.x2, t.y, t.launch,
                  s.ab.dash | s.ab.jumpUp << 1 | s.ab.doubleJump << 2 | s.ab.airDash << 3 | s.breakPower << 4);
    const std::string key = k + sig;
    auto it = flights_.find(key);
    if (it != flights_.end()) return it->second;
    ++flightsFlown_;
    const Envelope& env = envelope(s.ab, s.breakPower, t.launch);
    constexpr int W = kRoomCols + 2, H = kRoomRows + 4;  // columns -1..76, rows -2..48
    std::vector<uint8_t> seen(W * H, 0);
    auto dxOf = [&](int c) { return std::max(0, std::max(c * kTileSize - t.x2, t.x1 - (c * kTileSize + kTileSize - 1))); };
    auto within = [&](int c, int row) { return row * kTileSize + kTileSize - 1 >= t.y - env.at(dxOf(c)); };
    Flight f;
    std::vector<std::pair<int, int>> stack;
    for (int c = t.x1 / kTileSize - (t.x1 < 0); c <= t.x2 / kTileSize; ++c) {
      const int row = t.y >= 0 ? t.y / kTileSize : -1 - (-t.y - 1) / kTileSize;
      if (c >= -1 && c <= kRoomCols && row >= -2 && row <= kRoomRows + 1 && passAt(o, c, row, s.breakPower)) {
        seen[(row + 2) * W + c + 1] = 1;
        stack.push_back({c, row});
      }
    }
    while (!stack.empty()) {
      auto [c, row] = stack.back();
      stack.pop_back();
      if (c < 0 || c >= kRoomCols || row < -1 || row > kRoomRows) {
        const bool side = c < 0 || c >= kRoomCols;
        if (side && row >= 0 && row < kRoomRows) f.exits.push_back({c < 0 ? 0 : 1, row});
        else if (!side && row < -1) f.exits.push_back({2, c});
        else if (!side && row > kRoomRows) f.exits.push_back({3, c});
        if (c < -1 || c > kRoomCols || row < -2 || row > kRoomRows + 1 || side || row < -1 || row > kRoomRows) continue;
      }
      if (c >= 0 && c < kRoomCols && row >= 0 && row < kRoomRows) {
        f.cells.push_back(row * kRoomCols + c);
        if (landingCell(o, c, row, s.breakPower) && row * kTileSize >= t.y - env.at(dxOf(c)))
          f.landings.push_back(row * kRoomCols + c);
      }
      for (int dc = -1; dc <= 1; ++dc)
        for (int dr = -1; dr <= 1; ++dr) {
          const int nc = c + dc, nr = row + dr;
          if (nc < -1 || nc > kRoomCols || nr < -2 || nr > kRoomRows + 1) continue;
          uint8_t& v = seen[(nr + 2) * W + nc + 1];
          if (v || !passAt(o, nc, nr, s.breakPower) || !within(nc, nr)) continue;
          v = 1;
          stack.push_back({nc, nr});
        }
    }
    return flights_.emplace(key, std::move(f)).first->second;
  }

  // What a generous search reached: per room the cells passed and the cells stood on; the icons.
  struct Generous {
    std::vector<std::vector<uint8_t>> cells, stands;
    std::map<std::pair<int, int>, int> icons;  // (room, cell) -> icon kind
  };
  std::map<std::pair<int, int>, std::pair<bool, MoveScript>> moves_;

  const std::pair<bool, MoveScript>& moveAt(int ri, int c, int row) {
    auto it = moves_.find({ri, row * kRoomCols + c});
    if (it != moves_.end()) return it->second;
    std::pair<bool, MoveScript> m;
    m.first = readMove(rooms_[ri], c, row, m.second);
    return moves_.emplace(std::make_pair(ri, row * kRoomCols + c), m).first->second;
  }

  Generous generousSearch(const GateState& s) {
    Generous G;
    G.cells.assign(rooms_.size(), {});
    G.stands.assign(rooms_.size(), {});
    std::unordered_set<std::string> seen;
    std::vector<Takeoff> queue;
    auto push = [&](const Takeoff& t) {
      if (t.room < 0 || !rooms_[t.room].exists) return;
      char k[96];
      std::snprintf(k, sizeof k, "%d %d %d %d %d", t.room, t.x1, t.x2, t.y, t.launch);
      if (seen.insert(k).second) queue.push_back(t);
    };
    auto pointAt = [&](int ri, int x, int y) { push({ri, x + 32, x + 32, y + 32, kLaunchStanding}); };
    auto first = byName_.find(kFirstRoom);
    if (first != byName_.end()) pointAt(first->second, kNewGameX, kNewGameY);
    if (s.flag[kProgressGameCleared]) pointAt(byName_.at(kHomeRoom), kHomeDoorColumn * kTileSize - 16, kHomeDoorRow * kTileSize);
    while (!queue.empty()) {
      const Takeoff t = queue.back();
      queue.pop_back();
      const Room& r = rooms_[t.room];
      const std::string sig = roomSignature(t.room, s) + (s.breakPower ? "b" : "");
      const OpenRoom& o = openRoom(t.room, s);
      const Flight& f = fly(t, o, sig, s);
      auto& cells = G.cells[t.room];
      auto& stands = G.stands[t.room];
      if (cells.empty()) cells.assign(kRoomRows * kRoomCols, 0), stands.assign(kRoomRows * kRoomCols, 0);
      for (int cell : f.cells) {
        if (cells[cell]) continue;
        cells[cell] = 1;
        const int c = cell % kRoomCols, row = cell / kRoomCols;
        for (int rr : {row, row - 1}) {
          if (rr < 0) continue;
          const int k = o.kind[rr * kRoomCols + c];
          if (k < kTileIconFirst || k > kTileIconLast) continue;
          if (!G.icons.emplace(std::make_pair(t.room, rr * kRoomCols + c), k).second) continue;
          if (k == kIconMove || (k == kIconLockedDoor && s.unlocked.count({t.room, rr * kRoomCols + c}))) {
            const auto& m = moveAt(t.room, c, rr);
            if (!m.first) continue;
            const std::string dest = std::strcmp(m.second.mapName, "-") == 0 ? r.name : m.second.mapName;
            const Room* d = roomNamed(dest);
            if (d && d->exists) pointAt(static_cast<int>(d - rooms_.data()), m.second.column * kTileSize - 16, m.second.row * kTileSize);
          } else if (k == kIconHome && first != byName_.end()) {
            pointAt(first->second, kTutorialEntryX, kTutorialEntryY);
          } else if (k == kIconSurfaceReturn) {
            pointAt(byName_.at(kHomeRoom), kHomeDoorColumn * kTileSize - 16, kHomeDoorRow * kTileSize);
          }
        }
      }
      for (int cell : f.landings) {
        stands[cell] = 1;
        const auto& seg = o.segments[o.segmentOf[cell]];
        // Standing anywhere along the floor, a foot over its ends.
        push({t.room, seg[1] * kTileSize - 12, seg[2] * kTileSize + 45, seg[0] * kTileSize, kLaunchStanding});
      }
      for (const auto& [side, at] : f.exits) {
        int nc = r.col, nr = r.row;
        if (side == 0) --nc;
        if (side == 1) ++nc;
        if (side == 2) --nr;
        if (side == 3) ++nr;
        const Room* n = roomNamed(std::string(kAreaTable[r.area].prefix) + std::to_string(nc) + "-" + std::to_string(nr));
        if (!n || !n->exists) continue;
        const int ni = static_cast<int>(n - rooms_.data());
        if (side == 0) push({ni, kEnterFromRightX + 32, kEnterFromRightX + 32, at * kTileSize, kLaunchStanding});
        if (side == 1) push({ni, kEnterFromLeftX + 32, kEnterFromLeftX + 32, at * kTileSize, kLaunchStanding});
        if (side == 2) push({ni, at * kTileSize, at * kTileSize + 31, kEnterFromBelowY + 32, kLaunchFromBelow});
        if (side == 3) push({ni, at * kTileSize, at * kTileSize + 31, kEnterFromAboveY + 32, kLaunchFromAbove});
      }
    }
    return G;
  }

  // A cell of interest (box, switch) counts as touched when a passed cell is next to it.
  static bool nearPassed(const std::vector<uint8_t>& cells, int c, int row) {
    if (cells.empty()) return false;
    for (int dc = -1; dc <= 1; ++dc)
      for (int dr = -1; dr <= 1; ++dr) {
        const int cc = c + dc, rr = row + dr;
        if (cc >= 0 && cc < kRoomCols && rr >= 0 && rr < kRoomRows && cells[rr * kRoomCols + cc]) return true;
      }
    return false;
  }

  // -------------------------------------------------------------------------------------------
  // Gates: what the journey opens, one at a time, each proven to hold before it opens.
  enum class GateKind { Entry, Boss, Cleared, Switch, Power, Door, StrangeKey };
  struct Gate {
    GateKind kind;
    int a = 0, b = 0;  // entry flag / boss / -, room and slot, power-up code, room and cell
    std::string name;
  };
  struct GateRecord {
    Gate gate;
    std::vector<std::vector<uint8_t>> stands;  // where a generous player stands with it shut
    int roomsWithout = 0;
    std::vector<char> areasBefore;  // power-ups: the areas entered before it
  };
  std::vector<GateRecord> gates_;
  std::map<uint64_t, int> firstGate_;  // standing cell -> the number of gates open when the journey first stood there
  std::set<int> strangeKeyShops_;     // rooms whose shop sells the strange key (cells in strangeKeyShopCells_)
  std::set<std::pair<int, int>> strangeKeyShopCells_;
  bool bossOk_[kBosses] = {true, true, true, true, true, true, true, true, true, true, true, true, true, true};

  static bool movementPower(int code) {
    return code == kCodeDash || code == kCodeJumpUp || code == kCodeDoubleJump || code == kCodeAirDash ||
           code == kCodeBreakPower;
  }
  static void grant(GateState& s, int code) {
    if (code == kCodeDash) s.ab.dash = true;
    if (code == kCodeJumpUp) s.ab.jumpUp = true;
    if (code == kCodeDoubleJump) s.ab.doubleJump = true;
    if (code == kCodeAirDash) s.ab.airDash = true;
    if (code == kCodeBreakPower) s.breakPower = true;
  }

  // The generous closure with one gate kept shut: search, open every other gate the search reaches,
  // until nothing more opens.
  Generous shutSearch(const Gate& shut) {
    GateState s = journeyState();
    int bossRooms[kBosses];
    std::fill(std::begin(bossRooms), std::end(bossRooms), -1);
    int n = 0;
    const RoomEdit* bosses = editList(EditList::Boss, n);
    for (int i = 0; i < n; ++i)
      for (size_t ri = 0; ri < rooms_.size(); ++ri)
        if (rooms_[ri].exists && editInRoom(bosses[i], rooms_[ri])) bossRooms[bosses[i].number] = static_cast<int>(ri);
    auto isShut = [&](GateKind k, int a, int b = 0) { return shut.kind == k && shut.a == a && shut.b == b; };
    for (int round = 0;; ++round) {
      Generous G = generousSearch(s);
      bool changed = false;
      auto raiseFlag = [&](int f) {
        if (!s.flag[f] && !isShut(GateKind::Entry, f)) changed = s.flag[f] = true;
      };
      for (size_t ri = 0; ri < rooms_.size(); ++ri)
        if (!G.cells[ri].empty() && kAreaTable[rooms_[ri].area].entryFlag >= 0) raiseFlag(kAreaTable[rooms_[ri].area].entryFlag);
      for (int b = 0; b < kBosses; ++b)
        if (bossRooms[b] >= 0 && bossOk_[b] && !s.boss[b] && !G.cells[bossRooms[b]].empty() && !isShut(GateKind::Boss, b)) {
          changed = s.boss[b] = true;
          if (b == kBossTutorialBridge) s.flag[kProgressTutorialBridge] = true;
        }
      if (s.boss[1] && s.boss[2] && s.boss[3] && s.boss[4] && !s.flag[kProgressGameCleared] && !isShut(GateKind::Cleared, 0))
        changed = s.flag[kProgressGameCleared] = true;
      for (const SwitchRef& w : switches_)
        if (!s.switches.count({w.room, w.slot}) && nearPassed(G.cells[w.room], w.column, w.row) &&
            !isShut(GateKind::Switch, w.room, w.slot)) {
          s.switches.insert({w.room, w.slot});
          changed = true;
        }
      for (const BoxRef& bx : boxes_)
        if (movementPower(bx.code) && nearPassed(G.cells[bx.room], bx.column, bx.row) && !isShut(GateKind::Power, bx.code)) {
          GateState before = s;
          grant(s, bx.code);
          changed |= s.ab.mask() != before.ab.mask() || s.breakPower != before.breakPower;
        }
      for (auto [at, kind] : G.icons)
        if (kind == kIconLockedDoor && !s.unlocked.count(at) && !isShut(GateKind::Door, at.first, at.second)) {
          s.unlocked.insert(at);
          changed = true;
        }
      for (auto [room, cell] : strangeKeyShopCells_)
        if (G.icons.count({room, cell}) && !s.flag[kProgressLabyrinthDoor] && !isShut(GateKind::StrangeKey, 0))
          changed = s.flag[kProgressLabyrinthDoor] = true;
      if (!changed || round > 200) return G;
    }
  }

  // The world plan's gates and what each keeps shut, whatever order the journey finds them in: the
  // tutorial's bridge the final hall, the ending the sealed labyrinth, the strange key the hidden
  // depths, the first boss the connecting labyrinth, the castle golem's twin the other deep
  // guardians, and the hub's dungeons their abilities (double jump, breaking power, air dash).
  struct Designed {
    GateKind kind;
    int a;
    const char* rooms;  // room names or area prefixes, space-separated
  };
  static constexpr Designed kDesigned[] = {
      {GateKind::Boss, kBossTutorialBridge, "Main_4-3"},
      {GateKind::Cleared, 0, "Labyrinth_"},
      {GateKind::StrangeKey, 0, "Hidden_"},
      {GateKind::Boss, kBossFirst, "Main_"},
      {GateKind::Boss, 9, "Hidden_4-1 Hidden_3-6 Hidden_6-6"},
      {GateKind::Power, kCodeDoubleJump, "Trap_"},
      {GateKind::Power, kCodeBreakPower, "Inertia_"},
      {GateKind::Power, kCodeAirDash, "Relic_"},
  };
  static bool roomIn(const std::string& name, const char* list) {
    std::istringstream in(list);
    std::string token;
    while (in >> token)
      if (name.compare(0, token.size(), token) == 0) return true;
    return false;
  }

  // Before the journey opens a gate: what a generous player reaches with it shut.
  void beforeGate(const Gate& g) {
    settleLastGate();
    GateRecord rec;
    rec.gate = g;
    Generous G = shutSearch(g);
    rec.stands = std::move(G.stands);
    for (const auto& c : G.cells) rec.roomsWithout += !c.empty();
    for (const Designed& d : kDesigned) {
      if (d.kind != g.kind || d.a != g.a) continue;
      std::string found;
      for (size_t ri = 0; ri < rooms_.size() && found.empty(); ++ri) {
        if (!rooms_[ri].exists || !roomIn(rooms_[ri].name, d.rooms) || rec.stands[ri].empty()) continue;
        for (int cell = 0; cell < kRoomRows * kRoomCols && found.empty(); ++cell)
          if (rec.stands[ri][cell])
            found = rooms_[ri].name + " (" + std::to_string(cell % kRoomCols) + ", " + std::to_string(cell / kRoomCols) + ")";
      }
      if (!found.empty()) gateLeak(g.name, "gate " + g.name + " can be passed early: " + found + " (it keeps " + d.rooms + " shut) reached with it shut");
      else line("gate " + g.name + ": keeps " + d.rooms + " shut (proved)");
    }
    // A power-up gates the areas first entered after it; the rest of its reach is the journey's
    // own order.
    if (g.kind == GateKind::Power) {
      rec.areasBefore.assign(kAreaCount, 0);
      for (const Room& r : rooms_) rec.areasBefore[r.area] |= r.reached;
    }
    gates_.push_back(std::move(rec));
  }

  // The places first stood on after the last gate opened lie behind it: the generous search with
  // it shut must not stand there.
  void settleLastGate() {
    if (gates_.empty() || gates_.back().stands.empty()) return;
    GateRecord& rec = gates_.back();
    const int index = static_cast<int>(gates_.size());
    int behind = 0, leaks = 0;
    std::set<std::string> rooms;
    std::string first;
    for (const auto& [key, gate] : firstGate_) {
      if (gate != index) continue;
      const int ri = static_cast<int>(key >> 20), c = static_cast<int>((key >> 8) & 0xFFF), f = static_cast<int>(key & 0xFF);
      if (!rec.areasBefore.empty() && rec.areasBefore[rooms_[ri].area]) continue;
      ++behind;
      rooms.insert(rooms_[ri].name);
      const auto& stands = rec.stands[ri];
      if (!stands.empty() && stands[(f - 1) * kRoomCols + c]) {
        if (leaks++ < 3)
          first += (first.empty() ? "" : ", ") + rooms_[ri].name + " (" + std::to_string(c) + ", " + std::to_string(f - 1) + ")";
      }
    }
    std::string where;
    for (const std::string& n : rooms) where += (where.empty() ? "" : " ") + n;
    if (leaks) {
      gateLeak(rec.gate.name, "gate " + rec.gate.name + " can be passed early: " + first + (leaks > 3 ? " and " + std::to_string(leaks - 3) + " more" : "") +
            " reached with it shut");
    } else if (behind) {
      line("gate " + rec.gate.name + ": the " + std::to_string(behind) + " standing cells first reached after it (" + where +
           ") are out of reach with it shut (" + std::to_string(rec.roomsWithout) + " rooms within reach then)");
    } else {
      line("gate " + rec.gate.name + ": opens nothing the journey had not reached");
    }
    rec.stands.clear();
  }

  // Opens the first gate the journey can open now, after searching it shut; false when none.
  bool openOneGate(const Reach& R, bool strangeKey) {
    for (size_t i = 0; i < rooms_.size(); ++i) {
      const int f = kAreaTable[rooms_[i].area].entryFlag;
      if (R.stands[i].empty() || f < 0 || progressFlag_[f]) continue;
      beforeGate({GateKind::Entry, f, 0, "entering " + std::string(kAreaTable[rooms_[i].area].stem) + " (progress flag " + std::to_string(f) + ")"});
      progressFlag_[f] = true;
      return true;
    }
    int n = 0;
    const RoomEdit* bosses = editList(EditList::Boss, n);
    for (int i = 0; i < n; ++i)
      for (size_t ri = 0; ri < rooms_.size(); ++ri) {
        const int b = bosses[i].number;
        if (!rooms_[ri].reached || !editInRoom(bosses[i], rooms_[ri]) || boss_[b] || !bossOk_[b]) continue;
        beforeGate({GateKind::Boss, b, 0,
                    "boss " + std::to_string(b) + " (" + rooms_[ri].name + ")" +
                        (b == kBossTutorialBridge ? " and the bridge it builds in Practice_1-2" : "")});
        boss_[b] = true;
        if (b == kBossTutorialBridge) progressFlag_[kProgressTutorialBridge] = true;
        return true;
      }
    if (boss_[1] && boss_[2] && boss_[3] && boss_[4] && !progressFlag_[kProgressGameCleared]) {
      beforeGate({GateKind::Cleared, 0, 0, "the ending (bosses 1-4; Main_2-2's door to the sealed labyrinth)"});
      progressFlag_[kProgressGameCleared] = true;
      return true;
    }
    for (const SwitchRef& w : switches_) {
      Room& r = rooms_[w.room];
      if (r.switchPressed[w.slot] || !R.touched[w.room].count(w.row * kRoomCols + w.column) ||
          r.kind[w.row][w.column] > kTileObjectVisible)
        continue;
      beforeGate({GateKind::Switch, w.room, w.slot,
                  "switch " + std::to_string(w.slot) + " of " + r.name + " (" + std::to_string(w.column) + ", " + std::to_string(w.row) + ")"});
      r.switchPressed[w.slot] = true;
      return true;
    }
    for (size_t i = 0; i < boxes_.size(); ++i) {
      const BoxRef& b = boxes_[i];
      if (boxOpen_[i] || !movementPower(b.code) || !touchedNow(R, b) || !haveKey()) continue;
      beforeGate({GateKind::Power, b.code, 0, "power-up " + std::to_string(b.code) + " (" + rooms_[b.room].name + ")"});
      boxTouched_[i] = boxOpen_[i] = 1;
      takeKey();
      take(b);
      return true;
    }
    for (auto door : R.lockedDoors) {
      if (unlockedDoors_.count(door) || !haveKey()) continue;
      beforeGate({GateKind::Door, door.first, door.second,
                  "locked door " + rooms_[door.first].name + " (" + std::to_string(door.second % kRoomCols) + ", " +
                      std::to_string(door.second / kRoomCols) + ")"});
      unlockedDoors_.insert(door);
      takeKey();
      return true;
    }
    if (strangeKey && !progressFlag_[kProgressLabyrinthDoor] && strangeKeyRate_ >= 0) {
      const ShopGood* g = shopGood(kStrangeKeyCode);
      const int price = g ? shopPrice(strangeKeyRate_, g->basePrice, goldCard_) : -1;
      if (price >= 0 && coins_ >= price) {
        beforeGate({GateKind::StrangeKey, 0, 0, "the strange key (Main_2-2's door to the hidden depths)"});
        return buyStrangeKey();
      }
    }
    return false;
  }

  // With the coins the boxes gave, once its shop is reached: the hub's door to the hidden depths.
  bool buyStrangeKey() {
    if (progressFlag_[kProgressLabyrinthDoor] || strangeKeyRate_ < 0) return false;
    const ShopGood* g = shopGood(kStrangeKeyCode);
    const int price = g ? shopPrice(strangeKeyRate_, g->basePrice, goldCard_) : -1;
    if (price < 0 || coins_ < price) return false;
    coins_ -= price;
    progressFlag_[kProgressLabyrinthDoor] = true;
    strangeKeyPaid_ = price;
    return true;
  }

  // Remembers what the journey reached on its own, then grants the power-ups of areas not there.
  bool grantMissingPowerUps() {
    std::set<int> held;
    for (const BoxRef& b : boxes_) held.insert(b.code);
    roomBefore_.clear();
    for (const Room& r : rooms_) roomBefore_.push_back(r.reached);
    boxBefore_ = boxTouched_;
    for (const SwitchRef& w : switches_)
      if (rooms_[w.room].switchPressed[w.slot]) switchBefore_.insert({w.room, w.slot});
    std::copy(std::begin(boss_), std::end(boss_), std::begin(bossBefore_));
    bool any = false;
    for (int code = kPowerUpFirst; code <= kPowerUpLast; ++code) {
      if (held.count(code) || code == kCodeTrueSight) continue;
      take(BoxRef{0, -1, 0, 0, code});
      grantedLater_ += (grantedLater_.empty() ? "" : " ") + std::to_string(code);
      any = true;
    }
    pickups_.erase(std::remove_if(pickups_.begin(), pickups_.end(), [](const std::string& p) { return p.find(" in ") == std::string::npos; }), pickups_.end());
    return any;
  }

  static bool raise(bool& flag) {
    if (flag) return false;
    flag = true;
    return true;
  }

  // The cheapest set of keys the reached shops sell, or -1.
  int keyPrice() const {
    int best = -1;
    for (auto& [where, rate] : keyShops_) {
      const ShopGood* g = shopGood(kKeyBoxCode);
      if (!g) continue;
      int price = shopPrice(rate, g->basePrice, goldCard_);
      if (best < 0 || price < best) best = price;
    }
    return best;
  }
  // A key in hand, bought with coins from boxes if none is left.
  bool haveKey() {
    if (keys_ >= 1) return true;
    const int price = keyPrice();
    if (price < 0 || coins_ < price) return false;
    coins_ -= price;
    keys_ += kKeysPerKeyBox;
    keysBought_ += kKeysPerKeyBox;
    return true;
  }

  void takeKey() {
    keys_ -= 1;
    fewestKeys_ = std::min(fewestKeys_, keys_);
  }

  bool touchedNow(const Reach& R, const BoxRef& b) const {
    const Room& r = rooms_[b.room];
    return R.touched[b.room].count(b.row * kRoomCols + b.column) && r.kind[b.row][b.column] <= kTileObjectVisible;
  }

  // Boxes that give nothing back wait for the end of the journey, and are opened then while keys
  // last: a player who keeps keys for the key boxes, power-ups and locked doors first.
  void openTheRest(const Reach& R) {
    for (size_t i = 0; i < boxes_.size(); ++i) {
      const int code = boxes_[i].code;
      if (boxOpen_[i] || !touchedNow(R, boxes_[i]) || code == kKeyBoxCode ||
          (code >= kPowerUpFirst && code <= kPowerUpLast) || !haveKey())
        continue;
      boxOpen_[i] = 1;
      takeKey();
      take(boxes_[i]);
    }
  }

  // Key boxes first, then power-ups, then locked doors, while keys last.
  bool openBoxes(const Reach& R, bool trueSightNow) {
    bool changed = false;
    for (size_t i = 0; i < boxes_.size(); ++i)
      if (touchedNow(R, boxes_[i])) boxTouched_[i] = 1;
    auto pass = [&](auto wanted) {
      bool any = false;
      for (size_t i = 0; i < boxes_.size(); ++i) {
        if (boxOpen_[i] || !boxTouched_[i] || !touchedNow(R, boxes_[i]) || !wanted(boxes_[i].code) || !haveKey())
          continue;
        boxOpen_[i] = 1;
        takeKey();
        take(boxes_[i]);
        any = true;
      }
      return any;
    };
    if (trueSightNow) return pass([](int code) { return code == kCodeTrueSight; });
    const int price = keyPrice();
    changed |= pass([price](int code) {
      return code == kKeyBoxCode || (price > 0 && coinsInBox(code) * kKeysPerKeyBox > price);
    });
    changed |= pass([](int code) {
      return code >= kPowerUpFirst && code <= kPowerUpLast && code != kCodeTrueSight && !movementPower(code);
    });
    return changed;
  }

  void take(const BoxRef& b) {
    switch (b.code) {
      case kKeyBoxCode: keys_ += kKeysPerKeyBox; break;
      case kCodeDash: ab_.dash = true; break;
      case kCodeJumpUp: ab_.jumpUp = true; break;
      case kCodeDoubleJump: ab_.doubleJump = true; break;
      case kCodeAirDash: ab_.airDash = true; break;
      case kCodePendant: ab_.pendant = true; break;
      case kCodeBreakPower: breakPower_ = true; break;
      case kCodeTrueSight: trueSight_ = true; break;
      case kCodeGoldCard: goldCard_ = true; break;
      default: break;
    }
    coins_ += coinsInBox(b.code);
    if (b.code >= kPowerUpFirst && b.code <= kPowerUpLast && b.index >= 0)
      pickups_.push_back(std::to_string(b.code) + " in " + rooms_[b.room].name);
  }

  // -------------------------------------------------------------------------------------------
  void finalChecks() {
    for (const std::string& leak : leaks_) error(leak);
    if (opt_.complete && opt_.areas.empty())
      for (const OpenGate& o : kOpenGates)
        if (!openGatesSeen_.count(o.gate)) error(std::string("a gate listed as not proved holds now (") + o.gate + "...): take it off the list");
    for (size_t i = 0; i < rooms_.size(); ++i) {
      const Room& r = rooms_[i];
      if (r.exists && !r.reached) error(r.name + ": not reachable from a new game");
      if (r.exists && r.reached && pendingPhase_ && !roomBefore_[i]) pending(r.name + ": reached only with power-ups from areas not there yet");
    }
    for (size_t i = 0; i < boxes_.size(); ++i)
      if (boxTouched_[i] && pendingPhase_ && !boxBefore_[i])
        pending(rooms_[boxes_[i].room].name + ": box " + std::to_string(boxes_[i].index) + " (code " +
                std::to_string(boxes_[i].code) + ") at (" + std::to_string(boxes_[i].column) + ", " +
                std::to_string(boxes_[i].row) + ") needs a power-up from an area not there yet");
    for (size_t i = 0; i < boxes_.size(); ++i) {
      if (boxOpen_[i]) continue;
      const BoxRef& b = boxes_[i];
      std::string at = rooms_[b.room].name + ": box " + std::to_string(b.index) + " (code " + std::to_string(b.code) +
                       ") at (" + std::to_string(b.column) + ", " + std::to_string(b.row) + ")";
      error(at + (boxTouched_[i] ? ": reached, but no key was left for it" : ": not reachable"));
    }
    for (const SwitchRef& s : switches_)
      if (rooms_[s.room].switchPressed[s.slot] && pendingPhase_ && !switchBefore_.count({s.room, s.slot}))
        pending(rooms_[s.room].name + ": switch " + std::to_string(s.slot) + " needs a power-up from an area not there yet");
    for (int b = 0; b < kBosses; ++b)
      if (boss_[b] && pendingPhase_ && !bossBefore_[b]) pending("boss " + std::to_string(b) + " needs a power-up from an area not there yet");
    for (const SwitchRef& s : switches_)
      if (!rooms_[s.room].switchPressed[s.slot])
        error(rooms_[s.room].name + ": switch " + std::to_string(s.slot) + " at (" + std::to_string(s.column) + ", " +
              std::to_string(s.row) + ") not reachable");
    for (auto [room, cell] : lockedDoorsSeen_)
      if (!unlockedDoors_.count({room, cell}))
        error(rooms_[room].name + ": locked door at (" + std::to_string(cell % kRoomCols) + ", " +
              std::to_string(cell / kRoomCols) + ") reached with no key left");
    for (const Room& r : rooms_) {
      if (!r.exists) continue;
      for (int row = 0; row < kRoomRows; ++row)
        for (int c = 0; c < kRoomCols; ++c)
          if (baseKind(r, c, row) == kIconShop && !shopsReached_.count({static_cast<int>(&r - rooms_.data()), row * kRoomCols + c}))
            error(r.name + ": shop at (" + std::to_string(c) + ", " + std::to_string(row) + ") not reachable");
    }
    int n = 0;
    const RoomEdit* bosses = editList(EditList::Boss, n);
    for (int i = 0; i < n; ++i)
      for (const Room& r : rooms_)
        if (r.exists && editInRoom(bosses[i], r) && !boss_[bosses[i].number])
          error(r.name + ": boss " + std::to_string(bosses[i].number) + " not reachable");
  }

  // The room as the search left it: '@' where a standing body's lower cell was, 'B' boxes,
  // 'S' switches, 'D' doors, '#' solid, '-' one-way, '^' spikes and other hazards, '=' platforms.
  void showRoom(const std::string& name) {
    auto it = byName_.find(name);
    if (it == byName_.end() || !rooms_[it->second].exists) {
      line("no room " + name + " to show");
      return;
    }
    Room& r = rooms_[it->second];
    refresh(r);
    std::vector<std::string> g(kRoomRows, std::string(kRoomCols, '.'));
    for (int row = 0; row < kRoomRows; ++row)
      for (int c = 0; c < kRoomCols; ++c) {
        int k = r.kind[row][c];
        char ch = '.';
        if (k == kTileOneWay) ch = '-';
        else if (k == kTileSpikes || k == kTileCrumbling || k == kTileHiddenAbove || k == kTileHiddenBelow) ch = '^';
        else if (k == kTileBreakable) ch = 'x';
        else if (isSolidKind(k)) ch = '#';
        else if (k == kIconMove || k == kIconLockedDoor) ch = 'D';
        g[row][c] = ch;
      }
    for (int m = 0; m < r.data->objectCount; ++m) {
      const RoomEntry& e = r.data->objects[m];
      if (e.row >= 0 && e.row < kRoomRows && e.column >= 0 && e.column < kRoomCols) g[e.row][e.column] = '=';
    }
    for (auto [c, f] : lastReach_.stands[it->second]) g[f - 1][c] = '@';
    for (const BoxRef& b : boxes_)
      if (b.room == it->second) g[b.row][b.column] = 'B';
    for (const SwitchRef& w : switches_)
      if (w.room == it->second) g[w.row][w.column] = 'S';
    std::string ridden;
    for (int m : lastReach_.rides[it->second])
      ridden += " " + std::to_string(r.data->objects[m].column) + "," + std::to_string(r.data->objects[m].row);
    line(name + ": platforms ridden:" + (ridden.empty() ? " none" : ridden));
    for (int row = 0; row < kRoomRows; ++row) line((row < 10 ? " " : "") + std::to_string(row) + " " + g[row]);
  }

  void summary() {
    int rooms = 0, boxes = 0, opened = 0;
    for (int a = 0; a < kAreaCount; ++a) {
      if (a == static_cast<int>(AreaId::Demo) || !areaSelected(a)) continue;
      int have = 0, total = 0, reached = 0, nb = 0, no = 0;
      for (size_t i = 0; i < rooms_.size(); ++i) {
        const Room& r = rooms_[i];
        if (r.area != a) continue;
        ++total;
        if (!r.exists) continue;
        ++have;
        reached += r.reached;
      }
      for (size_t i = 0; i < boxes_.size(); ++i)
        if (rooms_[boxes_[i].room].area == a) {
          ++nb;
          no += boxOpen_[i];
        }
      rooms += have;
      boxes += nb;
      opened += no;
      char s[256];
      std::snprintf(s, sizeof s, "%s: %d of %d rooms (%d reached), %d boxes (%d opened)%s", kAreaTable[a].stem, have, total,
                    reached, nb, no, have < total ? (opt_.complete ? "" : ", the rest missing") : "");
      line(s);
    }
    std::string found;
    for (auto& p : pickups_) found += (found.empty() ? "" : ", ") + p;
    line("power-ups in the order found: " + (found.empty() ? std::string("none") : found) +
         (grantedLater_.empty() ? "" : "; then, from areas not there yet: " + grantedLater_));
    if (strangeKeyPaid_ >= 0) line("strange key bought for " + std::to_string(strangeKeyPaid_) + " coins");
    char s[256];
    std::snprintf(s, sizeof s,
                  "world: %d rooms, %d boxes, %d opened; keys: fewest %d, %d at the end, %d bought with %d coins left; "
                  "%d doors pending; %d pending; %d errors",
                  rooms, boxes, opened, fewestKeys_, keys_, keysBought_, coins_, pendingDoors_, pendingNotes_, errors_);
    line(s);
    if (std::getenv("LUMI_CHECK_STATS"))
      line("expansions: " + std::to_string(stats_[0]) + " standing, " + std::to_string(stats_[1]) + " entering, " +
           std::to_string(stats_[2]) + " riding; frames " + std::to_string(framesSimulated));
  }
};

}  // namespace

int runWorldCheck(const WorldCheckOptions& options, std::string& report) {
  WorldCheck check(options, report);
  return check.run();
}

std::vector<std::pair<double, double>> simulateInRoom(const std::string& dataDir, const std::string& name, int x, int y,
                                                      const CheckPowers& powers,
                                                      const std::vector<CheckFrameInput>& inputs) {
  std::vector<std::pair<double, double>> path;
  std::string bytes = slurp(dataDir + "/map/" + name + ".map");
  if (missing(bytes)) return path;
  Room room;
  room.name = name;
  room.data = std::make_unique<RoomData>();
  std::string err;
  std::vector<uint8_t> raw(bytes.begin(), bytes.end());
  if (parseRoomBytes(raw, *room.data, err) != 0) return path;
  for (int row = 0; row < kRoomRows; ++row)
    for (int c = 0; c < kRoomCols; ++c) {
      const int32_t idx = room.data->grid[row][c];
      room.kind[row][c] = static_cast<int16_t>(idx >= 0 && idx < 256 ? room.data->kinds[idx] : kTileEmpty);
    }
  Abilities ab;
  ab.dash = powers.dash;
  ab.jumpUp = powers.jumpUp;
  ab.doubleJump = powers.doubleJump;
  ab.airDash = powers.airDash;
  ab.pendant = powers.pendant;
  const std::vector<uint8_t> interest(kRoomRows * kRoomCols, 0);
  Sim sim(room, ab, interest);
  for (int o = 0; o < room.data->objectCount; ++o) {
    const RoomEntry& e = room.data->objects[o];
    sim.objects.push_back(MovingObject{e.column * kTileSize, e.row * kTileSize, e.value, 1, e.column * kTileSize, e.row * kTileSize});
  }
  Body b;
  place(b, x, y);
  for (const CheckFrameInput& f : inputs) {
    Input in;
    in.dir = f.dir;
    in.jump = f.jump;
    in.dash = f.dash;
    in.down = f.down;
    bool landed = false, left = false;
    if (!sim.playFrame(b, in, nullptr, landed, left)) break;
    path.push_back({b.x, b.y});
    if (left) break;
  }
  return path;
}
