#pragma once
#include <optional>
#include <string>

#include "platform/disc/forms/image_layout.h"

namespace zurik {

// The forms of image read through a layout of sectors, by the extension of the file that holds
// their table (a cue sheet, a CloneCD or Alcohol 120% table, a plain ISO file).
using LayoutReader = std::optional<ImageLayout> (*)(const std::string& path, std::string& error);

// The reader for a table with this extension (".cue"); nothing when libcdio reads that form.
LayoutReader LayoutReaderFor(const std::string& extension);

}  // namespace zurik
