// The player's death: the pause, the game-over music, picture and star burst, the way back to the
// title; and the demonstration autopilot that steers the player in demo play.
#include <cmath>

#include "app/core.h"
#include "app/input.h"
#include "app/music.h"
#include "app/resources.h"
#include "app/text_buffer.h"
#include "platform/platform.h"
#include "player/damage.h"
#include "state/progress.h"
#include "world/area.h"
#include "state/world_state.h"

// Both resetGameOver and startGameOver free any loaded picture before replacing the handle, so
// repeated deaths hold at most one.
GameOverState gameOver;

void resetGameOver() {
  // A handle above 0 counts as loaded, and -1 marks that none is loaded.
  if (gameOver.gameOverImage > 0) plat::deleteImage(gameOver.gameOverImage);
  gameOver.gameOverImage = -1;
  gameOver.gameOverTimer = 0;
  // A value-initialised star has active 0, so drawing and advancing skip it.
  for (StarParticle& s : gameOver.stars) s = StarParticle{};
}

void startGameOver() {
  stopMusic();
  // Blocks the whole loop for 800 ms before the music and burst begin.
  plat::waitMs(800);  // the whole game stands still
  progress.life = 0;
  player.swordPhase = 0;
  player.dashState = 0;
  player.dead = 1;
  gameOver.gameOverTimer = 0;
  playMusic(0, "BGM_GameOver.mp3");
  if (gameOver.gameOverImage > 0) plat::deleteImage(gameOver.gameOverImage);
  gameOver.gameOverImage = plat::loadImage(dataPath("\\data\\st_gameover.png").c_str());

  // The burst centre is in screen coordinates: the player's room position minus the camera, offset
  // by (16, 32).
  const double cx = progress.playerX - world.cameraX + 16, cy = progress.playerY - world.cameraY + 32;
  for (StarParticle& s : gameOver.stars) {
    s.posX = cx;
    s.posY = cy;
    s.cell = plat::random(5);
    s.cellTimer = 0;
    // The direction comes from a random point in a 640×480 box centred on zero. For example, dx 0
    // and dy -240 give atan2 = -π/2, which moves the star straight up the screen.
    int dy = plat::random(480) - 240;
    int dx = plat::random(640) - 320;
    double dir = std::atan2(static_cast<double>(dy), static_cast<double>(dx));
    // The speed is a tenth of the roll, raised to at least 0.2 so that no star stays at the
    // centre.
    double speed = 0.1 * plat::random(32);
    if (speed < 0.2) speed = 0.2;
    s.velX = speed * std::cos(dir);
    s.velY = speed * std::sin(dir);
    s.active = 1;
  }
}

void tickGameOver() {
  gameOver.gameOverTimer += 1;
  // Wrapping to 200 keeps the timer above both the picture threshold (101) and the decide
  // threshold (120).
  if (gameOver.gameOverTimer > 9999) gameOver.gameOverTimer = 200;
}

void drawGameOver() {
  for (const StarParticle& s : gameOver.stars) {
    if (!s.active) continue;
    // A cell outside 0..5 falls back to handle -1 instead of indexing st_star out of range.
    plat::ImageHandle h = (s.cell >= 0 && s.cell < 6) ? res.st_star[s.cell] : -1;
    plat::drawImage(static_cast<int>(s.posX), static_cast<int>(s.posY), h, 1);
  }
  if (gameOver.gameOverTimer >= 101) plat::drawImage(150, 200, gameOver.gameOverImage, 1);
}

void advanceGameOver() {
  for (StarParticle& s : gameOver.stars) {
    if (!s.active) continue;
    // The cell advances every second frame and wraps from 5 back to 0.
    if (++s.cellTimer >= 2) {
      s.cellTimer = 0;
      s.cell = s.cell >= 5 ? 0 : s.cell + 1;
    }
    s.posX += s.velX;
    s.posY += s.velY;
    // A star is switched off once it is 32 pixels past the left or top edge, or past the right or
    // bottom edge. Nothing turns it back on.
    if (s.posX < -32 || s.posX > 640 || s.posY < -32 || s.posY > 480) s.active = 0;
  }
  // Decide is only accepted from tick 121, about 20 ticks after the picture appears.
  if (gameOver.gameOverTimer > 120 && input.act.actDecide) returnToTitle();
}

void demoAutopilot() {
  PlayerState& p = player;
  GameProgress& g = progress;
  ActionState& act = input.act;
  // The autopilot replaces the pad: only its own presses reach the update.
  input.padBits &= ~(kPadDown | kPadLeft | kPadRight | kPadUp);
  act.actJump = act.actShot = act.actShotChange = act.actSword = act.actDash = act.actHoldDown = 0;

  // Adds 0.5 per call up to 3.75. From a standing start the speed is 3.5 after seven calls and
  // capped at 3.75 on the eighth.
  p.velX += 0.5;
  if (p.velX > 3.75) p.velX = 3.75;
  p.movingByInput = 1;
  p.facing = 1;
  // On the ground a jump starts with a 10-in-200 chance; in the air jump is held every tick.
  if (!p.airborne) act.actJump = plat::random(200) < 10 ? 1 : 0;
  else act.actJump = 1;
  act.actShot = plat::random(20) >= 18 ? 1 : 0;
  act.actSword = plat::random(1000) < 12 ? 1 : 0;
  if (plat::random(1000) < 12) p.shotKind = plat::random(4);
  // Refills one life point per call, so hits taken during the demo are recovered.
  if (g.life < g.maxLife) g.life += 1;

  // After the demonstration area's last room the run starts again from its first.
  demoLoopRestart();
}
