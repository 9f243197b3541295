// A font as the controls keep it (`TFont`): face, size in points, styles and colour, made into a
// QFont to draw. A new font is "Arial", size 8, no style, in the theme's window text colour.
//
// A plain value; no state.
#pragma once

#include <cstdint>
#include <string>

#include <QFont>

#include "app/graphiques.h"
#include "core/couleurs.h"

namespace nv {

class TFont {
 public:
  TFont() = default;
  TFont(std::string ANom, int32_t ATaille, TFontStyles AStyle, TColor ACouleur)
      : Nom(std::move(ANom)), Taille(ATaille), Style(AStyle), Couleur(ACouleur) {}

  void Assign(const TFont& ASource) { *this = ASource; }
  QFont EnQFont() const {
    QFont police(QString::fromStdString(Nom));
    police.setPointSize(Taille);
    police.setBold(Style.Contient(TFontStyle::fsBold));
    police.setItalic(Style.Contient(TFontStyle::fsItalic));
    police.setUnderline(Style.Contient(TFontStyle::fsUnderline));
    police.setStrikeOut(Style.Contient(TFontStyle::fsStrikeOut));
    return police;
  }
  bool operator==(const TFont&) const = default;

  std::string Nom = "Arial";
  int32_t Taille = 8;
  TFontStyles Style;
  TColor Couleur = clWindowText;
};

}  // namespace nv
