// The distribution rules: recesses, week balance, class-part grouping and fortnight balance.
#include "engine/placement/contraintes_repartition.h"

#include <algorithm>
#include <limits>

#include "core/tableau_indices.h"
#include "engine/domain/occupation.h"
#include "engine/domain/parcours_articles.h"
#include "engine/placement/contexte_contraintes.h"
#include "engine/placement/valeurs_intermediaires.h"
#include "engine/placement/valeurs_places.h"
#include "model/params/parametres_annee.h"
#include "model/params/parametres_calculateur.h"
#include "model/params/parametres_grille.h"
#include "model/params/requetes_ressource.h"
#include "model/shared/genres_semaines.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"

namespace nv {

namespace {

using G = TypeGenreRessource;
using D = TypeDiagnostic;
using O = TypeOptionEvaluation;

constexpr bool EstClasseOuPartie(G AGenre) { return AGenre == G::Classe || AGenre == G::PartieDivision; }

// The set evaluating, when it is a course set.
const TJeuDeContraintesCours* JeuCours(const TContrainte& AContrainte) {
  // The class test is what makes the downcast valid. A missing set, or one of another kind, gives
  // null, and callers must have a fallback for it.
  const TJeuDeContraintes* jeu = AContrainte.Jeu();
  return jeu && jeu->ClassType().HeriteDe(TJeuDeContraintesCours::ClasseStatique())
             ? static_cast<const TJeuDeContraintesCours*>(jeu)
             : nullptr;
}

// A father seen through its children (without a course set: every father).
bool EstPereHeterogene(const TContrainte& AContrainte, const TypeCours& ACours, uint32_t ANumero) {
  // The set can tell which fathers need to be seen through their children; the parent flag alone
  // cannot, so without a course set each father is treated that way.
  const TJeuDeContraintesCours* jeu = JeuCours(AContrainte);
  return jeu ? jeu->EstCoursPereHeterogene(ANumero) : ACours.Parente == TypeParenteCours::CoursPere;
}

// Gives the counter back to the values whatever the way out.
class TRestitutionCompteur {
 public:
  // Holds the caller's pointer by reference and reads it only on destruction, so the pointer must
  // outlive this object. A pointer that is null by then gives nothing back.
  TRestitutionCompteur(TValeursPlaces& AValeursPlaces, TValeursIntermediaires*& ACompteur)
      : FValeursPlaces(AValeursPlaces), FCompteur(ACompteur) {}
  ~TRestitutionCompteur() {
    if (FCompteur) FValeursPlaces.LibererValeursIntermediaires(FCompteur);
  }
  TRestitutionCompteur(const TRestitutionCompteur&) = delete;
  TRestitutionCompteur& operator=(const TRestitutionCompteur&) = delete;

 private:
  TValeursPlaces& FValeursPlaces;
  TValeursIntermediaires*& FCompteur;
};

// Clears a pointer kept for the span of a call, whatever the way out.
template <class T>
class TPointeurTemporaire {
 public:
  // Lends a value to a member so that a callback can reach it during a walk. The end resets the
  // member to null rather than to its former value, so two of these must not be nested on the same
  // pointer.
  TPointeurTemporaire(T*& APointeur, T* AValeur) : FPointeur(APointeur) { FPointeur = AValeur; }
  ~TPointeurTemporaire() { FPointeur = nullptr; }
  TPointeurTemporaire(const TPointeurTemporaire&) = delete;
  TPointeurTemporaire& operator=(const TPointeurTemporaire&) = delete;

 private:
  T*& FPointeur;
};

}  // namespace

// --- TContrainteRecreation ------------------------------------------------------------------------------

TContrainteRecreation::TContrainteRecreation(TBaseXiZYV* ABase, const TypeDiagnostics& ADiagnostics,
                                             TypeDiagnostic ADiagnosticPourViolation, TContrainte* AContrainteMere)
    : TContrainteCours(ABase, ADiagnostics, ADiagnosticPourViolation, AContrainteMere) {}

// Requires a course flagged AvecInterClasse, a class or class part as the resource, and at least
// one active recess. It also checks FParametresGrille, which DecrementerRecreationsCours later
// dereferences without a test of its own.
bool TContrainteRecreation::Applicable(const TypeDomaine& ADomaine) {
  const TContexteContraintesCours* contexte = ContexteCours();
  TBaseXiZYV* base = BaseXiZYV();
  if (!TContrainteCours::Applicable(ADomaine) || !contexte || !base || !base->FParametresGrille) return false;
  const TypeCours* cours = base->FCours->Contenu(contexte->CoursAEvaluer.Numero);
  if (!cours || !cours->AvecInterClasse || !EstClasseOuPartie(contexte->RessourceAEvaluer.Genre)) return false;
  const TypeInterClasse& recreations = base->FParametresGrille->InterClasse();
  return recreations.FActive[0] || recreations.FActive[1];
}

// Expresses the rule through a counter of 1 per place: a start that would put a recess inside the
// course uses up that 1. The counter is borrowed from the values for the length of this call only.
void TContrainteRecreation::Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
  TContrainteCours::Appliquer(AValeursPlaces, ADomaine);
  const TContexteContraintesCours* contexte = ContexteCours();
  TBaseXiZYV* base = BaseXiZYV();
  if (!contexte || !base) return;
  const uint32_t numero = contexte->CoursAEvaluer.Numero;
  const TypeCours* cours = base->FCours->Contenu(numero);
  if (!cours) return;
  FValeursIntermediaires = AValeursPlaces.InstancierValeursIntermediaires();
  // Declared right after the borrowing, so that the counter goes back however the function is
  // left.
  const TRestitutionCompteur restitution(AValeursPlaces, FValeursIntermediaires);
  FValeursIntermediaires->InitialiserValeurs(1, ADomaine);
  // Kept in a member because DecrementerRecreationsCours reads the weeks from there, so it must be
  // set before the calls below.
  FDomaine = ADomaine;
  // Such a father is judged by its children, each with its own length and its own offset from the
  // father's start. A father of 4 places made of two children of 2 may thus have a recess between
  // them, though it would be refused if taken as one block.
  if (EstPereHeterogene(*this, *cours, numero)) {
    base->FCours->ListeFils(numero, FFils);
    for (uint32_t fils : FFils)
      if (const TypeCours* enfant = base->FCours->Contenu(fils)) DecrementerRecreationsCours(*enfant, enfant->Place);
  } else {
    // The course's own starts, a child's too: its offset in its father plays no part here.
    DecrementerRecreationsCours(*cours, 0);
  }
}

// A recess stands before its place. A course of n places crosses it when it starts at one of the n
// - 1 places ahead of it. With the recess at place 4 and 3 places, starts 2 and 3 cross it, start
// 1 ends just before it and start 4 begins just after. For a child lying 1 place into its father,
// the father's starts concerned move back by one, to 1 and 2.
void TContrainteRecreation::DecrementerRecreationsCours(const TypeCours& ACours, uint32_t AOffset) {
  const TContexteContraintesCours* contexte = ContexteCours();
  TBaseXiZYV* base = BaseXiZYV();
  // A course of one place cannot have a recess inside it. The test also protects the unsigned
  // ACours.Duree - 1 below from wrapping at 0.
  if (!FValeursIntermediaires || !contexte || !base || ACours.Duree < 2) return;
  const TypeInterClasse& recreations = base->FParametresGrille->InterClasse();
  const TypeInfoGrilleCalcul& grille = contexte->InfoBase;
  for (uint32_t jour = 0; jour < grille.JoursParSemaine; ++jour) {
    if (!contexte->JourEstAEvaluer(jour)) continue;
    const uint32_t debutJour = jour * grille.PlacesParJour;
    for (size_t i = 0; i < 2; ++i) {
      // The offset test below covers a recess at place 0 too, and it keeps place - AOffset - 1
      // from going under zero in unsigned arithmetic.
      const uint32_t place = recreations.FPlace[i];
      // A recess before the first place, or past the day, separates no two places of the day; one the
      // child reaches only before the father starts is none of its concern.
      if (!recreations.FActive[i] || place >= grille.PlacesParJour || AOffset >= place) continue;
      // The place just before the recess and the length less one describe those crossing starts:
      // place 3 and length 2 for the recess at 4 and a course of 3, that is starts 2 and 3.
      FValeursIntermediaires->DecrementerValSurPlace(FDomaine, debutJour + place - AOffset - 1, ACours.Duree - 1,
                                                     nullptr, 1, D::DiagRecreation,
                                                     TypeGenreDiagnostic::DiagnoPourCours);
    }
  }
}

// --- TContrainteRepartitionSemaine ----------------------------------------------------------------------

TContrainteRepartitionSemaine::TContrainteRepartitionSemaine(TBaseXiZYV* ABase, const TypeDiagnostics& ADiagnostics,
                                                             TypeDiagnostic ADiagnosticPourViolation,
                                                             TContrainte* AContrainteMere)
    : TContrainteCours(ABase, ADiagnostics, ADiagnosticPourViolation, AContrainteMere) {}

// The rule hands out bonuses and forbids nothing, so it has a use only when a best place is being
// sought.
bool TContrainteRepartitionSemaine::Applicable(const TypeDomaine& ADomaine) {
  const TContexteContraintesCours* contexte = ContexteCours();
  return TContrainteCours::Applicable(ADomaine) && contexte &&
         contexte->OptionsEvaluation.Contient(O::oeAvecMeilleurePlace);
}

// Favours the weeks in which the classes and class parts of the course have the least placed. Each
// resource adds, per week, how far the week lies below its fullest week; the sums are then turned
// into bonuses. If one class has 20 places in week 1 and 24 in week 2, the sums are 4 and 0, and
// with sequences of 2 places week 1 gets a bonus of 4.
void TContrainteRepartitionSemaine::Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
  TContrainteCours::Appliquer(AValeursPlaces, ADomaine);
  const TContexteContraintesCours* contexte = ContexteCours();
  TBaseXiZYV* base = BaseXiZYV();
  if (ADomaine.EstVide() || !contexte || !base) return;
  // The sums run over all the resources and children of one evaluation, so they are cleared once
  // here and not in cumuler.
  FSommeDeltaDureesPlacees.fill(0);
  FDomaine = ADomaine;
  const auto cumuler = [&](uint32_t ANumero) {
    const TypeCours* cours = base->FCours->Contenu(ANumero);
    if (!cours) return;
    // The callback needs the course being walked to take its own share out of the load; the
    // pointer is dropped when this course is done.
    const TPointeurTemporaire<const TypeCours> parcouru(FCoursParcouru, cours);
    ParcoursRessourcesDistinctesDeCoursSurDomaine(*base, ANumero, FDomaine, [this](TypeRessourceParcourue& ARessource) {
      return CumulerChargeSemaineRessource(ARessource);
    });
  };
  const uint32_t numero = contexte->CoursAEvaluer.Numero;
  // Any father is replaced by its children here, so resources are gathered from each child, and
  // one found in several children counts once per child.
  if (contexte->CoursAEvaluerPlus.Parente == TypeParenteCours::CoursPere) {
    base->FCours->ListeFils(numero, FFils);
    for (uint32_t fils : FFils) cumuler(fils);
  } else {
    cumuler(numero);
  }

  // Only differences between weeks matter: the smallest sum is taken off all of them, so the least
  // favoured week gets 0, and a single evaluated week gets no bonus at all.
  int64_t minimum = std::numeric_limits<int64_t>::max();
  for (int w = 1; w <= TypeDomaine::SemaineMax; ++w)
    if (ADomaine.Contient(w)) minimum = std::min(minimum, FSommeDeltaDureesPlacees[w - 1]);
  const TypeInfoGrilleCalcul& grille = contexte->InfoBase;
  // At least 1, because it divides below.
  const int64_t parSequence = std::max<uint32_t>(grille.PlacesParSequence, 1);
  // The weeks grouped by bonus (a bonus lies between 0 and 2 days of places), then each group on every
  // place at once.
  std::array<TypeDomaine, TypeDomaine::SemaineMax + 1> parBonus{};
  // Entry g holds the bonus shared by the weeks in parBonus[g]. Each week joins one group at most,
  // so the arrays cannot overflow.
  std::array<int32_t, TypeDomaine::SemaineMax + 1> bonus{};
  size_t groupes = 0;
  for (int w = 1; w <= TypeDomaine::SemaineMax; ++w) {
    if (!ADomaine.Contient(w)) continue;
    // The advantage is capped at one day of places: with 10 places a day, a difference of 30
    // counts as 10.
    const int64_t delta = std::min<int64_t>(FSommeDeltaDureesPlacees[w - 1] - minimum, grille.PlacesParJour);
    // Two points per full sequence, rounded down. With sequences of 4 places, a difference of 1
    // gives 0 and the week is left out, while a difference of 6 gives 3.
    const auto b = static_cast<int32_t>(delta * 2 / parSequence);
    if (b == 0) continue;
    size_t g = 0;
    while (g < groupes && bonus[g] != b) ++g;
    if (g == groupes) {
      bonus[g] = b;
      parBonus[g] = TypeDomaine();
      ++groupes;
    }
    parBonus[g].Inclure(w);
  }
  // The same bonus goes on each place of the grid, so this rule weighs weeks against each other
  // without preferring a place within a week.
  for (size_t g = 0; g < groupes; ++g)
    for (uint32_t p = 0; p < grille.PlacesParSemaine; ++p)
      AValeursPlaces.IncrementerPlace(parBonus[g], p, bonus[g], D::DiagAucun, TypeGenreDiagnostic::DiagnoPourRessource);
}

// Adds one resource's share to the weekly sums. It depends on FDomaine and FCoursParcouru, which
// Appliquer sets before the walk. For loads of 20, 22 and 24 places, weeks 1 to 3 receive 4, 2 and
// 0.
bool TContrainteRepartitionSemaine::CumulerChargeSemaineRessource(TypeRessourceParcourue& ARessource) {
  TBaseXiZYV* base = BaseXiZYV();
  // The occupation record is the current base's: another base's class counts as not loaded.
  if (!EstClasseOuPartie(ARessource.Genre) || !base || BaseZyvCourante() != base || !FCoursParcouru) return false;
  const std::array<uint32_t, TypeDomaine::SemaineMax> placees =
      DureePlaceeRessource(ARessource.Genre, ARessource.Numero);
  const TypeCours& cours = *FCoursParcouru;
  // A course already placed is part of the recorded load. Left in, it would make its own weeks
  // look fuller and push the course away from where it stands.
  const bool place = EstPlace(cours.Etat);
  std::array<int64_t, TypeDomaine::SemaineMax> charge{};
  int64_t maximum = std::numeric_limits<int64_t>::min();
  for (int w = 1; w <= TypeDomaine::SemaineMax; ++w) {
    if (!FDomaine.Contient(w)) continue;
    int64_t c = placees[w - 1];
    // The subtraction is limited to the load itself, so that a week cannot fall below 0.
    if (place && cours.DomaineCours.Contient(w)) c -= std::min<int64_t>(cours.Duree, c);  // its own share
    charge[w - 1] = c;
    maximum = std::max(maximum, c);
  }
  // A second pass is needed because the maximum is known only after every evaluated week has been
  // read.
  for (int w = 1; w <= TypeDomaine::SemaineMax; ++w)
    if (FDomaine.Contient(w)) FSommeDeltaDureesPlacees[w - 1] += maximum - charge[w - 1];
  return false;
}

// --- TContrainteRegroupementCoursDePartie ---------------------------------------------------------------

TContrainteRegroupementCoursDePartie::TContrainteRegroupementCoursDePartie(TBaseXiZYV* ABase,
                                                                           const TypeDiagnostics& ADiagnostics,
                                                                           TypeDiagnostic ADiagnosticPourViolation,
                                                                           TContrainte* AContrainteMere)
    : TContrainteCours(ABase, ADiagnostics, ADiagnosticPourViolation, AContrainteMere) {}

// The single-place case is excluded because a bonus that groups courses only helps to choose
// between several places.
bool TContrainteRegroupementCoursDePartie::Applicable(const TypeDomaine& ADomaine) {
  const TContexteContraintesCours* contexte = ContexteCours();
  return TContrainteCours::Applicable(ADomaine) && contexte &&
         !contexte->OptionsEvaluation.Contient(O::oeAvecPlaceUnique) &&
         contexte->RessourceAEvaluer.Genre == G::PartieDivision &&
         contexte->OptionsEvaluation.Contient(O::oeAvecMeilleurePlace);
}

// Draws a class part's course towards the places already used by the parts of the same class that
// are not linked to it. The parts are listed first, then the courses of each are walked and
// BonifierCoursPartieNonLiee marks their places.
void TContrainteRegroupementCoursDePartie::Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
  TContrainteCours::Appliquer(AValeursPlaces, ADomaine);
  const TContexteContraintesCours* contexte = ContexteCours();
  TBaseXiZYV* base = BaseXiZYV();
  if (!contexte || !base || ADomaine.EstVide()) return;
  FNumeroPartieCourante = contexte->RessourceAEvaluer.Numero;
  // Number 0 stands for no class: the list then stays empty and no bonus is given.
  const uint32_t classe = base->FPartieDeClasse->NumeroClasseDePartieDeClasseNumero(FNumeroPartieCourante);
  FListePartiesNonLiees.clear();
  if (classe != 0)
    base->FPartieDeClasse->ParcourirPartiesDeClasse(classe, [&](uint32_t APartie) {
      // The part itself is left out, as are the parts linked to it.
      if (APartie != FNumeroPartieCourante &&
          !base->FRelationPartiesDeClasse->PartiesLiees(FNumeroPartieCourante, APartie))
        FListePartiesNonLiees.push_back(APartie);
      return false;
    });
  // This member and the pointer set next are read by the callback, so both must be in place before
  // the walk starts.
  FDomaine = ADomaine;
  const TPointeurTemporaire<TValeursPlaces> valeurs(FValeursPlaces, &AValeursPlaces);
  // The parts are walked by number: the part table stays on the part evaluated.
  for (uint32_t partie : FListePartiesNonLiees)
    ParcoursCoursDeRessourceSurDomaine(*base, G::PartieDivision, partie, TypeStatutCours::EnseignementNormal, FDomaine,
                                       {}, [this] { return BonifierCoursPartieNonLiee(); });
  FListePartiesNonLiees.clear();
}

// Handles the course and relation that the walk has made current, and so relies on both tables'
// current articles. It works only while Appliquer lends FValeursPlaces.
bool TContrainteRegroupementCoursDePartie::BonifierCoursPartieNonLiee() {
  const TContexteContraintesCours* contexte = ContexteCours();
  TBaseXiZYV* base = BaseXiZYV();
  if (!contexte || !base || !FValeursPlaces || !base->FParametresCalculateur) return false;
  const uint32_t numero = base->FCours->NumArticleCourant();
  const TypeCours* cours = base->FCours->Contenu(numero);
  const auto* relation = base->FRelationCoursRessource->GetArticle(base->FRelationCoursRessource->NumArticleCourant());
  // Skips the course under evaluation, which would otherwise attract itself to its present place,
  // courses that are not placed, and fathers that are seen through their children.
  if (!cours || !relation || numero == contexte->CoursAEvaluer.Numero || !EstPlace(cours->Etat) ||
      EstPereHeterogene(*this, *cours, numero))
    return false;
  // A week counts only if the course runs, the part attends and the week is evaluated. Course
  // weeks 1 to 10, relation weeks 5 to 20 and evaluated weeks 1 to 8 leave weeks 5 to 8.
  const TypeDomaine semaines = cours->DomaineCours * relation->FContenu.DomaineRelation * FDomaine;
  // Half the option, rounded down: 5 gives 2, and 1 gives 0, which ends the work just below.
  const int32_t bonus = base->FParametresCalculateur->OptionsCalcul()[TypeGenreOption::Regroupement] / 2;
  const uint32_t places = contexte->InfoBase.PlacesParSemaine;
  const uint32_t debut = base->FCours->PlaceVraie(*cours);
  if (semaines.EstVide() || bonus == 0 || debut >= places) return false;
  // An exclusive end, cut at the end of the week. The sum is made in 64 bits so that it cannot
  // wrap. A course at place 12 lasting 3 marks places 12, 13 and 14, and bonuses add up where
  // several courses share a place.
  const uint64_t fin = std::min<uint64_t>(uint64_t{debut} + cours->Duree, places);
  for (uint64_t p = debut; p < fin; ++p)
    FValeursPlaces->IncrementerPlace(semaines, static_cast<uint32_t>(p), bonus, D::DiagAucun,
                                     TypeGenreDiagnostic::DiagnoPourRessource);
  return false;
}

// --- TContrainteRepartitionQuinzaineMemeMatiere ---------------------------------------------------------

TContrainteRepartitionQuinzaineMemeMatiere::TContrainteRepartitionQuinzaineMemeMatiere(
    TBaseXiZYV* ABase, const TypeDiagnostics& ADiagnostics, TypeDiagnostic ADiagnosticPourViolation,
    TContrainte* AContrainteMere)
    : TContrainteIndirecteCours(ABase, ADiagnostics, ADiagnosticPourViolation, AContrainteMere) {}

// Applies only when the option is on, outside permutations, for a class or class part. A course of
// period SemaineAB is left out because it takes both weeks of the fortnight and so has no side to
// choose.
bool TContrainteRepartitionQuinzaineMemeMatiere::Applicable(const TypeDomaine& ADomaine) {
  const TContexteContraintesCours* contexte = ContexteCours();
  TBaseXiZYV* base = BaseXiZYV();
  return TContrainteIndirecteCours::Applicable(ADomaine) && contexte && base && base->FParametresCalculateur &&
         base->FParametresCalculateur->OptionsCalculQuinzaines().Contient(
             TypeOptionCalculQuinzaines::oqRepartirQuinzaineMemeMatiere) &&
         !contexte->OptionsEvaluation.Contient(O::oeAvecPermutations) &&
         contexte->CoursAEvaluerPlus.Frequence != TypeGenrePeriode::SemaineAB &&
         EstClasseOuPartie(contexte->RessourceAEvaluer.Genre);
}

void TContrainteRepartitionQuinzaineMemeMatiere::Initialiser(TValeursPlaces& AValeursPlaces,
                                                             const TypeDomaine& ADomaine) {
  TContrainteIndirecteCours::Initialiser(AValeursPlaces, ADomaine);
  // Without this reset, the durations of the previous evaluation would add to those of this one.
  FNbCoursQMemeSemaine.Initialiser(0, TypeDomaine());
}

// Adds the cousin's duration to its weeks when it shares a subject with the evaluated course. The
// totals are therefore in places, not in number of courses: a lesson of 2 places weighs twice as
// much as one of 1.
void TContrainteRepartitionQuinzaineMemeMatiere::Appliquer(TValeursPlaces& /*AValeursPlaces*/,
                                                           const TypeDomaine& ADomaine) {
  const TContexteContraintesCours* contexte = ContexteCours();
  TBaseXiZYV* base = BaseXiZYV();
  if (!contexte || !base || !base->FRequetesRessource) return;
  const uint32_t numero = base->FCours->NumArticleCourant();
  const TypeCours* cousin = base->FCours->Contenu(numero);
  // A cousin on both weeks would weigh the same on each side and cannot change the comparison; one
  // that is not placed has no weight yet.
  if (!cousin || cousin->Periode == TypeGenrePeriode::SemaineAB || !EstPlace(cousin->Etat)) return;
  const TypeDomaine semaines = cousin->DomaineCours * ADomaine;
  if (semaines.EstVide()) return;
  // The set's answers are kept from one evaluation to the next; a constraint outside a course set asks.
  const std::vector<uint32_t>* matieres = nullptr;
  TJeuDeContraintes* jeu = Jeu();
  if (jeu && jeu->InheritsFrom(TJeuDeContraintesCours::ClasseStatique())) {
    // Only a pointer to the set's own list is kept, not a copy; the loop below asks the set
    // nothing more while reading it.
    matieres = &static_cast<TJeuDeContraintesCours*>(jeu)->MatieresDuCoursPourRessource(
        numero, contexte->RessourceAEvaluer.Genre, contexte->RessourceAEvaluer.Numero, false,
        TypeDomaine::DomainePlein());
  } else {
    // The query writes into FMatieres, whose content is then copied to a vector so that both
    // branches hand the loop the same type. Both buffers are members and are emptied before use.
    FMatieres.Clear();
    base->FRequetesRessource->ChercherMatieresDuCoursNumeroPourLaRessourceNumeroDuGenre(
        numero, contexte->RessourceAEvaluer.Genre, contexte->RessourceAEvaluer.Numero, false,
        TypeDomaine::DomainePlein(), FMatieres);
    FMatieresDemandees.clear();
    for (int32_t i = 0; i < FMatieres.Count(); ++i) FMatieresDemandees.push_back(FMatieres.GetItem(i));
    matieres = &FMatieresDemandees;
  }
  // Each subject once: a subject named by two relations of the cousin is still one lesson.
  for (size_t i = 0; i < matieres->size(); ++i) {
    // Each distinct subject that matches adds the full duration, so a cousin of 2 places with two
    // of the evaluated subjects adds 4.
    const uint32_t matiere = (*matieres)[i];
    bool dejaVue = false;
    for (size_t j = 0; j < i && !dejaVue; ++j) dejaVue = (*matieres)[j] == matiere;
    if (!dejaVue && IndiceEstDansTableau(contexte->NumerosMatieresAEvaluer, matiere))
      FNbCoursQMemeSemaine.Ajouter(static_cast<int32_t>(cousin->Duree), semaines);
  }
}

// Compares what Appliquer gathered on the two sides of the fortnight and forbids the heavier one.
// With 2 places on A and 4 on B, the weeks B are forbidden, unless the course is itself of period
// SemaineB. Equal weights forbid nothing.
void TContrainteRepartitionQuinzaineMemeMatiere::Finaliser(TValeursPlaces& AValeursPlaces,
                                                           const TypeDomaine& ADomaine) {
  const TContexteContraintesCours* contexte = ContexteCours();
  TBaseXiZYV* base = BaseXiZYV();
  if (contexte && base && base->FParametresAnnee) {
    const TypeDomainesFrequences& frequences = base->FParametresAnnee->DomainesFrequences();
    // Both sides are limited to the evaluated weeks, so a side with none of them is empty and
    // nothing can be forbidden there.
    const TypeDomaine A = ADomaine * frequences[static_cast<size_t>(TypeFrequencePlace::QZ1)];
    const TypeDomaine B = ADomaine * frequences[static_cast<size_t>(TypeFrequencePlace::QZ2)];
    // An empty fortnight weighs 0.
    const int32_t nA = std::max(FNbCoursQMemeSemaine.ValeurExtreme(A, 1), 0);
    const int32_t nB = std::max(FNbCoursQMemeSemaine.ValeurExtreme(B, 1), 0);
    const TypeGenrePeriode periode = contexte->CoursAEvaluerPlus.Frequence;
    // Stays null when the sides are equal, or when the heavier side is the course's own period.
    const TypeDomaine* interdit = nullptr;
    if (nA < nB && periode != TypeGenrePeriode::SemaineB)
      interdit = &B;  // a week-A course is never pushed off A, only kept off a heavier B
    else if (nA > nB && periode != TypeGenrePeriode::SemaineA)
      interdit = &A;
    if (interdit && !interdit->EstVide()) {
      const TypeInfoGrilleCalcul& grille = contexte->InfoBase;
      // With a single valid place only that place is forbidden. A PlaceUnique outside the grid
      // falls through to the day-by-day branch.
      if (contexte->OptionsEvaluation.Contient(O::oeAvecPlaceUnique) &&
          contexte->CoursAEvaluer.PlaceUnique < grille.PlacesParSemaine) {
        AValeursPlaces.InterdireSurPlace(*interdit, contexte->CoursAEvaluer.PlaceUnique, contexte->CoursAEvaluer.Duree,
                                         nullptr, D::DiagRepartitionQuinzaine, TypeGenreDiagnostic::DiagnoPourCours);
      } else {
        for (uint32_t jour = 0; jour < grille.JoursParSemaine; ++jour) {
          const uint32_t debut = jour * grille.PlacesParJour;
          // Ends the loop on a grid without places per day, where debut + PlacesParJour - 1 would
          // wrap, and before a day that begins past the week's last place.
          if (grille.PlacesParJour == 0 || debut >= grille.PlacesParSemaine) break;
          // The second bound is inclusive: with 10 places a day, day 2 covers places 20 to 29.
          AValeursPlaces.Interdire(*interdit, debut, debut + grille.PlacesParJour - 1, 0, nullptr, nullptr,
                                   D::DiagRepartitionQuinzaine, TypeGenreDiagnostic::DiagnoPourCours, true);
        }
      }
    }
  }
  // Outside the condition, so that the inherited end of work runs even when there were no year
  // parameters to compare with.
  TContrainteIndirecteCours::Finaliser(AValeursPlaces, ADomaine);
}

}  // namespace nv
