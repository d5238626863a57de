#pragma once
#include <map>
#include <string>

namespace zurik {

// The tracks of the audio disc a game folder holds: files named trackNN, trackN, track_NN or
// track_N with an audio extension (ogg, oga, opus, flac, mp3, wav), in the folder itself or in
// its subfolder cd or cdaudio, any letter case. Track numbers run from 1 to 99; where two files
// claim one number, the folder itself comes before cd and cdaudio, and a lossless file before a
// compressed one.
std::map<int, std::string> FindTrackFiles(const std::string& folder);

}  // namespace zurik
