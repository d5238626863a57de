#pragma once
#include <optional>
#include <string>

namespace zurik {

// Files an image's table names or sits beside, found with the letter-case rules of the game
// folder: the exact name first, then one that differs only in letter case. Paths stay relative
// when the table was named by a relative path.

// A file named in the table at `table` ("\" read as "/"), beside the table or under it; a name
// with a path that leads nowhere is looked for by its last part beside the table.
std::optional<std::string> FindBeside(const std::string& table, const std::string& name);
// The file of the same name as `path` with `extension` (".cue"), in any letter case.
std::optional<std::string> SameNameBeside(const std::string& path, const std::string& extension);
// The whole of a small text file (a table of an image); nothing, with `error`, when it cannot be
// read or is too large to be one.
std::optional<std::string> ReadTableFile(const std::string& path, std::string& error);

}  // namespace zurik
