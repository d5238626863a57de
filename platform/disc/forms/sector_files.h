#pragma once
#include <string>

#include "platform/disc/forms/image_layout.h"

namespace zurik {

// True when every file the extents name holds all the sectors placed in it; else `error` names
// the first file that is missing or too short, with the sectors it lacks.
bool CheckExtentFiles(const ImageLayout& layout, std::string& error);

}  // namespace zurik
