#pragma once
#include <optional>
#include <string>

namespace zurik {

// Files an image's table names or sits beside, found with the letter-case rules of the game
// folder: the exact name first, else the one name that differs from it only in letter case (two
// such names: neither is the one meant). Paths stay relative when the table was named by a
// relative path.

// The file `name` in `folder` (which ends in '/', or is "" for the current folder); empty when
// there is none.
std::string FindFileBeside(const std::string& folder, const std::string& name);
// A file named in the table at `table` ("\" read as "/"), beside the table or under it; a name
// with a path that leads nowhere is looked for by its last part beside the table.
std::optional<std::string> FindBeside(const std::string& table, const std::string& name);
// The file of the same name as `path` with `extension` (".cue"), in any letter case.
std::optional<std::string> SameNameBeside(const std::string& path, const std::string& extension);

// The whole of a table file of at most `maxBytes` (no table of contents comes near 1 MiB);
// nothing, with `error` naming the file, when it cannot be read or is larger.
constexpr size_t kLargestTable = 1 << 20;
std::optional<std::string> ReadTableFile(const std::string& path, std::string& error,
                                         size_t maxBytes = kLargestTable);

// The folder of `path` with its '/' ("" for a bare name), and its name without the extension.
std::string FolderOf(const std::string& path);
std::string StemOf(const std::string& path);

}  // namespace zurik
