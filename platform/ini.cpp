// Settings files with profile-string semantics over CP932 bytes: [section] and key names match
// without regard to ASCII case, double-byte characters match exactly, spaces around names and
// values are trimmed, a value in matching quotes loses them, a missing file, section or key gives
// the default.
#include <cstring>
#include <string>
#include <vector>
#include "platform/internal.h"

namespace plat {

namespace {

bool isLead(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

bool isSpace(char c) { return c == ' ' || c == '\t'; }

struct Span {
  const char* p;
  size_t n;
};

Span trim(const char* p, size_t n) {
  while (n > 0 && isSpace(*p)) { ++p; --n; }
  while (n > 0 && isSpace(p[n - 1])) --n;
  return {p, n};
}

std::string trimmed(const char* s) {
  if (!s) return std::string();
  Span t = trim(s, std::strlen(s));
  return std::string(t.p, t.n);
}

bool sameName(Span a, const char* b) {
  Span t = trim(b, std::strlen(b));
  if (a.n != t.n) return false;
  for (size_t i = 0; i < a.n; ++i) {
    const unsigned char x = static_cast<unsigned char>(a.p[i]), y = static_cast<unsigned char>(t.p[i]);
    if (isLead(x)) {
      // A double-byte character: both bytes exactly (its second byte may look like a letter).
      if (x != y || i + 1 >= a.n || a.p[i + 1] != t.p[i + 1]) return false;
      ++i;
      continue;
    }
    const int fx = (x >= 'A' && x <= 'Z') ? x + 32 : x, fy = (y >= 'A' && y <= 'Z') ? y + 32 : y;
    if (fx != fy) return false;
  }
  return true;
}

// One parsed line: a section header, a key line, or anything else.
struct Line {
  enum Kind { kOther, kSection, kKey } kind = kOther;
  Span name{nullptr, 0}, value{nullptr, 0};
};

Line parse(const std::string& s) {
  Line l;
  Span t = trim(s.data(), s.size());
  if (t.n > 0 && t.p[0] == '[') {
    size_t i = 1;
    while (i < t.n && t.p[i] != ']') i += isLead(static_cast<unsigned char>(t.p[i])) ? 2 : 1;
    l.kind = Line::kSection;
    l.name = trim(t.p + 1, std::min(i, t.n) - 1);
    return l;
  }
  const char* eq = static_cast<const char*>(std::memchr(t.p, '=', t.n));  // '=' is never a second byte
  if (!eq || t.n == 0 || t.p[0] == ';') return l;
  l.kind = Line::kKey;
  l.name = trim(t.p, size_t(eq - t.p));
  l.value = trim(eq + 1, t.n - size_t(eq - t.p) - 1);
  return l;
}

bool readLines(const char* path, std::vector<std::string>& lines, bool& crlf) {
  std::vector<uint8_t> bytes;
  if (readWholeFile(path, FileKind::kSettings, bytes) != 0) return false;
  const std::string text(bytes.begin(), bytes.end());
  crlf = text.find("\r\n") != std::string::npos || text.find('\n') == std::string::npos;
  size_t start = 0;
  while (start < text.size()) {
    size_t nl = text.find('\n', start);
    size_t end = nl == std::string::npos ? text.size() : nl;
    size_t stop = (end > start && text[end - 1] == '\r') ? end - 1 : end;
    lines.emplace_back(text, start, stop - start);
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
  return true;
}

// Finds the section's header line and the end of its body ([begin, end) of key lines).
bool findSection(const std::vector<std::string>& lines, const char* section, size_t& header, size_t& end) {
  for (size_t i = 0; i < lines.size(); ++i) {
    Line l = parse(lines[i]);
    if (l.kind != Line::kSection || !sameName(l.name, section)) continue;
    header = i;
    end = i + 1;
    while (end < lines.size() && parse(lines[end]).kind != Line::kSection) ++end;
    return true;
  }
  return false;
}

int copyOut(const char* p, size_t n, char* out, int size) {
  size_t m = std::min(n, size_t(size - 1));
  // Never leave half of a double-byte character at the end.
  size_t i = 0;
  while (i < m) {
    const size_t step = isLead(static_cast<unsigned char>(p[i])) ? 2 : 1;
    if (i + step > m) break;
    i += step;
  }
  std::memcpy(out, p, i);
  out[i] = '\0';
  return int(i);
}

}  // namespace

int getProfileString(const char* section, const char* key, const char* def, char* out, int size,
                     const char* path) {
  if (!out || size <= 0) return 0;
  if (!def) def = "";
  std::vector<std::string> lines;
  bool crlf = true;
  size_t header = 0, end = 0;
  if (section && key && path && readLines(path, lines, crlf) && findSection(lines, section, header, end)) {
    for (size_t i = header + 1; i < end; ++i) {
      Line l = parse(lines[i]);
      if (l.kind != Line::kKey || !sameName(l.name, key)) continue;
      Span v = l.value;
      // A value in a pair of matching quotes is read without them, as the Windows reader does.
      if (v.n >= 2 && (v.p[0] == '"' || v.p[0] == '\'') && v.p[v.n - 1] == v.p[0]) v = {v.p + 1, v.n - 2};
      return copyOut(v.p, v.n, out, size);
    }
  }
  Span d = trim(def, std::strlen(def));
  return copyOut(d.p, d.n, out, size);
}

namespace {

// One key set (or removed, value null; a null key removes the section) in the lines of a file.
void editLines(std::vector<std::string>& lines, const char* section, const char* key, const char* value) {
  size_t header = 0, end = 0;
  const bool found = findSection(lines, section, header, end);
  if (!key) {
    if (found) lines.erase(lines.begin() + long(header), lines.begin() + long(end));
    return;
  }
  const std::string entry = trimmed(key) + "=" + trimmed(value);
  size_t at = lines.size();
  if (found) {
    for (size_t i = header + 1; i < end; ++i) {
      Line l = parse(lines[i]);
      if (l.kind == Line::kKey && sameName(l.name, key)) {
        if (value) lines[i] = std::string(l.name.p, l.name.n) + "=" + trimmed(value);  // the name keeps its spelling
        else lines.erase(lines.begin() + long(i));  // no value: the key goes
        return;
      }
    }
    // New keys go after the section's last non-blank line.
    at = end;
    while (at > header + 1 && trim(lines[at - 1].data(), lines[at - 1].size()).n == 0) --at;
  }
  if (!value) return;
  if (!found) {
    lines.push_back("[" + trimmed(section) + "]");
    at = lines.size();
  }
  lines.insert(lines.begin() + long(at), entry);
}

}  // namespace

int writeProfileString(const char* section, const char* key, const char* value, const char* path) {
  return writeProfileStrings(section, &key, &value, 1, path);
}

int writeProfileStrings(const char* section, const char* const* keys, const char* const* values, int n,
                        const char* path) {
  if (!section || !path || n < 0 || (n > 0 && (!keys || !values))) return 0;
  std::vector<std::string> lines;
  bool crlf = true;
  readLines(path, lines, crlf);
  for (int i = 0; i < n; ++i) editLines(lines, section, keys[i], values[i]);
  const char* eol = crlf ? "\r\n" : "\n";
  std::string text;
  for (const std::string& l : lines) text += l + eol;
  return writeFileAtomic(path, text.data(), text.size()) == 0 ? 1 : 0;
}

}  // namespace plat
