// Heap-backed CP932 text used for every path and kept text.
#pragma once
#include <cstddef>

class TextBuffer {
 public:
  TextBuffer();                                       // 256 zero bytes
  TextBuffer(const char* text, int count = 0);        // 0 = whole, <0 = empty
  TextBuffer(const TextBuffer& other, int count);     // copy with a count
  TextBuffer(const TextBuffer& other);
  TextBuffer(TextBuffer&& other) noexcept;
  TextBuffer& operator=(const TextBuffer& other);
  TextBuffer& operator=(TextBuffer&& other) noexcept;
  ~TextBuffer();

  bool reserve(size_t newSize);
  TextBuffer& assign(const char* text, int count = 0);
  TextBuffer& append(const char* text, int count = 0);
  TextBuffer right(int count) const;

  const char* c_str() const { return data_ ? data_ : ""; }
  int length() const;
  size_t capacity() const { return cap_; }
  bool operator==(const char* text) const;

 private:
  char* data_ = nullptr;
  size_t cap_ = 0;
};

TextBuffer operator+(const TextBuffer& a, const char* b);
TextBuffer operator+(const char* a, const TextBuffer& b);
TextBuffer operator+(const TextBuffer& a, const TextBuffer& b);

// Path of a file in the data directory: baseDir + a relative path beginning with '\'.
TextBuffer dataPath(const char* relative);
// 1 when a regular file stands at the path. It is looked at, not opened: a pipe or device there
// counts as absent (said once) and never blocks.
int fileExists(const TextBuffer& path);
// Where a file the game writes lives (relative path beginning with \save\): beside the data when
// its save folder is writable, else in the user's data folder.
TextBuffer savePath(const char* relative);

// False when a name read from a data file would step out of its folder (a ".." part).
bool nameStaysInside(const char* name);
