// The services of the calendars, of the links between an alternation, a calendar period and a calendar, of
// the alternations and of the national alternation codes (model/shared/service_drv_relation_calendrier.h,
// service_drv_articles_vocabulaire.h, model/timetable/service_drv_nomenclatures_gep.h), on the
// table-service pattern (service_table.h). The calendar periods have a service of their own
// (service_periode_calendrier.h), which these reach, like the product's services, through the proxy list.
//
// - `TServiceCalendrier`: deleting a calendar moves its classes and courses to the first other calendar by
//   rank (0 when it was the only one) and deletes the periods that belong to it alone, its links and its
//   publications, then forgets the predefined term or semester alternations of its model, all in one
//   transaction. `ReinitialiserDeModele` rebuilds the one calendar of a term, semester or weekly model:
//   its periods leave the other calendars, its own periods and links go, the period service builds it
//   again, and its yearly links and the unused weekly alternations follow.
// - `TServiceRelationAlternancePeriodeCalendrierCalendrier`: the reserved empty link is a default record.
//   Deleting a link recomputes the weeks of its alternation from the links left; when that alternation
//   keeps a single link in the calendar, on a period that another alternation alone stands for there,
//   that last link goes too (every link of the period in the calendar is looked at). Detaching a period
//   from a calendar deletes the period when it was its only calendar; replacing one period by another
//   moves the links and keeps each period's link to the empty alternation, creating it only when
//   missing; a period replaced by itself is left as it is.
// - `TServiceAlternance`: the predefined alternations are default records for the code and the deletion;
//   numerator, frequency choice and weeks stay modifiable. Deleting an alternation first puts its
//   courses, course-resource relations and precisions on the empty alternation over every week and
//   deletes its links. The weekly-calendar alternations that nothing uses can be deleted in one call.
// - `TServiceAlternanceGEP`: the record created as it stands.
//
// Weeks are those of `TypeDomaine` (1 to 52): a week above 52 counts as absent.
// Rights: every method `DQ_Parametre_Periode` (their rows in the shared base's manifest); the calendar's
// rebuild and weekly update, the detaching and the replacing of a period modify.
//
// Ownership: counted (kept alive by their proxies); the bases are borrowed. Threads: the main thread, one
// call at a time.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "model/shared/service_drv_articles_vocabulaire.h"
#include "model/shared/service_drv_relation_calendrier.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/timetable/service_drv_nomenclatures_gep.h"
#include "services/shared/service_table.h"

namespace nv {

class TServiceCalendrier : public TServiceTable<TServiceCalendrier, IServiceCalendrier, TypeCalendrier> {
  NV_CLASSE(TServiceCalendrier, TServiceDravon)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceCalendrier";
  static constexpr uint32_t Visibilite = VisibiliteCommune;
  static constexpr bool ArticlesParDefaut = false;
  static const TActionDeclaree Actions[2];
  static constexpr std::span<const TCascadeDeclaree> Cascades{};
  static TXiClientServeur<TypeCalendrier>* TableDe(TBaseXiDrv& ABase) { return ABase.FCalendrier; }

  void Creer(const std::string& ALibelle, TypeModeleCalendrier AModele, uint32_t ARang, uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroCalendrier) override;
  void ModifierLibelle(uint32_t ANumeroCalendrier, const std::string& ALibelle) override;
  void ModifierRang(uint32_t ANumeroCalendrier, uint32_t ARang) override;
  void ReinitialiserDeModele(TypeModeleCalendrier AModeleCalendrier, TDateTime APremiereDate, TDateTime ADerniereDate,
                             const TDomaineDynArray& ADomainesFrequences) override;
  void MettreAJourhebdomadaireSurChangementFrequences() override;
};

class TServiceRelationAlternancePeriodeCalendrierCalendrier
    : public TServiceTable<TServiceRelationAlternancePeriodeCalendrierCalendrier,
                           IServiceRelationAlternancePeriodeCalendrierCalendrier,
                           TypeRelationAlternancePeriodeCalendrierCalendrier> {
  NV_CLASSE(TServiceRelationAlternancePeriodeCalendrierCalendrier, TServiceDravon)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceRelationAlternancePeriodeCalendrierCalendrier";
  static constexpr uint32_t Visibilite = VisibiliteCommune;
  static constexpr bool ArticlesParDefaut = true;
  static const TActionDeclaree Actions[2];
  static constexpr std::span<const TCascadeDeclaree> Cascades{};
  static TXiClientServeur<TypeRelationAlternancePeriodeCalendrierCalendrier>* TableDe(TBaseXiDrv& ABase) {
    return ABase.FRelationAlternancePeriodeCalendrierCalendrier;
  }

  void CreerSurModele(TypeRelationAlternancePeriodeCalendrierCalendrier& ARelationAlternancePeriodeCalendrierCalendrier,
                      uint32_t& ANumeroCree) override;
  void Creer(TypeOrigineCreationRAPCC AOrigineCreation, uint32_t ANumeroAlternance, uint32_t ANumeroPeriodeCalendrier,
             uint32_t ANumeroCalendrier, uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroRelationAlternancePeriodeCalendrierCalendrier) override;
  void ModifierPeriodeCalendrier(uint32_t ANumeroRelationAlternancePeriodeCalendrierCalendrier,
                                 uint32_t ANumeroPeriodeCalendrier) override;
  void CreerRelationsAlternancesAnnuellesCalendrier(uint32_t ANumeroCalendrier) override;
  void DetacherPeriodeCalendrierDuCalendrier(uint32_t ANumeroPeriodeCalendrier, uint32_t ANumeroCalendrier) override;
  void RemplacerPeriodeCalendrierDuCalendrierParPeriodeCalendrier(uint32_t ANumeroPeriodeARemplacer,
                                                                  uint32_t ANumeroCalendrier,
                                                                  uint32_t ANumeroPeriodeRemplacante) override;

 private:
  // The link (alternation, period, calendar) of that origin, created only when missing.
  void CreerSiAbsent(TypeOrigineCreationRAPCC AOrigine, uint32_t AAlternance, uint32_t APeriode, uint32_t ACalendrier);
  // After a link of AAlternance in ACalendrier went: its last link there goes too when the period of that
  // link has, in the calendar, another alternation (not the empty one) that stands for that period alone.
  void NettoyerApresSuppression(uint32_t AAlternance, uint32_t ACalendrier);
};

class TServiceAlternance : public TServiceTable<TServiceAlternance, IServiceAlternance, TypeAlternance> {
  NV_CLASSE(TServiceAlternance, TServiceDravon)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceAlternance";
  static constexpr uint32_t Visibilite = VisibiliteCommune;
  // The predefined alternations are refused by ModifierCode and Supprimer only: those two check them
  // themselves.
  static constexpr bool ArticlesParDefaut = false;
  static constexpr std::span<const TActionDeclaree> Actions{};
  static constexpr std::span<const TCascadeDeclaree> Cascades{};
  static TXiClientServeur<TypeAlternance>* TableDe(TBaseXiDrv& ABase) { return ABase.FAlternance; }

  void CreerSurModele(TypeAlternance& AAlternance, uint32_t& ANumeroCree) override;
  void Creer(TypeOrigineCreationAlternance AOrigineCreation, const std::string& ACode, uint32_t ANumerateur,
             TypeChoixFrequencePlace AChoixFrequence, const TypeDomaineHebdomadaire& ADomaineAlternance,
             uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroAlternance) override;
  void ModifierCode(uint32_t ANumeroAlternance, const std::string& ACode) override;
  void ModifierNumerateur(uint32_t ANumeroAlternance, uint32_t ANumerateur) override;
  void ModifierChoixFrequence(uint32_t ANumeroAlternance, TypeChoixFrequencePlace AChoixFrequence) override;
  void ModifierDomaineAlternance(uint32_t ANumeroAlternance,
                                 const TypeDomaineHebdomadaire& ADomaineAlternance) override;
  void SupprimerpourCalendrierhebdoInutilisees() override;
};

class TServiceAlternanceGEP : public TServiceTable<TServiceAlternanceGEP, IServiceAlternanceGEP, TypeAlternanceGEP> {
  NV_CLASSE(TServiceAlternanceGEP, TServiceDravon)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceAlternanceGEP";
  static constexpr uint32_t Visibilite = VisibiliteCommune;
  static constexpr bool ArticlesParDefaut = false;
  static constexpr std::span<const TActionDeclaree> Actions{};
  static constexpr std::span<const TCascadeDeclaree> Cascades{};
  static TXiClientServeur<TypeAlternanceGEP>* TableDe(TBaseXiDrv& ABase) { return ABase.FAlternanceGEP; }

  void CreerSurModele(TypeAlternanceGEP& AAlternanceGEP, uint32_t& ANumeroCree) override;
  void ModifierNumerateur(uint32_t ANumeroAlternanceGEP, uint32_t ANumerateur) override;
};

}  // namespace nv
