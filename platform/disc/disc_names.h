#pragma once
#include <string>
#include <vector>

namespace zurik {

// The extension of a path in lower case, with its dot (".cue"); empty when it has none.
std::string DiscExtension(const std::string& path);
// The tables (".cue") one of which, of the same name, tells the tracks of a data file with this
// extension (".bin"); none for a file that is an image of its own.
std::vector<std::string> TablesOfDataFile(const std::string& extension);

}  // namespace zurik
