// The services that complete the council sessions (model/timetable/service_zyv_conseils.h), on the
// table-service pattern over the product's base (services/shared/service_table.h), registered for the
// product's clients (mask 2):
// - the marking periods: a label of 20 characters, no reference to check; the standard periods may be
//   neither renamed nor deleted ("Le traitement n'est pas autorisé sur un article par défaut"); deleting a
//   period first moves its sessions to the continuous-assessment period, in one transaction;
// - the hindering courses of a session: a course and a priority; `CreerPourSession` gives a session every
//   course that may hinder it (neither a council nor a father) that it lacks, each once;
//   `ChangerPrioriteDuCoursNumeroDeSessionNumero` answers false, changing nothing, for a course without
//   record in the session, and for an obligatory priority under a council where one of the course's
//   resources is obligatory;
// - the hours of a session: the clock time of a place of its council day.
//
// Rights: the marking periods `DQ_Parametre_Periode`, the hindering courses `DQ_Conseil_PrioriteCours`, the
// hours `DQ_Conseil_Session` (their rows in the product base's manifest).
//
// Ownership: counted (kept alive by their proxies); the bases are borrowed. Threads: the main thread, one
// call at a time.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "model/timetable/service_zyv_conseils.h"
#include "model/timetable/table_zyv_conseils.h"
#include "model/timetable/table_zyv_convocations_conseil.h"
#include "services/shared/service_table.h"

namespace nv {

class TServicePeriodeNotation
    : public TServiceTable<TServicePeriodeNotation, IServicePeriodeNotation, TypePeriodeNotation, TServiceZYV> {
  NV_CLASSE(TServicePeriodeNotation, TServiceZYV)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServicePeriodeNotation";
  static constexpr uint32_t Visibilite = VisibiliteProduit;
  static constexpr bool ArticlesParDefaut = true;
  static constexpr std::span<const TActionDeclaree> Actions{};
  static constexpr std::span<const TCascadeZYV> Cascades{};
  static TXiClientServeur<TypePeriodeNotation>* TableDe(TBaseXiZYV& ABase) { return ABase.FPeriodeNotation; }

  void CreerSurModele(TypePeriodeNotation& APeriodeNotation, uint32_t& ANumeroCree) override;
  void Creer(const std::string& ALibelle, uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroPeriodeNotation) override;
  void ModifierLibelle(uint32_t ANumeroPeriodeNotation, const std::string& ALibelle) override;

 private:
  uint32_t CreerSansVerification(TypePeriodeNotation& APeriode);
};

class TServiceCoursGenantSession : public TServiceTable<TServiceCoursGenantSession, IServiceCoursGenantSession,
                                                        TypeCoursGenantSession, TServiceZYV> {
  NV_CLASSE(TServiceCoursGenantSession, TServiceZYV)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceCoursGenantSession";
  static constexpr uint32_t Visibilite = VisibiliteProduit;
  static constexpr bool ArticlesParDefaut = false;
  static const TActionDeclaree Actions[2];
  static constexpr std::span<const TCascadeZYV> Cascades{};
  static TXiClientServeur<TypeCoursGenantSession>* TableDe(TBaseXiZYV& ABase) { return ABase.FCoursGenantSession; }

  void CreerSurModele(TypeCoursGenantSession& ACoursGenantSession, uint32_t& ANumeroCree) override;
  void Creer(uint32_t ANumeroSession, uint32_t ANumeroCours, TypePrioriteCoursGenant APriorite,
             uint32_t& ANumeroCree) override;
  void CreerPourSession(uint32_t ANumeroSession) override;
  void Supprimer(uint32_t ANumeroCoursGenantSession) override;
  void ModifierPriorite(uint32_t ANumeroCoursGenantSession, TypePrioriteCoursGenant APriorite) override;
  bool ChangerPrioriteDuCoursNumeroDeSessionNumero(uint32_t ANumeroCours, uint32_t ANumeroSession,
                                                   TypePrioriteCoursGenant APriorite) override;
  IPtr<IResultat> ChangerTableauPrioriteDesCoursDeSessionNumero(const TCardinalDynArray& ATableauCours,
                                                                uint32_t ANumeroSession,
                                                                TypePrioriteCoursGenant APriorite,
                                                                TypeOptionOperationTableau AOption) override;
};

class TServiceHoraireSession
    : public TServiceTable<TServiceHoraireSession, IServiceHoraireSession, TypeHoraireSession, TServiceZYV> {
  NV_CLASSE(TServiceHoraireSession, TServiceZYV)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceHoraireSession";
  static constexpr uint32_t Visibilite = VisibiliteProduit;
  static constexpr bool ArticlesParDefaut = false;
  static constexpr std::span<const TActionDeclaree> Actions{};
  static constexpr std::span<const TCascadeZYV> Cascades{};
  static TXiClientServeur<TypeHoraireSession>* TableDe(TBaseXiZYV& ABase) { return ABase.FHoraireSession; }

  void CreerSurModele(TypeHoraireSession& AHoraireSession, uint32_t& ANumeroCree) override;
  void Creer(uint32_t ANumeroSession, uint32_t APlaceDansJour, TypePositionPlage APositionPlage, TDateTime AHoraire,
             uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroHoraireSession) override;
  void ModifierHoraire(uint32_t ANumeroHoraireSession, TDateTime AHoraire) override;
};

}  // namespace nv
