// The availabilities of teachers, classes, rooms and courses (model/timetable/service_zyv_disponibilite.h),
// on the table-service pattern over the product's base (services/shared/service_table.h), registered for
// the product's clients (mask 2):
// - creations check the row's reference and create it; `Supprimer` deletes one row (nothing depends on
//   an availability); the places and the weeks change with no check but the row's existence;
// - `CopierArticle` copies every row of the source article of a genre to the destination, whose own rows
//   stay; each failing copy is reported under the source row's number, as in the array algorithm, and no
//   transaction of its own is opened (a caller's transaction keeps the copy whole);
// - the reserved empty record of the teachers', classes' and rooms' tables carries the standard rows of
//   its genre: `AffecterStandardsATousLesArticles` gives every other article of the genre (the teacher not
//   designated yet excepted) copies of them in place of its own rows, in one transaction (nothing for the
//   courses, which have no standard); `AffecterValeursStandards` replaces the standard rows of the
//   teachers or the classes by those given, all checked before anything is written, in one transaction.
//
// Rights: the row's subject (`DQ_Professeurs_Indispo`, in the product base's manifest) for the methods that
// carry no genre; those that carry one take the availability subject of that genre (teachers, classes,
// rooms, courses). Copying counts as a creation, the standards as a modification.
//
// Ownership: counted (kept alive by its proxy); the bases are borrowed. Threads: the main thread, one call
// at a time.
#pragma once

#include <cstdint>
#include <span>

#include "model/timetable/service_zyv_disponibilite.h"
#include "model/timetable/table_zyv_disponibilite.h"
#include "services/shared/service_table.h"

namespace nv {

class TServiceDisponibilite
    : public TServiceTable<TServiceDisponibilite, IServiceDisponibilite, TypeDisponibilite, TServiceZYV> {
  NV_CLASSE(TServiceDisponibilite, TServiceZYV)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceDisponibilite";
  static constexpr uint32_t Visibilite = VisibiliteProduit;
  static constexpr bool ArticlesParDefaut = false;
  static const TActionDeclaree Actions[3];
  static const TNumeroDeclare Numeros[12];
  static const TSujetParGenreDeclare SujetsParGenre[4];
  static constexpr std::span<const TCascadeZYV> Cascades{};
  static TXiClientServeur<TypeDisponibilite>* TableDe(TBaseXiZYV& ABase) { return ABase.FDisponibilite; }

  void CreerSurModele(TypeDisponibilite& ADisponibilite, uint32_t& ANumeroCree) override;
  void Creer(TypeGenreArticleDispo AGenreArticle, uint32_t ANumeroArticle, TypeGenreDisponibilite AGenreDisponibilite,
             uint32_t APlaceDebut, uint32_t APlaceFin, TypeDomaineHebdomadaire ADomaineDisponibilite,
             uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroDisponibilite) override;
  IPtr<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauDisponibilites,
                                   TypeOptionOperationTableau AOption) override;
  void ModifierPlaces(uint32_t ANumeroDisponibilite, uint32_t APlaceDebut, uint32_t APlaceFin) override;
  IPtr<IResultat> ModifierPlacesTableau(const TCardinalDynArray& ATableauDisponibilites, uint32_t APlaceDebut,
                                        uint32_t APlaceFin, TypeOptionOperationTableau AOption) override;
  void ModifierDomaine(uint32_t ANumeroDisponibilite, TypeDomaineHebdomadaire ADomaine) override;
  IPtr<IResultat> CopierArticle(TypeGenreArticleDispo AGenreArticle, uint32_t ANumeroArticleSrc,
                                uint32_t ANumeroArticleDest, TypeOptionOperationTableau AOption) override;
  void AffecterStandardsATousLesArticles(TypeGenreArticleDispo AGenreArticle) override;
  void AffecterValeursStandards(TypeGenreArticleDispo AGenre, TTypeDisponibiliteDynArray ATabArticles) override;

 private:
  // The standard article of the genre (the empty record of its table); 0 for the courses.
  uint32_t ArticleStandard(TypeGenreArticleDispo AGenre);
};

}  // namespace nv
