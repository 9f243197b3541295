// The tolerated constraints of a course sheet's candidates: the significant diagnostics of each kind under
// the base's parameters, a wish not tolerated while nothing was chosen, the rows each kind shows with
// their tops and the panel's height, a hidden row taking its group out, the ticks as the form is shown,
// "free for every course" against "for some", the rooms' headcount with a room without capacity, the free
// occurrences of a room, a room group exhausted by its chosen rooms, the rubric conflicts of each kind of
// candidate, the rules of a multiple selection, the legend button, the clicks on the period lists and the
// weeks they toggle, the council-mode line with diagnostic 46.
#include "engine/domain/choix_contraintes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/domain/support/base_zyv_courante.h"

namespace nv::test {
namespace NV_FICHIER {

using GS = TypeGenreSelection;
using L = TypeLigneContrainte;

// Turns plain diagnostic numbers into a set, so a table row can name them directly. Each number is
// cast to the enum with no range check here, so pass only values that the enum and the set can
// hold.
TypeDiagnostics Diags(std::initializer_list<int> ANumeros) {
  TypeDiagnostics d;
  for (int n : ANumeros) d.Inclure(static_cast<TypeDiagnostic>(n));
  return d;
}

bool Contient(const TypeDiagnostics& A, int ANumero) { return A.Contient(static_cast<TypeDiagnostic>(ANumero)); }

// The accepted diagnostics live outside the tests, in state that the domain functions reach by
// selection kind. The fixture clears it before and after each test, so a choice made in one cannot
// decide the result of the next. Tests that read or change that state must use this fixture.
class ChoixContraintes : public ::testing::Test {
 protected:
  ChoixContraintes() { ReinitialiserChoixContraintes(); }
  ~ChoixContraintes() override { ReinitialiserChoixContraintes(); }
};

// Checks which diagnostics count for a kind, and how the answer changes between a null base and a
// real one. The school must be set up on the base before the table runs, because its parameters
// decide several rows.
TEST_F(ChoixContraintes, DiagnosticsSignificatifsSousLesParametresDeLaBase) {
  TBaseZyvCourante b;
  TEcoleEssai ecole(b);  // half-board on, sites off, no weight limit
  struct Cas {
    GS Genre;
    TBaseXiZYV* Base;
    int Diagnostic;
    bool Present;
  };
  TBaseXiZYV* base = b.B;
  // The same kind and number can appear with and without a base: 40 for teachers is absent with a
  // null base and present with this one. 37 stays absent even with the base, since sites are off.
  const Cas cas[] = {
      {GS::SelectionProfesseurs, nullptr, 4, true}, {GS::SelectionProfesseurs, nullptr, 40, false},
      {GS::SelectionProfesseurs, base, 40, true},   {GS::SelectionProfesseurs, base, 37, false},
      {GS::SelectionProfesseurs, base, 14, false},  {GS::SelectionGroupes, base, 29, true},
      {GS::SelectionGroupes, base, 20, false},      {GS::SelectionClasses, base, 33, false},
      {GS::SelectionClasses, base, 54, true},       {GS::SelectionParties, base, 54, false},
      {GS::SelectionComposantes, base, 48, true},   {GS::SelectionSalles, nullptr, 31, true},
      {GS::SelectionSalles, nullptr, 4, false},     {GS::SelectionMatieres, base, 0, false},
  };
  for (const Cas& c : cas) {
    // Names the kind, the number and whether a base was given, because a bare true/false mismatch
    // would not tell which row failed.
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.Genre) << " " << c.Diagnostic << " " << (c.Base != nullptr));
    EXPECT_EQ(Contient(DiagnosticsSignificatifs(c.Base, c.Genre), c.Diagnostic), c.Present);
  }
  // 33 belongs to the fixed set of the classes, yet the table above expects it to be absent with
  // this base. Together the two checks prove that the parameters remove it, not that the kind
  // lacks it.
  EXPECT_TRUE(Contient(DiagnosticsDeBaseDuGenre(GS::SelectionClasses), 33)) << "before the parameters";
}

// Follows one kind through successive choices. The order of the calls matters, since each one
// changes the accepted set that the next expectation reads.
TEST_F(ChoixContraintes, UnVoeuNEstTolereQuApresUnChoix) {
  const TypeDiagnostics voeu = Diags({2});
  EXPECT_FALSE(DiagnosticsTolerees(GS::SelectionProfesseurs, voeu)) << "empty at start-up";
  ChoisirUniquementLibres(GS::SelectionProfesseurs);
  EXPECT_TRUE(DiagnosticsTolerees(GS::SelectionProfesseurs, voeu));
  // Tolerance is a subset test: 2 is accepted after the choice, but 4 is not, so the pair is
  // refused as a whole.
  EXPECT_FALSE(DiagnosticsTolerees(GS::SelectionProfesseurs, Diags({2, 4})));
  EXPECT_FALSE(DiagnosticsTolerees(GS::SelectionSalles, voeu)) << "each kind its own";
  // Accepting constraints widens the set so that 4 passes too. It works with a null base, and the
  // detailed choice is recorded in the state of the kind.
  ChoisirAvecContraintes(nullptr, GS::SelectionProfesseurs);
  EXPECT_TRUE(DiagnosticsTolerees(GS::SelectionProfesseurs, Diags({2, 4})));
  EXPECT_TRUE(EtatChoixContraintes(GS::SelectionProfesseurs).AvecChoixDetaille);
  // Unticking a row takes its diagnostics back out of the accepted set. Here 4 goes, so the pair
  // {2, 4} that passed just before is refused again.
  CocherLigneContrainte(GS::SelectionProfesseurs, L::MaximumHoraire, false);
  EXPECT_FALSE(DiagnosticsTolerees(GS::SelectionProfesseurs, Diags({2, 4})));
  ChoisirUniquementLibres(GS::SelectionMatieres);
  EXPECT_TRUE(ContraintesAcceptees(GS::SelectionMatieres).EstVide()) << "no choice for subjects";
}

// Checks the order of the rows, their tops and the panel height together. The height does not
// simply follow the number of rows: three rows and six rows both give 62, seven give 80 and eight
// give 98.
TEST_F(ChoixContraintes, LignesParGenreEtHauteurDuPanel) {
  TBaseZyvCourante b;
  TEcoleEssai ecole(b);
  struct Cas {
    GS Genre;
    bool AvecBase;
    std::vector<L> Lignes;
    int32_t Hauteur;
  };
  // These three rows open the list of all the kinds in the table, in this order. The vectors are
  // compared element by element, so a changed order fails as surely as a lost row.
  const std::vector<L> trois{L::Voeux, L::Indisponibilite, L::IndisponibiliteSouple};
  // Works on a copy of the common rows, so that one case's additions do not leak into the next.
  auto plus = [&](std::initializer_list<L> AAutres) {
    std::vector<L> lignes = trois;
    lignes.insert(lignes.end(), AAutres);
    return lignes;
  };
  // The half-board row needs a base, and it goes in before the shortened days instead of at the
  // end. For classes it takes the panel from 62 to 80, for teachers from 80 to 98.
  const Cas cas[] = {
      {GS::SelectionSalles, true, trois, 62},
      {GS::SelectionProfesseurs, false,
       plus({L::MaximumHoraire, L::PlagesGaranties, L::DemiJournees, L::JoursEcourtes}), 80},
      {GS::SelectionProfesseurs, true,
       plus({L::MaximumHoraire, L::PlagesGaranties, L::DemiJournees, L::DemiPension, L::JoursEcourtes}), 98},
      {GS::SelectionClasses, false, plus({L::MaximumHoraire, L::Matiere, L::JoursEcourtes}), 62},
      {GS::SelectionClasses, true, plus({L::MaximumHoraire, L::Matiere, L::DemiPension, L::JoursEcourtes}), 80},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.Genre) << " " << c.AvecBase);
    const TypeDispositionContraintes d = DisposerLignesContraintes(c.AvecBase ? b.B : nullptr, c.Genre);
    EXPECT_EQ(d.Lignes, c.Lignes);
    EXPECT_EQ(d.HauteurPanel, c.Hauteur);
    // The tops start at 2 and go up by 20: 2, 22, 42 and so on.
    for (size_t i = 0; i < d.Hauts.size(); ++i) EXPECT_EQ(d.Hauts[i], 2 + 20 * static_cast<int32_t>(i));
  }
}

// Laying out the rows is not a pure computation: it also edits the accepted set of the kind, so
// that a constraint the user can no longer see cannot stay tolerated.
TEST_F(ChoixContraintes, UneLigneMasqueeRetireSesDiagnostics) {
  // The accessor gives back a reference to the stored set, so this assignment replaces the state
  // itself. Starting from the full set of the kind lets the test see exactly what the layout takes
  // out.
  ContraintesAcceptees(GS::SelectionProfesseurs) = DiagnosticsDeBaseDuGenre(GS::SelectionProfesseurs);
  // Guards the test's own premise: if 40 were not there to begin with, finding it gone afterwards
  // would prove nothing.
  ASSERT_TRUE(Contient(ContraintesAcceptees(GS::SelectionProfesseurs), 40));
  DisposerLignesContraintes(nullptr, GS::SelectionProfesseurs);  // no half-board, no site
  const TypeDiagnostics apres = ContraintesAcceptees(GS::SelectionProfesseurs);
  // The diagnostics 37 to 41 go with the hidden rows, while the ones in the next loop belong to
  // what remains and must survive. The second loop would catch a layout that cleared the whole
  // set.
  for (int n : {37, 38, 39, 40, 41}) EXPECT_FALSE(Contient(apres, n)) << n;
  for (int n : {0, 2, 4, 12, 13, 30, 44, 52, 54}) EXPECT_TRUE(Contient(apres, n)) << n;
}

// Checks the way back from a stored set to what the form shows: the choice between free only and
// with constraints, and the tick of each row.
TEST_F(ChoixContraintes, LesCochesEtLeChoixQuandLaFicheSAffiche) {
  struct Cas {
    TypeDiagnostics Acceptees;
    bool AvecContraintes;
    bool CocheMatiere, CocheSouple, CocheIndispo;
  };
  // The "with constraints" choice needs the whole free-only set plus something more. {0, 2, 52,
  // 48} qualifies through 48, which ticks the subject row. {2, 52, 44} ticks the unavailability
  // row but lacks 0, so the choice stays on free only. An empty set gives no choice with
  // constraints either.
  const Cas cas[] = {
      {DiagnosticsUniquementLibres(), false, false, false, false},
      {Diags({0, 2, 52, 48}), true, true, false, false},
      {Diags({2, 52, 44}), false, false, false, true},  // 0 missing
      {Diags({0, 2, 52, 29}), true, false, true, false},
      {{}, false, false, false, false},
  };
  for (const Cas& c : cas) {
    // Replaces the stored set outright, so nothing accepted in the previous case carries over.
    ContraintesAcceptees(GS::SelectionClasses) = c.Acceptees;
    const TypeCochesContraintes coches = InitialiserChoixContraintes(GS::SelectionClasses);
    EXPECT_EQ(coches.AvecContraintes, c.AvecContraintes);
    // The wish row is ticked in all the cases, even for the empty set, so its tick does not
    // reflect what is stored.
    EXPECT_TRUE(coches.Coches[static_cast<size_t>(L::Voeux)]);
    EXPECT_EQ(coches.Coches[static_cast<size_t>(L::Matiere)], c.CocheMatiere);
    EXPECT_EQ(coches.Coches[static_cast<size_t>(L::IndisponibiliteSouple)], c.CocheSouple);
    EXPECT_EQ(coches.Coches[static_cast<size_t>(L::Indisponibilite)], c.CocheIndispo);
  }
}

// Ticking adds the diagnostics of a row only where the kind has them. The test also shows that the
// soft unavailability row depends on a tag left by the last layout, so the layout has to come
// before the tick.
TEST_F(ChoixContraintes, CocherUneLigneSeBorneAuxDiagnosticsDuGenre) {
  ChoisirUniquementLibres(GS::SelectionSalles);
  // Rooms have no subject diagnostics, so this tick adds nothing and the accepted set stays the
  // free-only one.
  CocherLigneContrainte(GS::SelectionSalles, L::Matiere, true);
  EXPECT_EQ(ContraintesAcceptees(GS::SelectionSalles), DiagnosticsUniquementLibres());
  DisposerLignesContraintes(nullptr, GS::SelectionSalles);  // the optional row's tag: 31
  CocherLigneContrainte(GS::SelectionSalles, L::IndisponibiliteSouple, true);
  EXPECT_EQ(ContraintesAcceptees(GS::SelectionSalles), Diags({0, 2, 31, 52}));
  // Showing the teachers changes the tag that the rooms had set. Without this call the next tick
  // would still work with the value for rooms.
  DisposerLignesContraintes(nullptr, GS::SelectionProfesseurs);
  ChoisirUniquementLibres(GS::SelectionProfesseurs);
  CocherLigneContrainte(GS::SelectionProfesseurs, L::IndisponibiliteSouple, true);
  EXPECT_EQ(ContraintesAcceptees(GS::SelectionProfesseurs), Diags({0, 2, 30, 52})) << "29 to 32, cut to 30";
  // The tag is shared between kinds, not kept for each: asked for components, which were not laid
  // out here, it gives the value that the teachers' layout left.
  EXPECT_EQ(TagIndisponibiliteSouple(GS::SelectionComposantes), 30) << "the previous showing's";
}

// Combines the answers of several courses for one resource. Two conditions must hold: enough
// courses accept it, and the diagnostics gathered from them are tolerated by the current choice.
TEST_F(ChoixContraintes, LibreSurToutesLesPeriodesOuCertaines) {
  // Sets the tolerance that the table relies on: with constraints accepted, the 4 of the last case
  // passes.
  ChoisirAvecContraintes(nullptr, GS::SelectionProfesseurs);
  const TypeReponseCours libre{true, Diags({2})}, refuse{false, Diags({44})}, mh{true, Diags({4})};
  struct Cas {
    std::vector<TypeReponseCours> Reponses;
    bool Totalement;
    bool Libre;
  };
  // With the flag true, one refusal is enough to fail; with it false, one acceptance is enough to
  // succeed. An empty list of courses gives false instead of counting as free everywhere.
  const Cas cas[] = {
      {{libre, refuse}, true, false},
      {{libre, refuse}, false, true},
      {{libre, libre}, true, true},
      {{refuse, refuse}, false, false},
      {{}, false, false},
      {{libre, mh}, true, true},
  };
  for (const Cas& c : cas) {
    // Starts the output set with a marker, 63, to prove that the function replaces its content and
    // does not add to it.
    TypeDiagnostics diagnostics = Diags({63});
    EXPECT_EQ(RessourceLibrePourCours(GS::SelectionProfesseurs, c.Reponses, c.Totalement, diagnostics), c.Libre);
    EXPECT_FALSE(Contient(diagnostics, 44)) << "only the accepting courses' diagnostics";
    EXPECT_FALSE(Contient(diagnostics, 63));
  }
  ChoisirUniquementLibres(GS::SelectionProfesseurs);
  TypeDiagnostics diagnostics;
  // One accepting course would be enough in this mode, and the first has only the tolerated 2. The
  // resource is still refused, because the 4 of the second accepting course counts against it.
  EXPECT_FALSE(RessourceLibrePourCours(GS::SelectionProfesseurs, std::vector{libre, mh}, false, diagnostics))
      << "a maximum-hours diagnostic not tolerated";
}

// Computes how many seats a room must offer, from the headcounts of a course and the capacities of
// its other rooms.
TEST(EffectifNecessaire, UneAutreSalleSansCapaciteAnnuleLeBesoin) {
  struct Cas {
    std::vector<TypeBesoinSalleCours> Cours;
    uint32_t Besoin;
  };
  // For a course, the headcounts are added up and the other rooms' capacities taken off: 20 + 10 -
  // 15 = 15. The result stops at 0 instead of wrapping, as for 20 - 25. A capacity of 0 cancels
  // the need of its course, so {15, 0} gives 0. Over several courses the largest need wins: 20 and
  // 24 give 24.
  const Cas cas[] = {
      {{{{20, 10}, {}}}, 30}, {{{{20, 10}, {15}}}, 15},           {{{{20, 10}, {15, 0}}}, 0},
      {{{{20}, {25}}}, 0},    {{{{20}, {}}, {{12, 12}, {}}}, 24}, {{{{20}, {0}}, {{12}, {}}}, 12},
  };
  for (const Cas& c : cas) {
    const uint32_t besoin = EffectifNecessaire(c.Cours);
    EXPECT_EQ(besoin, c.Besoin);
    // A room of 10 places is marked -1 when the need exceeds it, as with 15, and 1 otherwise,
    // including when the need is 0.
    EXPECT_EQ(MarqueCapaciteSalle(10, besoin), besoin > 10 ? -1 : 1);
  }
}

TEST(OccurrencesSalles, LibresParModeEtEpuisementDansUnCours) {
  // The first number is what is used and the second what exists: 3 of 3 is exhausted, 2 of 3 is
  // not.
  EXPECT_TRUE(OccurrencesEpuiseesDansCours(3, 3, false));
  EXPECT_FALSE(OccurrencesEpuiseesDansCours(3, 3, true)) << "the replaced one frees one";
  EXPECT_FALSE(OccurrencesEpuiseesDansCours(2, 3, false));

  struct Cas {
    uint32_t Occurrences;
    std::vector<TypeOccurrencesCours> Cours;
    bool Remplacee;
    uint32_t Libres;
  };
  // The most favourable course decides: counts of 1 and 3 out of 3 leave 2 and 0, so the result is
  // 2. A count above the total gives 0, not a wrapped unsigned value. A resource with a single
  // occurrence gives 1 even with a count of 1. For a course flagged true, the result is 0, or 1
  // when an occurrence is being replaced, or the third number when that is larger.
  const Cas cas[] = {
      {1, {{false, 1, 0}}, false, 1}, {3, {{false, 1, 0}, {false, 3, 0}}, false, 2}, {3, {{true, 0, 0}}, false, 0},
      {3, {{true, 0, 0}}, true, 1},   {3, {{true, 0, 2}, {false, 2, 0}}, false, 2},  {2, {{false, 3, 0}}, false, 0},
  };
  for (const Cas& c : cas) EXPECT_EQ(OccurrencesLibresSalleMode0(c.Occurrences, c.Cours, c.Remplacee), c.Libres);
  // On the form the result is the total less the used ones, 3 - 2 = 1. A replaced occurrence adds
  // one back.
  EXPECT_EQ(OccurrencesLibresSalleFiche(3, 2, false, 0), 1u);
  EXPECT_EQ(OccurrencesLibresSalleFiche(3, 3, true, 0), 1u);
  EXPECT_EQ(OccurrencesLibresSalleFiche(3, 3, false, 0), 0u);
  EXPECT_EQ(OccurrencesLibresSalleFiche(3, 3, false, 2), 2u) << "an enclosing group gives more";
}

// Choosing rooms of a group uses up the occurrences of the group itself, so the group line can
// become unavailable without having been selected.
TEST(OccurrencesSalles, UnGroupeEpuiseParSesSallesChoisiesNEstPlusDisponible) {
  // The group 10 of three free occurrences, its rooms 11 to 13, and a room 20 of its own with two.
  auto salles = [](bool A11, bool A12, bool A13) {
    return std::vector<TypeSalleEnSelection>{
        {false, 10, true, 1, 3, true}, {A11, 10, true, 1, 3, true},   {A12, 10, true, 1, 3, true},
        {A13, 10, true, 1, 3, true},   {false, 20, true, 1, 2, true}, {false, 30, false, 1, 0, true},
    };
  };
  struct Cas {
    std::vector<TypeSalleEnSelection> Salles;
    std::vector<bool> Dispos;
  };
  // Two chosen rooms use 2 of the 3 occurrences and the group stays available. A third brings the
  // total to 3 and only the group line falls: the chosen rooms keep their availability, and room
  // 20 is not concerned. The last line has no free occurrence, but stays available in all three
  // cases.
  const Cas cas[] = {
      {salles(true, true, false), {true, true, true, true, true, true}},
      {salles(true, true, true), {false, true, true, true, true, true}},
      {salles(false, false, false), {true, true, true, true, true, true}},
  };
  // Takes each case by value because the call below changes the rooms in place, and the table is
  // const.
  for (Cas c : cas) {
    AppliquerOccurrencesSalles(c.Salles);
    std::vector<bool> dispos;
    for (const TypeSalleEnSelection& s : c.Salles) dispos.push_back(s.EstDispo);
    EXPECT_EQ(dispos, c.Dispos);
  }
}

// Group 1 of components class 10 and part 21; group 2 sharing part 21; class 11 linked to group 1 through
// a part; parts 20 and 21 of class 10, part 30 of class 11, parts 20 and 30 related; rooms of two
// occurrences.
class TLiensEssai : public ILiensRessources {
 public:
  // Matches on numbers alone and ignores both kinds, which works because the numbers used here do
  // not clash between kinds. The relation has a direction: the group must be the first argument,
  // and the reverse order gives false.
  bool EstLiee(TypeGenreRessource, uint32_t A, TypeGenreRessource, uint32_t B) override {
    return (A == 1 && (B == 10 || B == 11 || B == 21 || B == 20)) || (A == 2 && B == 21);
  }
  // Narrower than the link above: class 11 and part 20 are linked to group 1 without being
  // components of it. That gap is what separates a conflict from an allowed rubric for a group
  // candidate.
  bool EstComposante(uint32_t AGroupe, TypeGenreRessource AGenre, uint32_t ANumero) override {
    return AGroupe == 1 && ((AGenre == TypeGenreRessource::Classe && ANumero == 10) ||
                            (AGenre == TypeGenreRessource::PartieDivision && ANumero == 21));
  }
  // Answers the same in both orders, unlike the link between a group and its resources.
  bool PartagentUneComposante(uint32_t A, uint32_t B) override { return (A == 1 && B == 2) || (A == 2 && B == 1); }
  // Parts 20 and 21 fall in class 10 and part 30 in class 11, by a simple threshold. Any new part
  // number added to the tests must respect it.
  uint32_t ClasseDePartie(uint32_t APartie) override { return APartie < 30 ? 10 : 11; }
  bool PartiesLiees(uint32_t A, uint32_t B) override { return (A == 20 && B == 30) || (A == 30 && B == 20); }
  // Two occurrences for any resource, so a room rubric conflicts only when its count reaches 2.
  uint32_t NombreOccurrences(TypeGenreRessource, uint32_t) override { return 2; }
};

TEST(RubriquesEnConflit, ParGenreDeCandidat) {
  using G = TypeGenreRessource;
  struct Cas {
    G Genre;
    uint32_t Numero;
    TypeRubriqueRessource Rubrique;
    uint32_t Remplace;  // a part replaced
    bool Conflit;
  };
  // A group accepts rubrics of its own components but not of other linked resources: class 10
  // passes and class 11 conflicts, though both are linked to it. Class 10 conflicts with part 20
  // but not with part 30, which belongs to class 11. Part 30 stops conflicting with part 20 once
  // it is the part being replaced. Room 5 conflicts with itself at a count of 2, not at 1.
  const Cas cas[] = {
      {G::Groupe, 1, {false, G::Groupe, 1, 1}, 0, true},
      {G::Groupe, 1, {false, G::Groupe, 2, 1}, 0, true},
      {G::Groupe, 1, {false, G::Groupe, 3, 1}, 0, false},
      {G::Groupe, 1, {false, G::Classe, 10, 1}, 0, false},  // its component
      {G::Groupe, 1, {false, G::Classe, 11, 1}, 0, true},
      {G::Groupe, 1, {false, G::PartieDivision, 21, 1}, 0, false},
      {G::Groupe, 1, {false, G::PartieDivision, 20, 1}, 0, true},  // its class is a component
      {G::Groupe, 1, {true, G::Groupe, 1, 1}, 0, false},           // a subject rubric
      {G::Groupe, 1, {false, G::Professeur, 1, 1}, 0, false},      // another family
      {G::Classe, 10, {false, G::Classe, 10, 1}, 0, true},
      {G::Classe, 10, {false, G::PartieDivision, 20, 1}, 0, true},
      {G::Classe, 10, {false, G::PartieDivision, 30, 1}, 0, false},
      {G::Classe, 10, {false, G::Groupe, 1, 1}, 0, true},
      {G::Classe, 10, {false, G::Groupe, 0, 1}, 0, false},  // no resource
      {G::PartieDivision, 20, {false, G::Classe, 10, 1}, 0, true},
      {G::PartieDivision, 20, {false, G::PartieDivision, 30, 1}, 0, true},
      {G::PartieDivision, 20, {false, G::PartieDivision, 30, 1}, 30, false},
      {G::PartieDivision, 20, {false, G::Groupe, 1, 1}, 0, true},
      {G::PartieDivision, 20, {false, G::Groupe, 2, 1}, 0, false},
      {G::Salle, 5, {false, G::Salle, 5, 1}, 0, false},
      {G::Salle, 5, {false, G::Salle, 5, 2}, 0, true},
      {G::Professeur, 5, {false, G::Professeur, 6, 2}, 0, false},
  };
  TLiensEssai liens;
  int numero = 0;
  for (const Cas& c : cas)
    EXPECT_EQ(RubriqueEnConflit(liens, c.Genre, c.Numero, c.Rubrique, G::PartieDivision, c.Remplace), c.Conflit)
        << "case " << numero++;
}

// Runs the three rules on selected lines in turn. The last two work on the same vector, so their
// order counts: the shared groups are checked on lines whose availability the linked resources
// have already changed.
TEST(SelectionMultiple, CalendriersRessourcesLieesEtGroupesPartages) {
  using G = TypeGenreRessource;
  auto l = [](G AGenre, uint32_t ANumero, bool ASelectionnee, uint32_t ARang = 1, bool ACalendrier = true) {
    TypeLigneEnSelection ligne;
    ligne.Genre = AGenre;
    ligne.Numero = ANumero;
    ligne.Selectionnee = ASelectionnee;
    ligne.RangCalendrier = ARang;
    ligne.EstCalendrier = ACalendrier;
    return ligne;
  };
  auto selectionnees = [](const std::vector<TypeLigneEnSelection>& ALignes) {
    std::vector<uint32_t> numeros;
    for (const TypeLigneEnSelection& ligne : ALignes)
      if (ligne.Selectionnee) numeros.push_back(ligne.Numero);
    return numeros;
  };
  struct CasCalendrier {
    bool Titres, Consultation;
    std::vector<uint32_t> Restent;
  };
  const CasCalendrier cas[] = {{true, false, {10}}, {true, true, {10, 12}}, {false, false, {10, 11, 12}}};
  for (const CasCalendrier& c : cas) {
    // Built afresh for each case, since the rule deselects lines in place.
    std::vector<TypeLigneEnSelection> lignes{l(G::Classe, 10, true, 1), l(G::Classe, 11, true, 2),
                                             l(G::Classe, 12, true, 1, false)};
    AppliquerCalendriersSelection(lignes, c.Titres, c.Consultation);
    EXPECT_EQ(selectionnees(lignes), c.Restent);
  }

  TLiensEssai liens;
  std::vector<TypeLigneEnSelection> lignes{l(G::Groupe, 1, true),          l(G::Classe, 10, false),
                                           l(G::Classe, 12, false),        l(G::PartieDivision, 30, false),
                                           l(G::PartieDivision, 20, true), l(G::Groupe, 2, false)};
  TypeLigneEnSelection partition = l(G::Professeur, 40, true);
  partition.EstPartition = true;
  lignes.push_back(partition);
  // Class 12 is linked to nothing in the stub, so this flag alone must make it unavailable.
  lignes[2].EstLibre = false;
  AppliquerRessourcesLiees(liens, lignes);
  std::vector<bool> dispos;
  for (const TypeLigneEnSelection& ligne : lignes) dispos.push_back(ligne.EstDispo);
  // Class 10 reached from group 1; class 12 not free; part 30 related to the selected part 20, which
  // group 1 reaches.
  EXPECT_EQ(dispos, (std::vector<bool>{true, false, false, false, false, true, true}));
  EXPECT_FALSE(lignes.back().Selectionnee) << "a partition with several lines selected";
  // Group 2 was still available after the previous call, because no link reaches it from a
  // selected line. Only this second rule, which looks for a component in common, takes it out.
  AppliquerGroupesPartages(liens, lignes);
  EXPECT_FALSE(lignes[5].EstDispo) << "group 2 shares a part with the selected group 1";
}

TEST(BoutonLegende, ConseilSelonLeRemplacantEtLeChoix) {
  struct Cas {
    bool Remplacant, Choix, Deplie;
    bool Enfonce;
    std::string Conseil;
  };
  // The replacement legend wins when both it and the choice are possible, as the first row shows.
  // With neither, the button stays up and has no hint, even if the panel is unfolded.
  const Cas cas[] = {
      {true, true, true, true, "FicSelecMasquerLegendeRemplacant"},
      {true, false, false, false, "FicSelecAfficherLegendeRemplacant"},
      {false, true, true, true, "FicSelecMasquerChoixContraintes"},
      {false, true, false, false, "FicSelecAfficherChoixContraintes"},
      {false, false, true, false, ""},
  };
  for (const Cas& c : cas) {
    const TypeBoutonLegende bouton = EtatBoutonLegende(c.Remplacant, c.Choix, c.Deplie);
    EXPECT_EQ(bouton.Enfonce, c.Enfonce);
    EXPECT_EQ(std::string(bouton.Conseil), c.Conseil);
  }
}

// Converts the clicked row into a calendar and a period counted from 0. A period of -1 with a
// calendar means the row of the calendar itself; calendar 0 means that the click fell outside the
// rows.
TEST(ListesPeriodes, UnClicDonneLeCalendrierEtLaPeriode) {
  struct Cas {
    uint32_t Rang;
    bool Deux;
    uint32_t Seul;
    uint32_t Calendrier;
    int32_t Periode;
  };
  // Three periods in calendar 1, two in calendar 2.
  const Cas cas[] = {
      {0, true, 0, 1, 0},  {2, true, 0, 1, 2},   {3, true, 0, 2, -1}, {4, true, 0, 2, 0},   {5, true, 0, 2, 1},
      {6, true, 0, 0, -1}, {0, false, 2, 2, -1}, {2, false, 2, 2, 1}, {3, false, 2, 0, -1}, {3, false, 1, 1, 2},
  };
  for (const Cas& c : cas) {
    const TypeClicPeriode clic = ClicListePeriodes(c.Rang, c.Deux, 3, 2, c.Seul);
    EXPECT_EQ(clic.Calendrier, c.Calendrier) << c.Rang << " " << c.Deux;
    EXPECT_EQ(clic.Periode, c.Periode) << c.Rang << " " << c.Deux;
  }
}

TEST(ListesPeriodes, LesSemainesDeLaPeriodeBasculentDansLAnneeSeulement) {
  // Both ends are included, so d(1, 10) and d(11, 20) join into d(1, 20) without a gap.
  auto d = [](int ADebut, int AFin) {
    TypeDomaine domaine;
    domaine.InclureIntervalle(ADebut, AFin);
    return domaine;
  };
  const TypeDomaine annee = d(1, 40);
  struct Cas {
    TypeDomaine Travail, Semaines, Attendu;
  };
  // The toggle removes the period's weeks only if they are all in the selection already; otherwise
  // it adds them. Only weeks of the year count: 38 to 44 is cut to 38 to 40 before being added. An
  // empty period changes nothing.
  const Cas cas[] = {
      {d(1, 10), d(11, 20), d(1, 20)},
      {d(1, 20), d(11, 20), d(1, 10)},
      {d(1, 15), d(11, 20), d(1, 20)},              // not all there: added
      {d(1, 10) + d(45, 46), d(1, 10), d(45, 46)},  // outside the year: kept
      {d(1, 10), d(38, 44), d(1, 10) + d(38, 40)},  // only the year's weeks added
      {d(1, 10), TypeDomaine(), d(1, 10)},
  };
  for (const Cas& c : cas) EXPECT_EQ(BasculerSemainesPeriode(c.Travail, c.Semaines, annee), c.Attendu);
}

// The return value says whether the mode gives the candidate a line, and the line itself comes
// back through the last argument.
TEST(LigneModeConseil, DiagnosticQuaranteSixEtSallesOccupees) {
  using G = TypeGenreRessource;
  struct Cas {
    G Genre;
    bool Conseil, Enseignement;
    bool ALigne, Dispo, Diag46;
  };
  // Teachers keep a line in council, but an unavailable one, while rooms lose theirs altogether.
  // The second flag leaves both available and adds diagnostic 46. Classes get no line.
  const Cas cas[] = {
      {G::Professeur, false, false, true, true, false}, {G::Professeur, true, false, true, false, false},
      {G::Professeur, false, true, true, true, true},   {G::Salle, true, false, false, false, false},
      {G::Salle, false, true, true, true, true},        {G::Classe, false, false, false, false, false},
  };
  for (const Cas& c : cas) {
    // A new line for each case, so that bit 46 set by one cannot show up in the next.
    TypeSelection ligne;
    ASSERT_EQ(LigneModeConseil(c.Genre, c.Conseil, c.Enseignement, ligne), c.ALigne);
    // When no line is produced there is nothing to check in it, so the case ends here.
    if (!c.ALigne) continue;
    EXPECT_TRUE(ligne.EstExtrait && ligne.EstLibre);
    EXPECT_EQ(ligne.EstDispo, c.Dispo);
    EXPECT_EQ(ligne.Diagnostics.test(46), c.Diag46);
  }
}

}  // namespace NV_FICHIER
}  // namespace nv::test
