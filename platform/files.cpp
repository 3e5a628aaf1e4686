// Files: game paths (CP932, '\' separators) to host paths, reading by handle, atomic writes,
// and the two program folders.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include "platform/internal.h"

namespace plat {

namespace {
constexpr int kMaxFiles = 64;
struct OpenFile {
  FILE* f = nullptr;
  int64_t left = 0;  // bytes the kind's limit still allows: a file that grows is cut there
};
struct FileTable {
  OpenFile open[kMaxFiles + 1] = {};  // slot 0 unused: 0 means failure
};
FileTable gFiles;

OpenFile* fileOf(int fh) { return (fh > 0 && fh <= kMaxFiles && gFiles.open[fh].f) ? &gFiles.open[fh] : nullptr; }

detail::FileFaultHook gFault = nullptr;
bool fault(const char* step) {
  if (!gFault || !gFault(step)) return false;
  errno = EIO;
  return true;
}

std::set<std::string>& warned() {
  static std::set<std::string> keys;
  return keys;
}

const char* kindName(FileKind kind) {
  for (const FileLimit& l : kFileLimits)
    if (l.kind == kind) return l.what;
  return "file";
}

// Opens a file for reading only when it is a regular file within the kind's limit. The look comes
// first and the open does not wait, so a pipe or device is never opened or read.
// fd >= 0 opened; -1 missing; -2 refused (said once).
int openChecked(const std::string& host, FileKind kind) {
  struct stat sb;
  if (host.empty()) return -1;
  if (stat(host.c_str(), &sb) != 0) {
    if (errno == ENOENT || errno == ENOTDIR) return -1;
    warnOnce(host, printable(host) + ": cannot be read (" + std::strerror(errno) + "); left out");
    return -2;
  }
  const int64_t limit = fileLimit(kind);
  auto refuse = [&](const struct stat& st) {
    if (!S_ISREG(st.st_mode))
      warnOnce(host, printable(host) + ": not a regular file; left out");
    else
      warnOnce(host, printable(host) + ": larger than a " + kindName(kind) + " may be (" +
                         std::to_string(limit) + " bytes); left out");
    return -2;
  };
  if (!S_ISREG(sb.st_mode) || sb.st_size > limit) return refuse(sb);
  const int fd = open(host.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return -1;
    warnOnce(host, printable(host) + ": cannot be read (" + std::strerror(errno) + "); left out");
    return -2;
  }
  // What was looked at may have been replaced before the open.
  if (fstat(fd, &sb) != 0 || !S_ISREG(sb.st_mode) || sb.st_size > limit) {
    close(fd);
    return refuse(sb);
  }
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}
}  // namespace

void detail::setFileFaultHook(FileFaultHook hook) { gFault = hook; }

namespace {
// Length of a well-formed UTF-8 sequence at p for a character from U+00A0 up (C1 controls are
// escaped like the C0 ones), else 0.
size_t utf8Char(std::string_view s, size_t i) {
  const unsigned char c = static_cast<unsigned char>(s[i]);
  const size_t n = c >= 0xF0 && c <= 0xF4 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 && c < 0xE0 ? 2 : 0;
  if (n == 0 || i + n > s.size()) return 0;
  uint32_t cp = c & (0xFF >> (n + 1));
  for (size_t k = 1; k < n; ++k) {
    const unsigned char d = static_cast<unsigned char>(s[i + k]);
    if ((d & 0xC0) != 0x80) return 0;
    cp = cp << 6 | (d & 0x3F);
  }
  const uint32_t least[5] = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < least[n] || cp < 0xA0 || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return n;
}
}  // namespace

std::string printable(std::string_view text, size_t maxChars) {
  std::string out;
  size_t shown = 0;
  for (size_t i = 0; i < text.size(); ++shown) {
    if (shown == maxChars) return out + "...";
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c < 0x7F) {
      out += char(c);
      ++i;
    } else if (const size_t n = utf8Char(text, i)) {
      out.append(text.substr(i, n));
      i += n;
    } else {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      out += hex;
      ++i;
    }
  }
  return out;
}

void warnOnce(const std::string& key, const std::string& line) {
  if (!warned().insert(key).second || line.empty()) return;
  std::fprintf(stderr, "lumi: warning: %s\n", line.c_str());
}

std::string toHostPath(const char* cp932Path) {
  if (!cp932Path) return std::string();
  std::string s = cp932ToUtf8(cp932Path);
  // After conversion every 0x5C byte is a real backslash (no UTF-8 sequence contains one).
  for (char& c : s)
    if (c == '\\') c = '/';
  return s;
}

int openFile(const char* path, FileKind kind) {
  const std::string host = toHostPath(path);
  for (int i = 1; i <= kMaxFiles; ++i) {
    if (gFiles.open[i].f) continue;
    const int fd = openChecked(host, kind);
    if (fd < 0) return 0;
    FILE* f = fdopen(fd, "rb");
    if (!f) {
      close(fd);
      return 0;
    }
    gFiles.open[i] = OpenFile{f, fileLimit(kind)};
    return i;
  }
  return 0;
}

int readBytes(void* buf, int size, int fh) {
  OpenFile* o = fileOf(fh);
  if (!o || !buf || size <= 0) return 0;
  const size_t want = size_t(std::min<int64_t>(size, o->left));
  const size_t got = std::fread(buf, 1, want, o->f);
  o->left -= int64_t(got);
  return int(got);
}

namespace {
int nextByte(OpenFile& o) {
  if (o.left <= 0) return EOF;
  const int c = std::fgetc(o.f);
  if (c != EOF) --o.left;
  return c;
}
}  // namespace

int readTextLine(char* buf, int size, int fh) {
  OpenFile* o = fileOf(fh);
  if (!o || !buf || size <= 0) return -1;
  int c = nextByte(*o);
  if (c == EOF) {
    buf[0] = '\0';
    return -1;
  }
  // A line longer than the buffer keeps its first size-1 bytes; the rest of it is skipped.
  int n = 0;
  while (c != EOF && c != '\n') {
    if (c != '\r' && n < size - 1) buf[n++] = char(c);
    c = nextByte(*o);
  }
  buf[n] = '\0';
  return n;
}

int atFileEnd(int fh) {
  OpenFile* o = fileOf(fh);
  if (!o || o->left <= 0) return 1;
  const int c = std::fgetc(o->f);
  if (c == EOF) return 1;
  std::ungetc(c, o->f);
  return 0;
}

void closeFile(int fh) {
  if (OpenFile* o = fileOf(fh)) {
    std::fclose(o->f);
    *o = OpenFile{};
  }
}

int readHostFile(const std::string& host, FileKind kind, std::vector<uint8_t>& out) {
  out.clear();
  const int fd = openChecked(host, kind);
  if (fd < 0) return fd;
  const int64_t limit = fileLimit(kind);
  uint8_t chunk[65536];
  bool ok = true;
  for (;;) {
    const ssize_t n = read(fd, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) ok = false;
    if (n <= 0) break;
    // A file that grew past the limit since it was looked at is refused like a larger one.
    if (int64_t(out.size()) + n > limit) {
      warnOnce(host, printable(host) + ": larger than a " + kindName(kind) + " may be (" + std::to_string(limit) +
                         " bytes); left out");
      ok = false;
      break;
    }
    out.insert(out.end(), chunk, chunk + n);
  }
  close(fd);
  if (!ok) {
    out.clear();
    return -2;
  }
  return 0;
}

int readWholeFile(const char* path, FileKind kind, std::vector<uint8_t>& out) {
  return readHostFile(toHostPath(path), kind, out);
}

int regularFileExists(const char* path) {
  const std::string host = toHostPath(path);
  struct stat sb;
  return !host.empty() && stat(host.c_str(), &sb) == 0 && S_ISREG(sb.st_mode) ? 1 : 0;
}

void warnIfNotRegular(const char* path) {
  const std::string host = toHostPath(path);
  struct stat sb;
  if (!host.empty() && stat(host.c_str(), &sb) == 0 && !S_ISREG(sb.st_mode))
    warnOnce(host, printable(host) + ": not a regular file; left out");
}

int writeHostFileAtomic(const std::string& host, const void* data, size_t size) {
  if (host.empty() || (!data && size)) return -1;
  // Only a regular file is ever replaced: a link, pipe, device or folder at the path stays as it is.
  struct stat sb;
  if (lstat(host.c_str(), &sb) == 0 && !S_ISREG(sb.st_mode)) {
    std::fprintf(stderr, "lumi: %s is not a regular file; it was not written\n", printable(host).c_str());
    return -1;
  }
  std::string tmp = host + ".XXXXXX";
  const int fd = fault("create") ? -1 : mkstemp(tmp.data());
  if (fd < 0) return -1;
  const char* p = static_cast<const char*>(data);
  size_t left = size;
  bool ok = true;
  while (ok && left > 0) {
    // An injected fault leaves what was written so far, as a full disk would.
    const ssize_t n = fault("write") ? -1 : write(fd, p, std::min<size_t>(left, gFault ? 64 : left));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) ok = false;
    else { p += n; left -= size_t(n); }
  }
  ok = ok && fchmod(fd, 0644) == 0 && !fault("fsync") && fsync(fd) == 0;
  const bool closed = close(fd) == 0;
  ok = closed && !fault("close") && ok;
  if (ok && !fault("rename") && std::rename(tmp.c_str(), host.c_str()) == 0) return 0;
  unlink(tmp.c_str());
  return -1;
}

int writeFileAtomic(const char* path, const void* data, size_t size) {
  return writeHostFileAtomic(toHostPath(path), data, size);
}

int removeStaleTemps(const char* path) {
  const std::string host = toHostPath(path);
  const size_t slash = host.rfind('/');
  if (host.empty() || slash == std::string::npos || slash + 1 == host.size()) return 0;
  const std::string dir = slash == 0 ? "/" : host.substr(0, slash), base = host.substr(slash + 1) + ".";
  DIR* d = opendir(dir.c_str());
  if (!d) return 0;
  int removed = 0;
  while (const dirent* e = readdir(d)) {
    const std::string name = e->d_name;
    if (name.size() != base.size() + 6 || name.compare(0, base.size(), base) != 0) continue;
    bool ours = true;  // mkstemp's six letters and digits
    for (size_t i = base.size(); i < name.size(); ++i)
      ours = ours && std::isalnum(static_cast<unsigned char>(name[i]));
    struct stat sb;
    const std::string full = dir + "/" + name;
    if (ours && lstat(full.c_str(), &sb) == 0 && S_ISREG(sb.st_mode) && unlink(full.c_str()) == 0) ++removed;
  }
  closedir(d);
  return removed;
}

int makeDirectory(const char* path) {
  const std::string host = toHostPath(path);
  if (host.empty()) return -1;
  struct stat sb;
  if (mkdir(host.c_str(), 0755) != 0 && errno != EEXIST) return -1;
  return stat(host.c_str(), &sb) == 0 && S_ISDIR(sb.st_mode) ? 0 : -1;
}

std::string currentDirectory() {
  char buf[4096];
  return getcwd(buf, sizeof buf) ? std::string(buf) : std::string(".");
}

int changeDirectory(const std::string& utf8Dir) { return chdir(utf8Dir.c_str()) == 0 ? 0 : -1; }

std::string executableDir() {
  char buf[4096];
  const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return currentDirectory();
  std::string s(buf, size_t(n));
  const size_t slash = s.rfind('/');
  return slash == std::string::npos ? std::string(".") : (slash == 0 ? std::string("/") : s.substr(0, slash));
}

}  // namespace plat
