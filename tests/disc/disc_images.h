#pragma once
#include <string>
#include <vector>

namespace zurik::test {

// Small disc images made for the tests, once per test program, in a temporary folder:
// - game.cue/.bin: an ISO 9660 data track (Joliet and Rock Ridge names) holding a game, then
//   audio tracks 2 (a tone of 1 s) and 3 (0.6 s);
// - data.iso: the same game as a plain ISO 9660 file, 8.3 names only;
// - music.cue/.bin: audio tracks 1 (0.4 s) and 2 (0.2 s), no data track.
// The game: open.scn plays CD track 2, then shows Pics/Bg01.bmp (asked for as "pics\BG01").
struct DiscImages {
  std::string folder;  // ends in '/'
  std::string gameCue, gameBin, dataIso, musicCue;
  std::string plainIso;  // data.iso's bytes
};
const DiscImages& Images();

// The ISO 9660 image of a folder made by genisoimage with `options`; empty when it fails.
std::string MakeIso(const std::string& folder, const std::vector<std::string>& options);
std::string ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::string& bytes);

}  // namespace zurik::test
