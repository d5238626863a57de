#pragma once
#include <optional>
#include <string>
#include <vector>

namespace zurik {

// The extension of a path in lower case, with its dot (".cue"); empty when it has none.
std::string DiscExtension(const std::string& path);
// The tables (".cue") one of which, of the same name, tells the tracks of a data file with this
// extension (".bin"); none for a file that is an image of its own.
std::vector<std::string> TablesOfDataFile(const std::string& extension);
// The one cue sheet or TOC file beside `file` that names it (a track's bin of a sheet with a bin
// per track, "game (Track 1).bin" of "game.cue"); nothing when none or several do.
std::optional<std::string> SheetNaming(const std::string& file);

}  // namespace zurik
