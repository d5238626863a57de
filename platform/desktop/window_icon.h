#pragma once
#include <QIcon>

namespace zurik {

// The main window's icon, drawn rather than shipped as a picture file.
QIcon MakeWindowIcon();

}  // namespace zurik
