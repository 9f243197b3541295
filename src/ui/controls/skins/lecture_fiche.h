// The reading of a form: while a form's code sets up its controls (the settings a form file would hold),
// a `TLectureFiche` on the form marks the whole widget tree under it as being read. Some setters behave
// differently then: a rounded outline that takes a radius keeps following its parent (nv_arrondi.h),
// a skinned button does not resize itself to its caption (nv_skin_button.h).
//
// The mark is a property of the form's widget, set by the constructor and cleared by the destructor
// (marks nest: the outermost one clears it). `EnLectureFiche` looks at the widget and its parents.
//
// Main thread only.
#pragma once

#include <QWidget>

namespace nv {

class TLectureFiche {
 public:
  explicit TLectureFiche(QWidget* AFiche);
  ~TLectureFiche();
  TLectureFiche(const TLectureFiche&) = delete;
  TLectureFiche& operator=(const TLectureFiche&) = delete;

 private:
  QWidget* FFiche;
  bool FDejaEnLecture;
};

// The widget or one of its parents is being read.
bool EnLectureFiche(const QWidget* AControl);

}  // namespace nv
