// The picture table: loading (PNG and BMP through SDL2_image), cutting sheets, surfaces, capture,
// and PNG output through libpng.
#include <SDL.h>
#include <SDL_image.h>
#include <png.h>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include "platform/internal.h"

namespace plat {
namespace detail {

namespace {
// Slot 0 is never handed out, so 0 stays an "empty" handle. Freed slots are reused.
struct ImageTable {
  std::vector<Image> slots = std::vector<Image>(1);
  std::vector<int> freeSlots;
};
ImageTable gImages;
uint64_t gLastStamp = 0;

ImageHandle store(Image&& img) {
  img.used = true;
  restamp(img);
  if (!gImages.freeSlots.empty()) {
    int h = gImages.freeSlots.back();
    gImages.freeSlots.pop_back();
    gImages.slots[h] = std::move(img);
    return h;
  }
  gImages.slots.push_back(std::move(img));
  return ImageHandle(gImages.slots.size() - 1);
}

// A picture file claims its size in a few header bytes; a tiny file can claim millions of rows and
// make the decoder allocate and fill them. Larger than any picture of the game: refused unread.
constexpr int kMaxPictureSide = 4096;
bool sizeAllowed(int64_t w, int64_t h) {
  return w > 0 && h > 0 && w <= kMaxPictureSide && h <= kMaxPictureSide;
}

// The bytes are a PNG, BMP or JPEG; the size a PNG or BMP header claims is allowed (JPEG is checked
// after decoding); and no PNG chunk claims more bytes than the file holds: the decoder would read
// and checksum a gigabyte of nothing for a 111-byte file, or loop at the end of a cut-off one.
bool headerAllowed(const std::vector<unsigned char>& b) {
  const size_t n = b.size();
  auto be32 = [&](size_t i) { return int64_t(b[i]) << 24 | b[i + 1] << 16 | b[i + 2] << 8 | b[i + 3]; };
  auto le32 = [&](size_t i) { return int64_t(int32_t(uint32_t(b[i]) | uint32_t(b[i + 1]) << 8 | uint32_t(b[i + 2]) << 16 | uint32_t(b[i + 3]) << 24)); };
  if (n >= 24 && std::memcmp(b.data(), "\x89PNG", 4) == 0) {
    if (!sizeAllowed(be32(16), be32(20))) return false;
    // Every chunk whole (length, type, data, check) up to IEND: at a truncated file the decoder
    // would read past the end for ever.
    for (size_t at = 8; at + 12 <= n;) {
      const int64_t len = be32(at);
      if (len > int64_t(n) - int64_t(at) - 12) return false;  // runs past the end of the file
      if (std::memcmp(b.data() + at + 4, "IEND", 4) == 0) return true;
      at += 12 + size_t(len);
    }
    return false;
  }
  if (n >= 26 && b[0] == 'B' && b[1] == 'M') {
    if (le32(14) == 12) return sizeAllowed(b[18] | b[19] << 8, b[20] | b[21] << 8);  // the old 12-byte header
    const int64_t h = le32(22);
    return sizeAllowed(le32(18), h < 0 ? -h : h);  // a negative height is a top-down picture
  }
  // JPEG is the only other kind a pack holds; anything else (SVG, TGA, XCF...) would only reach
  // decoders we never need, some of which leak on damaged input.
  return n >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF;
}

}  // namespace

namespace {

// Reads a picture file into 0xAARRGGBB pixels. Fully transparent pixels become the colour key,
// so pictures saved with an alpha channel behave like keyed ones. A file that cannot be used is
// said once, in one line: the decoder's own messages are kept out of the terminal.
bool loadPixels(const char* cp932Path, Image& out) {
  const std::string host = toHostPath(cp932Path);
  std::vector<unsigned char> bytes;
  if (readHostFile(host, FileKind::kPicture, bytes) != 0) return false;
  if (!pictureKindKnown(bytes.data(), bytes.size())) {
    warnOnce(host, printable(host) + ": not a PNG, BMP or JPEG picture; left out");
    return false;
  }
  SDL_Surface* raw = nullptr;
  if (headerAllowed(bytes)) {
    QuietStderr quiet;
    raw = IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1);
  }
  if (!raw || !sizeAllowed(raw->w, raw->h)) {
    if (raw) SDL_FreeSurface(raw);
    warnOnce(host, printable(host) + ": cannot be decoded; left out");
    return false;
  }
  const bool hasAlpha = SDL_ISPIXELFORMAT_ALPHA(raw->format->format) || raw->format->palette;
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(raw);
  if (!s) return false;
  out.w = s->w;
  out.h = s->h;
  out.px.resize(size_t(s->w) * s->h);
  SDL_LockSurface(s);
  for (int y = 0; y < s->h; ++y) {
    const uint32_t* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
    uint32_t* dst = out.px.data() + size_t(y) * s->w;
    for (int x = 0; x < s->w; ++x) {
      uint32_t p = row[x];
      if (hasAlpha && (p >> 24) == 0) p = draw().key;
      dst[x] = p | 0xFF000000u;
    }
  }
  SDL_UnlockSurface(s);
  SDL_FreeSurface(s);
  return true;
}
}  // namespace

void restamp(Image& img) { img.stamp = ++gLastStamp; }

Image* image(ImageHandle h) {
  if (h <= 0 || size_t(h) >= gImages.slots.size()) return nullptr;
  Image* img = &gImages.slots[h];
  return img->used ? img : nullptr;
}

void resetImages() {
  gImages.slots.assign(1, Image{});
  gImages.freeSlots.clear();
}

}  // namespace detail

using namespace detail;

bool pictureKindKnown(const unsigned char* b, size_t n) {
  return (n >= 8 && std::memcmp(b, "\x89PNG\r\n\x1A\n", 8) == 0) || (n >= 2 && b[0] == 'B' && b[1] == 'M') ||
         (n >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF);
}


ImageHandle loadImage(const char* path) {
  if (!path) return -1;
  Image img;
  if (!loadPixels(path, img)) return -1;
  return store(std::move(img));
}

int loadImageStrip(const char* path, int count, int xCount, int yCount, int cw, int ch, ImageHandle* out) {
  if (!out || count <= 0) return -1;
  std::fill(out, out + count, -1);
  Image sheet;
  if (!path || xCount <= 0 || yCount <= 0 || cw <= 0 || ch <= 0 || count > xCount * yCount) return -1;
  if (!loadPixels(path, sheet)) return -1;
  for (int i = 0; i < count; ++i) {
    const int cx = (i % xCount) * cw, cy = (i / xCount) * ch;
    Image cell;
    cell.w = cw;
    cell.h = ch;
    // A sheet smaller than its grid leaves the missing part keyed (transparent).
    cell.px.assign(size_t(cw) * ch, draw().key | 0xFF000000u);
    for (int y = 0; y < ch && cy + y < sheet.h; ++y) {
      const int n = std::min(cw, sheet.w - cx);
      if (n > 0)
        std::memcpy(cell.px.data() + size_t(y) * cw, sheet.px.data() + size_t(cy + y) * sheet.w + cx,
                    size_t(n) * 4);
    }
    out[i] = store(std::move(cell));
  }
  return 0;
}

void deleteImage(ImageHandle h) {
  Image* img = image(h);
  if (!img) return;
  *img = Image{};
  gImages.freeSlots.push_back(h);
}

void deleteAllImages() { resetImages(); }

int imageSize(ImageHandle h, int* w, int* h2) {
  const Image* img = image(h);
  if (!img) return -1;
  if (w) *w = img->w;
  if (h2) *h2 = img->h;
  return 0;
}

ImageHandle createSurface(int w, int h) {
  if (w <= 0 || h <= 0 || int64_t(w) * h > (int64_t(1) << 26)) return -1;
  Image img;
  img.w = w;
  img.h = h;
  img.px.assign(size_t(w) * h, 0xFF000000u);
  return store(std::move(img));
}

int captureScreen(int x1, int y1, int x2, int y2, ImageHandle dst) {
  Image* img = image(dst);
  if (!img) return -1;
  // The rectangle [x1,x2)x[y1,y2) of the back buffer lands at the surface's top-left.
  const int sx1 = std::max(x1, 0), sy1 = std::max(y1, 0);
  const int sx2 = std::min({x2, kScreenW, sx1 + img->w - (sx1 - x1)});
  const int sy2 = std::min({y2, kScreenH, sy1 + img->h - (sy1 - y1)});
  restamp(*img);
  const uint32_t* back = backBuffer();
  for (int y = sy1; y < sy2; ++y)
    for (int x = sx1; x < sx2; ++x)
      img->px[size_t(y - y1) * img->w + (x - x1)] = back[y * kScreenW + x] | 0xFF000000u;
  return 0;
}

uint32_t* imagePixels(ImageHandle h, int* w, int* h2, int* pitch) {
  Image* img = image(h);
  if (!img) return nullptr;
  restamp(*img);  // the caller may change them
  if (w) *w = img->w;
  if (h2) *h2 = img->h;
  if (pitch) *pitch = img->w;
  return img->px.data();
}

ImageHandle createImageFromPixels(const uint32_t* px, int w, int h) {
  if (!px || w <= 0 || h <= 0) return -1;
  Image img;
  img.w = w;
  img.h = h;
  img.px.assign(px, px + size_t(w) * h);
  return store(std::move(img));
}

void drawImageFile(int x, int y, const char* path, int trans) {
  ImageHandle h = loadImage(path);
  if (h < 0) return;
  drawImage(x, y, h, trans);
  deleteImage(h);
}

namespace {
void appendPng(png_structp png, png_bytep data, png_size_t n) {
  auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + n);
}
void flushPng(png_structp) {}
}  // namespace

int savePng(const char* utf8Path, const uint32_t* px, int w, int h) {
  if (!utf8Path || !px || w <= 0 || h <= 0) return -1;
  // Encoded in memory first, then written like every other file the game writes: whole or not at
  // all, and never through whatever special file stands at the path.
  std::vector<uint8_t> bytes;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  std::vector<uint8_t> row(size_t(w) * 3);
  volatile bool ok = png && info;
  if (ok && setjmp(png_jmpbuf(png))) ok = false;
  if (ok) {
    // Fixed settings and no time chunk: the same pixels always give the same bytes.
    png_set_write_fn(png, &bytes, appendPng, flushPng);
    png_set_compression_level(png, 6);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    png_set_IHDR(png, info, w, h, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE,
                 PNG_FILTER_TYPE_BASE);
    png_write_info(png, info);
    for (int y = 0; y < h; ++y) {
      const uint32_t* src = px + size_t(y) * w;
      for (int x = 0; x < w; ++x) {
        row[size_t(x) * 3] = uint8_t(src[x] >> 16);
        row[size_t(x) * 3 + 1] = uint8_t(src[x] >> 8);
        row[size_t(x) * 3 + 2] = uint8_t(src[x]);
      }
      png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
  }
  png_destroy_write_struct(png ? &png : nullptr, info ? &info : nullptr);
  if (!ok) return -1;
  return writeHostFileAtomic(utf8Path, bytes.data(), bytes.size());
}

}  // namespace plat
