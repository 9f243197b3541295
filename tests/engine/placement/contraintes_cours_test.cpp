// The evaluation of a course, read through a trace: one recording constraint per stage (the indirect ones
// listing the cousins they are given) on small bases of courses. Stages 0 and 1 once, 2 and 3 per
// resource (groups never, a heterogeneous father's class through its children's parts), 4 per enclosing
// room group innermost first; which courses are cousins (never the course or its children, only siblings
// for a child of an unplaced father, no course outside the weeks, the cousin to ignore, the substitute
// set's statuses and cancellations; the cousins kept from one evaluation to the next following the
// base); the options of the six modes and the occurrence added for a
// replacement; the best-place evaluation's calls; forbids that become impossible weeks with their
// blockers; a missing course and a throwing constraint; the ranges of a violation.
#include "engine/placement/contraintes_cours.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/placement/support/jeu_contraintes_essai.h"
#include "engine/placement/valeurs_intermediaires.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/diagnostic.h"
#include "model/timetable/table_zyv_annulation_cours.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/table_zyv_violation.h"
#include "model/timetable/types_cours.h"

namespace nv::test {
namespace NV_FICHIER {

using G = TypeGenreRessource;
using S = TypeStatutCours;
using E = TypeEtatCours;
using P = TypeParenteCours;
using M = TypeModeEvaluationCours;
using O = TypeOptionEvaluation;

// Both ends count: W(9, 30) cut down to W(3, 12) leaves W(9, 12), which is how the expected lines
// below are worked out.
TypeDomaine W(int ADebut, int AFin) { return SemainesEssai(ADebut, AFin); }

// What the stubs write, and how they name things.
struct Trace {
  // Filled by the stubs while an evaluation runs, so the order of the lines is the order of the
  // calls. The tests compare the whole vector, and one call too many or in another order fails.
  std::vector<std::string> Lignes;
  // The key pairs the kind with the number, so a teacher and a room that share a number keep
  // separate names.
  std::map<std::pair<G, uint32_t>, std::string> Ressources;
  std::map<uint32_t, std::string> Cours;
  std::string Ressource(G AGenre, uint32_t ANumero) const {
    // An unregistered number gives "?n" here and "#n" for a course instead of throwing, so an
    // unexpected resource or cousin shows up in the failed comparison.
    const auto it = Ressources.find({AGenre, ANumero});
    return it != Ressources.end() ? it->second : "?" + std::to_string(ANumero);
  }
  std::string NomCours(uint32_t ANumero) const {
    const auto it = Cours.find(ANumero);
    return it != Cours.end() ? it->second : "#" + std::to_string(ANumero);
  }
};

// Expected and recorded lines both go through this function, so the tests depend on the weeks and
// not on the text ToString gives them.
std::string Semaines(const TypeDomaine& ADomaine) { return ADomaine.ToString(); }

// Stages 0 to 2: "stage resource weeks" (with the needs of the resource when asked).
class DirecteEssai : public TContrainteCours {
  NV_CLASSE(DirecteEssai, TContrainteCours)
 public:
  DirecteEssai(TBaseXiZYV& ABase, Trace& ATrace, int ANiveau, bool AAvecBesoins = false)
      : TContrainteCours(&ABase, {}, TypeDiagnostic::DiagOccupe, nullptr),
        FTrace(ATrace),
        FNiveau(ANiveau),
        FAvecBesoins(AAvecBesoins) {}
  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override {
    TContrainteCours::Appliquer(AValeursPlaces, ADomaine);
    // The context is read at the time of the call, since the same constraint object is applied
    // again for one resource after another.
    const TContexteContraintesCours& c = *ContexteCours();
    std::string ligne = std::to_string(FNiveau);
    // Stages 0 and 1 run once for the whole course, so there is no resource to name in their
    // lines.
    if (FNiveau >= 2) ligne += " " + FTrace.Ressource(c.RessourceAEvaluer.Genre, c.RessourceAEvaluer.Numero);
    ligne += " " + Semaines(ADomaine);
    // The cast requires the constraint to have been added to a TJeuDeContraintesCours. The count
    // is written even when it is 0, so "+0" and "+1" can be told apart in the expected lines.
    if (FAvecBesoins)
      ligne +=
          " +" + std::to_string(static_cast<const TJeuDeContraintesCours*>(Jeu())->OccurrenceRessourceARemplacer());
    FTrace.Lignes.push_back(ligne);
  }

 private:
  Trace& FTrace;
  int FNiveau;
  bool FAvecBesoins;
};

// Stages 3 and 4: "stage resource (room group) weeks [cousin weeks, ...]"; may forbid each cousin's
// place on its weeks with the cousin as blocker, or throw at the first cousin.
class IndirecteEssai : public TContrainteIndirecteCours {
  NV_CLASSE(IndirecteEssai, TContrainteIndirecteCours)
 public:
  IndirecteEssai(TBaseXiZYV& ABase, Trace& ATrace, int ANiveau)
      : TContrainteIndirecteCours(&ABase, {}, TypeDiagnostic::DiagOccupe, nullptr),
        FBase(ABase),
        FTrace(ATrace),
        FNiveau(ANiveau) {}
  // Switches a test sets after the set is built, through the pointers kept in Indirectes or its
  // own pointer. With all three false the constraint only records.
  bool Interdire = false, Lancer = false, AvecBesoins = false;

  // Opens the line that Appliquer extends by one cousin per call and Finaliser closes. The line is
  // assigned afresh, so what a thrown evaluation left in it does not leak into the next one.
  void Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override {
    TContrainteIndirecteCours::Initialiser(AValeursPlaces, ADomaine);
    const TContexteContraintesCours& c = *ContexteCours();
    FLigne = std::to_string(FNiveau) + " " + FTrace.Ressource(c.RessourceAEvaluer.Genre, c.RessourceAEvaluer.Numero);
    // At stage 4 the context still names the room of the course, while the enclosing group is the
    // current record of FSalle. For room a this gives "a/RG2", then "a/RG".
    if (FNiveau == 4) FLigne += "/" + FTrace.Ressource(G::Salle, FBase.FSalle->NumArticleCourant());
    FLigne += " " + Semaines(ADomaine);
    if (AvecBesoins)
      FLigne +=
          " +" + std::to_string(static_cast<const TJeuDeContraintesCours*>(Jeu())->OccurrenceRessourceARemplacer());
    FLigne += " [";
  }
  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override {
    // Thrown before anything is added to the line or the values, and only once a cousin is
    // reached: with no cousin, Lancer has no effect.
    if (Lancer) throw std::runtime_error("contrainte");
    // The cousin is taken from the current record of FCours, so this stub relies on the walk
    // moving that table. LectureEssai below covers constraints that ask for something else.
    const uint32_t cousin = FBase.FCours->NumArticleCourant();
    // An opening bracket at the end means no cousin has been written yet. It is the character
    // Initialiser leaves, so the line is never empty here.
    if (FLigne.back() != '[') FLigne += ", ";
    FLigne += FTrace.NomCours(cousin) + " " + Semaines(ADomaine);
    if (Interdire) {
      const uint32_t genants[] = {cousin};
      // The place comes from the context and not from the cousin's own place field, so that the
      // forbid lands where the context puts the cousin.
      const uint32_t place = ContexteCours()->PlaceVraieCousin(*FBase.FCours->Contenu(cousin));
      AValeursPlaces.InterdireSurPlace(ADomaine, place, 0, nullptr, TypeDiagnostic::DiagOccupe,
                                       TypeGenreDiagnostic::DiagnoPourCours, genants);
    }
  }
  void Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override {
    // The line reaches the trace only here. A stage without cousins therefore still leaves a line,
    // ending in "[]".
    FTrace.Lignes.push_back(FLigne + "]");
    TContrainteIndirecteCours::Finaliser(AValeursPlaces, ADomaine);
  }

 private:
  TBaseXiZYV& FBase;
  Trace& FTrace;
  int FNiveau;
  std::string FLigne;
};

// The best-place evaluation's calls.
class MeilleurePlaceEssai : public TEvaluationMeilleurePlace {
 public:
  explicit MeilleurePlaceEssai(Trace& ATrace) : FTrace(ATrace) {}
  // The number is ignored and the entry registered under 0 for that kind is used instead, so "init
  // Pr" proves the kind that was passed but not which teacher it was.
  void Initialiser(G AGenre, uint32_t) override { FTrace.Lignes.push_back("init " + FTrace.Ressource(AGenre, 0)); }
  void AjouterOccupation(uint32_t ADebut, uint32_t AFin, uint32_t ACousin, const TypeDomaine& ASemaines) override {
    // Both bounds are written as received, and the end is the last place occupied: a one-place
    // course at 3 gives "3-3".
    FTrace.Lignes.push_back("occupation " + FTrace.NomCours(ACousin) + " " + std::to_string(ADebut) + "-" +
                            std::to_string(AFin) + " " + Semaines(ASemaines));
  }
  void Appliquer(TValeursPlaces&, const TContexteContraintesCours& AContexte, const TMasqueCours&, const TMasqueCours&,
                 const TypeDomaine& ADomaine, uint32_t) override {
    // Unlike Initialiser, this names the resource from the context, number included, so the line
    // does show which resource was being measured.
    FTrace.Lignes.push_back("appliquer " +
                            FTrace.Ressource(AContexte.RessourceAEvaluer.Genre, AContexte.RessourceAEvaluer.Numero) +
                            " " + Semaines(ADomaine));
  }

 private:
  Trace& FTrace;
};

// Exposes the steps for an evaluation with a resource to replace.
class JeuEssai : public TJeuDeContraintesCours {
  NV_CLASSE(JeuEssai, TJeuDeContraintesCours)
 public:
  using TJeuDeContraintesCours::TJeuDeContraintesCours;
  void EvaluerEnRemplacant(uint32_t ACours, const TypeDomaine& ADomaine, TypeRessourceContexte ARemplacee,
                           TValeursPlaces& AValeurs) {
    // Runs the stages of an evaluation by hand, in order: fill the context from the course,
    // prepare it for the mode, name the resource to replace, initialise the values from that
    // context, apply the stages, then close. The replaced resource has to be in the context before
    // the stages run, since they count its occurrences.
    RemplirContexteCours(Base().FCours->Get(ACours), ACours, ADomaine);
    PreparerContexteEvaluation(M::meEvaluerCoursRessourcePossible, false, {});
    ContexteCours().RessourceARemplacer = ARemplacee;
    AValeurs.Initialiser(&ContexteCours(), nullptr, ADomaine, false);
    AppliquerContraintesCoursCourant(ADomaine, AValeurs);
    TerminerEvaluation();
  }
};

// Teacher Pr; class C with parts C1, C2; class E; group Gr of C1 and E; room a in RG2 in RG, room b in RG,
// room c in no group.
class ContraintesCours : public ::testing::Test, protected TMoteurEssai {
 protected:
  // Each record is named in the trace as it is created. The set is already built at this point,
  // because Jeu is set by its member initialiser, but nothing is evaluated until a test asks for
  // it.
  ContraintesCours() {
    Pr = Nom(G::Professeur, B.Professeur(), "Pr");
    C = Nom(G::Classe, B.Classe(), "C");
    C1 = Nom(G::PartieDivision, B.Partie(C), "C1");
    C2 = Nom(G::PartieDivision, B.Partie(C), "C2");
    Ec = Nom(G::Classe, B.Classe(), "E");
    Gr = Nom(G::Groupe, B.Groupe(), "Gr");
    // The group mixes a part of C with the whole class E, so a walk that evaluated groups would
    // add lines for it to the trace.
    B.Composante(Gr, G::PartieDivision, C1);
    B.Composante(Gr, G::Classe, Ec);
    a = Nom(G::Salle, B.Salle(), "a");
    b = Nom(G::Salle, B.Salle(), "b");
    c = Nom(G::Salle, B.Salle(), "c");
    RG2 = Nom(G::Salle, B.Salle(2), "RG2");
    RG = Nom(G::Salle, B.Salle(3), "RG");
    // Room a sits in RG2, itself in RG, while b sits directly in RG. So a has two enclosing
    // groups, RG2 then RG, and b has one.
    B.MembreDeGroupeDeSalles(RG2, a);
    B.MembreDeGroupeDeSalles(RG, RG2);
    B.MembreDeGroupeDeSalles(RG, b);
    // Entries under number 0 serve calls that carry a kind without a usable number, such as the
    // best-place stub's "init" line.
    T.Ressources[{G::Groupe, 0}] = "-";
    T.Ressources[{G::Professeur, 0}] = "Pr";
    T.Ressources[{G::Classe, 0}] = "C";
    T.Ressources[{G::PartieDivision, 0}] = "P";
  }
  ~ContraintesCours() override {
    // Substituts stays null in the tests that do not build a second set. A test that replaces Jeu
    // must free the old one itself, as this frees only the set the pointer holds at the end.
    for (TJeuDeContraintesCours* jeu : {Jeu, Substituts})
      if (jeu) jeu->Free();
  }
  uint32_t Nom(G AGenre, uint32_t ANumero, const std::string& ANom) {
    T.Ressources[{AGenre, ANumero}] = ANom;
    return ANumero;
  }
  // A course at a place (its own number as father unless a child), named in the trace.
  uint32_t Cours(const std::string& ANom, E AEtat, uint32_t APlace, const TypeDomaine& ASemaines,
                 P AParente = P::CoursSimple, uint32_t APere = 0, S AStatut = S::EnseignementNormal) {
    const uint32_t numero = CreerCours(
        {.Etat = AEtat, .Place = APlace, .Semaines = ASemaines, .Parente = AParente, .Pere = APere, .Statut = AStatut});
    // The name can be registered only after the creation, which is what yields the number. Names
    // are labels for the trace and play no part in the evaluation.
    T.Cours[numero] = ANom;
    return numero;
  }
  uint32_t Place(const std::string& ANom, uint32_t APlace, const TypeDomaine& ASemaines) {
    return Cours(ANom, E::Pose, APlace, ASemaines);
  }
  // A set with one recording constraint per stage.
  JeuEssai* NouveauJeu(bool APourSubstitut = false) {
    auto* jeu = Creer<JeuEssai>(*B, Creer<TContexteContraintesCours>(*B, Grille()), TypeDiagnostics(), APourSubstitut);
    for (int niveau : {0, 1, 2}) jeu->AjouterContraintes(niveau, {Creer<DirecteEssai>(*B, T, niveau)});
    for (int niveau : {3, 4}) {
      // Indirectes points at the constraints of the set built last: a second call replaces the
      // entries of the first, and the switches then act on the newer set.
      Indirectes[niveau] = Creer<IndirecteEssai>(*B, T, niveau);
      jeu->AjouterContraintes(niveau, {Indirectes[niveau]});
    }
    return jeu;
  }
  std::vector<std::string> Evaluer(uint32_t ACours, const TypeDomaine& ADomaine,
                                   M AMode = M::meEvaluerCoursPlacesPossibles, uint32_t AAIgnorer = 0,
                                   const TypeDomaine& AAnnulation = {}, bool AAvecDiagnostic = false) {
    // Only the lines are dropped; the names stay, and so do the values in V, which each evaluation
    // writes again. A course to ignore of 0 means none.
    T.Lignes.clear();
    Jeu->AppliquerContraintesCoursNumero(ACours, ADomaine, AMode, AAvecDiagnostic, {}, V, AAIgnorer, AAnnulation);
    return T.Lignes;
  }

  // T and Indirectes must stay declared above Jeu. Members are initialised in declaration order,
  // and the initialiser of Jeu calls NouveauJeu, which hands T to the constraints and fills
  // Indirectes.
  Trace T;
  uint32_t Pr = 0, C = 0, C1 = 0, C2 = 0, Ec = 0, Gr = 0, a = 0, b = 0, c = 0, RG2 = 0, RG = 0;
  std::map<int, IndirecteEssai*> Indirectes;
  JeuEssai* Jeu = NouveauJeu();
  JeuEssai* Substituts = nullptr;
};

using Lignes = std::vector<std::string>;

TEST_F(ContraintesCours, StagesByResourceGroupsNeverRoomGroupsInnermostFirst) {
  // K is unplaced and spans the whole year, so each resource's weeks come from its relation cut by
  // the domain: room a, 3-12 within 1-20, stays 3-12, and class E, 40-52, has nothing left.
  const uint32_t k = Cours("K", E::APoser, 0, W(1, 52));
  B.Relation(k, G::Professeur, Pr, W(1, 10));
  B.Relation(k, G::Groupe, Gr, W(1, 10));
  B.Relation(k, G::Salle, a, W(3, 12));
  B.Relation(k, G::Classe, Ec, W(40, 52));
  const uint32_t k1 = Place("k1", 3, W(1, 4));
  B.Relation(k1, G::Professeur, Pr, W(1, 4));
  const uint32_t horsSemaines = Place("hors", 4, W(15, 18));
  B.Relation(horsSemaines, G::Professeur, Pr, W(1, 10));  // its relation meets the weeks, its real weeks do not
  B.Relation(Cours("nonPlace", E::APoser, 5, W(1, 10)), G::Professeur, Pr, W(1, 10));
  // A cousin's weeks are cut to those of the resource being evaluated: ka holds room a for weeks
  // 1-52 but is listed on 3-12.
  B.Relation(Place("ka", 6, W(1, 52)), G::Salle, a, W(1, 52));
  // These two courses hold the groups themselves and not a room in them. kRG2 keeps 5-6, which
  // lies inside 3-12, and kRG, on 9-30, is cut to 9-12.
  B.Relation(Place("kRG2", 7, W(1, 52)), G::Salle, RG2, W(5, 6));
  B.Relation(Place("kRG", 8, W(1, 52)), G::Salle, RG, W(9, 30));
  // Room b shares the group RG with a, yet kb appears in no line: a course in a neighbouring room
  // is no cousin at stage 4, only one that holds the group is.
  B.Relation(Place("kb", 9, W(1, 52)), G::Salle, b, W(1, 52));

  // All the stages of one resource come before the next resource: 2 and 3 for Pr, then 2, 3 and
  // the two group steps for a.
  EXPECT_EQ(Evaluer(k, W(1, 20)), (Lignes{
                                      "0 " + Semaines(W(1, 20)),
                                      "1 " + Semaines(W(1, 20)),
                                      "2 Pr " + Semaines(W(1, 10)),
                                      "3 Pr " + Semaines(W(1, 10)) + " [k1 " + Semaines(W(1, 4)) + "]",
                                      "2 a " + Semaines(W(3, 12)),
                                      "3 a " + Semaines(W(3, 12)) + " [ka " + Semaines(W(3, 12)) + "]",
                                      "4 a/RG2 " + Semaines(W(3, 12)) + " [kRG2 " + Semaines(W(5, 6)) + "]",
                                      "4 a/RG " + Semaines(W(3, 12)) + " [kRG " + Semaines(W(9, 12)) + "]",
                                  }))
      << "the group and the class outside the weeks are never evaluated; unplaced courses and courses "
         "outside the weeks are no cousins";
  EXPECT_EQ(V.CoursEvalue.Numero, k) << "validated";
  // The mask is detached from the context once the evaluation is over, so code that runs between
  // two evaluations finds no mask there.
  EXPECT_EQ(Jeu->ContexteCours().CoursAEvaluerPlus.Masque, nullptr);
}

TEST_F(ContraintesCours, ACourseWithoutResourceWeeksIsStillValidated) {
  const uint32_t k = Cours("K", E::APoser, 0, W(1, 52));
  // Weeks 30-40 do not meet the domain 1-20, so the teacher gets no stage 2 or 3, and only the two
  // stages that need no resource remain.
  B.Relation(k, G::Professeur, Pr, W(30, 40));
  EXPECT_EQ(Evaluer(k, W(1, 20)), (Lignes{"0 " + Semaines(W(1, 20)), "1 " + Semaines(W(1, 20))}));
  EXPECT_EQ(V.CoursEvalue.Numero, k);
  EXPECT_EQ(Evaluer(k, TypeDomaine()).size(), 2u) << "an empty domain: stages 0 and 1 only";
}

TEST_F(ContraintesCours, AHeterogeneousFatherIsSeenThroughItsChildrensPartsAndNeverThroughThemselves) {
  B.AlternerSemaines();  // a weekly father's children count in their own fortnight
  // The father holds C and E as whole classes, while the children split C into C1 and C2. That
  // split is what makes the evaluation go down to the parts for C and not for E.
  const uint32_t pere = Cours("F", E::Pose, 0, W(1, 52), P::CoursPere);
  B.Relation(pere, G::Classe, C, W(1, 52));
  B.Relation(pere, G::Classe, Ec, W(1, 52));
  const uint32_t f1 = Cours("f1", E::Pose, 0, W(1, 52), P::CoursFils, pere);
  const uint32_t f2 = Cours("f2", E::Pose, 0, W(1, 52), P::CoursFils, pere);
  B.Relation(f1, G::PartieDivision, C1, W(1, 52));
  B.Relation(f1, G::Classe, Ec, W(1, 52));
  B.Relation(f2, G::PartieDivision, C2, W(1, 52));
  // kC holds the whole class, so it blocks both parts and is expected under C1 and again under C2,
  // each time on its weeks 2-3.
  B.Relation(Place("kC", 4, W(1, 52)), G::Classe, C, W(2, 3));
  EXPECT_EQ(Evaluer(pere, W(1, 10)), (Lignes{
                                         "0 " + Semaines(W(1, 10)),
                                         "1 " + Semaines(W(1, 10)),
                                         "2 C1 " + Semaines(W(1, 10)),
                                         "3 C1 " + Semaines(W(1, 10)) + " [kC " + Semaines(W(2, 3)) + "]",
                                         "2 C2 " + Semaines(W(1, 10)),
                                         "3 C2 " + Semaines(W(1, 10)) + " [kC " + Semaines(W(2, 3)) + "]",
                                         "2 E " + Semaines(W(1, 10)),
                                         "3 E " + Semaines(W(1, 10)) + " []",
                                     }))
      << "C through the parts its children use, E (no part used) itself; the children are never cousins";
}

TEST_F(ContraintesCours, AChildOfAnUnplacedFatherSeesOnlyItsSiblingsUnplacedOnesToo) {
  const uint32_t pere = Cours("F", E::APoser, 0, W(1, 52), P::CoursPere);
  const uint32_t evalue = Cours("f", E::APoser, 0, W(1, 52), P::CoursFils, pere);
  // Unplaced, yet expected in the list: under an unplaced father a sibling counts whatever its
  // state. The same state would exclude an ordinary course, like nonPlace in the first test.
  const uint32_t frereNonPlace = Cours("frere", E::APoser, 2, W(1, 52), P::CoursFils, pere);
  const uint32_t frerePlace = Cours("place", E::Pose, 3, W(1, 52), P::CoursFils, pere);
  // All four share the teacher on every week, so only parentage can keep "autre" out, although it
  // is placed and would be a cousin of a simple course.
  for (uint32_t k : {evalue, frereNonPlace, frerePlace, Place("autre", 4, W(1, 52))})
    B.Relation(k, G::Professeur, Pr, W(1, 52));
  const Lignes lignes = Evaluer(evalue, W(1, 4));
  // Stages 0, 1, 2 and 3 make four lines. The assertion stops the test before lines[3] is read out
  // of range.
  ASSERT_EQ(lignes.size(), 4u);
  EXPECT_EQ(lignes[3],
            "3 Pr " + Semaines(W(1, 4)) + " [frere " + Semaines(W(1, 4)) + ", place " + Semaines(W(1, 4)) + "]");
  const TContexteContraintesCours& contexte = Jeu->ContexteCours();
  EXPECT_TRUE(contexte.CoursAEvaluerPlus.FilsDePereNonPlace);
  // These diagnostics are switched off for the child of an unplaced father. The unavailability of
  // the course checked after the loop stays on, so the list is a selection and not a blanket
  // switch.
  for (TypeDiagnostic d : {TypeDiagnostic::DiagVoeuCours, TypeDiagnostic::DiagDemiJourneeTravaillee,
                           TypeDiagnostic::DiagPresenceConseil, TypeDiagnostic::DiagProblemeSurSalle})
    EXPECT_TRUE(contexte.DiagnosticsInactifs().Contient(d)) << static_cast<int>(d);
  EXPECT_FALSE(contexte.DiagnosticsInactifs().Contient(TypeDiagnostic::DiagIndisponibiliteCours));
}

TEST_F(ContraintesCours, TheCousinToIgnoreAndItsChildrenOnWeeksWithinTheCancellationDomain) {
  const uint32_t k = Cours("K", E::APoser, 0, W(1, 52));
  B.Relation(k, G::Professeur, Pr, W(1, 10));
  const uint32_t k1 = Place("k1", 3, W(1, 4));
  B.Relation(k1, G::Professeur, Pr, W(1, 4));
  const uint32_t pere = Cours("F", E::Pose, 20, W(1, 52), P::CoursPere);
  // Only the child holds the teacher, its father F does not. The last case can therefore take
  // "fils" out only by following the child up to its father.
  B.Relation(Cours("fils", E::Pose, 1, W(6, 7), P::CoursFils, pere), G::Professeur, Pr, W(6, 7));
  struct Cas {
    uint32_t AIgnorer;
    TypeDomaine Annulation;
    std::string Cousins;
  };
  const std::string tous = "k1 " + Semaines(W(1, 4)) + ", fils " + Semaines(W(6, 7));
  // The cousin is dropped when its visited weeks all lie in the cancellation domain: 1-4 lies
  // within 1-8 and within the default 1-20, but not within 1-2. A partial overlap leaves the
  // cousin whole, with weeks 1-4 and not 3-4.
  const Cas cas[] = {
      {0, {}, tous},
      {k1, {}, "fils " + Semaines(W(6, 7))},  // the application domain stands for the empty one
      {k1, W(1, 2), tous},                    // visited weeks 1-4 are not all within 1-2
      {k1, W(1, 8), "fils " + Semaines(W(6, 7))},
      {pere, {}, "k1 " + Semaines(W(1, 4))},  // a child of the course to ignore
  };
  for (const Cas& cas : cas) {
    SCOPED_TRACE(T.NomCours(cas.AIgnorer) + " " + Semaines(cas.Annulation));
    const Lignes lignes = Evaluer(k, W(1, 20), M::meEvaluerCoursPlacesPossibles, cas.AIgnorer, cas.Annulation);
    ASSERT_EQ(lignes.size(), 4u);
    EXPECT_EQ(lignes[3], "3 Pr " + Semaines(W(1, 10)) + " [" + cas.Cousins + "]");
    EXPECT_EQ(Jeu->ContexteCours().NumerosCousinsAIgnorer, nullptr) << "released after the evaluation";
  }
}

// The cousins a resource step found are kept from one evaluation to the next while the base stands: a
// cousin created, one unplaced, and a resource taken off count from the next evaluation on.
TEST_F(ContraintesCours, TheCousinsKeptFollowTheBaseFromOneEvaluationToTheNext) {
  const uint32_t k = Cours("K", E::APoser, 0, W(1, 52));
  B.Relation(k, G::Professeur, Pr, W(1, 52));
  B.Relation(Place("k1", 3, W(1, 4)), G::Professeur, Pr, W(1, 4));
  const std::string etape = "3 Pr " + Semaines(W(1, 20)) + " [";
  const std::string k1 = "k1 " + Semaines(W(1, 4));
  // Returns the stage 3 line, or a readable text when the number of lines is wrong, so a failure
  // shows up in the comparison instead of as a read past the end.
  const auto cousins = [&] {
    const Lignes lignes = Evaluer(k, W(1, 20));
    return lignes.size() == 4 ? lignes[3] : std::string("no resource step");
  };
  EXPECT_EQ(cousins(), etape + k1 + "]");
  // The same call on an unchanged base must give the same list, whether the cousins are searched
  // again or taken from those kept.
  EXPECT_EQ(cousins(), etape + k1 + "]");
  const uint32_t k2 = Place("k2", 5, W(2, 3));
  const uint32_t relation = B.Relation(k2, G::Professeur, Pr, W(2, 3));
  EXPECT_EQ(cousins(), etape + k1 + ", k2 " + Semaines(W(2, 3)) + "]") << "a cousin created";
  TypeCours c = B->FCours->Get(k2);
  // Only the state changes; the place and the teacher's relation stay. The kept cousins must
  // therefore follow changes to the courses as well as to the relations.
  c.Etat = E::APoser;
  B->FCours->ModifierArticle(k2, c);
  EXPECT_EQ(cousins(), etape + k1 + "]") << "a cousin unplaced";
  c.Etat = E::Pose;
  B->FCours->ModifierArticle(k2, c);
  EXPECT_EQ(cousins(), etape + k1 + ", k2 " + Semaines(W(2, 3)) + "]");
  // The opposite case: k2 stays placed and only its link to the teacher goes, so the relations
  // have to be followed too.
  B->FRelationCoursRessource->DetruireArticle(relation);
  EXPECT_EQ(cousins(), etape + k1 + "]") << "a relation deleted";
}

TEST_F(ContraintesCours, TheSubstituteSetsStatusesAndCancelledCousins) {
  Substituts = Creer<JeuEssai>(*B, Creer<TContexteContraintesCours>(*B, Grille()), TypeDiagnostics(), true);
  // Only stages 3 and 4 are filled, and K has no room, so the trace holds a single line. The
  // constraints are created here and not by NouveauJeu, which leaves Indirectes on the normal set.
  for (int niveau : {3, 4}) Substituts->AjouterContraintes(niveau, {Creer<IndirecteEssai>(*B, T, niveau)});
  const uint32_t k = Cours("K", E::APoser, 0, W(1, 52));
  B.Relation(k, G::Professeur, Pr, W(1, 10));
  const uint32_t annule = Place("annule", 3, W(1, 4));
  const uint32_t enPartie = Place("enPartie", 4, W(1, 4));
  B.Relation(annule, G::Professeur, Pr, W(1, 4));
  B.Relation(enPartie, G::Professeur, Pr, W(1, 4));
  // One course is cancelled on all its weeks, 1-4, and the other on 1-2 only. The first is
  // dropped; the second is kept on its full 1-4, without the cancelled weeks being cut out.
  B.Annulation(annule, TypeGenreCauseAnnulation::gcaManuelle, 0, W(1, 4));
  B.Annulation(enPartie, TypeGenreCauseAnnulation::gcaManuelle, 0, W(1, 2));
  B.Relation(Cours("remplacement", E::Pose, 5, W(1, 4), P::CoursSimple, 0, S::EnseignementRemplacement), G::Professeur,
             Pr, W(1, 4));
  T.Lignes.clear();
  Substituts->AppliquerContraintesCoursNumero(k, W(1, 20), M::meEvaluerCoursPlacesPossibles, false, {}, V);
  EXPECT_EQ(T.Lignes, (Lignes{"3 Pr " + Semaines(W(1, 10)) + " [enPartie " + Semaines(W(1, 4)) + ", remplacement " +
                              Semaines(W(1, 4)) + "]"}))
      << "a normal course cancelled on all its weeks is left out; substitutes count";
  // The public holiday cache is opened for the length of an evaluation at most, and must be closed
  // when the call returns.
  EXPECT_FALSE(Substituts->CacheJoursFeriesOuvert());
  // The same base read by the normal set: the cancelled course comes back and the replacement
  // leaves, since its status is not that of normal teaching.
  EXPECT_EQ(Evaluer(k, W(1, 20))[3],
            "3 Pr " + Semaines(W(1, 10)) + " [annule " + Semaines(W(1, 4)) + ", enPartie " + Semaines(W(1, 4)) + "]")
      << "the normal set knows only normal courses and no cancellation";
}

TEST_F(ContraintesCours, EachModeItsOptions) {
  const uint32_t k = Cours("K", E::APoser, 0, W(1, 52));
  struct Cas {
    M Mode;
    std::vector<O> Options;
  };
  const Cas cas[] = {
      {M::meEvaluerCoursMeilleurePlace, {O::oeAvecMeilleurePlace}},
      {M::meEvaluerCoursPlacesPossibles, {}},
      {M::meEvaluerCoursSolutionEchec, {O::oeAvecMeilleurePlace, O::oeAvecSolutionEchec}},
      {M::meEvaluerCoursRessourcePossible, {O::oeAvecRessourceARemplacer}},
      {M::meEvaluerCoursPermutations, {O::oeAvecPermutations}},
      {M::meEvaluerCoursPlaceUnique, {O::oeAvecPlaceUnique}},
  };
  for (const Cas& cas : cas) {
    SCOPED_TRACE(static_cast<int>(cas.Mode));
    TContexteContraintesCours& contexte = Jeu->ContexteCours();
    // Set before the evaluation to see who overwrites it: the single-place mode keeps 7, the
    // others put 50, the number of places in the week, which stands for no place.
    contexte.CoursAEvaluer.PlaceUnique = 7;
    Evaluer(k, W(1, 4), cas.Mode, 0, {}, true);
    // The diagnostic option comes from the last argument of Evaluer and not from the mode, so it
    // is expected in all six cases on top of the mode's own options.
    TypeOptionsEvaluation attendues{O::oeAvecDiagnostic};
    for (O o : cas.Options) attendues.Inclure(o);
    EXPECT_EQ(contexte.OptionsEvaluation, attendues);
    EXPECT_EQ(contexte.CoursAEvaluer.PlaceUnique, cas.Mode == M::meEvaluerCoursPlaceUnique ? 7u : 50u);
    EXPECT_EQ(V.AvecSurdiagnosticSiActif(), cas.Mode != M::meEvaluerCoursPermutations);
    // Checks identity and not content: the values must point at the engine's current diagnostics
    // object, not at a copy.
    EXPECT_EQ(V.Diagnostics(), static_cast<TDiagnostics*>(EtatMoteur(*B).Objet(TypeObjetMoteur::DiagnosticsCourants)));
  }
}

TEST_F(ContraintesCours, AReplacementAddsAnOccurrenceUnlessTheReplacedRoomIsInTheGroup) {
  // The default set is freed and replaced at once, so that the destructor finds a live set. The
  // new one has stages 2 and 4 only, whose lines show the count of the resource to replace.
  Jeu->Free();
  Jeu = Creer<JeuEssai>(*B, Creer<TContexteContraintesCours>(*B, Grille()), TypeDiagnostics(), false);
  Jeu->AjouterContraintes(2, {Creer<DirecteEssai>(*B, T, 2, true)});
  auto* groupes = Creer<IndirecteEssai>(*B, T, 4);
  groupes->AvecBesoins = true;
  Jeu->AjouterContraintes(4, {groupes});
  const uint32_t k = Cours("K", E::APoser, 0, W(1, 52));
  B.Relation(k, G::Professeur, Pr, W(1, 10));
  B.Relation(k, G::Salle, a, W(1, 10));
  B.Relation(k, G::Salle, b, W(1, 10));
  struct Cas {
    TypeRessourceContexte Remplacee;
    Lignes Attendues;
  };
  const std::string w = " " + Semaines(W(1, 10));
  // A line adds 1 unless the replaced resource is the one evaluated or lies in the group
  // evaluated. Replacing b: RG2 does not hold it, so a/RG2 is +1, but RG does, so a/RG is +0.
  // Replacing a: it is in RG through RG2, so b/RG is +0 as well. Replacing the teacher leaves
  // every room and group at +1.
  const Cas cas[] = {
      {{G::Salle, a},
       {"2 Pr" + w + " +1", "2 a" + w + " +0", "4 a/RG2" + w + " +0 []", "4 a/RG" + w + " +0 []", "2 b" + w + " +1",
        "4 b/RG" + w + " +0 []"}},
      {{G::Salle, b},
       {"2 Pr" + w + " +1", "2 a" + w + " +1", "4 a/RG2" + w + " +1 []", "4 a/RG" + w + " +0 []", "2 b" + w + " +0",
        "4 b/RG" + w + " +0 []"}},
      {{G::Professeur, Pr},
       {"2 Pr" + w + " +0", "2 a" + w + " +1", "4 a/RG2" + w + " +1 []", "4 a/RG" + w + " +1 []", "2 b" + w + " +1",
        "4 b/RG" + w + " +1 []"}},
  };
  for (const Cas& cas : cas) {
    SCOPED_TRACE(T.Ressource(cas.Remplacee.Genre, cas.Remplacee.Numero));
    T.Lignes.clear();
    Jeu->EvaluerEnRemplacant(k, W(1, 20), cas.Remplacee, V);
    EXPECT_EQ(T.Lignes, cas.Attendues);
  }
}

TEST_F(ContraintesCours, TheBestPlaceEvaluationMeasuresTeachersClassesAndParts) {
  // The lambda keeps a pointer to the fixture and runs later, during the evaluation. It records
  // its own call, which shows when the evaluation object is made and with which weeks.
  Jeu->SetFabriqueEvaluationMeilleurePlace([this](TBaseXiZYV&, uint32_t ANombrePlaces, const TypeDomaine& ADomaine) {
    T.Lignes.push_back("creee " + std::to_string(ANombrePlaces) + " " + Semaines(ADomaine));
    return std::make_unique<MeilleurePlaceEssai>(T);
  });
  const uint32_t k = Cours("K", E::APoser, 0, W(1, 52));
  B.Relation(k, G::Professeur, Pr, W(1, 10));
  // Room c belongs to no group, so no stage 4 lines mix with the calls being checked.
  B.Relation(k, G::Salle, c, W(1, 10));
  B.Relation(Place("k1", 3, W(1, 4)), G::Professeur, Pr, W(1, 4));
  B.Relation(Place("kc", 5, W(1, 4)), G::Salle, c, W(1, 4));
  const std::string w = Semaines(W(1, 10));
  // The object is made after stage 1, over the whole domain. For the teacher it is initialised and
  // given the occupations before stage 2, then applied after stage 3. The room goes through stages
  // 2 and 3 with no call to it at all.
  EXPECT_EQ(
      Evaluer(k, W(1, 20), M::meEvaluerCoursMeilleurePlace),
      (Lignes{"0 " + Semaines(W(1, 20)), "1 " + Semaines(W(1, 20)), "creee 50 " + Semaines(W(1, 20)), "init Pr",
              "occupation k1 3-3 " + Semaines(W(1, 4)), "2 Pr " + w, "3 Pr " + w + " [k1 " + Semaines(W(1, 4)) + "]",
              "appliquer Pr " + w, "2 c " + w, "3 c " + w + " [kc " + Semaines(W(1, 4)) + "]"}))
      << "a room is not measured";
  EXPECT_EQ(Evaluer(k, W(1, 20)).size(), 6u) << "no best place: nothing made";
}

TEST_F(ContraintesCours, ForbidsBecomeImpossibleWeeksWithTheirBlockers) {
  Indirectes[3]->Interdire = true;
  const uint32_t k = Cours("K", E::APoser, 0, W(1, 52));
  B.Relation(k, G::Professeur, Pr, W(1, 10));
  const uint32_t k1 = Place("k1", 3, W(1, 4));
  B.Relation(k1, G::Professeur, Pr, W(1, 4));
  // Diagnostics are asked for here, since the test also reads the cause recorded at the place.
  Evaluer(k, W(1, 20), M::meEvaluerCoursPlacesPossibles, 0, {}, true);
  // The stub forbids the cousin's place on the cousin's weeks: place 3 on 1-4. Place 2 stays free
  // on all weeks, so the forbid does not spread.
  EXPECT_EQ(V.DomaineImpossible(3), W(1, 4));
  EXPECT_TRUE(V.DomaineImpossible(2).EstVide());
  EXPECT_EQ(V.GenantsParPlace().GetTGenants(3, 2), (TCardinalDynArray{k1}));
  EXPECT_TRUE(V.DiagnosticsALaPlace(3, W(1, 20)).Contient(TypeDiagnostic::DiagOccupe));
  // One impossible week is enough to rule out a domain: 1-20 contains 1-4 and fails, while 5-20
  // avoids them and passes.
  EXPECT_FALSE(V.Possible(W(1, 20), 3));
  EXPECT_TRUE(V.Possible(W(5, 20), 3));
}

TEST_F(ContraintesCours, AMissingCourseRaisesBeforeAnyChange) {
  const uint32_t k = Cours("K", E::APoser, 0, W(1, 52));
  // A first successful evaluation leaves known values in the context and in V, so that the failed
  // call can be shown to change neither.
  Evaluer(k, W(1, 20));
  const uint32_t avant = Jeu->ContexteCours().CoursAEvaluer.Numero;
  T.Lignes.clear();
  // K is passed as the cousin to ignore so that the pointer checked below would be set if the
  // context were filled before the course was looked up.
  EXPECT_THROW(
      Jeu->AppliquerContraintesCoursNumero(999, W(1, 20), M::meEvaluerCoursPlacesPossibles, false, {}, V, k, {}),
      EExceptionArticleInexistant);
  EXPECT_TRUE(T.Lignes.empty());
  EXPECT_EQ(Jeu->ContexteCours().CoursAEvaluer.Numero, avant);
  EXPECT_EQ(Jeu->ContexteCours().NumerosCousinsAIgnorer, nullptr);
  EXPECT_EQ(V.CoursEvalue.Numero, k) << "the values are untouched";
}

TEST_F(ContraintesCours, AThrowingConstraintLeavesThePositionsTheCacheClosedAndNoStalePointer) {
  // Building this set moves Indirectes onto its constraints, so the switch on the next line makes
  // the substitute set throw and not Jeu.
  Substituts = NouveauJeu(true);
  Indirectes[3]->Lancer = true;
  const uint32_t k = Cours("K", E::APoser, 0, W(1, 52));
  B.Relation(k, G::Professeur, Pr, W(1, 10));
  const uint32_t k1 = Place("k1", 3, W(1, 4));
  const uint32_t r1 = B.Relation(k1, G::Professeur, Pr, W(1, 4));
  const uint32_t autre = Place("autre", 9, W(1, 52));
  // The tables are parked on chosen records before the call. The course "autre" does not hold the
  // teacher, so finding it current again means the position was put back and not merely left by
  // the walk.
  B->FCours->AccederParNumero(autre);
  B->FRelationCoursRessource->AccederParNumero(r1);
  B->FProfesseur->AccederParNumero(Pr);
  B->FSalle->AccederParNumero(c);
  // k1 is named as the cousin to ignore, but only over weeks 1-2. Its weeks 1-4 do not fit in
  // them, so it is still visited and the constraint does throw.
  EXPECT_THROW(Substituts->AppliquerContraintesCoursNumero(k, W(1, 20), M::meEvaluerCoursMeilleurePlace, true, {}, V,
                                                           k1, W(1, 2)),
               std::runtime_error);
  EXPECT_EQ(B->FCours->NumArticleCourant(), autre);
  EXPECT_EQ(B->FRelationCoursRessource->NumArticleCourant(), r1);
  EXPECT_EQ(B->FProfesseur->NumArticleCourant(), Pr);
  EXPECT_EQ(B->FSalle->NumArticleCourant(), c);
  EXPECT_FALSE(Substituts->CacheJoursFeriesOuvert());
  EXPECT_EQ(Substituts->ContexteCours().NumerosCousinsAIgnorer, nullptr);
  EXPECT_EQ(Substituts->ContexteCours().CoursAEvaluerPlus.Masque, nullptr);
  // The same set is used again after the failure, with the line left half written by the throw
  // never reaching the trace: the last line must be a complete stage 3 line.
  Indirectes[3]->Lancer = false;
  T.Lignes.clear();
  Substituts->AppliquerContraintesCoursNumero(k, W(1, 20), M::meEvaluerCoursPlacesPossibles, false, {}, V);
  EXPECT_EQ(T.Lignes.back(), "3 Pr " + Semaines(W(1, 10)) + " [k1 " + Semaines(W(1, 4)) + "]") << "usable again";
}

// --- the ranges of a violation ---------------------------------------------------------------------------

TEST_F(ContraintesCours, TheMealRangeOfAViolation) {
  auto* contrainte = Creer<IndirecteEssai>(*B, T, 3);
  Jeu->AjouterContraintes(3, {contrainte});
  // A reference to the constraint's own violable, so the fields read below are those
  // PlagerViolation writes.
  TViolable& violable = contrainte->Violable();
  struct Cas {
    const char* Nom;
    uint32_t FinMatin, DebutSoir;
    bool DemiPension, JourConcerne;
    uint32_t DebutDP, DureeDP;
  };
  constexpr uint32_t nonPlace = 50;  // places per week
  // A gap gives a meal range: morning end 4 and afternoon start 6, on day 1 with ten places a day,
  // give start 10 + 4 = 14 and length 6 - 4 = 2. An overlap gives length 0, and the start is the
  // half-board end, 7, only if half-board is active and applies that day. Otherwise the start is
  // 50, no place.
  const Cas cas[] = {
      {"no morning end", 0xFFFFFFFFu, 5, true, true, nonPlace, 0},
      {"morning ends where the afternoon starts", 5, 5, true, true, nonPlace, 0},
      {"overlap, half-board on that day", 6, 4, true, true, 7, 0},
      {"overlap, half-board not on that day", 6, 4, true, false, nonPlace, 0},
      {"overlap, no half-board", 6, 4, false, true, nonPlace, 0},
      {"a gap", 4, 6, true, true, 14, 2},
  };
  for (const Cas& cas : cas) {
    SCOPED_TRACE(cas.Nom);
    TypeDemiPension dp = B.Grille->DemiPension();
    dp.FActivation = cas.DemiPension;
    dp.FFinDemiPension = 7;
    B.Grille->InitialiserDemiPension(dp);
    TypeTableauJours jours{};
    // Day 1 is the day of places 12 to 17, the range given below. The other days stay false, so
    // only the tested day can make half-board apply.
    jours[1] = cas.JourConcerne;
    B.Grille->InitialiserJoursConcernesDemiPension(jours);
    // Must run before each range is set: it puts the fields back to their starting values, checked
    // just below, so one case does not inherit from the one before.
    violable.PreparerViolation(V, W(1, 4));
    EXPECT_EQ(violable.PreViolation.FDebutDP, 0u);
    EXPECT_EQ(violable.PreViolation.FDureeDP, nonPlace);
    EXPECT_EQ(violable.PreViolation.FIdentite.FDernierJour, 6);
    // Both bounds count, so 12 to 17 makes a length of 6, and both lie on day 1, which becomes the
    // first and the last day.
    contrainte->PlagerViolation(12, 17, TypePlageViolation::pvMatinOuSoir, cas.FinMatin, cas.DebutSoir);
    const TypePreViolation& p = violable.PreViolation;
    EXPECT_EQ(p.FDebutDP, cas.DebutDP);
    EXPECT_EQ(p.FDureeDP, cas.DureeDP);
    EXPECT_EQ(p.FDebutComplicite, 12u);
    EXPECT_EQ(p.FDureeComplicite, 6u);
    EXPECT_EQ(p.FIdentite.FPremierJour, 1);
    EXPECT_EQ(p.FIdentite.FDernierJour, 1);
    EXPECT_EQ(p.FIdentite.FPlage, TypePlageViolation::pvMatinOuSoir);
    EXPECT_EQ(p.FDomaine, W(1, 4));
    EXPECT_TRUE(violable.DeltaSeuilViolation.FRespecte);
  }
  // Widens the range left by the last case to the whole week: 50 places, up to day 4, which
  // replaces the 6 set at preparation.
  violable.PlagerViolationSemaine();
  EXPECT_EQ(violable.PreViolation.FDureeComplicite, nonPlace);
  EXPECT_EQ(violable.PreViolation.FIdentite.FDernierJour, 4);
  EXPECT_EQ(violable.PreViolation.FIdentite.FPlage, TypePlageViolation::pvSemaine);
  TypePreViolation copie;
  TypeDeltaSeuilViolation delta;
  // Starts at a value other than 0, so that the 0 expected after the call shows it was written.
  int32_t increment = 5;
  violable.SurRequeteViolation(copie, delta, increment);
  EXPECT_EQ(increment, 0);
  EXPECT_EQ(copie.FDureeComplicite, nonPlace);
  EXPECT_TRUE(delta.FRespecte);
}

// Relaxed values hear of each constraint's violable around its forbids; plain values ignore it.
class ValeursEcoutees : public TValeursPlaces {
 public:
  using TValeursPlaces::TValeursPlaces;
  // Keeps null as well, because the call that clears the violable is part of the expected
  // sequence.
  void SetContrainteViolable(TViolable* AViolable) override { Violables.push_back(AViolable); }
  std::vector<TViolable*> Violables;
};

TEST_F(ContraintesCours, EachConstraintRegistersItsViolableAroundItsWork) {
  const uint32_t k = Cours("K", E::APoser, 0, W(1, 52));
  B.Relation(k, G::Professeur, Pr, W(1, 10));
  B.Relation(Place("k1", 3, W(1, 4)), G::Professeur, Pr, W(1, 4));
  // Separate values on the same grid and reserves as the fixture's, needed because the override
  // has to be in the object the evaluation is given.
  ValeursEcoutees valeurs(Grille(), EtatMoteur(*B).Reserves());
  Jeu->AppliquerContraintesCoursNumero(k, W(1, 20), M::meEvaluerCoursPlacesPossibles, false, {}, valeurs);
  TViolable* directe2 = &static_cast<TContrainteCours*>(Jeu->ContraintesDeNiveau(2)[0])->Violable();
  TViolable* indirecte = &Indirectes[3]->Violable();
  // Three calls for the direct constraints of stages 0, 1 and 2, then four for stage 3. K has no
  // room, so stage 4 adds none. The size is asserted first because the indexes below depend on it.
  ASSERT_EQ(valeurs.Violables.size(), 7u);
  EXPECT_EQ(valeurs.Violables[2], directe2);
  // initialisation, the cousin, finalisation, then nil
  EXPECT_EQ(valeurs.Violables[3], indirecte);
  EXPECT_EQ(valeurs.Violables[4], indirecte);
  EXPECT_EQ(valeurs.Violables[5], indirecte);
  EXPECT_EQ(valeurs.Violables[6], nullptr);
  // The violable still identifies the teacher once the evaluation is over, so the resource was
  // written into it before the constraint worked.
  EXPECT_EQ(indirecte->PreViolation.FIdentite.FNumeroRessource, Pr);
}

// How the walk serves a constraint by what it declares it reads: per cousin, "cousin:current course/
// current relation ("-" when where it stood at Initialiser)/violable prepared afresh or kept".
class LectureEssai : public TContrainteIndirecteCours {
  NV_CLASSE(LectureEssai, TContrainteIndirecteCours)
 public:
  enum class Lecture { Courants, Recueil, ParNumero };
  LectureEssai(TBaseXiZYV& ABase, Lecture ALecture, bool ALitMatieres)
      : TContrainteIndirecteCours(&ABase, {}, TypeDiagnostic::DiagOccupe, nullptr),
        FBase(ABase),
        FLecture(ALecture),
        FLitMatieres(ALitMatieres) {}
  // What the constraint declares decides how the walk serves it: by default the course and the
  // relation are both made current; with RecueilSeulement only the course is; with
  // CousinsParNumero neither moves and the cousin comes as an argument.
  bool RecueilSeulement() const override { return FLecture == Lecture::Recueil; }
  bool CousinsParNumero() const override { return FLecture == Lecture::ParNumero; }
  bool LitMatieresAEvaluer() const override { return FLitMatieres; }
  void Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override {
    TContrainteIndirecteCours::Initialiser(AValeursPlaces, ADomaine);
    // Counted while the constraint is being initialised, so it shows whether the subjects had been
    // gathered by then.
    Matieres = ContexteCours()->NumerosMatieresAEvaluer.NombreElements;
    // The reference for "-": a relation number still equal to this one when a cousin is visited
    // means the walk did not move that table.
    FRelationAvant = FBase.FRelationCoursRessource->NumArticleCourant();
  }
  void Appliquer(TValeursPlaces& /*AValeursPlaces*/, const TypeDomaine& /*ADomaine*/) override {
    Noter(FBase.FCours->NumArticleCourant());
  }
  // The entry used when cousins are served by number. The number must come from the argument,
  // since the current course is then not the cousin: a call to Appliquer instead would record 0 as
  // the cousin.
  void AppliquerCousin(TValeursPlaces& /*AValeursPlaces*/, uint32_t ANumeroCousin, const TypeCours& /*ACousin*/,
                       const TypeDomaine& /*ASemaines*/) override {
    Noter(ANumeroCousin);
  }
  std::vector<std::string> Vus;
  uint32_t Matieres = 0;

 private:
  void Noter(uint32_t ACousin) {
    const TypePreViolation& v = Violable().PreViolation;
    const uint32_t relation = FBase.FRelationCoursRessource->NumArticleCourant();
    Vus.push_back(std::to_string(ACousin) + ":" + std::to_string(FBase.FCours->NumArticleCourant()) + "/" +
                  (relation == FRelationAvant ? "-" : std::to_string(relation)) + "/" +
                  (v.FIdentite.FPlage == TypePlageViolation::pvInvalide ? "new" : "kept"));
    // Leaves a mark in the violable by setting its range to the week. The next cousin finds the
    // invalid range if the violable was prepared again, "new", or this mark if it was not, "kept".
    Violable().PlagerViolationSemaine();  // a fresh violable forgets it
  }
  TBaseXiZYV& FBase;
  Lecture FLecture;
  bool FLitMatieres;
  uint32_t FRelationAvant = 0;
};

TEST_F(ContraintesCours, TheWalkMovesWhatAConstraintReadsAndSkipsTheSubjectsNoneReads) {
  const uint32_t k = Cours("K", E::APoser, 0, W(1, 52));
  // The relation carries a subject, so there is something to find; without it the count would be 0
  // in every case and would prove nothing.
  B.RelationDeMatiere(k, G::Professeur, Pr, W(1, 10), 7);
  // Two cousins are needed, because only the second can show whether the violable was kept.
  const uint32_t k1 = Place("k1", 3, W(1, 4)), k2 = Place("k2", 5, W(1, 4));
  const uint32_t r1 = B.Relation(k1, G::Professeur, Pr, W(1, 4));
  const uint32_t r2 = B.Relation(k2, G::Professeur, Pr, W(1, 4));
  using L = LectureEssai::Lecture;
  const auto n = [](uint32_t A) { return std::to_string(A); };
  struct Cas {
    L Lecture;
    bool LitMatieres;
    std::vector<std::string> Vus;
    bool Matieres;
  };
  // The current course reads k1 then k2 in the first two cases and stays at 0 in the third. The
  // relation moves only in the first, and only the second keeps the violable from one cousin to
  // the next. The last case also leaves the subjects unread, so none are counted.
  const Cas cas[] = {
      {L::Courants,
       true,
       {n(k1) + ":" + n(k1) + "/" + n(r1) + "/new", n(k2) + ":" + n(k2) + "/" + n(r2) + "/new"},
       true},
      {L::Recueil, true, {n(k1) + ":" + n(k1) + "/-/new", n(k2) + ":" + n(k2) + "/-/kept"}, true},
      {L::ParNumero, false, {n(k1) + ":0/-/new", n(k2) + ":0/-/new"}, false},
  };
  for (const Cas& c : cas) {
    // A fresh set with this single constraint: the subjects are gathered if one constraint of the
    // set reads them, so another in the set could hide the result.
    auto* jeu = Creer<JeuEssai>(*B, Creer<TContexteContraintesCours>(*B, Grille()), TypeDiagnostics(), false);
    auto* contrainte = Creer<LectureEssai>(*B, c.Lecture, c.LitMatieres);
    jeu->AjouterContraintes(3, {contrainte});
    // Puts the course table on 0 before the walk, which makes "not moved" readable as 0 in the
    // list and as the position to find again afterwards.
    B->FCours->AccederParNumero(0);
    jeu->AppliquerContraintesCoursNumero(k, W(1, 20), M::meEvaluerCoursPlacesPossibles, false, {}, V);
    EXPECT_EQ(contrainte->Vus, c.Vus) << static_cast<int>(c.Lecture);
    EXPECT_EQ(contrainte->Matieres != 0, c.Matieres) << "the subjects are searched only when a constraint reads them";
    EXPECT_EQ(B->FCours->NumArticleCourant(), 0u) << "the positions are put back";
    jeu->Free();
  }
}

TEST_F(ContraintesCours, TheEnginesSetsAreReadFromTheirSlots) {
  // Null although the fixture already has a set: Jeu was created directly, and only what the
  // engine builds goes into its slots.
  EXPECT_EQ(JeuDeContraintesCoursDeBase(*B, false), nullptr);
  // Value-initialised, so the other factories are empty. Construire must cope with that and leave
  // their slots null, as the check on the normal set after it shows.
  TFabriquesObjetsMoteur fabriques{};
  fabriques[static_cast<size_t>(TypeObjetMoteur::JeuDeContraintesCoursSubstituts)] =
      [](TBaseXiZYV& ABase, const TypeInfoGrilleCalcul& AInfo) -> TObject* {
    return Creer<TJeuDeContraintesCours>(ABase, Creer<TContexteContraintesCours>(ABase, AInfo), TypeDiagnostics(),
                                         true);
  };
  EtatMoteur(*B).Construire(*B, fabriques);
  EXPECT_EQ(JeuDeContraintesCoursDeBase(*B, false), nullptr);
  ASSERT_NE(JeuDeContraintesCoursDeBase(*B, true), nullptr);
  EXPECT_TRUE(JeuDeContraintesCoursDeBase(*B, true)->PourSubstitut());
  // The set was built by the engine, so it is released through the engine and not with a Free
  // here, unlike the sets the tests create themselves.
  EtatMoteur(*B).Liberer();
}

}  // namespace NV_FICHIER
}  // namespace nv::test
