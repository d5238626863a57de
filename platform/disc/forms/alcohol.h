#pragma once
#include <string>
#include <string_view>

#include "platform/disc/forms/image_layout.h"

namespace zurik {

// An Alcohol 120% image: an .mds table of contents (binary, little-endian: a header, a block per
// session, a block of 80 bytes per point of the table of contents, each track's pregap and
// length, and the names of the data files) and the .mdf holding the sectors.

// Reads the .mds bytes into tracks and extents. Each extent's file is the name the table gives
// ("*.mdf" stands for the table's own name with .mdf); `layout.files` is left empty. Sectors the
// .mdf does not hold (pregaps, the gap between sessions) are Silence. False with `error` (what
// is wrong, with the byte offset) when the table cannot be used; nothing outside `bytes` is read.
bool ParseAlcohol(std::string_view bytes, ImageLayout& layout, std::string& error);

// Reads the .mds at `mdsPath` and finds the data files it names beside it (letter case aside),
// which must hold every sector placed in them. `layout.files` is the .mds then its data files.
// False with `error` naming the file and what is wrong.
bool ReadAlcoholLayout(const std::string& mdsPath, ImageLayout& layout, std::string& error);

}  // namespace zurik
