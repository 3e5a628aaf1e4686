// Heap-backed CP932 text. Blocks come from malloc so that a failed allocation can leave the
// buffer as it was instead of throwing.
#include "app/text_buffer.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "app/core.h"
#include "platform/platform.h"
#include "platform/user_folders.h"

namespace {

// A default buffer is this many zero bytes, or capacity 0 when calloc fails. Constructors fall
// back to it when their own allocation fails.
constexpr size_t kDefaultSize = 256;

// Bytes of text to take: 0 = whole text, < 0 = none, otherwise at most count bytes.
size_t takeCount(const char* text, int count) {
  // Example: "abc" with count 5 gives 3, because memchr stops at the terminator. Count 2 gives 2,
  // and count 0 gives strlen.
  if (!text || count < 0) return 0;
  if (count == 0) return std::strlen(text);
  const void* end = std::memchr(text, 0, static_cast<size_t>(count));
  return end ? static_cast<size_t>(static_cast<const char*>(end) - text) : static_cast<size_t>(count);
}

// Lets assign and append detect a source that points into this buffer's own block.
bool inside(const char* p, const char* block, size_t size) {
  return block && p && p >= block && p < block + size;
}

}  // namespace

TextBuffer::TextBuffer() {
  data_ = static_cast<char*>(std::calloc(kDefaultSize, 1));
  cap_ = data_ ? kDefaultSize : 0;
}

TextBuffer::TextBuffer(const char* text, int count) {
  if (!text) {
    data_ = static_cast<char*>(std::calloc(kDefaultSize, 1));
    cap_ = data_ ? kDefaultSize : 0;
    return;
  }
  size_t n = takeCount(text, count);
  data_ = static_cast<char*>(std::malloc(n + 1));
  if (!data_) {
    data_ = static_cast<char*>(std::calloc(kDefaultSize, 1));
    cap_ = data_ ? kDefaultSize : 0;
    return;
  }
  std::memcpy(data_, text, n);
  data_[n] = 0;
  // The block is exactly the text plus its terminator, so the next append must grow it.
  cap_ = n + 1;
}

TextBuffer::TextBuffer(const TextBuffer& other, int count) : TextBuffer(other.c_str(), count) {}

TextBuffer::TextBuffer(const TextBuffer& other) : TextBuffer(other.c_str(), 0) {}

// The source is left without a block: its c_str gives "", its length is 0, and freeing null is
// harmless.
TextBuffer::TextBuffer(TextBuffer&& other) noexcept : data_(other.data_), cap_(other.cap_) {
  other.data_ = nullptr;
  other.cap_ = 0;
}

TextBuffer& TextBuffer::operator=(const TextBuffer& other) {
  if (this != &other) assign(other.c_str());
  return *this;
}

TextBuffer& TextBuffer::operator=(TextBuffer&& other) noexcept {
  if (this != &other) {
    std::free(data_);
    data_ = other.data_;
    cap_ = other.cap_;
    other.data_ = nullptr;
    other.cap_ = 0;
  }
  return *this;
}

TextBuffer::~TextBuffer() { std::free(data_); }

// Size 0 frees the block and returns false. If realloc fails, the old block stays and the result
// is true only when one exists, so callers recheck cap_. Growing from 4 to 10 zeroes bytes 4..9.
bool TextBuffer::reserve(size_t newSize) {
  if (newSize == 0) {
    std::free(data_);
    data_ = nullptr;
    cap_ = 0;
    return false;
  }
  char* block = static_cast<char*>(std::realloc(data_, newSize));
  if (!block) return data_ != nullptr;
  if (newSize > cap_) std::memset(block + cap_, 0, newSize - cap_);
  block[newSize - 1] = 0;  // a shrunk block still ends its text
  data_ = block;
  cap_ = newSize;
  return true;
}

TextBuffer& TextBuffer::assign(const char* text, int count) {
  if (!text) text = "";
  // want is the requested length and n is the bytes actually present before a terminator. Capacity
  // is sized for want, so assign("ab", 5) reserves at least 6 bytes and leaves "ab" followed by
  // zeros.
  size_t want = count == 0 ? std::strlen(text) : (count < 0 ? 0 : static_cast<size_t>(count));
  size_t n = takeCount(text, count);
  if (inside(text, data_, cap_)) {
    // Assigning a part of our own text: the block is already big enough; move, then clear the rest.
    std::memmove(data_, text, n);
    std::memset(data_ + n, 0, cap_ - n);
    return *this;
  }
  // If growth fails, the old text stays unchanged.
  if (cap_ < want + 1 && (!reserve(want + 1) || cap_ < want + 1)) return *this;
  std::memset(data_, 0, cap_);
  std::memcpy(data_, text, n);
  return *this;
}

TextBuffer& TextBuffer::append(const char* text, int count) {
  if (!text) return *this;
  size_t want = count == 0 ? std::strlen(text) : (count < 0 ? 0 : static_cast<size_t>(count));
  size_t n = takeCount(text, count);
  size_t oldLen = static_cast<size_t>(length());
  size_t need = oldLen + want + 1;
  // The offset is taken before reserve because realloc may move the block. After growth, text is
  // rebuilt from it.
  ptrdiff_t selfOffset = inside(text, data_, cap_) ? text - data_ : -1;
  if (cap_ < need) {
    if (!reserve(need) || cap_ < need) return *this;
    if (selfOffset >= 0) text = data_ + selfOffset;
  }
  std::memmove(data_ + oldLen, text, n);
  data_[oldLen + n] = 0;
  return *this;
}

// Example: "abcdef".right(2) gives "ef". A count of 0 gives empty, and a negative count or one
// longer than the text gives a full copy.
TextBuffer TextBuffer::right(int count) const {
  int len = length();
  if (count == 0) return TextBuffer("", 0);
  if (count < 0 || count > len) return TextBuffer(c_str(), 0);
  return TextBuffer(c_str() + (len - count), 0);
}

int TextBuffer::length() const { return data_ ? static_cast<int>(std::strlen(data_)) : 0; }

// A null text compares equal to an empty buffer.
bool TextBuffer::operator==(const char* text) const {
  return std::strcmp(c_str(), text ? text : "") == 0;
}

namespace {

TextBuffer join(const char* a, const char* b) {
  size_t la = std::strlen(a), lb = std::strlen(b);
  char* tmp = static_cast<char*>(std::malloc(la + lb + 1));
  // A failed allocation yields the default empty buffer, so a failed concatenation produces empty
  // text and no error.
  if (!tmp) return TextBuffer();
  std::memcpy(tmp, a, la);
  std::memcpy(tmp + la, b, lb);
  tmp[la + lb] = 0;
  TextBuffer result(tmp, 0);
  std::free(tmp);
  return result;
}

}  // namespace

TextBuffer operator+(const TextBuffer& a, const char* b) { return join(a.c_str(), b ? b : ""); }
TextBuffer operator+(const char* a, const TextBuffer& b) { return join(a ? a : "", b.c_str()); }
TextBuffer operator+(const TextBuffer& a, const TextBuffer& b) { return join(a.c_str(), b.c_str()); }

TextBuffer dataPath(const char* relative) { return baseDir + relative; }

TextBuffer savePath(const char* relative) {
  TextBuffer save = dataPath("\\save");
  // The data folder is used when its save folder is writable. It is also used when nothing regular
  // named save exists and the base folder is writable, so save can be created there.
  if (plat::folderWritable(save.c_str()) || (!plat::regularFileExists(save.c_str()) && plat::folderWritable(baseDir.c_str())))
    return dataPath(relative);
  // A read-only pack (an installed game): the user's data folder, when CP932 can name it.
  const std::string user = plat::userDataDir();
  const std::string cp932 = plat::utf8ToCp932(user);
  // The user folder is used only if converting it to CP932 and back gives the same text. An empty
  // folder, or one CP932 cannot spell, falls back to the data folder.
  if (user.empty() || plat::cp932ToUtf8(cp932) != user) return dataPath(relative);
  return TextBuffer(cp932.c_str()) + relative;
}

// Looked at, not opened: a pipe or device at the path counts as absent and never blocks.
int fileExists(const TextBuffer& path) {
  if (plat::regularFileExists(path.c_str())) return 1;
  plat::warnIfNotRegular(path.c_str());
  return 0;
}

bool nameStaysInside(const char* name) {
  if (!name) return false;
  const char* part = name;
  for (const char* p = name;; ++p) {
    if (*p == '\\' || *p == '/' || *p == 0) {
      if (p - part == 2 && part[0] == '.' && part[1] == '.') return false;
      if (*p == 0) return true;
      part = p + 1;
    }
  }
}
