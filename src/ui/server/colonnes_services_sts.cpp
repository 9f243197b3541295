// The columns of the STS-Web services list (see colonnes_services_sts.h).
#include "ui/server/colonnes_services_sts.h"

#include <QPainter>
#include <memory>

#include "ui/controls/lists/liste_chaines.h"
#include "ui/controls/skins/utilitaires_affichage.h"

namespace nv {

namespace {

// Feeds the columns of a string list from the services list: each column holds its kind and a
// reference to that list, and asks it for every cell text, hint and red mark. The title, name and
// width come from the column definitions, found by using the kind as an index. Row calls first
// pass through Ligne, which turns a displayed row into a service or nil, so a row outside the
// services gives an empty text.
const TDefinitionColonneServicesSTS& DefinitionColonneSTS(TypeColonneServicesSTS AColonne) {
  return ColonnesServicesSTS().at(static_cast<size_t>(AColonne));
}

}  // namespace

TColServicesSTS::TColServicesSTS(TypeColonneServicesSTS AColonne, TAffZYVServicesSTS& ATable)
    : TNvInfoColonneZYV_TexteStandard(DefinitionColonneSTS(AColonne).Nom, DefinitionColonneSTS(AColonne).Largeur,
                                      AColonne == TypeColonneServicesSTS::Ponderation ? "Pondération" : ""),
      FTable(ATable),
      FColonne(AColonne) {
  Editable = false;
}

const TypeArticleServiceSTS* TColServicesSTS::Ligne(int32_t ARow) const {
  const int32_t fixes = ZyvStringList ? ZyvStringList->Modele().FixedRows() : 0;
  // Fixed rows come first in the display: with one of them, ARow 0 gives -1 and so nil, while ARow
  // 1 gives service 0. The sign is tested before the cast to size_t, which would turn -1 into a
  // huge number.
  const int32_t rang = ARow - fixes;
  if (rang < 0 || static_cast<size_t>(rang) >= FTable.NombreLignes()) return nullptr;
  return &FTable.GetLigne(static_cast<size_t>(rang));
}

std::string TColServicesSTS::GetTitre() { return DefinitionColonneSTS(FColonne).Titre; }

std::string TColServicesSTS::GetTexte(int32_t ARow, uint16_t& AFormat) {
  AFormat = static_cast<uint16_t>(AFormat | DT_SINGLELINE | (DefinitionColonneSTS(FColonne).ADroite ? DT_RIGHT : 0));
  const TypeArticleServiceSTS* ligne = Ligne(ARow);
  return ligne ? FTable.TexteCellule(FColonne, *ligne) : std::string();
}

void TColServicesSTS::DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListZyVDrawState AState) {
  const TypeArticleServiceSTS* ligne = Ligne(ARow);
  QPainter* canvas = ZyvStringList ? ZyvStringList->Canvas() : nullptr;
  const bool rouge = canvas && ligne && FTable.CelluleEnRouge(FColonne, *ligne);
  // The inherited drawing uses the canvas's pen, so red is set before it. The save and restore
  // pair keeps that pen from reaching the cells drawn next.
  if (rouge) {
    canvas->save();
    canvas->setPen(Qt::red);
  }
  TNvInfoColonneZYV_TexteStandard::DessinerCellule(ACol, ARow, ARect, AState);
  if (rouge) canvas->restore();
}

std::string TColServicesSTS::GetHint(int32_t ARow) {
  const TypeArticleServiceSTS* ligne = Ligne(ARow);
  return ligne ? FTable.Hint(FColonne, *ligne) : std::string();
}

TColSTSDynArray InitialiserListeServicesSTS(TZyVStringList& AListe, TAffZYVServicesSTS& ATable) {
  AListe.SupprimerColonnes();
  TColSTSDynArray colonnes{};
  const auto ajouter = [&](size_t ARang, std::unique_ptr<TColServicesSTS> AColonne) {
    // The pointer is taken before the move, after which AColonne would be nil. The array only
    // borrows the columns.
    colonnes[ARang] = AColonne.get();
    AListe.AjouterColonne(std::move(AColonne));
  };
  ajouter(0, std::make_unique<TColServicesSTS_Prof>(ATable));
  ajouter(1, std::make_unique<TColServicesSTS_Classe>(ATable));
  ajouter(2, std::make_unique<TColServicesSTS_Matiere>(ATable));
  ajouter(3, std::make_unique<TColServicesSTS_Duree>(ATable));
  ajouter(4, std::make_unique<TColServicesSTS_Ponderation>(ATable));
  return colonnes;
}

}  // namespace nv
