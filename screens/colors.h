// The colours of the screens.
#pragma once

#include <QColor>

namespace colors {

constexpr QColor peach{255, 224, 192}; // windows
constexpr QColor mint{192, 255, 192};  // behind labels and options
constexpr QColor cream{255, 255, 192}; // text boxes

constexpr QColor black{0, 0, 0};
constexpr QColor blue{0, 0, 255};
constexpr QColor darkBlue{0, 0, 192};
constexpr QColor magenta{192, 0, 192};

} // namespace colors
