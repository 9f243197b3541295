// The meeting solver: evaluation, room making, posing, the whole-session calculation and the routines on
// the current meeting.
#include "engine/placement/rencontres_calculateur.h"

#include <algorithm>
#include <tuple>

#include "app/application_commune.h"
#include "core/garde_echec.h"
#include "engine/domain/extraction.h"
#include "engine/domain/parcours_articles.h"
#include "engine/placement/diagnostics.h"
#include "engine/placement/etat_moteur.h"
#include "engine/placement/valeurs_places.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/diagnostic.h"
#include "model/timetable/service_zyv_rencontre.h"
#include "model/timetable/table_zyv_relations_rencontre.h"
#include "model/timetable/table_zyv_rencontres.h"

namespace nv {

namespace {

// The one week of the meeting grid.
constexpr int32_t SemaineRencontres = 1;
using E = TypeEtatCours;

// Imposed and posed both count as placed. Tests such as `placeeAvant != placeeApres` rest on this,
// so going from posed to imposed is no change between placed and unplaced.
bool EstPlacee(TypeEtatCours AEtat) { return AEtat == E::Impose || AEtat == E::Pose; }

// The symmetric clamp is applied after each arithmetic step of the non-urgency, so the 64-bit
// intermediates cannot grow from one step to the next and the closing cast to `int32_t` loses
// nothing.
int64_t Borner(int64_t AValeur) { return std::clamp<int64_t>(AValeur, -MaxInt, MaxInt); }

TypeDomaine DomaineSemaine() {
  TypeDomaine d;
  d.Inclure(SemaineRencontres);
  return d;
}

// The meetings of the session in the order of the session index: by pupil, then teacher, then number.
TCardinalDynArray RencontresOrdreSession(TXiRencontre& ARencontres, uint32_t ANumeroSession) {
  TCardinalDynArray numeros = ARencontres.NumerosArticlesDeSessionRencontreNumero(ANumeroSession);
  // The number is the last key, which makes the order total: two meetings of the same pupil and
  // teacher come out in the same order on each run, although `std::sort` is not stable.
  std::sort(numeros.begin(), numeros.end(), [&](uint32_t a, uint32_t b) {
    const TypeRencontre* ra = ARencontres.Contenu(a);
    const TypeRencontre* rb = ARencontres.Contenu(b);
    return std::tie(ra->NumeroEleve, ra->NumeroProfesseur, a) < std::tie(rb->NumeroEleve, rb->NumeroProfesseur, b);
  });
  return numeros;
}

}  // namespace

// The values and the diagnostics are built from the grid information of the set, so the set must
// be complete when it is handed over. From here on the calculator frees it.
TCalculateurRencontres::TCalculateurRencontres(TJeuDeContraintesRencontres* AContraintes, TReservesValeurs& AReserves)
    : FBaseXiZYV(AContraintes->BaseXiZYV()),
      FContraintes(AContraintes),
      FValeursPlaces(std::make_unique<TValeursPlaces>(AContraintes->ContexteRencontres().InfoBase, AReserves)),
      FDiagnostics(std::make_unique<TDiagnostics>(
          FBaseXiZYV, AContraintes->ContexteRencontres().InfoBase.PlacesParSemaine, TypeDomaine::DomainePlein())) {}

// The values and diagnostics are reset by hand because they were built on the grid information of
// the set. Left to the automatic destruction of members, they would go after the `Free` of the
// set, not before.
TCalculateurRencontres::~TCalculateurRencontres() {
  LibererTableauIndices(FCousinesAReevaluer);
  FValeursPlaces.reset();
  FDiagnostics.reset();
  FContraintes->Free();
}

const TypeInfoGrilleCalcul& TCalculateurRencontres::PtrInfoBase() const {
  return FContraintes->ContexteRencontres().InfoBase;
}

uint32_t TCalculateurRencontres::NombreCousinesAReevaluer() const {
  // The sentinel is not counted: four elements mean three meetings waiting. Testing for a count
  // above 0 first keeps the unsigned subtraction from wrapping on an empty table.
  return FEnCalcul && FCousinesAReevaluer.NombreElements > 0 ? FCousinesAReevaluer.NombreElements - 1 : 0;
}

void TCalculateurRencontres::AjouterAReevaluer(uint32_t ANumero) {
  if (FEnCalcul) AjouterIndiceDansTableau(ANumero, FCousinesAReevaluer);
}

void TCalculateurRencontres::AjouterSessionAReevaluer(uint32_t ANumeroSession) {
  TXiRencontre& rencontres = *FBaseXiZYV->FRencontre;
  for (uint32_t n : rencontres.NumerosArticlesDeSessionRencontreNumero(ANumeroSession)) {
    const TypeRencontre* r = rencontres.Contenu(n);
    // A meeting neither extracted nor placed is left out, as the calculation does not take it up
    // and it holds no place. Numbers without a row are passed over.
    if (r && (r->EstExtraite || EstPlacee(r->Etat))) AjouterAReevaluer(n);
  }
}

// The visit receives each linked meeting while the table stands on it, so it may call routines
// that work on the current meeting. The starting position comes back on every way out, the early
// `return true` included.
template <class F>
bool TCalculateurRencontres::ParcourirRencontresLiees(F&& AVisite) {
  TBaseXiZYV& base = *FBaseXiZYV;
  TXiRencontre& rencontres = *base.FRencontre;
  const uint32_t numero = rencontres.NumArticleCourant();
  // Copied by value because the table moves during the walk; the teacher and session numbers must
  // remain those of the starting meeting.
  const TypeRencontre m = rencontres.ArticleCourant();
  TSauvegardeCourants courant{&rencontres};
  auto visiter = [&](const TCardinalDynArray& ALiees) {
    for (uint32_t n : ALiees)
      if (n != numero && rencontres.AccederParNumero(n) && AVisite(n, rencontres.ArticleCourant())) return true;
    return false;
  };
  // Teacher number 0 means no teacher. Without the test, meetings without a teacher would be
  // looked up as if they shared one.
  if (m.NumeroProfesseur != 0 && visiter(rencontres.NumerosArticlesDeProfesseurNumeroPourLaSessionNumero(
                                     m.NumeroProfesseur, m.NumeroSessionRencontre)))
    return true;
  TXiRelationRencontreResponsable& liens = *base.FRelationRencontreResponsable;
  for (uint32_t lien : liens.NumerosArticlesDeRencontreNumero(numero)) {
    const TypeRelationRencontreResponsable* r = liens.Contenu(lien);
    if (r &&
        visiter(liens.NumerosRencontresDeResponsableEtSessionRencontre(r->NumeroResponsable, m.NumeroSessionRencontre)))
      return true;
  }
  return false;
}

// --- evaluation ---------------------------------------------------------------------------------------

bool TCalculateurRencontres::EvaluerRencontreCourante(TypeModeEvaluationRencontre AModeEvaluation, bool AAvecDiagnostic,
                                                      bool ASiDansCousinsAReevaluer,
                                                      const TypeDiagnostics& ADiagnosticsInactifs) {
  TBaseXiZYV& base = *FBaseXiZYV;
  TXiRencontre& rencontres = *base.FRencontre;
  const uint32_t numero = rencontres.NumArticleCourant();
  // Reset before any early return, so that a caller reading the last best place cannot pick up the
  // one of a previously evaluated meeting.
  FDerniereMeilleurePlace = MinutesParJour;
  if (!rencontres.Contenu(numero)) return false;
  if (FEnCalcul) {
    // The number leaves the waiting list whether or not the caller asked for the membership test.
    // `Reevaluer` depends on this removal to advance, since it takes the first waiting number at
    // each turn.
    const bool present = SupprimerIndiceDuTableau(numero, FCousinesAReevaluer);
    if (ASiDansCousinsAReevaluer && !present) return false;
  }
  // This copy keeps the state, place, best place and non-urgency from before the evaluation. The
  // threshold, the answer and the test for a needed write all compare against these old values.
  const TypeRencontre m = rencontres.ArticleCourant();
  FContraintes->AppliquerContraintesRencontreCourante(AModeEvaluation, AAvecDiagnostic ? FDiagnostics.get() : nullptr,
                                                      ADiagnosticsInactifs, *FValeursPlaces);
  const TypeSessionRencontre& session = FContraintes->Session();

  // The best and second best start places by value, a smaller place winning ties.
  const bool solutionEchec = AModeEvaluation == TypeModeEvaluationRencontre::meEvaluerRencontreSolutionEchec;
  // In the failure-solution mode a place must be worth strictly more than twice the stored
  // non-urgency. With -3,000,000 stored, a place worth -6,000,000 is refused and one worth
  // -5,999,999 is kept. Doubling in 64 bits avoids overflow.
  const int64_t seuil = 2 * int64_t{m.NonUrgence};
  // `MinutesParJour` stands for "no place", being one past the last minute a meeting can start at.
  // The two values mean something only once their place is below it.
  uint32_t meilleure = MinutesParJour, seconde = MinutesParJour, nombre = 0;
  int32_t valeurMeilleure = 0, valeurSeconde = 0;
  const uint64_t finSession = uint64_t{session.DebutSession} + session.Duree;
  // A meeting longer than the time up to the session's end has no start place, and the test also
  // keeps the unsigned subtraction below from wrapping. For a session starting at 1020 and lasting
  // 180, a meeting of 15 can start from 1020 to 1185 inclusive.
  if (finSession >= m.Duree) {
    const uint64_t derniere = std::min<uint64_t>(finSession - m.Duree, MinutesParJour - 1);
    for (uint64_t p = session.DebutSession; p <= derniere; ++p) {
      const auto place = static_cast<uint32_t>(p);
      if (!FValeursPlaces->Possible(SemaineRencontres, place)) continue;
      const int32_t v = FValeursPlaces->GetValeur(SemaineRencontres, place);
      if (solutionEchec && !(v > seuil)) continue;
      ++nombre;
      // The strict comparison keeps the earlier place on equal values, and the old best slides
      // down to second. With values 5, 8, 8 at 1020, 1021, 1022, the best ends at 1021 and the
      // second at 1022: the tie replaces the 5 as second, and the gap used below is 0.
      if (meilleure == MinutesParJour || v > valeurMeilleure) {
        seconde = meilleure;
        valeurSeconde = valeurMeilleure;
        meilleure = place;
        valeurMeilleure = v;
      } else if (seconde == MinutesParJour || v > valeurSeconde) {
        seconde = place;
        valeurSeconde = v;
      }
    }
  }
  FDerniereMeilleurePlace = meilleure;
  // A posed meeting also answers true when no place was found, because `MinutesParJour` differs
  // from its place. Callers that mean to move it must therefore check the last best place as well.
  // An imposed meeting answers false.
  const bool reponse = ((m.Etat == E::EnEchec || m.Etat == E::APoser) && meilleure < MinutesParJour) ||
                       (m.Etat == E::Pose && meilleure != m.Place);

  int64_t u;
  // The gap is zero or negative: a best of 8 with a second of 5 gives -3, so the more a meeting
  // would lose by missing its best place, the more urgent it becomes.
  if (seconde < MinutesParJour) {
    u = Borner(int64_t{valeurSeconde} - valeurMeilleure);
  } else {
    // Reached with a single possible place and also with none. Two responsables and a duration of
    // 15 give, with the default coefficient of -10, 2 - 150 = -148.
    const int64_t responsables =
        static_cast<int64_t>(base.FRelationRencontreResponsable->NumerosArticlesDeRencontreNumero(numero).size());
    u = Borner(responsables + Borner(int64_t{FOptions.CoefNonUrgenceDernierePlace} * m.Duree));
  }
  const auto priorite = static_cast<size_t>(rencontres.Priorite(numero));
  // Continuing with -148 and one possible place, the default options give -1480 + 1 = -1479. As
  // `u` is already clamped, its product with a 32-bit coefficient fits in 64 bits. The squared
  // count makes meetings with many possible places quickly less urgent.
  u = Borner(Borner(FOptions.CoefNonUrgencePartieValeurs * u) +
             Borner(int64_t{FOptions.CoefNonUrgenceNombrePlaces} * nombre * nombre));
  // The table has eight entries, so ordinals above 7 share the last increment instead of reading
  // past its end.
  u = Borner(u + FOptions.IncrementNonUrgenceParPriorite[std::min<size_t>(priorite, 7)]);
  const auto nonUrgence = static_cast<int32_t>(u);

  // Unchanged values are not sent to the service, which spares a store and a publication for each
  // evaluation that finds nothing new.
  if (meilleure != m.MeilleurePlace || nonUrgence != m.NonUrgence) {
    if (IPtr<IServiceRencontre> service = base.GetService<IServiceRencontre>()) {
      if (meilleure != m.MeilleurePlace) service->ModifierMeilleurePlace(numero, meilleure);
      if (nonUrgence != m.NonUrgence) service->ModifierNonUrgence(numero, nonUrgence);
    }
    // Callers go on working on the current meeting after an evaluation, so the table is put on it
    // again after the service calls, wherever these left it.
    rencontres.AccederParNumero(numero);
  }
  return reponse;
}

// --- room making and posing ---------------------------------------------------------------------------

bool TCalculateurRencontres::ChercherCousinesGenantes(bool AForcer, uint32_t APlace, std::vector<uint32_t>& AListe) {
  // The span is half open, so meetings that merely touch do not get in the way. For a meeting of
  // 15 put at 1020, one starting at 1035 is free of it, as is one ending at 1020, while one of 15
  // starting at 1010 overlaps.
  const uint64_t debut = APlace, fin = debut + FBaseXiZYV->FRencontre->ArticleCourant().Duree;
  return !ParcourirRencontresLiees([&](uint32_t ANumero, const TypeRencontre& c) {
    if (c.Place >= MinutesParJour || c.Place >= fin || uint64_t{c.Place} + c.Duree <= debut) return false;
    if (c.Etat == E::Impose && !AForcer) return true;
    // The search keeps the list free of duplicates, since a meeting sharing both teacher and
    // responsable is visited more than once and must be taken off a single time.
    if (std::find(AListe.begin(), AListe.end(), ANumero) == AListe.end()) AListe.push_back(ANumero);
    return false;
  });
}

bool TCalculateurRencontres::FairePlaceRencontreCourante(bool AForcer, uint32_t APlace, bool AExtraireLesDeposees,
                                                         IAbonnePoseCours* ANotifier) {
  TXiRencontre& rencontres = *FBaseXiZYV->FRencontre;
  const uint32_t numero = rencontres.NumArticleCourant();
  std::vector<uint32_t> genantes;
  // The whole search is done before the first meeting is taken off. A refusal because of an
  // imposed meeting thus leaves the others where they were.
  if (!ChercherCousinesGenantes(AForcer, APlace, genantes)) return false;
  TSauvegardeCourants courant{&rencontres};
  for (uint32_t n : genantes) {
    if (!rencontres.AccederParNumero(n)) continue;
    // Forcing is passed on as manual mode, which lets an imposed meeting be taken off. The target
    // state is unplaced, so this call does not make room in its turn and the recursion stops at
    // one level.
    PoserRencontreCourante(E::APoser, MinutesParJour, AForcer, ANotifier);
    if (!AForcer) FContraintes->DeposePar().SetValeur(n, numero);
    // The calculation picks up extracted meetings alone. A displaced meeting left unextracted
    // would not be placed again by it.
    if (AExtraireLesDeposees) ModifierEstExtraiteRencontreCourante(FBaseXiZYV, true);
  }
  return true;
}

// Checks and room making come first, then the notice before, the writes, the re-evaluation list
// and the notice after. A refusal therefore reaches the caller before the subscriber has been told
// anything about this meeting, though a displaced meeting has its own notices.
bool TCalculateurRencontres::PoserRencontreCourante(TypeEtatCours AEtat, uint32_t APlace, bool AModeManuel,
                                                    IAbonnePoseCours* ANotifier) {
  TBaseXiZYV& base = *FBaseXiZYV;
  TXiRencontre& rencontres = *base.FRencontre;
  const uint32_t numero = rencontres.NumArticleCourant();
  if (!rencontres.Contenu(numero)) return false;
  const TypeRencontre m = rencontres.ArticleCourant();
  if (APlace > MinutesParJour) return false;
  // `MinutesParJour` skips the session check, as it takes the meeting off the grid. Any other
  // place must hold the whole meeting: in a session from 1020 lasting 180, a meeting of 15 is
  // accepted at 1185 and refused at 1186.
  if (APlace != MinutesParJour) {
    const TypeSessionRencontre* session = base.FSessionRencontre->Contenu(m.NumeroSessionRencontre);
    if (!session || APlace < session->DebutSession ||
        uint64_t{APlace} + m.Duree > uint64_t{session->DebutSession} + session->Duree)
      return false;
  }
  // Asking for what is already there succeeds without notice, write or re-evaluation.
  if (AEtat == m.Etat && APlace == m.Place) return true;

  const bool placeeAvant = EstPlacee(m.Etat), placeeApres = EstPlacee(AEtat);
  const bool changePlace = APlace != m.Place;
  // The possible places depend on which meetings are placed and where. A switch between posed and
  // imposed at the same place changes neither, so the values are kept.
  if (placeeAvant != placeeApres || changePlace) FValeursPlaces->InvaliderSaufCours(numero);
  const bool automatique = !AModeManuel;
  if (placeeAvant && !placeeApres) {
    // Automatic posing may not take an imposed meeting off, and the next branch likewise refuses
    // to move one. Changing its state to posed at the same place goes through neither branch and
    // is accepted.
    if (automatique && m.Etat == E::Impose) return false;
  } else if (placeeApres && (changePlace || !placeeAvant)) {
    if (placeeAvant && automatique && m.Etat == E::Impose) return false;
    // Manual posing forces its way, displacing imposed meetings too and leaving the displaced ones
    // unextracted. Automatic posing gives up at an imposed meeting and extracts those it
    // displaces.
    if (!FairePlaceRencontreCourante(!automatique, APlace, !AModeManuel, ANotifier)) return false;
  }

  // Posing an unplaced meeting on the grid gives 3 | 4 = 7, moving a posed one gives 2 | 4 = 6,
  // and imposing a posed one where it stands gives 2.
  const uint32_t drapeaux = (placeeAvant == placeeApres ? 2u : 3u) | (changePlace ? 4u : 0u);
  if (ANotifier) ANotifier->AvantPoseCours(*this, numero, drapeaux);
  if (IPtr<IServiceRencontre> service = base.GetService<IServiceRencontre>()) {
    service->ModifierEtat(numero, AEtat);
    service->ModifierPlace(numero, APlace);
  }
  // The walk below starts from the current meeting, so the table must be on it again after the
  // writes.
  rencontres.AccederParNumero(numero);
  if (FEnCalcul)
    ParcourirRencontresLiees([&](uint32_t n, const TypeRencontre& c) {
      if (c.EstExtraite || EstPlacee(c.Etat)) AjouterAReevaluer(n);
      return false;
    });
  if (ANotifier) ANotifier->ApresPoseCours(*this, numero, drapeaux);
  return true;
}

// --- the calculation ----------------------------------------------------------------------------------

bool TCalculateurRencontres::EvaluerNumero(uint32_t ANumero, TypeModeEvaluationRencontre AMode) {
  TXiRencontre& rencontres = *FBaseXiZYV->FRencontre;
  TSauvegardeCourants courant{&rencontres};
  if (!rencontres.AccederParNumero(ANumero)) {
    // A number without a row must still leave the list, or `Reevaluer` would find it first again
    // at every turn and not end.
    SupprimerIndiceDuTableau(ANumero, FCousinesAReevaluer);
    FDerniereMeilleurePlace = MinutesParJour;
    return false;
  }
  return EvaluerRencontreCourante(AMode, false, false, TypeDiagnostics());
}

bool TCalculateurRencontres::PoserNumero(uint32_t ANumero, TypeEtatCours AEtat, uint32_t APlace, bool AModeManuel) {
  TXiRencontre& rencontres = *FBaseXiZYV->FRencontre;
  TSauvegardeCourants courant{&rencontres};
  // No subscriber is passed, so poses made by the calculation are told through the progress
  // interface and not through pose notices.
  return rencontres.AccederParNumero(ANumero) && PoserRencontreCourante(AEtat, APlace, AModeManuel, nullptr);
}

void TCalculateurRencontres::Reevaluer(IProgressionCalcul* AProgression) {
  // Index 0 holds the sentinel, so the first waiting meeting is at index 1 and a count of 1 means
  // nothing is left. A requested stop leaves the remaining numbers in the list.
  while (FCousinesAReevaluer.NombreElements > 1 && !(AProgression && AProgression->ArretDemande())) {
    EvaluerNumero(FCousinesAReevaluer.Table[1], TypeModeEvaluationRencontre::meEvaluerRencontreMeilleurePlace);
    if (AProgression) AProgression->Progression(2, *this);
    TraiterMessagesEnSauvantCourants();
  }
}

void TCalculateurRencontres::LancerCalcul(uint32_t ANumeroSession, IProgressionCalcul* AProgression, bool APasAPas) {
  // Whatever way the calculation ends: the displacements forgotten, the list freed, the end told.
  auto fin = [&] {
    // The running flag is cleared before code 5 is sent, so a caller that then asks for the number
    // of meetings waiting gets 0.
    FContraintes->DeposePar().Vider();
    LibererTableauIndices(FCousinesAReevaluer);
    FEnCalcul = false;
    if (AProgression) AProgression->Progression(5, *this);
  };
  FContraintes->DeposePar().Vider();
  {
    // An exception of fin() on this way out is dropped: the calculation's own is the one to report.
    auto nettoyage = EnCasDEchec([&] { fin(); });
    Calculer(ANumeroSession, AProgression, APasAPas);
  }
  fin();
}

uint32_t TCalculateurRencontres::RemettreRencontresAPlacer(uint32_t ANumeroSession) {
  TXiRencontre& rencontres = *FBaseXiZYV->FRencontre;
  uint32_t aPlacer = 0;
  IPtr<IServiceRencontre> service = FBaseXiZYV->GetService<IServiceRencontre>();
  for (uint32_t n : rencontres.NumerosArticlesDeSessionRencontreNumero(ANumeroSession)) {
    const TypeRencontre* r = rencontres.Contenu(n);
    // Failed meetings outside the extraction keep their state and are not counted. The count later
    // sets how often the whole session is re-evaluated.
    if (!r || !r->EstExtraite || (r->Etat != E::EnEchec && r->Etat != E::APoser)) continue;
    ++aPlacer;
    if (r->Etat == E::EnEchec && service) service->ModifierEtat(n, E::APoser);
  }
  return aPlacer;
}

uint32_t TCalculateurRencontres::DelaiReevaluation(uint32_t ANumeroSession) const {
  TXiRencontre& rencontres = *FBaseXiZYV->FRencontre;
  uint32_t urgentes = 0;
  for (uint32_t n : rencontres.NumerosArticlesDeSessionRencontreNumero(ANumeroSession)) {
    const TypeRencontre* r = rencontres.Contenu(n);
    if (r && r->EstExtraite && r->Etat == E::APoser && r->NonUrgence <= 0) ++urgentes;
  }
  // With the default limits of 10 and 50, 7 urgent meetings give 17 and 60 give 50. The outer
  // maximum lets the minimum win should the options set it above the maximum.
  const uint64_t k = uint64_t{FOptions.MinDelaiReevaluation} + urgentes;
  return static_cast<uint32_t>(
      std::max<uint64_t>(std::min<uint64_t>(k, FOptions.MaxDelaiReevaluation), FOptions.MinDelaiReevaluation));
}

uint32_t TCalculateurRencontres::RencontreAPlacerSuivante(uint32_t ANumeroSession) const {
  TXiRencontre& rencontres = *FBaseXiZYV->FRencontre;
  for (uint32_t n : rencontres.NumerosArticlesDeSessionRencontreNumero(ANumeroSession)) {
    const TypeRencontre* c = rencontres.Contenu(n);
    // Meetings in failure do not match, so one that could not be placed is not retried at once.
    // Optional ones are passed over too, and do not keep the calculation from counting as
    // complete.
    if (c && c->EstExtraite && c->Etat == E::APoser && !rencontres.EstFacultative(n)) return n;
  }
  return 0;
}

// Tries the best free place first, then makes room and tries again, and finally records the
// failure. Each evaluation overwrites the last best place, so that place must be used before the
// next evaluation.
TypeEtatCours TCalculateurRencontres::PlacerRencontre(uint32_t ANumero) {
  using M = TypeModeEvaluationRencontre;
  TXiRencontre& rencontres = *FBaseXiZYV->FRencontre;
  EvaluerNumero(ANumero, M::meEvaluerRencontreMeilleurePlace);
  if (FDerniereMeilleurePlace < MinutesParJour && PoserNumero(ANumero, E::Pose, FDerniereMeilleurePlace, false))
    return E::Pose;
  TypeEtatCours pose = E::EnEchec;
  // The threshold of this mode reads the stored non-urgency, which the evaluation above has just
  // refreshed. Swapping the two would filter places against an older figure.
  EvaluerNumero(ANumero, M::meEvaluerRencontreSolutionEchec);
  if (FDerniereMeilleurePlace < MinutesParJour) {
    {
      TSauvegardeCourants positionnee{&rencontres};
      if (rencontres.AccederParNumero(ANumero))
        FairePlaceRencontreCourante(false, FDerniereMeilleurePlace, true, nullptr);
    }
    // The answer of the room making is not needed, because this evaluation finds out whether a
    // place is now possible. The place found may differ from the one cleared.
    EvaluerNumero(ANumero, M::meEvaluerRencontreMeilleurePlace);
    if (FDerniereMeilleurePlace < MinutesParJour && PoserNumero(ANumero, E::Pose, FDerniereMeilleurePlace, false))
      pose = E::Pose;
  }
  if (pose == E::EnEchec) PoserNumero(ANumero, E::EnEchec, MinutesParJour, false);
  return pose;
}

void TCalculateurRencontres::OptimiserFinale(uint32_t ANumeroSession, IProgressionCalcul* AProgression) {
  using M = TypeModeEvaluationRencontre;
  TXiRencontre& rencontres = *FBaseXiZYV->FRencontre;
  auto arret = [&] { return AProgression && AProgression->ArretDemande(); };
  auto progression = [&](uint32_t ACode) {
    if (AProgression) AProgression->Progression(ACode, *this);
  };
  for (uint32_t passe = 0;; ++passe) {
    bool posee = false;
    TypeEtatCours etatAvant = E::EnEchec;
    // The order is taken anew for each pass as a separate list, so posing and displacing meetings
    // during the pass does not disturb the loop.
    for (uint32_t n : RencontresOrdreSession(rencontres, ANumeroSession)) {
      if (arret()) break;
      const TypeRencontre* c = rencontres.Contenu(n);
      if (c) {
        // Failures are tried in every pass, other meetings just while the pass number is below the
        // limit, and imposed ones not at all. With the default of 10, passes 0 to 9 can improve
        // posed meetings and pass 10 looks at failures alone; with 0 there is a single pass over
        // the failures.
        const bool consideree =
            (c->Etat == E::EnEchec || (passe < FOptions.MaxOptimisationFinale && c->Etat != E::Impose)) &&
            (c->EstExtraite || EstPlacee(c->Etat)) && !rencontres.EstFacultative(n);
        if (consideree) {
          const TypeEtatCours etat = c->Etat;
          // The evaluation can answer true for a posed meeting with no possible place, hence the
          // second test; without it the meeting would be sent off the grid.
          if (EvaluerNumero(n, M::meEvaluerRencontreMeilleurePlace) && FDerniereMeilleurePlace < MinutesParJour &&
              PoserNumero(n, etat == E::EnEchec ? E::Pose : etat, FDerniereMeilleurePlace, false)) {
            posee = true;
            etatAvant = etat;
          }
        }
      }
      progression(3);
    }
    if (!posee || etatAvant == E::EnEchec || arret() || passe >= FOptions.MaxOptimisationFinale) break;
  }
  progression(1);
}

void TCalculateurRencontres::Calculer(uint32_t ANumeroSession, IProgressionCalcul* AProgression, bool APasAPas) {
  TXiRencontre& rencontres = *FBaseXiZYV->FRencontre;
  TSauvegardeCourants courant{&rencontres};
  auto arret = [&] { return AProgression && AProgression->ArretDemande(); };
  auto progression = [&](uint32_t ACode) {
    if (AProgression) AProgression->Progression(ACode, *this);
  };

  // 1. The extracted meetings to place; those in failure back to place.
  const uint32_t aPlacer = RemettreRencontresAPlacer(ANumeroSession);
  // 2. Everything extracted or placed re-evaluated.
  LibererTableauIndices(FCousinesAReevaluer);
  InitTableauIndices(FCousinesAReevaluer);
  // The sentinel is added directly because `AjouterAReevaluer` does nothing until the running flag
  // is set, and it must be in the list before any meeting.
  AjouterIndiceDansTableau(0, FCousinesAReevaluer);
  FEnCalcul = true;
  AjouterSessionAReevaluer(ANumeroSession);
  progression(1);
  Reevaluer(AProgression);

  // 3. The limits.
  uint32_t k = DelaiReevaluation(ANumeroSession);
  // Integer division: 300 meetings to place give 75, while 100 give 25, raised to the default
  // minimum of 50.
  const uint32_t r = std::max(aPlacer / 4, FOptions.MinDelaiReplacement);
  uint32_t i = 0, j = 0;

  // 4. Most urgent first.
  bool complet = false, echecArrete = false;
  for (;;) {
    TraiterMessagesEnSauvantCourants();
    if (arret() || echecArrete) break;
    // `i` counts towards the next re-evaluation of the waiting meetings and `j` towards that of
    // the whole session. If `k` stays at 10 and `r` is 50, the first four times `i` fills up just
    // the waiting list is handled, and the fifth, with `j` at 50, takes the whole session. The
    // turn that re-evaluates also places a meeting, without counting it.
    if (i < k) {
      ++i;
      ++j;
    } else {
      if (j < r) {
        Reevaluer(AProgression);
      } else {
        AjouterSessionAReevaluer(ANumeroSession);
        Reevaluer(AProgression);
        j = 0;
      }
      k = DelaiReevaluation(ANumeroSession);
      i = 0;
      if (arret()) break;
    }
    const uint32_t numero = RencontreAPlacerSuivante(ANumeroSession);
    if (numero == 0) {
      // Set just here, so a stop, a first failure with `ArretSur1erEchec` or an unwritten state
      // skips the final optimisation.
      complet = true;
      break;
    }
    // Read before the placement, whose evaluations rewrite it; step mode reports the figure the
    // meeting had when taken.
    const int32_t nonUrgenceAvant = rencontres.Contenu(numero)->NonUrgence;
    const TypeEtatCours pose = PlacerRencontre(numero);
    // A meeting whose state could not be written would be taken again and again.
    const TypeRencontre* apres = rencontres.Contenu(numero);
    if (!apres || apres->Etat == E::APoser) break;
    // The loop ends at the top of the next turn, so the progress for this failed meeting is still
    // told.
    if (pose == E::EnEchec && FOptions.ArretSur1erEchec) echecArrete = true;
    progression(1);
    if (APasAPas && pose == E::Pose && AProgression) AProgression->Pas(numero, nonUrgenceAvant);
  }

  // 5. The final optimisation.
  if (complet) OptimiserFinale(ANumeroSession, AProgression);
}

// --- the base's calculator and the routines on the current meeting --------------------------------------

TCalculateurRencontres* CalculateurRencontresCourant(TBaseXiZYV& ABase) {
  // varies: the slot holds the calculator the loader or a first use made, or nothing
  return dynamic_cast<TCalculateurRencontres*>(EtatMoteur(ABase).Objet(TypeObjetMoteur::CalculateurRencontresCourant));
}

// The grid argument is left unused: the calculator takes its grid from the new meeting set.
TObject* FabriquerCalculateurRencontres(TBaseXiZYV& ABase, const TypeInfoGrilleCalcul&) {
  return new TCalculateurRencontres(ConstruireJeuDeContraintesRencontres(ABase), EtatMoteur(ABase).Reserves());
}

TCalculateurRencontres& CreerCalculateurRencontres(TBaseXiZYV& ABase) {
  TEtatMoteur& etat = EtatMoteur(ABase);
  auto* calculateur = new TCalculateurRencontres(ConstruireJeuDeContraintesRencontres(ABase), etat.Reserves());
  // The new calculator is complete before the exchange, so an exception while building it leaves
  // the old one in the slot. References to the old one are invalid after this line.
  if (TObject* ancien = etat.EchangerObjet(TypeObjetMoteur::CalculateurRencontresCourant, calculateur)) ancien->Free();
  return *calculateur;
}

namespace {
TCalculateurRencontres& Calculateur(TBaseXiZYV& ABase) {
  TCalculateurRencontres* calculateur = CalculateurRencontresCourant(ABase);
  return calculateur ? *calculateur : CreerCalculateurRencontres(ABase);
}
}  // namespace

bool PoserRencontreAvecCalculateur(TBaseXiZYV& ABase, TypeEtatCours AEtat, uint32_t APlace, IAbonnePoseCours* ANotifier,
                                   bool AModeManuel) {
  return Calculateur(ABase).PoserRencontreCourante(AEtat, APlace, AModeManuel, ANotifier);
}

bool PoserRencontreNumero(TBaseXiZYV& ABase, uint32_t ANumeroRencontre, TypeEtatCours AEtat, uint32_t APlace,
                          IAbonnePoseCours* ANotifier, bool AModeManuel) {
  TXiRencontre& rencontres = *ABase.FRencontre;
  TSauvegardeCourants courant{&rencontres};
  // Checked before the calculator is asked for, so an unknown number does not cause one to be
  // built.
  if (!rencontres.AccederParNumero(ANumeroRencontre)) return false;
  return PoserRencontreAvecCalculateur(ABase, AEtat, APlace, ANotifier, AModeManuel);
}

bool EvaluerRencontreAvecCalculateur(TBaseXiZYV& ABase, TypeModeEvaluationRencontre AMode, bool AAvecDiagnostic,
                                     const TypeDiagnostics& ADiagnosticsInactifs, bool ASiDansCousinsAReevaluer) {
  return Calculateur(ABase).EvaluerRencontreCourante(AMode, AAvecDiagnostic, ASiDansCousinsAReevaluer,
                                                     ADiagnosticsInactifs);
}

bool EvaluerRencontreCouranteMeilleurePlace(TBaseXiZYV& ABase, bool AAvecDiagnostic) {
  return EvaluerRencontreAvecCalculateur(ABase, TypeModeEvaluationRencontre::meEvaluerRencontreMeilleurePlace,
                                         AAvecDiagnostic, TypeDiagnostics(), false);
}

bool RessourceBloqueeSurRencontreCourante(TBaseXiZYV& ABase, uint32_t ANumeroResponsable) {
  TXiRencontre& rencontres = *ABase.FRencontre;
  if (!rencontres.Contenu(rencontres.NumArticleCourant())) return false;
  const TypeRencontre m = rencontres.ArticleCourant();
  // An unplaced meeting answers false without an evaluation, as there is no place to look up.
  if (m.Place >= MinutesParJour || !EstPlacee(m.Etat)) return false;
  TCalculateurRencontres& calculateur = Calculateur(ABase);
  // Run with diagnostics on, because the lookup below reads what this evaluation records. Like any
  // evaluation it may also write the best place and non-urgency, so the question is not a pure
  // read.
  calculateur.EvaluerRencontreCourante(TypeModeEvaluationRencontre::meEvaluerRencontreMeilleurePlace, true, false,
                                       TypeDiagnostics());
  const TypeDiagnostics diagnostics = calculateur.Diagnostics().DiagnosticsRessourceNumeroDuGenre(
      GenreRessourceResponsableRencontre, ANumeroResponsable, DomaineSemaine(), m.Place);
  // Any one of these three diagnostics blocks; others found at the place do not change the answer.
  return diagnostics.Contient(TypeDiagnostic::DiagOccupe) ||
         diagnostics.Contient(TypeDiagnostic::DiagOccupeVerrouilleDure) ||
         diagnostics.Contient(TypeDiagnostic::DiagIndisponibiliteDureRessource);
}

}  // namespace nv
