// Scripts are chosen by the room and the player's tile, or by the boss number.
#include "world/area_messages.h"

#include "app/message_window.h"
#include "state/progress.h"
#include "world/area.h"

void showMessage(int kind, int number, const char* text) {
  switch (kind) {
    case kMessageArea:
      // Only a room name may become part of a path.
      if (!validRoomName(progress.currentMapName.c_str())) return;
      showScriptMessage(areaMessagePath(progress.currentMapName.c_str(), progress.playerX, progress.playerY));
      break;
    case kMessageBoss: showScriptMessage(bossMessagePath(number)); break;
    case kMessageNotice: showNotice(text); break;
    default: break;
  }
}
