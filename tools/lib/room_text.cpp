// Room text form <-> binary room files.
#include "tools/lib/room_text.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <set>

namespace {

// Strict conversion between UTF-8 and CP932; false when a character has no counterpart.
bool convert(const char* to, const char* from, const std::string& in, std::string& out) {
  // iconv_open signals failure with (iconv_t)-1, not a null handle.
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return false;
  // The guard closes the descriptor on every return path.
  std::unique_ptr<void, int (*)(iconv_t)> guard(cd, iconv_close);
  out.clear();
  // iconv takes a non-const input pointer, so it works on a copy of the input.
  std::string src = in;
  char* ip = src.data();
  size_t il = src.size();
  char buf[256];
  // Output comes in chunks of up to 256 bytes. E2BIG only means the chunk filled, so it is
  // appended and the loop goes on. Any other error, such as an unconvertible or incomplete
  // sequence, returns false with out holding a partial result.
  while (il > 0) {
    char* op = buf;
    size_t ol = sizeof buf;
    size_t r = iconv(cd, &ip, &il, &op, &ol);
    out.append(buf, static_cast<size_t>(op - buf));
    if (r == static_cast<size_t>(-1) && errno != E2BIG) return false;
  }
  return true;
}

// Newline is absent because text is split into lines before it reaches the cursor.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

struct Line {
  int number;
  std::string text;
};

// Thrown anywhere in parsing and turned by parseRoomText into "line N: what".
struct Fail {
  int line;
  std::string what;
};

// s is borrowed, so the line must outlive the cursor. i is the read position, and the methods
// advance it.
struct Cursor {
  const std::string& s;
  size_t i = 0;
  void skip() {
    while (i < s.size() && isBlank(s[i])) ++i;
  }
  bool atEnd() {
    skip();
    return i >= s.size();
  }
  // Next whitespace-separated token, or a double-quoted one (kept with its quotes).
  std::string token() {
    skip();
    size_t start = i;
    if (i < s.size() && s[i] == '"') {
      ++i;
      while (i < s.size() && s[i] != '"') i += (s[i] == '\\' && i + 1 < s.size()) ? 2 : 1;
      if (i < s.size()) ++i;
      return s.substr(start, i - start);
    }
    while (i < s.size() && !isBlank(s[i])) ++i;
    return s.substr(start, i - start);
  }
};

// Only an optional sign and digits are accepted. The 12-character cap keeps strtoll within long
// long before the int32 range check. "-2147483648" passes and "+2147483648" fails, and so does 0
// written with 13 zeros.
bool parseInt(const std::string& t, int32_t& v) {
  if (t.empty()) return false;
  size_t k = (t[0] == '-' || t[0] == '+') ? 1 : 0;
  if (k == t.size()) return false;
  for (size_t j = k; j < t.size(); ++j)
    if (t[j] < '0' || t[j] > '9') return false;
  if (t.size() > 12) return false;
  long long x = std::strtoll(t.c_str(), nullptr, 10);
  if (x < INT32_MIN || x > INT32_MAX) return false;
  v = static_cast<int32_t>(x);
  return true;
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A name token: "-" is none; a bare token is UTF-8 text; a quoted one may hold \xNN (a raw CP932
// byte), \\ and \" besides UTF-8 text.
std::string nameValue(const std::string& t, int line) {
  // Callers pass tokens from need(), so t is never empty and t[0] is safe.
  if (t == "-") return {};
  std::string out;
  if (t[0] != '"') {
    if (!convert("CP932", "UTF-8", t, out)) throw Fail{line, "name has a character CP932 lacks"};
  } else {
    if (t.size() < 2 || t.back() != '"') throw Fail{line, "unterminated quoted name"};
    std::string body = t.substr(1, t.size() - 2), pending;
    // Text gathered so far is converted before a raw \xNN byte is appended, so raw bytes never
    // pass through iconv. For example, "a\x82b" gives 'a', byte 0x82, 'b'.
    auto flush = [&] {
      std::string c;
      if (!convert("CP932", "UTF-8", pending, c)) throw Fail{line, "name has a character CP932 lacks"};
      out += c;
      pending.clear();
    };
    for (size_t j = 0; j < body.size(); ++j) {
      if (body[j] != '\\') {
        pending += body[j];
        continue;
      }
      if (j + 1 < body.size() && (body[j + 1] == '\\' || body[j + 1] == '"')) {
        pending += body[++j];
      } else if (j + 3 < body.size() && body[j + 1] == 'x' && hexDigit(body[j + 2]) >= 0 &&
                 hexDigit(body[j + 3]) >= 0) {
        flush();
        out += static_cast<char>(hexDigit(body[j + 2]) * 16 + hexDigit(body[j + 3]));
        j += 3;
      } else {
        throw Fail{line, "bad escape in quoted name"};
      }
    }
    flush();
  }
  // These limits apply to the CP932 bytes after conversion, not to the text as typed.
  if (out.size() > kMaxRoomName) throw Fail{line, "name longer than 255 bytes"};
  if (out.find('\0') != std::string::npos) throw Fail{line, "name holds a NUL byte"};
  if (!plainFileName(out.c_str())) throw Fail{line, "name must be a plain file name"};
  return out;
}

// The room is reset first, and '.' stands for 0 until a legend line redefines it. seen holds the
// keywords and switch slots allowed once. Blank lines and lines starting with '#' are skipped.
// Each other line begins with a keyword, and whatever follows its values must be a '#' comment.
void parseLines(const std::vector<Line>& lines, RoomData& room) {
  room = RoomData{};
  std::map<char, int32_t> legend{{'.', 0}};
  std::set<std::string> seen;
  bool haveGrid = false;
  for (size_t li = 0; li < lines.size(); ++li) {
    const Line& L = lines[li];
    Cursor c{L.text};
    // atEnd has already skipped blanks, so c.i points at the first visible character.
    if (c.atEnd() || L.text[c.i] == '#') continue;
    std::string key = c.token();
    auto need = [&](const char* what) {
      std::string t = c.token();
      if (t.empty()) throw Fail{L.number, std::string("missing ") + what};
      return t;
    };
    auto num = [&](const char* what) {
      std::string t = need(what);
      int32_t v;
      if (!parseInt(t, v)) throw Fail{L.number, std::string("bad ") + what + " '" + t + "'"};
      return v;
    };
    auto once = [&] {
      if (!seen.insert(key).second) throw Fail{L.number, "'" + key + "' given twice"};
    };
    // A reference to the counter is returned, so the caller stores the entry and then increments
    // it. The limit is checked before the entry's numbers are read.
    auto count = [&](int32_t& n, int limit, const char* what) -> int32_t& {
      if (n >= limit)
        throw Fail{L.number, std::string("more than ") + std::to_string(limit) + " " + what + " entries"};
      return n;
    };
    if (key == "format") {
      once();
      room.format = num("format word");
    } else if (key == "tileset" || key == "background" || key == "music") {
      once();
      std::string v = nameValue(need("name"), L.number);
      (key == "tileset" ? room.tileset : key == "background" ? room.background : room.music) = v;
    } else if (key == "kind" || key == "kinds") {
      int32_t lo, hi;
      std::string t = need("tile index");
      // The dash is searched for from index 1, so a leading minus is not taken as the range
      // separator. For example, "kinds 10-12 3" sets indices 10, 11 and 12 to kind 3. kind lines
      // may repeat, and later ones overwrite.
      size_t dash = key == "kinds" ? t.find('-', 1) : std::string::npos;
      if (dash == std::string::npos) {
        if (key == "kinds" || !parseInt(t, lo)) throw Fail{L.number, "bad tile index '" + t + "'"};
        hi = lo;
      } else if (!parseInt(t.substr(0, dash), lo) || !parseInt(t.substr(dash + 1), hi) || hi < lo) {
        throw Fail{L.number, "bad tile index range '" + t + "'"};
      }
      if (lo < 0 || hi > 255) throw Fail{L.number, "tile index outside 0..255"};
      int32_t k = num("kind");
      for (int32_t i = lo; i <= hi; ++i) room.kinds[i] = k;
    } else if (key == "spawnable") {
      once();
      // Every element must be given on the one line, one number each.
      for (auto& v : room.spawnable) v = num("spawnable flag");
    } else if (key == "enemyset") {
      once();
      room.enemySet = num("enemy set");
    } else if (key == "areaflags") {
      once();
      for (auto& v : room.areaFlags) v = num("area flag");
    } else if (key == "legend") {
      // The character is read raw rather than through token(), so '#' and '"' can be legend
      // characters. It must be followed by a blank or the end of the line.
      c.skip();
      if (c.i >= L.text.size()) throw Fail{L.number, "missing legend character"};
      char ch = L.text[c.i++];
      if (c.i < L.text.size() && !isBlank(L.text[c.i]))
        throw Fail{L.number, "a legend character is one printable ASCII character"};
      if (static_cast<unsigned char>(ch) < 0x21 || static_cast<unsigned char>(ch) > 0x7E)
        throw Fail{L.number, "a legend character is one printable ASCII character"};
      legend[ch] = num("tile index");
    } else if (key == "grid" || key == "gridnum") {
      if (haveGrid) throw Fail{L.number, "a second grid"};
      haveGrid = true;
      if (!c.atEnd() && L.text[c.i] != '#') throw Fail{L.number, "unexpected text after " + key};
      // The next kGridRows lines are taken as rows whatever they hold, so a comment or blank line
      // inside a grid counts as a row and fails its length check.
      for (int r = 0; r < kGridRows; ++r) {
        ++li;
        if (li >= lines.size()) throw Fail{L.number, "grid has " + std::to_string(r) + " rows, not " + std::to_string(kGridRows)};
        const Line& R = lines[li];
        if (key == "grid") {
          std::string row = R.text;
          while (!row.empty() && isBlank(row.back())) row.pop_back();
          if (row.size() != kGridCols)
            throw Fail{R.number, "grid row has " + std::to_string(row.size()) + " characters, not " + std::to_string(kGridCols)};
          for (int col = 0; col < kGridCols; ++col) {
            auto it = legend.find(row[col]);
            if (it == legend.end())
              throw Fail{R.number, std::string("character '") + row[col] + "' has no legend"};
            room.grid[r][col] = it->second;
          }
        } else {
          Cursor rc{R.text};
          for (int col = 0; col < kGridCols; ++col) {
            std::string t = rc.token();
            if (t.empty()) throw Fail{R.number, "gridnum row has " + std::to_string(col) + " numbers, not " + std::to_string(kGridCols)};
            if (!parseInt(t, room.grid[r][col])) throw Fail{R.number, "bad tile index '" + t + "'"};
          }
          if (!rc.atEnd()) throw Fail{R.number, "gridnum row has more than " + std::to_string(kGridCols) + " numbers"};
        }
      }
      // The header line was already checked for trailing text, and li now sits on the last grid
      // row.
      continue;
    } else if (key == "enemy") {
      int32_t& n = count(room.enemyCount, kMaxRoomEnemies, "enemy");
      // A braced initialiser evaluates its elements left to right, so column, row and value are
      // read in that order.
      RoomEntry e{num("column"), num("row"), num("template")};
      room.enemies[n++] = e;
    } else if (key == "box") {
      int32_t& n = count(room.boxCount, kMaxRoomBoxes, "box");
      RoomEntry e{num("column"), num("row"), num("contents")};
      room.boxes[n++] = e;
    } else if (key == "object") {
      int32_t& n = count(room.objectCount, kMaxRoomObjects, "object");
      RoomEntry e{num("column"), num("row"), num("kind")};
      room.objects[n++] = e;
    } else if (key == "switch") {
      // Each slot 0..4 may be given once; a slot left unmentioned keeps its reset value.
      int32_t slot = num("switch slot");
      if (slot < 0 || slot > 4) throw Fail{L.number, "switch slot outside 0..4"};
      if (!seen.insert("switch" + std::to_string(slot)).second)
        throw Fail{L.number, "switch slot " + std::to_string(slot) + " given twice"};
      RoomSwitch s{num("flag"), num("column"), num("row")};
      room.switches[slot] = s;
    } else {
      throw Fail{L.number, "unknown keyword '" + key + "'"};
    }
    if (!c.atEnd() && L.text[c.i] != '#') throw Fail{L.number, "unexpected '" + c.token() + "'"};
  }
  if (!haveGrid) throw Fail{lines.empty() ? 1 : lines.back().number, "no grid"};
}

// Little-endian two's complement: 258 gives 02 01 00 00, and -1 gives FF FF FF FF.
void put(std::vector<uint8_t>& out, int32_t v) {
  uint32_t u = static_cast<uint32_t>(v);
  for (int k = 0; k < 4; ++k) out.push_back(static_cast<uint8_t>(u >> (8 * k)));
}

// The length excludes the NUL that follows. For example, "ab" gives 02 00 00 00 'a' 'b' 00.
void putName(std::vector<uint8_t>& out, const std::string& s) {
  put(out, static_cast<int32_t>(s.size()));
  out.insert(out.end(), s.begin(), s.end());
  out.push_back(0);
}

std::string nameText(const std::string& s) {
  if (s.empty()) return "-";
  std::string utf8, back;
  // A bare name must read back identically. It cannot be "-", start with '"' or '#' (none, quoted
  // or comment to the parser), or fail the CP932 to UTF-8 to CP932 round trip.
  bool plain = s != "-" && s[0] != '"' && s[0] != '#' && convert("UTF-8", "CP932", s, utf8) &&
               convert("CP932", "UTF-8", utf8, back) && back == s;
  // A blank or control character would split or end the token, so it forces quoting.
  for (char ch : utf8)
    if (isBlank(ch) || ch == '\n' || static_cast<unsigned char>(ch) < 0x20) plain = false;
  if (plain) return utf8;
  std::string q = "\"";
  static const char* hex = "0123456789ABCDEF";
  for (char ch : s) {
    unsigned char u = static_cast<unsigned char>(ch);
    if (ch == '"' || ch == '\\') {
      q += '\\';
      q += ch;
    } else if (u >= 0x21 && u <= 0x7E) {
      q += ch;
    } else {
      q += "\\x";
      q += hex[u >> 4];
      q += hex[u & 15];
    }
  }
  return q + "\"";
}

// Each value is preceded by a space, so it appends straight after a keyword.
std::string ints(const int32_t* v, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += " " + std::to_string(v[i]);
  return s;
}

std::string triple(int32_t a, int32_t b, int32_t c) {
  const int32_t v[3] = {a, b, c};
  return ints(v, 3);
}

}  // namespace

int parseRoomText(const std::string& text, RoomData& out, std::string& err) {
  std::vector<Line> lines;
  size_t start = 0;
  int number = 1;
  // Using <= keeps the piece after the last newline, which may be empty.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    lines.push_back({number++, text.substr(start, end - start)});
    start = end + 1;
  }
  if (!text.empty() && text.back() == '\n') lines.pop_back();
  try {
    parseLines(lines, out);
  } catch (const Fail& f) {
    err = "line " + std::to_string(f.line) + ": " + f.what;
    return -1;
  }
  return 0;
}

// Fields go out in a fixed order. Each list writes its count, then only that many column, row and
// value triples.
void encodeRoom(const RoomData& room, std::vector<uint8_t>& out) {
  out.clear();
  put(out, room.format);
  putName(out, room.tileset);
  putName(out, room.background);
  putName(out, room.music);
  for (const auto& row : room.grid)
    for (int32_t v : row) put(out, v);
  for (int32_t v : room.kinds) put(out, v);
  auto list = [&](int32_t n, const RoomEntry* e) {
    put(out, n);
    for (int i = 0; i < n; ++i) {
      put(out, e[i].column);
      put(out, e[i].row);
      put(out, e[i].value);
    }
  };
  list(room.enemyCount, room.enemies);
  for (int32_t v : room.spawnable) put(out, v);
  put(out, room.enemySet);
  list(room.boxCount, room.boxes);
  // All five switch slots are written, used or not.
  for (const auto& s : room.switches) {
    put(out, s.flag);
    put(out, s.column);
    put(out, s.row);
  }
  list(room.objectCount, room.objects);
  for (int32_t v : room.areaFlags) put(out, v);
}

std::string roomToText(const RoomData& room) {
  std::string t;
  t += "format " + std::to_string(room.format) + "\n";
  t += "tileset " + nameText(room.tileset) + "\n";
  t += "background " + nameText(room.background) + "\n";
  t += "music " + nameText(room.music) + "\n";
  // Runs of equal kinds are folded: kinds[10..12] = 3 becomes "kinds 10-12 3". Runs of kind 0 are
  // left out, and parsing leaves them at RoomData{}'s value.
  for (int i = 0; i < 256;) {
    int j = i;
    while (j + 1 < 256 && room.kinds[j + 1] == room.kinds[i]) ++j;
    if (room.kinds[i] != 0) {
      if (j == i)
        t += "kind " + std::to_string(i) + " " + std::to_string(room.kinds[i]) + "\n";
      else
        t += "kinds " + std::to_string(i) + "-" + std::to_string(j) + " " + std::to_string(room.kinds[i]) + "\n";
    }
    i = j + 1;
  }
  // The counts of nine and eight are fixed here and must match the arrays.
  t += "spawnable" + ints(room.spawnable, 9) + "\n";
  t += "enemyset " + std::to_string(room.enemySet) + "\n";
  t += "areaflags" + ints(room.areaFlags, 8) + "\n";

  // Legend: '.' is 0, digits stand for 1..9, the other printable characters are handed out in
  // order of tile index.
  std::set<int32_t> values;
  for (const auto& row : room.grid)
    for (int32_t v : row)
      if (v != 0) values.insert(v);
  std::map<int32_t, char> chars;
  std::set<char> used{'.'};
  for (int32_t v : values)
    if (v >= 1 && v <= 9) {
      chars[v] = static_cast<char>('0' + v);
      used.insert(static_cast<char>('0' + v));
    }
  // Letters come first, then '0', then every other printable character not yet listed: 94 in all.
  // Digits already standing for their own values are skipped when handed out.
  std::string pool = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0";
  for (int ch = 0x21; ch <= 0x7E; ++ch)
    if (pool.find(static_cast<char>(ch)) == std::string::npos) pool += static_cast<char>(ch);
  size_t next = 0;
  bool numeric = false;
  for (int32_t v : values) {
    if (chars.count(v)) continue;
    while (next < pool.size() && used.count(pool[next])) ++next;
    // When there are more distinct values than free characters, the whole grid is written as
    // numbers instead.
    if (next == pool.size()) {
      numeric = true;
      break;
    }
    chars[v] = pool[next];
    used.insert(pool[next]);
  }
  if (numeric) {
    t += "gridnum\n";
    for (const auto& row : room.grid) {
      std::string line;
      for (int c = 0; c < kGridCols; ++c) line += (c ? " " : "") + std::to_string(row[c]);
      t += line + "\n";
    }
  } else {
    for (const auto& [v, ch] : chars) t += std::string("legend ") + ch + " " + std::to_string(v) + "\n";
    t += "grid\n";
    for (const auto& row : room.grid) {
      // Empty cells show as '.', matching the parser's built-in legend.
      std::string line(kGridCols, '.');
      for (int c = 0; c < kGridCols; ++c)
        if (row[c] != 0) line[c] = chars[row[c]];
      t += line + "\n";
    }
  }
  for (int i = 0; i < room.enemyCount; ++i)
    t += "enemy" + triple(room.enemies[i].column, room.enemies[i].row, room.enemies[i].value) + "\n";
  for (int i = 0; i < room.boxCount; ++i) t += "box" + triple(room.boxes[i].column, room.boxes[i].row, room.boxes[i].value) + "\n";
  for (int i = 0; i < 5; ++i) {
    const RoomSwitch& s = room.switches[i];
    // An all-zero slot is omitted, and parsing leaves it at its reset value.
    if (s.flag || s.column || s.row)
      t += "switch " + std::to_string(i) + triple(s.flag, s.column, s.row) + "\n";
  }
  for (int i = 0; i < room.objectCount; ++i) t += "object" + triple(room.objects[i].column, room.objects[i].row, room.objects[i].value) + "\n";
  return t;
}

// out is left untouched when parsing fails and is replaced only on success.
int compileRoomText(const std::string& text, std::vector<uint8_t>& out, std::string& err) {
  auto room = std::make_unique<RoomData>();
  if (parseRoomText(text, *room, err) != 0) return -1;
  encodeRoom(*room, out);
  return 0;
}

int parseRoomBytes(const std::vector<uint8_t>& bytes, RoomData& out, std::string& err) {
  return parseRoomFile(bytes.data(), bytes.size(), out, err, true);
}

int dumpRoomText(const std::vector<uint8_t>& bytes, std::string& text, std::string& err) {
  auto room = std::make_unique<RoomData>();
  if (parseRoomBytes(bytes, *room, err) != 0) return -1;
  // A name the compiler refuses (and the game would not load) has no text form to dump to.
  const struct { const char* what; const std::string& name; } names[] = {
      {"tileset", room->tileset}, {"background", room->background}, {"music", room->music}};
  // Each of the three names is checked in turn, and the first failure names its field in err.
  for (const auto& n : names)
    if (!plainFileName(n.name.c_str())) {
      err = std::string(n.what) + " name is not a plain file name";
      return -1;
    }
  text = roomToText(*room);
  return 0;
}

// Any failure gives an empty string and its message is dropped.
std::string dumpRoom(const std::vector<uint8_t>& bytes) {
  std::string text, err;
  return dumpRoomText(bytes, text, err) == 0 ? text : std::string();
}
