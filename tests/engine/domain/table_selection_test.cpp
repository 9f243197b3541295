// The selection table: display rows and lines inverse of each other with 0, 1 and 2 calendar titles,
// with and without the line for no item, title rows reaching no line of their own; a duplicate line
// refused; hidden lines never rows; a "DEFAUT" category shown at once, another showing its header only,
// the line for no item first unless the "Sans rubrique" header precedes it; a kind's fill from its
// resource table (a teacher of two occurrences between ranks 1 and 2, the extracted filter, a rights
// double letting chosen teachers through, kind 10 left empty; teachers and rooms of several occurrences
// left out where the display, the planning or the councils mode restrict them); the teachers of a pole with its
// coordinator or its members chosen; in the class-councils work mode the classes without a council in the session
// (every class on the councils' pupils lists, or with the filter off) and the teachers of the session's
// councils; in the parents'-meetings work mode the teachers a listed pupil or responsible still lacks a
// meeting with; the per-kind options at start-up.
#include "engine/domain/table_selection.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/domain/options_tri_categories.h"
#include "engine/domain/support/base_zyv_courante.h"
#include "kernel/support/identifiants_doubles.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_responsable.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/table_zyv_conseils.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_famille.h"
#include "model/timetable/table_zyv_pole_disciplinaire.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/table_zyv_relations_professeur.h"
#include "model/timetable/table_zyv_relations_rencontre.h"
#include "model/timetable/table_zyv_rencontres.h"

namespace nv::test {
namespace NV_FICHIER {

using G = TypeGenreRessource;
using GS = TypeGenreSelection;

// Builds a visible class line by default; passing false as the last argument makes it a hidden
// one.
TypeSelection Ligne(uint32_t ANumero, uint32_t ARangCalendrier = 0, bool AExtrait = true) {
  TypeSelection l;
  l.EstLibre = l.EstDispo = true;
  l.EstExtrait = AExtrait;
  l.GenrePointeur = G::Classe;
  l.NumeroPointeur = ANumero;
  // The sort value grows with the number, so inside one calendar the lines are expected in number
  // order whatever the order they were created in.
  l.ValeurTriRessource = static_cast<int32_t>(100 * ANumero);
  l.RangCalendrier = ARangCalendrier;
  return l;
}

// The item numbers of the display rows, 0 for a title row.
std::vector<uint32_t> Rangees(TContexteSelection& C) {
  // Walks the rows as a grid would and checks on the way that the row asked for and the row
  // computed back from the current line agree.
  std::vector<uint32_t> rangees;
  for (uint32_t r = 1; r <= C.NombreLignesAffichees(); ++r) {
    // Titles are set apart before any move, because a title row has no line behind it and reading
    // the current article would give that of another row.
    if (C.EstTitreCalendrier(r)) {
      rangees.push_back(0);
      continue;
    }
    // EXPECT and not ASSERT: a googletest ASSERT can only stand in a function returning void, and
    // this one returns a vector.
    EXPECT_TRUE(C.AllerALigne(r)) << r;
    EXPECT_EQ(C.RangAffichageCourant(), r) << "row " << r;
    rangees.push_back(C.Table().ArticleCourant().NumeroPointeur);
  }
  return rangees;
}

// The context is declared after the base and so is destroyed before it.
class TableSelection : public ::testing::Test {
 protected:
  TBaseXiZYV& Base() { return *B.operator->(); }
  TBaseZyvCourante B;
  TContexteSelection C;
};

TEST_F(TableSelection, LesRangeesEtLesLignesSeCorrespondent) {
  struct Cas {
    const char* Nom;
    bool Titres, Aucun;
    std::vector<std::pair<uint32_t, uint32_t>> Lignes;  // number, calendar rank
    uint32_t NbTitres, Decalage;
    std::vector<uint32_t> Attendu;  // item per row, 0 a title
  };
  // In the two-title case the lines sort as 1 and 4 for calendar 1, then 2 and 3 for calendar 2.
  // Titles take rows 1 and 4, so item 2, the third line, is on row 5: the shift of calendar 2 is
  // 2. With only calendar 2 present, its first line is on row 2 and the shift is 1.
  const Cas cas[] = {
      {"no titles", false, false, {{3, 2}, {1, 1}, {2, 2}}, 0, 0, {1, 2, 3}},
      {"two titles", true, false, {{3, 2}, {1, 1}, {2, 2}, {4, 1}}, 2, 2, {0, 1, 4, 0, 2, 3}},
      {"one title of calendar 1", true, false, {{2, 1}, {1, 1}}, 1, 2, {0, 1, 2}},
      {"one title of calendar 2", true, false, {{2, 2}, {1, 2}}, 1, 1, {0, 1, 2}},
      {"two titles and no item", true, true, {{3, 2}, {1, 1}, {2, 2}}, 2, 2, {99, 0, 1, 0, 2, 3}},
      {"one title of calendar 2 and no item", true, true, {{2, 2}, {1, 2}}, 1, 1, {99, 0, 1, 2}},
      {"no item alone", true, true, {}, 0, 0, {99}},
  };
  for (const Cas& c : cas) {
    // One context serves every case, so the table is emptied here; the flags below are set again
    // because an earlier case may have left them on.
    C.RecreerTableSelection();
    C.AvecTitresCalendriers = c.Titres;
    C.SelectionAvecAucun = false;
    // Lines are given out of order, number 3 before number 1, so the expected rows come from the
    // sort and not from the creation.
    for (const auto& [numero, rang] : c.Lignes) ASSERT_TRUE(C.CreerLigneSelection(Ligne(numero, rang))) << c.Nom;
    // This line has calendar rank 1, yet the cases with only calendar 2 still expect a single
    // title: a hidden line is not counted when titles are worked out.
    ASSERT_TRUE(C.CreerLigneSelection(Ligne(50, 1, false))) << "a hidden line";
    if (c.Aucun) {
      // Raised only once the ordinary lines are in, just before the line for no item is added.
      C.SelectionAvecAucun = true;
      C.GenreSelectionCourant = GS::SelectionClasses;
      C.AjouterLigneAucun(Base());
    }
    // Done after the last line is stored, since the titles depend on which calendars have visible
    // lines.
    if (c.Titres) C.CalculerTitresCalendriers();
    EXPECT_EQ(C.NbTitresCalendriers(), c.NbTitres) << c.Nom;
    EXPECT_EQ(C.DecalageCalendrier2(), c.Decalage) << c.Nom;
    std::vector<uint32_t> rangees = Rangees(C);
    // The line for no item is recognised by its empty category and its sort value 0, then its
    // entry is replaced by 99, so that the comparison cannot take it for a title, which is noted
    // 0.
    if (c.Aucun && !rangees.empty()) {
      ASSERT_TRUE(C.AllerALigne(1));
      EXPECT_EQ(C.Table().ArticleCourant().NomCategorie, "") << c.Nom;
      EXPECT_EQ(C.Table().ArticleCourant().ValeurTriRessource, 0) << c.Nom;
      rangees[0] = 99;  // the line for no item
    }
    EXPECT_EQ(rangees, c.Attendu) << c.Nom;
    // Rows run from 1 to the number displayed, titles included. One row further would be the
    // hidden line, and row 0 does not exist; both moves must answer false.
    EXPECT_FALSE(C.AllerALigne(C.NombreLignesAffichees() + 1)) << c.Nom << ": the hidden line is no row";
    EXPECT_FALSE(C.AllerALigne(0)) << c.Nom;
  }
}

// A line is a duplicate when its whole key matches, not only its item. The additional information
// is part of that key, as the third creation shows.
TEST_F(TableSelection, UneLigneEnDoubleEstRefusee) {
  EXPECT_TRUE(C.CreerLigneSelection(Ligne(1)));
  EXPECT_FALSE(C.CreerLigneSelection(Ligne(1)));
  TypeSelection autre = Ligne(1);
  autre.InfoComplementaire1 = 2;
  EXPECT_TRUE(C.CreerLigneSelection(autre)) << "another modality of the same item";
  // Counts two and not three: the refused line was not stored.
  EXPECT_EQ(C.NombreLignesVisibles(), 2u);
}

class TableSelectionCategories : public TableSelection {
 protected:
  // The menu receives the base in the initialiser list, which works because the parent fixture,
  // and B with it, is already built at that point.
  TableSelectionCategories() : Menu(&Base()) {
    Famille = B.Article(*B->FFamille, [](TypeFamille& f) {
      f.GenreFamille = TypeGenreFamille::FamClasse;
      f.Nom = "Filières";
    });
    const uint32_t sf = B.Article(*B->FSousFamille, [&](TypeSousFamille& s) {
      s.Nom = "Générale";
      s.NumeroFamille = Famille;
    });
    // One name has a capital and the other does not, and the headers expected by the tests are A
    // and B: the initial is raised to upper case before grouping.
    Classe1 = Classe("Alpha");
    Classe2 = Classe("beta");
    // Only the first class is linked to the sub-family. The second has no link in this family and
    // so falls under the header for unclassified items.
    B.Article(*B->FRelationFamille, [&](TypeRelationFamille& r) {
      r.NumeroFamille = Famille;
      r.NumeroElement = Classe1;
      r.NumeroSousFamille = sf;
    });
    // The options are counted from 0, so in the tests 0 is no grouping, 1 the name and 3 the
    // family.
    Menu.RemplirMenuOptionsTri(15, TypeGenreFamille::FamClasse);  // Sans cumul, Nom, Code, Filières
    C.GenreSelectionCourant = GS::SelectionClasses;
    C.PanelTriVisible = true;
    // The context is given the address of the menu, which has to be filled before a line is added,
    // as the chosen option is looked up in it.
    C.MenuOptionsTri = &Menu;
  }
  uint32_t Classe(const std::string& ANom) {
    return B.Article(*B->FClasse, [&](TypeClasse& c) { c.Nom = ANom; });
  }
  // Name, header flag and shown flag of every line, in display-index order.
  std::vector<std::string> Lignes() {
    // Goes through the whole display index by rank, not through the rows, because folded lines
    // have no row and would be missed. A header is written in brackets and a line that is not
    // shown gets a suffix.
    std::vector<std::string> lignes;
    TIndexXi* index = C.Table().IndexAffichage();
    for (uint32_t r = 1; r <= C.Table().NombreArticles(); ++r) {
      const TypeSelection& l = C.Table().GetArticle(index->NumeroDuRang(r))->FContenu;
      lignes.push_back((l.EstCategorie ? "[" + l.NomCategorie + "]" : std::to_string(l.NumeroPointeur)) +
                       (l.EstExtrait ? "" : " hidden"));
    }
    return lignes;
  }
  TAffichageOptionsTri Menu;
  uint32_t Famille = 0, Classe1 = 0, Classe2 = 0;
};

TEST_F(TableSelectionCategories, LaCategorieDUneLigneSelonLOptionChoisie) {
  const std::string c1 = std::to_string(Classe1), c2 = std::to_string(Classe2);
  struct Cas {
    const char* Nom;
    int32_t Option;
    std::vector<std::string> Attendu;
  };
  // Hidden lines sort after everything shown, so both headers come before both members instead of
  // each header being followed by its own. In the family case class 2 comes first because its
  // header sorts ahead of the sub-family.
  const Cas cas[] = {
      {"no grouping shows the lines at once", 0, {c1, c2}},
      {"the name's initial shows the headers only", 1, {"[A]", "[B]", c1 + " hidden", c2 + " hidden"}},
      {"a family: the sub-family, then the classes outside it",
       3,
       {"[Sans rubrique]", "[Générale]", c2 + " hidden", c1 + " hidden"}},
  };
  for (const Cas& c : cas) {
    C.RecreerTableSelection();
    C.NoOptionTriChoisie = c.Option;
    // True means that the context has taken care of the line, creating the header when the
    // category is new.
    EXPECT_TRUE(C.AjouterLigneSelection(Base(), Ligne(Classe1))) << c.Nom;
    EXPECT_TRUE(C.AjouterLigneSelection(Base(), Ligne(Classe2))) << c.Nom;
    EXPECT_EQ(Lignes(), c.Attendu) << c.Nom;
  }
  C.RecreerTableSelection();
  // The menu stops at option 3, so 9 names no category. The answer is false, and neither the line
  // nor a header is left in the table.
  C.NoOptionTriChoisie = 9;
  EXPECT_FALSE(C.AjouterLigneSelection(Base(), Ligne(Classe1))) << "no category: the caller stores the line";
  EXPECT_EQ(C.Table().NombreArticles(), 0u);
  // Option 0 was accepted above; with the panel hidden the same option answers false, so the
  // caller must store the line itself.
  C.PanelTriVisible = false;
  C.NoOptionTriChoisie = 0;
  EXPECT_FALSE(C.AjouterLigneSelection(Base(), Ligne(Classe1))) << "without the sort panel";
}

// The start is two rows, the headers A and B, with both classes folded.
TEST_F(TableSelectionCategories, UnClicSurUnEnTeteDeploieOuReplieSaCategorie) {
  const std::string c1 = std::to_string(Classe1);
  C.NoOptionTriChoisie = 1;
  C.AjouterLigneSelection(Base(), Ligne(Classe1));
  C.AjouterLigneSelection(Base(), Ligne(Classe2));
  // Row 3 would be the first hidden line; it is out of the display, so the click does nothing and
  // answers false.
  EXPECT_FALSE(C.BasculerCategorie(3)) << "no such row";
  // Unfolding A gives the rows A, Alpha, B. Row 2 was the header B before the click and is now a
  // member, which is why the same row number is refused further down.
  ASSERT_TRUE(C.BasculerCategorie(1));
  EXPECT_EQ(C.NombreLignesVisibles(), 3u);
  ASSERT_TRUE(C.AllerALigne(2));
  EXPECT_EQ(C.Table().ArticleCourant().NumeroPointeur, Classe1) << "the member under its header";
  EXPECT_FALSE(C.BasculerCategorie(2)) << "a member is no header";
  // A second click on the header folds the category again, and the whole index has to be back as
  // it was, flags and order.
  ASSERT_TRUE(C.BasculerCategorie(1));
  EXPECT_EQ(Lignes(), (std::vector<std::string>{"[A]", "[B]", c1 + " hidden", std::to_string(Classe2) + " hidden"}));
}

TEST_F(TableSelectionCategories, LaLigneAucunVientDAbordSaufDevantSansRubrique) {
  struct Cas {
    const char* Nom;
    int32_t Option;
    bool AucunPremier;
  };
  const Cas cas[] = {{"no grouping", 0, true}, {"the name's initial", 1, true}, {"a family", 3, false}};
  for (const Cas& c : cas) {
    C.RecreerTableSelection();
    C.NoOptionTriChoisie = c.Option;
    C.SelectionAvecAucun = true;
    // Added before the classes in every case, yet it ends up second under the family option: its
    // place comes from the sort key and not from the order of creation.
    C.AjouterLigneAucun(Base());
    C.AjouterLigneSelection(Base(), Ligne(Classe1));
    C.AjouterLigneSelection(Base(), Ligne(Classe2));
    ASSERT_TRUE(C.AllerALigne(1)) << c.Nom;
    const TypeSelection& premiere = C.Table().ArticleCourant();
    // Both conditions are needed: the first sets headers apart, the second tells this line from
    // ordinary ones, which carry the name of their category.
    EXPECT_EQ(!premiere.EstCategorie && premiere.NomCategorie.empty(), c.AucunPremier) << c.Nom;
    if (!c.AucunPremier) {
      EXPECT_EQ(premiere.NomCategorie, "Sans rubrique") << c.Nom;
      // With the unclassified header on row 1, the line for no item must come just below it.
      ASSERT_TRUE(C.AllerALigne(2));
      EXPECT_TRUE(C.Table().ArticleCourant().NomCategorie.empty()) << c.Nom;
    }
  }
}

// Teachers A, B, C and Z (Z of two occurrences), created in the order B, Z, A, C.
class TableSelectionProfesseurs : public TableSelection {
 protected:
  // The creation order differs from the name order, so a fill that kept the table's own order
  // would not pass. B and C are the extracted teachers, and Z is the only one with several
  // occurrences.
  TableSelectionProfesseurs() {
    ProfB = Prof("B", 1, true);
    ProfZ = Prof("Z", 2, false);
    ProfA = Prof("A", 1, false);
    ProfC = Prof("C", 1, true);
    C.GenreSelectionCourant = GS::SelectionProfesseurs;
  }
  uint32_t Prof(const std::string& ANom, uint32_t AOccurrences, bool AExtrait) {
    return B.Article(*B->FProfesseur, [&](TypeProfesseur& p) {
      p.Nom = ANom;
      p.NombreDoccurences = AOccurrences;
      p.EstExtrait = AExtrait;
    });
  }
  // Stops at the first row that cannot be reached, so it suits tables without calendar titles: a
  // title row would end the walk early.
  std::vector<uint32_t> Affichees() {
    std::vector<uint32_t> numeros;
    for (uint32_t r = 1; C.AllerALigne(r); ++r) numeros.push_back(C.Table().ArticleCourant().NumeroPointeur);
    return numeros;
  }
  uint32_t ProfA = 0, ProfB = 0, ProfC = 0, ProfZ = 0;
};

// Lets through the teachers the test names.
class TDroitsProfesseurs : public TDroitDeZYVTest {
 public:
  // The action and the object asked about are ignored; the answer depends on the teacher's number
  // alone.
  bool AutoriseActionPourProfesseur(TypeDroitDe, TypeDroitQuoi, uint32_t AProfesseur) override {
    return Permis.contains(AProfesseur);
  }
  std::set<uint32_t> Permis;
};

TEST_F(TableSelectionProfesseurs, LeRemplissageDUnGenre) {
  // The options are shared by all contexts and handed out by reference, so a change made here
  // would reach later tests. A copy is kept and put back after the cases.
  TypeOptionsGenreSelection& options = OptionsGenreSelection(GS::SelectionProfesseurs);
  const TypeOptionsGenreSelection avant = options;
  IPtr<TDroitsProfesseurs> droits(Creer<TDroitsProfesseurs>());
  droits->Permis = {ProfA, ProfB, ProfZ};
  struct Cas {
    const char* Nom;
    bool UniquementExtraits;
    IDroitDeZYV* Droits;
    std::vector<uint32_t> Attendu;
  };
  // Z comes second although its name is last: having two occurrences, it sorts after the first
  // teacher, A, and before B. The extracted filter then removes A and Z, and the rights remove C,
  // without changing the order of those left.
  const Cas cas[] = {
      {"every teacher, the one of two occurrences between ranks 1 and 2", false, nullptr, {ProfA, ProfZ, ProfB, ProfC}},
      {"the extracted teachers", true, nullptr, {ProfB, ProfC}},
      {"the teachers the rights let through", false, droits.get(), {ProfA, ProfZ, ProfB}},
  };
  for (const Cas& c : cas) {
    options.UniquementExtraits = c.UniquementExtraits;
    // A null rights object means that no teacher is filtered out on rights.
    C.RemplirTableSelection(Base(), c.Droits);
    EXPECT_EQ(Affichees(), c.Attendu) << c.Nom;
  }
  options = avant;
  // The table still holds the three lines of the last case, so finding none also shows that the
  // fill empties the table before it looks at the kind.
  C.GenreSelectionCourant = GS::SelectionRempAbs;
  C.RemplirTableSelection(Base(), nullptr);
  EXPECT_EQ(C.Table().NombreArticles(), 0u) << "kind 10 is filled by its caller";
}

// Teachers and rooms of several occurrences where the display, the planning or the councils mode
// restrict them: such teachers left out, rooms kept with the planning open or, in the councils mode, a
// room of a single occurrence.
TEST_F(TableSelectionProfesseurs, LesOccurrencesMultiplesSelonLAffichage) {
  auto salle = [&](const std::string& ANom, uint32_t AOccurrences) {
    return B.Article(*B->FSalle, [&](TypeSalle& s) {
      s.Nom = ANom;
      s.NombreDOccurences = AOccurrences;
    });
  };
  // One room of each sort: the first should pass where only single occurrences are allowed, the
  // second only where nothing restricts them.
  const uint32_t salle1 = salle("S1", 1), salle3 = salle("S3", 3);
  // Teachers and rooms have separate options, so both sets are saved here and both put back at the
  // end.
  const TypeOptionsGenreSelection avantProfs = OptionsGenreSelection(GS::SelectionProfesseurs);
  const TypeOptionsGenreSelection avantSalles = OptionsGenreSelection(GS::SelectionSalles);
  // With the extracted filter on, A and Z would be left out for another reason and the effect of
  // the occurrences could not be read.
  OptionsGenreSelection(GS::SelectionProfesseurs).UniquementExtraits = false;
  OptionsGenreSelection(GS::SelectionSalles).UniquementExtraits = false;
  struct Cas {
    const char* Nom;
    std::string Onglet, Affichage;
    bool Planning;
    int32_t Mode;
    std::vector<uint32_t> Profs, Salles;
  };
  // Under a restricted display, Z is dropped but the room list becomes empty, even for the room of
  // one occurrence. An open planning drops Z as well and keeps both rooms. The row with another
  // tab shows that the same last name under a different tab restricts nothing.
  const Cas cas[] = {
      {"no restriction", "", "", false, 0, {ProfA, ProfZ, ProfB, ProfC}, {salle1, salle3}},
      {"distribution tab", "PRER.REPAR", "", false, 0, {ProfA, ProfB, ProfC}, {}},
      {"alignment of teachers", "", "PRER.PREPARATIONCOURS.ALIGNPROF", false, 0, {ProfA, ProfB, ProfC}, {}},
      {"alignment on the distribution", "", "PRER.REPAR.ALIGNPROF", false, 0, {ProfA, ProfB, ProfC}, {}},
      {"another tab of the preparation",
       "PRER.AUTRE",
       "PRER.AUTRE.ALIGNPROF",
       false,
       0,
       {ProfA, ProfZ, ProfB, ProfC},
       {salle1, salle3}},
      {"planning open", "", "", true, 0, {ProfA, ProfB, ProfC}, {salle1, salle3}},
  };
  for (const Cas& c : cas) {
    // Group and tab are joined by a dot and compared with the case. An empty text in the table
    // therefore matches no tab, as the joined name contains at least the dot.
    C.EstOngletCourant = [&](const std::string& AGroupe, const std::string& AOnglet) {
      return AGroupe + "." + AOnglet == c.Onglet;
    };
    C.EstAffichageCourant = [&](const std::string& AGroupe, const std::string& AOnglet, const std::string& AAff) {
      return AGroupe + "." + AOnglet + "." + AAff == c.Affichage;
    };
    C.PlanningOuvert = c.Planning;
    C.ModeTravail = c.Mode;
    // The same display state is used for two fills, teachers then rooms; each one replaces the
    // content of the table.
    C.GenreSelectionCourant = GS::SelectionProfesseurs;
    C.RemplirTableSelection(Base(), nullptr);
    EXPECT_EQ(Affichees(), c.Profs) << c.Nom;
    C.GenreSelectionCourant = GS::SelectionSalles;
    C.RemplirTableSelection(Base(), nullptr);
    EXPECT_EQ(Affichees(), c.Salles) << c.Nom;
  }
  // The councils mode lists its own teachers; the every-item fill keeps a room of one occurrence there.
  C.EstOngletCourant = nullptr;
  // These functions refer to locals of the test while the context belongs to the fixture, so they
  // are removed once the cases are done. It also leaves the mode as the only restriction for the
  // check that follows.
  C.EstAffichageCourant = nullptr;
  C.PlanningOuvert = false;
  C.ModeTravail = 6;
  C.GenreSelectionCourant = GS::SelectionSalles;
  // The inner fill is called directly here, so the table is emptied by hand first; otherwise the
  // rooms of the last case could remain beside the new ones.
  C.RecreerTableSelection();
  C.RemplirRessourcesDuGenre(Base(), nullptr);
  EXPECT_EQ(Affichees(), std::vector<uint32_t>{salle1});
  C.ModeTravail = 0;
  OptionsGenreSelection(GS::SelectionProfesseurs) = avantProfs;
  OptionsGenreSelection(GS::SelectionSalles) = avantSalles;
}

// The text is placed among the names of the teachers table and the search then moves on to the
// first teacher having a line, so the answer is a row of the display and not a rank by name.
TEST_F(TableSelectionProfesseurs, LaRechercheAuClavierEstUneBorneInferieure) {
  TypeOptionsGenreSelection& options = OptionsGenreSelection(GS::SelectionProfesseurs);
  const TypeOptionsGenreSelection avant = options;
  struct Cas {
    const char* Nom;
    bool UniquementExtraits;
    std::string Texte;
    uint32_t Rangee;
  };
  // Shown rows: A, Z, B, C (Z of two occurrences sorts second); the extracted ones B, C.
  const Cas cas[] = {
      {"a name", false, "B", 3},
      {"a name in lower case", false, "b", 3},
      {"between two names lands on the next", false, "BA", 4},
      {"before the last name", false, "Y", 2},
      {"past the end, the last shown line", false, "ZZ", 4},
      {"a resource without line is passed over", true, "A", 1},
      {"past the end of the extracted ones", true, "D", 2},
  };
  for (const Cas& c : cas) {
    options.UniquementExtraits = c.UniquementExtraits;
    C.RemplirTableSelection(Base(), nullptr);
    // For BA the next name is C, shown on row 4; for Y it is Z, shown on row 2. With the extracted
    // filter, A has no line and the search goes on to B on row 1, while D leads to Z, which has
    // none, so the last row, 2, is answered.
    EXPECT_EQ(C.ChercherRessourceParNom(Base(), c.Texte), c.Rangee) << c.Nom;
  }
  options = avant;
}

// Both kinds list the same teachers and differ in those already ticked, which the fill puts in
// RessourcesChoisies.
TEST_F(TableSelectionProfesseurs, LesProfesseursDUnPoleEtSesChoisis) {
  const uint32_t pole = B.Article(*B->FPoleDisciplinaire, [&](TypePoleDisciplinaire& p) {
    p.Libelle = "Sciences";
    p.NumeroCoordinateur = ProfB;
  });
  // The coordinator B is deliberately not a member, so the two kinds cannot give the same choice
  // by accident.
  for (const uint32_t membre : {ProfA, ProfC})
    B.Article(*B->FRelationProfPoleDisciplinaire, [&](TypeRelationProfPoleDisciplinaire& r) {
      r.NumeroPole = pole;
      r.NumeroProf = membre;
    });
  struct Cas {
    const char* Nom;
    GS Genre;
    uint32_t Pole;
    bool UniquementExtraits;
    std::vector<uint32_t> Attendu;
    std::vector<uint32_t> Choisis;  // ranks by name and first name: A 1, B 2, C 3, Z 4
  };
  // The choices are ranks by name and not rows of the display: with the extracted filter C is on
  // row 2 but is still chosen as 3. Z also comes last here, unlike in the plain teachers kind,
  // where it is second. An unknown pole leaves both lists empty.
  const Cas cas[] = {
      {"the coordinator chosen", GS::SelectionCoordPoleDisciplinaire, pole, false, {ProfA, ProfB, ProfC, ProfZ}, {2}},
      {"the members chosen", GS::SelectionProfPoleDisciplinaire, pole, false, {ProfA, ProfB, ProfC, ProfZ}, {1, 3}},
      {"the extracted teachers", GS::SelectionProfPoleDisciplinaire, pole, true, {ProfB, ProfC}, {3}},
      {"no pole", GS::SelectionProfPoleDisciplinaire, pole + 5, false, {}, {}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    // Taken inside the loop because each kind has its own options; the copy is put back at the end
    // of each turn.
    TypeOptionsGenreSelection& options = OptionsGenreSelection(c.Genre);
    const TypeOptionsGenreSelection avant = options;
    options.UniquementExtraits = c.UniquementExtraits;
    C.GenreSelectionCourant = c.Genre;
    C.NumeroPoleCourant = c.Pole;
    // Emptied before the fill so that what is compared comes from this case alone.
    C.RessourcesChoisies.clear();
    C.RemplirTableSelection(Base(), nullptr);
    EXPECT_EQ(Affichees(), c.Attendu);
    EXPECT_EQ(C.RessourcesChoisies, c.Choisis);
    options = avant;
  }
}

TEST_F(TableSelectionProfesseurs, EnModeConseilsLesClassesEtLesProfesseursDeLaSession) {
  // Created in the reverse of the name order, so that the expected order 4A, 5A, 6A can only come
  // from the sort.
  const uint32_t c6A = B.Article(*B->FClasse, [](TypeClasse& c) { c.Nom = "6A"; });
  const uint32_t c5A = B.Article(*B->FClasse, [](TypeClasse& c) { c.Nom = "5A"; });
  const uint32_t c4A = B.Article(*B->FClasse, [](TypeClasse& c) { c.Nom = "4A"; });
  const uint32_t session = B.Article(*B->FSessionConseil, [](TypeSessionConseil& s) { s.Libelle = "T1"; });
  const uint32_t autreSession = B.Article(*B->FSessionConseil, [](TypeSessionConseil& s) { s.Libelle = "T2"; });
  // A council of 5A with teacher B in the session, one of 4A with teacher C in the other.
  auto conseil = [&](uint32_t ASession, uint32_t AClasse, uint32_t AProf) {
    // Each council has a course of its own. The session is found in the council record, while the
    // class and the teacher are linked to the course, so the fill has to go through the course to
    // join them.
    const uint32_t cours =
        B.Article(*B->FCours, [](TypeCours& c) { c.StatutCours = TypeStatutCours::ConseilDeClasse; });
    B.Article(*B->FConseilDeClasse, [&](TypeConseilDeClasse& c) {
      c.NumeroSession = ASession;
      c.NumeroCours = cours;
    });
    for (const auto& [genre, numero] : {std::pair{G::Classe, AClasse}, std::pair{G::Professeur, AProf}})
      B.Article(*B->FRelationCoursRessource, [&, &genre = genre, &numero = numero](TypeRelationCoursRessource& r) {
        r.NumeroCours = cours;
        r.GenreRessource = genre;
        r.NumeroRessource = numero;
        // The relation holds for every week, so the class and the teacher count as present
        // whichever week is looked at.
        r.DomaineRelation = TypeDomaine::DomainePlein();
      });
  };
  conseil(session, c5A, ProfB);
  conseil(autreSession, c4A, ProfC);
  // The context is given no session number: the fill relies on the current article of the sessions
  // table, so this has to come before it.
  B->FSessionConseil->AccederParNumero(session);
  C.ModeTravail = 6;
  std::string affichage;
  C.EstAffichageCourant = [&](const std::string& AGroupe, const std::string& AOnglet, const std::string& AAffichage) {
    // The text is read through a reference at each call, so assigning it in the loop is enough to
    // change the display without building the function again.
    return AGroupe == "CONS" && AOnglet == "ELEVE" && AAffichage == affichage;
  };
  TypeOptionsGenreSelection& classes = OptionsGenreSelection(GS::SelectionClasses);
  const TypeOptionsGenreSelection avant = classes;
  classes.UniquementExtraits = false;
  struct Cas {
    const char* Nom;
    GS Genre;
    bool Filtre;
    std::string Affichage;
    std::vector<uint32_t> Attendu;
  };
  // 5A is missing from the first row because its council is in the current session. 4A has one
  // too, but in the other session, so it stays. Teacher C is left out of the last row for the same
  // reason.
  const Cas cas[] = {
      {"the classes without a council in the session", GS::SelectionClasses, true, "", {c4A, c6A}},
      {"the filter off", GS::SelectionClasses, false, "", {c4A, c5A, c6A}},
      {"the councils' pupils list", GS::SelectionClasses, true, "LISTE", {c4A, c5A, c6A}},
      {"the delegates' list", GS::SelectionClasses, true, "LISTEDELEGUE", {c4A, c5A, c6A}},
      {"the session's teachers", GS::SelectionProfConseil, true, "", {ProfB}},
  };
  for (const Cas& c : cas) {
    C.GenreSelectionCourant = c.Genre;
    C.UniquementClassesSansConseil = c.Filtre;
    affichage = c.Affichage;
    C.RemplirTableSelection(Base(), nullptr);
    EXPECT_EQ(Affichees(), c.Attendu) << c.Nom;
  }
  // The last case was about teachers, so the classes are listed once more to look at the flags of
  // a line; the filter is still on and the first row is 4A.
  C.GenreSelectionCourant = GS::SelectionClasses;
  C.RemplirTableSelection(Base(), nullptr);
  ASSERT_TRUE(C.AllerALigne(1));
  const TypeSelection ligne = C.Table().ArticleCourant();
  EXPECT_TRUE(ligne.EstClasse && ligne.EstLibre && ligne.EstDispo && !ligne.AvecPartition);
  // The saved options come back before this last fill, and they keep the extracted classes only.
  // None of the three was marked so, hence the empty list.
  classes = avant;
  C.RemplirTableSelection(Base(), nullptr);
  EXPECT_TRUE(Affichees().empty()) << "the extracted classes only, none is";
  C.ModeTravail = 0;
  C.UniquementClassesSansConseil = true;
}

TEST_F(TableSelectionProfesseurs, EnModeRencontresLesProfesseursQuiManquentAUnElementDeLaListe) {
  const uint32_t eleve = B.Article(*B->FEleve, [](TypeEleve& e) { e.Nom = "Eleve"; });
  const uint32_t mere = B.Article(*B->FResponsable, [](TypeResponsable& r) { r.Nom = "Mere"; });
  const uint32_t pere = B.Article(*B->FResponsable, [](TypeResponsable& r) { r.Nom = "Pere"; });
  // One record links the pupil to both responsibles, and this is how a pupil in the list leads to
  // two people to check.
  B.Article(*B->FResponsablesEleve, [&](TypeResponsablesEleve& r) {
    r.NumeroEleve = eleve;
    r.NumeroResponsable1 = mere;
    r.NumeroResponsable2 = pere;
  });
  const uint32_t session = B.Article(*B->FSessionRencontre, [](TypeSessionRencontre& s) { s.Libelle = "R1"; });
  // The mother has met teachers A and B about the pupil, the father teacher A.
  auto rencontre = [&](uint32_t AProf, uint32_t AResponsable) {
    // A meeting takes two records: the first holds the session, the pupil and the teacher, the
    // second says which responsible it is for.
    const uint32_t r = B.Article(*B->FRencontre, [&](TypeRencontre& x) {
      x.NumeroSessionRencontre = session;
      x.NumeroEleve = eleve;
      x.NumeroProfesseur = AProf;
    });
    B.Article(*B->FRelationRencontreResponsable, [&](TypeRelationRencontreResponsable& x) {
      x.NumeroRencontre = r;
      x.NumeroResponsable = AResponsable;
    });
  };
  rencontre(ProfA, mere);
  rencontre(ProfB, mere);
  rencontre(ProfA, pere);
  C.GenreSelectionCourant = GS::SelectionProfRencontre;
  C.ModeTravail = 7;
  // Unlike the councils' session, this one is given to the context as a number.
  C.SessionRencontreCourante = session;
  std::string onglet = "ELEVE";
  C.EstOngletCourant = [&](const std::string& AGroupe, const std::string& AOnglet) {
    return AGroupe == "RENC" && AOnglet == onglet;
  };
  struct Cas {
    const char* Nom;
    std::string Onglet;
    int32_t Genre;
    std::vector<uint32_t> Elements;
    std::vector<uint32_t> Attendu;
  };
  // For the pupil, A is left out, having met both responsibles, while B stays because the father
  // has not met him. The mother alone removes A and B, the father alone removes A only, and the
  // two together keep B since one missing meeting is enough. An empty list gives no teacher at
  // all, not all of them.
  const Cas cas[] = {
      {"a pupil: a teacher one of its responsibles has not met", "ELEVE", 4, {eleve}, {ProfB, ProfC, ProfZ}},
      {"the mother", "RESP", 17, {mere}, {ProfC, ProfZ}},
      {"the father", "RESP", 17, {pere}, {ProfB, ProfC, ProfZ}},
      {"both", "RESP", 17, {mere, pere}, {ProfB, ProfC, ProfZ}},
      {"an empty list", "RESP", 17, {}, {}},
  };
  for (const Cas& c : cas) {
    onglet = c.Onglet;
    // The kind says how to read the numbers beside it: 4 for pupils, 17 for responsibles.
    C.GenreListeCourante = c.Genre;
    C.ElementsListeCourante = c.Elements;
    C.RemplirTableSelection(Base(), nullptr);
    EXPECT_EQ(Affichees(), c.Attendu) << c.Nom << " (in name order)";
  }
  // The list is still the empty one of the last case, which gave nobody on the responsibles tab;
  // four teachers now show that the list is ignored on this tab.
  onglet = "AUTRE";
  C.RemplirTableSelection(Base(), nullptr);
  EXPECT_EQ(Affichees().size(), 4u) << "another tab: every teacher";
  C.ModeTravail = 0;
  C.EstOngletCourant = nullptr;
}

TEST(OptionsGenresSelection, AuDemarrage) {
  struct Cas {
    GS Genre;
    G Ressource;
    bool FiltreExtraits, TotalementLibre, UniquementExtraits, AffecterSelection;
  };
  // In these rows the free-entirely option is on for teachers, class parts and rooms only, and
  // assigning the selection for the simple kind only. A kind that is not about one resource, such
  // as the subjects or the export, is given the class as its resource.
  const Cas cas[] = {
      {GS::SelectionSimple, G::Classe, false, false, false, true},
      {GS::SelectionMatieres, G::Classe, true, false, false, false},
      {GS::SelectionProfesseurs, G::Professeur, true, true, true, false},
      {GS::SelectionParties, G::PartieDivision, true, true, false, false},
      {GS::SelectionSalles, G::Salle, true, true, true, false},
      {GS::SelectionComposantes, G::Classe, true, false, true, false},
      {GS::SelectionProfConseil, G::Professeur, true, false, false, false},
      {GS::SelectionRempAbs, G::Professeur, false, false, false, false},
      {GS::SelectionProfPoleDisciplinaire, G::Professeur, true, false, false, false},
      {GS::SelectionExportTambrix, G::Classe, false, false, false, false},
  };
  for (const Cas& c : cas) {
    // The starting values are asked for directly and kept as a copy, not read from the shared
    // options that other tests change for a while, so the order of the tests has no effect.
    const TypeOptionsGenreSelection o = OptionsGenreSelectionInitiales(c.Genre);
    const int g = static_cast<int>(c.Genre);
    EXPECT_EQ(GenreSelectionRessource(c.Genre), c.Ressource) << g;
    EXPECT_EQ(o.AvecFiltreExtraits, c.FiltreExtraits) << g;
    EXPECT_EQ(o.TotalementLibre, c.TotalementLibre) << g;
    EXPECT_EQ(o.UniquementExtraits, c.UniquementExtraits) << g;
    EXPECT_EQ(o.AffecterSelection, c.AffecterSelection) << g;
    // Worked out from the kind instead of being a column, as one row of the table alone expects
    // it.
    EXPECT_EQ(o.AvecPeriodeRemplacant, c.Genre == GS::SelectionRempAbs) << g;
  }
  // These three options have no column above; each is checked on the kind that starts with it on.
  EXPECT_TRUE(OptionsGenreSelectionInitiales(GS::SelectionPonderation).AvecPonderationsNonConformes);
  EXPECT_TRUE(OptionsGenreSelectionInitiales(GS::SelectionModalite).AvecModalitesNonConformes);
  EXPECT_TRUE(OptionsGenreSelectionInitiales(GS::SelectionClassePourCorrespondance).AvecCorrespondance);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
