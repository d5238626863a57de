#pragma once
#include <QImage>
#include <string>

namespace zurik::demo {

// Writes an uncompressed Windows bitmap: 24 bits a pixel for a colour image, 8 bits with its
// colour table for an indexed one. Returns false when the file cannot be written.
bool WriteBmp(const QImage& image, const std::string& path);

}  // namespace zurik::demo
