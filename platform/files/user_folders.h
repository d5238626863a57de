#pragma once
#include <cstddef>
#include <string>

namespace zurik {

// The player's folders for settings and data: $XDG_CONFIG_HOME or ~/.config, $XDG_DATA_HOME or
// ~/.local/share (a relative value is ignored, as the XDG rules say); each ends in '/'.
std::string XdgConfigHome();
std::string XdgDataHome();
// $XDG_CACHE_HOME or ~/.cache, ending in '/'.
std::string XdgCacheHome();

// A folder name made of `name` (letters other than [A-Za-z0-9._-] become "_"), cut to
// `mostNameBytes`, and a hash of `hashed`, so that different things of one name get different
// folders. The default cut keeps the whole key within the 255 bytes a file name may have.
std::string ReadableKey(std::string name, const std::string& hashed, size_t mostNameBytes = 238);

// The file that marks a folder as the copy of a disc image's files: such a game folder is never
// written, as the image it stands for cannot be.
constexpr const char* kDiscCopyMarker = ".zurik-disc";
bool IsDiscCopy(const std::string& folder);

// The folder of the game played: the one named, else the program folder, beside which the game
// lies.
std::string PlayedGameFolder(const std::string& namedFolder, const std::string& programFolder);

// True when files can be made in `folder`.
bool FolderWritable(const std::string& folder);

// True for a folder of the system's installed software: /usr and everything under it (the
// packages' /usr/share, /usr/lib, /usr/games, and /usr/local for what the administrator
// installs) and /opt (software outside the packages). Both hold files that only installing
// changes; where the path leads through links, where it ends counts. A game there (the installed
// demo) is never written, even by root.
bool IsSystemFolder(const std::string& folder);

// True when the game's own files (its bookmarks) go into the game folder: it can be written, is
// no copy of a disc image's files and lies in no system folder.
bool MayWriteGameFolder(const std::string& folder);

// The folder of the bookmark files for the game in `gameFolder`: that folder itself when it may
// be written (MayWriteGameFolder); otherwise zurik/saves/<game>-<hash of its path>/ under
// `dataHome`, made when missing and given a copy of the game folder's own bookmark files the first
// time, so saves made there before are not lost. Falls back to the game folder when the folder
// cannot be made.
std::string ChooseSaveFolder(const std::string& gameFolder, bool gameFolderWritable,
                             const std::string& dataHome);

// The bookmark folder ChooseSaveFolder makes for a game folder it cannot write: zurik/saves/
// <game>-<hash of its path>/ under `dataHome`. Nothing is made here.
std::string GameSaveFolder(const std::string& gameFolder, const std::string& dataHome);

// The player's own records for the game in `gameFolder` (which lines were read):
// zurik/games/<game>-<hash of its path>/ under `dataHome`. Nothing is made here.
std::string GameDataFolder(const std::string& gameFolder, const std::string& dataHome);

}  // namespace zurik
