// The generated enemy strips: the game cuts each picture into the kind's cells, so every picture
// must exist at exactly cells x cell size, every cell must hold a creature on a transparent ground,
// an animation must move, and a colour word must change the colours.
#include <gtest/gtest.h>
#include <png.h>
#include <cstdint>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>
#include "enemies/enemy_types.h"

namespace {

constexpr uint32_t kKey = 0x00FF00;

struct Picture {
  int w = 0, h = 0;
  std::vector<uint32_t> px;
  // Pixels are stored row by row, so (x, y) sits at index y * w + x; the caller must keep x and y
  // inside the picture.
  uint32_t at(int x, int y) const { return px[size_t(y) * w + x]; }
};

// Returns false if the file can't be opened or libpng fails to decode it; on success every pixel
// becomes a 0xRRGGBB value with alpha dropped.
bool readPng(const std::string& path, Picture& p) {
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // libpng reports decode errors by jumping back here, so both the read structures and the file
  // are released before returning false.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(f);
    return false;
  }
  png_init_io(png, f);
  // Expanding and stripping leaves 8 bits per channel, with either three colour channels or a
  // single grey one.
  png_read_png(png, info, PNG_TRANSFORM_STRIP_16 | PNG_TRANSFORM_STRIP_ALPHA | PNG_TRANSFORM_EXPAND, nullptr);
  p.w = int(png_get_image_width(png, info));
  p.h = int(png_get_image_height(png, info));
  png_bytepp rows = png_get_rows(png, info);
  int channels = png_get_channels(png, info);
  p.px.assign(size_t(p.w) * p.h, 0);
  for (int y = 0; y < p.h; ++y)
    for (int x = 0; x < p.w; ++x) {
      png_bytep q = rows[y] + x * channels;
      // A grey pixel is copied into all three channels, so grey 0x40 becomes 0x404040.
      p.px[size_t(y) * p.w + x] = channels >= 3 ? uint32_t(q[0]) << 16 | uint32_t(q[1]) << 8 | q[2]
                                                : uint32_t(q[0]) * 0x010101u;
    }
  png_destroy_read_struct(&png, &info, nullptr);
  std::fclose(f);
  return true;
}

// Brightness on a 0..2550 scale with weights 3, 6 and 1, so white is 255 * 10 = 2550.
int luma(uint32_t c) { return int((c >> 16) & 0xFF) * 3 + int((c >> 8) & 0xFF) * 6 + int(c & 0xFF); }

// One picture per distinct stem, with the kind it belongs to.
struct Strip {
  int kind;
  std::string stem;
};

// Empty stems are skipped, and a stem shared by several variants or kinds is listed once, under
// the first kind that names it.
std::vector<Strip> allStrips() {
  std::vector<Strip> out;
  std::set<std::string> seen;
  for (int i = 0; i < kEnemyKindCount; ++i)
    for (int v = 0; v < kMaxEnemyVariants; ++v) {
      std::string stem = enemyPictureStem(i, v);
      if (!stem.empty() && seen.insert(stem).second) out.push_back({i, stem});
    }
  return out;
}

std::string packPath(const std::string& stem) { return std::string(LUMI_PACK_DIR) + "/data/" + stem + ".png"; }

class ContentEnemies : public ::testing::Test {
 protected:
  // Each picture is read once for the whole suite. A file that is missing or unreadable is simply
  // left out of the map, so the first test reports it.
  static void SetUpTestSuite() {
    for (const Strip& s : allStrips()) {
      Picture p;
      if (readPng(packPath(s.stem), p)) pictures()[s.stem] = std::move(p);
    }
  }
  // A function-local static, shared by every test in the suite.
  static std::map<std::string, Picture>& pictures() {
    static std::map<std::string, Picture> m;
    return m;
  }
  static const Picture* picture(const std::string& stem) {
    auto it = pictures().find(stem);
    return it == pictures().end() ? nullptr : &it->second;
  }
};

TEST_F(ContentEnemies, EveryVariantPictureIsOneRowOfTheKindsCells) {
  for (const Strip& s : allStrips()) {
    SCOPED_TRACE(s.stem);
    const EnemyKind& k = kEnemyKinds[s.kind];
    const Picture* p = picture(s.stem);
    ASSERT_NE(p, nullptr) << "missing or not a PNG";
    EXPECT_EQ(p->w, k.cells * k.cellW);
    EXPECT_EQ(p->h, k.cellH);
  }
}

TEST_F(ContentEnemies, EveryCellHoldsAnOutlinedCreatureOnTransparentGround) {
  for (const Strip& s : allStrips()) {
    const EnemyKind& k = kEnemyKinds[s.kind];
    const Picture* p = picture(s.stem);
    // Pictures of the wrong size are skipped here so that cell indexing stays inside the pixel
    // vector.
    if (!p || p->w != k.cells * k.cellW || p->h != k.cellH) continue;  // reported above
    for (int cell = 0; cell < k.cells; ++cell) {
      SCOPED_TRACE(s.stem + " cell " + std::to_string(cell));
      int x0 = cell * k.cellW, solid = 0, rim = 0, darkRim = 0;
      for (int y = 0; y < k.cellH; ++y)
        for (int x = x0; x < x0 + k.cellW; ++x) {
          if (p->at(x, y) == kKey) continue;
          ++solid;
          // A neighbour counts only if it lies inside the same cell, so the cell's border is never
          // treated as transparent.
          bool edge = (x > x0 && p->at(x - 1, y) == kKey) || (x + 1 < x0 + k.cellW && p->at(x + 1, y) == kKey) ||
                      (y > 0 && p->at(x, y - 1) == kKey) || (y + 1 < k.cellH && p->at(x, y + 1) == kKey);
          if (edge) {
            ++rim;
            // 500 is a fifth of full brightness; a grey of 50 scores exactly 500 and so is not
            // counted as dark.
            if (luma(p->at(x, y)) < 100 * 10 / 2) ++darkRim;
          }
        }
      // A creature, not a speck: at least a twentieth of the cell (a vanishing sequence excepted).
      EXPECT_GT(solid, 0);
      // From cell 5 on, this kind may shrink below the size and outline limits.
      bool vanishing = std::string(k.name) == "ウィッチ2" && cell >= 5;
      if (!vanishing) {
        // For a 64 x 64 cell this asks for at least 205 solid pixels, since 205 * 20 = 4100 >=
        // 4096.
        EXPECT_GE(solid * 20, k.cellW * k.cellH);
        // The silhouette's edge is dark, so it reads on light and dark rooms alike.
        EXPECT_GE(darkRim * 10, rim * 8) << darkRim << " of " << rim << " edge pixels dark";
      }
      // All four corners of every cell must be transparent.
      for (auto [cx, cy] : {std::pair{x0, 0}, {x0 + k.cellW - 1, 0}, {x0, k.cellH - 1}, {x0 + k.cellW - 1, k.cellH - 1}})
        EXPECT_EQ(p->at(cx, cy), kKey) << "corner " << cx - x0 << "," << cy;
    }
  }
}

TEST_F(ContentEnemies, TheCellsOfAStripAllDiffer) {
  for (const Strip& s : allStrips()) {
    const EnemyKind& k = kEnemyKinds[s.kind];
    const Picture* p = picture(s.stem);
    if (!p || p->w != k.cells * k.cellW || p->h != k.cellH) continue;
    for (int a = 0; a < k.cells; ++a)
      for (int b = a + 1; b < k.cells; ++b) {
        int diff = 0;
        for (int y = 0; y < k.cellH; ++y)
          for (int x = 0; x < k.cellW; ++x) diff += p->at(a * k.cellW + x, y) != p->at(b * k.cellW + x, y);
        EXPECT_GT(diff, 0) << s.stem << ": cells " << a << " and " << b << " are the same picture";
      }
  }
}

TEST_F(ContentEnemies, DifferentColourWordsGiveDifferentPictures) {
  auto strips = allStrips();
  for (size_t i = 0; i < strips.size(); ++i)
    for (size_t j = i + 1; j < strips.size(); ++j) {
      // Only variants of the same kind are compared, since their pictures share the same size.
      if (strips[i].kind != strips[j].kind) continue;
      const Picture* a = picture(strips[i].stem);
      const Picture* b = picture(strips[j].stem);
      // Skips a pair when either picture is missing or the two sizes differ; the first test
      // already reports those cases.
      if (!a || !b || a->px.size() != b->px.size()) continue;
      EXPECT_NE(a->px, b->px) << strips[i].stem << " and " << strips[j].stem << " are drawn alike";
    }
}

}  // namespace
