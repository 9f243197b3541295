// Relaxed per-place values: the relaxed counters (`TValeursIntermediairesAssouplies`) and the maker of the
// engine's values (`FabriquerValeursPlacesCourantes`).
#include <array>
#include <bit>
#include <cstdint>
#include <limits>
#include <utility>

#include "engine/placement/assouplissements.h"
#include "engine/placement/contexte_contraintes.h"
#include "engine/placement/contraintes_cours.h"
#include "engine/placement/etat_moteur.h"
#include "engine/placement/valeurs_places_assouplies.h"

namespace nv {

// --- TValeursIntermediairesAssouplies -------------------------------------------------------------------

TValeursIntermediairesAssouplies::TValeursIntermediairesAssouplies(TValeursPlacesAssouplies& AValPlaces)
    : TValeursIntermediaires(AValPlaces),
      FDomaineInterdictionFerme(AValPlaces.NombrePlaces()),
      FSeuilsAssouplis(AValPlaces.NombrePlaces()),
      FPlaceSeuilsEcrits(AValPlaces.NombrePlaces(), 0) {
  // Until its first initialisation a table forbids as a plain one does.
  FSeuilsAssouplis.InitialiserValeurs(1, TypeDomaine::DomainePlein());
  FSemainesSeuils = TypeDomaine::DomainePlein().ValeurMasquee();
}

// Puts every threshold back to its starting state for the weeks of ADomaine. When the weeks are
// those of the previous initialisation, only the rows noted in FPlacesSeuilsEcrits can differ from
// that state, so only they are rewritten. This holds only if every change to a threshold calls
// NoterSeuilsEcrits; a change left unnoted would survive into the next use of the table.
void TValeursIntermediairesAssouplies::InitialiserSeuils(const TypeDomaine& ADomaine) {
  const uint64_t mot = ADomaine.ValeurMasquee();
  if (mot == FSemainesSeuils) {
    // A counter lowers the thresholds of a few places between two initialisations.
    std::array<int32_t, Semaines> ligne;
    // Bit w of the word stands for week w and bit 0 for none, hence the shift by w and the index w
    // - 1: weeks 1 and 3 give the word 0b1010 and the row 1, 0, 1, 0 and so on.
    for (uint32_t w = 1; w <= Semaines; ++w) ligne[w - 1] = (mot >> w & 1) ? 1 : 0;
    for (uint32_t p : FPlacesSeuilsEcrits) FSeuilsAssouplis.AffecterLigne(p, ligne);
  } else {
    FSeuilsAssouplis.InitialiserValeurs(1, ADomaine);
    FSemainesSeuils = mot;
  }
  // After either branch no row is modified any more, so flags and list are emptied together; going
  // through the list clears just the flags that were set.
  for (uint32_t p : FPlacesSeuilsEcrits) FPlaceSeuilsEcrits[p] = 0;
  FPlacesSeuilsEcrits.clear();
}

TValeursIntermediairesAssouplies::~TValeursIntermediairesAssouplies() = default;

// Hides the base's non-virtual accessor to give the relaxed type. The check by
// CommeValeursPlacesAssouplies runs only when the attached pointer differs from the last one
// checked, as counters ask for their values very often.
TValeursPlacesAssouplies* TValeursIntermediairesAssouplies::ValeursPlaces() const {
  TValeursPlaces* valeurs = TValeursIntermediaires::ValeursPlaces();
  if (valeurs != FValeursVerifiees) FValeursVerifiees = CommeValeursPlacesAssouplies(valeurs);
  return static_cast<TValeursPlacesAssouplies*>(valeurs);
}

// Runs the action with this table set as ValeursIntermediairesResponsable of the violable
// constraint, and returns its result. Without values or a violable constraint the action runs
// directly.
template <class F>
auto TValeursIntermediairesAssouplies::CommeResponsable(F&& AAction) {
  const TValeursPlacesAssouplies* valeurs = ValeursPlaces();
  TViolable* violable = valeurs ? valeurs->ContrainteViolable() : nullptr;
  if (!violable) return AAction();
  // The guard puts the previous table back rather than nil, so nested calls unwind correctly, and
  // does so even when the action throws.
  struct TypeGarde {
    TViolable* Violable;
    TValeursIntermediaires* Avant;
    ~TypeGarde() { Violable->ValeursIntermediairesResponsable = Avant; }
  } garde{violable, std::exchange(violable->ValeursIntermediairesResponsable, this)};
  return AAction();
}

// A pooled table keeps the state of its last use, so counters, thresholds, closed weeks and
// relaxation are all reset here. FAssouplissement is set to nil before the early return: otherwise
// values without a violable constraint or context would go on using the relaxation of an earlier
// evaluation.
void TValeursIntermediairesAssouplies::InitialiserValeurs(int32_t AValeur, const TypeDomaine& ADomaine) {
  TValeursIntermediaires::InitialiserValeurs(AValeur, ADomaine);
  InitialiserSeuils(ADomaine);
  FDomaineInterdictionFerme.Vider();
  FAssouplissement = nullptr;
  const TValeursPlacesAssouplies* valeurs = ValeursPlaces();
  if (!valeurs || !valeurs->ContrainteViolable() || !valeurs->Contexte) return;
  const TJeuDAssouplissements* jeu = valeurs->Assouplissements();
  if (jeu && jeu->JeuActif())
    FAssouplissement = jeu->Element(valeurs->ContrainteViolable()->DiagnosticPourViolation(),
                                    valeurs->Contexte->RessourceAEvaluer.Genre, ADomaine);
}

// A value assigned below the threshold pulls the threshold down with it, so the assignment itself
// never counts as a fall: with -2 assigned under a threshold of 1, the threshold becomes -2, and a
// later decrement by 1 gives -3, which falls. A higher value leaves the threshold alone.
void TValeursIntermediairesAssouplies::AffecterValeur(int32_t ASemaine, uint32_t APlace, int32_t AValeur) {
  TValeursIntermediaires::AffecterValeur(ASemaine, APlace, AValeur);
  if (AValeur < FSeuilsAssouplis.GetValeur(ASemaine, APlace)) {
    FSeuilsAssouplis.AffecterValeur(ASemaine, APlace, AValeur);
    NoterSeuilsEcrits(APlace);
  }
}

void TValeursIntermediairesAssouplies::AffecterValeur(const TypeDomaine& ADomaine, uint32_t APlace, int32_t AValeur) {
  TValeursIntermediaires::AffecterValeur(ADomaine, APlace, AValeur);
  // One threshold above the value is enough for the whole domain to take it: thresholds 1 and -5
  // with the value 0 both become 0.
  if (AValeur < FSeuilsAssouplis.ValeurMax(ADomaine, APlace)) {
    FSeuilsAssouplis.AffecterValeur(ADomaine, APlace, AValeur);
    NoterSeuilsEcrits(APlace);
  }
}

// Lowers the counter on each week of the word and returns, as a word, the weeks now below their
// threshold. Without attached values or valid weeks it returns 0 and lowers nothing.
uint64_t TValeursIntermediairesAssouplies::DecrementerEtTesterSemaines(uint64_t ASemaines, uint32_t APlace,
                                                                       int32_t AValeur) {
  const TValeursPlaces* valeurs = TValeursIntermediaires::ValeursPlaces();
  const uint64_t semaines = ASemaines & TypeDomaine::Masque;
  if (!valeurs || semaines == 0) return 0;
  // -AValeur, the most negative Integer standing for minus infinity.
  const int32_t oppose = AValeur == std::numeric_limits<int32_t>::min() ? MaxInt : -AValeur;
  int32_t* ligne = Ligne(APlace);
  // The thresholds' row read in place (the weeks of the word are 1 to 52), and Somme with the sign of
  // the addition settled once: the bound past which a sum saturates.
  const int32_t* seuils = FSeuilsAssouplis.LigneValeurs(APlace);
  uint64_t sous = 0;
  const auto parcourir = [&](auto ASomme) {
    for (uint64_t mot = semaines; mot; mot &= mot - 1) {
      const int w = std::countr_zero(mot);
      int32_t& v = ligne[w - 1];
      // -MaxInt is minus infinity and absorbs any addition; it is still compared with the
      // threshold just below.
      if (v != -MaxInt) v = ASomme(v);
      sous |= uint64_t{v < seuils[w - 1]} << w;
    }
  };
  if (oppose > 0) {
    // Testing against the bound before adding keeps the signed sum from overflowing.
    const int32_t borne = MaxInt - oppose;
    parcourir([&](int32_t v) { return v >= borne ? MaxInt : v + oppose; });
  } else if (oppose < 0) {
    // The equality matters: for a decrement of 3 the bound is -MaxInt + 3, and a counter exactly
    // there would land on -MaxInt and become minus infinity. It stops at MinIntNonAbsorbant
    // instead, so a finite decrement never makes a counter absorbing.
    const int32_t borne = -MaxInt - oppose;
    parcourir([&](int32_t v) { return v <= borne ? MinIntNonAbsorbant : v + oppose; });
  } else {
    // A decrement of 0 changes no counter but still reports the weeks already below their
    // threshold.
    parcourir([](int32_t v) { return v; });
  }
  // Weeks just made impossible are dropped from the result only; their counters have been lowered
  // all the same.
  return sous & ~valeurs->PlacesJusteImpossibles().GetDomaine(APlace).ValeurMasquee();
}

bool TValeursIntermediairesAssouplies::DecrementerSemainePlace(int32_t ASemaine, uint32_t APlace,
                                                               TypeDiagnostic ACauseDiagno,
                                                               TypeGenreDiagnostic AGenreDiagno,
                                                               const TypeArgsEtendus& AArgs) {
  // The amount to take off travels in AArgs.Integer. The result says that the counter fell,
  // whatever InterdirePlace then does with the forbid.
  if (DecrementerEtTesterSemaines(TypeDomaine::DeSemaine(ASemaine).ValeurMasquee(), APlace, AArgs.Integer) == 0)
    return false;
  CommeResponsable([&] {
    ValeursPlaces()->InterdirePlace(ASemaine, APlace, ACauseDiagno, AGenreDiagno, false, AArgs.Genants, AArgs.Mat1,
                                    AArgs.Mat2);
  });
  return true;
}

TypeDomaine TValeursIntermediairesAssouplies::DecrementerDomainePlace(const TypeDomaine& ADomaine, uint32_t APlace,
                                                                      TypeDiagnostic ACauseDiagno,
                                                                      TypeGenreDiagnostic AGenreDiagno,
                                                                      const TypeArgsEtendus& AArgs) {
  // All the weeks are lowered first, then those that fell are forbidden in a single call, with the
  // same courses in the way for all of them.
  const uint64_t sous = DecrementerEtTesterSemaines(ADomaine.ValeurMasquee(), APlace, AArgs.Integer);
  if (sous == 0) return {};
  const TypeDomaine semaines = TypeDomaine::DepuisValeur(sous);
  CommeResponsable([&] {
    ValeursPlaces()->InterdirePlace(semaines, APlace, ACauseDiagno, AGenreDiagno, false, AArgs.Genants, AArgs.Mat1,
                                    AArgs.Mat2);
  });
  return semaines;
}

bool TValeursIntermediairesAssouplies::RetirerBitsSemainePlace(int32_t ASemaine, uint32_t APlace,
                                                               TypeDiagnostic ACauseDiagno,
                                                               TypeGenreDiagnostic AGenreDiagno, BitSet ABits) {
  // The base both removes the bits and forbids, so the whole call runs with this table as the
  // responsible one.
  return CommeResponsable([&] {
    return TValeursIntermediaires::RetirerBitsSemainePlace(ASemaine, APlace, ACauseDiagno, AGenreDiagno, ABits);
  });
}

TypeDomaine TValeursIntermediairesAssouplies::RetirerBitsDomainePlace(const TypeDomaine& ADomaine, uint32_t APlace,
                                                                      TypeDiagnostic ACauseDiagno,
                                                                      TypeGenreDiagnostic AGenreDiagno, BitSet ABits) {
  return CommeResponsable([&] {
    return TValeursIntermediaires::RetirerBitsDomainePlace(ADomaine, APlace, ACauseDiagno, AGenreDiagno, ABits);
  });
}

// Asks the relaxation whether the week can be accepted. If so, the threshold goes down by the
// increment and the counter keeps its value: a counter at -1 under a threshold of 1 is no longer
// below it after an increment of 2. If not, or without relaxation or violable constraint, the week
// is closed for the place.
bool TValeursIntermediairesAssouplies::ReincrementerSemaine(int32_t ASemaine, uint32_t APlace, bool AForcee,
                                                            TViolable* AViolable) {
  int32_t increment = 0;
  if (FAssouplissement && AViolable &&
      FAssouplissement->CalculerReincrement(static_cast<uint32_t>(ASemaine), APlace, AForcee, AViolable, increment)) {
    FSeuilsAssouplis.IncrementerValeur(ASemaine, APlace, -increment);
    NoterSeuilsEcrits(APlace);
    return true;
  }
  FDomaineInterdictionFerme.Ajouter(ASemaine, APlace);
  return false;
}

bool TValeursIntermediairesAssouplies::Reincrementer(int32_t ASemaine, uint32_t APlace, bool AForcee) {
  if (!SemaineValide(ASemaine) || APlace >= NombrePlaces()) return false;
  // A closed week is refused at once, even when forced, until the next InitialiserValeurs empties
  // the closed weeks.
  if (FDomaineInterdictionFerme.Present(APlace, ASemaine)) return false;
  const TValeursPlacesAssouplies* valeurs = ValeursPlaces();
  TViolable* violable = valeurs ? valeurs->ContrainteViolable() : nullptr;
  return CommeResponsable([&] { return ReincrementerSemaine(ASemaine, APlace, AForcee, violable); });
}

// Does the work of Reincrementer for several weeks of one place, those of AF being forced.
// AAcceptees is emptied before AP and AF are read, so it must not be the same object as either.
void TValeursIntermediairesAssouplies::ReincrementerDomaine(const TypeDomaine& AP, uint32_t APlace,
                                                            TypeDomaine& AAcceptees, const TypeDomaine& AF) {
  AAcceptees = {};
  if (APlace >= NombrePlaces()) return;
  const uint64_t candidates = (AP + AF - FDomaineInterdictionFerme.GetDomaine(APlace)).ValeurMasquee();
  if (candidates == 0) return;
  const TValeursPlacesAssouplies* valeurs = ValeursPlaces();
  TViolable* violable = valeurs ? valeurs->ContrainteViolable() : nullptr;
  const uint64_t forcees = AF.ValeurMasquee();
  uint64_t acceptees = 0;
  // The relaxation reads the counters, never the thresholds or the closed weeks: the thresholds lowered
  // and the weeks closed are written once for the place, after every week was weighed.
  std::array<int32_t, Semaines> baisses;
  if (FAssouplissement && violable)
    CommeResponsable(
        [&] { acceptees = FAssouplissement->CalculerReincrements(candidates, forcees, APlace, violable, baisses); });
  // Only the elements of accepted weeks are negated and used; the array is not initialised, so the
  // others must not be read.
  for (uint64_t mot = acceptees; mot; mot &= mot - 1) {
    int32_t& baisse = baisses[std::countr_zero(mot) - 1];
    baisse = -baisse;
  }
  if (acceptees != 0) {
    FSeuilsAssouplis.IncrementerValeurs(acceptees, APlace, baisses);
    NoterSeuilsEcrits(APlace);
  }
  // Candidates not accepted are closed, which without a relaxation means all of them: with
  // candidates 3, 5 and 8 and weeks 3 and 8 accepted, week 5 closes.
  if (const uint64_t fermees = candidates & ~acceptees)
    FDomaineInterdictionFerme.Ajouter(TypeDomaine::DepuisValeur(fermees), APlace);
  AAcceptees = TypeDomaine::DepuisValeur(acceptees);
}

// --- the engine's values --------------------------------------------------------------------------------

TObject* FabriquerValeursPlacesCourantes(TBaseXiZYV& ABase, const TypeInfoGrilleCalcul& AInfoGrille) {
  // Builds the values for a grid with the engine's current set of relaxations, or nil when the
  // registered object is absent or of another class.
  TEtatMoteur& etat = EtatMoteur(ABase);
  TObject* objet = etat.Objet(TypeObjetMoteur::JeuDAssouplissementsCourant);
  auto* jeu = objet && objet->InheritsFrom(TJeuDAssouplissements::ClasseStatique())
                  ? static_cast<TJeuDAssouplissements*>(objet)
                  : nullptr;
  // The counters of the previous grid go: those of the relaxed pool, then the plain ones.
  TReservesValeurs& reserves = etat.Reserves();
  // Emptying the pools destroys their tables, attached or not, so no pointer to a counter table
  // obtained earlier may be used after this call.
  reserves.ReserveValeursIntermediairesAssouplies.Vider();
  reserves.ReserveValeursIntermediaires.Vider();
  return Creer<TValeursPlacesAssouplies>(AInfoGrille, reserves, jeu, &ABase);
}

}  // namespace nv
