// Input: keyboard plus the first game controller as padBits, or the scripted pad of --input.
#include <SDL.h>
#include <sys/stat.h>
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>
#include "platform/internal.h"

namespace plat {
namespace detail {

namespace {
// Whether live input is on, and the one opened controller with its joystick instance id; padId
// stays -1 while no controller is open, so button and removal events can be matched to this
// controller alone.
struct InputState {
  bool live = false;
  SDL_GameController* pad = nullptr;
  SDL_JoystickID padId = -1;
};
// Shared by the event watch, padState, keyDown and controllerButtonName.
InputState gInput;

// Stick axes reach 32767; 30% of that in integer arithmetic is 9830, so a stick at 9830 gives no
// direction and one at 9831 does.
constexpr int kDeadZone = 32767 * 3 / 10;
// Directions take the low four bits and button b takes 0x10 << b, so kEsc (0x1000) is button 8,
// which kButtonKeys maps to Escape.
constexpr uint32_t kDown = 0x1, kLeft = 0x2, kRight = 0x4, kUp = 0x8, kEsc = 0x1000;

// Does nothing while a controller is open; otherwise it takes the first joystick index SDL sees as
// a game controller, skipping any that fails to open.
void openFirstController() {
  if (gInput.pad) return;
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    if (!SDL_IsGameController(i)) continue;
    if (SDL_GameController* c = SDL_GameControllerOpen(i)) {
      gInput.pad = c;
      gInput.padId = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
      return;
    }
  }
}

// Resetting padId to -1 makes later events of the closed device match nothing.
void closeController() {
  if (gInput.pad) SDL_GameControllerClose(gInput.pad);
  gInput.pad = nullptr;
  gInput.padId = -1;
}

// kButtonKeys and kPadButtons are parallel: entry b of either sets bit 0x10 << b, so Z and
// controller A both give 0x10.
constexpr SDL_Scancode kButtonKeys[10] = {
    SDL_SCANCODE_Z, SDL_SCANCODE_X, SDL_SCANCODE_C, SDL_SCANCODE_A, SDL_SCANCODE_S,
    SDL_SCANCODE_D, SDL_SCANCODE_Q, SDL_SCANCODE_W, SDL_SCANCODE_ESCAPE, SDL_SCANCODE_SPACE};
constexpr SDL_GameControllerButton kPadButtons[10] = {
    SDL_CONTROLLER_BUTTON_A,         SDL_CONTROLLER_BUTTON_B,          SDL_CONTROLLER_BUTTON_X,
    SDL_CONTROLLER_BUTTON_Y,         SDL_CONTROLLER_BUTTON_LEFTSHOULDER, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
    SDL_CONTROLLER_BUTTON_BACK,      SDL_CONTROLLER_BUTTON_START,      SDL_CONTROLLER_BUTTON_LEFTSTICK,
    SDL_CONTROLLER_BUTTON_RIGHTSTICK};

// Names as printed on the keys and on the controllers' faces, for the buttons above.
const char* const kButtonKeyNames[10] = {"Z", "X", "C", "A", "S", "D", "Q", "W", "Esc", "Space"};
const char* const kXboxNames[10] = {"A", "B", "X", "Y", "LB", "RB", "Back", "Start", "LS", "RS"};
// x, o, square, triangle (CP932)
const char* const kPlayStationNames[10] = {"\x81\x7E", "\x81\x9B", "\x81\xA0", "\x81\xA2", "L1", "R1",
                                           "Share", "Options", "L3", "R3"};
// The bottom face button is labelled B there, the right one A.
const char* const kNintendoNames[10] = {"B", "A", "Y", "X", "L", "R", "-", "+", "LS", "RS"};

// Arrow keys and keypad 2, 4, 6 and 8 both give directions; other keys are looked up in
// kButtonKeys, and an unmapped key gives 0.
uint32_t scancodeBit(SDL_Scancode sc) {
  switch (sc) {
    case SDL_SCANCODE_DOWN: case SDL_SCANCODE_KP_2: return kDown;
    case SDL_SCANCODE_LEFT: case SDL_SCANCODE_KP_4: return kLeft;
    case SDL_SCANCODE_RIGHT: case SDL_SCANCODE_KP_6: return kRight;
    case SDL_SCANCODE_UP: case SDL_SCANCODE_KP_8: return kUp;
    default: break;
  }
  for (int b = 0; b < 10; ++b)
    if (kButtonKeys[b] == sc) return 0x10u << b;
  return 0;
}

// The controller counterpart of scancodeBit: the d-pad gives directions, kPadButtons gives the
// button bits, anything else 0.
uint32_t padButtonBit(int button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return kDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return kLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return kRight;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return kUp;
    default: break;
  }
  for (int b = 0; b < 10; ++b)
    if (kPadButtons[b] == button) return 0x10u << b;
  return 0;
}

// Presses seen since the last sample: a tap shorter than one frame still counts for one frame.
uint32_t gTapped = 0;
// Kept apart from gTapped because keyDown reads and clears it, while padState clears only gTapped;
// neither call consumes the other's tap.
bool gEscTapped = false;

// Called by SDL as each event is queued, so a press released before the next poll is still
// recorded; key repeats are ignored, and controller presses count only for the opened controller.
int SDLCALL watchPresses(void*, SDL_Event* e) {
  if (e->type == SDL_KEYDOWN && !e->key.repeat) {
    gTapped |= scancodeBit(e->key.keysym.scancode);
    if (e->key.keysym.scancode == SDL_SCANCODE_ESCAPE) gEscTapped = true;
  } else if (e->type == SDL_CONTROLLERBUTTONDOWN && e->cbutton.which == gInput.padId) {
    gTapped |= padButtonBit(e->cbutton.button);
  }
  return 1;
}

// SDL_GetKeyboardState reflects the last event pump, which is why padState and keyDown call
// SDL_PumpEvents first.
uint32_t keyboardBits() {
  const Uint8* k = SDL_GetKeyboardState(nullptr);
  if (!k) return 0;
  uint32_t bits = 0;
  if (k[SDL_SCANCODE_DOWN] || k[SDL_SCANCODE_KP_2]) bits |= kDown;
  if (k[SDL_SCANCODE_LEFT] || k[SDL_SCANCODE_KP_4]) bits |= kLeft;
  if (k[SDL_SCANCODE_RIGHT] || k[SDL_SCANCODE_KP_6]) bits |= kRight;
  if (k[SDL_SCANCODE_UP] || k[SDL_SCANCODE_KP_8]) bits |= kUp;
  for (int b = 0; b < 10; ++b)
    if (k[kButtonKeys[b]]) bits |= 0x10u << b;
  return bits;
}

// A direction is set by the d-pad or by the left stick past the dead zone, with positive y meaning
// down; for example ax = -20000 is below -9830 and sets kLeft.
uint32_t controllerBits() {
  SDL_GameController* c = gInput.pad;
  if (!c) return 0;
  uint32_t bits = 0;
  const int ax = SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTX);
  const int ay = SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTY);
  if (SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_DPAD_DOWN) || ay > kDeadZone) bits |= kDown;
  if (SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_DPAD_LEFT) || ax < -kDeadZone) bits |= kLeft;
  if (SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_DPAD_RIGHT) || ax > kDeadZone) bits |= kRight;
  if (SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_DPAD_UP) || ay < -kDeadZone) bits |= kUp;
  for (int b = 0; b < 10; ++b)
    if (SDL_GameControllerGetButton(c, kPadButtons[b])) bits |= 0x10u << b;
  return bits;
}

// One entry per presented frame; a frame past the end of the script, or a negative count, reads as
// 0, no buttons.
uint32_t scriptedBits() {
  const std::vector<uint32_t>& s = runOptions().scriptedPad;
  const int f = presentedFrames();
  return (f >= 0 && size_t(f) < s.size()) ? s[size_t(f)] : 0;
}

}  // namespace

// Controllers SDL does not know: mappings in the user's config folder (SDL itself also reads
// SDL_GAMECONTROLLERCONFIG).
void addUserControllerMappings() {
  // XDG_CONFIG_HOME is preferred, then HOME/.config; a variable that is set but empty counts as
  // unset.
  const char* config = std::getenv("XDG_CONFIG_HOME");
  const char* home = std::getenv("HOME");
  std::string file;
  if (config && *config) file = std::string(config) + "/lumi/gamecontrollerdb.txt";
  else if (home && *home) file = std::string(home) + "/.config/lumi/gamecontrollerdb.txt";
  std::vector<uint8_t> bytes;
  // A missing, refused or empty file adds no mappings.
  if (file.empty() || readHostFile(file, FileKind::kControllerMappings, bytes) != 0 || bytes.empty()) return;
  // The final argument 1 hands the memory stream to SDL to close after reading.
  SDL_GameControllerAddMappingsFromRW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1);
}

// Both tap records are cleared on every start; the controller and the event watch exist only in
// live mode, so a non-live run opens no devices.
void initInput(bool live) {
  gInput.live = live;
  gTapped = 0;
  gEscTapped = false;
  if (live) {
    addUserControllerMappings();
    openFirstController();
    SDL_AddEventWatch(watchPresses, nullptr);
  }
}

// The watch is removed only when initInput added it, that is when live was set.
void endInput() {
  if (gInput.live) SDL_DelEventWatch(watchPresses, nullptr);
  closeController();
  gInput.live = false;
}

// An added device opens only when none is open yet; a removal matters only for the open
// controller, after which the next available one is taken.
void handleControllerEvent(const void* sdlEvent) {
  const SDL_Event& e = *static_cast<const SDL_Event*>(sdlEvent);
  if (e.type == SDL_CONTROLLERDEVICEADDED) {
    openFirstController();
  } else if (e.type == SDL_CONTROLLERDEVICEREMOVED && e.cdevice.which == gInput.padId) {
    closeController();
    openFirstController();
  }
}

}  // namespace detail

using namespace detail;

// The script wins over live input. Held bits are combined with presses seen since the last call,
// and gTapped is cleared afterwards so each tap shows in exactly one result.
int padState() {
  if (runOptions().scripted) return int(scriptedBits());
  if (!gInput.live) return 0;
  SDL_PumpEvents();
  // Example: Z pressed and released between two calls is absent from keyboardBits but present in
  // gTapped, so this call still returns 0x10.
  const uint32_t bits = keyboardBits() | controllerBits() | gTapped;
  gTapped = 0;
  return int(bits);
}

// Any b outside 0..9 gives "".
const char* buttonKeyName(int b) { return b >= 0 && b < 10 ? kButtonKeyNames[b] : ""; }

// The name table follows the controller's type; any type not listed here, unknown ones included,
// gets the Xbox names.
const char* controllerButtonName(int b) {
  if (b < 0 || b >= 10 || !gInput.pad) return "";
  switch (SDL_GameControllerGetType(gInput.pad)) {
    case SDL_CONTROLLER_TYPE_PS3:
    case SDL_CONTROLLER_TYPE_PS4:
    case SDL_CONTROLLER_TYPE_PS5: return kPlayStationNames[b];
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_PRO: return kNintendoNames[b];
    default: return kXboxNames[b];
  }
}

// Only Esc is answered; a scripted run reads bit 0x1000 of the current frame's entry.
int keyDown(int key) {
  if (key != kKeyEsc) return 0;
  if (runOptions().scripted) return (scriptedBits() & kEsc) ? 1 : 0;
  if (!gInput.live) return 0;
  SDL_PumpEvents();
  const Uint8* k = SDL_GetKeyboardState(nullptr);
  // The tap is read and cleared, so a quick Esc press is reported once even after the key is up.
  const bool tapped = gEscTapped;
  gEscTapped = false;
  return ((k && k[SDL_SCANCODE_ESCAPE]) || tapped) ? 1 : 0;
}

namespace {

// Bits of one key name of the input script, or 0 when the name is unknown.
uint32_t keyBits(std::string name) {
  // Key names match without regard to case.
  for (char& c : name) c = char(std::tolower(static_cast<unsigned char>(c)));
  // Each button has a numbered name and its keyboard letter, both giving the same bit: "z" and
  // "b0" are both 0x10.
  static const struct { const char* name; uint32_t bits; } table[] = {
      {"down", 0x1},    {"left", 0x2},    {"right", 0x4},   {"up", 0x8},     {"b0", 0x10},     {"b1", 0x20},
      {"b2", 0x40},     {"b3", 0x80},     {"b4", 0x100},    {"b5", 0x200},   {"b6", 0x400},    {"b7", 0x800},
      {"b8", 0x1000},   {"b9", 0x2000},   {"z", 0x10},      {"x", 0x20},     {"c", 0x40},      {"a", 0x80},
      {"s", 0x100},     {"d", 0x200},     {"q", 0x400},     {"w", 0x800},    {"esc", 0x1000},  {"space", 0x2000}};
  for (const auto& k : table)
    if (name == k.name) return k.bits;
  return 0;
}

// A frame number: decimal digits only, at most kMaxScriptFrame.
bool frameNumber(const std::string& s, long& out) {
  // At most nine digits keeps the value under 1,000,000,000, within any long, before the
  // kMaxScriptFrame check.
  if (s.empty() || s.size() > 9) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  out = std::strtol(s.c_str(), nullptr, 10);
  return out <= kMaxScriptFrame;
}

}  // namespace

// Each non-blank line is "FIRST[-LAST] KEY[+KEY...]" with '#' starting a comment; the result has
// one entry per frame up to one past the highest LAST.
std::string parseInputScript(const std::string& text, std::vector<uint32_t>& out) {
  out.clear();
  // Each line's range is kept and the frames are filled in one pass at the end, so that many wide
  // ranges cost no more than the frames they cover.
  struct Range {
    long first, last;
    uint32_t bits;
  };
  std::vector<Range> ranges;
  long frames = 0;
  size_t pos = 0;
  // Looping while pos <= size also handles a last line without a newline; after it pos becomes
  // size + 1. lineNo counts blank and comment lines too, so errors name the line as seen in the
  // file.
  for (int64_t lineNo = 1; pos <= text.size(); ++lineNo) {
    auto fail = [lineNo](const std::string& why) {
      return "input script line " + std::to_string(lineNo) + ": " + why;
    };
    if (lineNo > kMaxScriptLines) return fail("more than " + std::to_string(kMaxScriptLines) + " lines");
    size_t nl = text.find('\n', pos);
    std::string line = text.substr(pos, nl == std::string::npos ? std::string::npos : nl - pos);
    pos = nl == std::string::npos ? text.size() + 1 : nl + 1;
    if (size_t hash = line.find('#'); hash != std::string::npos) line.resize(hash);
    // Split into words on blanks.
    std::vector<std::string> words;
    size_t i = 0;
    while (i < line.size()) {
      while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
      size_t j = i;
      while (j < line.size() && !std::isspace(static_cast<unsigned char>(line[j]))) ++j;
      if (j > i) words.push_back(line.substr(i, j - i));
      i = j;
    }
    if (words.empty()) continue;
    if (words.size() != 2) return fail("expected FIRST[-LAST] KEY[+KEY...]");
    const std::string& range = words[0];
    // The range splits at its first dash: "10-20" gives 10 and 20, "10" gives 10 for both, and
    // "-5" or "10-" fails because one side is empty.
    const size_t dash = range.find('-');
    long first = 0, last = 0;
    if (!frameNumber(range.substr(0, dash), first) ||
        (dash != std::string::npos && !frameNumber(range.substr(dash + 1), last)))
      return fail("bad frame range '" + printable(range, 40) + "'");
    if (dash == std::string::npos) last = first;
    if (last < first) return fail("frame range '" + range + "' ends before it starts");
    uint32_t bits = 0;
    size_t k = 0;
    const std::string& keys = words[1];
    // Looping while k <= size makes a trailing '+' yield an empty name, which is unknown and
    // rejected; "a+x" gives 0x80 | 0x20.
    while (k <= keys.size()) {
      size_t plus = keys.find('+', k);
      std::string name = keys.substr(k, plus == std::string::npos ? std::string::npos : plus - k);
      const uint32_t b = keyBits(name);
      if (!b) return fail("unknown key '" + printable(name, 40) + "'");
      bits |= b;
      k = plus == std::string::npos ? keys.size() + 1 : plus + 1;
    }
    ranges.push_back(Range{first, last, bits});
    frames = std::max(frames, last + 1);
  }
  // Per key bit, how many ranges start and end at each frame.
  std::vector<std::pair<long, int>> edges;  // (frame, +1 start / -1 past the end) per bit below
  std::vector<uint32_t> pad(size_t(frames), 0);
  // Pairs sort by frame and then step, so at one frame an end (-1) comes before a start (+1).
  // Between consecutive edges the bit is set while any range is open: ranges 2-4 and 3-6 give
  // edges (2,+1) (3,+1) (5,-1) (7,-1) and set frames 2 to 6.
  for (int bit = 0; bit < 32; ++bit) {
    edges.clear();
    for (const Range& r : ranges)
      if (r.bits & (1u << bit)) {
        edges.emplace_back(r.first, 1);
        edges.emplace_back(r.last + 1, -1);
      }
    if (edges.empty()) continue;
    std::sort(edges.begin(), edges.end());
    int open = 0;
    // Nothing is written before the first edge because open is still 0 there.
    long at = 0;
    for (const auto& [frame, step] : edges) {
      if (open > 0)
        for (long f = at; f < frame; ++f) pad[size_t(f)] |= 1u << bit;
      open += step;
      at = frame;
    }
  }
  // out was cleared at the start and receives frames only here, so after any error it is empty.
  out.swap(pad);
  return std::string();
}

std::string loadInputScript(const std::string& utf8Path, std::vector<uint32_t>& out) {
  std::vector<uint8_t> bytes;
  struct stat sb;
  // Said here in the one line of a bad argument, before the reader would warn about it.
  const std::string limit = std::to_string(fileLimit(FileKind::kInputScript));
  // Looking before reading lets a non-regular or oversized file get its own message.
  if (stat(utf8Path.c_str(), &sb) == 0 && !S_ISREG(sb.st_mode))
    return "the input script '" + printable(utf8Path) + "' is not a regular file";
  if (stat(utf8Path.c_str(), &sb) == 0 && sb.st_size > fileLimit(FileKind::kInputScript))
    return "the input script '" + printable(utf8Path) + "' is larger than " + limit + " bytes";
  const int got = readHostFile(utf8Path, FileKind::kInputScript, bytes);
  if (got == -1) return "cannot read the input script '" + printable(utf8Path) + "'";
  // A result of -1 means the file could not be read; any other nonzero result is reported as over
  // the limit.
  if (got != 0) return "the input script '" + printable(utf8Path) + "' is larger than " + limit + " bytes";
  const std::string error = parseInputScript(std::string(bytes.begin(), bytes.end()), out);
  // Parse errors are prefixed with the printable path.
  return error.empty() ? error : printable(utf8Path) + ": " + error;
}

}  // namespace plat
