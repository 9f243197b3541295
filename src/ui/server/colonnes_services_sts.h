// The five columns of the STS-Web services list on a skinned string list (`TColServicesSTS` and its
// subclasses for the teacher, the class or group, the subject, the hours and the weighting): each named,
// titled and sized as the list's definitions say (exchange/national/services_sts_liste.h), not editable,
// its cells the list's texts of the row on one line vertically centred (the hours and the weighting
// right-aligned, an altered weighting in red), its hint the list's hint of the row. `InitialiserListe`
// puts the five in a string list in their order, every column it held removed first.
//
// Ownership: the string list owns the columns; the services list is borrowed. Threads: GUI.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "exchange/national/services_sts_liste.h"
#include "ui/controls/lists/info_colonne_skinnee.h"

namespace nv {

class TZyVStringList;

class TColServicesSTS : public TNvInfoColonneZYV_TexteStandard {
 public:
  TColServicesSTS(TypeColonneServicesSTS AColonne, TAffZYVServicesSTS& ATable);

  std::string GetTitre() override;
  std::string GetTexte(int32_t ARow, uint16_t& AFormat) override;
  void DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListZyVDrawState AState) override;
  // The hint of the row's cell (the list's row under the titles); empty outside the rows.
  virtual std::string GetHint(int32_t ARow);
  TypeColonneServicesSTS Colonne() const { return FColonne; }

 protected:
  // The services list's row of the string list's row; nil outside.
  const TypeArticleServiceSTS* Ligne(int32_t ARow) const;
  TAffZYVServicesSTS& FTable;

 private:
  TypeColonneServicesSTS FColonne;
};

class TColServicesSTS_Prof : public TColServicesSTS {
 public:
  explicit TColServicesSTS_Prof(TAffZYVServicesSTS& ATable) : TColServicesSTS(TypeColonneServicesSTS::Prof, ATable) {}
};
class TColServicesSTS_Classe : public TColServicesSTS {
 public:
  explicit TColServicesSTS_Classe(TAffZYVServicesSTS& ATable)
      : TColServicesSTS(TypeColonneServicesSTS::Classe, ATable) {}
};
class TColServicesSTS_Matiere : public TColServicesSTS {
 public:
  explicit TColServicesSTS_Matiere(TAffZYVServicesSTS& ATable)
      : TColServicesSTS(TypeColonneServicesSTS::Matiere, ATable) {}
};
class TColServicesSTS_Duree : public TColServicesSTS {
 public:
  explicit TColServicesSTS_Duree(TAffZYVServicesSTS& ATable) : TColServicesSTS(TypeColonneServicesSTS::Duree, ATable) {}
};
class TColServicesSTS_Ponderation : public TColServicesSTS {
 public:
  explicit TColServicesSTS_Ponderation(TAffZYVServicesSTS& ATable)
      : TColServicesSTS(TypeColonneServicesSTS::Ponderation, ATable) {}
};

using TColSTSDynArray = std::array<TColServicesSTS*, 5>;

// The five columns made and added to AListe in their order, its former columns removed.
TColSTSDynArray InitialiserListeServicesSTS(TZyVStringList& AListe, TAffZYVServicesSTS& ATable);

}  // namespace nv
