// The lists of the window tests drawn on their whole widget: no frame and no scroll bars, so that the
// viewport's pixels are the list's geometry's.
#pragma once

#include <QAbstractScrollArea>
#include <QFrame>

namespace nv::test {

inline void ListeSansCadreNiAscenseurs(QAbstractScrollArea& AListe) {
  AListe.setFrameShape(QFrame::NoFrame);
  AListe.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  AListe.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

}  // namespace nv::test
