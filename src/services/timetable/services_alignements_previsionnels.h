// The forecast alignments and their subjects (model/timetable/service_zyv_previsionnel.h), on the
// table-service pattern over the product's base (services/shared/service_table.h), each registered for the
// product's clients (mask 2). An alignment gathers forecast services taught at the same time; it owns one
// forecast course and, through its subjects, the services aligned on each subject and the forecast
// teachers of each subject.
// - `TServiceAlignementPrevisionnel`: an alignment is deleted with its subjects (their teachers going
//   with them, their services detached) before its courses, in one transaction.
//   `RegrouperAlignementAvecAlignementCible` moves every service of the source into the target, subject by
//   subject (the target's subject made when it has none): the target subject keeps one teacher per
//   distinct wished teacher (an existing one) of the two subjects, in ascending order, after as many
//   teachers without wish as the larger of the two counts of teachers without an existing wish, each given
//   its duration from the target's course; the source's course and the source go, the target's course
//   takes the alignment's common level and the target the subject and colour given. A source or target
//   without course, or a missing subject, is refused before anything is written; any later failure takes
//   the whole merge back.
// - `TServiceAlignementMatierePrevisionnel`: a subject is deleted after its services are detached (their
//   subject 0) and its teachers deleted, in one transaction; a change on a model keeps the stored ident.
//
// Rights: `DQ_PreRentree` (their rows in the product base's manifest).
//
// Ownership: counted (kept alive by their proxies); the bases are borrowed. Threads: the main thread, one
// call at a time.
#pragma once

#include <cstdint>
#include <span>

#include "model/timetable/service_zyv_previsionnel.h"
#include "model/timetable/table_zyv_alignement_previsionnel.h"
#include "services/shared/service_table.h"

namespace nv {

class TServiceAlignementPrevisionnel
    : public TServiceTable<TServiceAlignementPrevisionnel, IServiceAlignementPrevisionnel, TypeAlignementPrevisionnel,
                           TServiceZYV> {
  NV_CLASSE(TServiceAlignementPrevisionnel, TServiceZYV)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceAlignementPrevisionnel";
  static constexpr uint32_t Visibilite = VisibiliteProduit;
  static constexpr bool ArticlesParDefaut = false;
  static const TActionDeclaree Actions[2];
  // Its subjects, then its courses.
  static const TCascadeZYV Cascades[2];
  static TXiClientServeur<TypeAlignementPrevisionnel>* TableDe(TBaseXiZYV& ABase) {
    return ABase.FAlignementPrevisionnel;
  }

  void CreerSurModele(TypeAlignementPrevisionnel& AAlignementPrevisionnel, uint32_t& ANumeroCree) override;
  void Creer(uint32_t ANumeroMatiere, TColor ACouleur, uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroAlignementPrevisionnel) override;
  void ModifierMatiere(uint32_t ANumeroAlignementPrevisionnel, uint32_t ANumeroMatiere) override;
  void ModifierCouleur(uint32_t ANumeroAlignementPrevisionnel, TColor ACouleur) override;
  void RegrouperAlignementAvecAlignementCible(uint32_t ANumeroAlignementPrevisionnel,
                                              uint32_t ANumeroAlignementsPrevisionnelCible, uint32_t ANumeroMatiere,
                                              TColor ACouleur) override;

 private:
  // One subject X of the source merged into the target T, whose course is CT.
  void RegrouperAlignementMatiere(uint32_t AAlignementMatiere, uint32_t ACible, uint32_t ACoursCible);
};

class TServiceAlignementMatierePrevisionnel
    : public TServiceTable<TServiceAlignementMatierePrevisionnel, IServiceAlignementMatierePrevisionnel,
                           TypeAlignementMatierePrevisionnel, TServiceZYV> {
  NV_CLASSE(TServiceAlignementMatierePrevisionnel, TServiceZYV)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceAlignementMatierePrevisionnel";
  static constexpr uint32_t Visibilite = VisibiliteProduit;
  static constexpr bool ArticlesParDefaut = false;
  static constexpr std::span<const TActionDeclaree> Actions{};
  // Its services detached, then its teachers deleted.
  static const TCascadeZYV Cascades[2];
  static TXiClientServeur<TypeAlignementMatierePrevisionnel>* TableDe(TBaseXiZYV& ABase) {
    return ABase.FAlignementMatierePrevisionnel;
  }

  void CreerSurModele(TypeAlignementMatierePrevisionnel& AAlignementMatierePrevisionnel,
                      uint32_t& ANumeroCree) override;
  void Creer(uint32_t ANumeroMatiere, uint32_t ANumeroAlignementPrevisionnel, uint32_t& ANumeroCree) override;
  void ModifierSurModele(uint32_t ANumeroAlignementMatierePrevisionnel,
                         TypeAlignementMatierePrevisionnel& AAlignementMatierePrevisionnel) override;
  void Supprimer(uint32_t ANumeroAlignementMatierePrevisionnel) override;
};

}  // namespace nv
