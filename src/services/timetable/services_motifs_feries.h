// The absence side of the timetable that is no absence, on the table-service pattern over the product's
// base (services/shared/service_table.h), each registered for the product's clients (mask 2):
// - `TServiceMotifAbsenceRessource` (model/timetable/service_zyv_vocabulaire.h): the reasons of absences,
//   a colour, a status per genre of resource (a class's status given to the groups and the class parts
//   too), a national statistics status and a standard kind; labels cut to 25 characters. The standard
//   reasons can be neither renamed nor deleted (their colour and statuses change freely). A reason is
//   deleted with its absences, through the absences' service and everything that deletion undoes, in one
//   transaction that any failure rolls back.
// - `TServiceRelationAbsenceProf` (model/timetable/service_zyv_absence_ressource.h): the teachers linked
//   to an absence (those who accompany an absent class or group); nothing depends on a link.
// - `TServiceJourFerie` (model/timetable/service_zyv_vocabulaire.h): the bank holidays, ranges of whole
//   days kept merged: after a creation or a change of dates, the ranges that overlap or follow one another
//   day by day become one, holding the earliest start, and the number given back is the one that holds the
//   range afterwards (the new range's when it lay inside another, that other's). A change of the school
//   year deletes the ranges outside it and cuts the others to it. No transaction of its own: a failure in
//   the middle of a merge leaves the ranges merged so far unless the caller rolls back. The whole-holiday
//   weeks of the year follow the table (engine/domain/jours_feries.h).
//
// None of the three records a change of the product; only the reason's deletion opens a transaction.
//
// Rights: the reasons' subject is `DQ_Absence_Motif`, the teacher links' `DQ_Absence_Professeur` (asked for
// the teacher a creation names), the bank holidays' `DQ_Parametre_AnneeScolaire` (their rows in the
// product base's manifest); merging and fitting to the year count as modifications.
//
// Ownership: counted (kept alive by their proxies); the bases are borrowed. Threads: the main thread, one
// call at a time.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "core/date_heure.h"
#include "model/shared/table_drv_etiquette_cours.h"
#include "model/timetable/service_zyv_absence_ressource.h"
#include "model/timetable/service_zyv_vocabulaire.h"
#include "model/timetable/table_zyv_absences.h"
#include "model/timetable/table_zyv_disponibilite.h"
#include "services/shared/service_table.h"

namespace nv {

class TServiceMotifAbsenceRessource : public TServiceTable<TServiceMotifAbsenceRessource, IServiceMotifAbsenceRessource,
                                                           TypeMotifAbsenceRessource, TServiceZYV> {
  NV_CLASSE(TServiceMotifAbsenceRessource, TServiceZYV)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceMotifAbsenceRessource";
  static constexpr uint32_t Visibilite = VisibiliteProduit;
  static constexpr bool ArticlesParDefaut = true;
  static constexpr std::span<const TActionDeclaree> Actions{};
  static const TCascadeZYV Cascades[1];
  static TXiClientServeur<TypeMotifAbsenceRessource>* TableDe(TBaseXiZYV& ABase) {
    return ABase.FMotifAbsenceRessource;
  }

  void CreerSurModele(TypeMotifAbsenceRessource& AMotifAbsenceRessource, uint32_t& ANumeroCree) override;
  void Creer(TColor ACouleurMotif, const TypeTableauStatutsMotifs& AStatutMotif, const std::string& ALibelle,
             TypeMotifAbsenceParDefaut AGenreDefaut, uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroMotifAbsenceRessource) override;
  void ModifierCouleurMotif(uint32_t ANumeroMotifAbsenceRessource, TColor ACouleurMotif) override;
  void ModifierStatutMotifDeGenre(uint32_t ANumeroMotifAbsenceRessource, TypeGenreRessource AGenre,
                                  TypeStatutMotif AStatutMotif) override;
  void ModifierStatutDEP(uint32_t ANumeroMotifAbsenceRessource, TypeStatutDEP AStatutDEP) override;
  void ModifierLibelle(uint32_t ANumeroMotifAbsenceRessource, const std::string& ALibelle) override;
};

class TServiceRelationAbsenceProf : public TServiceTable<TServiceRelationAbsenceProf, IServiceRelationAbsenceProf,
                                                         TypeRelationAbsenceProf, TServiceZYV> {
  NV_CLASSE(TServiceRelationAbsenceProf, TServiceZYV)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceRelationAbsenceProf";
  static constexpr uint32_t Visibilite = VisibiliteProduit;
  static constexpr bool ArticlesParDefaut = false;
  static constexpr std::span<const TActionDeclaree> Actions{};
  static constexpr std::span<const TCascadeZYV> Cascades{};
  static TXiClientServeur<TypeRelationAbsenceProf>* TableDe(TBaseXiZYV& ABase) { return ABase.FRelationAbsenceProf; }

  void CreerSurModele(TypeRelationAbsenceProf& ARelationAbsenceProf, uint32_t& ANumeroCree) override;
  void Creer(uint32_t ANumeroAbsence, uint32_t ANumeroProf, uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroRelationAbsenceProf) override;
};

class TServiceJourFerie : public TServiceTable<TServiceJourFerie, IServiceJourFerie, TypeJourFerie, TServiceZYV> {
  NV_CLASSE(TServiceJourFerie, TServiceZYV)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceJourFerie";
  static constexpr uint32_t Visibilite = VisibiliteProduit;
  static constexpr bool ArticlesParDefaut = false;
  static const TActionDeclaree Actions[2];
  static constexpr std::span<const TCascadeZYV> Cascades{};
  static TXiClientServeur<TypeJourFerie>* TableDe(TBaseXiZYV& ABase) { return ABase.FJourFerie; }

  void CreerSurModele(TypeJourFerie& AJourFerie, uint32_t& ANumeroCree) override;
  void Creer(TDateTime ADateDebut, TDateTime ADateFin, uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroJourFerie) override;
  IPtr<IResultat> SupprimerTous(TypeOptionOperationTableau AOption) override;
  void ModifierDates(uint32_t& ANumeroJourFerie, TDateTime ADateDebut, TDateTime ADateFin) override;
  void RegrouperLesJoursFeries(uint32_t& ANumeroJourFerie) override;
  void MettreAJourLesFeriesSurModificationAnneeScolaireEnCours(TDateTime ADateDebutAnnee,
                                                               TDateTime ADateFinAnnee) override;
};

}  // namespace nv
