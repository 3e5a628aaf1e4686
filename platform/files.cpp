// Files: game paths (CP932, '\' separators) to host paths, reading by handle, atomic writes,
// and the two program folders.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include "platform/internal.h"

namespace plat {

namespace {
constexpr int kMaxFiles = 64;
struct FileTable {
  FILE* open[kMaxFiles + 1] = {};  // slot 0 unused: 0 means failure
};
FileTable gFiles;

FILE* fileOf(int fh) { return (fh > 0 && fh <= kMaxFiles) ? gFiles.open[fh] : nullptr; }

detail::FileFaultHook gFault = nullptr;
bool fault(const char* step) {
  if (!gFault || !gFault(step)) return false;
  errno = EIO;
  return true;
}
}  // namespace

void detail::setFileFaultHook(FileFaultHook hook) { gFault = hook; }

std::string toHostPath(const char* cp932Path) {
  if (!cp932Path) return std::string();
  std::string s = cp932ToUtf8(cp932Path);
  // After conversion every 0x5C byte is a real backslash (no UTF-8 sequence contains one).
  for (char& c : s)
    if (c == '\\') c = '/';
  return s;
}

int openFile(const char* path) {
  const std::string host = toHostPath(path);
  struct stat sb;
  if (host.empty() || stat(host.c_str(), &sb) != 0 || !S_ISREG(sb.st_mode)) return 0;
  for (int i = 1; i <= kMaxFiles; ++i) {
    if (gFiles.open[i]) continue;
    FILE* f = std::fopen(host.c_str(), "rb");
    if (!f) return 0;
    gFiles.open[i] = f;
    return i;
  }
  return 0;
}

int readBytes(void* buf, int size, int fh) {
  FILE* f = fileOf(fh);
  if (!f || !buf || size <= 0) return 0;
  return int(std::fread(buf, 1, size_t(size), f));
}

int readTextLine(char* buf, int size, int fh) {
  FILE* f = fileOf(fh);
  if (!f || !buf || size <= 0) return -1;
  int c = std::fgetc(f);
  if (c == EOF) {
    buf[0] = '\0';
    return -1;
  }
  // A line longer than the buffer keeps its first size-1 bytes; the rest of it is skipped.
  int n = 0;
  while (c != EOF && c != '\n') {
    if (c != '\r' && n < size - 1) buf[n++] = char(c);
    c = std::fgetc(f);
  }
  buf[n] = '\0';
  return n;
}

int atFileEnd(int fh) {
  FILE* f = fileOf(fh);
  if (!f) return 1;
  const int c = std::fgetc(f);
  if (c == EOF) return 1;
  std::ungetc(c, f);
  return 0;
}

void closeFile(int fh) {
  if (FILE* f = fileOf(fh)) {
    std::fclose(f);
    gFiles.open[fh] = nullptr;
  }
}

int writeFileAtomic(const char* path, const void* data, size_t size) {
  const std::string host = toHostPath(path);
  if (host.empty() || (!data && size)) return -1;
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
