// The reading of a form (see lecture_fiche.h).
#include "ui/controls/skins/lecture_fiche.h"

#include <QVariant>

namespace nv {

namespace {

constexpr const char* ProprieteLecture = "nvLectureFiche";

// A widget without the property gives an invalid variant, which reads as false.
bool MarqueSur(const QWidget* AControl) { return AControl->property(ProprieteLecture).toBool(); }

}  // namespace

TLectureFiche::TLectureFiche(QWidget* AFiche) : FFiche(AFiche), FDejaEnLecture(MarqueSur(AFiche)) {
  if (!FDejaEnLecture) FFiche->setProperty(ProprieteLecture, true);
}

TLectureFiche::~TLectureFiche() {
  // Setting an invalid variant removes a dynamic property altogether, so the form ends as it was
  // before the mark.
  if (!FDejaEnLecture) FFiche->setProperty(ProprieteLecture, QVariant());
}

// A null widget answers false, so callers need no test of their own.
bool EnLectureFiche(const QWidget* AControl) {
  for (const QWidget* w = AControl; w; w = w->parentWidget())
    if (MarqueSur(w)) return true;
  return false;
}

}  // namespace nv
