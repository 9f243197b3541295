// Writing a text over a picture (`EcrireTexteDansGraphique`): the painter the letter images of the
// image cache wait for (`TTraitementImageEcriture::SetPeintre`, app/application_serveur_graphique.h),
// installed by `InstallerPeintreEcriture`.
//
// A bitmap is written on directly; a picture of another class is first drawn over a bitmap of its
// size filled with $00FF00FF (its alpha blended over it), written on, then takes that bitmap's pixels
// (a PNG image also takes $00FF00FF as its transparent colour). The text is written once, centred:
// at x = W div 2 - text width div 2, y = H div 2 - text height div 2, with no background.
//
// Main thread only (fonts need the windowed application).
#pragma once

#include <cstdint>
#include <string>

#include <QPoint>
#include <QSize>

#include "app/graphiques.h"

namespace nv {

void EcrireTexteDansGraphique(TGraphique& AGraphic, const std::string& ATexte, const std::string& AFontName,
                              TFontStyles AFontStyle, TColor AFontColor, int32_t AFontSize);
// Where a text of that size is written in a picture of that size.
QPoint PositionTexteDansGraphique(const QSize& AGraphique, const QSize& ATexte);
// Makes EcrireTexteDansGraphique the painter of the letter images.
void InstallerPeintreEcriture();

}  // namespace nv
