/*
 * Creates, changes and deletes calendars, alternations, national alternation codes and the links
 * that tie an alternation, a period and a calendar together. A simple field change is a callback
 * given to the inherited standard creation or modification. The larger operations open a
 * transaction, read the link table to find what is affected, and call the sibling services
 * obtained from the shared proxy list. Deletions work from the outside in: whatever refers to a
 * record is moved or deleted first, and the checked deletion of the record comes last. The
 * timetable tables are consulted only when the base turns out to be the product's base, so the
 * same code also runs on a shared base alone.
 */
#include "services/shared/services_calendriers.h"

#include "core/conversion_dynamique.h"
#include "model/shared/service_drv_niveaux_pays_salles.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/service_zyv_classes.h"
#include "model/timetable/service_zyv_cours.h"
#include "model/timetable/service_zyv_modification_ressource.h"
#include "model/timetable/service_zyv_saisie_precision.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_modifications_publications.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/table_zyv_saisie_precision.h"
#include "net/services/exceptions_services.h"
#include "net/services/interfaces_declarees.h"
#include "services/shared/resultats_services.h"

namespace nv {

NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceCalendrier)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceRelationAlternancePeriodeCalendrierCalendrier)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceAlternance)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceAlternanceGEP)

namespace {

using TypeOptionOperationTableau::OOT_AnnulerSiErreur;
using TypeOptionOperationTableau::OOT_ContinuerSiErreur;
// The frequency domains a calendar is built from: the weeks worked, of frequency 1, of frequency 2.
constexpr size_t NombreDomainesFrequences = 3;
// The placeholder receives the number of domains actually given, so an array of two reads as 2
// instead of 3.
constexpr const char* MsgDomainesFrequencesIncomplets = "Domaines de fréquences incomplets : %s au lieu de 3";

using OCalendriers = TypeOrigineCreationAlternance;
using R = TypeOrigineCreationRAPCC;

// The product's tables, when the base has them.
TBaseXiZYV* BaseProduitCalendriers(TBaseXiDrv* ABase) {
  // varies: a shared base alone, or the product's base that holds the shared tables
  return ConversionDynamique<TBaseXiZYV>(static_cast<TBaseXi*>(ABase));
}

}  // namespace

// --- calendars ----------------------------------------------------------------------------------------

const TActionDeclaree TServiceCalendrier::Actions[2] = {
    {MethodeDe<IServiceCalendrier>("ReinitialiserDeModele"), TypeDroitDe::DE_Modifier},
    {MethodeDe<IServiceCalendrier>("MettreAJourhebdomadaireSurChangementFrequences"), TypeDroitDe::DE_Modifier}};
// The callback fills in just these three fields; anything else in the record stays as the standard
// creation hands it over.
void TServiceCalendrier::Creer(const std::string& ALibelle, TypeModeleCalendrier AModele, uint32_t ARang,
                               uint32_t& ANumeroCree) {
  ANumeroCree = CreerStandard([&](TypeCalendrier& c) {
    c.Libelle = TypeChaineCourte25(ALibelle);
    c.ModeleCalendrier = AModele;
    c.Rang = ARang;
  });
}

// Deletes a calendar after dealing with everything that refers to it. Classes and courses are
// moved to a replacement calendar, while its own periods, its links and its publications are
// deleted.
void TServiceCalendrier::Supprimer(uint32_t ANumeroCalendrier) {
  TXiCalendrier* calendriers = FBaseXiDRV->FCalendrier;
  TXiRelationAlternancePeriodeCalendrierCalendrier* liens = FBaseXiDRV->FRelationAlternancePeriodeCalendrierCalendrier;
  TXi::VerifierReference(calendriers, ANumeroCalendrier, false);
  // The replacement is looked up with the doomed calendar excluded, otherwise classes and courses
  // could be sent back to the calendar being deleted.
  const uint32_t remplacant = calendriers->NumeroCalendrierAffectableParDefautSauf(ANumeroCalendrier);
  // The model is kept from the start because it decides, near the end, which standard alternations
  // are cleared.
  const TypeModeleCalendrier modele = calendriers->Get(ANumeroCalendrier).ModeleCalendrier;
  TListeProxiesServicesInvocables* liste = ListeProxies();
  TBaseXiZYV* produit = BaseProduitCalendriers(FBaseXiDRV);
  // One transaction covers the whole cascade, so that moved classes or deleted periods do not
  // outlive a calendar whose own deletion is refused.
  EnTransaction(CreerTransaction(false), [&] {
    if (produit) {
      // Classes exist only in the product's base; on a shared base alone this step and the later
      // product step are skipped.
      const TCardinalDynArray classes = produit->FClasse->NumerosArticlesDeCalendrierNumero(ANumeroCalendrier);
      if (!classes.empty())
        ServiceDeListe<IServiceClasse>(liste)->ModifierCalendrierTableau(classes, remplacant, OOT_AnnulerSiErreur);
    }
    // Each list is read when its step comes: a period's deletion takes its links with it.
    const TCardinalDynArray periodes = liens->NumerosPeriodesCalendrierUniquementdeCalendrier(ANumeroCalendrier);
    if (!periodes.empty())
      ServiceDeListe<IServicePeriodeCalendrier>(liste)->SupprimerTableau(periodes, OOT_AnnulerSiErreur);
    // What is left are links to periods that another calendar uses too: the links go and the
    // periods stay. For example, with P1 in this calendar only and P2 in this one and another, P1
    // was deleted above, and here P2 loses only its links to this calendar.
    const TCardinalDynArray siens = liens->NumerosArticlesDeCalendrierNumero(ANumeroCalendrier);
    if (!siens.empty())
      ServiceDeListe<IServiceRelationAlternancePeriodeCalendrierCalendrier>(liste)->SupprimerTableau(
          siens, OOT_AnnulerSiErreur);
    if (produit) {
      const TCardinalDynArray cours = produit->FCours->NumerosArticlesDeCalendrierNumero(ANumeroCalendrier);
      // The refusals answered are not looked at: a course left on the calendar makes its deletion refuse.
      if (!cours.empty()) ServiceDeListe<IServiceCours>(liste)->ModifierCalendrier(cours, remplacant);
      // Publications are not moved to the replacement as courses are: they are deleted with their
      // calendar.
      const TCardinalDynArray publications =
          produit->FPublication->NumerosArticlesDeCalendrierNumero(ANumeroCalendrier);
      if (!publications.empty())
        ServiceDeListe<IServicePublication>(liste)->SupprimerTableau(publications, OOT_AnnulerSiErreur);
    }
    TXiAlternance* alternances = FBaseXiDRV->FAlternance;
    // The base keeps one standard alternation per predefined origin. Deleting the trimester
    // calendar sets its six origins to 0, deleting the semester calendar its two; for another
    // model nothing is cleared.
    if (modele == TypeModeleCalendrier::Trimestriel)
      for (OCalendriers origine :
           {OCalendriers::OCA_PreSiTrim_T1, OCalendriers::OCA_PreSiTrim_T2, OCalendriers::OCA_PreSiTrim_T3,
            OCalendriers::OCA_PreSiTrim_T12, OCalendriers::OCA_PreSiTrim_T13, OCalendriers::OCA_PreSiTrim_T23})
        alternances->_AffecterAlternanceStd(origine, 0);
    else if (modele == TypeModeleCalendrier::Semestriel)
      for (OCalendriers origine : {OCalendriers::OCA_PreSiSem_S1, OCalendriers::OCA_PreSiSem_S2})
        alternances->_AffecterAlternanceStd(origine, 0);
    // This must stay last: the checked deletion refuses a calendar that is still referred to,
    // which is how a course that could not be moved is noticed.
    calendriers->DetruireCS(ANumeroCalendrier);
  });
}

void TServiceCalendrier::ModifierLibelle(uint32_t ANumeroCalendrier, const std::string& ALibelle) {
  ModifierStandard(ANumeroCalendrier, [&](TypeCalendrier& c) { c.Libelle = TypeChaineCourte25(ALibelle); });
}

void TServiceCalendrier::ModifierRang(uint32_t ANumeroCalendrier, uint32_t ARang) {
  ModifierStandard(ANumeroCalendrier, [&](TypeCalendrier& c) { c.Rang = ARang; });
}

// Rebuilds the content of the calendar of a given model. The calendar record and its number are
// kept; its periods and links are removed, then made again from the dates and the frequency
// domains.
void TServiceCalendrier::ReinitialiserDeModele(TypeModeleCalendrier AModeleCalendrier, TDateTime APremiereDate,
                                               TDateTime ADerniereDate, const TDomaineDynArray& ADomainesFrequences) {
  TXiCalendrier* calendriers = FBaseXiDRV->FCalendrier;
  // Hebdomadaire is the highest model accepted here. The comparison is made on the raw byte
  // because an enum parameter can carry a value that matches no enumerator.
  if (static_cast<uint8_t>(AModeleCalendrier) > static_cast<uint8_t>(TypeModeleCalendrier::Hebdomadaire)) {
    IPtr<TResultatBaseModificationElementImpossible> resultat(nv::Creer<TResultatBaseModificationElementImpossible>());
    resultat->DeclencherException();
  }
  const uint32_t calendrier = calendriers->NumeroCalendrierDeModele(AModeleCalendrier);
  // Zero means that the base has no calendar of this model; the refusal then names the calendar
  // table.
  if (calendrier == 0) {
    IPtr<TResultatBaseArticleInexistant> resultat(nv::Creer<TResultatBaseArticleInexistant>());
    resultat->SetTables(nullptr, calendriers);
    resultat->DeclencherException();
  }
  // The builders read the three domains: a shorter array is refused before anything changes.
  if (ADomainesFrequences.size() < NombreDomainesFrequences)
    throw EArgumentInvalide(
        FormaterMessage(MsgDomainesFrequencesIncomplets, {std::to_string(ADomainesFrequences.size())}));
  TXiRelationAlternancePeriodeCalendrierCalendrier* liens = FBaseXiDRV->FRelationAlternancePeriodeCalendrierCalendrier;
  // The whole-year period is set apart because it is not detached like an ordinary period in the
  // loop below.
  const uint32_t anneeComplete = FBaseXiDRV->FPeriodeCalendrier->NumeroAnneeComplete();
  TListeProxiesServicesInvocables* liste = ListeProxies();
  EnTransaction(CreerTransaction(false), [&] {
    IPtr<IServicePeriodeCalendrier> servicePeriodes = ServiceDeListe<IServicePeriodeCalendrier>(liste);
    IPtr<IServiceRelationAlternancePeriodeCalendrierCalendrier> serviceLiens =
        ServiceDeListe<IServiceRelationAlternancePeriodeCalendrierCalendrier>(liste);
    // The periods it shares with other calendars stay with those as copies: the calendar keeps its own.
    for (uint32_t periode : liens->NumerosPeriodesCalendrierDeCalendrier(calendrier, false))
      if (periode != anneeComplete) servicePeriodes->DetacherDesAutresCalendriers(periode, calendrier);
    // The list is read after the detaching, and the order matters. A period P shared by this
    // calendar and another one now belongs to this calendar alone, the other having its copy, so P
    // is in the list and is deleted. Read earlier, the list would have missed it.
    const TCardinalDynArray periodes = liens->NumerosPeriodesCalendrierUniquementdeCalendrier(calendrier);
    if (!periodes.empty()) servicePeriodes->SupprimerTableau(periodes, OOT_AnnulerSiErreur);
    // Deleting the periods removed their links too. This catches the remaining ones, such as those
    // to the whole-year period when other calendars also use it.
    const TCardinalDynArray siens = liens->NumerosArticlesDeCalendrierNumero(calendrier);
    if (!siens.empty()) serviceLiens->SupprimerTableau(siens, OOT_AnnulerSiErreur);
    // The new periods are built only once the old ones and their links are gone, so the two sets
    // never mix in the calendar.
    servicePeriodes->CreerPourCalendrier(AModeleCalendrier, calendrier, APremiereDate, ADerniereDate,
                                         ADomainesFrequences);
    // The links to the whole-year period were removed with the others above, so they have to be
    // made again for this calendar.
    serviceLiens->CreerRelationsAlternancesAnnuellesCalendrier(calendrier);
    // The sweep for unused weekly alternations comes after the rebuild: one that the new periods
    // link to again is seen as used and kept, while one that lost its last link can go.
    ServiceDeListe<IServiceAlternance>(liste)->SupprimerpourCalendrierhebdoInutilisees();
  });
}

// Has each period of the weekly calendar, except the whole year, updated by the period service
// according to the frequencies.
void TServiceCalendrier::MettreAJourhebdomadaireSurChangementFrequences() {
  TXiRelationAlternancePeriodeCalendrierCalendrier* liens = FBaseXiDRV->FRelationAlternancePeriodeCalendrierCalendrier;
  const uint32_t anneeComplete = FBaseXiDRV->FPeriodeCalendrier->NumeroAnneeComplete();
  EnTransaction(CreerTransaction(false), [&] {
    const uint32_t hebdomadaire = FBaseXiDRV->FCalendrier->NumeroCalendrierDeModele(TypeModeleCalendrier::Hebdomadaire);
    // This leaves the callback, not the method: without a weekly calendar the transaction simply
    // ends with nothing changed.
    if (hebdomadaire == 0) return;
    IPtr<IServicePeriodeCalendrier> service = ServiceDeListe<IServicePeriodeCalendrier>(ListeProxies());
    // The whole year is no week of the calendar (and may not be modified).
    for (uint32_t periode : liens->NumerosPeriodesCalendrierDeCalendrier(hebdomadaire, false))
      if (periode != anneeComplete) service->MettreAJourHebdoSelonFrequence(periode);
  });
}

// --- links alternation - period - calendar ------------------------------------------------------------

const TActionDeclaree TServiceRelationAlternancePeriodeCalendrierCalendrier::Actions[2] = {
    {MethodeDe<IServiceRelationAlternancePeriodeCalendrierCalendrier>("DetacherPeriodeCalendrierDuCalendrier"),
     TypeDroitDe::DE_Modifier},
    {MethodeDe<IServiceRelationAlternancePeriodeCalendrierCalendrier>(
         "RemplacerPeriodeCalendrierDuCalendrierParPeriodeCalendrier"),
     TypeDroitDe::DE_Modifier}};
// DetacherPeriodeCalendrierDuCalendrier's numbers travel as plain numbers: not declared.
void TServiceRelationAlternancePeriodeCalendrierCalendrier::CreerSurModele(
    TypeRelationAlternancePeriodeCalendrierCalendrier& ARelationAlternancePeriodeCalendrierCalendrier,
    uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(ARelationAlternancePeriodeCalendrierCalendrier);
}

// Does not look for an existing link between the same alternation, period and calendar; callers
// that may meet one go through CreerSiAbsent.
void TServiceRelationAlternancePeriodeCalendrierCalendrier::Creer(TypeOrigineCreationRAPCC AOrigineCreation,
                                                                  uint32_t ANumeroAlternance,
                                                                  uint32_t ANumeroPeriodeCalendrier,
                                                                  uint32_t ANumeroCalendrier, uint32_t& ANumeroCree) {
  ANumeroCree = CreerStandard([&](TypeRelationAlternancePeriodeCalendrierCalendrier& l) {
    l.OrigineCreation = AOrigineCreation;
    l.NumeroAlternance = ANumeroAlternance;
    l.NumeroPeriodeCalendrier = ANumeroPeriodeCalendrier;
    l.NumeroCalendrier = ANumeroCalendrier;
  });
}

// Deletes one link, then brings its alternation back in line with the periods it still has. The
// deletion may take a second link with it, see NettoyerApresSuppression.
void TServiceRelationAlternancePeriodeCalendrierCalendrier::Supprimer(
    uint32_t ANumeroRelationAlternancePeriodeCalendrierCalendrier) {
  TXiRelationAlternancePeriodeCalendrierCalendrier* liens = FBaseXiDRV->FRelationAlternancePeriodeCalendrierCalendrier;
  const uint32_t numero = ANumeroRelationAlternancePeriodeCalendrierCalendrier;
  VerifierSupprimable(liens, numero);
  // A copy is taken before the deletion, because the alternation and calendar numbers are needed
  // once the record is gone.
  const TypeRelationAlternancePeriodeCalendrierCalendrier lien = liens->Get(numero);
  EnTransaction(CreerTransaction(false), [&] {
    liens->DetruireCS(numero);
    // The cleanup comes before the weeks are computed, since it may remove one more link of the
    // same alternation. Example: an alternation linked to a period of weeks 1 to 10 and to another
    // of weeks 11 to 20 keeps weeks 11 to 20 when the first link goes, but none of them if the
    // cleanup then removes the second.
    NettoyerApresSuppression(lien.NumeroAlternance, lien.NumeroCalendrier);
    // The alternation's weeks are those of the periods it keeps; the empty alternation keeps none.
    const TypeDomaine semaines = lien.NumeroAlternance == FBaseXiDRV->FAlternance->NumeroArticleVide()
                                     ? TypeDomaine::DomaineVide()
                                     : liens->DomaineDeLAlternance(lien.NumeroAlternance);
    ServiceDeListe<IServiceAlternance>(ListeProxies())
        ->ModifierDomaineAlternance(lien.NumeroAlternance, semaines.EnDomaineHebdomadaire());
  });
}

// Removes the last link of an alternation in a calendar when another alternation already stands
// for the same single period. Example: A is linked to P1 and P2, B to P2 only. Once the link of A
// to P1 is deleted, A and B would both mean P2 alone, so the link of A to P2 is deleted as well.
void TServiceRelationAlternancePeriodeCalendrierCalendrier::NettoyerApresSuppression(uint32_t AAlternance,
                                                                                     uint32_t ACalendrier) {
  TXiRelationAlternancePeriodeCalendrierCalendrier* liens = FBaseXiDRV->FRelationAlternancePeriodeCalendrierCalendrier;
  const uint32_t vide = FBaseXiDRV->FAlternance->NumeroArticleVide();
  // The empty alternation is left alone: periods keep their link to it whatever other alternations
  // they have.
  if (AAlternance == vide) return;
  const TCardinalDynArray restants = liens->NumerosArticlesDAlternanceEtDeCalendrier(AAlternance, ACalendrier);
  // With no link left there is nothing to remove, and with two or more the alternation still
  // groups several periods.
  if (restants.size() != 1) return;
  const uint32_t dernier = restants.front();
  const uint32_t periode = liens->Get(dernier).NumeroPeriodeCalendrier;
  // Every link of the period in the calendar, whichever comes first in the index.
  for (uint32_t lien : liens->NumerosArticlesDePeriodeCalendrierEtDeCalendrier(periode, ACalendrier)) {
    const uint32_t autre = liens->Get(lien).NumeroAlternance;
    // Skipping the empty alternation matters in a calendar of one period: it would have a count of
    // 1 there and wrongly pass for a duplicate.
    if (autre == vide || autre == AAlternance) continue;
    // The other alternation is known to be linked to this period, so a count of 1 means that this
    // period is its only one in the calendar.
    if (liens->NombreDePeriodesCalendrierDAlternanceDansCalendrier(autre, ACalendrier) == 1) {
      // The table is called directly rather than through Supprimer, so the cleanup does not start
      // itself again; Supprimer computes the weeks afterwards, once.
      liens->DetruireCS(dernier);
      return;
    }
  }
}

void TServiceRelationAlternancePeriodeCalendrierCalendrier::ModifierPeriodeCalendrier(
    uint32_t ANumeroRelationAlternancePeriodeCalendrierCalendrier, uint32_t ANumeroPeriodeCalendrier) {
  // The new period is checked before the link is touched, so an unknown number is refused by name
  // of its table rather than stored.
  TXi::VerifierReference(FBaseXiDRV->FPeriodeCalendrier, ANumeroPeriodeCalendrier, false);
  ModifierStandard(ANumeroRelationAlternancePeriodeCalendrierCalendrier,
                   [&](TypeRelationAlternancePeriodeCalendrierCalendrier& l) {
                     l.NumeroPeriodeCalendrier = ANumeroPeriodeCalendrier;
                   });
}

// The link is identified by alternation, period and calendar. The origin is not part of the test:
// a link made with another origin counts as present and keeps its own. The number of a new link is
// not returned.
void TServiceRelationAlternancePeriodeCalendrierCalendrier::CreerSiAbsent(TypeOrigineCreationRAPCC AOrigine,
                                                                          uint32_t AAlternance, uint32_t APeriode,
                                                                          uint32_t ACalendrier) {
  if (FBaseXiDRV->FRelationAlternancePeriodeCalendrierCalendrier
          ->NumeroArticleDAlternanceDePeriodeCalendrierEtDeCalendrier(AAlternance, APeriode, ACalendrier) != 0)
    return;
  uint32_t cree = 0;
  Creer(AOrigine, AAlternance, APeriode, ACalendrier, cree);
}

// Links a calendar to the whole-year period, through the empty alternation and through those
// predefined alternations that apply all year. It can be run again on the same calendar, as links
// already present are not made twice.
void TServiceRelationAlternancePeriodeCalendrierCalendrier::CreerRelationsAlternancesAnnuellesCalendrier(
    uint32_t ANumeroCalendrier) {
  TXi::VerifierReference(FBaseXiDRV->FCalendrier, ANumeroCalendrier, true);
  TXiAlternance* alternances = FBaseXiDRV->FAlternance;
  TXiRelationAlternancePeriodeCalendrierCalendrier* liens = FBaseXiDRV->FRelationAlternancePeriodeCalendrierCalendrier;
  const uint32_t anneeComplete = FBaseXiDRV->FPeriodeCalendrier->NumeroAnneeComplete();
  EnTransaction(CreerTransaction(false), [&] {
    // Calendar number 0 is a case of its own here: its link gets the origin OCRAPCC_Vide instead
    // of the one used for a real calendar.
    CreerSiAbsent(ANumeroCalendrier != 0 ? R::OCRAPCC_Pre_AltVidePeAnnuelle : R::OCRAPCC_Vide,
                  alternances->NumeroArticleVide(), anneeComplete, ANumeroCalendrier);
    for (OCalendriers origine :
         {OCalendriers::OCA_Pre_H, OCalendriers::OCA_Pre_Q, OCalendriers::OCA_Pre_Q1, OCalendriers::OCA_Pre_Q2}) {
      uint32_t alternance = 0;
      // A base may lack one of these predefined alternations; the others are still handled.
      if (!alternances->ExisteParOrigineCreation(origine, alternance)) continue;
      const TypeDomaine semaines = liens->DomaineDeLAlternance(alternance);
      // Only an alternation with no weeks yet, or with all of them, is linked to the whole year.
      // One limited to weeks 1 to 10, say, is passed over, because a link to the whole year would
      // contradict its limit.
      if (semaines.EstVide() || semaines == TypeDomaine::DomainePlein())
        CreerSiAbsent(R::OCRAPCC_Expl_AltAnnuellesPeAnnuelle, alternance, anneeComplete, ANumeroCalendrier);
    }
  });
}

// Takes a period out of one calendar. The period itself survives only if another calendar still
// uses it.
void TServiceRelationAlternancePeriodeCalendrierCalendrier::DetacherPeriodeCalendrierDuCalendrier(
    uint32_t ANumeroPeriodeCalendrier, uint32_t ANumeroCalendrier) {
  TXiRelationAlternancePeriodeCalendrierCalendrier* liens = FBaseXiDRV->FRelationAlternancePeriodeCalendrierCalendrier;
  TXi::VerifierReference(FBaseXiDRV->FPeriodeCalendrier, ANumeroPeriodeCalendrier, false);
  TXi::VerifierReference(FBaseXiDRV->FCalendrier, ANumeroCalendrier, false);
  EnTransaction(CreerTransaction(false), [&] {
    // A period that is not in the calendar is no error: the callback returns and nothing changes.
    if (!liens->LaPeriodeCalendrierAppartientAucalendrier(ANumeroPeriodeCalendrier, ANumeroCalendrier)) return;
    // When this calendar is the only one using the period, the period itself is deleted rather
    // than left without a calendar.
    if (liens->NumerosCalendriersDePeriodeCalendrier(ANumeroPeriodeCalendrier).size() == 1) {
      ServiceDeListe<IServicePeriodeCalendrier>(ListeProxies())->Supprimer(ANumeroPeriodeCalendrier);
      return;
    }
    // Past a refused link: the others still go, and the partial result is dropped.
    SupprimerTableau(
        liens->NumerosArticlesDePeriodeCalendrierEtDeCalendrier(ANumeroPeriodeCalendrier, ANumeroCalendrier),
        OOT_ContinuerSiErreur);
  });
}

// Moves the links of one period to another within a calendar, then detaches the first. Example: P1
// is replaced by P2, A is linked to P1 only, B to both. The link of A moves to P2; that of B to P1
// cannot, and disappears when P1 is detached.
void TServiceRelationAlternancePeriodeCalendrierCalendrier::RemplacerPeriodeCalendrierDuCalendrierParPeriodeCalendrier(
    uint32_t ANumeroPeriodeARemplacer, uint32_t ANumeroCalendrier, uint32_t ANumeroPeriodeRemplacante) {
  TXiRelationAlternancePeriodeCalendrierCalendrier* liens = FBaseXiDRV->FRelationAlternancePeriodeCalendrierCalendrier;
  const uint32_t vide = FBaseXiDRV->FAlternance->NumeroArticleVide();
  // A period replaced by itself stays as it is: detaching it would lose its links.
  if (ANumeroPeriodeARemplacer == ANumeroPeriodeRemplacante) return;
  EnTransaction(CreerTransaction(false), [&] {
    // Only the links in this calendar are taken; those of the same period in other calendars are
    // left untouched.
    const TCardinalDynArray siens =
        liens->NumerosArticlesDePeriodeCalendrierEtDeCalendrier(ANumeroPeriodeARemplacer, ANumeroCalendrier);
    // A link the other period already has stays where it is; the partial result is dropped.
    if (!siens.empty()) ModifierPeriodeCalendrierTableau(siens, ANumeroPeriodeRemplacante, OOT_ContinuerSiErreur);
    // Each period keeps its link to the empty alternation: the replaced one so that it still belongs to the
    // calendar when it is detached, the replacing one as every period of a calendar. Either may be there
    // already (the empty alternation's link moved or stayed): then it is not made twice.
    CreerSiAbsent(R::OCRAPCC_Pre_AltVidePeriode, vide, ANumeroPeriodeARemplacer, ANumeroCalendrier);
    DetacherPeriodeCalendrierDuCalendrier(ANumeroPeriodeARemplacer, ANumeroCalendrier);
    CreerSiAbsent(R::OCRAPCC_Pre_AltVidePeriode, vide, ANumeroPeriodeRemplacante, ANumeroCalendrier);
  });
}

// --- alternations -------------------------------------------------------------------------------------

void TServiceAlternance::CreerSurModele(TypeAlternance& AAlternance, uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(AAlternance);
}

// Callers give the weeks as a weekly domain while the record stores a TypeDomaine, hence the
// conversion, made the same way in ModifierDomaineAlternance.
void TServiceAlternance::Creer(TypeOrigineCreationAlternance AOrigineCreation, const std::string& ACode,
                               uint32_t ANumerateur, TypeChoixFrequencePlace AChoixFrequence,
                               const TypeDomaineHebdomadaire& ADomaineAlternance, uint32_t& ANumeroCree) {
  ANumeroCree = CreerStandard([&](TypeAlternance& a) {
    a.OrigineCreation = AOrigineCreation;
    a.Code = TypeChaineCourte3(ACode);
    a.Numerateur = ANumerateur;
    a.ChoixFrequence = AChoixFrequence;
    a.DomaineAlternance = TypeDomaine::DepuisDomaineHebdomadaire(ADomaineAlternance);
  });
}

// Deletes an alternation after pointing its users to the empty alternation: courses,
// course-resource relations and entered precisions. Its links to periods are deleted, not
// redirected.
void TServiceAlternance::Supprimer(uint32_t ANumeroAlternance) {
  TXiAlternance* alternances = FBaseXiDRV->FAlternance;
  // The check comes before the transaction, so an alternation that may not be deleted is refused
  // before any course is changed.
  VerifierSupprimable(alternances, ANumeroAlternance);
  TListeProxiesServicesInvocables* liste = ListeProxies();
  TBaseXiZYV* produit = BaseProduitCalendriers(FBaseXiDRV);
  EnTransaction(CreerTransaction(false), [&] {
    const uint32_t vide = alternances->NumeroArticleVide();
    if (produit) {
      const TCardinalDynArray cours = produit->FCours->NumerosArticlesDAlternanceNumero(ANumeroAlternance);
      if (!cours.empty()) {
        IPtr<IServiceCours> service = ServiceDeListe<IServiceCours>(liste);
        // A refusal is not looked at: a course left on the alternation makes its deletion refuse.
        for (uint32_t c : cours) service->ModifierAlternance(c, vide, TypeDomaine::DomainePlein());
      }
      const TCardinalDynArray relations =
          produit->FRelationCoursRessource->NumerosArticlesDAlternanceNumero(ANumeroAlternance);
      if (!relations.empty()) {
        // The precision set names the alternation alone, so the empty alternation is the one
        // meaningful value passed; the other arguments are zeros and an empty text.
        IPtr<IServiceRessourceCoursDirect> service = ServiceDeListe<IServiceRessourceCoursDirect>(liste);
        for (uint32_t r : relations)
          service->ModifierPrecisionDeRelation(r, TypePrecisionsRelation{TypePrecisionRelation::cccAlternanceRelation},
                                               0, vide, 0, std::string());
      }
      const TCardinalDynArray precisions =
          produit->FSaisiePrecision->NumerosArticlesDAlternancePreciseeNumero(ANumeroAlternance);
      if (!precisions.empty())
        ServiceDeListe<IServiceSaisiePrecision>(liste)->ModifierAlternanceTableau(precisions, vide,
                                                                                  OOT_AnnulerSiErreur);
    }
    // This step is outside the product test because the links belong to the shared tables, which a
    // base has with or without a timetable.
    const TCardinalDynArray liens =
        FBaseXiDRV->FRelationAlternancePeriodeCalendrierCalendrier->NumerosArticlesDAlternanceNumero(ANumeroAlternance);
    if (!liens.empty())
      ServiceDeListe<IServiceRelationAlternancePeriodeCalendrierCalendrier>(liste)->SupprimerTableau(
          liens, OOT_AnnulerSiErreur);
    // Comes after the users and links have been dealt with, because the checked deletion refuses
    // an alternation that is still referred to.
    alternances->DetruireCS(ANumeroAlternance);
  });
}

void TServiceAlternance::ModifierCode(uint32_t ANumeroAlternance, const std::string& ACode) {
  // This service makes this extra check for the code only. The weeks go without it, and the
  // deletion of a link counts on that: it also writes the weeks of the empty alternation.
  VerifierModifiable(FBaseXiDRV->FAlternance, ANumeroAlternance);
  ModifierStandard(ANumeroAlternance, [&](TypeAlternance& a) { a.Code = TypeChaineCourte3(ACode); });
}

void TServiceAlternance::ModifierNumerateur(uint32_t ANumeroAlternance, uint32_t ANumerateur) {
  ModifierStandard(ANumeroAlternance, [&](TypeAlternance& a) { a.Numerateur = ANumerateur; });
}

void TServiceAlternance::ModifierChoixFrequence(uint32_t ANumeroAlternance, TypeChoixFrequencePlace AChoixFrequence) {
  ModifierStandard(ANumeroAlternance, [&](TypeAlternance& a) { a.ChoixFrequence = AChoixFrequence; });
}

// The given weeks replace the stored ones and are not added to them, so a caller must pass the
// complete set, as the deletion of a link does.
void TServiceAlternance::ModifierDomaineAlternance(uint32_t ANumeroAlternance,
                                                   const TypeDomaineHebdomadaire& ADomaineAlternance) {
  ModifierStandard(ANumeroAlternance, [&](TypeAlternance& a) {
    a.DomaineAlternance = TypeDomaine::DepuisDomaineHebdomadaire(ADomaineAlternance);
  });
}

// Deletes the alternations of weekly origin that nothing uses any more; ReinitialiserDeModele
// calls it as its last step.
void TServiceAlternance::SupprimerpourCalendrierhebdoInutilisees() {
  TXiAlternance* alternances = FBaseXiDRV->FAlternance;
  TXiRelationAlternancePeriodeCalendrierCalendrier* liens = FBaseXiDRV->FRelationAlternancePeriodeCalendrierCalendrier;
  TBaseXiZYV* produit = BaseProduitCalendriers(FBaseXiDRV);
  EnTransaction(CreerTransaction(false), [&] {
    TypeAlternance masque{};
    masque.OrigineCreation = OCalendriers::OCA_Expl_Hebdo;
    // The numbers are collected into an array before the loop, because each deletion changes the
    // table and index they come from.
    const TCardinalDynArray hebdomadaires =
        alternances->IndexParOrigineCreationSaufUtilisateur()->TrouverNumeros(masque, 1).ToArray();
    for (uint32_t alternance : hebdomadaires) {
      // A single link, in whatever calendar, is enough to keep the alternation.
      if (!liens->NumerosArticlesDAlternanceNumero(alternance).empty()) continue;
      // These are the three kinds of users that Supprimer would move to the empty alternation.
      // Testing them first means the sweep never takes an alternation away from a course, a
      // relation or a precision.
      if (produit && (!produit->FCours->NumerosArticlesDAlternanceNumero(alternance).empty() ||
                      !produit->FRelationCoursRessource->NumerosArticlesDAlternanceNumero(alternance).empty() ||
                      !produit->FSaisiePrecision->NumerosArticlesDAlternancePreciseeNumero(alternance).empty()))
        continue;
      Supprimer(alternance);
    }
  });
}

// --- national alternation codes -----------------------------------------------------------------------

// Only the creation: the record has no reference to check, and no transaction is opened.
void TServiceAlternanceGEP::CreerSurModele(TypeAlternanceGEP& AAlternanceGEP, uint32_t& ANumeroCree) {
  TXiAlternanceGEP* table = FBaseXiDRV->FAlternanceGEP;
  ANumeroCree = table->CreerCS(AAlternanceGEP);
  // The table answers 0 when it refuses the record; this turns the refusal into an exception, so a
  // caller never gets 0 as a number.
  if (ANumeroCree == 0) DeclencherCreationImpossible(table);
  // The record is read back so that the caller holds what the table stored, not just what it sent.
  AAlternanceGEP = table->Get(ANumeroCree);
}

void TServiceAlternanceGEP::ModifierNumerateur(uint32_t ANumeroAlternanceGEP, uint32_t ANumerateur) {
  ModifierStandard(ANumeroAlternanceGEP, [&](TypeAlternanceGEP& a) { a.Numerateur = ANumerateur; });
}

}  // namespace nv
