#pragma once
#include <optional>
#include <string>

#include "platform/disc/forms/image_layout.h"

namespace zurik {

// A plain ISO 9660 file as a disc of one data track of 2048-byte sectors.
std::optional<ImageLayout> ReadIsoLayout(const std::string& path, std::string& error);

}  // namespace zurik
