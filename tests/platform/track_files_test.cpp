/*
 * Checks FindTrackFiles, which maps track numbers to files in the game folder and its cd and
 * CDAudio folders, in any letter case, for the listed audio extensions only. Tracks 0 and 100,
 * other extensions, names without a number and other folders are ignored.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "platform/sound/track_files.h"
#include "support/game_folder.h"

namespace zurik {
namespace {

TEST(TrackFiles, FindsTheDiscsTracksByTheirNames) {
  test::GameFolder folder;
  for (const char* name :
       {"Track02.WAV", "track2.mp3", "track_3.ogg", "cd/track4.mp3", "cd/track02.wav",
        "CDAudio/track_05.flac", "track00.wav", "track100.wav", "track6.txt", "track7",
        "tracks.wav", "track_x.ogg", "music/track08.wav", "track09.opus", "TRACK10.Oga"})
    folder.WriteRaw(name, "");
  const std::string p = folder.Path();
  const std::map<int, std::string> expected = {
      {2, p + "Track02.WAV"},           {3, p + "track_3.ogg"},  {4, p + "cd/track4.mp3"},
      {5, p + "CDAudio/track_05.flac"}, {9, p + "track09.opus"}, {10, p + "TRACK10.Oga"}};
  // Track 2 has three candidates, and Track02.WAV in the folder itself is the one expected.
  EXPECT_EQ(FindTrackFiles(p), expected);
}

TEST(TrackFiles, AFolderWithoutTracksHasNoDisc) {
  test::GameFolder folder;
  folder.WriteRaw("open.scn", "");
  EXPECT_TRUE(FindTrackFiles(folder.Path()).empty());
  // A folder that does not exist gives an empty map, not a failure.
  EXPECT_TRUE(FindTrackFiles(folder.Path() + "missing/").empty());
}

}  // namespace
}  // namespace zurik
