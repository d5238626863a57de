#include <emscripten.h>

#include <sys/stat.h>

#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "comforts/comforts.h"
#include "game/game.h"
#include "game/settings_sections.h"
#include "language/shown_language.h"
#include "platform/files/user_folders.h"
#include "platform/web/web_atlases.h"
#include "platform/web/web_platform.h"

// The page's entry points: it starts the game once its files are in place, then gives the game
// a turn whenever input arrives or the next tick is due (nothing runs in between).
namespace {

zurik::WebPlatform* platform = nullptr;
zurik::Game* game = nullptr;

EM_JS(void, js_save_folder, (const char* folder),
      { Module.page.call("saveFolder", UTF8ToString(folder)); });

// The browser's languages, best first, separated by commas, into a buffer of `room` bytes.
EM_JS(void, js_reader_languages, (char* list, int room), {
  // "==" rather than "===": clang-format takes the body for C++ and would split "===".
  stringToUTF8(typeof ZurikTranslations == "object" ? ZurikTranslations.readerLanguages() : "",
               list, room);
});

std::vector<std::string> ReaderLanguages() {
  char list[512];
  js_reader_languages(list, sizeof list);
  std::vector<std::string> tags;
  std::string_view rest = list;
  while (!rest.empty()) {
    const size_t comma = rest.find(',');
    if (comma != 0) tags.emplace_back(rest.substr(0, comma));
    rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
  }
  return tags;
}

// The game waits (suspended, as in a sleep) while the page fetches the atlas.
EM_ASYNC_JS(int, js_fetch_atlas, (const char* path),
            { return await Module.page.fetchAtlas(UTF8ToString(path)); });

// Emscripten's C library starts with a mask that leaves new files no permissions at all, so a
// file the game wrote could not be written again; files stored that way get back the
// permissions they were meant to have.
void MakeFilesWritable(const std::string& folder) {
  namespace fs = std::filesystem;
  ::umask(022);
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::end(it);
       it.increment(ec)) {
    if (it->is_regular_file(ec) && it->status(ec).permissions() == fs::perms::none)
      fs::permissions(it->path(), fs::perms(0644), ec);
  }
}

void Keep(bool everything) {
  try {
    zurik::SaveSettings(*game);
    if (everything) zurik::SaveReadLines(*game);
  } catch (const std::exception& error) {
    platform->Diagnostic(std::string("keeping the settings failed: ") + error.what());
  }
}

}  // namespace

extern "C" {

// `gameFolder`: the folder of the game to play, ending in '/'.
EMSCRIPTEN_KEEPALIVE void zurik_start(const char* gameFolder) {
  MakeFilesWritable("/persist");
  zurik::FetchAtlasesWith(
      [](const std::string& path) { return js_fetch_atlas(path.c_str()) != 0; });
  platform = new zurik::WebPlatform;
  platform->SetGameFolder(gameFolder);
  game = new zurik::Game(*platform);
  game->Part<zurik::ShownLanguage>().desktop = ReaderLanguages();
  platform->Attach(*game);
  platform->SetKeeper(Keep);
  // Where the bookmarks lie, for the page's export and import of them.
  js_save_folder(platform->SaveFolder().c_str());
  game->Start("");
}

// The player's folders of the game in `gameFolder` in the browser's storage: its bookmarks and
// its records, one per line. The page loads only these (and the settings) from the storage
// before the game starts, and names them when a stored game is removed.
EMSCRIPTEN_KEEPALIVE const char* zurik_player_folders(const char* gameFolder) {
  static std::string folders;
  folders = zurik::GameSaveFolder(gameFolder, zurik::WebPlatform::kStorage) + "\n" +
            zurik::GameDataFolder(gameFolder, zurik::WebPlatform::kStorage);
  return folders.c_str();
}

EMSCRIPTEN_KEEPALIVE int zurik_turn() {
  return platform ? platform->Turn() : -1;
}

}  // extern "C"
