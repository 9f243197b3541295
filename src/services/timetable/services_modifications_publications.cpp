/*
 * Records, week by week, when a resource's timetable was last changed and last published. Public
 * calls read the clock or convert the caller's date once, then hand that fixed moment to private
 * methods that write it into the weeks concerned. Marking a course fans out to its resources, and
 * marking a resource finds or creates one record per kind of timetable. Creations start from
 * cleared dates, whereas changes write over the weeks given and leave the rest alone.
 */
#include "services/timetable/services_modifications_publications.h"

#include <cstddef>
#include <iterator>

#include "app/application_client_serveur.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_modifications_publications.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "net/services/interfaces_declarees.h"

namespace nv {

NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceModificationRessource)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServicePublication)

namespace {

using O = TypeOptionOperationTableau;
using G = TypeGenreRessource;
using GX = TypeGenreRessourceEx;

// The dates of the weeks 1 to 52 of the set set to AMoment; the other dates kept.
void Dater(TypeDatesParSemaine& ADates, const TypeDomaineHebdomadaire& ASemaines, TDateTime AMoment) {
  // Weeks count from 1 and the array from 0: week 1 goes to index 0 and week 52 to index 51. The
  // loop bound also keeps a later week in the set from writing past the array.
  for (int semaine = 1; semaine <= NombreSemainesDates; ++semaine)
    if (ASemaines.Contient(semaine)) ADates[semaine - 1] = AMoment;
}

void Effacer(TypeDatesParSemaine& ADates) {
  // 0 stands for a week never dated, so a creation clears everything before dating its own weeks.
  for (TDateTime& date : ADates) date = 0;
}

// A clock stopped at AMoment: the dates one call converts share the moment it read once.
THorloge Arretee(TDateTime AMoment) {
  // The moment is captured by value, so the clock returned stays usable after this function ends.
  return THorloge([AMoment] { return AMoment; });
}

}  // namespace

// --- modification dates --------------------------------------------------------------------------------

const TActionDeclaree TServiceModificationRessource::Actions[2] = {
    {MethodeDe<IServiceModificationRessource>("MarquerModifieeALaDateRessourceNumeroDuGenre"),
     TypeDroitDe::DE_Modifier},
    {MethodeDe<IServiceModificationRessource>("MarquerModifieeALaDateRessourcesDeCoursNumero"),
     TypeDroitDe::DE_Modifier}};

void TServiceModificationRessource::CreerSurModele(TypeModificationRessource& AModificationRessource,
                                                   uint32_t& ANumeroCree) {
  // The model's dates are stored as the caller gave them, with no conversion, unlike a
  // publication's model.
  ANumeroCree = CreerSurModeleStandard(AModificationRessource);
}

uint32_t TServiceModificationRessource::CreerALaDate(GX AGenreRessource, uint32_t ANumeroRessource,
                                                     TypeGenreModificationRessource AGenreModification,
                                                     const TypeDomaineHebdomadaire& ASemaines, TDateTime AMoment) {
  return CreerStandard([&](TypeModificationRessource& m) {
    m.GenreRessource = AGenreRessource;
    m.NumeroRessource = ANumeroRessource;
    m.GenreModification = AGenreModification;
    // Clearing must come before dating, or it would wipe the dates just written. For weeks 3 and
    // 4, indexes 2 and 3 hold the moment and the other fifty hold 0.
    Effacer(m.DatesModification);
    Dater(m.DatesModification, ASemaines, AMoment);
  });
}

void TServiceModificationRessource::Creer(GX AGenreRessource, uint32_t ANumeroRessource,
                                          TypeGenreModificationRessource AGenreModification,
                                          TypeDomaineHebdomadaire ADomaineTraitement, uint32_t& ANumeroCree) {
  ANumeroCree = CreerALaDate(AGenreRessource, ANumeroRessource, AGenreModification, ADomaineTraitement, FHorloge());
}

void TServiceModificationRessource::Supprimer(uint32_t ANumeroModificationRessource) {
  SupprimerStandard(ANumeroModificationRessource);
}

void TServiceModificationRessource::ModifierALaDate(uint32_t ANumero, const TypeDomaineHebdomadaire& ASemaines,
                                                    TDateTime AMoment) {
  // Only the dates are touched, so the resource and the kind of the record cannot change here.
  // Dates of weeks outside the set survive, which lets successive markings add up in one record.
  ModifierStandard(
      ANumero, [&](TypeModificationRessource& m) { Dater(m.DatesModification, ASemaines, AMoment); },
      TypeVerificationModification::Aucune);
}

void TServiceModificationRessource::ModifierDatesModification(uint32_t ANumeroModificationRessource,
                                                              TypeDomaineHebdomadaire ADomaineTraitement) {
  ModifierALaDate(ANumeroModificationRessource, ADomaineTraitement, FHorloge());
}

IPtr<IResultat> TServiceModificationRessource::ModifierDatesModificationTableau(
    const TCardinalDynArray& ATableauModificationsRessource, TypeDomaineHebdomadaire ADomaineTraitement, O AOption) {
  // Read before the loop: reading it for each element would give the records of one call slightly
  // different moments.
  const TDateTime maintenant = FHorloge();
  // Each element returns an empty result, having no partial result of its own to report; AOption
  // is passed on to govern what an element in error does to the rest.
  return TableauStandard(TypeOperationTableau::Modification, ATableauModificationsRessource, AOption, [&](uint32_t n) {
    ModifierALaDate(n, ADomaineTraitement, maintenant);
    return IPtr<IResultat>();
  });
}

// Common path of both markings. It expects a moment already read, so that a caller looping over
// resources dates them all alike.
void TServiceModificationRessource::MarquerALaDate(GX AGenreRessource, uint32_t ANumeroRessource,
                                                   TypeGenresModificationRessource AGenresModification,
                                                   const TypeDomaine& ADomaine, TDateTime AMoment) {
  // Converted once, since both kinds are dated on the same weeks.
  const TypeDomaineHebdomadaire semaines = ADomaine.EnDomaineHebdomadaire();
  TXiModificationRessource& table = *FBaseXiZYV->FModificationRessource;
  for (TypeGenreModificationRessource genre :
       {TypeGenreModificationRessource::gmrEdt, TypeGenreModificationRessource::gmrEdtActualise}) {
    // Only the two kinds listed in the loop are ever marked; another kind would have to be added
    // there as well as to the caller's set.
    if (!AGenresModification.Contient(genre)) continue;
    // 0 means that no record exists yet for this resource and kind. Looking up before creating
    // keeps repeated markings on one record. An empty set of weeks is not filtered out: it still
    // creates a missing record, with all its dates at 0.
    const uint32_t numero = table.NumeroArticleDeGenreModificationEtRessource(AGenreRessource, ANumeroRessource, genre);
    if (numero != 0)
      ModifierALaDate(numero, semaines, AMoment);
    else
      CreerALaDate(AGenreRessource, ANumeroRessource, genre, semaines, AMoment);
  }
}

void TServiceModificationRessource::MarquerModifieeALaDateRessourceNumeroDuGenre(
    GX AGenreRessource, uint32_t ANumeroRessource, TypeGenresModificationRessource AGenresModification,
    TypeDomaine ADomaine) {
  MarquerALaDate(AGenreRessource, ANumeroRessource, AGenresModification, ADomaine, FHorloge());
}

void TServiceModificationRessource::MarquerModifieeALaDateRessourcesDeCoursNumero(
    uint32_t ANumeroCours, TypeGenresModificationRessource AGenresModification, TypeDomaine ADomaine) {
  // A missing course raises here, before the clock is read or any resource marked.
  TXi::VerifierReference(FBaseXiZYV->FCours, ANumeroCours, false);
  // One moment for the whole course, so that its teachers, groups and rooms carry identical dates.
  const TDateTime maintenant = FHorloge();
  TXiRelationCoursRessource& relations = *FBaseXiZYV->FRelationCoursRessource;
  for (uint32_t numero : relations.NumerosArticlesDuCoursSurDomaine(ANumeroCours, ADomaine)) {
    const TypeRelationCoursRessource relation = relations.Get(numero);
    // Each resource is marked only on the weeks it really shares with the request: a relation on
    // weeks 1 to 10 and a request for weeks 8 to 20 date weeks 8, 9 and 10. If a resource has two
    // relations with the course, the second finds the record of the first and adds its weeks to
    // it.
    MarquerALaDate(GenreRessourceExDeGenreRessource(relation.GenreRessource), relation.NumeroRessource,
                   AGenresModification, relation.DomaineRelation * ADomaine, maintenant);
  }
}

// --- publications --------------------------------------------------------------------------------------

void TServicePublication::CreerSurModele(TypePublication& APublication, uint32_t& ANumeroCree) {
  // The clock is read once and stopped. Passing FHorloge itself to the loop could give two
  // infinite dates of the same model different moments.
  const THorloge instant = Arretee(FHorloge());
  // The loop works by reference on the caller's own model, so the converted dates are both stored
  // and seen by the caller. It has to run before the creation below.
  for (TDateTime& date : APublication.DatesPublication)
    date = TApplicationClientServeur::DateTimeExecution(date, instant);
  ANumeroCree = CreerSurModeleStandard(APublication);
}

void TServicePublication::Creer(GX AGenreRessource, uint32_t ANumeroRessource, TypeGenrePublication AGenrePublication,
                                TDateTime ADate, TypeDomaineHebdomadaire ADomaine, uint32_t ANumeroCalendrier,
                                uint32_t& ANumeroCree) {
  // Converted outside the lambda, so all the weeks given receive one and the same date.
  const TDateTime date = TApplicationClientServeur::DateTimeExecution(ADate, FHorloge);
  ANumeroCree = CreerStandard([&](TypePublication& p) {
    p.GenreRessource = AGenreRessource;
    p.NumeroRessource = ANumeroRessource;
    p.GenrePublication = AGenrePublication;
    p.NumeroCalendrier = ANumeroCalendrier;
    // As for a modification record, the dates are cleared first so that weeks outside the domain
    // read as never published.
    Effacer(p.DatesPublication);
    Dater(p.DatesPublication, ADomaine, date);
  });
}

void TServicePublication::Supprimer(uint32_t ANumeroPublication) { SupprimerStandard(ANumeroPublication); }

// Neither reads the clock nor converts: an infinite date passed here would be written as it is, so
// callers convert first.
void TServicePublication::ModifierALaDate(uint32_t ANumeroPublication, TDateTime ADate,
                                          const TypeDomaineHebdomadaire& ADomaine) {
  ModifierStandard(
      ANumeroPublication, [&](TypePublication& p) { Dater(p.DatesPublication, ADomaine, ADate); },
      TypeVerificationModification::Aucune);
}

void TServicePublication::ModifierDatesPublication(uint32_t ANumeroPublication, TDateTime ADate,
                                                   TypeDomaineHebdomadaire ADomaine) {
  // The converted date is written to the weeks of the domain only; the record's other weeks keep
  // their earlier publication dates.
  ModifierALaDate(ANumeroPublication, TApplicationClientServeur::DateTimeExecution(ADate, FHorloge), ADomaine);
}

IPtr<IResultat> TServicePublication::ModifierDatesTableau(const TCardinalDynArray& ATableauPublications,
                                                          TDateTime ADate, TypeDomaineHebdomadaire ADomaine,
                                                          O AOption) {
  // Converted once before the loop: an infinite date then becomes one moment shared by every
  // publication of the array, instead of one moment per element.
  const TDateTime date = TApplicationClientServeur::DateTimeExecution(ADate, FHorloge);
  return TableauStandard(TypeOperationTableau::Modification, ATableauPublications, AOption, [&](uint32_t n) {
    ModifierALaDate(n, date, ADomaine);
    return IPtr<IResultat>();
  });
}

}  // namespace nv
