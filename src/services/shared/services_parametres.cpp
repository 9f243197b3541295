// The five services of the shared base's parameter blocks (see services_parametres.h).
#include "services/shared/services_parametres.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/conversion_dynamique.h"
#include "core/date_heure.h"
#include "core/domaine.h"
#include "core/formatter.h"
#include "engine/domain/domaines_evaluation.h"
#include "engine/placement/placement_cours.h"
#include "kernel/objets_transactionnels.h"
#include "kernel/proxies_services.h"
#include "model/params/requetes_substituts.h"
#include "model/shared/service_drv_personnes.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/service_zyv_cours.h"
#include "model/timetable/table_zyv_annulation_cours.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_relation_cours.h"
#include "model/timetable/types_cours.h"
#include "net/services/exceptions_services.h"
#include "net/services/interfaces_declarees.h"
#include "services/shared/service_table.h"

namespace nv {

// Applies edits to the parameter blocks of the shared base: each service reaches its block through
// FBaseXiDRV, and many methods only forward a value to the block's setter. The edits with
// consequences (year dates, frequency domains, telephone prefix) run in a transaction, so that the
// block and the records that depend on it change together. Year and grid work as a pair: the year
// reads week boundaries from the grid, and the grid asks the year service to realign when its
// first week no longer starts on the right day. Work that belongs to another service, such as
// substitutes, cancellations or contact details, goes through the proxy list.
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceParametresAnnee)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceParametresGrille)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceParametresPrevisionnel)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceParametresContact)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceParametresRessources)

namespace {

// Tells whether a move of the first date changes the calendar year, and with it the school-year
// label. The month and day are decoded but dropped.
int AnneeCalendaire(TDateTime ADate) {
  int annee = 0, mois = 0, jour = 0;
  DecoderDate(ADate, annee, mois, jour);
  return annee;
}

// Courses with one of these statuses lose their weeks through the substitute service instead of
// being unplaced directly (see ActualiserDomaineCoursSurFrequence).
bool EstSubstitut(TypeStatutCours AStatut) {
  return AStatut == TypeStatutCours::EnseignementRemplacement || AStatut == TypeStatutCours::EnseignementAnnule ||
         AStatut == TypeStatutCours::EnseignementPermanence;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// School year

bool TServiceParametresAnnee::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  // The service's own interface is tried first; any other identifier is left to the base class.
  return TrouverInterface<IServiceParametresAnnee>(this, iid, obj) || TServiceDravon::ObtenirInterface(iid, obj);
}

void TServiceParametresAnnee::DefinirProxies() {
  AjouterProxy(IServiceParametresAnnee::IID, ProxyAuto<IServiceParametresAnnee>(), Visibilite);
}

// Read from the base at each call and never kept here. The methods use the block without a null
// test, so the base must already hold it.
TParametresAnnee* TServiceParametresAnnee::Annee() const { return FBaseXiDRV->FParametresAnnee; }
TParametresGrille* TServiceParametresAnnee::Grille() const { return FBaseXiDRV->FParametresGrille; }

// Unplaces the course over the full domain, for a course that keeps no week at all under the new
// frequency.
void TServiceParametresAnnee::DeposerCoursSurDomaine(TBaseXiZYV& ABase, uint32_t ANumeroCours) {
  TypeRefus refus;
  DeposerCours(ABase, ANumeroCours, TypeDomaine::DomainePlein(), refus, false, false, false);
}

void TServiceParametresAnnee::RecalculerDansDomaineDuCours(TBaseXiZYV& ABase, uint32_t ANumeroCours) {
  MettreAJourDansDomaineDuCours(ABase, ANumeroCours);
}

// Compares the stored last date before and after the write, so the marking periods are realigned
// only when it really moved. A change of the first date alone does nothing more here:
// AffecterPremiereDate and AffecterDerniereDate recompute the marking dates themselves. It opens
// no transaction, so its callers must.
void TServiceParametresAnnee::PremiereEtDerniereDate(TDateTime APremiere, TDateTime ADerniere, bool AForcer) {
  const TDateTime derniere = Annee()->DerniereDate();
  Annee()->SetPremiereEtDerniereDate(APremiere, ADerniere, AForcer);
  if (Annee()->DerniereDate() != derniere) RecalerPeriodesNotationSurDerniereDate();
}

void TServiceParametresAnnee::ModifierPremiereEtDerniereDate(TDateTime AValeurPremiere, TDateTime AValeurDerniere,
                                                             bool AForcer) {
  EnTransaction(*this, [&] { PremiereEtDerniereDate(AValeurPremiere, AValeurDerniere, AForcer); });
}

void TServiceParametresAnnee::ModifierNombreSemaines(uint32_t AValeur) { Annee()->SetNombreSemaines(AValeur); }

// Changes the weeks of a frequency and, on request, first re-fits the placed courses that use this
// kind of period. Without the request, or without a course table, only the frequency is stored.
void TServiceParametresAnnee::ModifierDomainesFrequences(TypeFrequencePlace AFreqPlace, const TypeDomaine& AValeur,
                                                         bool AvecActualisationDomainesCours) {
  // The product's courses; a shared base without them has none to re-fit.
  // varies: the service serves the shared base of any product, which may hold no course table.
  TBaseXiZYV* base = ConversionDynamique<TBaseXiZYV>(FBaseXiDRV);
  // One transaction: a re-fit refused part-way leaves neither the courses already re-fitted nor the
  // frequency changed.
  EnTransaction(*this, [&] {
    if (AvecActualisationDomainesCours && base && base->FCours) {
      const TypeGenrePeriode periode = GenrePeriodeDeFrequencePlace(AFreqPlace);
      // In creation order: by ident, the number being reused after a deletion.
      std::vector<std::pair<uint32_t, uint32_t>> cours;
      // The list is completed before the first re-fit, because the re-fits modify the same course
      // table.
      for (uint32_t numero : base->FCours->NumerosArticles()) {
        const TypeCours& c = base->FCours->Get(numero);
        if (EstPlace(c.Etat) && c.Periode == periode) cours.emplace_back(c.Ident, numero);
      }
      // Pairs sort by ident first: a course with ident 7 and number 12 comes before one with ident
      // 30 and the reused number 3.
      std::sort(cours.begin(), cours.end());
      for (const auto& [ident, numero] : cours) ActualiserDomaineCoursSurFrequence(*base, numero, AValeur);
    }
    // Written after the re-fits, which receive the new weeks as an argument and do not need to
    // find them in the block.
    Annee()->SetDomainesFrequences(AFreqPlace, AValeur);
  });
}

// Re-fits one placed course to the new weeks of its frequency. If some weeks remain, the course is
// narrowed or widened to them, then its substitutes and cancellations follow; if none remains, the
// course (or its father) is removed. It must run inside the caller's transaction, since it writes
// through several services.
void TServiceParametresAnnee::ActualiserDomaineCoursSurFrequence(TBaseXiZYV& ABase, uint32_t ANumeroCours,
                                                                 const TypeDomaine& AValeur) {
  TXiCours& tableCours = *ABase.FCours;
  // A working copy: nothing reaches the table until ModifierCS.
  TypeCours c = tableCours.Get(ANumeroCours);
  // The caller gathered its list before the loop, so the state is tested again on the current
  // record.
  if (!EstPlace(c.Etat)) return;
  // The weeks of the domain are restricted to the valid ones (1 to 52) by its operations.
  const TypeDomaine nouveau = AValeur * c.DomainePotentiel * TypeDomaine::DomainePlein();
  uint32_t aRecalculer = ANumeroCours;
  // No common week is left: for instance, a frequency moved to odd weeks and a course whose
  // potential domain holds only even ones.
  if (nouveau.EstVide()) {
    // A child course is not removed alone: the operation goes to its father, and it is the
    // father's status that is tested next.
    const uint32_t concerne = c.Parente == TypeParenteCours::CoursFils ? c.NumeroCoursPere : ANumeroCours;
    if (EstSubstitut(tableCours.Get(concerne).StatutCours)) {
      // A substitute gives up its whole domain through its own service. The method then returns at
      // once, without the recomputation made at the end for the other cases.
      ServiceDeListe<IServiceSubstitut>(ListeProxies())
          ->EnleverDomaineDeSubstitutNumero(concerne, TypeDomaine::DomainePlein(), 0);
      return;
    }
    DeposerCoursSurDomaine(ABase, concerne);
    // The course that was unplaced is the one to recompute, so for a child the father's number
    // replaces its own.
    aRecalculer = concerne;
  } else {
    // The new domain comes from the potential domain, not from the current one, so a course can
    // regain weeks that an earlier frequency had taken away. Potential weeks 1 to 10 with a
    // frequency on 1, 3 and 5 give 1, 3 and 5.
    c.DomaineCours = nouveau;
    tableCours.ModifierCS(ANumeroCours, c);
    // The relation table is optional, so it is tested before use.
    if (ABase.FRelationCoursSubstitut) {
      const auto relations = ABase.FRelationCoursSubstitut->GetTableauRelationsCoursSubstitutDeCoursNormalNumero(
          ANumeroCours, TypeDomaine::DomainePlein());
      for (const TypeRelationCoursSubstitut& relation : relations) {
        // The weeks the substitute covered and the normal course no longer has. A relation on
        // weeks 1 to 10 against a new domain of 1 to 6 gives 7 to 10, which the substitute loses.
        const TypeDomaine retirees = relation.Domaine - nouveau;
        // When every week of the relation is lost, the full domain is passed instead of those
        // weeks: a relation on 7 to 10 against a new domain of 1 to 6 removes the substitute over
        // the whole year.
        ServiceDeListe<IServiceSubstitut>(ListeProxies())
            ->EnleverDomaineDeSubstitutNumero(relation.NumeroCoursSubstitut,
                                              retirees == relation.Domaine ? TypeDomaine::DomainePlein() : retirees, 0);
      }
    }
    // The expected weeks of each cancellation are asked for after the course has been stored with
    // its new domain, and replace the old ones over the full domain. Both the table and its
    // queries must be present.
    if (ABase.FAnnulationCours && ABase.FRequetesAnnulationsCours)
      for (uint32_t annulation : ABase.FAnnulationCours->NumerosArticlesDeCoursNumero(ANumeroCours))
        ServiceDeListe<IServiceAnnulationCoursDirect>(ListeProxies())
            ->ModifierDomaine(
                annulation, TypeDomaine::DomainePlein().EnDomaineHebdomadaire(),
                ABase.FRequetesAnnulationsCours->DomaineAttenduPourAnnulation(annulation).EnDomaineHebdomadaire());
  }
  // Reached both by a re-fitted course and by an unplaced one; only the substitute case has
  // returned before.
  RecalculerDansDomaineDuCours(ABase, aRecalculer);
}

void TServiceParametresAnnee::ModifierCouleursFrequences(uint32_t ANumerateur, uint32_t ANumeroFreq, int32_t AValeur) {
  Annee()->SetCouleursFrequences(ANumerateur, ANumeroFreq, AValeur);
}

void TServiceParametresAnnee::ModifierFrequencesActives(uint32_t ANumerateur, bool AValeur) {
  Annee()->SetFrequencesActives(ANumerateur, AValeur);
}

void TServiceParametresAnnee::ModifierNbDemiJourneesOuvrees(int32_t AValeur) {
  Annee()->SetNbDemiJourneesOuvrees(AValeur);
}

// The block's setter takes the add-or-remove flag before the day, the reverse of this method's
// parameter order.
void TServiceParametresAnnee::ModifierJourFermeture(TypeDemiJournee ADemiJournee, TDateTime AJour, bool AOnAjoute) {
  Annee()->SetJourFermeture(ADemiJournee, AOnAjoute, AJour);
}

void TServiceParametresAnnee::ModifierDateFinPeriodeNotationOfficielle(
    TypePeriodeNotationOfficielle APeriodeNotationOfficielle, TDateTime ADate) {
  Annee()->SetDateFinPeriodeNotationOfficielle(APeriodeNotationOfficielle, ADate);
}

// The marking start and end stay in order: a date on the wrong side of the other one takes its place,
// the other one taking the old value.
void TServiceParametresAnnee::DateNotationDebut(TDateTime ADate) {
  const TDateTime fin = Annee()->DateNotationFin();
  if (ADate > fin) {
    // With a start at day 0 and an end at day 300, a new start at day 320 stores 300 as the start,
    // then passes 320 to DateNotationFin. That value is past the new start, so it is stored
    // directly and the mutual call stops there.
    Annee()->SetDateNotationDebut(fin);
    DateNotationFin(ADate);
  } else {
    Annee()->SetDateNotationDebut(ADate);
  }
}

// Mirror of DateNotationDebut. With a start at day 100 and an end at day 300, a new end at day 50
// gives an end at 100 and a start at 50. An end equal to the start is accepted as it is.
void TServiceParametresAnnee::DateNotationFin(TDateTime ADate) {
  const TDateTime debut = Annee()->DateNotationDebut();
  if (ADate >= debut) {
    Annee()->SetDateNotationFin(ADate);
  } else {
    Annee()->SetDateNotationFin(debut);
    DateNotationDebut(ADate);
  }
}

// The transaction is needed because an exchange writes both dates: a failure between the two must
// not leave only one changed.
void TServiceParametresAnnee::ModifierDateNotationDebut(TDateTime ADateNotationDebut) {
  EnTransaction(*this, [&] { DateNotationDebut(ADateNotationDebut); });
}

void TServiceParametresAnnee::ModifierDateNotationFin(TDateTime ADateNotationFin) {
  EnTransaction(*this, [&] { DateNotationFin(ADateNotationFin); });
}

void TServiceParametresAnnee::ModifierAnneeScolaire(const std::string& AAnneeScolaire) {
  Annee()->SetAnneeScolaire(AAnneeScolaire);
}

namespace {

// The whole days from the first date to the last one, a quarter and a half of them.
struct TQuartsAnnee {
  TDateTime Premiere, Derniere;
  int64_t Quart, Moitie;
};
// Integer divisions drop the remainder, so two quarters can fall short of a half. A year of 363
// days between its dates gives a quarter of 90 and a half of 181: the second term ends on day 180
// and the first semester on day 181.
TQuartsAnnee QuartsAnnee(const TParametresAnnee& AAnnee) {
  const TDateTime f = AAnnee.PremiereDate(), l = AAnnee.DerniereDate();
  const auto jours = static_cast<int64_t>(l - f);
  return {f, l, jours / 4, jours / 2};
}

}  // namespace

// Brings the marking periods back inside the year after its last date moved. The last term, the
// second semester and the continuous period are set to the new last date; the earlier periods
// change only if they overrun it. It reads the year from the block, so the new dates must be
// stored first.
void TServiceParametresAnnee::RecalerPeriodesNotationSurDerniereDate() {
  using P = TypePeriodeNotationOfficielle;
  const TQuartsAnnee a = QuartsAnnee(*Annee());
  // Goes through the ordering method, so a last date earlier than the marking start exchanges the
  // two instead of leaving them reversed.
  DateNotationFin(a.Derniere);
  // A period keeps its end unless that end lies after the new last date.
  const auto siApres = [&](P APeriode, TDateTime ADate) {
    // If the last date moves from day 363 to day 300, term ends at days 90 and 180 are kept. If it
    // moves to day 80, the quarter is 20 and they become days 20 and 40. An end falling exactly on
    // the last date is kept.
    if (Annee()->GetDateFinPeriodeNotationOfficielle(APeriode) > a.Derniere)
      ModifierDateFinPeriodeNotationOfficielle(APeriode, ADate);
  };
  siApres(P::PremierTrimestre, a.Premiere + static_cast<double>(a.Quart));
  siApres(P::SecondTrimestre, a.Premiere + static_cast<double>(2 * a.Quart));
  ModifierDateFinPeriodeNotationOfficielle(P::TroisiemeTrimestre, a.Derniere);
  siApres(P::PremierSemestre, a.Premiere + static_cast<double>(a.Moitie));
  ModifierDateFinPeriodeNotationOfficielle(P::SecondSemestre, a.Derniere);
  ModifierDateFinPeriodeNotationOfficielle(P::PeriodeContinue, a.Derniere);
}

// Recomputes every marking date from the stored year, discarding ends set by hand. It serves when
// the first date has changed, since all the proportions then shift. For a year from day 0 to day
// 363, the terms end on days 90, 180 and 363, and the semesters on days 181 and 363.
void TServiceParametresAnnee::RecalculerDatesNotation() {
  using P = TypePeriodeNotationOfficielle;
  const TQuartsAnnee a = QuartsAnnee(*Annee());
  // Start, then end, also settles a pair exchanged by the previous realignment. If the marking
  // started on day 365 and the year now runs from day 0 to day 363, the exchange left 363 and 365;
  // these two calls bring them to 0 and 363.
  DateNotationDebut(a.Premiere);
  DateNotationFin(a.Derniere);
  ModifierDateFinPeriodeNotationOfficielle(P::PremierTrimestre, a.Premiere + static_cast<double>(a.Quart));
  ModifierDateFinPeriodeNotationOfficielle(P::SecondTrimestre, a.Premiere + static_cast<double>(2 * a.Quart));
  ModifierDateFinPeriodeNotationOfficielle(P::TroisiemeTrimestre, a.Derniere);
  ModifierDateFinPeriodeNotationOfficielle(P::PremierSemestre, a.Premiere + static_cast<double>(a.Moitie));
  ModifierDateFinPeriodeNotationOfficielle(P::SecondSemestre, a.Derniere);
  ModifierDateFinPeriodeNotationOfficielle(P::PeriodeContinue, a.Derniere);
}

// Moves the start of the year, adjusts its end if needed, then the marking dates and the
// school-year label, in one transaction. The fourth parameter is ignored, and the result is always
// null.
IPtr<IResultat> TServiceParametresAnnee::AffecterPremiereDate(TDateTime APremiereDate, bool AffecterDerniereDate,
                                                              bool AForcerAnneeScolaire, bool, bool AForcer) {
  EnTransaction(*this, [&] {
    // The old dates are kept before any write: the later tests compare them with what the block
    // then holds.
    const TDateTime premiere0 = Annee()->PremiereDate(), derniere0 = Annee()->DerniereDate();
    // The first day of the grid week that holds the date (the date itself without a valid first day).
    const TDateTime debutSemaine = Grille()->DateDebutSemaineDeLaDate(APremiereDate);
    TDateTime derniere = derniere0;
    // The last date is replaced in three cases: the caller asks for it, the new first date lies
    // after it, or the year would exceed 52 weeks. With a first week starting on day 0, a last
    // week ending on day 363 fits (364 is greater), but one ending on day 370 does not, and the
    // year is cut at day 363.
    if (AffecterDerniereDate || APremiereDate > derniere0 || !(debutSemaine + 364 > Annee()->DateFinDerniereSemaine()))
      derniere = debutSemaine + 363;  // the last day of the 52nd week
    ServiceDeListe<IServiceParametresAnnee>(ListeProxies())
        ->ModifierPremiereEtDerniereDate(APremiereDate, derniere, AForcer);
    // Read back from the block, so the tests below rest on the date actually stored rather than on
    // the one requested.
    const TDateTime premiere = Annee()->PremiereDate();
    if (premiere0 != premiere) RecalculerDatesNotation();
    // Leaves only the lambda: the transaction ends normally and the dates are kept, with the label
    // unchanged. Forcing rewrites the label even within the same calendar year.
    if (!AForcerAnneeScolaire && AnneeCalendaire(premiere0) == AnneeCalendaire(premiere)) return;
    ModifierAnneeScolaire(TMethodesCalendrier::StrAnneeScolaire(premiere));
  });
  return nullptr;
}

// Counterpart of AffecterPremiereDate, anchored on the end of the year: here the first date gives
// way. The label changes only with the calendar year of the first date, as there is no option to
// force it.
IPtr<IResultat> TServiceParametresAnnee::AffecterDerniereDate(TDateTime ADerniereDate) {
  EnTransaction(*this, [&] {
    const TDateTime premiere0 = Annee()->PremiereDate();
    // The last day of the grid week that holds the date (the date itself without a valid first day).
    const TDateTime finSemaine = Grille()->DateFinSemaineDeLaDate(ADerniereDate);
    TDateTime premiere = premiere0;
    // The first date is replaced if the new last date precedes it or if the year would exceed 52
    // weeks. With a last week ending on day 370, a first date on day 0 moves to day 7, while one
    // on day 10 stays and leaves a shorter year.
    if (ADerniereDate < premiere0 || premiere0 < finSemaine - 363) premiere = finSemaine - 363;
    PremiereEtDerniereDate(premiere, ADerniereDate, false);
    const TDateTime nouvelle = Annee()->PremiereDate();
    if (premiere0 != nouvelle) RecalculerDatesNotation();
    if (AnneeCalendaire(premiere0) != AnneeCalendaire(nouvelle))
      ModifierAnneeScolaire(TMethodesCalendrier::StrAnneeScolaire(nouvelle));
  });
  return nullptr;
}

// ---------------------------------------------------------------------------------------------------
// Grid

bool TServiceParametresGrille::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IServiceParametresGrille>(this, iid, obj) || TServiceDravon::ObtenirInterface(iid, obj);
}

void TServiceParametresGrille::DefinirProxies() {
  AjouterProxy(IServiceParametresGrille::IID, ProxyAuto<IServiceParametresGrille>(), Visibilite);
}

TParametresGrille* TServiceParametresGrille::Grille() const { return FBaseXiDRV->FParametresGrille; }

// The structure of the grid is not changed through this service: the four calls keep their slots for
// the clients that send them.
void TServiceParametresGrille::ModifierJourOuvre(uint32_t, bool) {}
void TServiceParametresGrille::ModifierPlacesParSequence(uint32_t) {}
void TServiceParametresGrille::ModifierSequencesParJour(uint32_t) {}
void TServiceParametresGrille::ModifierDureeSequence(double) {}

// The value is not stored here; asked to update the base, the school year is realigned on the grid's
// first day of the week when its first week does not begin on it.
void TServiceParametresGrille::ModifierPremierJourSemaine(uint32_t, bool AAvecMiseAjourBase) {
  if (!AAvecMiseAjourBase) return;
  TParametresAnnee* annee = FBaseXiDRV->FParametresAnnee;
  const TDateTime debut = Grille()->DateDebutSemaineDeLaDate(annee->PremiereDate());
  // The first week already begins on the grid's first day, so no date needs to move.
  if (debut == annee->DateDebutPremiereSemaine()) return;
  const TDateTime fin = Grille()->DateFinSemaineDeLaDate(annee->DerniereDate());
  // The first date itself stays; the call recomputes the last date around the new week boundaries.
  // The second argument asks for a new last date when the span exceeds 52 weeks: a first week
  // starting on day 0 and a last week ending on day 370 give true, one ending on day 363 gives
  // false.
  ServiceDeListe<IServiceParametresAnnee>(ListeProxies())
      ->AffecterPremiereDate(annee->PremiereDate(), debut + 364 <= fin, false, false, true);
}

void TServiceParametresGrille::ModifierJoursConcernesDemiPension(uint32_t AJour, bool AValeur) {
  Grille()->SetJoursConcernesDemiPension(AJour, AValeur);
}
void TServiceParametresGrille::ModifierDemiPensionServiceRemplissage(uint32_t AService,
                                                                     const TypeRemplissage& AValeur) {
  Grille()->SetDemiPensionServiceRemplissage(AService, AValeur);
}
void TServiceParametresGrille::ModifierDemiPensionServiceActif(uint32_t AService, bool AValeur) {
  Grille()->SetDemiPensionServiceActif(AService, AValeur);
}
void TServiceParametresGrille::MettreDemiPensionServicesInactifFrom(uint32_t AService) {
  Grille()->SetDemiPensionServicesInactifFrom(AService);
}
void TServiceParametresGrille::ModifierDemiPensionServiceEffectif(uint32_t AService, uint32_t AValeur) {
  Grille()->SetDemiPensionServiceEffectif(AService, AValeur);
}
void TServiceParametresGrille::ModifierDemiPensionServiceDebutFin(uint32_t AService, uint32_t ADebut, uint32_t AFin) {
  Grille()->SetDemiPensionServiceDebutFin(AService, ADebut, AFin);
}
void TServiceParametresGrille::ModifierDemiPensionDebutFin(uint32_t ADebut, uint32_t AFin) {
  Grille()->SetDemiPensionDebutFin(ADebut, AFin);
}
void TServiceParametresGrille::ModifierDemiPensionActivations(bool AActivation, bool AActivationRepartition) {
  Grille()->SetDemiPensionActivations(AActivation, AActivationRepartition);
}
void TServiceParametresGrille::ModifierJourneeContinue(bool AValeur) { Grille()->SetJourneeContinue(AValeur); }
void TServiceParametresGrille::ModifierInterClasseActive(TypeInterClasseDemiJournee AInterClasse, bool AValeur) {
  Grille()->SetInterClasseActive(AInterClasse, AValeur);
}
void TServiceParametresGrille::ModifierInterClassePlace(TypeInterClasseDemiJournee AInterClasse, uint8_t AValeur) {
  Grille()->SetInterClassePlace(AInterClasse, AValeur);
}
void TServiceParametresGrille::ModifierJoursLibres(TypeDemiJournee ADemiJour, uint32_t AJour, bool AVAleur) {
  // The block indexes the half-day by number, hence the conversion from the enumeration.
  Grille()->SetJoursLibres(static_cast<uint32_t>(ADemiJour), AJour, AVAleur);
}
void TServiceParametresGrille::ModifierAvecHeuresPleinesApresMidi(bool AValeur) {
  Grille()->SetAvecHeuresPleinesApresMidi(AValeur);
}
void TServiceParametresGrille::ModifierGrilleImposeeparZYV(bool AValeur) { Grille()->SetGrilleImposeeparZYV(AValeur); }

// ---------------------------------------------------------------------------------------------------
// Forecast

bool TServiceParametresPrevisionnel::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IServiceParametresPrevisionnel>(this, iid, obj) || TServiceDravon::ObtenirInterface(iid, obj);
}

void TServiceParametresPrevisionnel::DefinirProxies() {
  AjouterProxy(IServiceParametresPrevisionnel::IID, ProxyAuto<IServiceParametresPrevisionnel>(), Visibilite);
}

TParametresPrevisionnel* TServiceParametresPrevisionnel::Previsionnel() const {
  return FBaseXiDRV->FParametresPrevisionnel;
}

// The preferences are read and written as one value: a copy is taken, one field changed and the
// whole stored, so the other preferences survive.
void TServiceParametresPrevisionnel::ModifierCalculParClassePrevDesPreferences(bool ACalculParClassePrev) {
  TypePreferencesPrev preferences = Previsionnel()->PreferencesPrev();
  preferences.CalculParClassePrev = ACalculParClassePrev;
  Previsionnel()->SetPreferencesPrev(preferences);
}
// Same read, change and write back as for the calculation by class; writing a fresh value would
// reset the other preferences.
void TServiceParametresPrevisionnel::ModifierColsMasqueesDesPreferences(TypeOptionsColService AColsMasquees) {
  TypePreferencesPrev preferences = Previsionnel()->PreferencesPrev();
  preferences.ColsMasquees = AColsMasquees;
  Previsionnel()->SetPreferencesPrev(preferences);
}
void TServiceParametresPrevisionnel::ModifierAffecterServicesSansDiscipline(bool AValeur) {
  Previsionnel()->SetAffecterServicesSansDiscipline(AValeur);
}
void TServiceParametresPrevisionnel::ModifierTenirCompteIndisposRepartition(bool AValeur) {
  Previsionnel()->SetTenirCompteIndisposRepartition(AValeur);
}
void TServiceParametresPrevisionnel::ModifierTotalDGH(double AValeurTotalDGH) {
  Previsionnel()->SetTotalDGH(AValeurTotalDGH);
}
void TServiceParametresPrevisionnel::ModifierTotalHS(double AValeurTotalHS) {
  Previsionnel()->SetTotalHS(AValeurTotalHS);
}
void TServiceParametresPrevisionnel::ModifierNombreElevesParClasseParDefaut(uint32_t AValeur) {
  Previsionnel()->SetNombreElevesParClasseParDefaut(AValeur);
}
void TServiceParametresPrevisionnel::ModifierNombreElevesParGroupeParDefaut(uint32_t AValeur) {
  Previsionnel()->SetNombreElevesParGroupeParDefaut(AValeur);
}

// ---------------------------------------------------------------------------------------------------
// Contacts

bool TServiceParametresContact::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IServiceParametresContact>(this, iid, obj) || TServiceDravon::ObtenirInterface(iid, obj);
}

void TServiceParametresContact::DefinirProxies() {
  AjouterProxy(IServiceParametresContact::IID, ProxyAuto<IServiceParametresContact>(), Visibilite);
}

void TServiceParametresContact::ModifierIndicatifTelephonique(const std::string& AIndicatifTelephonique,
                                                              bool AMiseAjourDonnees) {
  TParametresContact* contact = FBaseXiDRV->FParametresContact;
  EnTransaction(*this, [&] {
    // The stored numbers are converted before the new prefix is saved, because the old one is
    // still read from the block here. Without this option, only the prefix setting changes and the
    // existing numbers keep theirs.
    if (AMiseAjourDonnees)
      ServiceDeListe<IServiceCoordonnees>(ListeProxies())
          ->MettreAJourIndicatifsTelephonique(contact->IndicatifTelephonique(), AIndicatifTelephonique,
                                              TypeOptionOperationTableau::OOT_AnnulerSiErreur);
    contact->SetIndicatifTelephonique(AIndicatifTelephonique);
  });
}

// ---------------------------------------------------------------------------------------------------
// Resources

bool TServiceParametresRessources::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IServiceParametresRessources>(this, iid, obj) || TServiceDravon::ObtenirInterface(iid, obj);
}

void TServiceParametresRessources::DefinirProxies() {
  AjouterProxy(IServiceParametresRessources::IID, ProxyAuto<IServiceParametresRessources>(), Visibilite);
}

TParametresRessources* TServiceParametresRessources::Ressources() const { return FBaseXiDRV->FParametresRessources; }

// Replaces the naming settings of the generated parts in a single write. Many neighbouring
// parameters are strings, so two swapped arguments would compile without a warning: keep the order
// of the call and of the assignments in step.
void TServiceParametresRessources::ModifierNommageParties(
    bool APrefixerAvecClasse, bool APrefixerAvecMatiere, const std::string& APrefixeStd,
    const std::string& APrefixeDedoublement, const std::string& ANomPartieFille, const std::string& ANomPartieGarcon,
    const std::string& ANomPartie1Tiers, const std::string& ANomPartie2Tiers, const std::string& APartitionDedoublement,
    const std::string& APartitionUnTiersDeuxTiers, const std::string& APartitionGarconsFilles,
    const std::string& APartitionArbitraire, bool APrefixerPartiesDblAvecClasse,
    const std::string& ASuffixePartiesDbl) {
  // Starts from the stored value, so a field that is not assigned below would keep its content.
  TypeNommagePartie nommage = Ressources()->NommagePartiesGenerees();
  nommage.FPrefixerAvecClasse = APrefixerAvecClasse;
  nommage.FPrefixerAvecMatiere = APrefixerAvecMatiere;
  nommage.FPrefixeStd = APrefixeStd;
  nommage.FPrefixeDedoublement = APrefixeDedoublement;
  nommage.FNomPartieFille = ANomPartieFille;
  nommage.FNomPartieGarcon = ANomPartieGarcon;
  nommage.FNomPartie1Tiers = ANomPartie1Tiers;
  nommage.FNomPartie2Tiers = ANomPartie2Tiers;
  nommage.FPartitionDedoublement = APartitionDedoublement;
  nommage.FPartitionUnTiersDeuxTiers = APartitionUnTiersDeuxTiers;
  nommage.FPartitionGarconsFilles = APartitionGarconsFilles;
  nommage.FPartitionArbitraire = APartitionArbitraire;
  nommage.FPrefixerPartiesDblAvecClasse = APrefixerPartiesDblAvecClasse;
  nommage.FSuffixePartiesDbl = ASuffixePartiesDbl;
  Ressources()->SetNommagePartiesGenerees(nommage);
}

// Checks the whole pattern in a local value and stores it only at the end, so a refusal leaves the
// previous naming intact. Unlike the naming of parts, it starts from a new value, not from the
// stored one.
void TServiceParametresRessources::ModifierNommageGroupes(const TDynTypePatternNommageGroupe& APatternNommageGroupe,
                                                          const std::string& ASuffixeNom) {
  TypeNommageGroupe nommage;
  // A longer pattern is accepted and its surplus ignored. If the block held 4 components, 3 would
  // be refused, and 5 would be taken without the last.
  if (APatternNommageGroupe.size() < nommage.PatternNom.size())
    throw EArgumentInvalide(
        FormaterMessage(MsgPatternNommageGroupeIncomplet, {std::to_string(APatternNommageGroupe.size())}));
  for (size_t i = 0; i < nommage.PatternNom.size(); ++i) {
    const TEnumOptionsNomGroupe composante = APatternNommageGroupe[i];
    // An enumeration variable can hold a number outside its declared values, so the range is
    // checked before storing. With 6 declared values, 0 to 5 pass and 6 is refused; a negative one
    // becomes a very large unsigned number and is refused too.
    if (static_cast<size_t>(composante) >= NbValeurs<TEnumOptionsNomGroupe>())
      throw EArgumentInvalide(
          FormaterMessage(MsgComposanteNommageGroupeInconnue, {std::to_string(static_cast<uint32_t>(composante))}));
    nommage.PatternNom[i] = composante;
  }
  nommage.SuffixeNom = ASuffixeNom;
  Ressources()->SetNommageGroupesGeneres(nommage);
}

void TServiceParametresRessources::ModifierQuotiteProfesseurParDefaut(double AValeurQuotiteProfesseurParDefaut) {
  Ressources()->SetValeurQuotiteProfesseurParDefaut(AValeurQuotiteProfesseurParDefaut);
}

}  // namespace nv
