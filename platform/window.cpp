// Library start and stop, the window and its presentation, events, and the frame counter that
// drives --frames and --screenshot.
#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <filesystem>
#include <ctime>
#include <vector>
#include "platform/display.h"
#include "platform/internal.h"

namespace plat {
namespace detail {

namespace {
// The picture at a whole factor, smoothed down to the output in sharp-fit mode.
struct SharpStage {
  SDL_Texture* texture = nullptr;
  int factor = 0;
};

void dropSharpStage(SharpStage& s) {
  if (s.texture) SDL_DestroyTexture(s.texture);
  s = SharpStage{};
}

// Puts the 640 x 480 picture into the renderer's whole output: whole factors by nearest pixels;
// sharp fit by a whole-factor copy first, then one smoothing step down to the output size.
void copyPicture(SDL_Renderer* ren, SDL_Texture* picture, int mode, SharpStage& stage) {
  int ow = 0, oh = 0;
  SDL_GetRendererOutputSize(ren, &ow, &oh);
  const PictureRect r = pictureRect(mode, ow, oh);
  const SDL_Rect dst = {r.x, r.y, r.w, r.h};
  SDL_Texture* source = picture;
  if (mode == kScaleSharpFit && r.factor > 1 && r.w != kScreenW * r.factor) {
    if (stage.factor != r.factor) {
      dropSharpStage(stage);
      stage.texture = SDL_CreateTexture(ren, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET, kScreenW * r.factor,
                                        kScreenH * r.factor);
      if (stage.texture) SDL_SetTextureScaleMode(stage.texture, SDL_ScaleModeLinear);
      stage.factor = stage.texture ? r.factor : 0;
    }
    if (stage.texture && SDL_SetRenderTarget(ren, stage.texture) == 0) {
      SDL_RenderCopy(ren, picture, nullptr, nullptr);
      SDL_SetRenderTarget(ren, nullptr);
      source = stage.texture;
    }
  }
  // A picture that covers the whole output leaves nothing to clear.
  if (r.x != 0 || r.y != 0 || r.w != ow || r.h != oh) {
    SDL_SetRenderDrawColor(ren, 0, 0, 0, 255);
    SDL_RenderClear(ren);
  }
  SDL_RenderCopy(ren, source, nullptr, &dst);
}

// Copies the rows of the picture that differ from `shown` into it, and gives the range of rows
// that changed (first == last when none did).
struct RowRange {
  int first = 0, last = 0;
};
RowRange takeChangedRows(std::vector<uint32_t>& shown, const uint32_t* picture) {
  const size_t n = size_t(kScreenW) * kScreenH;
  if (shown.size() != n) {
    shown.assign(picture, picture + n);
    return {0, kScreenH};
  }
  RowRange r{kScreenH, 0};
  for (int y = 0; y < kScreenH; ++y) {
    uint32_t* old = shown.data() + size_t(y) * kScreenW;
    const uint32_t* row = picture + size_t(y) * kScreenW;
    if (std::memcmp(old, row, kScreenW * 4) == 0) continue;
    std::memcpy(old, row, kScreenW * 4);
    r.first = std::min(r.first, y);
    r.last = y + 1;
  }
  if (r.last == 0) r.first = 0;
  return r;
}

// Where the renderer draws on the processor into the window's own picture memory, a whole-factor
// picture is enlarged straight into it by our own loop, only the changed rows, and only those are
// sent to the display: one pass instead of a texture upload, a clear and a stretching copy.
// False when this window cannot take that way (another renderer, an odd pixel format, a smoothed
// fit); the renderer shows the picture then.
bool enlargeIntoWindow(SDL_Window* win, SDL_Renderer* ren, const uint32_t* picture, RowRange rows, bool whole, int mode) {
  SDL_RendererInfo info;
  if (!win || SDL_GetRendererInfo(ren, &info) != 0 || !(info.flags & SDL_RENDERER_SOFTWARE)) return false;
  SDL_Surface* s = SDL_GetWindowSurface(win);
  if (!s || s->format->BytesPerPixel != 4 || s->format->Rmask != 0xFF0000 || s->format->Gmask != 0xFF00 ||
      s->format->Bmask != 0xFF)
    return false;
  const PictureRect r = pictureRect(mode, s->w, s->h);
  const int k = r.factor;
  if (r.w != kScreenW * k || r.h != kScreenH * k) return false;  // shrunk or smoothed
  if (SDL_MUSTLOCK(s) && SDL_LockSurface(s) != 0) return false;
  if (whole) {
    SDL_FillRect(s, nullptr, 0);
    rows = {0, kScreenH};
  }
  uint8_t* base = static_cast<uint8_t*>(s->pixels) + size_t(r.y) * s->pitch + size_t(r.x) * 4;
  for (int y = rows.first; y < rows.last; ++y) {
    const uint32_t* src = picture + size_t(y) * kScreenW;
    uint32_t* out = reinterpret_cast<uint32_t*>(base + size_t(y) * k * s->pitch);
    if (k == 1) {
      std::memcpy(out, src, kScreenW * 4);
      continue;
    }
    if (k == 2) {  // two pixels a store
      for (int x = 0; x < kScreenW; ++x) {
        const uint64_t two = uint64_t(src[x]) * 0x100000001ull;
        std::memcpy(out + 2 * x, &two, 8);
      }
    } else {
      for (int x = 0; x < kScreenW; ++x)
        for (int i = 0; i < k; ++i) out[x * k + i] = src[x];
    }
    for (int j = 1; j < k; ++j) std::memcpy(base + (size_t(y) * k + j) * s->pitch, out, size_t(r.w) * 4);
  }
  if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
  if (whole) return SDL_UpdateWindowSurface(win) == 0;
  if (rows.first >= rows.last) return true;
  const SDL_Rect changed = {r.x, r.y + rows.first * k, r.w, (rows.last - rows.first) * k};
  return SDL_UpdateWindowSurfaceRects(win, &changed, 1) == 0;
}

// Shows the picture, whose rows outside `rows` the texture already holds (all rows when whole).
void showPicture(SDL_Window* win, SDL_Renderer* ren, SDL_Texture* tex, SharpStage& sharp, const uint32_t* picture,
                 RowRange rows, bool whole, int mode) {
  if (enlargeIntoWindow(win, ren, picture, rows, whole, mode)) return;
  if (whole) rows = {0, kScreenH};
  if (rows.first < rows.last) {
    const SDL_Rect changed = {0, rows.first, kScreenW, rows.last - rows.first};
    SDL_UpdateTexture(tex, &changed, picture + size_t(rows.first) * kScreenW, kScreenW * 4);
  }
  copyPicture(ren, tex, mode, sharp);
  SDL_RenderPresent(ren);
}

struct WindowState {
  RunOptions options;
  bool up = false;
  bool live = false;
  bool closed = false;
  int windowed = 1;
  bool hardware3D = true;
  bool fullscreen = false;
  std::string title = "lumi";
  std::string error;
  int presented = 0;
  void (*frameLimitHandler)() = nullptr;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  // The picture last shown: an unchanged frame (a still title or menu) is not sent to the display
  // again, unless the window needs repainting.
  std::vector<uint32_t> shown;
  bool repaint = true;
  int scaleMode = kScaleWhole;
  WindowPlacement asked;     // from the settings, before the window opens
  WindowPlacement lastWindowed;  // the window's last windowed geometry
  SharpStage sharp;
  // A short line over the window (not part of the game's picture), shown until noticeUntil.
  std::string notice;  // CP932
  uint32_t noticeUntil = 0;
  // Known only from the window manager's events. A window that never had the focus (a window
  // manager that gives none) counts as active, so the game cannot wait for a focus never given.
  bool focused = true, everFocused = false, minimised = false;
  std::vector<std::pair<int, int>> posted;  // headless: (pumps to go, event)
};
WindowState gWin;

void applyWindowEvent(int event) {
  if (event == kWindowFocusLost) gWin.focused = false;
  if (event == kWindowFocusGained) gWin.focused = gWin.everFocused = true;
  if (event == kWindowMinimised) gWin.minimised = true;
  if (event == kWindowRestored) gWin.minimised = false;
}

// A GL driver without a graphics card draws on the processor, at many times the cost of SDL's
// own software renderer for one picture a frame.
bool rastersOnTheProcessor(SDL_Renderer* ren) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(ren, &info) != 0 || !info.name || std::strncmp(info.name, "opengl", 6) != 0) return false;
  using GetString = const unsigned char* (*)(unsigned);
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = getString ? getString(0x1F01) : nullptr;  // GL_RENDERER
  if (!name) return false;
  const std::string n(reinterpret_cast<const char*>(name));
  for (const char* soft : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"})
    if (n.find(soft) != std::string::npos) return true;
  return false;
}

// Linux shows a graphics card as a device node; without one a GL renderer could only draw on the
// processor, and merely loading that driver costs some 50 MB. Elsewhere, ask the driver.
bool noGraphicsDevice() {
#ifdef __linux__
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator("/dev/dri", ec))
    if (e.path().filename().string().rfind("render", 0) == 0 || e.path().filename().string().rfind("card", 0) == 0)
      return false;
  return !std::filesystem::exists("/dev/nvidia0", ec);
#else
  return false;
#endif
}

int initialScale() {
  SDL_DisplayMode mode;
  if (SDL_GetDesktopDisplayMode(0, &mode) != 0) return 1;
  // The largest whole factor that fits 80% of the desktop.
  const int f = std::min(mode.w * 8 / 10 / kScreenW, mode.h * 8 / 10 / kScreenH);
  return std::max(1, f);
}

// A small picture for the window icon: a blue gem with a light edge.
void setIconPicture() {
  constexpr int n = 32;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, n, n, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return;
  uint32_t* px = static_cast<uint32_t*>(s->pixels);
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      const int d = std::abs(x * 2 - (n - 1)) + std::abs(y * 2 - (n - 1));  // diamond distance, doubled
      uint32_t c = 0;
      if (d < n - 4) c = 0xFF3060E0u + uint32_t(std::max(0, 24 - d) * 4) * 0x010100u;
      else if (d < n) c = 0xFFE8F0FFu;
      px[y * (s->pitch / 4) + x] = c;
    }
  SDL_SetWindowIcon(gWin.window, s);
  SDL_FreeSurface(s);
}

std::vector<DisplayRect> usableDisplays() {
  std::vector<DisplayRect> out;
  for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
    SDL_Rect r;
    if (SDL_GetDisplayUsableBounds(i, &r) == 0 && r.w > 0 && r.h > 0) out.push_back({r.x, r.y, r.w, r.h});
  }
  return out;
}

void rememberWindowed() {
  if (!gWin.window || gWin.fullscreen) return;
  if (SDL_GetWindowFlags(gWin.window) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED)) return;
  WindowPlacement& p = gWin.lastWindowed;
  SDL_GetWindowPosition(gWin.window, &p.x, &p.y);
  SDL_GetWindowSize(gWin.window, &p.w, &p.h);
  // The position asked for at creation is the frame's: kept as the inner one, each restart would
  // move the window down by its title bar.
  int top = 0, left = 0;
  if (SDL_GetWindowBordersSize(gWin.window, &top, &left, nullptr, nullptr) == 0) {
    p.x -= left;
    p.y -= top;
  }
  p.known = 1;
}

void applyFullscreen() {
  gWin.repaint = true;
  if (gWin.window) SDL_SetWindowFullscreen(gWin.window, gWin.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

// True when the environment names no display server, so that trying one would only print noise.
bool noDisplayNamed() {
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return !(asked && *asked) && !(x11 && *x11) && !(wayland && *wayland);
}

int openWindow() {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  if (noDisplayNamed()) {
    gWin.error = "no display available; run with --headless";
    return -1;
  }
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) != 0) {
    gWin.error = std::string("cannot open a display (") + SDL_GetError() + "); run with --headless";
    return -1;
  }
  // SDL falls back to an invisible driver when no display answers; that is no display for us,
  // unless someone asked for that driver by name.
  const char* driver = SDL_GetCurrentVideoDriver();
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  if (driver && (!std::strcmp(driver, "offscreen") || !std::strcmp(driver, "dummy")) &&
      !(asked && std::strstr(asked, driver))) {
    gWin.error = "no display available; run with --headless";
    return -1;
  }
  SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
  const int f = initialScale();
  int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED, w = kScreenW * f, h = kScreenH * f;
  if (gWin.asked.known) {
    const WindowPlacement p = placeOnDisplays(gWin.asked, usableDisplays());
    if (p.known) {
      x = p.x;
      y = p.y;
      w = p.w;
      h = p.h;
    }
  }
  gWin.window = SDL_CreateWindow(gWin.title.c_str(), x, y, w, h, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (gWin.window) {
    if (gWin.hardware3D && !noGraphicsDevice())
      gWin.renderer = SDL_CreateRenderer(gWin.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (gWin.renderer && rastersOnTheProcessor(gWin.renderer)) {
      SDL_DestroyRenderer(gWin.renderer);
      gWin.renderer = nullptr;
    }
    if (!gWin.renderer) {
      // The window's own picture memory, not a GL texture standing in for it.
      SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
      gWin.renderer = SDL_CreateRenderer(gWin.window, -1, SDL_RENDERER_SOFTWARE);
    }
  }
  if (gWin.renderer)
    gWin.texture = SDL_CreateTexture(gWin.renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, kScreenW,
                                     kScreenH);
  if (!gWin.texture) {
    gWin.error = std::string("cannot create the game window (") + SDL_GetError() + "); run with --headless";
    return -1;
  }
  SDL_SetWindowMinimumSize(gWin.window, kScreenW, kScreenH);  // smaller makes the text unreadable
  rememberWindowed();
  setIconPicture();
  gWin.fullscreen = gWin.windowed == 0;
  applyFullscreen();
  return 0;
}

void closeWindow() {
  dropSharpStage(gWin.sharp);
  if (gWin.texture) SDL_DestroyTexture(gWin.texture);
  if (gWin.renderer) SDL_DestroyRenderer(gWin.renderer);
  if (gWin.window) SDL_DestroyWindow(gWin.window);
  gWin.texture = nullptr;
  gWin.renderer = nullptr;
  gWin.window = nullptr;
  gWin.shown.clear();
  gWin.repaint = true;
}

void writeDueScreenshots() {
  for (const auto& [frame, file] : gWin.options.shots)
    if (frame == gWin.presented && savePng(file.c_str(), backBuffer(), kScreenW, kScreenH) != 0)
      std::fprintf(stderr, "lumi: cannot write screenshot %s\n", printable(file).c_str());
}

// Where F12 puts its pictures: the user's pictures folder, else the game's folder in the user's
// data folder.
std::filesystem::path screenshotFolder() {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (const char* pics = std::getenv("XDG_PICTURES_DIR"); pics && *pics && fs::is_directory(pics, ec)) return pics;
  const char* home = std::getenv("HOME");
  if (home && *home && fs::is_directory(fs::path(home) / "Pictures", ec)) return fs::path(home) / "Pictures";
  const char* data = std::getenv("XDG_DATA_HOME");
  fs::path dir = data && *data ? fs::path(data) / "lumi" : fs::path(home ? home : ".") / ".local" / "share" / "lumi";
  fs::create_directories(dir, ec);
  return dir;
}

void saveScreenshot() {
  namespace fs = std::filesystem;
  const std::time_t now = std::time(nullptr);
  char stamp[32] = "lumi";
  if (const std::tm* t = std::localtime(&now)) std::strftime(stamp, sizeof stamp, "lumi-%Y%m%d-%H%M%S", t);
  const fs::path dir = screenshotFolder();
  fs::path file = dir / (std::string(stamp) + ".png");
  std::error_code ec;
  for (int n = 2; fs::exists(file, ec) && n < 100; ++n) file = dir / (std::string(stamp) + "-" + std::to_string(n) + ".png");
  const uint32_t* px = gWin.shown.size() == size_t(kScreenW) * kScreenH ? gWin.shown.data() : backBuffer();
  const bool ok = savePng(file.string().c_str(), px, kScreenW, kScreenH) == 0;
  gWin.notice = utf8ToCp932(ok ? "Saved " + file.string() : "Cannot save " + file.string());
  gWin.noticeUntil = SDL_GetTicks() + 2500;
  gWin.repaint = true;
}

// The notice drawn into the back buffer just for the display; the game's picture is put back.
void drawNotice(std::vector<uint32_t>& saved) {
  DrawState& d = draw();
  const uint32_t* back = backBuffer();
  saved.assign(back, back + size_t(kScreenW) * kScreenH);
  const int mode = d.blendMode, param = d.blendParam;
  setBlendMode(kBlendAlpha, 160);
  paintRect(0, kScreenH - 26, kScreenW, kScreenH, colour(0, 0, 0), 1);
  setBlendMode(kBlendNone, 0);
  drawText(8, kScreenH - 23, gWin.notice.c_str(), colour(255, 255, 255));
  setBlendMode(mode, param);
}

}  // namespace

bool headless() { return !gWin.live; }
bool windowOpen() { return gWin.window != nullptr; }

void presentBackBuffer() {
  if (!gWin.texture) return;
  const uint32_t* back = backBuffer();
  const size_t n = size_t(kScreenW) * kScreenH;
  const bool noticeShown = !gWin.notice.empty();
  if (noticeShown && SDL_TICKS_PASSED(SDL_GetTicks(), gWin.noticeUntil)) {
    gWin.notice.clear();
    gWin.repaint = true;
  }
  const bool whole = gWin.repaint || noticeShown || gWin.shown.size() != n;
  const RowRange rows = takeChangedRows(gWin.shown, back);
  if (!whole && rows.first >= rows.last) return;
  gWin.repaint = false;
  std::vector<uint32_t> game;
  if (!gWin.notice.empty()) drawNotice(game);
  showPicture(gWin.window, gWin.renderer, gWin.texture, gWin.sharp, back, rows, whole, gWin.scaleMode);
  if (!game.empty()) std::copy(game.begin(), game.end(), backBuffer());
}

}  // namespace detail

using namespace detail;

void setRunOptions(const RunOptions& o) { gWin.options = o; }

void setScaleMode(int mode) {
  gWin.scaleMode = mode == kScaleSharpFit ? kScaleSharpFit : kScaleWhole;
  gWin.repaint = true;
}

void setWindowPlacement(const WindowPlacement& p) { gWin.asked = p; }

WindowPlacement placeOnDisplays(const WindowPlacement& p, const std::vector<DisplayRect>& displays) {
  if (!p.known || displays.empty()) return WindowPlacement{};
  WindowPlacement out = p;
  out.w = std::max(p.w, kScreenW);
  out.h = std::max(p.h, kScreenH);
  auto overlap = [&](const DisplayRect& d) {
    const long w = std::min(out.x + out.w, d.x + d.w) - std::max(out.x, d.x);
    const long h = std::min(out.y + out.h, d.y + d.h) - std::max(out.y, d.y);
    return w > 0 && h > 0 ? w * h : 0L;
  };
  const DisplayRect* best = &displays[0];
  for (const DisplayRect& d : displays) {
    if (out.x >= d.x && out.y >= d.y && out.x + out.w <= d.x + d.w && out.y + out.h <= d.y + d.h) return out;
    if (overlap(d) > overlap(*best)) best = &d;
  }
  const DisplayRect& d = *best;
  out.w = std::max(std::min(out.w, d.w), kScreenW);
  out.h = std::max(std::min(out.h, d.h), kScreenH);
  out.x = std::max(d.x, std::min(out.x, d.x + d.w - out.w));
  out.y = std::max(d.y, std::min(out.y, d.y + d.h - out.h));
  return out;
}

WindowPlacement windowPlacement() {
  if (!gWin.window) return WindowPlacement{};
  WindowPlacement p = gWin.lastWindowed;
  p.fullscreen = gWin.fullscreen ? 1 : 0;
  return p;
}

PictureRect pictureRect(int mode, int ow, int oh) {
  const int whole = std::min(ow / kScreenW, oh / kScreenH);
  if (whole < 1) {  // smaller than one screen: shrink it
    const int w = std::min(ow, oh * kScreenW / kScreenH), h = w * kScreenH / kScreenW;
    return {(ow - w) / 2, (oh - h) / 2, w, h, 1};
  }
  if (mode != kScaleSharpFit) return {(ow - kScreenW * whole) / 2, (oh - kScreenH * whole) / 2, kScreenW * whole,
                                      kScreenH * whole, whole};
  // Fill the window (aspect kept) from the whole factor above the fit.
  int w = ow, h = ow * kScreenH / kScreenW;
  if (h > oh) {
    h = oh;
    w = oh * kScreenW / kScreenH;
  }
  const int factor = (w + kScreenW - 1) / kScreenW;
  return {(ow - w) / 2, (oh - h) / 2, w, h, factor};
}

std::vector<uint32_t> presentedPicture(const uint32_t* picture, int mode, int ow, int oh) {
  std::vector<uint32_t> out;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, ow, oh, 32, SDL_PIXELFORMAT_RGB888);
  SDL_Renderer* ren = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  SDL_Texture* tex = ren ? SDL_CreateTexture(ren, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, kScreenW,
                                             kScreenH)
                         : nullptr;
  if (tex && SDL_UpdateTexture(tex, nullptr, picture, kScreenW * 4) == 0) {
    SharpStage stage;
    copyPicture(ren, tex, mode, stage);
    SDL_RenderFlush(ren);
    dropSharpStage(stage);
    out.resize(size_t(ow) * oh);
    for (int y = 0; y < oh; ++y)
      std::memcpy(&out[size_t(y) * ow], static_cast<const uint8_t*>(surface->pixels) + size_t(y) * surface->pitch,
                  size_t(ow) * 4);
  }
  if (tex) SDL_DestroyTexture(tex);
  if (ren) SDL_DestroyRenderer(ren);
  if (surface) SDL_FreeSurface(surface);
  return out;
}
const RunOptions& runOptions() { return gWin.options; }

int initLibrary() {
  if (gWin.up) endLibrary();
  gWin.error.clear();
  gWin.live = !gWin.options.headless;
  gWin.closed = false;
  gWin.presented = 0;
  gWin.focused = true;
  gWin.everFocused = false;
  gWin.minimised = false;
  gWin.posted.clear();
  resetDraw();
  resetImages();
  initClock(!gWin.live);
  seedRandom(gWin.options.seed);
  if (gWin.live && openWindow() != 0) {
    closeWindow();
    SDL_Quit();
    gWin.live = false;
    return -1;
  }
  IMG_Init(IMG_INIT_PNG);
  if (initText() != 0) {
    gWin.error = "cannot open the font /usr/share/fonts/opentype/ipafont-gothic/ipag.ttf (install fonts-ipafont-gothic)";
    endText();
    closeWindow();
    SDL_Quit();
    return -1;
  }
  initSound(!gWin.live);
  initInput(gWin.live);
  gWin.up = true;
  return 0;
}

void endLibrary() {
  if (!gWin.up) return;
  endInput();
  endSound();
  endText();
  resetImages();
  closeWindow();
  IMG_Quit();
  SDL_Quit();
  gWin.up = false;
  gWin.live = false;
}

int pumpMessages() {
  if (!gWin.up) return -1;
  if (!gWin.live) {
    for (auto it = gWin.posted.begin(); it != gWin.posted.end();) {
      if (it->first-- > 0) {
        ++it;
        continue;
      }
      applyWindowEvent(it->second);
      it = gWin.posted.erase(it);
    }
    return 0;
  }
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        gWin.closed = true;
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) gWin.closed = true;
        else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) applyWindowEvent(kWindowFocusLost);
        else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) applyWindowEvent(kWindowFocusGained);
        else if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) applyWindowEvent(kWindowMinimised);
        if (e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
            e.window.event == SDL_WINDOWEVENT_MAXIMIZED)
          applyWindowEvent(kWindowRestored);
        if (e.window.event != SDL_WINDOWEVENT_CLOSE) {
          gWin.repaint = true;  // exposed, resized, moved between displays: show it again
          if (e.window.event == SDL_WINDOWEVENT_MOVED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            rememberWindowed();
        }
        break;
      case SDL_KEYDOWN:
        if (!e.key.repeat && (e.key.keysym.sym == SDLK_F11 ||
                              ((e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) &&
                               (e.key.keysym.mod & KMOD_ALT))))
          toggleFullscreen();
        if (!e.key.repeat && e.key.keysym.sym == SDLK_F12) saveScreenshot();
        break;
      case SDL_CONTROLLERDEVICEADDED:
      case SDL_CONTROLLERDEVICEREMOVED:
        handleControllerEvent(&e);
        break;
      default:
        break;
    }
  }
  return gWin.closed ? -1 : 0;
}

void setWindowTitle(const char* cp932) {
  if (!cp932) return;
  gWin.title = cp932ToUtf8(cp932);
  if (gWin.window) SDL_SetWindowTitle(gWin.window, gWin.title.c_str());
}


void setUseHardware3D(int use) { gWin.hardware3D = use != 0; }

int windowInactive() { return gWin.up && ((gWin.everFocused && !gWin.focused) || gWin.minimised) ? 1 : 0; }

void postWindowEvent(int event, int afterPumps) { gWin.posted.emplace_back(afterPumps, event); }

void setWindowed(int windowed) {
  gWin.windowed = windowed ? 1 : 0;
  gWin.fullscreen = windowed == 0;
  applyFullscreen();
}

void toggleFullscreen() {
  gWin.fullscreen = !gWin.fullscreen;
  applyFullscreen();
}

const char* lastError() { return gWin.error.c_str(); }

void flipScreen() {
  ++gWin.presented;
  if (gWin.live) presentBackBuffer();
  writeDueScreenshots();
  if (gWin.options.frameLimit > 0 && gWin.presented == gWin.options.frameLimit) {
    if (gWin.frameLimitHandler) {
      gWin.frameLimitHandler();
    } else {
      endLibrary();
      std::exit(0);
    }
  }
}

int presentedFrames() { return gWin.presented; }

void setFrameLimitHandler(void (*fn)()) { gWin.frameLimitHandler = fn; }


struct PresentTrial {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  SharpStage sharp;
  std::vector<uint32_t> shown;
  bool whole = true;
  std::string name;
};

PresentTrial* openPresentTrial(int ow, int oh, bool software) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return nullptr;
  auto* t = new PresentTrial;
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  t->window = SDL_CreateWindow("lumi present", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, ow, oh, 0);
  if (t->window) {
    if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    t->renderer = SDL_CreateRenderer(t->window, -1, software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED);
  }
  SDL_RendererInfo info;
  if (t->renderer && SDL_GetRendererInfo(t->renderer, &info) == 0 && info.name) t->name = info.name;
  if (t->renderer)
    t->texture = SDL_CreateTexture(t->renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, kScreenW, kScreenH);
  if (!t->texture) {
    closePresentTrial(t);
    return nullptr;
  }
  return t;
}

const char* presentTrialRenderer(const PresentTrial* t) { return t->name.c_str(); }

void presentTrial(PresentTrial* t, const uint32_t* picture, int mode) {
  const RowRange rows = takeChangedRows(t->shown, picture);
  if (!t->whole && rows.first >= rows.last) return;
  showPicture(t->window, t->renderer, t->texture, t->sharp, picture, rows, t->whole, mode);
  t->whole = false;
  SDL_PumpEvents();
}

std::vector<uint32_t> presentTrialPixels(const PresentTrial* t) {
  std::vector<uint32_t> out;
  SDL_Surface* s = SDL_GetWindowSurface(t->window);
  if (!s || s->format->BytesPerPixel != 4) return out;
  out.resize(size_t(s->w) * s->h);
  for (int y = 0; y < s->h; ++y)
    std::memcpy(&out[size_t(y) * s->w], static_cast<const uint8_t*>(s->pixels) + size_t(y) * s->pitch, size_t(s->w) * 4);
  return out;
}

void closePresentTrial(PresentTrial* t) {
  if (!t) return;
  dropSharpStage(t->sharp);
  if (t->texture) SDL_DestroyTexture(t->texture);
  if (t->renderer) SDL_DestroyRenderer(t->renderer);
  if (t->window) SDL_DestroyWindow(t->window);
  delete t;
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace plat
