#pragma once
#include <QImage>

namespace zurik::demo {

// Reduces a colour picture to 256 colours of its own (median cut) with error diffusion, so that
// an 8-bit palette bitmap of it still shows smooth gradients.
QImage ToIndexed8(const QImage& picture);

}  // namespace zurik::demo
