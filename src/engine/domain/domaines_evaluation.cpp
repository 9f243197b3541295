// Evaluation parameters and week domains of a timetable base.
#include "engine/domain/domaines_evaluation.h"

#include <algorithm>
#include <utility>

#include "engine/domain/parcours_articles.h"
#include "kernel/liste_net_bases.h"
#include "model/params/parametres_annee.h"
#include "model/params/requetes_cours.h"
#include "model/params/requetes_domaines.h"
#include "model/params/requetes_ressource.h"
#include "model/shared/service_drv_parametres_annee.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/types_cours.h"

namespace nv {

namespace {

// These accessors can return null, so the functions below test the pointer before using it.
TParametresAnnee* Annee(TBaseXiZYV& ABase) { return ABase.FParametresAnnee; }
TRequetesDomaines* RequetesDomaines(TBaseXiZYV& ABase) { return ABase.FRequetesDomaines; }
TRequetesCours* RequetesCours(TBaseXiZYV& ABase) { return ABase.FRequetesCours; }

// Without year parameters the result is an empty domain. Weeks A, weeks B and H are then all
// empty, and CalculerSemainesJumelles finds no week to pair.
TypeDomaine Frequence(TBaseXiZYV& ABase, TypeFrequencePlace AFrequence) {
  TParametresAnnee* annee = Annee(ABase);
  return annee ? annee->DomainesFrequences()[static_cast<size_t>(AFrequence)] : TypeDomaine();
}

// A missing period table or an unknown number gives an empty domain, so each intersection made
// with it is empty too.
TypeDomaine DomaineDePeriode(TBaseXiZYV& ABase, uint32_t ANumeroPeriode) {
  const auto* periode = ABase.FPeriodeCalendrier ? ABase.FPeriodeCalendrier->GetArticle(ANumeroPeriode) : nullptr;
  return periode ? periode->FContenu.DomainePeriode : TypeDomaine();
}

// Zero without a calendar table, which keeps the rank loop of CalculerDomainesCalendriers from
// running and so from dereferencing FCalendrier.
uint32_t NombreCalendriers(TBaseXiZYV& ABase) { return ABase.FCalendrier ? ABase.FCalendrier->NombreArticles() : 0; }

// Reduces each period to its twinned weeks and keeps what remains when it does not touch both
// kinds of week. With A the odd weeks, B the even weeks and ADomaine {1, 2}, period {1, 3} leaves
// {1}, which is recorded for each of its calendars, while period {1, 2, 3, 4} leaves {1, 2} and is
// skipped.
void CalculerQuinzainesSansJumelles(TBaseXiZYV& ABase, TDomainesEvaluation& AEtat, const TypeDomaine& ADomaine) {
  AEtat.QuinzainesSansJumelles.clear();
  if (!ABase.FPeriodeCalendrier) return;
  const TypeDomaine semainesA = Frequence(ABase, TypeFrequencePlace::QZ1);
  const TypeDomaine semainesB = Frequence(ABase, TypeFrequencePlace::QZ2);
  for (uint32_t periode : ABase.FPeriodeCalendrier->NumerosArticles()) {
    const TypeDomaine v = DomaineDePeriode(ABase, periode) * ADomaine;
    // An empty remainder would pass the next test, since it meets neither A nor B, and would
    // create a record without weeks.
    if (v.EstVide()) continue;
    if (!(v * semainesA).EstVide() && !(v * semainesB).EstVide()) continue;
    if (!ABase.FRelationAlternancePeriodeCalendrierCalendrier) continue;
    for (uint32_t calendrier :
         ABase.FRelationAlternancePeriodeCalendrierCalendrier->NumerosCalendriersDePeriodeCalendrier(periode)) {
      // The search by calendar keeps one record per calendar: a further period of the same
      // calendar adds its weeks to the existing record. New records go to the end, so the numbers
      // of earlier ones do not move during the computation.
      auto it = std::find_if(AEtat.QuinzainesSansJumelles.begin(), AEtat.QuinzainesSansJumelles.end(),
                             [&](const TypeQuinzainesSansJumelles& q) { return q.NumeroCalendrier == calendrier; });
      if (it == AEtat.QuinzainesSansJumelles.end())
        AEtat.QuinzainesSansJumelles.push_back({calendrier, v});
      else
        it->DomaineQuinzainesSansJumelles = it->DomaineQuinzainesSansJumelles + v;
    }
  }
}

// Step 3 of the flag: one course against the period's weeks; the record is written back when it changes.
bool DansDomaineDeCours(TBaseXiZYV& ABase, uint32_t ANumeroCours, uint32_t ANumeroPeriode, const TypeDomaine& ADp) {
  // FCours must not be null here; DansDomaineContrePeriode checks it before calling.
  TXiCours& cours = *ABase.FCours;
  const auto* article = cours.GetArticle(ANumeroCours);
  if (!article) return false;
  // The record is changed on a copy and handed back through ModifierArticle, never edited in
  // place.
  TypeCours contenu = article->FContenu;
  TRequetesCours* requetes = RequetesCours(ABase);
  // Without the query object the answer is false, so a flag that was set gets cleared.
  bool dans = requetes && requetes->LeCoursNumeroEstDuCalendrierDeLaPeriodeNumero(ANumeroCours, ANumeroPeriode);
  // Belonging to the period's calendar is enough only for a course that is neither failed nor
  // waiting to be placed and has weeks in the period. Otherwise the potential weeks decide. For
  // period weeks 1 to 10 and DomaineCours {20}, a DomainePotentiel of {5, 20} gives true and one
  // of {20} gives false.
  if (dans && (contenu.Etat == TypeEtatCours::EnEchec || contenu.Etat == TypeEtatCours::APoser ||
               (contenu.DomaineCours * ADp).EstVide()))
    dans = !(contenu.DomainePotentiel * ADp).EstVide();
  if (contenu.DansDomaine != dans) {
    contenu.DansDomaine = dans;
    cours.ModifierArticle(ANumeroCours, contenu);
  }
  return dans;
}

// Works on a whole family: a son is replaced by its father, then the sons are evaluated before the
// father, whose flag may depend on theirs. A course without family is evaluated alone.
void DansDomaineContrePeriode(TBaseXiZYV& ABase, uint32_t ANumeroCours, uint32_t ANumeroPeriode) {
  if (!ABase.FCours) return;
  TXiCours& cours = *ABase.FCours;
  const auto* article = cours.GetArticle(ANumeroCours);
  // The status is tested on the course that was passed in, before any move to its father; the
  // father's own status is not looked at.
  if (!article || article->FContenu.StatutCours != TypeStatutCours::EnseignementNormal) return;
  uint32_t numero = ANumeroCours;
  if (article->FContenu.Parente == TypeParenteCours::CoursFils) {
    numero = article->FContenu.NumeroCoursPere;
    article = cours.GetArticle(numero);
    if (!article) return;
  }
  const TypeDomaine dp = DomaineDePeriode(ABase, ANumeroPeriode);
  if (article->FContenu.Parente != TypeParenteCours::CoursPere) {
    DansDomaineDeCours(ABase, numero, ANumeroPeriode, dp);
    return;
  }
  bool ou = false;
  // The call stands left of the "||" on purpose: with ou first, the evaluation would stop at the
  // first son found true and the flags of the remaining sons would not be updated.
  for (uint32_t fils : cours.NumerosArticlesDeCoursPereNumero(numero))
    if (fils != numero) ou = DansDomaineDeCours(ABase, fils, ANumeroPeriode, dp) || ou;
  // The father is read again after the sons' records may have been modified, rather than through
  // the pointer obtained before the loop.
  const auto* pere = cours.GetArticle(numero);
  // A placed father takes the OR of its sons' flags. A father that is not placed is evaluated on
  // its own weeks like any other course, and ou is not used.
  if (EstPlace(pere->FContenu.Etat)) {
    if (pere->FContenu.DansDomaine != ou) {
      TypeCours contenu = pere->FContenu;
      contenu.DansDomaine = ou;
      cours.ModifierArticle(numero, contenu);
    }
  } else {
    DansDomaineDeCours(ABase, numero, ANumeroPeriode, dp);
  }
}

}  // namespace

TDomainesEvaluation::TDomainesEvaluation()
    : DomainePeriodeCourante(TypeDomaine::DomainePlein()),
      DomainePeriodeChoisie(TypeDomaine::DomainePlein()),
      DomaineTravail(TypeDomaine::DomainePlein()),
      SemainesUtilisables(TypeDomaine::DomainePlein()) {
  // A default TypeDomaine is empty, so without these fills each calendar rank would start with no
  // week at all instead of no restriction.
  DomainesTraitementParCalendrier.fill(TypeDomaine::DomainePlein());
  DomainesPeriodeChoisieParCalendrier.fill(TypeDomaine::DomainePlein());
}

TDomainesEvaluation& DomainesEvaluation(TBaseXiZYV& ABase) {
  return *ABase.ObjetsTransactionnels().Singleton<TDomainesEvaluation>();
}

// Cuts the weeks of H into blocks, each made of the remaining weeks common to every period that
// holds the block's first week. With H = 1 to 4, A odd, B even and periods {1, 2} and {3, 4}, the
// blocks are {1, 2} and {3, 4}, giving twins 1-2 and 3-4. Without any period, all of H is one
// block and yields at most one pair.
void CalculerSemainesJumelles(TBaseXiZYV& ABase) {
  TDomainesEvaluation& etat = DomainesEvaluation(ABase);
  etat.DomaineSemainesJumelees = TypeDomaine();
  // The loop writes only one or two elements per block, so the other weeks keep this 0, meaning no
  // twin, and nothing survives from an earlier computation.
  etat.SemainesJumelles.fill(0);
  const TypeDomaine semainesA = Frequence(ABase, TypeFrequencePlace::QZ1);
  const TypeDomaine semainesB = Frequence(ABase, TypeFrequencePlace::QZ2);
  TypeDomaine reste = Frequence(ABase, TypeFrequencePlace::H) * TypeDomaine::DomainePlein();
  const std::vector<uint32_t> periodes =
      ABase.FPeriodeCalendrier ? ABase.FPeriodeCalendrier->NumerosArticles() : std::vector<uint32_t>();
  while (!reste.EstVide()) {
    const int w = reste.PremiereSemaine();
    TypeDomaine bloc = reste;
    for (uint32_t periode : periodes) {
      const TypeDomaine d = DomaineDePeriode(ABase, periode);
      // Only periods that contain w narrow the block; w itself therefore stays in it.
      if (d.Contient(w)) bloc = bloc * d;
    }
    // Weeks count from 1, so 0 can stand for "no such week in the block"; PremiereSemaine is asked
    // only of a domain that is not empty.
    const int a = (bloc * semainesA).EstVide() ? 0 : (bloc * semainesA).PremiereSemaine();
    const int b = (bloc * semainesB).EstVide() ? 0 : (bloc * semainesB).PremiereSemaine();
    // A week enters DomaineSemainesJumelees even when the block has no week of the other kind.
    if (a != 0) etat.DomaineSemainesJumelees.Inclure(a);
    if (b != 0) etat.DomaineSemainesJumelees.Inclure(b);
    if (a != 0 && b != 0) {
      etat.SemainesJumelles[a - 1] = static_cast<uint32_t>(b);
      etat.SemainesJumelles[b - 1] = static_cast<uint32_t>(a);
    } else {
      // Without a pair, the block's first week becomes its own twin: a block {5, 7} with both
      // weeks in A stores 5 for week 5 and leaves 7 at 0.
      etat.SemainesJumelles[w - 1] = static_cast<uint32_t>(w);
    }
    // The block always holds w, so the rest shrinks at every turn.
    reste = reste - bloc;
  }
  // Has to come last, because it cuts the periods by the twinned weeks completed by the loop.
  CalculerQuinzainesSansJumelles(ABase, etat, etat.DomaineSemainesJumelees);
}

// The number returned is a position in the current list, so it is valid only until the next
// CalculerSemainesJumelles.
void DomaineQuinzainesSansJumellesDuCalendrier(TBaseXiZYV& ABase, uint32_t ANumeroCalendrier, uint32_t& ANumeroArticle,
                                               TypeDomaine& ADomaine) {
  const TDomainesEvaluation& etat = DomainesEvaluation(ABase);
  ANumeroArticle = 0;
  ADomaine = TypeDomaine();
  for (size_t i = 0; i < etat.QuinzainesSansJumelles.size(); ++i)
    if (etat.QuinzainesSansJumelles[i].NumeroCalendrier == ANumeroCalendrier) {
      ANumeroArticle = static_cast<uint32_t>(i + 1);
      ADomaine = etat.QuinzainesSansJumelles[i].DomaineQuinzainesSansJumelles;
      return;
    }
}

// The result reflects the last CalculerSemainesJumelles; before any such computation the twinned
// weeks are empty and so is the answer.
TypeDomaine DomaineSemainesJumeleesDuCours(TBaseXiZYV& ABase, uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                           bool AModeAutomatique, bool ASaufDomaineCloture) {
  TRequetesCours* requetes = RequetesCours(ABase);
  if (!requetes) return TypeDomaine();
  return requetes->DomaineTraitementCoursNumero(ANumeroCours, ADomaine, AModeAutomatique, ASaufDomaineCloture) *
         DomainesEvaluation(ABase).DomaineSemainesJumelees;
}

void ModifierDomainesFrequences(TBaseXiZYV& ABase, const TypeDomaine& ADomaineH, const TypeDomaine& ADomaineQZ1,
                                const TypeDomaine& ADomaineQZ2) {
  IPtr<IServiceParametresAnnee> service = ABase.GetService<IServiceParametresAnnee>();
  const std::pair<TypeFrequencePlace, TypeDomaine> nouveaux[] = {{TypeFrequencePlace::H, ADomaineH},
                                                                 {TypeFrequencePlace::QZ1, ADomaineQZ1},
                                                                 {TypeFrequencePlace::QZ2, ADomaineQZ2}};
  // Each new domain is compared with the one in force, so an unchanged frequency causes no service
  // call.
  for (const auto& [frequence, domaine] : nouveaux)
    if (service && !(domaine == Frequence(ABase, frequence)))
      service->ModifierDomainesFrequences(frequence, domaine, false);
  // Reads the frequencies back from the year parameters, hence after the loop. It runs even when
  // nothing was changed.
  CalculerSemainesJumelles(ABase);
}

TypeDomaine DomaineCalendrierRessource(TBaseXiZYV* ABase, TypeGenreRessource AGenre, uint32_t ANumero) {
  if (!ABase) return TypeDomaine::DomainePlein();
  auto* ressources = ABase->FRequetesRessource;
  // A missing query object gives calendar 0 and a missing calendar table gives rank 0, so these
  // cases end on a valid element of the array.
  const uint32_t calendrier = ressources ? ressources->NumeroCalendrier(AGenre, ANumero) : 0;
  const uint32_t rang = ABase->FCalendrier ? ABase->FCalendrier->RangDuCalendrierOuZero(calendrier) : 0;
  const TDomainesEvaluation& etat = DomainesEvaluation(*ABase);
  // A rank above the stored ones has no domain of its own: the domain of rank 0.
  return etat.DomainesTraitementParCalendrier[rang <= RangMaxCalendrierDomaines ? rang : 0];
}

// Asks the query object for the domain at each call instead of reading the stored one as
// DomaineCalendrierRessource does. When a query object is missing the answer is empty, not full.
TypeDomaine DomaineTraitementCalendrierRessource(TBaseXiZYV& ABase, TypeGenreRessource AGenre, uint32_t ANumero,
                                                 const TypeDomaine& ADomaine, bool ASaufDomaineCloture) {
  auto* ressources = ABase.FRequetesRessource;
  TRequetesDomaines* domaines = RequetesDomaines(ABase);
  if (!ressources || !domaines) return TypeDomaine();
  return domaines->DomaineTraitementCalendrierNumero(ressources->NumeroCalendrier(AGenre, ANumero), ADomaine,
                                                     ASaufDomaineCloture);
}

// Touches only the processing domains; those of the period chosen for display keep their values.
void ReinitialiserDomainesCalendriers(TBaseXiZYV& ABase) {
  DomainesEvaluation(ABase).DomainesTraitementParCalendrier.fill(TypeDomaine::DomainePlein());
}

void ReinitialiserPeriodeCalendrier(TBaseXiZYV* ABase) {
  if (!ABase) return;
  TDomainesEvaluation& etat = DomainesEvaluation(*ABase);
  etat.DomainePeriodeCourante = TypeDomaine::DomainePlein();
  if (ABase->FPeriodeCalendrier) etat.NumeroPeriodeCourante = ABase->FPeriodeCalendrier->NumeroAnneeComplete();
  // Reads NumeroPeriodeCourante from the state, so the whole-year number must be set before this
  // call.
  RecalculerCoursDansDomaine(*ABase);
  if (TRequetesDomaines* domaines = RequetesDomaines(*ABase)) domaines->InitialiserDomainesClotures();
  ReinitialiserDomainesCalendriers(*ABase);
}

// Uses DomainePeriodeCourante, so the current period must be set first. With current weeks 1 to 10
// and closures {3, 4} for rank 1 and {4, 5} for rank 2, rank 1 starts from {1, 2, 5 to 10}, while
// rank 0 loses only week 4, the one closed in both.
void CalculerDomainesCalendriers(TBaseXiZYV& ABase) {
  TDomainesEvaluation& etat = DomainesEvaluation(ABase);
  // Ranks that have no calendar keep this empty domain; rank 0 is overwritten at the end.
  etat.DomainesTraitementParCalendrier.fill(TypeDomaine());
  TRequetesDomaines* domaines = RequetesDomaines(ABase);
  const uint32_t n = NombreCalendriers(ABase);
  TypeDomaine fermes;
  for (uint32_t r = 1; r <= n && domaines; ++r) {
    // Ranks above the stored ones are ignored.
    if (r > RangMaxCalendrierDomaines) break;
    const TypeDomaine cloture = domaines->DomaineCloture(r);
    const TypeDomaine a = etat.DomainePeriodeCourante - cloture;
    etat.DomainesTraitementParCalendrier[r] =
        domaines->DomaineDesPeriodesCalendrierConcerneesParLeDomaine(a, ABase.FCalendrier->NumeroDuCalendrierDeRang(r));
    // The first rank assigns instead of intersecting, because fermes starts empty and an
    // intersection would leave it empty for good.
    fermes = r == 1 ? cloture : fermes * cloture;
  }
  TypeDomaine zero = etat.DomainePeriodeCourante - fermes;
  // A completely full domain is left as it is; any other one is limited to the school year.
  if (!(zero == TypeDomaine::DomainePlein()))
    if (TParametresAnnee* annee = Annee(ABase)) zero = zero * annee->DomaineAnneeScolaire();
  etat.DomainesTraitementParCalendrier[0] = zero;
}

// Changes only the number and the weeks. The courses' flags and the calendar domains still
// describe the former period until RecalculerCoursDansDomaine and CalculerDomainesCalendriers run.
void DefinirPeriodeCourante(TBaseXiZYV& ABase, uint32_t ANumeroPeriode) {
  TDomainesEvaluation& etat = DomainesEvaluation(ABase);
  etat.NumeroPeriodeCourante = ANumeroPeriode;
  etat.DomainePeriodeCourante = DomaineDePeriode(ABase, ANumeroPeriode);
}

// For a son or a father, the flags of the whole family are brought up to date, not just this
// course's.
void MettreAJourDansDomaineDuCours(TBaseXiZYV& ABase, uint32_t ANumeroCours) {
  DansDomaineContrePeriode(ABase, ANumeroCours, DomainesEvaluation(ABase).NumeroPeriodeCourante);
}

void RecalculerCoursDansDomaine(TBaseXiZYV& ABase) {
  RecalculerCoursDansDomaineDePeriode(ABase, DomainesEvaluation(ABase).NumeroPeriodeCourante);
}

// A family is evaluated again for each of its members in the list; flags that are already right
// are not written again.
void RecalculerCoursDansDomaineDePeriode(TBaseXiZYV& ABase, uint32_t ANumeroPeriode) {
  if (!ABase.FCours) return;
  for (uint32_t cours : ABase.FCours->NumerosArticles()) DansDomaineContrePeriode(ABase, cours, ANumeroPeriode);
}

// The const_cast is needed because DomainesEvaluation takes a modifiable base: even this read can
// create the state on first use.
TypeDomaine DomainePeriodeChoisie(const TBaseXiZYV* ABase) {
  return ABase ? DomainesEvaluation(const_cast<TBaseXiZYV&>(*ABase)).DomainePeriodeChoisie
               : TypeDomaine::DomainePlein();
}

// A rank above RangMaxCalendrierDomaines reads the domain of rank 0, which also keeps the index
// inside the array.
TypeDomaine DomainePeriodeChoisieParCalendrier(const TBaseXiZYV* ABase, uint32_t ARang) {
  if (!ABase) return TypeDomaine::DomainePlein();
  return DomainesEvaluation(const_cast<TBaseXiZYV&>(*ABase))
      .DomainesPeriodeChoisieParCalendrier[ARang <= RangMaxCalendrierDomaines ? ARang : 0];
}

// Stores both values as given; neither is derived from the other, so the caller must pass matching
// ones.
void DefinirPeriodeChoisie(TBaseXiZYV& ABase, const TypeDomaine& ADomaine,
                           const TypeDomaineTraitement& AParCalendrier) {
  TDomainesEvaluation& etat = DomainesEvaluation(ABase);
  etat.DomainePeriodeChoisie = ADomaine;
  etat.DomainesPeriodeChoisieParCalendrier = AParCalendrier;
}

TypeDomaine DomaineTravailCourant(const TBaseXiZYV* ABase) {
  return ABase ? DomainesEvaluation(const_cast<TBaseXiZYV&>(*ABase)).DomaineTravail : TypeDomaine::DomainePlein();
}

TypeDomaine DomaineSemainesUtilisables(const TBaseXiZYV* ABase) {
  return ABase ? DomainesEvaluation(const_cast<TBaseXiZYV&>(*ABase)).SemainesUtilisables : TypeDomaine::DomainePlein();
}

// Replaces both domains together and recomputes nothing that may depend on them.
void DefinirDomainesTravail(TBaseXiZYV& ABase, const TypeDomaine& ATravail, const TypeDomaine& AUtilisables) {
  TDomainesEvaluation& etat = DomainesEvaluation(ABase);
  etat.DomaineTravail = ATravail;
  etat.SemainesUtilisables = AUtilisables;
}

void DomaineDuGenrePeriode(TBaseXiZYV& ABase, TypeGenrePeriode AGenre, TypeDomaine& ADomaine) {
  switch (AGenre) {
    case TypeGenrePeriode::SemaineA: ADomaine = Frequence(ABase, TypeFrequencePlace::QZ1); break;
    case TypeGenrePeriode::SemaineB: ADomaine = Frequence(ABase, TypeFrequencePlace::QZ2); break;
    case TypeGenrePeriode::SemaineAB: ADomaine = Frequence(ABase, TypeFrequencePlace::H); break;
    case TypeGenrePeriode::SemaineQ: ADomaine = TypeDomaine(); break;
  }
}

void DomaineDuGenrePeriodeDeBase(TypeGenrePeriode AGenre, uint32_t ARangBase, TypeDomaine& ADomaine) {
  if (auto* base = BaseZyvDeRang(ARangBase)) DomaineDuGenrePeriode(*base, AGenre, ADomaine);
}

// A is tested before B, so a week present in both counts as SemaineA. SemaineAB is never returned,
// and a week in neither gives SemaineQ, as does every week when the year parameters are missing.
TypeGenrePeriode GenrePeriodeDeSemaine(TBaseXiZYV& ABase, int ASemaine) {
  if (Frequence(ABase, TypeFrequencePlace::QZ1).Contient(ASemaine)) return TypeGenrePeriode::SemaineA;
  if (Frequence(ABase, TypeFrequencePlace::QZ2).Contient(ASemaine)) return TypeGenrePeriode::SemaineB;
  return TypeGenrePeriode::SemaineQ;
}

std::string LibelleGenrePeriode(TypeGenrePeriode AGenre) {
  switch (AGenre) {
    case TypeGenrePeriode::SemaineA: return "Q1";
    case TypeGenrePeriode::SemaineB: return "Q2";
    case TypeGenrePeriode::SemaineAB: return "H";
    case TypeGenrePeriode::SemaineQ: return "Q";
  }
  // Reached only for a value outside the four kinds, which gets an empty label.
  return {};
}

}  // namespace nv
