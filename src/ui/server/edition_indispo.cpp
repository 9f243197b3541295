/*
 * Holds an editable grid of standard availabilities, with one domain per place and per category,
 * and converts it to and from the base's availability records. LoadFromBase spreads records over
 * the cells, SetDomaine edits them, and GetListeArticles folds equal neighbouring cells back into
 * place ranges that WriteToBase sends to the service. The standard values belong to the empty
 * article of the teacher or class table, and other article kinds are refused. Edits touch only the
 * part of a cell inside FDomaineEdition, while loading and writing use the full cell.
 */
#include "ui/server/edition_indispo.h"

#include <exception>

#include "model/shared/table_drv_professeur.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_classe.h"
#include "services/shared/service_table.h"

namespace nv {

// Any kind other than the two named falls into indSouple, so such a record, once loaded, is
// written back as GD_IndisponibiliteSouple.
TypeAffDispo CategorieDeGenre(TypeGenreDisponibilite AGenre) {
  switch (AGenre) {
    case TypeGenreDisponibilite::GD_Voeu: return TypeAffDispo::indVoeu;
    case TypeGenreDisponibilite::GD_IndisponibiliteDure: return TypeAffDispo::indDure;
    default: return TypeAffDispo::indSouple;
  }
}

TypeGenreDisponibilite GenreDeCategorie(TypeAffDispo ACategorie) {
  switch (ACategorie) {
    case TypeAffDispo::indVoeu: return TypeGenreDisponibilite::GD_Voeu;
    case TypeAffDispo::indSouple: return TypeGenreDisponibilite::GD_IndisponibiliteSouple;
    case TypeAffDispo::indDure: return TypeGenreDisponibilite::GD_IndisponibiliteDure;
  }
  // Reached only by a value outside the three categories; it gives the same soft kind as the
  // default of CategorieDeGenre.
  return TypeGenreDisponibilite::GD_IndisponibiliteSouple;
}

// ---------------------------------------------------------------------------------------------------
// TypeBldrDisponibilite

TypeBldrDisponibilite::TypeBldrDisponibilite(TypeGenreArticleDispo AGenre, uint32_t ANumero)
    : FTab(10), FGenre(AGenre), FNumero(ANumero) {}

void TypeBldrDisponibilite::Ajouter(uint32_t APlaceDebut, uint32_t APlaceFin, TypeGenreDisponibilite AGenreDispo,
                                    const TypeDomaine& ADomaine) {
  // Grows by half when full, so 10 slots become 15, then 22. FCount, not the array's size, tells
  // how many slots are filled.
  if (FCount == Capacite()) FTab.resize(static_cast<size_t>(Capacite() * 3 / 2));
  TypeDisponibilite& d = FTab[static_cast<size_t>(FCount++)];
  d = TypeDisponibilite{};
  d.Ident = 0;
  d.GenreArticle = FGenre;
  d.NumeroArticle = FNumero;
  d.PlaceDebut = APlaceDebut;
  d.PlaceFin = APlaceFin;
  d.GenreDisponibilite = AGenreDispo;
  d.DomaineDisponibilite = ADomaine;
}

TTypeDisponibiliteDynArray TypeBldrDisponibilite::Terminer() {
  // Drops the spare slots; otherwise the caller would receive blank records after the real ones.
  FTab.resize(static_cast<size_t>(FCount));
  TTypeDisponibiliteDynArray resultat = std::move(FTab);
  FTab.clear();
  FCount = 0;
  return resultat;
}

// ---------------------------------------------------------------------------------------------------
// TAffZYV_EditionIndispo

TAffZYV_EditionIndispo::TAffZYV_EditionIndispo(int32_t AJPsem, int32_t APPJour, const TypeDomaine& ADomaineEdition)
    : FJPSem(AJPsem),
      FPPJour(APPJour),
      FDomaineEdition(ADomaineEdition),
      FTab(static_cast<size_t>(std::max(0, AJPsem) * std::max(0, APPJour))) {}

// Copies cells by index over the common length only. The dimensions and the edition domain stay
// those of the target, and its extra cells keep their content.
void TAffZYV_EditionIndispo::Assign(const TAffZYV_EditionIndispo& ASrc) {
  for (size_t i = 0; i < FTab.size() && i < ASrc.FTab.size(); ++i) FTab[i] = ASrc.FTab[i];
}

// Shows only the part of the cell inside the edition domain; DomaineComplet gives the whole.
TypeDomaine TAffZYV_EditionIndispo::GetDomaine(int32_t APlace, TypeAffDispo ACategorie) const {
  return DomaineComplet(APlace, ACategorie) * FDomaineEdition;
}

// APlace is not checked and must lie within the grid. The result refers to the cell itself, so a
// later SetDomaine on that place can change it.
const TypeDomaine& TAffZYV_EditionIndispo::DomaineComplet(int32_t APlace, TypeAffDispo ACategorie) const {
  return FTab[static_cast<size_t>(APlace)][static_cast<size_t>(ACategorie)];
}

// Keeps the categories of a place disjoint inside the edition domain, the higher index winning.
// For example, with edition domain {1,2,3,4}, category 1 holding {4,7} and category 2 holding {3},
// setting category 1 to {2,3,5} clips to {2,3}, loses 3 to category 2, removes 2 from category 0
// and leaves {2,7} in category 1.
void TAffZYV_EditionIndispo::SetDomaine(int32_t APlace, TypeAffDispo ACategorie, TypeDomaine ADomaine) {
  TypeCellule& cellule = FTab[static_cast<size_t>(APlace)];
  const int32_t c = static_cast<int32_t>(ACategorie);
  ADomaine = ADomaine * FDomaineEdition;
  // Must come before the lower categories are reduced, or they would lose elements that this
  // category does not obtain.
  for (int32_t au = c + 1; au < NombreTypeAffDispo; ++au) ADomaine = ADomaine - cellule[static_cast<size_t>(au)];
  for (int32_t en = 0; en < c; ++en) cellule[static_cast<size_t>(en)] = cellule[static_cast<size_t>(en)] - ADomaine;
  // Replaces the edited part and keeps what lies outside the edition domain, here the 7 of the
  // example.
  cellule[static_cast<size_t>(c)] = (cellule[static_cast<size_t>(c)] - FDomaineEdition) + ADomaine;
}

uint32_t TAffZYV_EditionIndispo::NumeroArticleModele(TBaseXiZYV& ABase, TypeGenreArticleDispo AGenre) {
  if (AGenre == TypeGenreArticleDispo::GA_Professeur) return ABase.FProfesseur->NumeroArticleVide();
  if (AGenre == TypeGenreArticleDispo::GA_Classe) return ABase.FClasse->NumeroArticleVide();
  return 0;
}

// Writes over the cells covered by a record without clearing the grid first, so uncovered cells
// keep their content. If two records share a place and category, the last one read wins.
void TAffZYV_EditionIndispo::LoadFromBase(TBaseXiZYV& ABase, TypeGenreArticleDispo AGenre) {
  if (AGenre != TypeGenreArticleDispo::GA_Professeur && AGenre != TypeGenreArticleDispo::GA_Classe) return;
  const uint32_t modele = NumeroArticleModele(ABase, AGenre);
  for (uint32_t numero : ABase.FDisponibilite->NumerosArticlesDArticleNumeroEtGenre(modele, AGenre)) {
    const TypeDisponibilite d = ABase.FDisponibilite->Get(numero);
    const size_t categorie = static_cast<size_t>(CategorieDeGenre(d.GenreDisponibilite));
    // PlaceFin is inclusive; the second test cuts off records that run past this grid's size.
    for (uint32_t place = d.PlaceDebut; place <= d.PlaceFin && place < FTab.size(); ++place)
      FTab[place][categorie] = d.DomaineDisponibilite;
  }
}

// Lists the records by category, then by place. Equal domains at places 0 to 2, an empty place 3
// and the same domain at place 4 give two records, 0-2 and 4-4. A range may run across days, since
// places are numbered in one sequence.
TTypeDisponibiliteDynArray TAffZYV_EditionIndispo::GetListeArticles(TypeGenreArticleDispo AGenreArticle,
                                                                    uint32_t ANumeroArticle) const {
  TypeBldrDisponibilite liste(AGenreArticle, ANumeroArticle);
  const size_t n = FTab.size();
  for (size_t c = 0; c < static_cast<size_t>(NombreTypeAffDispo); ++c) {
    size_t i = 0;
    while (i < n) {
      const TypeDomaine& d = FTab[i][c];
      if (d.EstVide()) {
        ++i;
        continue;
      }
      size_t fin = i;
      while (fin + 1 < n && FTab[fin + 1][c] == d) ++fin;
      liste.Ajouter(static_cast<uint32_t>(i), static_cast<uint32_t>(fin),
                    GenreDeCategorie(static_cast<TypeAffDispo>(c)), d);
      i = fin + 1;
    }
  }
  return liste.Terminer();
}

// Finds the service and the empty article's number, then hands over to the other overload. The try
// also covers these lookups, so their exceptions become false with the message in FDerniereErreur.
bool TAffZYV_EditionIndispo::WriteToBase(TBaseXiZYV& ABase, TypeGenreArticleDispo AGenre) {
  if (AGenre != TypeGenreArticleDispo::GA_Professeur && AGenre != TypeGenreArticleDispo::GA_Classe) return false;
  try {
    IPtr<IServiceDisponibilite> service = ServiceDeListe<IServiceDisponibilite>(ABase.ListeProxies());
    if (!service) {
      FDerniereErreur = "Le service des disponibilités est indisponible.";
      return false;
    }
    return WriteToBase(*service, NumeroArticleModele(ABase, AGenre), AGenre);
  } catch (const std::exception& e) {
    FDerniereErreur = e.what();
    return false;
  }
}

// Sends the whole list in one call, even when it is empty. An unsupported kind returns false with
// no error text, whereas an exception from the call always leaves one.
bool TAffZYV_EditionIndispo::WriteToBase(IServiceDisponibilite& AService, uint32_t ANumeroArticle,
                                         TypeGenreArticleDispo AGenre) {
  FDerniereErreur.clear();
  if (AGenre != TypeGenreArticleDispo::GA_Professeur && AGenre != TypeGenreArticleDispo::GA_Classe) return false;
  try {
    AService.AffecterValeursStandards(AGenre, GetListeArticles(AGenre, ANumeroArticle));
    return true;
  } catch (const std::exception& e) {
    FDerniereErreur = e.what();
    // An exception may carry an empty message; this keeps a failed call distinguishable from a
    // refused kind.
    if (FDerniereErreur.empty()) FDerniereErreur = "Le serveur a refusé la grille standard.";
    return false;
  }
}

}  // namespace nv
