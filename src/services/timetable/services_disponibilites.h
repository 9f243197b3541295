// The availabilities of teachers, classes, rooms and courses (model/timetable/service_zyv_disponibilite.h)
// and the unavailabilities of the participants of a parents' meeting session (model/timetable/
// service_zyv_rencontre.h), on the table-service pattern over the product's base
// (services/shared/service_table.h), registered for the product's clients (mask 2):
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
// - a meeting unavailability: one row per (session, genre, element), the element the session, a teacher,
//   a responsible or a meeting; its 45 words (one bit per minute of the session's day, minute m at bit
//   m mod 32 of word m div 32) come from the array given, whose first 45 words are taken: an array of
//   fewer is refused (`EArgumentInvalide`) before anything is written. A creation checks its references;
//   a deletion deletes one row; a change replaces the 45 words at once.
//
// Rights: the row's subject (`DQ_Professeurs_Indispo`, in the product base's manifest) for the methods that
// carry no genre; those that carry one take the availability subject of that genre (teachers, classes,
// rooms, courses). Copying counts as a creation, the standards as a modification. The meeting
// unavailabilities: the teachers' (`DQ_Rencontre_IndispoProfesseur`) for the methods that carry no genre,
// and by genre on a creation: the session's (`DQ_Rencontre_Session`) for the session itself, the
// teachers', the parents' (`DQ_Rencontre_IndispoParent`) for a responsible, the meetings'
// (`DQ_Rencontre`) for a meeting.
//
// Ownership: counted (kept alive by its proxy); the bases are borrowed. Threads: the main thread, one call
// at a time.
#pragma once

#include <cstdint>
#include <span>

#include "model/timetable/service_zyv_disponibilite.h"
#include "model/timetable/service_zyv_rencontre.h"
#include "model/timetable/table_zyv_disponibilite.h"
#include "model/timetable/table_zyv_rencontres.h"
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
  static const TSujetParGenreDeclare SujetsParGenre[4];
  static constexpr std::span<const TCascadeZYV> Cascades{};
  static TXiClientServeur<TypeDisponibilite>* TableDe(TBaseXiZYV& ABase) { return ABase.FDisponibilite; }

  void CreerSurModele(TypeDisponibilite& ADisponibilite, uint32_t& ANumeroCree) override;
  void Creer(TypeGenreArticleDispo AGenreArticle, uint32_t ANumeroArticle, TypeGenreDisponibilite AGenreDisponibilite,
             uint32_t APlaceDebut, uint32_t APlaceFin, TypeDomaineHebdomadaire ADomaineDisponibilite,
             uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroDisponibilite) override;
  void ModifierPlaces(uint32_t ANumeroDisponibilite, uint32_t APlaceDebut, uint32_t APlaceFin) override;
  void ModifierDomaine(uint32_t ANumeroDisponibilite, TypeDomaineHebdomadaire ADomaine) override;
  IPtr<IResultat> CopierArticle(TypeGenreArticleDispo AGenreArticle, uint32_t ANumeroArticleSrc,
                                uint32_t ANumeroArticleDest, TypeOptionOperationTableau AOption) override;
  void AffecterStandardsATousLesArticles(TypeGenreArticleDispo AGenreArticle) override;
  void AffecterValeursStandards(TypeGenreArticleDispo AGenre, TTypeDisponibiliteDynArray ATabArticles) override;

 private:
  // The standard article of the genre (the empty record of its table); 0 for the courses.
  uint32_t ArticleStandard(TypeGenreArticleDispo AGenre);
};

inline constexpr const char* MsgIndisponibilitesRencontreIncompletes =
    "Les indisponibilités d'une rencontre tiennent en %s mots, %s reçus";

class TServiceDisponibiliteRencontre
    : public TServiceTable<TServiceDisponibiliteRencontre, IServiceDisponibiliteRencontre, TypeDisponibiliteRencontre,
                           TServiceZYV> {
  NV_CLASSE(TServiceDisponibiliteRencontre, TServiceZYV)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceDisponibiliteRencontre";
  static constexpr uint32_t Visibilite = VisibiliteProduit;
  static constexpr bool ArticlesParDefaut = false;
  static constexpr std::span<const TActionDeclaree> Actions{};
  static const TSujetParGenreDeclare SujetsParGenre[1];
  static constexpr std::span<const TCascadeZYV> Cascades{};
  static TXiClientServeur<TypeDisponibiliteRencontre>* TableDe(TBaseXiZYV& ABase) {
    return ABase.FDisponibiliteRencontre;
  }

  void CreerSurModele(TypeDisponibiliteRencontre& ADisponibiliteRencontre, uint32_t& ANumeroCree) override;
  void Creer(uint32_t ANumeroSessionRencontre, TypeGenreRencontre AGenreRencontre, uint32_t ANumeroRencontre,
             const TypeDynArrayIndisponibiliteRencontre& AIndisponibilites, uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroDisponibiliteRencontre) override;
  void ModifierIndisponibilite(uint32_t ANumeroDisponibiliteRencontre,
                               const TypeDynArrayIndisponibiliteRencontre& AIndisponibilites) override;

 private:
  // The first 45 words of the array into the record's; EArgumentInvalide for fewer, nothing copied.
  static void CopierIndisponibilites(const TypeDynArrayIndisponibiliteRencontre& AIndisponibilites,
                                     TypeIndisponibiliteRencontre& ADestination);
};

}  // namespace nv
