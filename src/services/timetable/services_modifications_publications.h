// The dates, week by week, of the last change and of the last publication of each resource's timetable
// (model/timetable/service_zyv_modification_ressource.h), on the table-service pattern over the product's
// base (services/shared/service_table.h), each registered for the product's clients (mask 2):
// - `TServiceModificationRessource`: per resource (teacher, group, class, class part, room, pupil or
//   guardian: its table follows the extended genre) and kind of timetable, the moment of the last change
//   of each week 1 to 52 (0: never; the weeks of a set past 52 are ignored). A creation dates the weeks
//   given and leaves the others at 0, a change dates the weeks given and keeps the others; a marking dates
//   the record of each kind asked, created when missing, and a course's marking does so for every
//   resource of the course on the weeks its relation shares with the weeks given (the genre of a
//   course's resource kept in the extended genre).
// - `TServicePublication`: per kind of publication, resource and calendar (0: none), the date each week
//   was last published; an infinite date from the caller (either sign) becomes the moment of the call
//   (`TApplicationClientServeur::DateTimeExecution` over the service's clock), also in a record created
//   on a model, which goes back to the caller converted.
// "Now" is read once per call from the service's clock (`SetHorloge`, core/horloge.h: the local time by
// default), so that every date one call writes is the same moment, whichever records and kinds it
// touches. Neither service opens a transaction (a marking that fails on its second kind keeps its first).
// A missing record raises "Article inexistant" before anything is written; a resource number of no live
// record of its genre's table is refused on the wire, and by the table ("Erreur de référencement")
// otherwise.
//
// Rights: the subject `DQ_SansDroit` (their rows in the product base's manifest): the dates are side
// effects of editing and publishing timetables.
//
// Ownership: counted (kept alive by their proxies); the bases are borrowed. Threads: the main thread, one
// call at a time.
#pragma once

#include <cstdint>
#include <span>
#include <utility>

#include "core/date_heure.h"
#include "core/domaine.h"
#include "core/horloge.h"
#include "model/timetable/service_zyv_modification_ressource.h"
#include "model/timetable/table_zyv_modifications_publications.h"
#include "services/shared/service_table.h"

namespace nv {

class TServiceModificationRessource : public TServiceTable<TServiceModificationRessource, IServiceModificationRessource,
                                                           TypeModificationRessource, TServiceZYV> {
  NV_CLASSE(TServiceModificationRessource, TServiceZYV)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceModificationRessource";
  static constexpr uint32_t Visibilite = VisibiliteProduit;
  static constexpr bool ArticlesParDefaut = false;
  static const TActionDeclaree Actions[2];
  static constexpr std::span<const TCascadeZYV> Cascades{};
  static TXiClientServeur<TypeModificationRessource>* TableDe(TBaseXiZYV& ABase) {
    return ABase.FModificationRessource;
  }

  // An empty clock puts back the local time.
  void SetHorloge(THorloge AHorloge) { FHorloge = std::move(AHorloge); }

  void CreerSurModele(TypeModificationRessource& AModificationRessource, uint32_t& ANumeroCree) override;
  void Creer(TypeGenreRessourceEx AGenreRessource, uint32_t ANumeroRessource,
             TypeGenreModificationRessource AGenreModification, TypeDomaineHebdomadaire ADomaineTraitement,
             uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroModificationRessource) override;
  void ModifierDatesModification(uint32_t ANumeroModificationRessource,
                                 TypeDomaineHebdomadaire ADomaineTraitement) override;
  IPtr<IResultat> ModifierDatesModificationTableau(const TCardinalDynArray& ATableauModificationsRessource,
                                                   TypeDomaineHebdomadaire ADomaineTraitement,
                                                   TypeOptionOperationTableau AOption) override;
  void MarquerModifieeALaDateRessourceNumeroDuGenre(TypeGenreRessourceEx AGenreRessource, uint32_t ANumeroRessource,
                                                    TypeGenresModificationRessource AGenresModification,
                                                    TypeDomaine ADomaine) override;
  void MarquerModifieeALaDateRessourcesDeCoursNumero(uint32_t ANumeroCours,
                                                     TypeGenresModificationRessource AGenresModification,
                                                     TypeDomaine ADomaine) override;

 private:
  // The same operations at a moment the caller read once.
  uint32_t CreerALaDate(TypeGenreRessourceEx AGenreRessource, uint32_t ANumeroRessource,
                        TypeGenreModificationRessource AGenreModification, const TypeDomaineHebdomadaire& ASemaines,
                        TDateTime AMoment);
  void ModifierALaDate(uint32_t ANumero, const TypeDomaineHebdomadaire& ASemaines, TDateTime AMoment);
  void MarquerALaDate(TypeGenreRessourceEx AGenreRessource, uint32_t ANumeroRessource,
                      TypeGenresModificationRessource AGenresModification, const TypeDomaine& ADomaine,
                      TDateTime AMoment);

  THorloge FHorloge;
};

class TServicePublication
    : public TServiceTable<TServicePublication, IServicePublication, TypePublication, TServiceZYV> {
  NV_CLASSE(TServicePublication, TServiceZYV)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServicePublication";
  static constexpr uint32_t Visibilite = VisibiliteProduit;
  static constexpr bool ArticlesParDefaut = false;
  static constexpr std::span<const TActionDeclaree> Actions{};
  static constexpr std::span<const TCascadeZYV> Cascades{};
  static TXiClientServeur<TypePublication>* TableDe(TBaseXiZYV& ABase) { return ABase.FPublication; }

  // An empty clock puts back the local time.
  void SetHorloge(THorloge AHorloge) { FHorloge = std::move(AHorloge); }

  void CreerSurModele(TypePublication& APublication, uint32_t& ANumeroCree) override;
  void Creer(TypeGenreRessourceEx AGenreRessource, uint32_t ANumeroRessource, TypeGenrePublication AGenrePublication,
             TDateTime ADate, TypeDomaineHebdomadaire ADomaine, uint32_t ANumeroCalendrier,
             uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroPublication) override;
  void ModifierDatesPublication(uint32_t ANumeroPublication, TDateTime ADate,
                                TypeDomaineHebdomadaire ADomaine) override;
  IPtr<IResultat> ModifierDatesTableau(const TCardinalDynArray& ATableauPublications, TDateTime ADate,
                                       TypeDomaineHebdomadaire ADomaine, TypeOptionOperationTableau AOption) override;

 private:
  // The date already converted.
  void ModifierALaDate(uint32_t ANumeroPublication, TDateTime ADate, const TypeDomaineHebdomadaire& ADomaine);

  THorloge FHorloge;
};

}  // namespace nv
