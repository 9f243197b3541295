// The creation row of the owner-drawn list (the last title row with AvecCreation): its pictures and
// its caption. The pictures (`TImagesCreation`) are loaded on first use from the program's bitmap
// resources, $00C0C0C0 made transparent: "CREATIONGAUCHE" and "CREATIONDROITE" for the arrows at both
// ends (cbIndicators), "CREATIONPLUS" for the plus sign at its start (cbPlus); cbCustom draws the
// form's own picture at its start. The caption ("< %s >", the long one when it is set and fits, else
// the short one) spans the visible creation row from the list's left edge, after the start picture
// when the first column shows and before the right arrow when the last one does.
//
// Plain functions and a value type; the pictures are the list's. Main thread (pictures need Qt's GUI).
#pragma once

#include <cstdint>
#include <string>

#include <QFontMetrics>
#include <QImage>
#include <QRect>

#include "ui/controls/lists/geometrie_liste.h"

namespace nv {

enum class TCreateBitmap : uint8_t { cbNone, cbIndicators, cbPlus, cbCustom };

struct TImagesCreation {
  bool Chargees = false;
  QImage Gauche;  // the left arrow (image 0 of the indicators)
  QImage Droite;  // the right arrow (image 1)
  QImage Plus;
};

// Loads the pictures once.
void ChargerBitmapsCreation(TImagesCreation& AImages);
// The picture at the start of the creation row for the kind (ACustom for cbCustom), null for none.
const QImage* ImageDebutCreation(const TImagesCreation& AImages, TCreateBitmap AKind, const QImage* ACustom);

// The rectangle of the creation caption (exclusive edges), from the creation row's cell of the last
// fully visible column.
QRect RectangleLibelleCreation(const TModeleListe& AModele, const TListZyVDrawInfo& AInfo, TCreateBitmap AKind,
                               const QImage* AImageDebut, const QImage* AFlecheDroite);
// "< long >" when the long caption is set and narrower than the rectangle, else "< short >".
std::string TexteLibelleCreation(const std::string& ACourt, const std::string& ALong, const QFontMetrics& AMesure,
                                 int32_t ALargeur);

}  // namespace nv
