#pragma once
#include <string>
#include <string_view>

#include "platform/disc/forms/image_layout.h"

namespace zurik {

// A CloneCD image: a .ccd table of contents (an INI file: [Entry N] sections with the points of
// the drive's table of contents, [TRACK N] sections with each track's MODE=), an .img of raw
// 2352-byte sectors from disc sector 0, and a .sub of subchannel data this reader does not need.

// Reads the .ccd text into tracks and extents, every extent stored in `imgFile`; `layout.files`
// is left empty. False with `error` (what is wrong, with the section) when the table cannot be
// used.
bool ParseCloneCd(std::string_view text, const std::string& imgFile, ImageLayout& layout,
                  std::string& error);

// Reads the .ccd at `ccdPath` and finds its .img beside it (the same name, letter case aside),
// which must hold every sector up to the lead-out. `layout.files` is the .ccd then the .img.
// False with `error` naming the file and what is wrong.
bool ReadCloneCdLayout(const std::string& ccdPath, ImageLayout& layout, std::string& error);

}  // namespace zurik
