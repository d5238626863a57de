#pragma once
#include <string>

namespace zurik {

// How a glyph atlas missing from the file system is brought there (the page fetches it from the
// site): given the atlas's path, true once it is there. Without one, a missing atlas leaves its
// font's text out. The page's game fetches each atlas when a font is first drawn with, so a
// first visit loads only the sizes the game uses.
using AtlasFetcher = bool (*)(const std::string& path);
void FetchAtlasesWith(AtlasFetcher fetcher);

}  // namespace zurik
