// The skinned family of the string list's column descriptors, the base of the product's own columns:
// `TNvInfoColonneClientGraphique` draws a title in bold, filled, wrapped and centred (engraved on a
// disabled list), and a text cell filled with 2-pixel margins, in its non-editable colour ($00808080)
// when asked and the cell is not selected; `TNvInfoColonneSkinnee` takes that colour from the skinned
// list that owns the string list (`SurCouleurNonEditable` of the list, set by the skinned list);
// `TNvInfoColonneZYV_TexteStandard` draws its data cells from `GetTexte` (vertically centred unless it
// says otherwise), in the non-editable colour when the column is not editable, and its title from
// `GetTitre`.
//
// They draw on the list's painter of the paint under way (`Canvas`); outside a paint they draw
// nothing. Ownership: the string list owns its descriptors. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include <QRect>

#include "core/couleurs.h"
#include "ui/controls/lists/info_colonne.h"

namespace nv {

struct TypeInfosCellule {
  int32_t Col = 0;
  int32_t Row = 0;
  QRect Rect;
  TListZyVDrawState State = 0;
};

class TNvInfoColonneClientGraphique : public TInfoColonne {
 public:
  using TInfoColonne::TInfoColonne;

  virtual TColor CouleurNonEditable() const { return 0x808080; }

  static void InitialiserParametresCellule(TypeInfosCellule& AInfosCellule, int32_t ACol, int32_t ARow,
                                           const QRect& ARect, TListZyVDrawState AState) {
    AInfosCellule = TypeInfosCellule{ACol, ARow, ARect, AState};
  }
  static void RestituerParametresCellule(QRect& ARect, const TypeInfosCellule& AInfosCellule) {
    ARect = AInfosCellule.Rect;
  }
  void AfficherTitre(const QRect& ARect, const std::string& AChaine) const;
  void AfficherChaine(const TypeInfosCellule& AInfosCellule, bool ACouleurNonEditable, const std::string& ATexte,
                      uint16_t AFormat) const;
};

class TNvInfoColonneSkinnee : public TNvInfoColonneClientGraphique {
 public:
  using TNvInfoColonneClientGraphique::TNvInfoColonneClientGraphique;

  // The owning skinned list's colour; $00808080 while the list has none.
  TColor CouleurNonEditable() const override;
};

class TNvInfoColonneZYVClientGraphique : public TNvInfoColonneSkinnee {
 public:
  using TNvInfoColonneSkinnee::TNvInfoColonneSkinnee;
};

class TNvInfoColonneZYV_TexteStandard : public TNvInfoColonneZYVClientGraphique {
 public:
  using TNvInfoColonneZYVClientGraphique::TNvInfoColonneZYVClientGraphique;

  virtual std::string GetTitre() = 0;
  // The text of the row's cell; AFormat is DT_VCENTER on entry.
  virtual std::string GetTexte(int32_t ARow, uint16_t& AFormat) = 0;

  void DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListZyVDrawState AState) override;
  void DessinerCelluleTitre(int32_t ACol, int32_t ARow, QRect& ARect, TListZyVDrawState AState) override;
};

}  // namespace nv
