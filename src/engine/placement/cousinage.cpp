/*
 * Tries the ways a father course's children can sit inside its block and keeps, for each place of
 * the week, the arrangement that values the father best. The evaluation first scores the father
 * with its children as they stand, then hands a callback to the walk, which builds the cousin
 * matrix, writes the children one after another by recursion and calls back once all are written.
 * The callback scores the father from the records just written, so the writes must come before it
 * and the restoration after the whole walk. Winning arrangements stay in a state kept with the
 * base.
 */
#include "engine/placement/cousinage.h"

#include <algorithm>
#include <initializer_list>
#include <limits>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "core/conversion_dynamique.h"
#include "engine/domain/codes_refus.h"
#include "engine/domain/parcours_articles.h"
#include "engine/domain/parcours_ressources.h"
#include "engine/placement/diagnostics.h"
#include "engine/placement/etat_moteur.h"
#include "engine/placement/valeurs_places.h"
#include "engine/placement/valeurs_places_assouplies.h"
#include "kernel/modification_champs.h"
#include "kernel/transaction_gardee.h"
#include "model/params/parametres_annee.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"

namespace nv {

namespace {

using G = TypeGenreRessource;
using P = TypeGenrePeriode;

// A missing course answers false like one that is not a father, so callers may read the number
// with Get once this has answered true.
bool EstPere(TBaseXiZYV& ABase, uint32_t ANumero) {
  const auto* article = ABase.FCours->GetArticle(ANumero);
  return article && article->FContenu.Parente == TypeParenteCours::CoursPere;
}

// The walk writes a child's place and fortnight alone: the course table's hooks that follow neither
// (its indexes) are left out of those writes. Kept with the base from one walk to the next.
const TModificationChamps& ModificationDisposition(TBaseXiZYV& ABase) {
  std::unique_ptr<const TModificationChamps>& m = EtatCousinage(ABase).ModificationDisposition;
  // The kept object is tied to one table and to the hooks that table had when it was made; reusing
  // it after either changed would apply an outdated choice of hooks to the children's writes.
  if (!m || &m->Table() != ABase.FCours || !m->HooksInchanges())
    m = std::make_unique<const TModificationChamps>(*ABase.FCours,
                                                    std::initializer_list<std::string_view>{"Place", "Periode"});
  return *m;
}

// The children's places and fortnights put back on every way out, the last child first. The walk
// writes a child again before every arrangement that reads it, so only its end needs them back.
class TRestaurationFils {
 public:
  TRestaurationFils(TBaseXiZYV& ABase, const TCardinalDynArray& AFils, const TModificationChamps& AModification)
      : FBase(ABase), FModification(AModification) {
    FInitiaux.reserve(AFils.size());
    for (uint32_t fils : AFils) {
      // Copied before the enumeration's first write; built any later, this object would take a
      // trial position for the original one.
      const TypeCours k = ABase.FCours->Get(fils);
      FInitiaux.push_back({fils, k.Place, k.Periode});
    }
  }
  ~TRestaurationFils() {
    for (auto it = FInitiaux.rbegin(); it != FInitiaux.rend(); ++it) {
      // One try per child, so that a failure on one still lets the others be put back, and no
      // exception leaves the destructor, which would end the program.
      try {
        TypeCours k = FBase.FCours->Get(it->Numero);
        if (k.Place == it->PlaceRelative && k.Periode == it->Periode) continue;
        k.Place = it->PlaceRelative;
        k.Periode = it->Periode;
        FModification.Modifier(it->Numero, &k);
      } catch (...) {
        // The simulation, when there is one, is rolled back after this anyway.
      }
    }
  }
  TRestaurationFils(const TRestaurationFils&) = delete;
  TRestaurationFils& operator=(const TRestaurationFils&) = delete;

 private:
  TBaseXiZYV& FBase;
  const TModificationChamps& FModification;
  TypeDispositionPere FInitiaux;
};

// The walk of the arrangements of one father's children. The cousin relation among the children is read
// once into a matrix by position in the list.
struct TEnumeration {
  TBaseXiZYV& Base;
  const TCardinalDynArray& Fils;
  std::vector<uint32_t> Durees;
  // The children's fortnights as read before the first write; the records cannot serve for this
  // later, since the walk overwrites their Periode.
  std::vector<P> Periodes;
  std::vector<uint8_t> Cousins;  // Cousins[k * n + m]: children k and m are cousins
  uint32_t Pere = 0;
  uint32_t DureePere = 0;
  // Entries below the depth being explored are settled; the others are leftovers of earlier
  // branches, overwritten before the routine sees them.
  TypeDispositionPere Disposition;
  const TModificationChamps& Modification;  // of a child's place and fortnight
  const TRoutineDisposition& Routine;

  TEnumeration(TBaseXiZYV& ABase, const TCousinage& ACousinage, const TCardinalDynArray& AFils, uint32_t APere,
               uint32_t ADureePere, const TModificationChamps& AModification, const TRoutineDisposition& ARoutine)
      : Base(ABase), Fils(AFils), Pere(APere), DureePere(ADureePere), Modification(AModification), Routine(ARoutine) {
    const size_t n = AFils.size();
    Disposition.resize(n);
    Cousins.assign(n * n, 0);
    for (size_t k = 0; k < n; ++k) {
      const TypeCours c = ABase.FCours->Get(AFils[k]);
      Durees.push_back(c.Duree);
      Periodes.push_back(c.Periode);
      for (size_t m = 0; m < k; ++m)
        Cousins[k * n + m] = Cousins[m * n + k] = ACousinage.CousinageEntreFils(AFils[m], AFils[k]) ? 1 : 0;
    }
  }

  // Puts child k at each position free of earlier cousins and recurses for k + 1, so children 0 to
  // k - 1 are fixed here and are the ones tested. Answers true as soon as the routine does, and
  // every level then leaves its loops without another write. Needs at least one child, since the
  // first is read at once.
  bool Enumerer(size_t k, P AMode) {
    const size_t n = Fils.size();
    const uint32_t fils = Fils[k];
    const uint32_t duree = Durees[k];
    const uint8_t* cousins = &Cousins[k * n];
    std::array<P, 2> quinzaines{AMode, AMode};
    size_t nombre = 1;
    // Under SemaineQ the first child takes A then B, and its choice becomes the mode of all the
    // following ones: two children give A, A or B, B, never a mix. Under SemaineAB a child that
    // was fortnightly takes both independently of the others, and a weekly one stays weekly. Under
    // SemaineA or SemaineB the mode is the only choice.
    if (AMode == P::SemaineQ || (AMode == P::SemaineAB && Periodes[k] != P::SemaineAB)) {
      quinzaines = {P::SemaineA, P::SemaineB};
      nombre = 2;
    }
    bool arret = false;
    for (size_t q = 0; q < nombre && !arret; ++q) {
      const P i = quinzaines[q];
      uint32_t j = 0;
      // The first test protects the unsigned subtraction, which would wrap for a child longer than
      // the father. A father of 4 and a child of 2 give j from 0 to 2.
      while (!arret && duree <= DureePere && j <= DureePere - duree) {
        // The first earlier cousin overlapping [j, j + duree) on the same weeks sends j past it.
        bool conflit = false;
        for (size_t m = 0; m < k; ++m) {
          if (!cousins[m]) continue;
          const TypeInfoFils& autre = Disposition[m];
          // Children in opposite fortnights do not meet; a weekly one on either side meets both
          // weeks.
          if (!(autre.Periode == P::SemaineAB || i == P::SemaineAB || autre.Periode == i)) continue;
          const uint64_t debut = autre.PlaceRelative, fin = uint64_t{autre.PlaceRelative} + Durees[m];
          if (j < fin && debut < uint64_t{j} + duree) {
            // Every position from j up to fin would still overlap this cousin, so none is tried.
            // With a father of 5, a child of 2 and a cousin of duration 2 at place 1, j = 0
            // conflicts, jumps to 3, and [3, 5) is the position tried.
            j = static_cast<uint32_t>(fin);
            conflit = true;
            break;
          }
        }
        // The new j clears one cousin only. Another may occupy the place jumped to, so the bound
        // is tested again and the scan restarts from the first child.
        if (conflit) continue;
        TypeCours article = Base.FCours->Get(fils);
        article.Place = j;
        article.Periode = i;
        Modification.Modifier(fils, &article);
        Disposition[k] = {fils, j, i};
        const P suivant = AMode == P::SemaineQ ? i : AMode;
        if (k + 1 < n) {
          arret = Enumerer(k + 1, suivant);
        } else {
          // Made current before each call, because the writes or the routine's previous call may
          // have left another course current.
          Base.FCours->AccederParNumero(Pere);
          arret = Routine(Disposition);
        }
        ++j;
      }
    }
    return arret;
  }
};

}  // namespace

TEtatCousinage::TEtatCousinage() = default;
TEtatCousinage::~TEtatCousinage() = default;

TEtatCousinage& EtatCousinage(TBaseXiZYV& ABase) { return *ABase.ObjetsTransactionnels().Singleton<TEtatCousinage>(); }

// --- TCousinage ------------------------------------------------------------------------------------------

void TCousinage::InitialiserCousinageFilsDuPereNumero(uint32_t ANumeroPere) {
  FPaires.clear();
  const TCardinalDynArray fils = FBase.FCours->ListeFils(ANumeroPere);
  // The child listed later is passed first, and occurrences are counted in the first argument
  // alone: a resource held twice by fils[b] is ignored, while one held once by fils[b] and twice
  // by fils[a] still counts.
  for (size_t b = 0; b < fils.size(); ++b)
    for (size_t a = 0; a < b; ++a)
      if (FilsCousins(FBase, fils[b], fils[a], true)) AjouterCousinage(fils[a], fils[b]);
}

bool TCousinage::CousinageEntreFils(uint32_t ANumero1, uint32_t ANumero2) const {
  return FPaires.contains({std::min(ANumero1, ANumero2), std::max(ANumero1, ANumero2)});
}

TCardinalDynArray TCousinage::ListeCousinsDuFils(uint32_t ANumero, bool ASeulementLesPlusGrands) const {
  TCardinalDynArray cousins;
  // Starting from (n, 0) reaches the first pair of child n; starting from (n, n) skips the lower
  // cousins without scanning them. With pairs (5, 3) and (5, 8), child 5 gives 3 and 8, or 8 alone
  // when only the larger ones are asked for.
  for (auto it = FPaires.lower_bound({ANumero, ASeulementLesPlusGrands ? ANumero : 0});
       it != FPaires.end() && it->first == ANumero; ++it)
    cousins.push_back(it->second);
  return cousins;
}

bool TCousinage::AjouterCousinage(uint32_t ANumero1, uint32_t ANumero2) {
  const bool nouveau = FPaires.insert({ANumero1, ANumero2}).second;
  FPaires.insert({ANumero2, ANumero1});
  return nouveau;
}

uint32_t TCousinage::DureeComptee(uint32_t ACours, bool ADoubler) const {
  const auto* article = FBase.FCours->GetArticle(ACours);
  if (!article) return 0;
  const TypeCours& k = article->FContenu;
  return ADoubler && k.Periode == P::SemaineAB ? 2 * k.Duree : k.Duree;
}

// Depth-first growth of a clique; ASomme is the duration of its members except the first. The
// first call finds AClique empty, which leaves the starting course uncounted and opens all its
// cousins, lower numbers included; deeper calls take larger numbers only, so a clique is reached
// in a single order. For child 5 with mutual cousins 3 (duration 2) and 8 (duration 4), 3 gives 2,
// 3 with 8 gives 6, 8 alone gives 4: the maximum is 6.
void TCousinage::ExplorerCliques(uint32_t ACours, std::vector<uint32_t>& AClique, uint64_t ASomme, bool ADoubler,
                                 uint64_t& AMaximum) const {
  const uint64_t e = AClique.empty() ? 0 : DureeComptee(ACours, ADoubler);
  AMaximum = std::max(AMaximum, ASomme + e);
  const TCardinalDynArray candidats = ListeCousinsDuFils(ACours, !AClique.empty());
  AClique.push_back(ACours);
  for (uint32_t candidat : candidats) {
    // The starting course can come back here when a member is numbered below it: in the example of
    // child 5, the larger cousins of 3 include 5 itself.
    if (std::find(AClique.begin(), AClique.end(), candidat) != AClique.end()) continue;
    // Cousin of every member before ACours (ACours's own list gave it).
    if (!std::all_of(AClique.begin(), AClique.end() - 1,
                     [&](uint32_t AMembre) { return CousinageEntreFils(AMembre, candidat); }))
      continue;
    ExplorerCliques(candidat, AClique, ASomme + e, ADoubler, AMaximum);
  }
  AClique.pop_back();
}

uint32_t TCousinage::DureeMaximumCliquesDeCours(uint32_t ANumeroCours, bool ADoublerSiEnSemaineAB) const {
  std::vector<uint32_t> clique;
  uint64_t maximum = 0;
  ExplorerCliques(ANumeroCours, clique, 0, ADoublerSiEnSemaineAB, maximum);
  // Summed in 64 bits and capped, so that a very long clique does not wrap into a small duration.
  return static_cast<uint32_t>(std::min<uint64_t>(maximum, std::numeric_limits<uint32_t>::max()));
}

// --- plain routines --------------------------------------------------------------------------------------

bool FilsCousins(TBaseXiZYV& ABase, uint32_t ANumeroFils1, uint32_t ANumeroFils2, bool AOccurrenceUnique) {
  constexpr uint32_t Max = std::numeric_limits<uint32_t>::max();
  for (uint32_t n : {ANumeroFils1, ANumeroFils2})
    if (n == 0 || n >= Max - 1) return false;
  if (!ABase.FCours->GetArticle(ANumeroFils1)) return false;
  TSauvegardeCourants sauvegarde{ABase.FCours};
  ABase.FCours->AccederParNumero(ANumeroFils1);
  // The relation's weeks are not looked at: a resource the two children use in different weeks
  // still makes them cousins.
  const auto tenuParFils2 = [&](TypeRessourceParcourue& ALiee) {
    return ABase.FRelationCoursRessource->ParcourirRelationsDeRessource(
        ALiee.Genre, ALiee.Numero,
        [&](uint32_t, const TypeRelationCoursRessource& ARelation) { return ARelation.NumeroCours == ANumeroFils2; });
  };
  return ParcoursRessourcesDuCoursCourantSurDomaine(
      ABase, TypeDomaine::DomainePlein(), {}, [&](TypeRessourceParcourue& ARessource) {
        if (ARessource.Genre == G::Groupe) return false;
        const uint32_t occurrences = ARessource.NombreOccurrencesDansCours;
        if (AOccurrenceUnique && occurrences > 1) return false;
        const bool salle = ARessource.Genre == G::Salle;
        TypeOptionsParcoursRessource options;
        // Rooms reach less far than the other genres, which always take both options. With
        // AOccurrenceUnique a room met here occurs at most once, so neither its parents nor its
        // linked resources are followed. Without it the parents are followed, and the linked
        // resources from two occurrences on.
        options.AvecParents = !salle || !AOccurrenceUnique;
        options.AvecLies = !(salle && occurrences < 2);
        return ParcoursRessourceCourante(ABase, ARessource.Genre, tenuParFils2, nullptr, options);
      });
}

uint32_t NombreDispositionsFils(TBaseXiZYV& ABase, uint32_t ANumeroPere) {
  if (!EstPere(ABase, ANumeroPere)) return 1;
  const TypeCours pere = ABase.FCours->Get(ANumeroPere);
  TCousinage cousinage{ABase};
  cousinage.InitialiserCousinageFilsDuPereNumero(ANumeroPere);
  uint64_t produit = 1;
  for (uint32_t numero : ABase.FCours->ListeFils(ANumeroPere)) {
    const TypeCours fils = ABase.FCours->Get(numero);
    const bool quinzaine = fils.Periode != P::SemaineAB;
    // Signed, because a child longer than its father gives zero or less; the comparison with m
    // then falls back to a factor of 1 or 2.
    int64_t positions = int64_t{pere.Duree} - int64_t{fils.Duree} + 1;
    if (quinzaine) positions *= 2;
    // The longest clique is taken off as positions its members occupy. A fortnightly child's
    // positions are counted over two weeks, so weekly cousins count twice against it. Under a
    // father of 4, a weekly child of 1 with a weekly cousin of 1 has 4 - 1 = 3; a fortnightly
    // child of 1 with that cousin has 8 - 2 = 6.
    const int64_t m = cousinage.DureeMaximumCliquesDeCours(numero, quinzaine);
    // At least 1 in every case, so a crowded child cannot bring the product to 0 and hide the
    // freedom of the others.
    const int64_t facteur = m < positions ? positions - m : (quinzaine ? 2 : 1);
    produit *= static_cast<uint64_t>(facteur);
    if (produit > SeuilDispositionsFils) break;
  }
  return static_cast<uint32_t>(produit);
}

bool CombinaisonsFilsExcessives(TBaseXiZYV& ABase, uint32_t ANumeroPere) {
  // Strictly above: an estimate of exactly 120 is still accepted.
  return NombreDispositionsFils(ABase, ANumeroPere) > SeuilDispositionsFils;
}

bool CombinaisonsFilsExcessivesCoursCourant(TBaseXiZYV& ABase) {
  return CombinaisonsFilsExcessives(ABase, ABase.FCours->NumArticleCourant());
}

void DispositionsFilsActuelles(TBaseXiZYV& ABase, uint32_t ANumeroPere, TypeDispositionPere& ADisposition) {
  // Cleared before the test, so a missing father leaves an empty arrangement and not the caller's
  // previous content.
  ADisposition.clear();
  if (!ABase.FCours->GetArticle(ANumeroPere)) return;
  for (uint32_t numero : ABase.FCours->ListeFils(ANumeroPere)) {
    const TypeCours fils = ABase.FCours->Get(numero);
    ADisposition.push_back({numero, fils.Place, fils.Periode});
  }
}

bool ParcourirDispositionsFils(TBaseXiZYV& ABase, uint32_t ANumeroPere, const TRoutineDisposition& ARoutine,
                               bool ADeposer, const TypeDomaine& ADomaine) {
  if (!EstPere(ABase, ANumeroPere)) return false;
  // The order of these locals matters, as they go in reverse: the children are put back first,
  // then the simulation ends, then the caller's current course returns.
  TSauvegardeCourants sauvegarde{ABase.FCours};
  ABase.FCours->AccederParNumero(ANumeroPere);
  TTransactionGardee simulation{ABase, true};
  TCousinage cousinage{ABase};
  cousinage.InitialiserCousinageFilsDuPereNumero(ANumeroPere);
  const TCardinalDynArray fils = ABase.FCours->ListeFils(ANumeroPere);
  const TypeCours pere = ABase.FCours->Get(ANumeroPere);
  // Taking the father off is undone only by the simulation's rollback.
  if (ADeposer && simulation.Active() && EstPlace(pere.Etat))
    if (IPtr<IServiceCours> service = ABase.GetService<IServiceCours>())
      service->Deposer(ANumeroPere, ADomaine, {TypeOptionDeposeCours::cAutoriserDeposeVerrouilles});
  if (fils.empty()) {
    // A father without children still gets one call, with an empty arrangement.
    ABase.FCours->AccederParNumero(ANumeroPere);
    return ARoutine(TypeDispositionPere{});
  }
  const TModificationChamps& modification = ModificationDisposition(ABase);
  TRestaurationFils restauration{ABase, fils, modification};
  TEnumeration enumeration{ABase, cousinage, fils, ANumeroPere, pere.Duree, modification, ARoutine};
  return enumeration.Enumerer(0, pere.Periode);
}

namespace {
// Every place's best arrangement the father's current one.
void RemplirMeilleuresDispositions(TBaseXiZYV& ABase, uint32_t ANumeroPere, const TypeDispositionPere& AActuelle) {
  TypeMeilleuresDispositionsFilsVolatiles& m = EtatCousinage(ABase).MeilleuresDispositions;
  m.NumeroPere = ANumeroPere;
  m.NombreFils = static_cast<uint32_t>(AActuelle.size());
  // A place that no other arrangement improves thus still answers with the current one. Sizing by
  // the grid is also what lets later reads and writes reject a place by a plain size test.
  m.DispositionsParPlaceEtSemaine[0].assign(EtatMoteur(ABase).InfoGrilleCalcul().PlacesParSemaine, AActuelle);
  m.DispositionsParPlaceEtSemaine[1] = m.DispositionsParPlaceEtSemaine[0];
}
}  // namespace

void InitialiserMeilleuresDispositions(TBaseXiZYV& ABase, uint32_t ANumeroPere) {
  TypeDispositionPere actuelle;
  DispositionsFilsActuelles(ABase, ANumeroPere, actuelle);
  RemplirMeilleuresDispositions(ABase, ANumeroPere, actuelle);
}

void MeilleureDispositionFils(TBaseXiZYV& ABase, uint32_t APlace, TypeGenrePeriode APeriode,
                              TypeDispositionPere& ADisposition) {
  const auto& tableau =
      EtatCousinage(ABase).MeilleuresDispositions.DispositionsParPlaceEtSemaine[APeriode == P::SemaineB];
  if (APlace < tableau.size())
    ADisposition = tableau[APlace];
  else
    ADisposition.clear();
}

void EnregistrerMeilleureDisposition(TBaseXiZYV& ABase, uint32_t APlace, TypeGenrePeriode APeriode,
                                     const TypeDispositionPere& ADisposition) {
  auto& tableau = EtatCousinage(ABase).MeilleuresDispositions.DispositionsParPlaceEtSemaine[APeriode == P::SemaineB];
  // Nothing is recorded for a place outside the grid, nor for any place before an initialisation
  // has sized the arrays.
  if (APlace < tableau.size()) tableau[APlace] = ADisposition;
}

namespace {

// The engine's diagnostics stores replaced by fresh ones for one evaluation, put back on every way out.
class TDiagnosticsProvisoires {
 public:
  TDiagnosticsProvisoires(TBaseXiZYV& ABase, const TypeDomaine& ADomaine, uint32_t APlaces) : FEtat(EtatMoteur(ABase)) {
    for (size_t s = 0; s < 2; ++s) {
      // FProvisoires owns the fresh store while the engine state merely points at it; the pointer
      // received in exchange is kept to be put back and is not deleted here.
      FProvisoires[s].reset(new TDiagnostics(&ABase, APlaces, ADomaine));
      FSauves[s] = static_cast<TDiagnostics*>(FEtat.EchangerObjet(Store(s), FProvisoires[s].get()));
    }
  }
  ~TDiagnosticsProvisoires() {
    // This body runs before the members are destroyed, so the engine state no longer points at the
    // provisional stores when they are freed.
    for (size_t s = 0; s < 2; ++s) FEtat.EchangerObjet(Store(s), FSauves[s]);
  }
  TDiagnosticsProvisoires(const TDiagnosticsProvisoires&) = delete;
  TDiagnosticsProvisoires& operator=(const TDiagnosticsProvisoires&) = delete;

  // The place's reasons of this evaluation copied into the stores put aside.
  void Recopier(const TypeDomaine& ADomaine, uint32_t APlace) {
    for (size_t s = 0; s < 2; ++s)
      if (FSauves[s]) FSauves[s]->RecopierDiagnosticsALaPlace(*FProvisoires[s], ADomaine, APlace);
  }

 private:
  static TypeObjetMoteur Store(size_t s) {
    return s == 0 ? TypeObjetMoteur::DiagnosticsCourants : TypeObjetMoteur::DiagnosticsAssouplis;
  }
  TEtatMoteur& FEtat;
  std::array<UniqueObjet<TDiagnostics>, 2> FProvisoires;
  std::array<TDiagnostics*, 2> FSauves{};
};

}  // namespace

void EvaluerCoursAFilsVolatiles(TBaseXiZYV& ABase, uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                TypeModeEvaluationCours AMode, TValeursPlaces& AValeursPlaces,
                                const TypeDiagnostics& ADiagnosticsInactifs, bool AAvecDiagnostic) {
  TypeDispositionPere actuelle;
  DispositionsFilsActuelles(ABase, ANumeroCours, actuelle);
  // Done before the constraint set is looked for, so that the early return below leaves this
  // father's current arrangement and not the results of a previous father.
  RemplirMeilleuresDispositions(ABase, ANumeroCours, actuelle);
  TJeuDeContraintesCours* jeu = JeuDeContraintesCoursDeBase(ABase, false);
  if (!jeu) return;
  TValeursPlaces& V = AValeursPlaces;
  // V must hold the score of the current arrangement before the walk starts: the callback skips
  // that arrangement and compares the others with V.
  jeu->AppliquerContraintesCoursNumero(ANumeroCours, ADomaine, AMode, AAvecDiagnostic, ADiagnosticsInactifs, V);
  V.InvaliderSaufCours(0);
  const TypeInfoGrilleCalcul grille = V.InfoBase();
  const uint32_t places = grille.PlacesParSemaine;
  // Null when V is of the plain kind. It decides the type of the working values and whether
  // violations travel with a copied place.
  auto* assouplies = ConversionDynamique<TValeursPlacesAssouplies>(&V);
  TypeDomainesFrequences frequences{};
  if (ABase.FParametresAnnee) frequences = ABase.FParametresAnnee->DomainesFrequences();
  uint32_t evaluees = 0;

  // One set of values for every arrangement: each evaluation starts by emptying it. Plain values are the
  // engine state's, kept from the last walk, when they suit.
  TEtatMoteur& etat = EtatMoteur(ABase);
  UniqueObjet<TValeursPlaces> nouvelles;
  TValeursPlacesAssouplies* nouvellesAssouplies = nullptr;

  // The fortnight kinds compared, fixed by the father's fortnight once the walk has started (the father
  // is then off its place and current), each with its weeks and the mean of V at each place on them,
  // computed when first asked and again after V took a place from an arrangement.
  struct TGenreCompare {
    P Genre;
    TypeDomaine Semaines;
    TValeursPlaces::TypeSemainesListees Liste;  // the same weeks, listed once for the means
    std::vector<int32_t> MoyennesV;
    std::vector<uint8_t> MoyenneConnue;
  };
  std::vector<TGenreCompare> genres;
  bool genresConnus = false;

  const auto evaluer = [&](const TypeDispositionPere& A) {
    if (A == actuelle) return false;
    // Tested before the increment, so counts 0 to 120 go through, which makes 121 evaluations; the
    // next different arrangement stops the walk.
    if (evaluees > SeuilDispositionsFils) return true;
    ++evaluees;
    if (!nouvelles) {
      if (assouplies) {
        nouvellesAssouplies =
            Creer<TValeursPlacesAssouplies>(grille, V.Reserves(), assouplies->Assouplissements(), &ABase);
        nouvelles.reset(nouvellesAssouplies);
      } else {
        nouvelles = etat.PrendreValeursDeTravail(grille, V.Reserves());
        if (!nouvelles) nouvelles.reset(Creer<TValeursPlaces>(grille, V.Reserves()));
      }
      // Every arrangement evaluates the same father on the same weeks: each starts from the first's start.
      nouvelles->GarderEtatInitial(true);
    }
    if (!genresConnus) {
      genresConnus = true;
      const bool hebdomadaire = ABase.FCours->Get(ANumeroCours).Periode == P::SemaineAB;
      for (P i : {P::SemaineA, P::SemaineB, P::SemaineAB}) {
        // A weekly father is compared on SemaineAB alone, any other on SemaineA and SemaineB
        // separately, so its best arrangement at one place may differ between the two weeks.
        if ((i == P::SemaineAB) != hebdomadaire) continue;
        const TypeDomaine Di = ADomaine * frequences[static_cast<size_t>(FrequencePlaceDeGenrePeriode(i))];
        if (Di.EstVide()) continue;
        genres.push_back({i, Di, TValeursPlaces::TypeSemainesListees(Di), std::vector<int32_t>(places, 0),
                          std::vector<uint8_t>(places, 0)});
      }
    }
    TValeursPlaces& V2 = *nouvelles;
    std::optional<TDiagnosticsProvisoires> diagnostics;
    // In place before the evaluation, so the reasons of a losing arrangement do not mix with those
    // of the best one; it goes at the end of this call, and the next arrangement starts with new
    // stores.
    if (AAvecDiagnostic) diagnostics.emplace(ABase, ADomaine, places);
    jeu->AppliquerContraintesCoursNumero(ANumeroCours, ADomaine, AMode, AAvecDiagnostic, ADiagnosticsInactifs, V2);

    for (TGenreCompare& g : genres) {
      const TypeDomaine& Di = g.Semaines;
      for (uint32_t p = 0; p < places; ++p) {
        if (!V2.PossibleSansAssouplissement(Di, p)) continue;
        const int32_t moyenne = V2.ValeurMoyenne(g.Liste, p);
        // A place that only the new arrangement allows is taken whatever its mean. Where both
        // allow it, the mean must be strictly higher, so a tie keeps the arrangement found first:
        // against a mean of 12 in V, 12 is passed over and 13 is copied.
        if (V.PossibleSansAssouplissement(Di, p)) {
          if (!g.MoyenneConnue[p]) {
            g.MoyennesV[p] = V.ValeurMoyenne(g.Liste, p);
            g.MoyenneConnue[p] = 1;
          }
          if (moyenne <= g.MoyennesV[p]) continue;
        }
        // Values, violations, reasons and arrangement are all taken for the same place; leaving
        // one out would pair a value with the explanation or the children's positions of another
        // arrangement.
        V.CopierValeursDe(V2, Di, p, moyenne);
        // V changed at p on Di; the weeks of another kind may meet Di: every kind reads p again.
        for (TGenreCompare& autre : genres) autre.MoyenneConnue[p] = 0;
        if (assouplies && nouvellesAssouplies) assouplies->TransfererViolationsDe(*nouvellesAssouplies, Di, p);
        if (diagnostics) diagnostics->Recopier(Di, p);
        EnregistrerMeilleureDisposition(ABase, p, g.Genre, A);
      }
    }
    return false;
  };
  ParcourirDispositionsFils(ABase, ANumeroCours, evaluer, true, ADomaine);
  // Plain working values go back to the engine state for a later evaluation; relaxed ones are
  // destroyed on leaving.
  if (!nouvellesAssouplies) etat.RendreValeursDeTravail(std::move(nouvelles));
}

TypeResultatPlacement PoserFilsSelonDisposition(TBaseXiZYV& ABase, uint32_t ANumeroPere,
                                                const TypeDispositionPere& ADisposition) {
  TypeResultatPlacement resultat;
  if (!EstPere(ABase, ANumeroPere)) return resultat;
  IPtr<IServiceCours> service = ABase.GetService<IServiceCours>();
  if (!service) {
    resultat.Refus.Inclure(TypeCodeRefus::CODE_REFUS_ANORMAL);
    return resultat;
  }
  // Read once before the first placement, so all the children get the same weeks even if placing
  // one alters the father's record.
  const TypeDomaine potentiel = ABase.FCours->Get(ANumeroPere).DomainePotentiel;
  TTransactionGardee transaction{ABase, false};
  for (const TypeInfoFils& fils : ADisposition) {
    resultat = service->PoserFils(fils.Numero, fils.PlaceRelative, fils.Periode, 0, potentiel,
                                  {TypeOptionPlacementCours::cReorganiserSiFilsVolatiles});
    if (PlacementRefuse(resultat)) break;
  }
  // The loop stops at the first refusal, so the last result speaks for the whole list.
  if (PlacementRefuse(resultat))
    transaction.Annuler();
  else
    transaction.Valider();
  return resultat;
}

}  // namespace nv
