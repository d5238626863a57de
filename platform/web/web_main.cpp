#include <emscripten.h>

#include <memory>

#include "game/game.h"
#include "platform/web/web_platform.h"

// The page's entry points: it starts the game once its files are in place, then gives the game
// a turn whenever input arrives or the next tick is due (nothing runs in between).
namespace {

zurik::WebPlatform* platform = nullptr;
zurik::Game* game = nullptr;

}  // namespace

extern "C" {

// `gameFolder`: the folder of the game to play, ending in '/'.
EMSCRIPTEN_KEEPALIVE void zurik_start(const char* gameFolder) {
  platform = new zurik::WebPlatform;
  platform->SetGameFolder(gameFolder);
  game = new zurik::Game(*platform);
  platform->Attach(*game);
  game->Start("");
}

EMSCRIPTEN_KEEPALIVE int zurik_turn() {
  return platform ? platform->Turn() : -1;
}

}  // extern "C"
