// The course-constraint set: the evaluation of a course, stage by stage and resource by resource.
#include "engine/placement/contraintes_cours.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/domain/options_moteur.h"
#include "engine/domain/parcours_articles.h"
#include "engine/placement/contexte_contraintes.h"
#include "engine/placement/cousins.h"
#include "engine/placement/diagnostics.h"
#include "engine/placement/etat_moteur.h"
#include "engine/placement/evaluation_cours.h"
#include "engine/placement/masque_cours.h"
#include "engine/placement/places_prises_ressources.h"
#include "engine/placement/valeurs_places.h"
#include "model/params/parametres_grille.h"
#include "model/params/requetes_places.h"
#include "model/params/requetes_ressource.h"
#include "model/params/requetes_substituts.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_relation_salles.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_annulation_cours.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_relation_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"

namespace nv {

namespace {

using G = TypeGenreRessource;
using D = TypeDiagnostic;
using O = TypeOptionEvaluation;

// The diagnostics switched off for a child whose father is not placed: its day and week cannot be judged.
constexpr TypeDiagnostics DiagnosticsPereNonPlace = [] {
  // These six are listed one by one; the rest come from the ranges below.
  TypeDiagnostics d{
      D::DiagVoeuCours,     D::DiagVoeuRessource,   D::DiagDemiPensionPasDeService, D::DiagDemiPensionMaximaDepasses,
      D::DiagPicOccupation, D::DiagProblemeSurSalle};
  // Both ends of a range are included, and the ranges follow the declaration order of the
  // enumeration. A diagnostic inserted between two bounds joins this set without any change here,
  // and moving a bound changes what is switched off.
  const auto intervalle = [&d](D ADebut, D AFin) {
    for (size_t i = static_cast<size_t>(ADebut); i <= static_cast<size_t>(AFin); ++i) d.Inclure(static_cast<D>(i));
  };
  intervalle(D::DiagMaximumHoraireRessourceJourneeAB, D::DiagDemiJourneeTravaillee);
  intervalle(D::DiagMatieresIncompatiblesJournee, D::DiagPoidsPedagogiquesMatinOuSoir);
  intervalle(D::DiagJoursEcourtesGarantis, D::DiagPresenceConseil);
  return d;
}();

// The genres for which the best-place evaluation is fed. The occupation of the cousins, the
// initialisation and the final application all test this same function, so that none of them runs
// for a genre the others skip.
constexpr bool GenreMesure(G AGenre) {
  return AGenre == G::Professeur || AGenre == G::Classe || AGenre == G::PartieDivision;
}

// The course's site: its own, else the first site among its rooms on the weeks (in the order of its
// relations, a room that no longer exists left out); 0 when none. Read by number: no table moves.
uint32_t SiteDuCours(TBaseXiZYV& ABase, const TypeCours& ACours, uint32_t ANumeroCours, const TypeDomaine& ADomaine) {
  if (ACours.NumeroSite != 0) return ACours.NumeroSite;
  const uint64_t semaines = ADomaine.ValeurMasquee();
  // With no week in the domain no relation could meet it, so the search through the relations is
  // spared.
  if (semaines == 0) return 0;
  TXiRelationCoursRessource& relations = *ABase.FRelationCoursRessource;
  // Only the course and the genre are filled in: they are the two leading fields on which the
  // index is asked for equal entries below.
  TypeRelationCoursRessource masque{};
  masque.NumeroCours = ANumeroCours;
  masque.GenreRessource = G::Salle;
  for (uint32_t numero : relations.FIndexParCoursEtRessource->NumerosEgaux(&masque, 2)) {
    const auto* relation = relations.GetArticle(numero);
    // A room the course uses only on other weeks does not count. With the course on weeks 1 and 2
    // and a room relation on week 3, the intersection is 0 and the next relation is tried.
    if (!relation || (relation->FContenu.DomaineRelation.ValeurMasquee() & semaines) == 0) continue;
    const auto* salle = ABase.FSalle->GetArticle(relation->FContenu.NumeroRessource);
    if (salle && salle->FContenu.NumeroSite != 0) return salle->FContenu.NumeroSite;
  }
  return 0;
}

// Empties a record array and keeps its storage (made when it has none); the slots above the count stay 0.
void ViderTableauIndices(TypeTableauIndices& ATableau) {
  if (!ATableau.Table) {
    InitTableauIndices(ATableau);
    return;
  }
  // The count says how many slots to clear, so it can drop to 0 only after the fill.
  std::fill_n(ATableau.Table, ATableau.NombreElements, 0u);
  ATableau.NombreElements = 0;
}

// Puts a value back when it goes out of scope.
template <class T>
class TRemiseAZero {
 public:
  TRemiseAZero(T& AValeur, T AValeurFinale) : FValeur(AValeur), FFinale(AValeurFinale) {}
  ~TRemiseAZero() { FValeur = FFinale; }
  TRemiseAZero(const TRemiseAZero&) = delete;
  TRemiseAZero& operator=(const TRemiseAZero&) = delete;

 private:
  T& FValeur;
  T FFinale;
};

}  // namespace

// --- TJeuDeContraintesCours -----------------------------------------------------------------------------

TJeuDeContraintesCours::TJeuDeContraintesCours(TBaseXiZYV& ABase, TContexteContraintesCours* AContexteCours,
                                               const TypeDiagnostics& ADiagnosticsAEliminer, bool APourSubstitut)
    : TJeuDeContraintes(&ABase, AContexteCours, ADiagnosticsAEliminer),
      FPourSubstitut(APourSubstitut),
      FFabriqueEvaluationMeilleurePlace(FabriqueEvaluationRessourceCours()) {
  // Goes through the setter so that the ghost-parts mode starts switched off as well.
  SetEnModeAutomatique(false);
}

TJeuDeContraintesCours::~TJeuDeContraintesCours() {
  // Sends any current mask to the reserve and clears the raw pointer the context holds on it, so
  // the context is not left pointing at a mask this object is about to destroy.
  PoserMasque(nullptr);
  LibererTableauIndices(FCousins);
  LibererTableauIndices(FCoursIncompatiblesDejaTraites);
  // The set can have no context, and ContexteCours() dereferences it without a test, hence the
  // check first.
  if (Contexte()) LibererTableauIndices(ContexteCours().NumerosMatieresAEvaluer);
}

// The list is held only during a best-place evaluation. Outside one the test stops before the
// addition: nothing is recorded and the answer is false, whatever the course.
bool TJeuDeContraintesCours::NoterCoursIncompatibleDejaTraite(uint32_t ANumeroCours) {
  return FCoursIncompatiblesTenus && AjouterIndiceDansTableau(ANumeroCours, FCoursIncompatiblesDejaTraites);
}

// The cast holds because the constructor accepts no other kind of context. Code that may run
// without one must test Contexte() before calling this.
TContexteContraintesCours& TJeuDeContraintesCours::ContexteCours() const {
  return *static_cast<TContexteContraintesCours*>(Contexte());
}

// The ghost-parts mode depends on the automatic mode: leaving the latter clears both, while
// entering it leaves the ghost-parts flag as it was.
void TJeuDeContraintesCours::SetEnModeAutomatique(bool AValeur) {
  FEnModeAutomatique = AValeur;
  if (!AValeur) FEnModePartiesFantomes = false;
}

// Takes ownership of the mask and is the one place where the context's raw pointer is updated, so
// that pointer follows FMasque. Passing null withdraws the mask from the context.
void TJeuDeContraintesCours::PoserMasque(UniqueObjet<TMasqueCours> AMasque) {
  if (FMasque) FMasquesReserve.push_back(std::move(FMasque));  // computed again by a later step
  FMasque = std::move(AMasque);
  if (Contexte()) ContexteCours().CoursAEvaluerPlus.Masque = FMasque.get();
}

// Gives a mask computed for the question asked, recycling one from the reserve when possible. The
// caller owns the result, and PoserMasque is what later brings it back to the reserve.
UniqueObjet<TMasqueCours> TJeuDeContraintesCours::MasqueCalcule(uint32_t ANumeroCours, uint32_t ANoRessourceAvant,
                                                                uint32_t ANoRessourceApres,
                                                                TypeGenreRessource AGenreRessourceAvant,
                                                                TypeGenreRessource AGenreRessourceApres,
                                                                bool ASurUneSeulePlace, const TypeDomaine& ADomaine) {
  if (FMasquesReserve.empty()) {
    UniqueObjet<TMasqueCours> masque(Creer<TMasqueCours>(Base(), 0, 0, 0, AGenreRessourceAvant, AGenreRessourceApres,
                                                         ASurUneSeulePlace, TypeDomaine()));
    // The shared memory is attached before Calculer in both branches, so a new mask and a recycled
    // one work with the same stored results.
    masque->SetMemoire(&FMemoireMasques);
    masque->Calculer(ANumeroCours, ANoRessourceAvant, ANoRessourceApres, AGenreRessourceAvant, AGenreRessourceApres,
                     ASurUneSeulePlace, ADomaine);
    return masque;
  }
  // A recycled mask still carries its previous question. It is usable only because Calculer is
  // given every argument again.
  UniqueObjet<TMasqueCours> masque = std::move(FMasquesReserve.back());
  FMasquesReserve.pop_back();
  masque->SetMemoire(&FMemoireMasques);
  masque->Calculer(ANumeroCours, ANoRessourceAvant, ANoRessourceApres, AGenreRessourceAvant, AGenreRessourceApres,
                   ASurUneSeulePlace, ADomaine);
  return masque;
}

// --- the evaluation ---

void TJeuDeContraintesCours::AppliquerContraintesCoursNumero(
    uint32_t ANumeroCours, const TypeDomaine& ADomaineApplication, TypeModeEvaluationCours AModeEvaluation,
    bool AAvecDiagnostic, const TypeDiagnostics& ADiagnosticsInactifs, TValeursPlaces& AValeursPlaces,
    uint32_t ACousinAIgnorer, const TypeDomaine& ADomAnnulationCousin) {
  TBaseXiZYV& base = Base();
  // The parameters are references and the context is rewritten further down. Working on copies
  // lets a caller pass a domain or a set of diagnostics that lives in the context itself.
  const TypeDiagnostics inactifs = ADiagnosticsInactifs;
  const TypeDomaine application = ADomaineApplication;
  const TypeCours cours = base.FCours->Get(ANumeroCours);  // a missing course raises here, nothing changed
  // An empty cancellation domain means that the cousin is ignored on all the weeks evaluated, not
  // on none.
  const TypeDomaine ignore = ADomAnnulationCousin.EstVide() ? application : ADomAnnulationCousin;

  TContexteContraintesCours& contexte = ContexteCours();
  // Must come before PreparerContexteEvaluation, which reads the parentage and the father's number
  // from the context to decide which diagnostics to switch off.
  RemplirContexteCours(cours, ANumeroCours, application);

  // The list of cousins to ignore lives for this evaluation only: the context never keeps a stale pointer.
  struct TListeAIgnorer {
    TJeuDeContraintesCours& Jeu;
    ~TListeAIgnorer() {
      // The pointer is cleared before the list it designates is released. Being in a destructor,
      // this also happens when the evaluation raises.
      Jeu.ContexteCours().NumerosCousinsAIgnorer = nullptr;
      Jeu.FNumerosCousinsAIgnorer.reset();
    }
  } listeAIgnorer{*this};
  FNumerosCousinsAIgnorer.reset();
  contexte.NumerosCousinsAIgnorer = nullptr;
  // Course number 0 stands for no cousin to ignore: the context then keeps a null list and its
  // domain for ignored cousins is left untouched.
  if (ACousinAIgnorer != 0) {
    FNumerosCousinsAIgnorer.reset(Creer<TTableauIndices>(16u));
    FNumerosCousinsAIgnorer->AjouterUnIndice(ACousinAIgnorer);
    contexte.NumerosCousinsAIgnorer = FNumerosCousinsAIgnorer.get();
    contexte.DomaineCousinAIgnorer = ignore;
  }

  PreparerContexteEvaluation(AModeEvaluation, AAvecDiagnostic, inactifs);
  if (AAvecDiagnostic) {
    auto* diagnostics = static_cast<TDiagnostics*>(EtatMoteur(base).Objet(TypeObjetMoteur::DiagnosticsCourants));
    AValeursPlaces.Initialiser(&contexte, diagnostics, application,
                               !contexte.OptionsEvaluation.Contient(O::oeAvecPermutations));
  } else {
    // Without diagnostics the values receive no diagnostic object, and the last flag is false
    // whatever the mode. With diagnostics it is true except for permutations.
    AValeursPlaces.Initialiser(&contexte, nullptr, application, false);
  }
  AppliquerContraintesCoursCourant(application, AValeursPlaces);
  TerminerEvaluation();
}

// Copies into the context what the constraints need to know of the course, so they need not reread
// its record. The weeks matter only for the site, which may come from a room used on those weeks.
void TJeuDeContraintesCours::RemplirContexteCours(const TypeCours& ACours, uint32_t ANumeroCours,
                                                  const TypeDomaine& ADomaine) {
  TContexteContraintesCours& contexte = ContexteCours();
  contexte.CoursAEvaluer.Numero = ANumeroCours;
  contexte.CoursAEvaluer.Duree = ACours.Duree;
  contexte.CoursAEvaluer.NonUrgence = 0;
  contexte.CoursAEvaluerPlus.NumeroPere = ACours.NumeroCoursPere;
  contexte.CoursAEvaluerPlus.Frequence = ACours.Periode;
  contexte.CoursAEvaluerPlus.Parente = ACours.Parente;
  contexte.CoursAEvaluerPlus.Site = SiteDuCours(Base(), ACours, ANumeroCours, ADomaine);
  // No resource is under evaluation yet; AppliquerContraintesRessource sets the real one for each
  // resource.
  contexte.RessourceAEvaluer = {G::Groupe, 0};
}

void TJeuDeContraintesCours::PreparerContexteEvaluation(TypeModeEvaluationCours AMode, bool AAvecDiagnostic,
                                                        const TypeDiagnostics& ADiagnosticsInactifs) {
  TBaseXiZYV& base = Base();
  TContexteContraintesCours& contexte = ContexteCours();
  // The options are rebuilt from nothing, so no mode or diagnostic flag survives from the previous
  // evaluation.
  contexte.OptionsEvaluation = TypeOptionsEvaluation();
  contexte.RessourceAEvaluer.Numero = 0;
  // Since the replaced resource's number is cleared here, a caller that wants to name one must do
  // so after this call and before the constraints are applied.
  contexte.RessourceARemplacer.Numero = 0;
  if (AAvecDiagnostic) contexte.OptionsEvaluation.Inclure(O::oeAvecDiagnostic);
  using M = TypeModeEvaluationCours;
  if (AMode == M::meEvaluerCoursSolutionEchec) contexte.OptionsEvaluation.Inclure(O::oeAvecSolutionEchec);
  // The failure-solution mode switches on two options: its own, set just above, and the best-place
  // one, so everything that tests for the best place also runs for it.
  if (AMode == M::meEvaluerCoursMeilleurePlace || AMode == M::meEvaluerCoursSolutionEchec)
    contexte.OptionsEvaluation.Inclure(O::oeAvecMeilleurePlace);
  // In single-place mode the PlaceUnique already in the context is kept. In the other modes it
  // becomes PlacesParSemaine, one past the last place: with 200 places, numbered 0 to 199, the
  // value 200 matches none.
  if (AMode == M::meEvaluerCoursPlaceUnique)
    contexte.OptionsEvaluation.Inclure(O::oeAvecPlaceUnique);
  else
    contexte.CoursAEvaluer.PlaceUnique = contexte.InfoBase.PlacesParSemaine;
  if (AMode == M::meEvaluerCoursRessourcePossible) contexte.OptionsEvaluation.Inclure(O::oeAvecRessourceARemplacer);
  if (AMode == M::meEvaluerCoursPermutations) contexte.OptionsEvaluation.Inclure(O::oeAvecPermutations);

  contexte.OuvrirPlacesOuCousinGenant();
  // Empties what the previous evaluation gathered, and creates the storage on the first one.
  ViderTableauIndices(contexte.NumerosMatieresAEvaluer);
  FMemoireMasques.Valider(base);  // emptied when the base has changed since the last evaluation
  ValiderCousinsGardes();

  TypeDiagnostics inactifs = ADiagnosticsInactifs;
  contexte.CoursAEvaluerPlus.FilsDePereNonPlace = false;
  if (contexte.CoursAEvaluerPlus.Parente == TypeParenteCours::CoursFils) {
    // The father is read by number, so the current course of the table does not move. A null
    // result is possible and is handled in the test that follows.
    const TypeCours* pere = base.FCours->Contenu(contexte.CoursAEvaluerPlus.NumeroPere);
    // A child whose father is missing is judged as one whose father is not placed.
    contexte.CoursAEvaluerPlus.FilsDePereNonPlace =
        !pere || pere->Etat == TypeEtatCours::EnEchec || pere->Etat == TypeEtatCours::APoser;
    if (contexte.CoursAEvaluerPlus.FilsDePereNonPlace)
      for (size_t i = 0; i < NombreDiagnostics; ++i)
        if (DiagnosticsPereNonPlace.Contient(static_cast<D>(i))) inactifs.Inclure(static_cast<D>(i));
  }
  // Set before the relaxed diagnostics are initialised, since that initialisation receives this
  // context.
  contexte.SetDiagnosticsInactifs(inactifs);
  if (AAvecDiagnostic)
    if (auto* assouplis = static_cast<TDiagnostics*>(EtatMoteur(base).Objet(TypeObjetMoteur::DiagnosticsAssouplis)))
      assouplis->Initialiser(&contexte);
}

void TJeuDeContraintesCours::AppliquerContraintesCoursCourant(const TypeDomaine& ADomaine,
                                                              TValeursPlaces& AValeursPlaces) {
  TBaseXiZYV& base = Base();
  TContexteContraintesCours& contexte = ContexteCours();
  // Only a set made for substitutes opens the public-holiday cache. The closing further down is
  // unconditional.
  if (FPourSubstitut) OuvrirCacheJoursFeries(ADomaine);
  {
    // Whatever the way out: the cache closed, the best-place object, the mask and the values forgotten.
    struct TFin {
      // A destructor does this work so that it also runs when a constraint raises. The next
      // evaluation then finds neither an old mask nor a pointer to values that belong to a caller
      // already gone.
      TJeuDeContraintesCours& Jeu;
      ~TFin() {
        Jeu.FermerCacheJoursFeries();
        Jeu.FEvaluationRessource.reset();
        if (Jeu.FCoursIncompatiblesTenus) ViderTableauIndices(Jeu.FCoursIncompatiblesDejaTraites);
        Jeu.FCoursIncompatiblesTenus = false;
        Jeu.PoserMasque(nullptr);
        Jeu.FValeursPlacesPourParcours = nullptr;
      }
    } fin{*this};
    // Levels 0 and 1 are applied once for the whole course, before the walk gives each resource
    // its own mask and cousins.
    AppliquerNiveau(0, AValeursPlaces, ADomaine);
    AppliquerNiveau(1, AValeursPlaces, ADomaine);
    if (contexte.OptionsEvaluation.Contient(O::oeAvecMeilleurePlace)) {
      // The list is emptied before the flag is raised, so that NoterCoursIncompatibleDejaTraite
      // never compares with courses from an earlier evaluation.
      ViderTableauIndices(FCoursIncompatiblesDejaTraites);
      FCoursIncompatiblesTenus = true;
      // Without a factory FEvaluationRessource stays null. The code that uses it tests it first,
      // and the constraints are applied all the same.
      if (FFabriqueEvaluationMeilleurePlace)
        FEvaluationRessource = FFabriqueEvaluationMeilleurePlace(base, contexte.InfoBase.PlacesParSemaine, ADomaine);
    }
    // The walk passes only the resource to its callback, so the values and the domain travel
    // through these two members. AppliquerContraintesRessource reads them and therefore works only
    // within this walk.
    FValeursPlacesPourParcours = &AValeursPlaces;
    FDomaineApplication = ADomaine;
    ParcoursRessourcesDistinctesDeCoursSurDomaine(
        base, contexte.CoursAEvaluer.Numero, ADomaine,
        [this](TypeRessourceParcourue& ARessource) { return TraiterRessourceDuCours(ARessource); });
  }
  // Done after the inner block has ended, so the mask and the best-place object are already
  // withdrawn. It is not reached when a constraint raises.
  AValeursPlaces.ValiderSurContexte();
}

bool TJeuDeContraintesCours::TraiterRessourceDuCours(TypeRessourceParcourue& ARessource) {
  TBaseXiZYV& base = Base();
  const TContexteContraintesCours& contexte = ContexteCours();
  const bool remplacement = contexte.OptionsEvaluation.Contient(O::oeAvecRessourceARemplacer);
  // Normally only the weeks shared by the evaluation and the resource count. For a replacement the
  // resource's own weeks are not intersected here, so they cannot make the resource be skipped.
  TypeDomaine r = FDomaineApplication;
  if (!remplacement) r = r * ARessource.Domaine;
  // Groups are not evaluated as such, and a resource with no week in common has nothing to judge.
  if (ARessource.Genre == G::Groupe || r.EstVide()) return false;
  const uint32_t numeroCours = contexte.CoursAEvaluer.Numero;
  if (!remplacement && ARessource.Genre == G::Classe && EstCoursPereHeterogene(numeroCours)) {
    // A heterogeneous father is seen class part by class part: those of the class its children use.
    const uint32_t classe = ARessource.Numero;
    std::vector<uint32_t>& parties = FPartiesPere;
    parties.clear();
    base.FCours->ParcourirFils(numeroCours, [&](uint32_t AFils) {
      ParcoursRessourcesDuGenreDeCoursSurDomaine(
          base, AFils, G::PartieDivision, r, {}, [&](TypeRessourceParcourue& APartie) {
            // Kept only if the part still exists, belongs to the class being walked and is not a
            // ghost; the children may also use parts of other classes.
            const auto* partie = base.FPartieDeClasse->GetArticle(APartie.Numero);
            if (partie && partie->FContenu.NumeroClasse == classe &&
                partie->FContenu.Fantomitude == TypeFantomitudePartie::fPartieNonFantome)
              parties.push_back(APartie.Numero);
            return false;
          });
      return false;
    });
    // Several children can use the same part. Sorting brings duplicates together so that unique
    // can drop them: 12, 7, 12 becomes 7, 12, and each part is evaluated once.
    std::sort(parties.begin(), parties.end());
    parties.erase(std::unique(parties.begin(), parties.end()), parties.end());
    // When the children use no real part of the class, control falls through and the class itself
    // is evaluated like any other resource.
    if (!parties.empty()) {
      // Each part is made the current article for its evaluation; the guard puts the table back on
      // its former article at the end, even on an exception.
      TSauvegardeCourants sauvegarde{base.FPartieDeClasse};
      for (uint32_t partie : parties) {
        base.FPartieDeClasse->AccederParNumero(partie);
        AppliquerContraintesRessource(G::PartieDivision, partie, ARessource.Domaine);
      }
      return false;
    }
  }
  AppliquerContraintesRessource(ARessource.Genre, ARessource.Numero, ARessource.Domaine);
  return false;
}

// Evaluates one resource: it sets the context, computes the mask, narrows the weeks, gathers the
// cousins, then applies the constraint levels. The order matters, as each step reads what the
// previous ones left in the context or in FMasque.
void TJeuDeContraintesCours::AppliquerContraintesRessource(TypeGenreRessource AGenre, uint32_t ANumero,
                                                           const TypeDomaine& ASemaines) {
  TBaseXiZYV& base = Base();
  TContexteContraintesCours& contexte = ContexteCours();
  const TypeDomaine& application = FDomaineApplication;
  const bool remplacement = contexte.OptionsEvaluation.Contient(O::oeAvecRessourceARemplacer);
  const TypeRessourceContexte remplacee = contexte.RessourceARemplacer;
  const uint32_t numeroCours = contexte.CoursAEvaluer.Numero;
  const uint32_t duree = contexte.CoursAEvaluer.Duree;

  contexte.RessourceAEvaluer = {AGenre, ANumero};
  contexte.NbOccurrencesRessourceNecessaires = NombreOccurrencesNecessaires(AGenre, ANumero, application);
  FOccurrenceRessourceARemplacer = 0;
  // The course does not yet hold the candidate, so one more occurrence is needed, unless the
  // candidate is the replaced resource itself or a group containing the replaced room. If the
  // course already needs 1 and the candidate differs, the count becomes 2 and
  // FOccurrenceRessourceARemplacer is 1.
  if (remplacement && !(remplacee.Genre == AGenre && remplacee.Numero == ANumero) &&
      !(AGenre == G::Salle && remplacee.Genre == G::Salle &&
        base.FRelationSalles->LaSalleFaitPartieDuGroupe(remplacee.Numero, ANumero))) {
    ++contexte.NbOccurrencesRessourceNecessaires;
    FOccurrenceRessourceARemplacer = 1;
  }
  // The subjects depend on the resource, so those of the previous one must go before
  // PreparerRessourceEvaluee adds this one's.
  ViderTableauIndices(contexte.NumerosMatieresAEvaluer);

  // The mask compares a resource before with one after. Outside a replacement the two are the
  // same.
  const TypeRessourceContexte avant = remplacement ? remplacee : TypeRessourceContexte{AGenre, ANumero};
  PoserMasque(MasqueCalcule(numeroCours, avant.Numero, ANumero, avant.Genre, AGenre, duree == 1, application));
  // An empty mask leaves nothing to evaluate. It is withdrawn first, so that the context does not
  // keep it after the return.
  if (FMasque->EstVide()) {
    PoserMasque(nullptr);
    return;
  }
  TypeDomaine domaine;
  // Joins the weeks of every place the course covers, limited to the resource's weeks. For a
  // duration of 2, with weeks {1,2} then {2,3} in the mask and a resource on {2,3,4}, the result
  // is {2} + {2,3} = {2,3}.
  for (uint32_t k = 0; k < duree; ++k) domaine = domaine + FMasque->GetDomaine(k) * ASemaines;

  PreparerRessourceEvaluee(domaine);
  const bool meilleurePlace = FEvaluationRessource && GenreMesure(AGenre);
  if (meilleurePlace) FEvaluationRessource->Initialiser(AGenre, 0);

  TValeursPlaces& valeurs = *FValeursPlacesPourParcours;
  ViderTableauIndices(FCousins);
  ChercherCousinsRessource(AGenre, FCousins, domaine);
  // The cousins are prepared before the levels are applied, so that the constraints find the
  // blocking places already recorded.
  PreparerCousins(FCousins, domaine);
  AppliquerNiveauxRessource(valeurs, domaine, FCousins);

  if (AGenre == G::Salle) {
    // Each room group holding the room, innermost first (a cycle in the groups read from a file ends it).
    TSauvegardeCourants sauvegarde{base.FSalle};
    std::vector<uint32_t>& vus = FGroupesVus;
    // The room itself opens the list of those seen. If room 5 is in group 8 and group 8 in group
    // 5, then 8 is accepted, 5 is refused and the climb stops.
    vus.assign(1, ANumero);
    const auto nouveau = [&vus](uint32_t AGroupe) {
      if (std::find(vus.begin(), vus.end(), AGroupe) != vus.end()) return false;
      vus.push_back(AGroupe);
      return true;
    };
    for (uint32_t groupe = base.FRelationSalles->NumeroGroupeDeSalles(ANumero); groupe != 0 && nouveau(groupe);
         groupe = base.FRelationSalles->NumeroGroupeDeSalles(groupe)) {
      base.FSalle->AccederParNumero(groupe);
      // The count is asked again for the group, on the weeks already narrowed by the room's mask,
      // and the extra occurrence of a replacement is decided afresh with it.
      contexte.NbOccurrencesRessourceNecessaires = NombreOccurrencesNecessaires(G::Salle, groupe, domaine);
      FOccurrenceRessourceARemplacer = 0;
      if (remplacement &&
          !(remplacee.Genre == G::Salle && base.FRelationSalles->LaSalleFaitPartieDuGroupe(remplacee.Numero, groupe))) {
        ++contexte.NbOccurrencesRessourceNecessaires;
        FOccurrenceRessourceARemplacer = 1;
      }
      // The resource replaced keeps its own kind (a teacher's number is no room's); 0 outside replacements.
      const TypeGenreRessource genreAvant = remplacement ? remplacee.Genre : G::Salle;
      PoserMasque(MasqueCalcule(numeroCours, remplacee.Numero, groupe, genreAvant, G::Salle, duree == 1, domaine));
      ViderTableauIndices(FCousins);
      ChercherCousinsRessource(G::Salle, FCousins, domaine);
      PreparerCousins(FCousins, domaine);
      // For a group only level 4 is applied, on the group's own cousins; the other levels have
      // been applied once, for the room. RessourceAEvaluer still designates the room during this
      // climb.
      AppliquerNiveauSurCousins(4, valeurs, domaine, FCousins);
    }
  }

  // FMasque is still the resource's own mask here. Only rooms have it replaced by that of a group,
  // and GenreMesure excludes rooms; measuring them too would hand over the last group's mask.
  if (meilleurePlace) {
    if (contexte.CoursAEvaluerPlus.Parente == TypeParenteCours::CoursFils) {
      // A child is measured against its father's mask as well as its own. This mask is local: it
      // neither replaces FMasque nor enters the reserve.
      const TMasqueCours masquePere(base, contexte.CoursAEvaluerPlus.NumeroPere, ANumero, ANumero, AGenre, AGenre,
                                    duree == 1, domaine);
      TSauvegardeCourants sauvegarde{base.FCours};
      base.FCours->AccederParNumero(numeroCours);
      FEvaluationRessource->Appliquer(valeurs, contexte, *FMasque, masquePere, domaine, duree);
    } else {
      // A course that is not a child has no father to compare with, so its own mask fills both
      // roles.
      FEvaluationRessource->Appliquer(valeurs, contexte, *FMasque, *FMasque, domaine, duree);
    }
  }
  PoserMasque(nullptr);
}

uint32_t TJeuDeContraintesCours::NombreOccurrencesNecessaires(TypeGenreRessource AGenre, uint32_t ANumero,
                                                              const TypeDomaine& ADomaine) {
  const TContexteContraintesCours& contexte = ContexteCours();
  // The precalculated counts take precedence for rooms, and a room absent from them, read as 0,
  // still needs one occurrence. TerminerEvaluation releases them, so they serve a single
  // evaluation.
  if (AGenre == G::Salle && contexte.NbOccurrencesSallesNecessairesPrecalculees) {
    const uint32_t n = contexte.NbOccurrencesSallesNecessairesPrecalculees->GetValeur(ANumero);
    return n == 0 ? 1 : n;
  }
  const TRequetesRessource* requetes = Base().FRequetesRessource;
  // Without the resource queries there is no count to give. The 0 is returned before the kept
  // answers are touched.
  if (!requetes) return 0;
  FGenerationMatieres = FCleMatieres.Generation(requetes->TablesLues());
  const uint32_t cours = contexte.CoursAEvaluer.Numero;
  // The answers are filed by course number, so course 40 requires 41 slots. The vector grows but
  // does not shrink here.
  if (FOccurrencesGardees.size() <= cours) FOccurrencesGardees.resize(size_t{cours} + 1);
  std::vector<TypeOccurrencesGardees>& duCours = FOccurrencesGardees[cours];
  TypeOccurrencesGardees* gardees = nullptr;
  // A current answer to the same question is returned at once. Otherwise an outdated answer to
  // that question is the one rewritten, even if another outdated entry was chosen earlier, which
  // avoids two entries for one question. Failing that, the first outdated entry is reused, and a
  // new one is added only when all are current.
  for (TypeOccurrencesGardees& g : duCours) {
    const bool question = g.Ressource == ANumero && g.Genre == AGenre && g.Domaine == ADomaine;
    if (question && g.Generation == FGenerationMatieres) return g.Nombre;
    if (question || (!gardees && g.Generation != FGenerationMatieres)) gardees = &g;
    if (question) break;
  }
  // The query comes before any writing, so if it raises the kept answers are unchanged.
  const uint32_t nombre = requetes->NombreDOccurencesNecessairesPourCoursNumero(AGenre, ANumero, cours, ADomaine, true);
  if (!gardees) gardees = &duCours.emplace_back();
  *gardees = {FGenerationMatieres, ANumero, AGenre, ADomaine, nombre};
  return nombre;
}

void TJeuDeContraintesCours::PreparerRessourceEvaluee(const TypeDomaine& ADomaine) {
  TBaseXiZYV& base = Base();
  TContexteContraintesCours& contexte = ContexteCours();
  const bool remplacement = contexte.OptionsEvaluation.Contient(O::oeAvecRessourceARemplacer);
  // In a replacement, the resource to leave is the one counted when it is known; number 0 means it
  // is not named, and the candidate is used.
  const TypeRessourceContexte ressource = remplacement && contexte.RessourceARemplacer.Numero != 0
                                              ? contexte.RessourceARemplacer
                                              : contexte.RessourceAEvaluer;
  if (contexte.CoursAEvaluerPlus.Parente != TypeParenteCours::CoursPere && !remplacement) {
    // A course's own count reads everything by number: no table is positioned.
    CompterOccurrencesNecessairesFils(ressource.Genre, ressource.Numero, ADomaine);
  } else {
    TXiClientServeur_* table = base.TableDuGenreRessource(ressource.Genre);
    // The walks below move the current article of both tables. The guard restores them for the
    // callers, which may themselves be in the middle of a walk.
    TSauvegardeCourants sauvegarde{table, base.FCours};
    if (table && ressource.Numero != 0 && table->NumArticleCourant() != ressource.Numero)
      table->AccederParNumero(ressource.Numero);
    base.FCours->AccederParNumero(contexte.CoursAEvaluer.Numero);
    const auto compter = [&] {
      CompterOccurrencesNecessairesFils(ressource.Genre, ressource.Numero, ADomaine);
      return false;
    };
    // For a father the count is made for each child met: all the children when no replaced
    // resource is named, else those that have the resource on these weeks.
    if (contexte.CoursAEvaluerPlus.Parente == TypeParenteCours::CoursPere) {
      if (remplacement && contexte.RessourceARemplacer.Numero == 0)
        ParcoursFilsDuCoursCourant(base, compter);
      else
        ParcoursFilsAvecRessource(
            base, ressource.Genre, ressource.Numero, ADomaine,
            [](void* ACompter) { return (*static_cast<decltype(compter)*>(ACompter))(); },
            const_cast<void*>(static_cast<const void*>(&compter)));
    } else {
      compter();
    }
  }
  // Subjects are looked up only if a constraint of the set reads them. In a replacement they have
  // already been added course by course during the count.
  if (!remplacement && base.FRequetesRessource && ContraintesLisentMatieres())
    for (uint32_t matiere :
         MatieresDuCoursPourRessource(contexte.CoursAEvaluer.Numero, ressource.Genre, ressource.Numero, true, ADomaine))
      AjouterIndiceDansTableau(matiere, contexte.NumerosMatieresAEvaluer);
}

// The reference returned points into the kept answers, or to an empty list without resource
// queries. Another call may enlarge or rewrite those answers, so use or copy the result before
// calling again.
const std::vector<uint32_t>& TJeuDeContraintesCours::MatieresDuCoursPourRessource(uint32_t ANumeroCours,
                                                                                  TypeGenreRessource AGenre,
                                                                                  uint32_t ANumeroRessource,
                                                                                  bool AAvecMatierePere,
                                                                                  const TypeDomaine& ADomaine) {
  static const std::vector<uint32_t> aucune;
  const TRequetesRessource* requetes = Base().FRequetesRessource;
  if (!requetes) return aucune;
  FGenerationMatieres = FCleMatieres.Generation(requetes->TablesLues());
  if (FMatieresGardees.size() <= ANumeroCours) FMatieresGardees.resize(size_t{ANumeroCours} + 1);
  std::vector<TypeMatieresGardees>& duCours = FMatieresGardees[ANumeroCours];
  TypeMatieresGardees* gardees = nullptr;
  // Same choice of entry as for the occurrences, with the inclusion of the father's subject as
  // part of the question.
  for (TypeMatieresGardees& g : duCours) {
    const bool question = g.Ressource == ANumeroRessource && g.Genre == AGenre &&
                          g.AvecMatierePere == AAvecMatierePere && g.Domaine == ADomaine;
    if (question && g.Generation == FGenerationMatieres) return g.Matieres;
    if (question || (!gardees && g.Generation != FGenerationMatieres)) gardees = &g;
    if (question) break;
  }
  if (!gardees) gardees = &duCours.emplace_back();
  ListeCardinal& matieres = FMatieres;
  matieres.Clear();
  // The old generation is withdrawn before the entry is refilled and the new one is written last,
  // so a search that raises midway does not leave the entry marked with its former generation.
  gardees->Generation = 0;
  requetes->ChercherMatieresDuCoursNumeroPourLaRessourceNumeroDuGenre(ANumeroCours, AGenre, ANumeroRessource,
                                                                      AAvecMatierePere, ADomaine, matieres);
  gardees->Matieres.clear();
  for (int32_t i = 0; i < matieres.Count(); ++i) gardees->Matieres.push_back(matieres.GetItem(i));
  gardees->Ressource = ANumeroRessource;
  gardees->Genre = AGenre;
  gardees->AvecMatierePere = AAvecMatierePere;
  gardees->Domaine = ADomaine;
  gardees->Generation = FGenerationMatieres;
  return gardees->Matieres;
}

void TJeuDeContraintesCours::CompterOccurrencesNecessairesFils(TypeGenreRessource AGenre, uint32_t ANumero,
                                                               const TypeDomaine& ADomaine) {
  TBaseXiZYV& base = Base();
  TContexteContraintesCours& contexte = ContexteCours();
  const bool remplacement = contexte.OptionsEvaluation.Contient(O::oeAvecRessourceARemplacer);
  // The current course is read here, not the evaluated one: during a father's walk it is the child
  // just reached, and its subject joins the list.
  if (remplacement)
    if (const TypeCours* cours = base.FCours->Contenu(base.FCours->NumArticleCourant()))
      AjouterIndiceDansTableau(cours->NumeroMatiere, contexte.NumerosMatieresAEvaluer);
  // Only teachers and rooms go further, and only with at least two occurrences. For the others the
  // count set by AppliquerContraintesRessource stands.
  if ((AGenre != G::Professeur && AGenre != G::Salle) || NombreOccurrencesRessource(base, AGenre, ANumero) < 2) return;
  uint32_t c = NombreOccurrencesNecessaires(AGenre, ANumero, ADomaine);
  // When no replaced resource is named, the candidate comes on top of what the course already
  // uses.
  if (remplacement && contexte.RessourceARemplacer.Numero == 0) ++c;
  // The count can only rise, which keeps an occurrence already added for a replacement: with 2 in
  // the context, a result of 1 leaves 2 and a result of 3 gives 3.
  contexte.NbOccurrencesRessourceNecessaires = std::max(contexte.NbOccurrencesRessourceNecessaires, c);
}

// --- the cousins prepared for the constraints ---

void TJeuDeContraintesCours::PreparerCousins(const TypeTableauIndices& AListe, const TypeDomaine& ADomaine) {
  TBaseXiZYV& base = Base();
  TContexteContraintesCours& contexte = ContexteCours();
  const TypeOptionsEvaluation& options = contexte.OptionsEvaluation;
  const uint32_t placesParSemaine = contexte.InfoBase.PlacesParSemaine;
  const bool meilleurePlace = FEvaluationRessource && options.Contient(O::oeAvecMeilleurePlace) &&
                              GenreMesure(contexte.RessourceAEvaluer.Genre);
  // Blocking places are recorded for diagnostics, for a failure solution or for a father course,
  // but never in a replacement, and only while the context has their list open.
  const bool genants = (options.Contient(O::oeAvecDiagnostic) || options.Contient(O::oeAvecSolutionEchec) ||
                        contexte.CoursAEvaluerPlus.Parente == TypeParenteCours::CoursPere) &&
                       !options.Contient(O::oeAvecRessourceARemplacer) && contexte.GerePlacesOuCousinGenant();
  // The cousins' occupation an earlier evaluation of the resource fed for the same cousins and weeks.
  const bool occupation = meilleurePlace && !FEvaluationRessource->ReprendreOccupationCousins(
                                                contexte.RessourceAEvaluer.Genre, contexte.RessourceAEvaluer.Numero,
                                                std::span<const uint32_t>(AListe.Table, AListe.NombreElements),
                                                ADomaine, contexte.CoursAEvaluerPlus.FilsDePereNonPlace);
  if (!occupation && !genants) return;
  TXiRelationCoursRessource& relations = *base.FRelationCoursRessource;
  TXiCours& cours = *base.FCours;
  TSauvegardeCourants sauvegarde{&relations, &cours};
  // The entries of blocking places this call has made or found (the course or father they are kept
  // under, the resource): another cousin under the same one would find it and do nothing more.
  std::vector<TypeCleGenants>& vues = FClesGenants;
  vues.clear();
  // The list is numbered from 1 to its count, inclusive. It holds relation numbers, from which
  // each cousin course is found; a relation or course that no longer exists is skipped.
  for (uint32_t i = 1; i <= AListe.NombreElements; ++i) {
    const uint32_t numeroRelation = IemeIndiceDuTableau(AListe, i);
    const auto* relation = relations.GetArticle(numeroRelation);
    if (!relation) continue;
    const uint32_t numeroCousin = relation->FContenu.NumeroCours;
    const auto* article = cours.GetArticle(numeroCousin);
    if (!article) continue;
    // Skipping is allowed only outside the best-place evaluation, where every cousin must reach
    // the occupation, even when its blocking places are already recorded.
    if (!meilleurePlace) {
      const TypeCours& c = article->FContenu;
      // A cousin with the same father as the evaluated course is kept under its own number, any
      // other under its father's. If the evaluated course has father 30, cousin 41 of father 30
      // gives 41, while 52 and 53 of father 50 both give 50, and 53 is skipped for the same
      // resource.
      const TypeCleGenants cle{
          c.NumeroCoursPere == contexte.CoursAEvaluerPlus.NumeroPere ? numeroCousin : c.NumeroCoursPere,
          relation->FContenu.GenreRessource, relation->FContenu.NumeroRessource};
      if (std::find(vues.begin(), vues.end(), cle) != vues.end()) continue;
      vues.push_back(cle);
    }
    const TypeCours& cousin = article->FContenu;
    if (occupation) {
      const uint32_t place = contexte.PlaceVraieCousin(cousin);
      // A cousin whose place lies outside the week's places occupies nothing and is left out. The
      // last place is included: place 10 with duration 3 covers 10 to 12, and a duration of 0
      // counts as the single place 10.
      if (place < placesParSemaine)
        FEvaluationRessource->AjouterOccupation(place, place + (cousin.Duree ? cousin.Duree - 1 : 0), numeroCousin,
                                                ADomaine * contexte.DomaineVraiCousin(cousin));
    }
    if (!genants) continue;
    // The search of blocking places reads the cousin and its relation as the current articles.
    relations.AccederParNumero(numeroRelation);
    cours.AccederParNumero(numeroCousin);
    // The search is run only when the context has no entry yet for this pair; otherwise the
    // existing one is used.
    if (!contexte.AccederPlacesGenantesPourRelationCoursCousinEtCoursCourants()) {
      // A cousin of another father is reported through its father.
      if (cousin.NumeroCoursPere == contexte.CoursAEvaluerPlus.NumeroPere)
        contexte.RechercherPlacesGenantesPourRelationCoursCousinCourantEtCoursNumero(numeroCousin, false);
      else
        contexte.RechercherPlacesGenantesPourRelationCoursCousinCourantEtCoursNumero(cousin.NumeroCoursPere,
                                                                                     FEnModePartiesFantomes);
    }
  }
  // Kept only once all the cousins have been added, so a later call for the same resource, cousins
  // and weeks does not take up a partial occupation.
  if (occupation) FEvaluationRessource->GarderOccupationCousins();
}

// One constraint that reads the subjects is enough. A constraint of neither known family counts as
// reading them: the cost is a needless search, whereas the opposite answer could leave it with an
// empty list.
bool TJeuDeContraintesCours::ContraintesLisentMatieres() const {
  for (uint8_t niveau = 0; niveau < NombreNiveaux; ++niveau)
    for (TContrainte* contrainte : ContraintesDeNiveau(niveau)) {
      const TClasse& classe = contrainte->ClassType();
      if (classe.HeriteDe(TContrainteIndirecteCours::ClasseStatique())) {
        if (static_cast<TContrainteIndirecteCours*>(contrainte)->LitMatieresAEvaluer()) return true;
      } else if (classe.HeriteDe(TContrainteCours::ClasseStatique())) {
        if (static_cast<TContrainteCours*>(contrainte)->LitMatieresAEvaluer()) return true;
      } else {
        return true;
      }
    }
  return false;
}

void TJeuDeContraintesCours::TerminerEvaluation() {
  TContexteContraintesCours& contexte = ContexteCours();
  FMemoireMasques.Valider(Base());  // the weights it stored then empty it now, not at the next evaluation
  contexte.FermerPlacesOuCousinGenant();
  ViderTableauIndices(contexte.NumerosMatieresAEvaluer);
  contexte.NumerosCousinsAIgnorer = nullptr;
  // These counts were supplied for the evaluation that ends. Left in place, they would take
  // precedence over the query for the rooms of the next course.
  contexte.NbOccurrencesSallesNecessairesPrecalculees.reset();
}

// --- the engine's sets ------------------------------------------------------------------------------------

namespace {
// The engine's state returns a general object, so its class is checked before the cast. An absent
// object or one of another class gives null, which callers of the three functions below must
// expect.
TJeuDeContraintesCours* CommeJeuCours(TObject* AObjet) {
  return AObjet && AObjet->ClassType().HeriteDe(TJeuDeContraintesCours::ClasseStatique())
             ? static_cast<TJeuDeContraintesCours*>(AObjet)
             : nullptr;
}
}  // namespace

TJeuDeContraintesCours* JeuDeContraintesCoursCourant() {
  return CommeJeuCours(ObjetMoteur(TypeObjetMoteur::JeuDeContraintesCoursCourant));
}

TJeuDeContraintesCours* JeuDeContraintesCoursSubstituts() {
  return CommeJeuCours(ObjetMoteur(TypeObjetMoteur::JeuDeContraintesCoursSubstituts));
}

// Looks in the state attached to the given base, whereas the two functions above name no base. The
// flag chooses between the set for substitutes and the current one.
TJeuDeContraintesCours* JeuDeContraintesCoursDeBase(TBaseXiZYV& ABase, bool APourSubstitut) {
  return CommeJeuCours(EtatMoteur(ABase).Objet(APourSubstitut ? TypeObjetMoteur::JeuDeContraintesCoursSubstituts
                                                              : TypeObjetMoteur::JeuDeContraintesCoursCourant));
}

}  // namespace nv
