// The main loop, the scene table and the one way to change scenes.
// CoreState lives for the whole session (until the program ends).
#pragma once
#include <cstdint>
#include <string>
#include "app/text_buffer.h"
#include "platform/platform.h"

enum Scene : int32_t {
  TitleMenu = 0, Field = 1, ItemMenu = 2, Shop = 3, HomeMenu = 4, Opening = 5, Ending = 6,
  ShotSelect = 7, WholeMap = 9, Records = 10,
};

// The cross-fade kinds: kind 0 takes 8-unit alpha steps, kind 3 32-unit steps, the rest 16.
enum FadeKind : int32_t { kFadeSlow = 0, kFadeNormal = 1, kFadeMenu = 2, kFadeQuick = 3 };

struct CoreState {
  Scene scene = TitleMenu;
  int32_t transitionRequest = 0;   // 0 none, else the fade kind + 1
  int32_t suppressTransition = 0;  // 1 = the fade waits for the next frame
  int32_t quitRequested = 0;
  int32_t lastFrameMs = 0;
  plat::ImageHandle screenCapture = -1;
  plat::ImageHandle transitionTarget = -1;
  plat::ImageHandle screenCapture2 = -1;
  int32_t currentSaveSlot = 0;
};
extern CoreState core;
extern TextBuffer baseDir;

void paceFrame();
// Esc (to the title, or quit on the title) and a closed window; 1 when the program should end.
int pollQuit();
// A modal sequence's frame: show what was drawn, wait for the frame's time, sample input.
void presentModalFrame();

// The fade that shows what is drawn next: from screenCapture, by kind. With deferred = 1 the
// fade waits one frame, so the next scene first draws a frame of its own.
void requestFade(int kind, int deferred);
// Makes `next` the scene from the next frame on, fading in by kind (see requestFade).
void requestScene(Scene next, int kind, int deferred);
// The scene switch: capture the old picture, request the scene with a deferred fade, and set the
// input latches so a button still held does not act in the new scene.
void switchScene(Scene next, int kind = kFadeNormal);

// Every scene id 0..10 has a slot in the scene table; a slot without a function draws nothing.
constexpr int32_t kSceneIds = 11;
using SceneFunction = void (*)();
void setSceneFunction(int32_t id, SceneFunction fn);
SceneFunction sceneFunction(int32_t id);
// Called by pollQuit on Esc outside the title (the title's own layer installs it).
void setReturnToTitle(void (*fn)());
void returnToTitle();

void runFrame();   // one main-loop frame: pace, input, clear, scene, pending fade, present
void resetCore();  // start values (the surfaces are released)
