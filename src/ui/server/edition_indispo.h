// The standard availability grid of the teachers or of the classes as it is edited: the
// availabilities of the reserved empty article of the teachers' or classes' table (its model for every
// new teacher or class) laid out one cell per place of the week, each cell one week domain per
// category (wish, optional unavailability, hard unavailability), loaded from the base and written back
// in one call of the availability service (`TAffZYV_EditionIndispo`).
//
// Within the edited weeks a week of a cell belongs to one category at most, the higher category
// winning (`SetDomaine`); the weeks outside them are kept from loading to writing. Written back, each
// run of consecutive cells of one category with the same domain is one availability, runs crossing the
// end of a day (`GetListeArticles`, through the growing list `TypeBldrDisponibilite`). A load covers the
// week's cells only: an availability's places beyond them are left out.
//
// Plain objects; the base is borrowed for a call. Main thread.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/domaine.h"
#include "model/timetable/service_zyv_disponibilite.h"
#include "model/timetable/table_zyv_disponibilite.h"

namespace nv {

class TBaseXiZYV;
class IServiceDisponibilite;

// The category of a cell's weeks; a higher one takes precedence over a lower one.
enum class TypeAffDispo : uint8_t { indVoeu, indSouple, indDure };
inline constexpr int32_t NombreTypeAffDispo = 3;

TypeAffDispo CategorieDeGenre(TypeGenreDisponibilite AGenre);
TypeGenreDisponibilite GenreDeCategorie(TypeAffDispo ACategorie);

// A growing list of availabilities of one article: capacity 10, then × 3 div 2 when full.
struct TypeBldrDisponibilite {
  TTypeDisponibiliteDynArray FTab;
  int32_t FCount = 0;
  TypeGenreArticleDispo FGenre = TypeGenreArticleDispo::GA_Professeur;
  uint32_t FNumero = 0;

  TypeBldrDisponibilite(TypeGenreArticleDispo AGenre, uint32_t ANumero);
  void Ajouter(uint32_t APlaceDebut, uint32_t APlaceFin, TypeGenreDisponibilite AGenreDispo,
               const TypeDomaine& ADomaine);
  int32_t Capacite() const { return static_cast<int32_t>(FTab.size()); }
  // The list trimmed to its records, handed over.
  TTypeDisponibiliteDynArray Terminer();
};

class TAffZYV_EditionIndispo {
 public:
  using TypeCellule = std::array<TypeDomaine, NombreTypeAffDispo>;
  using TDomaineArray = std::vector<TypeCellule>;

  TAffZYV_EditionIndispo(int32_t AJPsem, int32_t APPJour, const TypeDomaine& ADomaineEdition);

  int32_t JoursParSemaine() const { return FJPSem; }
  int32_t PlacesParJour() const { return FPPJour; }
  int32_t NombreCellules() const { return static_cast<int32_t>(FTab.size()); }
  const TypeDomaine& DomaineEdition() const { return FDomaineEdition; }
  // Copies every cell of a buffer of the same size.
  void Assign(const TAffZYV_EditionIndispo& ASrc);
  // The cell's domain of that category within the edited weeks.
  TypeDomaine GetDomaine(int32_t APlace, TypeAffDispo ACategorie) const;
  // The whole domain kept for the cell, edited weeks or not.
  const TypeDomaine& DomaineComplet(int32_t APlace, TypeAffDispo ACategorie) const;
  void SetDomaine(int32_t APlace, TypeAffDispo ACategorie, TypeDomaine ADomaine);
  // The standard grid of the teachers (GA_Professeur) or of the classes (GA_Classe); nothing for
  // another kind.
  void LoadFromBase(TBaseXiZYV& ABase, TypeGenreArticleDispo AGenre);
  // Sends the grid through the base's availability service; false for another kind than teachers or
  // classes, or when the call raised (the exception is kept for the caller: `DerniereErreur`).
  bool WriteToBase(TBaseXiZYV& ABase, TypeGenreArticleDispo AGenre);
  bool WriteToBase(IServiceDisponibilite& AService, uint32_t ANumeroArticle, TypeGenreArticleDispo AGenre);
  const std::string& DerniereErreur() const { return FDerniereErreur; }
  TTypeDisponibiliteDynArray GetListeArticles(TypeGenreArticleDispo AGenreArticle, uint32_t ANumeroArticle) const;

  // The model article of the kind in the base (0 for another kind).
  static uint32_t NumeroArticleModele(TBaseXiZYV& ABase, TypeGenreArticleDispo AGenre);

 private:
  int32_t FJPSem;
  int32_t FPPJour;
  TypeDomaine FDomaineEdition;
  TDomaineArray FTab;
  std::string FDerniereErreur;
};

}  // namespace nv
