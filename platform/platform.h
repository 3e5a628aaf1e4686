// The platform layer: the only door to SDL, the clock, the file system and chance.
// Game code calls these operations by the names of the game's rules. Texts passed in are CP932
// bytes; paths use '\' separators and are converted here.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_limits.h"

namespace plat {

using ImageHandle = int;  // -1 = failure; 0 is never a valid picture (an "empty" handle draws nothing)
using SoundHandle = int;  // -1 = failure

constexpr int kScreenW = 640;
constexpr int kScreenH = 480;

// ---- Options given by the command line (set before initLibrary) ----
struct RunOptions {
  bool headless = false;
  uint32_t seed = 1;
  int frameLimit = -1;                             // --frames N: end after the N-th flipScreen
  std::vector<std::pair<int, std::string>> shots;  // --screenshot N:FILE
  std::vector<uint32_t> scriptedPad;               // --input: padBits per frame (empty = live input)
  bool scripted = false;
};
void setRunOptions(const RunOptions& o);
const RunOptions& runOptions();
// Parses an input script. Returns "" on success, else a one-line error naming the line.
std::string parseInputScript(const std::string& text, std::vector<uint32_t>& out);
// Reads and parses --input FILE (a regular file within its limit); "" or the one-line error.
std::string loadInputScript(const std::string& utf8Path, std::vector<uint32_t>& out);

// ---- Window and mode set-up ----
int initLibrary();   // 0 ok, -1 failure (e.g. no display without --headless)
void endLibrary();
int pumpMessages();  // 0 ok, -1 when the window was closed or the library failed
void setWindowTitle(const char* cp932);
void setWindowed(int windowed);  // 1 window, 0 full screen
void setUseHardware3D(int use);  // before initLibrary; 0 draws the window without the graphics card
// The window is minimised or has lost the focus (as pumpMessages last saw it): the game waits.
int windowInactive();
// The headless double's window manager: the event happens after that many more pumpMessages calls.
enum WindowEvent { kWindowFocusLost = 0, kWindowFocusGained = 1, kWindowMinimised = 2, kWindowRestored = 3 };
void postWindowEvent(int event, int afterPumps);
const char* lastError();  // text of the last initLibrary failure

// ---- Drawing ----
enum BlendMode { kBlendNone = 0, kBlendAlpha = 1, kBlendAdd = 2, kBlendSub = 3 };
void setTransparentColour(int r, int g, int b);
void clearScreen();  // the whole back buffer to black, whatever the clip area
void flipScreen();  // presents the back buffer; counts presented frames (--frames, --screenshot)
int presentedFrames();
// Called by flipScreen right after the frame that reaches --frames N (and the screenshots due):
// the game writes its outputs there and ends the process with exit code 0.
void setFrameLimitHandler(void (*fn)());
// trans: 1 = colour key on. All draws clip to the clip area.
void drawImage(int x, int y, ImageHandle h, int trans);
void drawImageMirrored(int x, int y, ImageHandle h, int trans);  // mirrored left-right, same top-left
void drawImageStretched(int x1, int y1, int x2, int y2, ImageHandle h, int trans);  // into [x1,x2)x[y1,y2)
void drawImagePart(int dx, int dy, int sx, int sy, int w, int h, ImageHandle img, int trans);
// Rotated about the picture centre, which lands at (cx, cy).
void drawImageRotated(int cx, int cy, double scale, double angle, ImageHandle h, int trans, int mirror = 0);
void drawImageFile(int x, int y, const char* path, int trans);  // load, draw, release
void setBlendMode(int mode, int param);
void setClipArea(int x1, int y1, int x2, int y2);  // [x1,x2)x[y1,y2); (0,0,640,480) resets
uint32_t colour(int r, int g, int b);
void paintRect(int x1, int y1, int x2, int y2, uint32_t c, int fill);  // [x1,x2)x[y1,y2)
void paintCircle(int cx, int cy, int r, uint32_t c, int fill);
void paintTriangle(int x1, int y1, int x2, int y2, int x3, int y3, uint32_t c, int fill);
void paintPixel(int x, int y, uint32_t c);

// ---- Pictures and surfaces ----
ImageHandle loadImage(const char* path);
// Cuts count cells of cw x ch, xCount per row, row by row, into out[0..count). Returns 0 or -1
// (on failure every out entry is -1).
int loadImageStrip(const char* path, int count, int xCount, int yCount, int cw, int ch, ImageHandle* out);
void deleteImage(ImageHandle h);
void deleteAllImages();
int imageSize(ImageHandle h, int* w, int* h2);  // 0 ok, -1 bad handle
bool imageOpaque(ImageHandle h);  // no pixel of the colour key: drawn keyed, it covers its rectangle
ImageHandle createSurface(int w, int h);        // blank (black) surface
int captureScreen(int x1, int y1, int x2, int y2, ImageHandle dst);  // back buffer -> surface
// Direct pixel access for tools and tests (0xAARRGGBB; alpha is ignored when drawing). Draws
// after this call see changes made through the pointer; to change the picture again after it has
// been drawn, ask for the pointer again.
uint32_t* imagePixels(ImageHandle h, int* w, int* h2, int* pitch);
// 640*480, row-major, 0x00RRGGBB. Ask again after clearScreen: a pointer kept from before may
// still show the earlier frame where nothing has been drawn since.
uint32_t* backBuffer();
ImageHandle createImageFromPixels(const uint32_t* px, int w, int h);
// Written by writeHostFileAtomic: a special file at the path is refused and left as it is. 0 ok.
int savePng(const char* utf8Path, const uint32_t* px, int w, int h);
// Whether the bytes begin like a PNG, BMP or JPEG file, the kinds a picture may be.
bool pictureKindKnown(const unsigned char* bytes, size_t size);

// ---- Text (IPAGothic, edged, size 18 unless set) ----
void setFontType(int edged);
void setTextSize(int size);
// Edged text: the 1-pixel edge box starts at (x, y) and the glyphs one pixel in; honours blending.
void drawText(int x, int y, const char* cp932, uint32_t colour, uint32_t edgeColour = 0);
int textWidth(const char* cp932, int bytes = -1);  // advance width of the glyphs, edge not counted
// CP932 <-> UTF-8 with a bad or truncated sequence kept as far as possible (never fails).
std::string cp932ToUtf8(const std::string& s);
std::string utf8ToCp932(const std::string& s);

// ---- Sound ----
void setSoundLoadMode(int mode);  // 0 memory, 3 streamed from file
SoundHandle loadSound(const char* path, int plays = 3);
// mode 1 = background once, 3 = loop; restart 1 = from the start
void playSound(SoundHandle h, int mode, int restart = 1);
void stopSound(SoundHandle h);
void deleteSound(SoundHandle h);
int soundPlaying(SoundHandle h);        // 1 while playing (virtual time in headless mode)
void setSoundVolume(SoundHandle h, int v);  // 0..255
int soundVolume(SoundHandle h);         // for tests; -1 bad handle
// Everything playing holds where it is (music and effects), and goes on from there.
void pauseAllSound();
void resumeAllSound();
int soundPaused();

// ---- Input ----
int padState();   // padBits: keyboard plus the first game controller, or the input script
int keyDown(int key);  // only kKeyEsc
constexpr int kKeyEsc = 1;
void toggleFullscreen();
// What the player sees on pad button b (0..9), CP932: the keyboard key, and the button of the
// connected controller ("" with none, and outside 0..9).
const char* buttonKeyName(int b);
const char* controllerButtonName(int b);

// ---- Time and chance ----
int32_t nowMs();       // milliseconds; virtual in headless mode (+16 per flipScreen pace)
void waitMs(int ms);   // headless: advances the virtual clock without sleeping
// Holds until nowMs() >= ms (the frame pacer). Headless: moves the virtual clock there at once.
void waitUntil(int32_t ms);
uint32_t tickCount();  // GetTickCount stand-in (same clock)
int random(int n);     // 0..n inclusive, seeded
void seedRandom(uint32_t seed);

// ---- Files (paths: '\'-separated CP932, made UTF-8 with '/' here) ----
// Every reader takes a file only when it is a regular file (a pipe, device, socket or folder is
// refused without blocking) of at most its kind's limit (file_limits.h). A refusal is said once per
// file on stderr; a missing file is not said at all.
std::string toHostPath(const char* cp932Path);
int openFile(const char* path, FileKind kind);  // handle > 0, or 0 (missing or refused)
int readBytes(void* buf, int size, int fh);  // bytes read
// One line without CR/LF; returns its length, or -1 at end of file. A longer line keeps its first
// size-1 bytes and the rest of it is skipped.
int readTextLine(char* buf, int size, int fh);
int atFileEnd(int fh);
void closeFile(int fh);
// A whole file: 0 read; -1 missing; -2 refused (said once). The second takes a UTF-8 host path.
int readWholeFile(const char* path, FileKind kind, std::vector<uint8_t>& out);
int readHostFile(const std::string& utf8Path, FileKind kind, std::vector<uint8_t>& out);
// 1 when a regular file stands at the path (looked at, not opened).
int regularFileExists(const char* path);
// Says once that something other than a regular file stands where a file is looked for.
void warnIfNotRegular(const char* path);
// Writes a whole file atomically (temporary file PATH.XXXXXX in the same folder, flushed, renamed
// over). A target that exists and is not a regular file (a symlink, pipe, device or folder) is
// refused with a line on stderr and left as it is. 0 written, -1 not.
int writeFileAtomic(const char* path, const void* data, size_t size);
int writeHostFileAtomic(const std::string& utf8Path, const void* data, size_t size);
// Removes the temporary files an interrupted writeFileAtomic of this path left beside it (regular
// files named PATH.XXXXXX, six letters or digits). Returns how many went.
int removeStaleTemps(const char* path);
// Text from outside (an argument, a file name) as a message may show it: control and non-ASCII
// bytes as \xNN, cut to maxChars with "..." after.
std::string printable(std::string_view text, size_t maxChars = 200);
// "lumi: warning: LINE" on stderr, only the first time for this key (an empty line only marks the
// key as said).
void warnOnce(const std::string& key, const std::string& line);
// Creates one folder; 0 when it exists afterwards, -1 otherwise.
int makeDirectory(const char* path);

// ---- Settings files (profile-string semantics: case-insensitive names, default when missing) ----
int getProfileString(const char* section, const char* key, const char* def, char* out, int size,
                     const char* path);
// Nonzero on success. A null value removes the key, a null key the whole section.
int writeProfileString(const char* section, const char* key, const char* value, const char* path);
// Several keys of one section in a single replacement of the file: all of them or none.
int writeProfileStrings(const char* section, const char* const* keys, const char* const* values, int n,
                        const char* path);

// Program directory (the current directory stand-in) and the folder of the executable (UTF-8).
std::string currentDirectory();
std::string executableDir();
int changeDirectory(const std::string& utf8Dir);  // 0 ok

}  // namespace plat
