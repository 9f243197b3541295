// The base of the week editors' graphic panels (their bands, period markers and labels): a plain
// widget for now; it becomes the library's graphic panel, which raises its paint event after painting
// itself, once that panel is in the library.
#pragma once

#include <QWidget>

namespace nv {

using TBaseGraphicPanel = QWidget;

}  // namespace nv
