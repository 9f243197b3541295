// The candidates of a course sheet in the selection table, over a sheet and an engine of fixed answers: a
// wish not listed until a choice tolerates it, "free for every course" against "for some", a rubric of the
// one course refusing a candidate, the consultation of a course holding it, the rooms (none too small when
// another room of the course has no capacity, a room without free occurrence left out, a room on a site
// out of reach in red), a class part shown inside its class, the extracted resources only, the council
// work mode with diagnostic 46, the line for no item last; the clicks on the sheet's period lists; the
// subjects against the MEF of the course's classes (every class without MEF: undefined, none kept with
// "Conformes aux MEF"; a sheet of one course: a line per election mode, one plain line without). Then one
// run on the test school with the real course-constraint set: a teacher busy at the course's place is not
// listed, the free ones are.
#include "engine/domain/candidats_fiche_cours.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/domain/domaines_evaluation.h"
#include "engine/domain/editions_cours.h"
#include "engine/domain/matieres_selection.h"
#include "engine/domain/selections_listes.h"
#include "engine/domain/support/base_zyv_courante.h"
#include "engine/placement/contraintes_cours.h"
#include "engine/placement/etat_moteur.h"
#include "model/params/parametres_configuration.h"
#include "model/params/requetes_cours.h"
#include "model/timetable/table_zyv_conseils.h"
#include "model/timetable/table_zyv_mef.h"

namespace nv::test {
namespace NV_FICHIER {

using G = TypeGenreRessource;
using GS = TypeGenreSelection;

// Lets the tests write diagnostics as plain numbers: Diags({2}) is the set holding diagnostic 2,
// and an empty list gives an empty set.
TypeDiagnostics Diags(std::initializer_list<int> ANumeros) {
  TypeDiagnostics d;
  for (int n : ANumeros) d.Inclure(static_cast<TypeDiagnostic>(n));
  return d;
}

// Answers that nothing is linked to anything, so links play no part in what the tests observe. The
// class of a part is its number divided by ten, 31 giving 3, which must stay the same rule as in
// FicheFixe.
class LiensFixes : public ILiensRessources {
 public:
  bool EstLiee(G, uint32_t, G, uint32_t) override { return false; }
  bool EstComposante(uint32_t, G, uint32_t) override { return false; }
  bool PartagentUneComposante(uint32_t, uint32_t) override { return false; }
  uint32_t ClasseDePartie(uint32_t APartie) override { return APartie / 10; }
  bool PartiesLiees(uint32_t, uint32_t) override { return false; }
  uint32_t NombreOccurrences(G, uint32_t) override { return 1; }
};

// Resources numbered 1, 2 ... of every kind; answers per (resource, course) set by the test.
class FicheFixe : public IFicheCoursSelection {
 public:
  int32_t Mode = ModeEditionCoursListe;
  // One list answers three questions: the courses edited, the courses to test for a resource and
  // the courses of the group. Setting it to two courses therefore changes all three.
  std::vector<uint32_t> Cours = {100};
  std::vector<uint32_t> Numeros = {1, 2, 3};
  // Holds the exceptions: TesterCours answers accepted, without diagnostic, for a pair that is not
  // here. With {2, 101} refused, resource 2 is still accepted by course 100.
  std::map<std::pair<uint32_t, uint32_t>, TypeReponseCours> Reponses;  // (resource, course)
  std::vector<TypeRubriqueRessource> LesRubriques;
  // The lookups in these sets ignore the kind of resource. Number 1 in OccupesConseil means
  // teacher 1 as well as room 1, which the council test relies on.
  std::set<uint32_t> Contenues, NonExtraites, SitesImpossibles, OccupesConseil, OccupesEnseignement, Multiples;
  // The two maps treat an absent room differently: its capacity reads as 0, while its free
  // occurrences read as 1. A test that wants a room without free occurrence must therefore say so
  // with an explicit 0.
  std::map<uint32_t, uint32_t> Capacites, LibresSalle;
  std::vector<TypeBesoinSalleCours> Besoins;
  LiensFixes LesLiens;

  int32_t ModeEdition() override { return Mode; }
  std::vector<uint32_t> CoursEdites() override { return Cours; }
  TypeGenreRessourceEtNumero RessourceRemplacee() override { return {}; }
  std::vector<TypeRubriqueRessource> Rubriques() override { return LesRubriques; }
  ILiensRessources& Liens() override { return LesLiens; }
  bool CoursContientRessource(G, uint32_t ANumero) override { return Contenues.contains(ANumero); }
  TypeDomaine DomaineRessource(G, uint32_t) override { return TypeDomaine::DomainePlein(); }
  std::vector<uint32_t> CoursATester(G, uint32_t, const TypeDomaine&) override { return Cours; }
  std::vector<uint32_t> CoursDuGroupe() override { return Cours; }
  TypeReponseCours TesterCours(uint32_t ACours, G, uint32_t ANumero, const TypeDomaine&) override {
    const auto it = Reponses.find({ANumero, ACours});
    return it != Reponses.end() ? it->second : TypeReponseCours{true, {}};
  }
  bool EstExtrait(G, uint32_t ANumero) override { return !NonExtraites.contains(ANumero); }
  std::vector<uint32_t> Ressources(G) override { return Numeros; }
  uint32_t NumeroVide(G) override { return 0; }
  uint32_t NombreComposantes(uint32_t) override { return 1; }
  uint32_t NombreOccurrences(G, uint32_t ANumero) override { return Multiples.contains(ANumero) ? 2 : 1; }
  // The name rank equals the number, so the expected sort values can be worked out from the
  // resource numbers.
  uint32_t RangNom(G, uint32_t ANumero) override { return ANumero; }
  // A resource without an entry has rank 0, which is also the default of RangGroupe, so calendars
  // differ only where a test sets the ranks.
  uint32_t RangCalendrier(G, uint32_t ANumero) override {
    return RangsCalendrier.contains(ANumero) ? RangsCalendrier[ANumero] : 0;
  }
  bool CalendrierAccepte(G, uint32_t) override { return true; }
  bool SiteImpossible(uint32_t ASalle) override { return SitesImpossibles.contains(ASalle); }
  uint32_t Capacite(uint32_t ASalle) override { return Capacites[ASalle]; }
  std::vector<TypeBesoinSalleCours> BesoinsSalle() override { return Besoins; }
  uint32_t OccurrencesLibresSalle(uint32_t ASalle) override {
    return LibresSalle.contains(ASalle) ? LibresSalle[ASalle] : 1;
  }
  uint32_t ClasseDePartie(uint32_t APartie) override { return APartie / 10; }
  // Part 31 belongs to partition 500 + 31 / 10 = 503. PartitionsDeClasse and PartiesDePartition
  // apply the same numbering in the other direction, and the three must change together.
  uint32_t PartitionDePartie(uint32_t APartie) override { return 500 + APartie / 10; }
  uint32_t RangPartition(uint32_t) override { return 1; }
  // The components: class c has partition 500 + c of parts 10c + 1 and 10c + 2.
  std::vector<uint32_t> ClassesPrises, PartiesPrises;
  uint32_t RangGroupe = 0;
  std::map<uint32_t, uint32_t> RangsCalendrier;
  void RessourcesPrises(std::vector<uint32_t>& AClasses, std::vector<uint32_t>& AParties) override {
    AClasses = ClassesPrises;
    AParties = PartiesPrises;
  }
  std::vector<uint32_t> PartitionsDeClasse(uint32_t AClasse) override { return {500 + AClasse}; }
  // Undoes the numbering: 503 - 500 = 3, hence parts 31 and 32. The subtraction is unsigned, so
  // the argument has to be a partition number built by this double, above 500.
  std::vector<uint32_t> PartiesDePartition(uint32_t APartition) override {
    const uint32_t classe = APartition - 500;
    return {10 * classe + 1, 10 * classe + 2};
  }
  uint32_t RangCalendrierGroupe() override { return RangGroupe; }
  std::vector<uint32_t> Classes;
  std::vector<uint32_t> ClassesDuCours() override { return Classes; }
  std::vector<uint32_t> Matieres;
  std::vector<uint32_t> MatieresDuCours() override { return Matieres; }

  bool AdmisDansSessionConseil(G, uint32_t) override { return true; }
  bool OccupeParConseil(G, uint32_t ANumero) override { return OccupesConseil.contains(ANumero); }
  bool OccupeParEnseignement(G, uint32_t ANumero) override { return OccupesEnseignement.contains(ANumero); }
};

// The tolerated constraints and the options per kind live outside the context, in state shared by
// the whole program. They are reset on both sides of a test so that neither an earlier test nor
// this one can influence the next.
class CandidatsFicheCours : public ::testing::Test {
 protected:
  CandidatsFicheCours() {
    ReinitialiserChoixContraintes();
    C.FicheCours = &F;
  }
  ~CandidatsFicheCours() override {
    ReinitialiserChoixContraintes();
    // Restores the options of three kinds only. A test that changes those of another kind has to
    // put them back itself, as the tests on subjects and classes do with their last line.
    for (GS g : {GS::SelectionProfesseurs, GS::SelectionSalles, GS::SelectionParties})
      OptionsGenreSelection(g) = OptionsGenreSelectionInitiales(g);
  }

  // The lines of the table, by resource number (title and partition lines aside).
  std::map<uint32_t, TypeSelection> Remplir(GS AGenre) {
    // The kind must be set before the filling, which takes it from the context and not from an
    // argument.
    C.GenreSelectionCourant = AGenre;
    C.RemplirTableSelection(*B.B, nullptr);
    std::map<uint32_t, TypeSelection> lignes;
    for (uint32_t numero : C.Table().NumerosArticles()) {
      const TypeSelection ligne = C.Table().Get(numero);
      // Lines are keyed by resource number, so two lines for one resource would collapse into the
      // later one. Tests that expect several lines per resource, or class and part lines side by
      // side, read the table themselves.
      if (!ligne.EstPartition && !ligne.EstCategorie) lignes[ligne.NumeroPointeur] = ligne;
    }
    return lignes;
  }
  // Reduces the lines to a set of numbers, so the comparison does not depend on the order of the
  // table.
  static std::set<uint32_t> Cles(const std::map<uint32_t, TypeSelection>& ALignes) {
    std::set<uint32_t> cles;
    for (const auto& [numero, ligne] : ALignes) cles.insert(numero);
    return cles;
  }

  TBaseZyvCourante B;
  TContexteSelection C;
  FicheFixe F;
};

// Teacher 1 is accepted without reserve, 2 is accepted with diagnostic 2, and 3 is refused. The
// choice brings in 2, whose diagnostic no longer hides it, but 3 stays out because a refusal is
// not something to tolerate here.
TEST_F(CandidatsFicheCours, UnVoeuNEstListeQuApresUnChoix) {
  F.Reponses[{2, 100}] = {true, Diags({2})};
  F.Reponses[{3, 100}] = {false, {}};
  EXPECT_EQ(Cles(Remplir(GS::SelectionProfesseurs)), (std::set<uint32_t>{1})) << "nothing tolerated at start-up";
  ChoisirUniquementLibres(GS::SelectionProfesseurs);
  const auto lignes = Remplir(GS::SelectionProfesseurs);
  EXPECT_EQ(Cles(lignes), (std::set<uint32_t>{1, 2}));
  EXPECT_TRUE(lignes.at(2).Diagnostics.test(2));
  EXPECT_TRUE(lignes.at(2).EstLibre && lignes.at(2).EstDispo && lignes.at(2).EstExtrait);
  // The name rank of teacher 2 is 2, which gives a sort value of 200; class 3 gets 300 in the
  // tests on parts for the same reason.
  EXPECT_EQ(lignes.at(2).ValeurTriRessource, 200);
}

// Course 100 accepts all three teachers and course 101 refuses teacher 2. With TotalementLibre one
// refusal is enough to drop him; without it the acceptance by course 100 is enough to keep him.
TEST_F(CandidatsFicheCours, LibrePourTousLesCoursOuCertains) {
  F.Cours = {100, 101};
  F.Reponses[{2, 101}] = {false, {}};
  OptionsGenreSelection(GS::SelectionProfesseurs).TotalementLibre = true;
  EXPECT_EQ(Cles(Remplir(GS::SelectionProfesseurs)), (std::set<uint32_t>{1, 3}));
  OptionsGenreSelection(GS::SelectionProfesseurs).TotalementLibre = false;
  EXPECT_EQ(Cles(Remplir(GS::SelectionProfesseurs)), (std::set<uint32_t>{1, 2, 3}));
}

TEST_F(CandidatsFicheCours, LesModesDeLaFiche) {
  struct Cas {
    const char* Nom;
    int32_t Mode;
    std::set<uint32_t> Attendus;
  };
  // Three obstacles are set at once, one per teacher: the course holds 1, the course test refuses
  // 2 and a rubric names 3. The teacher missing from each result thus tells which source the mode
  // consulted. In mode 2 nobody is missing, so none of the three was applied.
  F.Contenues = {1};
  F.LesRubriques = {{false, G::Professeur, 3, 1}};  // teacher 3 of one occurrence in the course already
  F.Reponses[{2, 100}] = {false, {}};
  const Cas cas[] = {
      {"a list of courses: the per-course test", ModeEditionCoursListe, {1, 3}},
      {"one course: a rubric of teacher 3", ModeEditionCoursFiche, {1, 2}},
      {"the sheet's other mode alike", ModeEditionCoursFicheAutre, {1, 2}},
      {"consultation: the course holds 1", ModeEditionCoursConsultation, {2, 3}},
      {"another mode: every one", 2, {1, 2, 3}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    F.Mode = c.Mode;
    EXPECT_EQ(Cles(Remplir(GS::SelectionProfesseurs)), c.Attendus);
  }
  // Mode 2 listed all three teachers just above, so the absence of 2 here can come only from the
  // extraction filter.
  OptionsGenreSelection(GS::SelectionProfesseurs).UniquementExtraits = true;
  F.Mode = 2;
  F.NonExtraites = {2};
  EXPECT_EQ(Cles(Remplir(GS::SelectionProfesseurs)), (std::set<uint32_t>{1, 3})) << "the extracted only";
}

// The need is 30 places. Room 1 offers 10 and is marked -1, room 2 offers 40 and is marked 1, and
// room 3 has 0 free occurrences and drops out. The site colour is independent of the capacity
// mark: room 2 is large enough and still coloured.
TEST_F(CandidatsFicheCours, LesSalles) {
  F.Capacites = {{1, 10}, {2, 40}, {3, 10}};
  F.LibresSalle = {{3, 0}};
  F.SitesImpossibles = {2};
  F.Besoins = {{{30}, {}}};
  auto lignes = Remplir(GS::SelectionSalles);
  EXPECT_EQ(Cles(lignes), (std::set<uint32_t>{1, 2})) << "a room of no free occurrence has no line";
  EXPECT_EQ(lignes.at(1).ChampInteger, -1) << "too small for 30";
  EXPECT_EQ(lignes.at(2).ChampInteger, 1);
  EXPECT_EQ(lignes.at(2).CouleurPourSite, 255u);
  EXPECT_EQ(lignes.at(1).CouleurPourSite, 0u);
  // The second list of the need now holds a capacity of 0. The 10 places of room 1 have not
  // changed, yet its mark goes from -1 to 1, because the places still lacking can no longer be
  // stated.
  F.Besoins = {{{30}, {0}}};
  lignes = Remplir(GS::SelectionSalles);
  EXPECT_EQ(lignes.at(1).ChampInteger, 1) << "another room of the course has no capacity";
  F.Mode = ModeEditionCoursConsultation;
  EXPECT_EQ(Remplir(GS::SelectionSalles).at(1).ChampInteger, 0) << "not computed in consultation";
}

TEST_F(CandidatsFicheCours, UnePartieDansSaClasse) {
  // Both parts divide to class 3 and partition 503, so two candidates share their two parent lines
  // and the table has 2 + 2 = 4 lines instead of six.
  F.Numeros = {31, 32};
  C.GenreSelectionCourant = GS::SelectionParties;
  C.RemplirTableSelection(*B.B, nullptr);
  std::vector<TypeSelection> lignes;
  for (uint32_t numero : C.Table().NumerosArticles()) lignes.push_back(C.Table().Get(numero));
  // The size is asserted because the checks below index the table directly, and they also fix its
  // order: class, partition, part 31, part 32.
  ASSERT_EQ(lignes.size(), 4u) << "one class line, its partition's line once, then each part's own";
  const TypeSelection& classe = lignes[0];
  EXPECT_TRUE(classe.EstClasse && classe.EstExtrait && classe.AvecPartition);
  EXPECT_EQ(classe.GenrePointeur, G::Classe);
  EXPECT_EQ(classe.NumeroPointeur, 3u);
  EXPECT_EQ(classe.ValeurTriRessource, 300);
  const TypeSelection& partition = lignes[1];
  EXPECT_TRUE(partition.EstPartition);
  EXPECT_FALSE(partition.EstExtrait);
  EXPECT_EQ(partition.Niveau, 1u);
  EXPECT_EQ(lignes[3].NumeroPointeur, 32u);
  const TypeSelection& partie = lignes[2];
  EXPECT_EQ(partie.GenrePointeur, G::PartieDivision);
  EXPECT_EQ(partie.NumeroPointeur, 31u);
  EXPECT_FALSE(partie.EstExtrait) << "shown when its class opens";
  EXPECT_EQ(partie.Niveau, 2u);
  // The part carries the sort value of its class, 300, so that sorting keeps it beneath that
  // class; the separate value 31 then orders it among the parts.
  EXPECT_EQ(partie.ValeurTriRessource, 300) << "under its class";
  EXPECT_EQ(partie.ValeurTriPartie, 31);
}

TEST_F(CandidatsFicheCours, LesComposantesDUnGroupe) {
  F.Numeros = {1, 2, 3, 4, 5};
  // Class 2 loses both parts in different ways: 21 is already taken and 22 is refused by course
  // 100. Class 3 loses only 31, so it keeps its line through 32 but is not free as a whole. Class
  // 5 has calendar rank 2 against rank 1 for the group.
  F.PartiesPrises = {21, 31};
  F.ClassesPrises = {4};
  F.Reponses[{22, 100}] = {false, {}};
  F.RangGroupe = 1;
  F.RangsCalendrier = {{1, 1}, {2, 1}, {3, 1}, {5, 2}};
  C.GenreSelectionCourant = GS::SelectionComposantes;
  C.RemplirTableSelection(*B.B, nullptr);
  // Three containers, because the table mixes classes, partitions and parts, whose numbers are
  // meaningful only within their own kind. The partition test has to come first, as it does not
  // look at the kind of the pointer.
  std::map<uint32_t, TypeSelection> classes, parties;
  std::set<uint32_t> partitions;
  for (uint32_t numero : C.Table().NumerosArticles()) {
    const TypeSelection l = C.Table().Get(numero);
    if (l.EstPartition)
      partitions.insert(l.NumeroPointeur);
    else if (l.GenrePointeur == G::PartieDivision)
      parties[l.NumeroPointeur] = l;
    else
      classes[l.NumeroPointeur] = l;
  }
  EXPECT_EQ(Cles(classes), (std::set<uint32_t>{1, 3}))
      << "2: every partition full with a part taken; 4 taken; 5 of another calendar";
  EXPECT_TRUE(classes.at(1).EstLibre && classes.at(1).AvecPartition);
  EXPECT_FALSE(classes.at(3).EstLibre) << "a part of it taken";
  EXPECT_TRUE(classes.at(3).AvecPartition && classes.at(3).EstExtrait);
  EXPECT_EQ(partitions, (std::set<uint32_t>{501, 503}));
  EXPECT_EQ(Cles(parties), (std::set<uint32_t>{11, 12, 32})) << "the parts not taken";
  EXPECT_FALSE(parties.at(32).EstExtrait) << "hidden until the class opens";
  EXPECT_EQ(parties.at(32).Niveau, 2u);
  EXPECT_EQ(parties.at(32).ValeurTriRessource, 300);
}

// The three numbers are used for teachers and then for rooms, and the outcome differs. An
// occupation by a council leaves teacher 1 listed but unavailable, whereas room 1 disappears. An
// occupation by teaching leaves teacher 2 available and is reported by diagnostic 46. Number 3,
// with two occurrences, is dropped in both cases.
TEST_F(CandidatsFicheCours, LeModeConseilEtLeDiagnostic46) {
  C.ModeTravail = 6;
  F.Multiples = {3};
  F.OccupesEnseignement = {2};
  F.OccupesConseil = {1};
  const auto profs = Remplir(GS::SelectionProfesseurs);
  EXPECT_EQ(Cles(profs), (std::set<uint32_t>{1, 2})) << "a teacher of two occurrences has none";
  EXPECT_FALSE(profs.at(1).EstDispo) << "a council course occupies him";
  EXPECT_TRUE(profs.at(2).EstDispo);
  EXPECT_TRUE(profs.at(2).Diagnostics.test(46));
  EXPECT_FALSE(profs.at(1).Diagnostics.test(46));
  EXPECT_EQ(Cles(Remplir(GS::SelectionSalles)), (std::set<uint32_t>{2})) << "a room a council occupies has none";
}

TEST_F(CandidatsFicheCours, LaLigneAucunEnDernier) {
  C.SelectionAvecAucun = true;
  // The number of the empty item comes from the base, while the candidates come from the double.
  // Candidates starting at 101 keep the two apart in the map, where a shared number would leave
  // three lines instead of the four expected.
  F.Numeros = {101, 102, 103};
  const uint32_t vide = B->FRequetesRessource->NumeroArticleVideDuGenre(G::Professeur);
  const auto lignes = Remplir(GS::SelectionProfesseurs);
  ASSERT_TRUE(lignes.contains(vide));
  EXPECT_EQ(lignes.at(vide).ValeurTriRessource, 0);
  EXPECT_EQ(lignes.size(), 4u);
}

// Answers from its tables, with absence as the negative answer: a class that is not in MEFs has an
// empty list, and a triple that is not in Relations does not exist. The subject of a class is the
// subject asked for, whatever the class.
class DonneesFixes : public IDonneesConformiteMEF {
 public:
  std::map<uint32_t, std::vector<uint32_t>> MEFs;                    // class -> its MEF
  std::set<std::tuple<uint32_t, uint32_t, int>> Relations;           // subject, MEF, election mode
  std::map<uint32_t, std::vector<TypeModaliteDElection>> Modalites;  // subject -> its relations' modes
  uint32_t MatiereDeClasse(uint32_t AMatiere, uint32_t) override { return AMatiere; }
  std::vector<uint32_t> MEFsDeClasse(uint32_t AClasse) override { return MEFs[AClasse]; }
  bool RelationExiste(uint32_t AMatiere, uint32_t AMEF, TypeModaliteDElection AModalite) override {
    return Relations.contains({AMatiere, AMEF, static_cast<int>(AModalite)});
  }
  std::vector<TypeModaliteDElection> ModalitesDeMatiere(uint32_t AMatiere) override { return Modalites[AMatiere]; }
};

TEST_F(CandidatsFicheCours, LesMatieresEtLeursMEF) {
  using M = TypeModaliteDElection;
  using CF = TypeConformiteMEF;
  auto matiere = [&](const char* ACode) {
    return B.Article(*B->FMatiere, [&](TypeMatiere& m) {
      m.Code = ACode;
      m.Libelle = ACode;
      m.EstExtraite = true;
    });
  };
  // The expected lists place francais before maths and are compared with sorted lines, so francais
  // must have the lower number and is created first.
  const uint32_t francais = matiere("FR"), maths = matiere("MA");
  DonneesFixes donnees;
  C.DonneesConformiteMEF = &donnees;
  TypeOptionsGenreSelection& options = OptionsGenreSelection(GS::SelectionMatieres);
  // Collects tuples rather than a map because one subject may have several lines. Sorting makes
  // the comparison independent of the table order, and since the lambda refills the table at each
  // call, the changes made to options and data between calls take effect.
  auto lignes = [&] {
    C.GenreSelectionCourant = GS::SelectionMatieres;
    C.RemplirTableSelection(*B.B, nullptr);
    std::vector<std::tuple<uint32_t, CF, uint32_t>> r;
    for (uint32_t numero : C.Table().NumerosArticles()) {
      const TypeSelection l = C.Table().Get(numero);
      r.emplace_back(l.NumeroPointeur, l.ConformeMEF, l.InfoComplementaire1);
    }
    std::ranges::sort(r);
    return r;
  };
  options.AvecConformiteMEF = true;
  // The course has classes 7 and 8, and at first only 7 has a MEF. Francais has a relation with
  // 70, but the missing MEF of class 8 makes every line undefined. Once class 8 has 70 as well,
  // francais conforms and maths, without any relation, does not.
  F.Classes = {7, 8};
  donnees.MEFs = {{7, {70}}};
  donnees.Relations = {{francais, 70, static_cast<int>(M::Obligatoire)}};
  using L = std::vector<std::tuple<uint32_t, CF, uint32_t>>;
  EXPECT_EQ(lignes(), (L{{francais, CF::cfIndefinie, 0}, {maths, CF::cfIndefinie, 0}}))
      << "class 8 has no MEF: nothing conforms, the lines undefined";
  donnees.MEFs[8] = {70};
  EXPECT_EQ(lignes(), (L{{francais, CF::cfConforme, 2}, {maths, CF::cfNonConforme, 0}}));
  C.ConformesMEFSeulement = true;
  EXPECT_EQ(lignes(), (L{{francais, CF::cfConforme, 2}})) << "only the conforming";
  C.ConformesMEFSeulement = false;

  options.AvecConformiteMEF = false;
  F.Mode = ModeEditionCoursFiche;
  B.Article(*B->FMEF, [](TypeMEF&) {});
  // Three relation modes with Facultative repeated give two lines for francais, not three, so
  // equal modes are merged. Maths has no entry and keeps a single line with 0.
  donnees.Modalites = {{francais, {M::Facultative, M::Obligatoire, M::Facultative}}};
  EXPECT_EQ(lignes(), (L{{francais, CF::cfIndefinie, 2}, {francais, CF::cfIndefinie, 3}, {maths, CF::cfIndefinie, 0}}))
      << "a line per election mode of the relations; a subject without one plain line";
  // The fixture's destructor does not restore the options of the subjects, so they are put back
  // here.
  options = OptionsGenreSelectionInitiales(GS::SelectionMatieres);
}

TEST_F(CandidatsFicheCours, LesClassesConformesAuxMEFDesMatieresDuCours) {
  using CF = TypeConformiteMEF;
  DonneesFixes donnees;
  C.DonneesConformiteMEF = &donnees;
  F.Matieres = {5};
  // The three classes cover the three outcomes for subject 5: class 1 has MEF 70, which has a
  // relation with it, class 2 has MEF 71, which has none, and class 3 has no MEF. Unlike the
  // subject lines above, where one class without MEF makes everything undefined, the lack affects
  // only the line of class 3 here.
  donnees.MEFs = {{1, {70}}, {2, {71}}};  // class 3 has none
  donnees.Relations = {{5, 70, static_cast<int>(TypeModaliteDElection::Facultative)}};
  auto conformites = [&] {
    std::map<uint32_t, CF> r;
    for (const auto& [numero, ligne] : Remplir(GS::SelectionClasses)) r[numero] = ligne.ConformeMEF;
    return r;
  };
  // Set before the first filling, so that the differences between the three results come from the
  // MEF settings alone.
  ChoisirUniquementLibres(GS::SelectionClasses);
  using R = std::map<uint32_t, CF>;
  EXPECT_EQ(conformites(), (R{{1, CF::cfConforme}, {2, CF::cfConforme}, {3, CF::cfConforme}})) << "without the box";
  TypeOptionsGenreSelection& options = OptionsGenreSelection(GS::SelectionClasses);
  options.AvecConformiteMEF = true;
  EXPECT_EQ(conformites(), (R{{1, CF::cfConforme}, {2, CF::cfNonConforme}, {3, CF::cfIndefinie}}));
  C.ConformesMEFSeulement = true;
  EXPECT_EQ(conformites(), (R{{1, CF::cfConforme}})) << "\"Conformes aux MEF\" keeps the conforming";
  C.ConformesMEFSeulement = false;
  options = OptionsGenreSelectionInitiales(GS::SelectionClasses);
}

TEST_F(CandidatsFicheCours, LEtatMEFParGenreEtRubriques) {
  using E = TypeEtatMEFSelection;
  DonneesFixes donnees;
  // The state is looked for in the opposite kind of rubric: for subjects in the classes and parts,
  // for classes in the subjects. Part 31 is followed to class 31 / 10 = 3, which has MEF 70, while
  // class 4 is absent and makes the second value false.
  donnees.MEFs = {{3, {70}}};  // the class of part 31 has MEF, class 4 none
  // The leading true is what makes the first one a subject rubric for the rows, although its kind
  // reads Professeur; the two others are told apart by their kind.
  const TypeRubriqueRessource matiere{true, G::Professeur, 9, 1}, partie{false, G::PartieDivision, 31, 1},
      classeSansMEF{false, G::Classe, 4, 1};
  struct Cas {
    const char* Nom;
    GS Genre;
    int32_t Mode;
    bool Donnees;
    std::vector<TypeRubriqueRessource> Rubriques;
    E Attendu;
  };
  // An expected {} is the default state, the same as E{}. It covers several reasons for having
  // nothing to compute: no rubric of the kind needed, a kind without MEF, no data, or the
  // consultation mode.
  const Cas cas[] = {
      {"subjects with a part's class of MEF",
       GS::SelectionMatieres,
       ModeEditionCoursFiche,
       true,
       {partie},
       {true, true}},
      {"subjects with a class without MEF",
       GS::SelectionMatieres,
       ModeEditionCoursFiche,
       true,
       {partie, classeSansMEF},
       {true, false}},
      {"subjects without class rubric", GS::SelectionMatieres, ModeEditionCoursFiche, true, {matiere}, {}},
      {"classes with a subject rubric", GS::SelectionClasses, ModeEditionCoursListe, true, {matiere}, {true, true}},
      {"parts without subject rubric", GS::SelectionParties, ModeEditionCoursFiche, true, {partie}, {}},
      {"teachers never", GS::SelectionProfesseurs, ModeEditionCoursFiche, true, {matiere, partie}, {}},
      {"no MEF data", GS::SelectionClasses, ModeEditionCoursFiche, false, {matiere}, {}},
      {"the consultation", GS::SelectionClasses, ModeEditionCoursConsultation, true, {matiere}, {}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    F.Mode = c.Mode;
    F.LesRubriques = c.Rubriques;
    EXPECT_EQ(EtatConformiteMEF(c.Genre, &F, c.Donnees, donnees), c.Attendu);
  }
  EXPECT_EQ(EtatConformiteMEF(GS::SelectionClasses, nullptr, true, donnees), E{}) << "no course sheet";
}

TEST(ListesPeriodesFiche, UnClicAjouteOuEnleveLesSemaines) {
  TypeListesPeriodesFiche listes;
  listes.DeuxListes = true;
  // The row clicked is counted through both lists. Rows 0 and 1 are the two periods of calendar 1,
  // and row 2 falls on calendar 2.
  listes.Periodes[0] = {SemainesEssai(1, 10), SemainesEssai(11, 20)};
  listes.Periodes[1] = {SemainesEssai(1, 20)};
  listes.SemainesExclues = {TypeDomaine(), SemainesEssai(15, 20)};
  listes.SemainesCalendrier = {SemainesEssai(1, 44), SemainesEssai(1, 30)};
  const TypeDomaine annee = SemainesEssai(1, 44);
  // Starting with weeks 1 to 5 puts row 0, weeks 1 to 10, partly in place. The first click
  // therefore completes the period instead of removing it, and the second, finding it whole, takes
  // it out.
  std::array<TypeDomaine, 2> travail{SemainesEssai(1, 5), TypeDomaine()};
  EXPECT_TRUE(AjouterEnleverPeriodeAuCours(0, listes, annee, annee, travail)) << "row 0: period 1 of calendar 1";
  EXPECT_EQ(travail[0], SemainesEssai(1, 10)) << "not all there: added";
  EXPECT_TRUE(AjouterEnleverPeriodeAuCours(0, listes, annee, annee, travail));
  EXPECT_TRUE(travail[0].EstVide()) << "all there: taken out";
  EXPECT_TRUE(AjouterEnleverPeriodeAuCours(2, listes, annee, annee, travail)) << "calendar 2 as a whole";
  // Calendar 2 has weeks 1 to 30, of which 15 to 20 are excluded, leaving 1 to 14 and 21 to 30.
  // The result goes beyond week 20, where its listed period ends, because the row stands for the
  // calendar as a whole.
  EXPECT_EQ(travail[1], SemainesEssai(1, 14) + SemainesEssai(21, 30)) << "less its excluded weeks, cut to its own";
  EXPECT_FALSE(AjouterEnleverPeriodeAuCours(9, listes, annee, annee, travail)) << "past the lists";
}

// --- the real engine on the test school ---------------------------------------------------------------

TEST(CandidatsFicheCoursMoteur, UnProfesseurOccupeALaPlaceDuCoursNEstPasListe) {
  // These tests use no fixture, so each one that touches the shared choices resets them itself at
  // both ends.
  ReinitialiserChoixContraintes();
  TBaseZyvCourante b;
  TEcoleEssai ecole(b);
  const uint32_t occupe = b.Article(*b->FProfesseur, [](TypeProfesseur& p) { p.Nom = "Occupé"; });
  const uint32_t libre = b.Article(*b->FProfesseur, [](TypeProfesseur& p) { p.Nom = "Libre"; });
  const uint32_t souple = b.Article(*b->FProfesseur, [](TypeProfesseur& p) { p.Nom = "Souple"; });
  // The unavailability covers the year but a single place, the one where the group's course
  // stands. It is of the optional kind, so this teacher can be listed or not depending on the
  // choices, unlike the one who is really busy.
  b.Article(*b->FDisponibilite, [&](TypeDisponibilite& d) {
    d.GenreArticle = TypeGenreArticleDispo::GA_Professeur;
    d.NumeroArticle = souple;
    d.GenreDisponibilite = TypeGenreDisponibilite::GD_IndisponibiliteSouple;
    d.PlaceDebut = d.PlaceFin = 2 * TEcoleEssai::PlacesParJour;
    d.DomaineDisponibilite = ecole.SemainesAnnee;
  });
  // Built to collide with the group's course: same place, same weeks A, already placed. The
  // teacher Occupé is attached to it for those weeks, which is the whole reason for his refusal
  // later.
  const uint32_t cours = b.Article(*b->FCours, [&](TypeCours& c) {
    c.StatutCours = TypeStatutCours::EnseignementNormal;
    c.Etat = TypeEtatCours::Pose;
    c.Place = 2 * TEcoleEssai::PlacesParJour;  // the place of the group's course, weeks A
    c.Duree = 1;
    c.Periode = TypeGenrePeriode::SemaineA;
    c.DomaineCours = c.DomainePotentiel = ecole.SemainesA;
    c.DansDomaine = true;
    c.NumeroMatiere = ecole.Matieres[0];
    c.NumeroCalendrier = ecole.Calendrier1;
  });
  // The group's course in the calendar of its class, which the engine reads its weeks through.
  TypeCours groupe = b->FCours->Get(ecole.CoursGroupe);
  groupe.NumeroCalendrier = ecole.Calendrier1;
  b->FCours->ModifierArticle(ecole.CoursGroupe, groupe);
  b.Relation(cours, G::Professeur, occupe, ecole.SemainesA);
  CalculerSemainesJumelles(*b.B);  // the weeks the engine processes
  // The engine's objects as the program builds them for its base: stores, values and course sets.
  EtatMoteur(*b.B).Construire(*b.B, FabriquesObjetsMoteur);
  // Asked for once the data are written, the twin weeks computed and the engine objects built. The
  // sheet tests candidates through this set, so a null one ends the test here.
  TJeuDeContraintesCours* jeu = JeuDeContraintesCoursDeBase(*b.B, false);
  ASSERT_NE(jeu, nullptr);
  IPtr<TEditionsCours> editions(Creer<TEditionsCours>(b.B));
  // The list mode is the one that tests each candidate against the course; the one-course sheet
  // would look at its rubrics instead and the real constraints would not be consulted.
  editions->SetModeEdition(ModeEditionCoursListe);
  editions->AjouterCoursALEdition(ecole.CoursGroupe);
  TFicheCoursSelectionBase fiche(*b.B, editions.get(), jeu);
  TContexteSelection contexte;
  contexte.FicheCours = &fiche;
  contexte.GenreSelectionCourant = GS::SelectionProfesseurs;
  ChoisirAvecContraintes(b.B, GS::SelectionProfesseurs);
  // With the filter left on, a teacher could be missing because he is not extracted, which would
  // hide whether the constraints kept or dropped him.
  OptionsGenreSelection(GS::SelectionProfesseurs).UniquementExtraits = false;
  contexte.RemplirTableSelection(*b.B, nullptr);
  std::map<uint32_t, TypeSelection> lignes;
  for (uint32_t numero : contexte.Table().NumerosArticles()) {
    const TypeSelection ligne = contexte.Table().Get(numero);
    lignes[ligne.NumeroPointeur] = ligne;
  }
  // The same question is put to the sheet directly, so that the absence of this teacher from the
  // table can be tied to a refusal that carries a reason, and not to a filter.
  const TypeReponseCours occupation = fiche.TesterCours(ecole.CoursGroupe, G::Professeur, occupe, ecole.SemainesA);
  EXPECT_FALSE(occupation.Accepte);
  EXPECT_FALSE(occupation.Diagnostics.EstVide()) << "the engine's reason";
  EXPECT_TRUE(fiche.TesterCours(ecole.CoursGroupe, G::Professeur, libre, ecole.SemainesA).Accepte);
  EXPECT_FALSE(lignes.contains(occupe)) << "busy on weeks A at the course's place";
  EXPECT_TRUE(lignes.contains(libre));
  EXPECT_TRUE(lignes.contains(ecole.Profs[2])) << "busy on weeks B only";
  ASSERT_TRUE(lignes.contains(ecole.Profs[0]));
  EXPECT_EQ(lignes.at(ecole.Profs[0]).ValeurTriRessource, 150) << "two occurrences";
  ASSERT_TRUE(lignes.contains(souple)) << "its optional unavailability tolerated";
  EXPECT_TRUE(lignes.at(souple).Diagnostics.test(static_cast<size_t>(TypeDiagnostic::DiagIndisponibiliteSoupleProf)));
  // The context and the engine are unchanged and only the choice differs, so the disappearance of
  // Souple on the second filling shows that his line depended on a tolerated constraint.
  ChoisirUniquementLibres(GS::SelectionProfesseurs);
  contexte.RemplirTableSelection(*b.B, nullptr);
  bool listee = false;
  for (uint32_t numero : contexte.Table().NumerosArticles())
    listee |= contexte.Table().Get(numero).NumeroPointeur == souple;
  EXPECT_FALSE(listee) << "only the free ones";
  ReinitialiserChoixContraintes();
  OptionsGenreSelection(GS::SelectionProfesseurs) = OptionsGenreSelectionInitiales(GS::SelectionProfesseurs);
}

TEST(CandidatsFicheCoursMoteur, LesSallesLeurSiteEtLeursOccurrencesLibres) {
  ReinitialiserChoixContraintes();
  TBaseZyvCourante b;
  TEcoleEssai ecole(b);
  // Without this setting no site is out of reach, whatever rooms the course holds; the last test
  // checks both states.
  b->FParametresSite->SetGenreActivation(TypeGenreActivation::ToutMoment);
  TypeCours groupe = b->FCours->Get(ecole.CoursGroupe);
  groupe.NumeroCalendrier = ecole.Calendrier1;
  b->FCours->ModifierArticle(ecole.CoursGroupe, groupe);
  CalculerSemainesJumelles(*b.B);
  EtatMoteur(*b.B).Construire(*b.B, FabriquesObjetsMoteur);
  IPtr<TEditionsCours> editions(Creer<TEditionsCours>(b.B));
  editions->AjouterCoursALEdition(ecole.CoursGroupe);
  TFicheCoursSelectionBase fiche(*b.B, editions.get(), JeuDeContraintesCoursDeBase(*b.B, false));
  // The group course holds a room of the main site: the annex is out of its reach.
  EXPECT_TRUE(fiche.SiteImpossible(ecole.SallesSimples[4]));
  EXPECT_FALSE(fiche.SiteImpossible(ecole.SallesSimples[1]));
  TContexteSelection contexte;
  contexte.FicheCours = &fiche;
  contexte.GenreSelectionCourant = GS::SelectionSalles;
  ChoisirAvecContraintes(b.B, GS::SelectionSalles);
  OptionsGenreSelection(GS::SelectionSalles).UniquementExtraits = false;
  contexte.RemplirTableSelection(*b.B, nullptr);
  std::map<uint32_t, TypeSelection> lignes;
  for (uint32_t numero : contexte.Table().NumerosArticles()) {
    const TypeSelection ligne = contexte.Table().Get(numero);
    lignes[ligne.NumeroPointeur] = ligne;
  }
  // A site out of reach colours the line and does not remove it, so the annex room must be present
  // before its colour is read.
  ASSERT_TRUE(lignes.contains(ecole.SallesSimples[4]));
  EXPECT_EQ(lignes.at(ecole.SallesSimples[4]).CouleurPourSite, 255u);
  ASSERT_TRUE(lignes.contains(ecole.SallesSimples[1])) << "busy on weeks B only";
  EXPECT_EQ(lignes.at(ecole.SallesSimples[1]).CouleurPourSite, 0u);
  ASSERT_TRUE(lignes.contains(ecole.Salle3));
  EXPECT_EQ(lignes.at(ecole.Salle3).NbOccurencesLibres, 2u)
      << "the overlap analyser: of its three, the one the course's own room inside it takes";
  // The options and the choices are separate shared states, so both have to be put back.
  OptionsGenreSelection(GS::SelectionSalles) = OptionsGenreSelectionInitiales(GS::SelectionSalles);
  ReinitialiserChoixContraintes();
}

TEST(CandidatsFicheCoursMoteur, LeGroupeDesComposantesEstLePremierElementDeLaListe) {
  TBaseZyvCourante b;
  TEcoleEssai ecole(b);
  // The group is attached to the son course, while the expected courses name the father, so the
  // test shows the replacement of one by the other.
  const uint32_t fils = b.Cours(TypeParenteCours::CoursFils, ecole.Pere);
  b.Relation(fils, G::Groupe, ecole.Groupe, ecole.SemainesAnnee);
  TypeSelectionListe& groupes = SelectionListe(SlotListeGroupes);
  // This has to be a copy: groupes refers to the shared selection itself, which is overwritten
  // below and restored from here before the rest of the test.
  const TypeSelectionListe avant = groupes;
  const std::optional<int32_t> code = EncoderSelectionListe(*b.B, SlotListeGroupes, {ecole.Groupe, 1, ecole.Groupe, 1});
  ASSERT_TRUE(code.has_value());
  groupes.Selection = {*code};
  EXPECT_EQ(GroupeDeLaListeCourante(*b.B, static_cast<int32_t>(SlotListeGroupes)), ecole.Groupe);
  EXPECT_EQ(GroupeDeLaListeCourante(*b.B, static_cast<int32_t>(SlotListeProfesseurs)), 0u) << "no item there";
  EXPECT_EQ(GroupeDeLaListeCourante(*b.B, -1), 0u) << "no current list";
  groupes = avant;

  IPtr<TEditionsCours> editions(Creer<TEditionsCours>(b.B));
  // CoursB is put into the edition first so that its absence from the edited courses, after
  // PreparerComposantes, proves that the earlier content was cleared.
  editions->AjouterCoursALEdition(ecole.CoursB);
  TFicheCoursSelectionBase fiche(*b.B, editions.get(), nullptr);
  fiche.PreparerComposantes(ecole.Groupe);
  std::vector<uint32_t> attendus{ecole.CoursGroupe, ecole.Pere};
  std::vector<uint32_t> cours = fiche.CoursDuGroupe();
  // Both lists are sorted before the first comparison. CoursEdites is then compared as it comes
  // with the sorted list, so ascending numbers are part of what is expected of the edition.
  std::ranges::sort(attendus);
  std::ranges::sort(cours);
  EXPECT_EQ(cours, attendus) << "the son course by its father";
  EXPECT_EQ(fiche.CoursEdites(), attendus) << "the edition emptied, then given them";
  EXPECT_EQ(fiche.RangCalendrierGroupe(), fiche.RangCalendrier(G::Groupe, ecole.Groupe));
}

TEST(CandidatsFicheCoursMoteur, LaSessionDeConseilsAdmetMoinsDeFoisQuElleNePermet) {
  TBaseZyvCourante b;
  const uint32_t session = b.Article(*b->FSessionConseil, [](TypeSessionConseil& s) {
    s.Libelle = "T1";
    s.NbMaxConseils = 2;
  });
  const uint32_t aucun = b.Article(*b->FProfesseur, [](TypeProfesseur& p) { p.Nom = "Aucun"; });
  const uint32_t un = b.Article(*b->FProfesseur, [](TypeProfesseur& p) { p.Nom = "Un"; });
  const uint32_t deux = b.Article(*b->FProfesseur, [](TypeProfesseur& p) { p.Nom = "Deux"; });
  uint32_t courant = 0;
  // Creates a course with council status, attaches the teachers and links it to the one session.
  // Three calls give Un one presence and Deux three, and leave courant on the last council.
  auto conseil = [&](std::initializer_list<uint32_t> AProfs) {
    const uint32_t cours = b.Cours();
    TypeCours c = b->FCours->Get(cours);
    c.StatutCours = TypeStatutCours::ConseilDeClasse;
    b->FCours->ModifierArticle(cours, c);
    for (uint32_t prof : AProfs) b.Relation(cours, G::Professeur, prof);
    courant = b.Article(*b->FConseilDeClasse, [&](TypeConseilDeClasse& k) {
      k.NumeroSession = session;
      k.NumeroCours = cours;
    });
  };
  conseil({un, deux});
  conseil({deux});
  conseil({deux});
  // The question asked of the sheet names no session, so the council table has to be placed on a
  // council of the session beforehand.
  ASSERT_TRUE(b->FConseilDeClasse->AccederParNumero(courant));
  TFicheCoursSelectionBase fiche(*b.B, nullptr, nullptr);
  EXPECT_TRUE(fiche.AdmisDansSessionConseil(G::Professeur, aucun)) << "absent from the session";
  EXPECT_TRUE(fiche.AdmisDansSessionConseil(G::Professeur, un)) << "once of two allowed";
  EXPECT_FALSE(fiche.AdmisDansSessionConseil(G::Professeur, deux)) << "three councils of two allowed";
  TypeSessionConseil sansBorne = b->FSessionConseil->Get(session);
  sansBorne.NbMaxConseils = 0;
  b->FSessionConseil->ModifierArticle(session, sansBorne);
  EXPECT_TRUE(fiche.AdmisDansSessionConseil(G::Professeur, deux)) << "a session without bound";

  struct Cas {
    uint32_t Presences, Maximum;
    bool Admis;
  };
  // A resource is admitted while its presences are below the maximum: 1 of 2 passes, 2 of 2 does
  // not. A maximum of 0 lifts the bound, so 5 of 0 passes.
  for (const Cas& c : {Cas{0, 1, true}, Cas{1, 1, false}, Cas{1, 2, true}, Cas{2, 2, false}, Cas{5, 0, true}})
    EXPECT_EQ(AdmisSelonPresences(c.Presences, c.Maximum), c.Admis) << c.Presences << " of " << c.Maximum;
}

TEST(CandidatsFicheCoursMoteur, LeDomaineDUneRessourceAuxSemainesDeLaRemplacee) {
  TBaseZyvCourante b;
  TEcoleEssai ecole(b);
  const uint32_t remplace = b.Article(*b->FProfesseur, [](TypeProfesseur& p) { p.Nom = "Remplacé"; });
  b.Relation(ecole.CoursGroupe, G::Professeur, remplace, SemainesEssai(1, 10));
  IPtr<TEditionsCours> editions(Creer<TEditionsCours>(b.B));
  editions->AjouterCoursALEdition(ecole.CoursGroupe);
  TFicheCoursSelectionBase fiche(*b.B, editions.get(), nullptr);
  const TypeDomaine annee = b->FParametresAnnee->DomaineAnneeScolaire();
  const TypeDomaine traitement =
      b->FRequetesCours->DomaineTraitementCoursNumero(ecole.CoursGroupe, TypeDomaine::DomainePlein(), false, false) *
      annee;
  // These two checks protect the rest of the test: the overlap with weeks 1 to 10 must be neither
  // empty nor the full treatment weeks, or the cut expected below could not be told from no cut.
  ASSERT_FALSE((traitement * SemainesEssai(1, 10)).EstVide());
  ASSERT_NE(traitement * SemainesEssai(1, 10), traitement);
  const uint32_t candidat = ecole.Profs[2];
  EXPECT_EQ(fiche.DomaineRessource(G::Professeur, candidat), traitement) << "the one course's treatment weeks";
  EXPECT_EQ(fiche.DomaineRessource(G::Classe, ecole.Classes[0]),
            DomaineCalendrierRessource(b.B, G::Classe, ecole.Classes[0]) * annee)
      << "a class: its calendar's weeks";
  fiche.SetRessourceRemplacee(GenreRessourceEtNumero(G::Professeur, remplace));
  EXPECT_EQ(fiche.DomaineRessource(G::Professeur, candidat), traitement * SemainesEssai(1, 10))
      << "cut to the weeks the replaced teacher held";
  fiche.SetRessourceRemplacee(GenreRessourceEtNumero(G::Professeur, ecole.Profs[1]));
  // A teacher may have several relations with the course, so his weeks are added up over all of
  // them, starting from the empty domain.
  TypeDomaine tenues = TypeDomaine::DomaineVide();
  for (uint32_t r :
       b->FRelationCoursRessource->NumerosArticlesDuCoursDeRessource(ecole.CoursGroupe, G::Professeur, ecole.Profs[1]))
    tenues = tenues + b->FRelationCoursRessource->Get(r).DomaineRelation;
  EXPECT_EQ(fiche.DomaineRessource(G::Professeur, candidat),
            tenues == TypeDomaine::DomainePlein() ? traitement : traitement * tenues);
  // The replaced teacher is still set at this point. With a second course edited, neither his
  // weeks nor the treatment weeks of a single course count any more.
  editions->AjouterCoursALEdition(ecole.CoursB);
  EXPECT_EQ(fiche.DomaineRessource(G::Professeur, candidat), DomaineTravailCourant(b.B) * annee)
      << "several courses: the working weeks, uncut";
}

TEST(CandidatsFicheCoursMoteur, LeCalendrierDUneRessourceEtLesCoursEdites) {
  TBaseZyvCourante b;
  TEcoleEssai ecole(b);
  const uint32_t memeCalendrier = b.Classe();
  TypeClasse k = b->FClasse->Get(memeCalendrier);
  k.NumeroCalendrier = ecole.Calendrier1;
  b->FClasse->ModifierArticle(memeCalendrier, k);
  const uint32_t autreCalendrier = ecole.Classes[1];  // of the second calendar
  // The courses differ in calendar, in being placed or not, and in their resources, which are what
  // the rows below vary. Weeks 1 to 3 are given both to the course and to its relations so that
  // the two agree.
  auto cours = [&](uint32_t ACalendrier, bool APlace, std::initializer_list<std::pair<G, uint32_t>> ARessources) {
    const uint32_t numero = b.Cours();
    TypeCours c = b->FCours->Get(numero);
    c.StatutCours = TypeStatutCours::EnseignementNormal;
    c.NumeroCalendrier = ACalendrier;
    c.DomainePotentiel = TypeDomaine::DomainePlein();
    c.Etat = APlace ? TypeEtatCours::Pose : TypeEtatCours::APoser;
    c.Place = 0;
    c.Duree = 1;
    c.DomaineCours = SemainesEssai(1, 3);
    b->FCours->ModifierArticle(numero, c);
    for (const auto& [genre, ressource] : ARessources) b.Relation(numero, genre, ressource, SemainesEssai(1, 3));
    return numero;
  };
  const uint32_t deLaClasse = cours(ecole.Calendrier1, false, {{G::Classe, ecole.Classes[0]}});
  const uint32_t placeSansClasse = cours(ecole.Calendrier1, true, {{G::Professeur, ecole.Profs[2]}});
  const uint32_t libreSansClasse = cours(ecole.Calendrier1, false, {{G::Professeur, ecole.Profs[2]}});
  const uint32_t duSecond = cours(ecole.Calendrier2, false, {{G::Professeur, ecole.Profs[1]}});
  const uint32_t autreDeLaClasse = cours(ecole.Calendrier1, false, {{G::Classe, ecole.Classes[0]}});
  struct Cas {
    const char* Nom;
    std::vector<uint32_t> Cours;
    uint32_t Classe;
    bool Accepte;
  };
  // For a single course, its class decides through its calendar; without a class, an unplaced
  // course accepts and a placed one depends on its weeks. With several courses of one calendar,
  // one that accepts is enough, and courses from both calendars accept straight away.
  const Cas cas[] = {
      {"a class of the calendar of the course's class", {deLaClasse}, memeCalendrier, true},
      {"another calendar than the course's class", {deLaClasse}, autreCalendrier, false},
      {"a course not placed takes any compatible calendar", {libreSansClasse}, autreCalendrier, true},
      {"a placed course of another calendar whose weeks fit none of its periods",
       {placeSansClasse},
       autreCalendrier,
       false},
      {"a placed course of the class's calendar", {placeSansClasse}, memeCalendrier, true},
      {"courses of both calendars", {deLaClasse, duSecond}, autreCalendrier, true},
      {"courses of one calendar, none compatible", {deLaClasse, autreDeLaClasse}, autreCalendrier, false},
      {"courses of one calendar, one compatible", {deLaClasse, libreSansClasse}, autreCalendrier, true},
      {"no course and no sheet", {}, autreCalendrier, true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    // Courses are added to an edition and accumulate, so each row needs a new one, with a sheet
    // reading it.
    IPtr<TEditionsCours> editions(Creer<TEditionsCours>(b.B));
    for (uint32_t numero : c.Cours) editions->AjouterCoursALEdition(numero);
    TFicheCoursSelectionBase fiche(*b.B, editions.get(), nullptr);
    EXPECT_EQ(fiche.CalendrierAccepte(G::Classe, c.Classe), c.Accepte);
    // The mode is changed on the edition the sheet already holds, so even the rows refused just
    // above must now be accepted by the same sheet.
    editions->SetModeEdition(ModeEditionCoursConsultation);
    EXPECT_TRUE(fiche.CalendrierAccepte(G::Classe, c.Classe)) << "always in the consultation";
  }
}

TEST(CandidatsFicheCoursMoteur, LesSitesImpossiblesDesCoursEnUneListe) {
  TBaseZyvCourante b;
  TEcoleEssai ecole(b);
  TypeCours groupe = b->FCours->Get(ecole.CoursGroupe);
  groupe.NumeroCalendrier = ecole.Calendrier1;
  b->FCours->ModifierArticle(ecole.CoursGroupe, groupe);
  CalculerSemainesJumelles(*b.B);
  EtatMoteur(*b.B).Construire(*b.B, FabriquesObjetsMoteur);
  IPtr<TEditionsCours> editions(Creer<TEditionsCours>(b.B));
  editions->AjouterCoursALEdition(ecole.CoursGroupe);
  TFicheCoursSelectionBase fiche(*b.B, editions.get(), JeuDeContraintesCoursDeBase(*b.B, false));
  // The sheet and the engine are built before the sites are activated, and the same sheet answers
  // differently after the setting changes, so the answer must follow the setting as it stands when
  // asked.
  EXPECT_TRUE(fiche.SitesImpossibles().empty()) << "sites not activated";
  b->FParametresSite->SetGenreActivation(TypeGenreActivation::ToutMoment);
  EXPECT_EQ(fiche.SitesImpossibles(), (TCardinalDynArray{ecole.SiteAnnexe}))
      << "the course holds a room of the main site";
  editions->SetModeEdition(ModeEditionCoursFiche);
  EXPECT_TRUE(fiche.SitesImpossibles().empty()) << "the one-course sheet reads its rubrics instead";
}

}  // namespace NV_FICHIER
}  // namespace nv::test
