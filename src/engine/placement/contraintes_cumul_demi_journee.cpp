// The half-day cumulative constraints: the shared mechanism (thresholds, cousins' sums, decrements) and
// the maximum hours of a resource and the pedagogical weights of a class.
#include "engine/placement/contraintes_cumul_demi_journee.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <utility>

#include "core/garde_echec.h"
#include "engine/domain/domaines_evaluation.h"
#include "engine/domain/options_moteur.h"
#include "engine/placement/contexte_contraintes.h"
#include "engine/placement/contraintes_demi_pension.h"
#include "engine/placement/contraintes_matieres.h"
#include "engine/placement/masque_cours.h"
#include "engine/placement/poids_cours.h"
#include "engine/placement/valeurs_intermediaires.h"
#include "engine/placement/valeurs_places.h"
#include "engine/placement/valeurs_places_assouplies.h"
#include "model/params/parametres_calculateur.h"
#include "model/params/parametres_grille.h"
#include "model/params/requetes_contraintes.h"
#include "model/params/requetes_ressource.h"
#include "model/shared/genres_semaines.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/types_cours.h"

namespace nv {

namespace {

using D = TypeDiagnostic;
using G = TypeGenreRessource;
using O = TypeOptionEvaluation;
constexpr TypeGenreDiagnostic PourRessource = TypeGenreDiagnostic::DiagnoPourRessource;
constexpr uint32_t JoursMax = 7;

int32_t Entier(uint32_t AValeur) { return static_cast<int32_t>(std::min<uint32_t>(AValeur, MaxInt)); }

// The half-board window of a base without grid block: none.
const TypeDemiPension& DemiPensionVide() {
  static const TypeDemiPension vide{};
  return vide;
}

// The evaluated resource, when the calculation has one and it is of the kinds given.
bool RessourceDesGenres(const TContexteContraintesCours* AContexte, std::initializer_list<G> AGenres) {
  if (!AContexte) return false;
  return std::find(AGenres.begin(), AGenres.end(), AContexte->RessourceAEvaluer.Genre) != AGenres.end();
}

// The cousin's parent course, the course in the way named by the sums.
uint32_t CoursGenant(const TypeCours& ACousin, uint32_t ANumero) {
  return ACousin.Parente == TypeParenteCours::CoursFils && ACousin.NumeroCoursPere != 0 ? ACousin.NumeroCoursPere
                                                                                        : ANumero;
}

}  // namespace

// --- TContrainteCumulDemiJournee --------------------------------------------------------------------------

TContrainteCumulDemiJournee::TContrainteCumulDemiJournee(TBaseXiZYV* ABase, const TypeDiagnostics& ADiagnostics,
                                                         TypeDiagnostic ADiagnosticPourViolation,
                                                         bool ACumulerSemainesJumelles, TContrainte* AContrainteMere)
    : TContrainteIndirecteCours(ABase, ADiagnostics, ADiagnosticPourViolation, AContrainteMere),
      FCumulerSemainesJumelles(ACumulerSemainesJumelles) {
  DimensionnerValeursIntermediaires(NombreTables);
  TContrainte* mere = ContrainteMere();
  if (mere && mere->InheritsFrom(TContrainteCoupleMatieres::ClasseStatique())) {
    FCouple = static_cast<TContrainteCoupleMatieres*>(mere);
    FMatiere1 = FCouple->Matiere1();
    FMatiere2 = FCouple->Matiere2();
  }
}

TContrainteCumulDemiJournee::~TContrainteCumulDemiJournee() {
  // Cumuls still held (an Initialiser without its Finaliser) are this object's: freed, not pooled, the
  // pools possibly gone already.
  for (TCumulParPlace** cumul :
       {&FCumulMatin, &FCumulSoir, &FCumulJoker, &FCumulJournee, &FCumulJokerMatin, &FCumulJokerSoir})
    if (*cumul) std::exchange(*cumul, nullptr)->Free();
}

void TContrainteCumulDemiJournee::LibererCumuls() {
  if (!FReserves) return;
  for (TCumulParPlace** cumul :
       {&FCumulMatin, &FCumulSoir, &FCumulJoker, &FCumulJournee, &FCumulJokerMatin, &FCumulJokerSoir})
    TCumulParPlace::Liberer(*FReserves, *cumul);
}

void TContrainteCumulDemiJournee::Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
  LibererCumuls();
  TContrainteIndirecteCours::Initialiser(AValeursPlaces, ADomaine);
  const TContexteContraintesCours* contexte = ContexteCours();
  const TypeInfoGrilleCalcul& grille = contexte ? contexte->InfoBase : AValeursPlaces.InfoBase();
  FReserves = &AValeursPlaces.Reserves();
  FGrilleCumuls = grille;
  FPlacesParJour = grille.PlacesParJour;
  FJours = grille.PlacesParJour == 0 ? 0 : std::min(grille.JoursParSemaine, JoursMax);
  FSeuilMatinActif = FSeuilSoirActif = FSeuilJourneeActif = false;
  FJoursCumules = 0;
  FSousLeSeuil.fill(false);
  FJourneeParCapacites = false;
  // The day tables of blocking places were just emptied.
  FGenantsNotes = false;
  auto* base = static_cast<TBaseXiZYV*>(BaseXiZYV());
  FDemiPension = base && base->FParametresGrille ? &base->FParametresGrille->DemiPension() : &DemiPensionVide();
  FSemainesAJumelle = 0;
  // The year's twin table, read once (week by week every week its own without twin weeks counted).
  const TDomainesEvaluation* domaines = FCumulerSemainesJumelles && base ? &DomainesEvaluation(*base) : nullptr;
  for (int w = 1; w <= TypeDomaine::SemaineMax; ++w) {
    const uint32_t jumelle = domaines ? domaines->SemainesJumelles[w - 1] : 0;
    FJumelles[w] = jumelle >= 1 && jumelle <= TypeDomaine::SemaineMax ? jumelle : static_cast<uint32_t>(w);
    if (FJumelles[w] != static_cast<uint32_t>(w)) FSemainesAJumelle |= uint64_t{1} << w;
  }
}

void TContrainteCumulDemiJournee::Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
  LibererCumuls();
  TContrainteIndirecteCours::Finaliser(AValeursPlaces, ADomaine);
}

int32_t TContrainteCumulDemiJournee::SemaineJumelle(int32_t ASemaine) const {
  return ASemaine >= 1 && ASemaine <= TypeDomaine::SemaineMax ? static_cast<int32_t>(FJumelles[ASemaine]) : ASemaine;
}

void TContrainteCumulDemiJournee::FiltrerEmpieteesCoursAEvaluer(int32_t, const TypeDJEmpietees& AEmpietees,
                                                                TypeDJEmpietees& AResult) {
  AResult = AEmpietees;
}

bool TContrainteCumulDemiJournee::FiltreCoursAEvaluerPareil(int32_t, int32_t) const { return true; }

bool TContrainteCumulDemiJournee::FiltreCoursAEvaluerUniforme() const { return false; }

TypeDomaine TContrainteCumulDemiJournee::FiltrerEmpieteesCousin(const TypeDomaine& ASemaines, uint32_t,
                                                                TypeDJEmpietees& AResult, TValeursPlaces&,
                                                                const TypeDJEmpietees& AEmpietees) {
  AResult = AEmpietees;
  return ASemaines;
}

const TTableauDomaine* TContrainteCumulDemiJournee::GenantsDuCousin() const {
  const TContexteContraintesCours* contexte = ContexteCours();
  if (!contexte || OptionsExpertMoteurCourantes.ActiverSurdiagnostics) return nullptr;
  return contexte->Genants();
}

// What one cousin adds to the six cumuls on its day: the cumuls (nil for a threshold not active, which is
// not summed), the weeks each got a value on (the cousin is recorded in its lists once, afterwards), and,
// when every cell gets one value at most, each cumul's value of every week (element w - 1 for week w).
// A cumul whose weeks all got one value keeps it alone (Uniformes) until a week gets another: its
// Valeurs are written only then (Ecrites).
struct TContrainteCumulDemiJournee::TypeSommesCousin {
  static constexpr size_t NombreCumuls = 6;
  TCumulParPlace* Cumuls[NombreCumuls];
  std::array<TypeDomaine, NombreCumuls> Semaines{};
  std::array<std::array<int32_t, TypeDomaine::SemaineMax>, NombreCumuls> Valeurs;
  std::array<int32_t, NombreCumuls> Uniformes{};
  std::array<bool, NombreCumuls> Ecrites{};
  bool UneValeurParSemaine = true;

  // The value of every week of cumul AC's weeks in its Valeurs.
  void Ecrire(size_t AC) {
    if (Ecrites[AC]) return;
    for (uint64_t mot = Semaines[AC].ValeurMasquee(); mot; mot &= mot - 1)
      Valeurs[AC][std::countr_zero(mot) - 1] = Uniformes[AC];
    Ecrites[AC] = true;
  }
  // The weeks of AMot all get the counts R, every cumul one value a week (the day's when AJournee).
  void Noter(const TypeDJEmpietees& R, uint64_t AMot, bool AJournee) {
    if (AMot == 0) return;
    const uint32_t parCumul[NombreCumuls] = {R.NbPlacesMatin,     R.NbPlacesSoir,
                                             R.NbPlacesJoker,     R.NbPlacesJokerMatin,
                                             R.NbPlacesJokerSoir, AJournee ? R.NbPlacesJournee : 0};
    for (size_t c = 0; c < NombreCumuls; ++c) {
      if (parCumul[c] == 0 || !Cumuls[c]) continue;
      const int32_t valeur = Entier(parCumul[c]);
      if (!Ecrites[c] && (Semaines[c].EstVide() || Uniformes[c] == valeur)) {
        Uniformes[c] = valeur;
      } else {
        Ecrire(c);
        for (uint64_t mot = AMot; mot; mot &= mot - 1) Valeurs[c][std::countr_zero(mot) - 1] = valeur;
      }
      Semaines[c] = Semaines[c] + TypeDomaine::DepuisValeur(AMot);
    }
  }
};

namespace {

// The zone counts of a cousin of ADuree places from slot ADebut under the day's limits L: the zones of
// the thresholds active only, the half-board jokers from the window ADebutDP .. AFinDP.
inline TypeDJEmpietees EmpieteesCousin(const TypeLimitesDemiJournees& L, uint32_t ADebut, uint32_t ADuree, bool AMatin,
                                       bool ASoir, uint32_t ADebutDP, uint32_t AFinDP) {
  const uint32_t s = ADebut, D = ADuree, fin = s + D;
  TypeDJEmpietees E;
  if (AMatin && s < L.FinMatin) E.NbPlacesMatin = std::min(L.FinMatin - s, D);
  if (ASoir && L.DebutSoir < fin) E.NbPlacesSoir = std::min(fin - L.DebutSoir, D);
  if ((AMatin || ASoir) && s >= L.FinMatin && L.DebutSoir >= fin) E.NbPlacesJoker = D;
  E.NbPlacesJournee = D;
  const bool zoneJoker = L.FinMatin < L.DebutSoir;
  if (ASoir && zoneJoker && s < L.FinMatin && ADebutDP < fin) E.NbPlacesJokerMatin = std::min(fin - ADebutDP, D);
  if (AMatin && zoneJoker && L.DebutSoir < fin && s < AFinDP) E.NbPlacesJokerSoir = std::min(AFinDP - s, D);
  return E;
}

}  // namespace

bool TContrainteCumulDemiJournee::UneValeurParSemaine(const TypeDomaine& ADomaine) const {
  bool une = true;
  if (FCumulerSemainesJumelles) {
    // Only the weeks whose twin is another week can meet it in the domain.
    const uint64_t domaine = ADomaine.ValeurMasquee();
    for (uint64_t mot = domaine & FSemainesAJumelle; mot != 0 && une; mot &= mot - 1)
      une = (domaine >> FJumelles[std::countr_zero(mot)] & 1) == 0;
  }
  return une;
}

void TContrainteCumulDemiJournee::CumulerSemainesAvecJumelles(TypeSommesCousin& ASommes, const TypeDomaine& ASemaines,
                                                              const TypeDomaine& ADomaine,
                                                              const TypeDJEmpietees& AFiltrees, bool ACousinHebdo,
                                                              uint32_t AJour, const TTableauDomaine* AGenants) {
  TypeDJEmpietees R;
  PourChaqueSemaine(ASemaines, [&](int w) {
    R = AFiltrees;
    const int32_t t = SemaineJumelle(w);
    const bool avecJumelle = FCumulerSemainesJumelles && ADomaine.Contient(t);
    if (avecJumelle && ACousinHebdo) DoublerSemainesJumelles(R, true);
    const auto ajouter = [&](int32_t ASemaine) {
      // A zero adds nothing and names no course in the way.
      const auto cumuler = [&](size_t ACumul, uint32_t AValeur) {
        if (AValeur == 0 || !ASommes.Cumuls[ACumul]) return;
        if (ASommes.UneValeurParSemaine) {
          ASommes.Ecrire(ACumul);
          ASommes.Valeurs[ACumul][ASemaine - 1] = Entier(AValeur);
        } else {
          ASommes.Cumuls[ACumul]->IncrementerValeursSurJourSauf(ASemaine, AJour, AGenants, Entier(AValeur));
        }
        ASommes.Semaines[ACumul].Inclure(ASemaine);
      };
      cumuler(0, R.NbPlacesMatin);
      cumuler(1, R.NbPlacesSoir);
      cumuler(2, R.NbPlacesJoker);
      cumuler(3, R.NbPlacesJokerMatin);
      cumuler(4, R.NbPlacesJokerSoir);
      if (FSeuilJourneeActif) cumuler(5, R.NbPlacesJournee);
    };
    // A week without twin is its own: its one pass adds twice (the courses in the way are a set).
    if (avecJumelle && t == w) DoublerSemainesJumelles(R, true);
    ajouter(w);
    if (avecJumelle && t != w) ajouter(t);
  });
}

void TContrainteCumulDemiJournee::ReporterSommesCousin(TypeSommesCousin& ASommes, uint32_t AJour,
                                                       const TTableauDomaine* AGenants, uint32_t AGenant) {
  // The weeks on which the cousin blocks the course at some slot of the day: a cumul it adds to on none
  // of them takes it once for the whole day.
  TypeDomaine exclues;
  if (AGenants)
    for (uint32_t i = 0; i < std::min(AGenants->GetNombreElements(), FPlacesParJour); ++i)
      exclues = exclues + AGenants->GetDomaine(i);
  for (size_t c = 0; c < TypeSommesCousin::NombreCumuls; ++c) {
    TCumulParPlace* cumul = ASommes.Cumuls[c];
    if (!cumul) continue;
    const TypeDomaine& semaines = ASommes.Semaines[c];
    if (!semaines.EstVide()) FJoursCumules |= 1u << AJour;
    if (ASommes.UneValeurParSemaine && !semaines.Rencontre(exclues)) {
      if (ASommes.Ecrites[c])
        cumul->IncrementerJour(semaines, AJour, ASommes.Valeurs[c], AGenant);
      else
        cumul->IncrementerJour(semaines, AJour, ASommes.Uniformes[c], AGenant);
      continue;
    }
    if (ASommes.UneValeurParSemaine) {
      ASommes.Ecrire(c);
      cumul->IncrementerValeursSurJourSauf(semaines, AJour, AGenants, ASommes.Valeurs[c]);
    }
    cumul->AjouterGenantSurJourSauf(semaines, AJour, AGenants, AGenant);
  }
}

void TContrainteCumulDemiJournee::CumulerCousin(const TypeDomaine& ADomaine, TValeursPlaces& AValeursPlaces,
                                                const TTableauDomaine* AGenants) {
  const TContexteContraintesCours* contexte = ContexteCours();
  auto* base = static_cast<TBaseXiZYV*>(BaseXiZYV());
  if (!contexte || !base || FPlacesParJour == 0 || !(FSeuilMatinActif || FSeuilSoirActif || FSeuilJourneeActif)) return;
  const uint32_t numero = base->FCours->NumArticleCourant();
  const TypeCours* cousin = base->FCours->Contenu(numero);
  if (!cousin) return;
  const uint32_t place = contexte->PlaceVraieCousin(*cousin);
  if (place >= contexte->InfoBase.PlacesParSemaine) return;
  const uint32_t J = place / FPlacesParJour, s = place % FPlacesParJour, D = cousin->Duree;
  if (J >= FJours || !contexte->JourEstAEvaluer(J)) return;
  FGenantsNotes = true;
  NoterPlacesOuCousinGenantDuJour();
  const uint32_t genant = CoursGenant(*cousin, numero);
  const bool cousinHebdo = cousin->Periode == TypeGenrePeriode::SemaineAB;
  const uint32_t debutDP = FDemiPension->FDebutDemiPension, finDP = FDemiPension->FFinDemiPension;
  TypeSommesCousin sommes;
  sommes.Cumuls[0] = FCumulMatin;
  sommes.Cumuls[1] = FCumulSoir;
  sommes.Cumuls[2] = FCumulJoker;
  sommes.Cumuls[3] = FCumulJokerMatin;
  sommes.Cumuls[4] = FCumulJokerSoir;
  sommes.Cumuls[5] = FCumulJournee;
  // Week by week, unless every cell gets one value at most (no twin weeks counted together): then each
  // cumul's value of every week is noted and the slots of the day take them all at once afterwards.
  sommes.UneValeurParSemaine = UneValeurParSemaine(ADomaine);
  // The weeks by the day's limits (the context's grouping of the day, shared by every cousin): the
  // cousin's zone counts, and what the filter makes of them, are worked out once for each group of weeks
  // with the same limits, which its weeks then share. A week the filter gives nothing adds nothing, to
  // itself or its twin. The groups hold distinct weeks: the order they are taken in changes no sum.
  TypeDJEmpietees filtrees;
  const uint64_t semainesDomaine = ADomaine.ValeurMasquee();
  const auto cumulerGroupe = [&](const TypeDomaine& AGroupe, const TypeDJEmpietees& E) {
    filtrees = TypeDJEmpietees();
    const TypeDomaine semaines = AGroupe * FiltrerEmpieteesCousin(AGroupe, J, filtrees, AValeursPlaces, E);
    if (!FCumulerSemainesJumelles) {
      // Week by week, each week of the group gets the group's counts.
      sommes.Noter(filtrees, semaines.ValeurMasquee(), FSeuilJourneeActif);
      return;
    }
    if (sommes.UneValeurParSemaine) {
      // No week meets its twin in the domain: a week whose twin is another week counts once, a week that
      // is its own twin twice (a weekly cousin twice more), as the walk below gives them.
      TypeDJEmpietees propre = filtrees;
      if (cousinHebdo) DoublerSemainesJumelles(propre, true);
      DoublerSemainesJumelles(propre, true);
      sommes.Noter(filtrees, semaines.ValeurMasquee() & FSemainesAJumelle, FSeuilJourneeActif);
      sommes.Noter(propre, semaines.ValeurMasquee() & ~FSemainesAJumelle, FSeuilJourneeActif);
      return;
    }
    CumulerSemainesAvecJumelles(sommes, semaines, ADomaine, filtrees, cousinHebdo, J, AGenants);
  };
  if (!FSeuilMatinActif && !FSeuilSoirActif) {
    // The day alone: the cousin's counts are its places whatever the day's limits (no filter reads them
    // then), the weeks 1 to 52 of the domain one group.
    TypeDJEmpietees E;
    E.NbPlacesJournee = D;
    const uint64_t annee = ((uint64_t{1} << TypeDomaine::SemaineMax) - 1) << 1;
    if ((semainesDomaine & annee) != 0) cumulerGroupe(TypeDomaine::DepuisValeur(semainesDomaine & annee), E);
  } else {
    for (const TContexteContraintesCours::TypeGroupeLimitesDJ& groupeDuJour : contexte->GroupesLimitesDJAvant(J)) {
      const uint64_t semainesGroupe = groupeDuJour.Semaines & semainesDomaine;
      if (semainesGroupe == 0) continue;
      cumulerGroupe(TypeDomaine::DepuisValeur(semainesGroupe),
                    EmpieteesCousin(groupeDuJour.Limites, s, D, FSeuilMatinActif, FSeuilSoirActif, debutDP, finDP));
    }
  }
  ReporterSommesCousin(sommes, J, AGenants, genant);
}

bool TContrainteCumulDemiJournee::EstPereHeterogene() const {
  const TContexteContraintesCours* contexte = ContexteCours();
  if (!contexte) return false;
  const TJeuDeContraintes* jeu = Jeu();
  if (jeu && jeu->InheritsFrom(TJeuDeContraintesCours::ClasseStatique()))
    return static_cast<const TJeuDeContraintesCours*>(jeu)->EstCoursPereHeterogene(contexte->CoursAEvaluer.Numero);
  return contexte->CoursAEvaluerPlus.Parente == TypeParenteCours::CoursPere;
}

// --- TContrainteMaxHeureRessource -------------------------------------------------------------------------

TContrainteMaxHeureRessource::TContrainteMaxHeureRessource(TBaseXiZYV* ABase, const TypeDiagnostics& ADiagnostics,
                                                           TypeDiagnostic ADiagnosticPourViolation,
                                                           bool ACumulerSemainesJumelles, TContrainte* AContrainteMere)
    : TContrainteCumulDemiJournee(ABase, ADiagnostics, ADiagnosticPourViolation, ACumulerSemainesJumelles,
                                  AContrainteMere) {}

bool TContrainteMaxHeureRessource::Applicable(const TypeDomaine& ADomaine) {
  if (!TContrainteCumulDemiJournee::Applicable(ADomaine)) return false;
  const TContexteContraintesCours* contexte = ContexteCours();
  auto* base = static_cast<TBaseXiZYV*>(BaseXiZYV());
  if (!base || !base->FRequetesContraintes || !RessourceDesGenres(contexte, {G::Professeur, G::Classe})) return false;
  const TypeContraintesRessource limites = base->FRequetesContraintes->ContraintesRessource(
      contexte->RessourceAEvaluer.Genre, contexte->RessourceAEvaluer.Numero);
  return limites.MaxHeuresMatin != 0 || limites.MaxHeuresApresMidi != 0 || limites.MaxHeuresParJour != 0;
}

void TContrainteMaxHeureRessource::Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
  TContrainteCumulDemiJournee::Initialiser(AValeursPlaces, ADomaine);
  const TContexteContraintesCours* contexte = ContexteCours();
  auto* base = static_cast<TBaseXiZYV*>(BaseXiZYV());
  if (!base || !base->FRequetesContraintes || !RessourceDesGenres(contexte, {G::Professeur, G::Classe})) return;
  const TypeContraintesRessource limites = base->FRequetesContraintes->ContraintesRessource(
      contexte->RessourceAEvaluer.Genre, contexte->RessourceAEvaluer.Numero);
  // The class's fortnight option rules teachers as well.
  const bool strict =
      base->FParametresCalculateur && base->FParametresCalculateur->OptionsCalculQuinzaines().Contient(
                                          TypeOptionCalculQuinzaines::oqMaxHoraireClasseStrictChaqueQuinzaine);
  InitialiserSeuils(limites.MaxHeuresMatin, limites.MaxHeuresApresMidi, !strict, ADomaine, limites.MaxHeuresParJour);
}

void TContrainteMaxHeureRessource::Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
  const TContexteContraintesCours* contexte = ContexteCours();
  auto* base = static_cast<TBaseXiZYV*>(BaseXiZYV());
  if (!contexte || !base || !base->FRequetesRessource) return;
  if (!base->FRequetesRessource->LaRessourceNumeroDuGenreEstDansLeCoursNumero(
          contexte->RessourceAEvaluer.Genre, contexte->RessourceAEvaluer.Numero, base->FCours->NumArticleCourant(),
          ADomaine, false))
    return;
  CumulerCousin(ADomaine, AValeursPlaces, GenantsDuCousin());
}

void TContrainteMaxHeureRessource::Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
  {
    auto finalisation = EnCasDEchec([&] { TContrainteCumulDemiJournee::Finaliser(AValeursPlaces, ADomaine); });
    if (FCumulerSemainesJumelles)
      AppliquerCumuls(AValeursPlaces, ADomaine, PourRessource, D::DiagMaximumHoraireRessourceMatinAB,
                      D::DiagMaximumHoraireRessourceSoirAB, D::DiagMaximumHoraireRessourceMatinOuSoirAB,
                      D::DiagMaximumHoraireRessourceJourneeAB);
    else
      AppliquerCumuls(AValeursPlaces, ADomaine, PourRessource, D::DiagMaximumHoraireRessourceMatinQ,
                      D::DiagMaximumHoraireRessourceSoirQ, D::DiagMaximumHoraireRessourceMatinOuSoirQ,
                      D::DiagMaximumHoraireRessourceJourneeQ);
  }
  TContrainteCumulDemiJournee::Finaliser(AValeursPlaces, ADomaine);
}

// --- TContraintePoidsPedagogiques -------------------------------------------------------------------------

TContraintePoidsPedagogiques::TContraintePoidsPedagogiques(TBaseXiZYV* ABase, const TypeDiagnostics& ADiagnostics,
                                                           TypeDiagnostic ADiagnosticPourViolation,
                                                           bool ACumulerSemainesJumelles, TContrainte* AContrainteMere)
    : TContrainteCumulDemiJournee(ABase, ADiagnostics, ADiagnosticPourViolation, ACumulerSemainesJumelles,
                                  AContrainteMere) {}

bool TContraintePoidsPedagogiques::Applicable(const TypeDomaine& ADomaine) {
  if (!TContrainteCumulDemiJournee::Applicable(ADomaine)) return false;
  auto* base = static_cast<TBaseXiZYV*>(BaseXiZYV());
  if (!base || !base->FParametresCalculateur) return false;
  const TypeInfosPoids& poids = base->FParametresCalculateur->InfosPoids();
  if (poids.LimiteMatin == 0 && poids.LimiteApMidi == 0 && poids.LimiteJournee == 0) return false;
  return RessourceDesGenres(ContexteCours(), {G::Classe, G::PartieDivision});
}

bool TContraintePoidsPedagogiques::StockerPoids() const {
  const TContexteContraintesCours* contexte = ContexteCours();
  return !contexte || !contexte->OptionsEvaluation.Contient(O::oeAvecRessourceARemplacer);
}

std::span<const int32_t> TContraintePoidsPedagogiques::MasquePoidsCoursAEvaluer(int32_t ASemaine) const {
  if (ASemaine < 1 || ASemaine > TypeDomaine::SemaineMax) return {};
  return FMasquePoidsCoursAEvaluer[ASemaine];
}

void TContraintePoidsPedagogiques::Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
  TContrainteCumulDemiJournee::Initialiser(AValeursPlaces, ADomaine);
  for (std::vector<int32_t>& semaine : FMasquePoidsCoursAEvaluer) semaine.clear();
  const TContexteContraintesCours* contexte = ContexteCours();
  auto* base = static_cast<TBaseXiZYV*>(BaseXiZYV());
  if (!contexte || !base || !base->FParametresCalculateur) return;
  const TMasqueCours* masque = contexte->CoursAEvaluerPlus.Masque;
  const uint32_t duree = contexte->CoursAEvaluer.Duree;
  const bool stocker = StockerPoids();
  const G genre = contexte->RessourceAEvaluer.Genre;
  const uint32_t ressource = contexte->RessourceAEvaluer.Numero;
  // One weight per course met: the children of a father usually hold several places each.
  uint32_t dernierCours = 0;
  int32_t dernierPoids = 0;
  PourChaqueSemaine(ADomaine, [&](int w) {
    std::vector<int32_t>& poids = FMasquePoidsCoursAEvaluer[w];
    poids.assign(duree, 0);
    if (!masque) return;
    for (uint32_t p = 0; p < std::min(duree, masque->Duree()); ++p) {
      if (!masque->GetDomaine(p).Contient(w)) continue;
      const uint32_t cours = masque->GetNumeroCoursHebdomadaire(w, p);
      if (cours == 0 || cours >= static_cast<uint32_t>(TMasqueCours::PlusieursCours)) continue;
      if (cours != dernierCours) {
        dernierCours = cours;
        dernierPoids = Entier(PoidsCours(*base, genre, ressource, cours, stocker));
      }
      poids[p] = dernierPoids;
    }
  });
  const TypeInfosPoids& limites = base->FParametresCalculateur->InfosPoids();
  const uint32_t S = contexte->InfoBase.PlacesParSequence;
  InitialiserSeuils(S * limites.LimiteMatin, S * limites.LimiteApMidi, false, ADomaine, S * limites.LimiteJournee);
}

bool TContraintePoidsPedagogiques::FiltreCoursAEvaluerPareil(int32_t ASemaine, int32_t AAutre) const {
  if (ASemaine == AAutre) return true;
  const TContexteContraintesCours* contexte = ContexteCours();
  const TMasqueCours* masque = contexte ? contexte->CoursAEvaluerPlus.Masque : nullptr;
  if (!masque) return true;
  const bool dansA = ASemaine >= 1 && ASemaine <= TypeDomaine::SemaineMax;
  const bool dansB = AAutre >= 1 && AAutre <= TypeDomaine::SemaineMax;
  if (!dansA || !dansB) return !dansA && !dansB;
  return masque->PlacesDebut().Valeur(ASemaine) == masque->PlacesDebut().Valeur(AAutre) &&
         masque->PlacesFin().Valeur(ASemaine) == masque->PlacesFin().Valeur(AAutre) &&
         FMasquePoidsCoursAEvaluer[ASemaine] == FMasquePoidsCoursAEvaluer[AAutre];
}

void TContraintePoidsPedagogiques::FiltrerEmpieteesCoursAEvaluer(int32_t ASemaine, const TypeDJEmpietees& AEmpietees,
                                                                 TypeDJEmpietees& AResult) {
  AResult = TypeDJEmpietees();
  const TContexteContraintesCours* contexte = ContexteCours();
  const TMasqueCours* masque = contexte ? contexte->CoursAEvaluerPlus.Masque : nullptr;
  if (!masque || ASemaine < 1 || ASemaine > TypeDomaine::SemaineMax) return;
  const std::vector<int32_t>& poids = FMasquePoidsCoursAEvaluer[ASemaine];
  const int64_t i = masque->PlacesDebut().Valeur(ASemaine), f = masque->PlacesFin().Valeur(ASemaine);
  const auto somme = [&](int64_t ADe, int64_t AA) {
    int64_t total = 0;
    for (int64_t p = std::max<int64_t>(ADe, 0); p <= AA && p < static_cast<int64_t>(poids.size()); ++p)
      total += poids[static_cast<size_t>(p)];
    return static_cast<uint32_t>(std::clamp<int64_t>(total, 0, MaxInt));
  };
  if (AEmpietees.NbPlacesMatin != 0) AResult.NbPlacesMatin = somme(i, i + AEmpietees.NbPlacesMatinPlusTrous - 1);
  if (AEmpietees.NbPlacesSoir != 0) AResult.NbPlacesSoir = somme(f - AEmpietees.NbPlacesSoirPlusTrous + 1, f);
  if (AEmpietees.NbPlacesJournee != 0) AResult.NbPlacesJournee = somme(i, f);
  if (AEmpietees.NbPlacesJoker != 0) AResult.NbPlacesJoker = AResult.NbPlacesJournee;
}

TypeDomaine TContraintePoidsPedagogiques::FiltrerEmpieteesCousin(const TypeDomaine& ASemaines, uint32_t,
                                                                 TypeDJEmpietees& AResult, TValeursPlaces&,
                                                                 const TypeDJEmpietees& AEmpietees) {
  const auto fois = [this](uint32_t ANombre) {
    return static_cast<uint32_t>(std::min<uint64_t>(uint64_t{ANombre} * FPoidsCousin, MaxInt));
  };
  AResult = AEmpietees;
  AResult.NbPlacesMatin = fois(AEmpietees.NbPlacesMatin);
  AResult.NbPlacesSoir = fois(AEmpietees.NbPlacesSoir);
  AResult.NbPlacesJoker = fois(AEmpietees.NbPlacesJoker);
  AResult.NbPlacesJournee = fois(AEmpietees.NbPlacesJournee);
  AResult.NbPlacesJokerMatin = fois(AEmpietees.NbPlacesJokerMatin);
  AResult.NbPlacesJokerSoir = fois(AEmpietees.NbPlacesJokerSoir);
  return ASemaines;
}

void TContraintePoidsPedagogiques::Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
  const TContexteContraintesCours* contexte = ContexteCours();
  auto* base = static_cast<TBaseXiZYV*>(BaseXiZYV());
  if (!contexte || !base || !base->FRequetesRessource) return;
  const uint32_t cousin = base->FCours->NumArticleCourant();
  const G genre = contexte->RessourceAEvaluer.Genre;
  const uint32_t ressource = contexte->RessourceAEvaluer.Numero;
  if (!base->FRequetesRessource->LaRessourceNumeroDuGenreEstDansLeCoursNumero(genre, ressource, cousin, ADomaine,
                                                                              false))
    return;
  // The cousin's weight, once for all its weeks.
  FPoidsCousin = PoidsCours(*base, genre, ressource, cousin, StockerPoids());
  CumulerCousin(ADomaine, AValeursPlaces, GenantsDuCousin());
}

void TContraintePoidsPedagogiques::Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
  {
    auto finalisation = EnCasDEchec([&] {
      for (std::vector<int32_t>& semaine : FMasquePoidsCoursAEvaluer) semaine.clear();
      TContrainteCumulDemiJournee::Finaliser(AValeursPlaces, ADomaine);
    });
    AppliquerCumuls(AValeursPlaces, ADomaine, PourRessource, D::DiagPoidsPedagogiquesMatin,
                    D::DiagPoidsPedagogiquesSoir, D::DiagPoidsPedagogiquesMatinOuSoir, D::DiagPoidsPedagogiquesJournee);
  }
  for (std::vector<int32_t>& semaine : FMasquePoidsCoursAEvaluer) semaine.clear();
  TContrainteCumulDemiJournee::Finaliser(AValeursPlaces, ADomaine);
}

}  // namespace nv
