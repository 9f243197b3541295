/*
 * Creates, modifies and deletes calendar periods, and keeps in step what depends on them: the
 * links joining an alternation, a period and a calendar, the alternations' weeks, and the annual
 * courses. Reads go straight to the base's tables, while changes to other kinds of record go
 * through their own services, obtained from the proxy list. Operations that touch several records
 * run inside `EnTransaction`, and the larger ones call the smaller ones from within it. The two
 * school-year updates sit on top: they reset the weekly calendar first, then shift, cut, stretch,
 * detach or delete the remaining periods. The shift of the current year also needs a factory, held
 * in a file-level pointer, to be installed beforehand.
 */
#include "services/shared/service_periode_calendrier.h"

#include <algorithm>
#include <set>
#include <utility>

#include "core/date_heure.h"
#include "core/formatter.h"
#include "model/params/parametres_annee.h"
#include "model/params/parametres_grille.h"
#include "model/shared/genres_semaines.h"
#include "model/shared/service_drv_articles_vocabulaire.h"
#include "model/shared/service_drv_relation_calendrier.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/service_zyv_classes.h"
#include "model/timetable/service_zyv_cours.h"
#include "model/timetable/service_zyv_rencontre.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_rencontres.h"
#include "net/services/exceptions_services.h"
#include "net/services/interfaces_declarees.h"
#include "services/shared/internal/periode_calendrier_aides.h"

namespace nv {

NV_INTERFACE_INVOCABLE_DEFINITIONS(IServicePeriodeCalendrier)

namespace {

using internal::Choix;
using internal::Intervalle;
using internal::VerifierDomainesFrequences;
using OPeriodeCalendrier = TypeOptionOperationTableau;
using OA = TypeOrigineCreationAlternance;
using OP = TypeOrigineCreationPeriodeCalendrier;
using OR = TypeOrigineCreationRAPCC;
using F = TypeFrequencePlace;

// In `ModifierAlternance`, a calendar that answers with this value has no old alternation: there
// is no link to remove and no course to move from it.
constexpr uint32_t AucuneAlternance = TXiRelationAlternancePeriodeCalendrierCalendrier::AucuneAlternanceUnique;

// Null until `InstallerFabriqueDecalageAnneeScolaire` is called; the update of the current school
// year refuses to start while it is null.
TFabriqueDecalageAnneeScolaire GFabriqueDecalage = nullptr;

// Weeks received by `Creer`, `ModifierDomaine` and the colour update all pass through this one
// conversion. `ModifierDomaineAvecModificationAlternances` relies on that: it recognises the
// period it has just saved by comparing its stored weeks with its own converted value.
TypeDomaine Domaine(const TypeDomaineHebdomadaire& ASemaines) {
  return TypeDomaine::DepuisValeur(TypeDomaine::DepuisDomaineHebdomadaire(ASemaines).ValeurMasquee());
}
// True when nothing of a is left once b is taken away, so an empty a is included in any b. Weeks
// 3-4 are included in 1-10; weeks 9-11 are not, because 11 remains.
bool Inclus(const TypeDomaine& a, const TypeDomaine& b) { return (a - b).EstVide(); }

// The week kind of the courses that follow an annual alternation of that frequency choice.
TypeGenrePeriode GenreDeChoix(const TypeChoixFrequencePlace& AChoix) {
  // The choice must match exactly. A single QZ1 gives SemaineA, but QZ1 together with H matches
  // none of the three tests and ends as SemaineAB, as does H alone.
  if (AChoix == Choix({F::QZ1})) return TypeGenrePeriode::SemaineA;
  if (AChoix == Choix({F::QZ2})) return TypeGenrePeriode::SemaineB;
  if (AChoix == Choix({F::QZ1, F::QZ2})) return TypeGenrePeriode::SemaineQ;
  return TypeGenrePeriode::SemaineAB;
}

// The first date moved back to the grid's first day of the week, the last date forward to the day before it.
void RecalerDates(uint32_t APremierJour, TDateTime& APremiere, TDateTime& ADerniere) {
  // A grid value outside 1 to 7 is replaced by 2, so the loops below have a day they can reach.
  const int premier = APremierJour >= 1 && APremierJour <= 7 ? static_cast<int>(APremierJour) : 2;
  // The day before wraps round the week: a first day of 1 gives 7, a first day of 2 gives 1.
  const int veille = premier == 1 ? 7 : premier - 1;
  // Dates already on the right day do not move. With a first day of 2, a first date on day 5 goes
  // back three days, and a last date on day 5 goes forward three, through 6 and 7 to 1. Seven
  // tries cover a whole week, so the loops end in every case.
  for (int i = 0; i < 7 && JourDeLaSemaine(APremiere) != premier; ++i) APremiere -= 1;
  for (int i = 0; i < 7 && JourDeLaSemaine(ADerniere) != veille; ++i) ADerniere += 1;
}

}  // namespace

namespace internal {

// Both bounds are brought within 1 to `SemaineMax`, so callers may pass a computed bound: 0 to 5
// becomes 1 to 5.
TypeDomaine Intervalle(int a, int b) {
  TypeDomaine d;
  d.InclureIntervalle(std::max(a, 1), std::min(b, TypeDomaine::SemaineMax));
  return d;
}

// Both school-year updates call this before opening their transaction, so a list that is too short
// is refused with nothing changed. More than three domains are accepted.
void VerifierDomainesFrequences(const TDomaineDynArray& ADomaines) {
  if (ADomaines.size() < 3)
    throw EArgumentInvalide(FormaterMessage(MsgDomainesFrequencesIncomplets, {std::to_string(ADomaines.size())}));
}

TypeChoixFrequencePlace Choix(std::initializer_list<TypeFrequencePlace> AFrequences) {
  return TypeChoixFrequencePlace(AFrequences);
}

}  // namespace internal

// Returns the factory that was in place, so that a caller can put it back afterwards. Installing a
// null pointer makes the current-year update refuse again.
TFabriqueDecalageAnneeScolaire InstallerFabriqueDecalageAnneeScolaire(TFabriqueDecalageAnneeScolaire AFabrique) {
  return std::exchange(GFabriqueDecalage, AFabrique);
}

// All six ask for the modification right, including the two school-year updates, although these
// may also delete periods and create copies.
const TActionDeclaree TServicePeriodeCalendrier::Actions[6] = {
    {MethodeDe<IServicePeriodeCalendrier>("MettreAJourHebdoSelonFrequence"), TypeDroitDe::DE_Modifier},
    {MethodeDe<IServicePeriodeCalendrier>("ActualiserCouleurSurModificationCouleurFrequence"),
     TypeDroitDe::DE_Modifier},
    {MethodeDe<IServicePeriodeCalendrier>("ActualiserCouleurSurModificationCouleurFrequenceTableau"),
     TypeDroitDe::DE_Modifier},
    {MethodeDe<IServicePeriodeCalendrier>("MettreAJourLesPeriodesCalendrierSurModificationAnneeScolaireEnCours"),
     TypeDroitDe::DE_Modifier},
    {MethodeDe<IServicePeriodeCalendrier>("MettreAJourLesPeriodesCalendrierSurChangementAnneeScolaire"),
     TypeDroitDe::DE_Modifier},
    {MethodeDe<IServicePeriodeCalendrier>("DetacherDesAutresCalendriers"), TypeDroitDe::DE_Modifier}};

// --- the calendars and their periods -------------------------------------------------------------------

TCardinalDynArray TServicePeriodeCalendrier::CalendriersDePeriode(uint32_t APeriode) {
  // Links may carry calendar 0, meaning no calendar. It is removed here so that callers can read
  // an empty result as "in no calendar" and a size of one as "in a single calendar".
  TCardinalDynArray calendriers =
      FBaseXiDRV->FRelationAlternancePeriodeCalendrierCalendrier->NumerosCalendriersDePeriodeCalendrier(APeriode);
  std::erase(calendriers, 0u);
  return calendriers;
}

TCardinalDynArray TServicePeriodeCalendrier::CalendriersParRang() {
  TCardinalDynArray calendriers;
  TXiCalendrier* table = FBaseXiDRV->FCalendrier;
  // Ranks start at 1 and the walk stops at the first rank that answers 0. The result is a separate
  // list, which lets a caller delete calendars while going through it without being disturbed by
  // ranks that change.
  for (uint32_t rang = 1; uint32_t c = table->NumeroDuCalendrierDeRang(rang); ++rang) calendriers.push_back(c);
  return calendriers;
}

// --- the standard operations ----------------------------------------------------------------------------

void TServicePeriodeCalendrier::CreerSurModele(TypePeriodeCalendrier& APeriodeCalendrier, uint32_t ANumeroCalendrier,
                                               uint32_t& ANumeroCree) {
  // Calendar 0 has to pass this check: it means a period created without a link, which is how
  // `DetacherDesAutresCalendriers` creates its copy.
  TXi::VerifierReference(FBaseXiDRV->FCalendrier, ANumeroCalendrier, true);
  EnTransaction([&] {
    ANumeroCree = CreerSurModeleStandard(APeriodeCalendrier);
    // The period joins the calendar through a link bearing the empty alternation;
    // `ModifierAlternance` can give it a real one later. Creation and link share the transaction,
    // so a refused link does not leave a period behind.
    if (ANumeroCalendrier != 0) {
      uint32_t lien = 0;
      ServiceDeListe<IServiceRelationAlternancePeriodeCalendrierCalendrier>(ListeProxies())
          ->Creer(OR::OCRAPCC_Pre_AltVidePeriode, FBaseXiDRV->FAlternance->NumeroArticleVide(), ANumeroCree,
                  ANumeroCalendrier, lien);
    }
  });
}

void TServicePeriodeCalendrier::Creer(TypeOrigineCreationPeriodeCalendrier AOrigineCreation,
                                      const std::string& ALibelle, const TypeDomaineHebdomadaire& ADomaine,
                                      uint32_t ANumeroCalendrier, uint32_t& ANumeroCree) {
  TXi::VerifierReference(FBaseXiDRV->FCalendrier, ANumeroCalendrier, true);
  EnTransaction([&] {
    // Only these three fields are set here; the others keep what `CreerStandard` gives them.
    ANumeroCree = CreerStandard([&](TypePeriodeCalendrier& p) {
      p.OrigineCreation = AOrigineCreation;
      p.Libelle = ALibelle;
      p.DomainePeriode = Domaine(ADomaine);
    });
    // Same link as in `CreerSurModele`, with the empty alternation, and none for calendar 0.
    if (ANumeroCalendrier != 0) {
      uint32_t lien = 0;
      ServiceDeListe<IServiceRelationAlternancePeriodeCalendrierCalendrier>(ListeProxies())
          ->Creer(OR::OCRAPCC_Pre_AltVidePeriode, FBaseXiDRV->FAlternance->NumeroArticleVide(), ANumeroCree,
                  ANumeroCalendrier, lien);
    }
  });
}

void TServicePeriodeCalendrier::Supprimer(uint32_t ANumeroPeriodeCalendrier) {
  TXiPeriodeCalendrier* periodes = FBaseXiDRV->FPeriodeCalendrier;
  TXiRelationAlternancePeriodeCalendrierCalendrier* liens = FBaseXiDRV->FRelationAlternancePeriodeCalendrierCalendrier;
  TXi::VerifierReference(periodes, ANumeroPeriodeCalendrier, false);
  // Both checks come before the transaction, so a refusal here happens before any session or link
  // has been touched.
  VerifierSupprimable(periodes, ANumeroPeriodeCalendrier);
  EnTransaction([&] {
    // Sessions placed on this period are moved to the whole-year period before the record is
    // destroyed, so they do not keep pointing to it.
    const TCardinalDynArray sessions =
        BaseXiZYV()->FSessionRencontre->NumerosArticlesDePeriodeCalendrierNumero(ANumeroPeriodeCalendrier);
    if (!sessions.empty())
      ServiceDeListe<IServiceSessionRencontre>(ListeProxies())
          ->ModifierPeriodeCalendrierTableau(sessions, periodes->NumeroAnneeComplete(),
                                             OPeriodeCalendrier::OOT_AnnulerSiErreur);
    const TCardinalDynArray liensPeriode = liens->NumerosArticlesDePeriodeCalendrierNumero(ANumeroPeriodeCalendrier);
    if (!liensPeriode.empty()) {
      std::set<uint32_t> alternances;
      // The alternations are noted before the links go, since the links are what name them. The
      // set keeps each number once, even when an alternation is linked to the period in several
      // calendars.
      for (uint32_t lien : liensPeriode) alternances.insert(liens->Get(lien).NumeroAlternance);
      ServiceDeListe<IServiceRelationAlternancePeriodeCalendrierCalendrier>(ListeProxies())
          ->SupprimerTableau(liensPeriode, OPeriodeCalendrier::OOT_AnnulerSiErreur);
      // Has to follow the removal of the links: `RetablirAlternanceAnnuelle` acts only on
      // alternations whose domain is empty by then and leaves the others as they are.
      RetablirAlternancesAnnuellesTableau(TCardinalDynArray(alternances.begin(), alternances.end()),
                                          OPeriodeCalendrier::OOT_AnnulerSiErreur);
    }
    // Last step, once the sessions and links found above no longer refer to the period.
    periodes->DetruireCS(ANumeroPeriodeCalendrier);
  });
}

void TServicePeriodeCalendrier::ModifierOrigineCreation(uint32_t ANumeroPeriodeCalendrier,
                                                        TypeOrigineCreationPeriodeCalendrier AOrigineCreation) {
  ModifierStandard(ANumeroPeriodeCalendrier, [&](TypePeriodeCalendrier& p) { p.OrigineCreation = AOrigineCreation; });
}
void TServicePeriodeCalendrier::ModifierLibelle(uint32_t ANumeroPeriodeCalendrier, const std::string& ALibelle) {
  ModifierStandard(ANumeroPeriodeCalendrier, [&](TypePeriodeCalendrier& p) { p.Libelle = ALibelle; });
}
void TServicePeriodeCalendrier::ModifierDomaine(uint32_t ANumeroPeriodeCalendrier,
                                                const TypeDomaineHebdomadaire& ADomaine) {
  // Changes the period's weeks alone. `ModifierDomaineAvecModificationAlternances` is the method
  // that also brings the linked alternations and their courses along.
  ModifierStandard(ANumeroPeriodeCalendrier, [&](TypePeriodeCalendrier& p) { p.DomainePeriode = Domaine(ADomaine); });
}
void TServicePeriodeCalendrier::ModifierAbreviation(uint32_t ANumeroPeriodeCalendrier,
                                                    const std::string& AAbreviation) {
  ModifierStandard(ANumeroPeriodeCalendrier, [&](TypePeriodeCalendrier& p) { p.Abreviation = AAbreviation; });
}
void TServicePeriodeCalendrier::ModifierLibelleRacine(uint32_t ANumeroPeriodeCalendrier,
                                                      const std::string& ALibelleRacine) {
  ModifierStandard(ANumeroPeriodeCalendrier, [&](TypePeriodeCalendrier& p) { p.LibelleRacine = ALibelleRacine; });
}
void TServicePeriodeCalendrier::ModifierCouleur(uint32_t ANumeroPeriodeCalendrier, TColor ACouleur) {
  ModifierStandard(ANumeroPeriodeCalendrier, [&](TypePeriodeCalendrier& p) { p.Couleur = ACouleur; });
}
void TServicePeriodeCalendrier::ModifierEstCloturee(uint32_t ANumeroPeriodeCalendrier, bool AEstCloturee) {
  ModifierStandard(ANumeroPeriodeCalendrier, [&](TypePeriodeCalendrier& p) { p.EstCloturee = AEstCloturee; });
}
void TServicePeriodeCalendrier::ActualiserCouleurSurModificationCouleurFrequence(
    uint32_t ANumeroPeriodeCalendrier, const TypeDomaineHebdomadaire& ADomaineFrequence, TColor AAncienneCouleur,
    TColor ANouvelleCouleur) {
  TXiPeriodeCalendrier* periodes = FBaseXiDRV->FPeriodeCalendrier;
  VerifierModifiable(periodes, ANumeroPeriodeCalendrier);
  const TypePeriodeCalendrier periode = periodes->Get(ANumeroPeriodeCalendrier);
  // The new colour is applied only if all the period's weeks lie within the frequency's weeks and
  // it still has the old colour, so a period coloured differently keeps its own. For a frequency
  // on weeks 1-20, a period on 5-10 follows and one on 15-25 does not.
  if (Inclus(periode.DomainePeriode, Domaine(ADomaineFrequence)) && periode.Couleur == AAncienneCouleur)
    ModifierCouleur(ANumeroPeriodeCalendrier, ANouvelleCouleur);
}

// --- the annual alternations and the annual courses ------------------------------------------------------

void TServicePeriodeCalendrier::RetablirAlternanceAnnuelle(uint32_t ANumeroAlternance) {
  TXiAlternance* alternances = FBaseXiDRV->FAlternance;
  const TypeAlternance alternance = alternances->Get(ANumeroAlternance);
  // An alternation that still has weeks is left alone. This also makes a second call harmless,
  // because the first one gives the alternation the full domain.
  if (!alternance.DomaineAlternance.EstVide()) return;
  const std::string code = alternance.Code;
  TypeChoixFrequencePlace choix;
  // Only these four codes are restored, each with its own frequency choice; an alternation with
  // any other code keeps its empty domain and the method ends without a change.
  if (code == "H")
    choix = Choix({F::H});
  else if (code == "Q")
    choix = Choix({F::QZ1, F::QZ2});
  else if (code == "Q1")
    choix = Choix({F::QZ1});
  else if (code == "Q2")
    choix = Choix({F::QZ2});
  else
    return;
  TXiRelationAlternancePeriodeCalendrierCalendrier* liens = FBaseXiDRV->FRelationAlternancePeriodeCalendrierCalendrier;
  const uint32_t annee = FBaseXiDRV->FPeriodeCalendrier->NumeroAnneeComplete();
  EnTransaction([&] {
    IPtr<IServiceAlternance> service = ServiceDeListe<IServiceAlternance>(ListeProxies());
    service->ModifierDomaineAlternance(ANumeroAlternance, TypeDomaine::DomainePlein().EnDomaineHebdomadaire());
    service->ModifierChoixFrequence(ANumeroAlternance, choix);
    IPtr<IServiceRelationAlternancePeriodeCalendrierCalendrier> lien =
        ServiceDeListe<IServiceRelationAlternancePeriodeCalendrierCalendrier>(ListeProxies());
    TCardinalDynArray calendriers = CalendriersParRang();
    // Calendar 0 is put in front so that the alternation also gets its whole-year link outside any
    // calendar. `ModifierAlternance` removes that link when the alternation is given to a shorter
    // period.
    calendriers.insert(calendriers.begin(), 0u);
    for (uint32_t calendrier : calendriers) {
      // A link that already exists is kept, so restoring does not create a second one for the same
      // alternation, period and calendar.
      if (liens->NumeroArticleDAlternanceDePeriodeCalendrierEtDeCalendrier(ANumeroAlternance, annee, calendrier) != 0)
        continue;
      uint32_t cree = 0;
      lien->Creer(OR::OCRAPCC_Expl_AltAnnuellesPeAnnuelle, ANumeroAlternance, annee, calendrier, cree);
    }
  });
}

IPtr<IResultat> TServicePeriodeCalendrier::RetablirAlternancesAnnuellesTableau(const TCardinalDynArray& AAlternances,
                                                                               TypeOptionOperationTableau AOption) {
  return OperationTableau(TypeOperationTableau::Modification, FBaseXiDRV->FAlternance, AAlternances, AOption,
                          [this](uint32_t n) {
                            // A failure shows as an exception, which `OperationTableau` handles
                            // according to the option; there is no partial result to return, hence
                            // the empty pointer.
                            RetablirAlternanceAnnuelle(n);
                            return IPtr<IResultat>();
                          });
}

void TServicePeriodeCalendrier::DeplacerCoursAnnuelsDAlternance(uint32_t ACalendrier, const TypeDomaine& ADomaine,
                                                                uint32_t ADe, uint32_t AVers) {
  TXiCours* cours = BaseXiZYV()->FCours;
  TCardinalDynArray deplaces;
  for (uint32_t n : cours->ListeCoursAnnuels().ToArray()) {
    const TypeCours& c = cours->Get(n);
    // All three must match, and the course's weeks must equal the given domain exactly. Callers
    // therefore pass the alternation's domain as it was before their own change; with the new one
    // the courses would not be found.
    if (c.NumeroCalendrier == ACalendrier && c.DomainePotentiel == ADomaine && c.NumeroAlternance == ADe)
      deplaces.push_back(n);
  }
  // The numbers are collected first and the courses modified afterwards, so no reference obtained
  // from `Get` is in use while the service writes to the table.
  if (deplaces.empty()) return;
  IPtr<IServiceCours> service = ServiceDeListe<IServiceCours>(ListeProxies());
  // The course leaves with the full domain, whatever weeks it had under the old alternation.
  for (uint32_t n : deplaces) service->ModifierAlternance(n, AVers, TypeDomaine::DomainePlein());
}

void TServicePeriodeCalendrier::RattacherCoursAutomatiquesAAlternanceAnnuelle(uint32_t AAlternance) {
  TXiCours* cours = BaseXiZYV()->FCours;
  const uint32_t vide = FBaseXiDRV->FAlternance->NumeroArticleVide();
  // Reads the frequency choice as it stands now, so `RetablirAlternanceAnnuelle` must have run
  // first. A choice of QZ1 alone gives SemaineA, and only courses of that kind are then picked up.
  const TypeGenrePeriode genre = GenreDeChoix(FBaseXiDRV->FAlternance->Get(AAlternance).ChoixFrequence);
  TCardinalDynArray rattaches;
  for (uint32_t n : cours->ListeCoursAnnuels().ToArray()) {
    const TypeCours& c = cours->Get(n);
    // The opposite of `DeplacerCoursAnnuelsDAlternance`: courses on the empty alternation and the
    // full domain return to an annual one, provided their alternation is automatic. Courses whose
    // alternation is not automatic stay where they are.
    if (c.NumeroAlternance == vide && c.DomainePotentiel == TypeDomaine::DomainePlein() && c.AlternanceAutomatique &&
        c.Periode == genre)
      rattaches.push_back(n);
  }
  if (rattaches.empty()) return;
  IPtr<IServiceCours> service = ServiceDeListe<IServiceCours>(ListeProxies());
  for (uint32_t n : rattaches) service->ModifierAlternance(n, AAlternance, TypeDomaine::DomainePlein());
}

// --- a period's alternation ---------------------------------------------------------------------------------

void TServicePeriodeCalendrier::ModifierAlternance(uint32_t ANumeroPeriodeCalendrier, uint32_t ANumeroAlternance) {
  TXiPeriodeCalendrier* periodes = FBaseXiDRV->FPeriodeCalendrier;
  TXiAlternance* alternances = FBaseXiDRV->FAlternance;
  TXiRelationAlternancePeriodeCalendrierCalendrier* liens = FBaseXiDRV->FRelationAlternancePeriodeCalendrierCalendrier;
  VerifierModifiable(periodes, ANumeroPeriodeCalendrier);
  // Copied before the transaction: these weeks decide below which links stay, which courses move
  // and which domain the new alternation receives.
  const TypeDomaine domaine = periodes->Get(ANumeroPeriodeCalendrier).DomainePeriode;
  const uint32_t vide = alternances->NumeroArticleVide();
  const uint32_t a = ANumeroAlternance;
  EnTransaction([&] {
    IPtr<IServiceRelationAlternancePeriodeCalendrierCalendrier> serviceLiens =
        ServiceDeListe<IServiceRelationAlternancePeriodeCalendrierCalendrier>(ListeProxies());
    IPtr<IServiceAlternance> serviceAlternances = ServiceDeListe<IServiceAlternance>(ListeProxies());
    for (uint32_t c : liens->NumerosCalendriersDePeriodeCalendrier(ANumeroPeriodeCalendrier)) {
      const uint32_t o = liens->NumeroAlternanceDePeriodeCalendrierDansCalendrier(ANumeroPeriodeCalendrier, c);
      // The calendar already has the requested alternation for this period, so its links and
      // courses are left untouched.
      if (o == a) continue;
      if (o != AucuneAlternance) {
        const uint32_t lien =
            liens->NumeroArticleDAlternanceDePeriodeCalendrierEtDeCalendrier(o, ANumeroPeriodeCalendrier, c);
        // The old link goes only if the old alternation covers exactly this period's weeks. If it
        // spans more, for instance 1-20 for a period on 1-10, the link stays.
        if (lien != 0 && liens->DomaineDeLAlternance(o) == domaine) serviceLiens->Supprimer(lien);
        RetablirAlternanceAnnuelle(o);
        // Tested after the restoration, which may just have made the old alternation annual again;
        // automatic courses of the matching week kind can then return to it.
        if (alternances->EstAlternanceStdAnnuelle(o)) RattacherCoursAutomatiquesAAlternanceAnnuelle(o);
      }
      // False both for the empty alternation and for a number that does not exist. The two cases
      // part again at the end of the loop, where courses move to the empty alternation but not to
      // an unknown number.
      const bool existe = a != vide && alternances->Existe(a);
      if (existe) {
        // Links on calendar 0 stay only when the period covers the whole year; for a shorter one
        // they are removed before the alternation takes its weeks.
        if (!(domaine == TypeDomaine::DomainePlein())) {
          const TCardinalDynArray horsCalendrier = liens->NumerosArticlesDAlternanceEtDeCalendrier(a, 0);
          if (!horsCalendrier.empty())
            serviceLiens->SupprimerTableau(horsCalendrier, OPeriodeCalendrier::OOT_AnnulerSiErreur);
        }
        // An alternation has a single domain for all calendars, so in each calendar its linked
        // periods must together cover exactly the new weeks. If it is linked to 1-10 and 11-20 and
        // is now given to 1-10, the union 1-20 differs: both links go and the courses move to the
        // empty alternation.
        for (uint32_t c2 : CalendriersParRang()) {
          const TCardinalDynArray liensA = liens->NumerosArticlesDAlternanceEtDeCalendrier(a, c2);
          if (liensA.empty()) continue;
          TypeDomaine couverts;
          for (uint32_t l : liensA)
            couverts = couverts + periodes->Get(liens->Get(l).NumeroPeriodeCalendrier).DomainePeriode;
          if (couverts == domaine) continue;
          // Read before the links are removed, because the courses are found by the domain they
          // were given under this alternation.
          const TypeDomaine domaineA = alternances->Get(a).DomaineAlternance;
          serviceLiens->SupprimerTableau(liensA, OPeriodeCalendrier::OOT_AnnulerSiErreur);
          DeplacerCoursAnnuelsDAlternance(c2, domaineA, a, vide);
        }
        if (!(alternances->Get(a).DomaineAlternance == domaine))
          serviceAlternances->ModifierDomaineAlternance(a, domaine.EnDomaineHebdomadaire());
        serviceAlternances->ModifierChoixFrequence(a, Choix({F::H}));
        // The link may already be there, having survived the loop above because its weeks matched;
        // it is then kept as it is.
        if (liens->NumeroArticleDAlternanceDePeriodeCalendrierEtDeCalendrier(a, ANumeroPeriodeCalendrier, c) == 0) {
          uint32_t cree = 0;
          serviceLiens->Creer(OR::OCRAPCC_Utilisateur, a, ANumeroPeriodeCalendrier, c, cree);
        }
      }
      // Comes last, when the new alternation already has its weeks, frequency and link. Only
      // courses of this calendar whose weeks equal the period's follow.
      if (o != AucuneAlternance && (a == vide || existe)) DeplacerCoursAnnuelsDAlternance(c, domaine, o, a);
    }
  });
}

// --- a period's weeks with the alternations that cover them ---------------------------------------------

namespace {

// Every run of consecutive weeks of AUnion keeps its bounds between the old weeks and the new ones: at
// a bound, both hold the week and agree on the week beyond it, or neither holds it.
bool BornesConservees(const TypeDomaine& AUnion, const TypeDomaine& AAncien, const TypeDomaine& ANouveau) {
  // One bound of a run, given as the week at the bound and the week just beyond it.
  auto borne = [&](int ASemaine, int AAuDela) {
    const bool a = AAncien.Contient(ASemaine), n = ANouveau.Contient(ASemaine);
    if (!a && !n) return true;
    return a && n && AAncien.Contient(AAuDela) == ANouveau.Contient(AAuDela);
  };
  // Only the outer bounds count; limits inside a run may move. With periods on 1-10 and 11-20 the
  // run is 1-20: moving the first to 1-8 passes, since week 1 is kept and neither version holds
  // week 20. Moving it to 2-10 fails, since week 1 is lost.
  for (int s = 1; s <= TypeDomaine::SemaineMax; ++s) {
    if (!AUnion.Contient(s)) continue;
    int e = s;
    while (AUnion.Contient(e + 1)) ++e;
    if (!borne(s, s - 1) || !borne(e, e + 1)) return false;
    // Jumps to the end of the run, so that the next turn looks for a new run after it.
    s = e;
  }
  return true;
}

}  // namespace

void TServicePeriodeCalendrier::ModifierDomaineAvecModificationAlternances(uint32_t ANumeroPeriodeCalendrier,
                                                                           const TypeDomaineHebdomadaire& ADomaine) {
  TXiPeriodeCalendrier* periodes = FBaseXiDRV->FPeriodeCalendrier;
  TXiAlternance* alternances = FBaseXiDRV->FAlternance;
  TXiCalendrier* calendriers = FBaseXiDRV->FCalendrier;
  TXiRelationAlternancePeriodeCalendrierCalendrier* liens = FBaseXiDRV->FRelationAlternancePeriodeCalendrierCalendrier;
  const TypeDomaine nouveau = Domaine(ADomaine);
  EnTransaction([&] {
    // Must be read before `ModifierDomaine` overwrites it: the old weeks are needed for the union,
    // the bounds and the new alternation domain.
    const TypeDomaine ancien = periodes->Get(ANumeroPeriodeCalendrier).DomainePeriode;
    const uint32_t vide = alternances->NumeroArticleVide();
    ModifierDomaine(ANumeroPeriodeCalendrier, ADomaine);
    IPtr<IServiceAlternance> serviceAlternances = ServiceDeListe<IServiceAlternance>(ListeProxies());
    for (uint32_t l : liens->NumerosArticlesDePeriodeCalendrierNumero(ANumeroPeriodeCalendrier)) {
      // The list was taken before the loop, and the loop itself deletes links, so each one is
      // checked again before being read.
      if (!liens->Existe(l)) continue;
      const TypeRelationAlternancePeriodeCalendrierCalendrier relation = liens->Get(l);
      const uint32_t a = relation.NumeroAlternance, c = relation.NumeroCalendrier;
      if (a == vide) continue;
      TypeDomaine couverts;
      for (uint32_t autre : liens->NumerosArticlesDAlternanceEtDeCalendrier(a, c)) {
        const TypeDomaine d = periodes->Get(liens->Get(autre).NumeroPeriodeCalendrier).DomainePeriode;
        // Rebuilds the weeks the alternation covered before the change. The period is already
        // saved with its new weeks, so a linked period with those weeks is counted with the old
        // ones.
        couverts = couverts + (d == nouveau ? ancien : d);
      }
      // The new weeks stay within what the alternation already covered and its outer bounds hold,
      // so the alternation keeps its domain and its link.
      if (Inclus(nouveau, couverts) && BornesConservees(couverts, ancien, nouveau)) continue;
      const TypeDomaine domaineA = alternances->Get(a).DomaineAlternance;
      uint32_t voisin = 0;
      if (c != 0 && calendriers->Existe(c))
        voisin = calendriers->NumeroDuCalendrierDeRang(1 + (calendriers->RangDuCalendrierOuZero(c) & 1));
      // The alternation is also used in that other calendar, where changing its domain would be
      // felt too. It is therefore left intact, and here the link is cut and the courses go to the
      // empty alternation.
      if (voisin != 0 && liens->NombreDePeriodesCalendrierDAlternanceDansCalendrier(a, voisin) > 0) {
        ServiceDeListe<IServiceRelationAlternancePeriodeCalendrierCalendrier>(ListeProxies())->Supprimer(l);
        DeplacerCoursAnnuelsDAlternance(c, domaineA, a, vide);
      } else {
        // The old weeks are taken out before the new ones are added. A domain of 1-20 whose period
        // goes from 11-20 to 11-25 becomes 1-10, then 1-25.
        serviceAlternances->ModifierDomaineAlternance(a, ((domaineA - ancien) + nouveau).EnDomaineHebdomadaire());
      }
    }
  });
}

// --- detaching ------------------------------------------------------------------------------------------

void TServicePeriodeCalendrier::DetacherDesAutresCalendriers(uint32_t ANumeroPeriodeCalendrier,
                                                             uint32_t ANumeroCalendrierDeReference) {
  TXiPeriodeCalendrier* periodes = FBaseXiDRV->FPeriodeCalendrier;
  TXiRelationAlternancePeriodeCalendrierCalendrier* liens = FBaseXiDRV->FRelationAlternancePeriodeCalendrierCalendrier;
  TCardinalDynArray autres = CalendriersDePeriode(ANumeroPeriodeCalendrier);
  // `std::erase` answers 0 when the period is not in the reference calendar. In that case, or when
  // it is in no other calendar, there is nothing to separate and no copy is made.
  if (std::erase(autres, ANumeroCalendrierDeReference) == 0 || autres.empty()) return;
  TypePeriodeCalendrier copie = periodes->Get(ANumeroPeriodeCalendrier);
  // The copy's label: the period's, then "_1", "_2"... as long as a period of these weeks bears it.
  TypeChaineCourte25 libelle = copie.Libelle;
  // Each suffix is added to the label tried just before: "Trim" gives "Trim_1" and, if that is
  // taken for these weeks, "Trim_1_2".
  for (uint32_t compteur = 1;; ++compteur) {
    const TypeChaineCourte25 suivant(static_cast<std::string>(libelle) + "_" + std::to_string(compteur));
    // A label that stays the same after the suffix is added has no room left. Without this exit
    // the loop would try the same taken label for ever; the exception comes before the copy is
    // created.
    if (suivant.VersChaine() == libelle.VersChaine())
      throw EOperationNonApplicable(FormaterMessage(MsgAucunLibelleLibre, {copie.Libelle.VersChaine()}));
    libelle = suivant;
    if (periodes->NumeroDeDomaineEtLibelle(copie.DomainePeriode, libelle) == 0) break;
  }
  copie.Libelle = libelle;
  copie.Ident = 0;  // a record of its own
  uint32_t numeroCopie = 0;
  // Created without a calendar because it needs no new link: the existing links are pointed to it
  // below and so keep their alternations.
  CreerSurModele(copie, 0, numeroCopie);
  IPtr<IServiceRelationAlternancePeriodeCalendrierCalendrier> serviceLiens =
      ServiceDeListe<IServiceRelationAlternancePeriodeCalendrierCalendrier>(ListeProxies());
  // The reference calendar keeps the original period, and the other calendars now share the copy.
  for (uint32_t c : autres) {
    const TCardinalDynArray liensC =
        liens->NumerosArticlesDePeriodeCalendrierEtDeCalendrier(ANumeroPeriodeCalendrier, c);
    if (!liensC.empty())
      serviceLiens->ModifierPeriodeCalendrierTableau(liensC, numeroCopie, OPeriodeCalendrier::OOT_AnnulerSiErreur);
  }
}

// --- the moves of the school year ---------------------------------------------------------------------------

void TServicePeriodeCalendrier::ReinitialiserCalendrierHebdomadaire(TDateTime APremiereDate, TDateTime ADerniereDate,
                                                                    const TDomaineDynArray& ADomaines) {
  // Without a calendar of the weekly model there is nothing to reset, and the dates and domains
  // are not used.
  if (FBaseXiDRV->FCalendrier->NumeroCalendrierDeModele(TypeModeleCalendrier::Hebdomadaire) == 0) return;
  // Changes the local copies of the dates, so that the calendar is rebuilt on whole weeks of the
  // grid.
  RecalerDates(FBaseXiDRV->FParametresGrille->PremierJourSemaine(), APremiereDate, ADerniereDate);
  ServiceDeListe<IServiceCalendrier>(ListeProxies())
      ->ReinitialiserDeModele(TypeModeleCalendrier::Hebdomadaire, APremiereDate, ADerniereDate, ADomaines);
}

void TServicePeriodeCalendrier::MettreAJourLesPeriodesCalendrierSurModificationAnneeScolaireEnCours(
    int32_t ASemaineDebutAnnee, int32_t ASemaineFinAnnee, int32_t AAncienneSemaineFinAnnee,
    TDateTime ANouvellePremiereDate, TDateTime ANouvelleDerniereDate, const TDomaineDynArray& ADomainesFrequences) {
  VerifierDomainesFrequences(ADomainesFrequences);
  if (!GFabriqueDecalage) throw EOperationNonApplicable(MsgDecalageNonInstalle);
  // A single object shifts periods and alternations alike, so both move by the same rule. Its
  // third argument is the number of weeks before the new first one: a year starting at week 3
  // passes 2.
  std::unique_ptr<IDecalageAnneeScolaire> decalage =
      GFabriqueDecalage(true, AAncienneSemaineFinAnnee, ASemaineDebutAnnee - 1, ASemaineFinAnnee);
  TXiPeriodeCalendrier* periodes = FBaseXiDRV->FPeriodeCalendrier;
  TXiAlternance* alternances = FBaseXiDRV->FAlternance;
  TXiRelationAlternancePeriodeCalendrierCalendrier* liens = FBaseXiDRV->FRelationAlternancePeriodeCalendrierCalendrier;
  EnTransaction([&] {
    ReinitialiserCalendrierHebdomadaire(ANouvellePremiereDate, ANouvelleDerniereDate, ADomainesFrequences);
    // Looked up after the reset, so that the number is that of the weekly calendar as it now
    // stands.
    const uint32_t hebdo = FBaseXiDRV->FCalendrier->NumeroCalendrierDeModele(TypeModeleCalendrier::Hebdomadaire);
    if (periodes->NombreArticles() > 1) {
      // The periods: shifted, or deleted when they fall outside the year.
      for (uint32_t p : periodes->NumerosArticles()) {
        // The loop itself deletes periods and creates copies, so each number is checked again
        // before use; the whole-year period is not shifted.
        if (!periodes->Existe(p) || p == periodes->NumeroAnneeComplete()) continue;
        const TCardinalDynArray calendriers = CalendriersDePeriode(p);
        const bool dansHebdo = hebdo != 0 && std::ranges::find(calendriers, hebdo) != calendriers.end();
        // Periods in no calendar are not shifted, nor are those in the weekly calendar alone,
        // which the reset above has dealt with.
        if (calendriers.empty() || (dansHebdo && calendriers.size() == 1)) continue;
        // The period is shared between the weekly calendar and others: the weekly one keeps it
        // unshifted, and the others receive a copy.
        if (dansHebdo) {
          DetacherDesAutresCalendriers(p, hebdo);
          continue;
        }
        TypeDomaine domaine = periodes->Get(p).DomainePeriode;
        // The local domain is shifted in place, so the value saved on success is already the new
        // one.
        if (decalage->DecalerDomaineSiPossible(domaine, true, false))
          ModifierDomaine(p, domaine.EnDomaineHebdomadaire());
        else
          Supprimer(p);
      }
      // The alternations: shifted, or left as they are when they fall outside the year.
      IPtr<IServiceAlternance> serviceAlternances = ServiceDeListe<IServiceAlternance>(ListeProxies());
      for (uint32_t a : alternances->NumerosArticles()) {
        if (!alternances->Existe(a)) continue;
        TypeDomaine domaine = alternances->Get(a).DomaineAlternance;
        // An empty domain has no weeks to move, and a full one still covers the year after the
        // shift.
        if (domaine.EstVide() || domaine == TypeDomaine::DomainePlein()) continue;
        // An alternation used by the weekly calendar keeps its domain and is reserved for that
        // calendar: its links elsewhere are removed instead of its weeks being shifted.
        if (hebdo != 0 && !liens->NumerosArticlesDAlternanceEtDeCalendrier(a, hebdo).empty()) {
          TCardinalDynArray ailleurs;
          for (uint32_t l : liens->NumerosArticlesDAlternanceNumero(a))
            if (liens->Get(l).NumeroCalendrier != hebdo) ailleurs.push_back(l);
          if (!ailleurs.empty())
            ServiceDeListe<IServiceRelationAlternancePeriodeCalendrierCalendrier>(ListeProxies())
                ->SupprimerTableau(ailleurs, OPeriodeCalendrier::OOT_AnnulerSiErreur);
          continue;
        }
        if (decalage->DecalerDomaineSiPossible(domaine, true, false))
          serviceAlternances->ModifierDomaineAlternance(a, domaine.EnDomaineHebdomadaire());
      }
    }
    // A calendar left with fewer than three periods (the whole year counted) lets the others go.
    for (uint32_t c : CalendriersParRang()) {
      // With the whole year counted, a calendar holding one other period has 2 and gives it up,
      // while one holding two others has 3 and keeps them.
      if (liens->NombrePeriodesCalendrierDeCalendrier(c, true) >= 3) continue;
      for (uint32_t p : liens->NumerosPeriodesCalendrierDeCalendrier(c, false))
        if (p != periodes->NumeroAnneeComplete())
          ServiceDeListe<IServiceRelationAlternancePeriodeCalendrierCalendrier>(ListeProxies())
              ->DetacherPeriodeCalendrierDuCalendrier(p, c);
    }
  });
}

void TServicePeriodeCalendrier::AjusterPeriodeSurChangementAnneeScolaire(uint32_t APeriode, uint32_t ANombreSemaines,
                                                                         uint32_t AAncienNombreSemaines) {
  TXiPeriodeCalendrier* periodes = FBaseXiDRV->FPeriodeCalendrier;
  TXiCalendrier* calendriers = FBaseXiDRV->FCalendrier;
  // The whole-year period is not adjusted, and neither is a period that belongs to no calendar.
  if (APeriode == periodes->NumeroAnneeComplete()) return;
  const TCardinalDynArray siens = CalendriersDePeriode(APeriode);
  if (siens.empty()) return;
  const uint32_t hebdo = calendriers->NumeroCalendrierDeModele(TypeModeleCalendrier::Hebdomadaire);
  // A period belonging to the weekly calendar alone was handled by the reset. If it is shared, the
  // weekly calendar keeps it and the others take a copy; in both cases its weeks are not adjusted
  // here.
  if (siens.size() == 1) {
    if (calendriers->Get(siens.front()).ModeleCalendrier == TypeModeleCalendrier::Hebdomadaire) return;
  } else if (hebdo != 0 && std::ranges::find(siens, hebdo) != siens.end()) {
    DetacherDesAutresCalendriers(APeriode, hebdo);
    return;
  }
  const TypeDomaine domaine = periodes->Get(APeriode).DomainePeriode;
  const int nouveau = static_cast<int>(ANombreSemaines), ancien = static_cast<int>(AAncienNombreSemaines);
  // A period that starts after the new last week has nothing left to keep: in a year of 30 weeks,
  // one starting at week 31 is deleted.
  if (domaine.PremiereSemaine() > nouveau) {
    Supprimer(APeriode);
    return;
  }
  // Every period that is kept and adjusted is reopened for the new year, even if its weeks do not
  // change.
  ModifierEstCloturee(APeriode, false);
  const int derniere = domaine.DerniereSemaine();
  // A period running past the new end is cut: 20-35 becomes 20-30 in a year of 30 weeks. One that
  // ended exactly with the old year is stretched: 21-30 becomes 21-34 when the year goes from 30
  // to 34 weeks. One ending at week 25 keeps its weeks.
  if (derniere > nouveau)
    ModifierDomaineAvecModificationAlternances(APeriode, (domaine * Intervalle(1, nouveau)).EnDomaineHebdomadaire());
  else if (derniere == ancien && nouveau > derniere)
    ModifierDomaineAvecModificationAlternances(APeriode,
                                               (domaine + Intervalle(derniere + 1, nouveau)).EnDomaineHebdomadaire());
}

void TServicePeriodeCalendrier::MettreAJourLesPeriodesCalendrierSurChangementAnneeScolaire(
    bool AConserverLesPeriodes, uint32_t ANombreSemaines, uint32_t AAncienNombreSemaines,
    TDateTime ANouvellePremiereDate, TDateTime ANouvelleDerniereDate, const TDomaineDynArray& ADomainesFrequences) {
  // Checked in both cases, although the domains, dates and week counts are used only when the
  // periods are kept.
  VerifierDomainesFrequences(ADomainesFrequences);
  TXiPeriodeCalendrier* periodes = FBaseXiDRV->FPeriodeCalendrier;
  TXiCalendrier* calendriers = FBaseXiDRV->FCalendrier;
  TXiRelationAlternancePeriodeCalendrierCalendrier* liens = FBaseXiDRV->FRelationAlternancePeriodeCalendrierCalendrier;
  EnTransaction([&] {
    if (AConserverLesPeriodes) {
      // Comes before the adjustment, which leaves the weekly calendar's own periods as this reset
      // has made them.
      ReinitialiserCalendrierHebdomadaire(ANouvellePremiereDate, ANouvelleDerniereDate, ADomainesFrequences);
      if (periodes->NombreArticles() > 1)
        for (uint32_t p : periodes->NumerosArticles())
          if (periodes->Existe(p)) AjusterPeriodeSurChangementAnneeScolaire(p, ANombreSemaines, AAncienNombreSemaines);
      for (uint32_t c : CalendriersParRang()) {
        // The weekly calendar keeps its periods however few they are; the other calendars follow
        // the same limit of three, whole year included, as the current-year update.
        if (calendriers->Get(c).ModeleCalendrier == TypeModeleCalendrier::Hebdomadaire ||
            liens->NombrePeriodesCalendrierDeCalendrier(c, true) >= 3)
          continue;
        for (uint32_t p : liens->NumerosPeriodesCalendrierDeCalendrier(c, false))
          if (p != periodes->NumeroAnneeComplete())
            ServiceDeListe<IServiceRelationAlternancePeriodeCalendrierCalendrier>(ListeProxies())
                ->DetacherPeriodeCalendrierDuCalendrier(p, c);
      }
    } else {
      IPtr<IServiceCalendrier> serviceCalendriers = ServiceDeListe<IServiceCalendrier>(ListeProxies());
      TXiClasse* classes = BaseXiZYV()->FClasse;
      // The list is complete before the first deletion, so ranks that change as calendars
      // disappear do not cause any to be skipped.
      for (uint32_t c : CalendriersParRang()) {
        serviceCalendriers->Supprimer(c);
        // Looked up after the deletion, so it finds just the classes that still carry the deleted
        // calendar's number; they are moved to calendar 0.
        const TCardinalDynArray restees = classes->NumerosArticlesDeCalendrierNumero(c);
        // Refused classes are passed over: the new year goes on without them.
        if (!restees.empty())
          ServiceDeListe<IServiceClasse>(ListeProxies())
              ->ModifierCalendrierTableau(restees, 0, OPeriodeCalendrier::OOT_ContinuerSiErreur);
      }
      // Called once, after all the calendars have been deleted, and gives 0 as the new calendar,
      // as for the classes above.
      ServiceDeListe<IServiceCours>(ListeProxies())->RemplacerCalendrier(0xFFFFFFFFu, 0);
    }
  });
}

}  // namespace nv
