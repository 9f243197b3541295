// The lists of the selection form that are not plain resource lists: a subject's lines against the MEF
// of the course's classes (a fake of the MEF data with fixed answers), a subject without modality giving
// one plain line, the weightings of a national rate conforming without the national conformity, the
// co-teaching modalities, the switch of the non-conforming lines, the opening and closing of a class's
// partitions and parts, the classes of the planning with their taken classes and parts, the caller's MEF
// handler.
#include "engine/domain/arbres_selection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/domain/affichage_planning.h"
#include "engine/domain/support/base_zyv_courante.h"
#include "kernel/index_xi.h"
#include "model/shared/table_drv_nomenclatures_gep.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_mef.h"
#include "model/timetable/table_zyv_modalite.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_ponderation.h"
#include "model/timetable/table_zyv_relation_classe_mef.h"

namespace nv::test {
namespace NV_FICHIER {

using M = TypeModaliteDElection;
using C = TypeConformiteMEF;

// Classes 1 to 3; a class's subject is the subject + 100 × the class; the relations are the triples given.
class TDonneesMEFEssai : public IDonneesConformiteMEF {
 public:
  // Keyed by class number. A case describes a class without MEF by leaving it out of the map, as
  // class 2 is in "one of two matches, the other without MEF".
  std::map<uint32_t, std::vector<uint32_t>> MEFs;
  // The first number is the class's own subject, as MatiereDeClasse returns it: subject 1 gives
  // 101 for class 1 and 201 for class 2. {101, 7, Obligatoire} therefore links class 1's form of
  // subject 1 to MEF 7, and says nothing about class 2.
  std::set<std::tuple<uint32_t, uint32_t, M>> Relations;
  std::vector<M> Modalites;

  uint32_t MatiereDeClasse(uint32_t AMatiere, uint32_t AClasse) override { return AMatiere + 100 * AClasse; }
  // For a class missing from the map, operator[] inserts an empty list and returns it, so no
  // separate test for an unknown class is needed.
  std::vector<uint32_t> MEFsDeClasse(uint32_t AClasse) override { return MEFs[AClasse]; }
  bool RelationExiste(uint32_t AMatiere, uint32_t AMEF, M AModalite) override {
    return Relations.contains({AMatiere, AMEF, AModalite});
  }
  // The subject is ignored and the list is handed over as written, repeats and order included, so
  // removing duplicates and sorting are left to the function under test.
  std::vector<M> ModalitesDeMatiere(uint32_t) override { return Modalites; }
};

TEST(LignesMatiere, ConformiteAuxMEFDesClasses) {
  struct Cas {
    const char* Nom;
    std::map<uint32_t, std::vector<uint32_t>> MEFs;
    std::set<std::tuple<uint32_t, uint32_t, M>> Relations;
    std::vector<uint32_t> Classes;
    bool AvecNonConformes;
    // Compared as a vector, so the order of the lines counts as well as their content.
    std::vector<TypeLigneMatiere> Attendues;
  };
  // A mode conforms when each class with a MEF has a relation for it: 101-7 and 201-8 give one
  // Obligatoire line. If just one of the two classes matches, the result is a single undefined
  // line, dropped when non-conforming lines are not wanted. A class without MEF is no mismatch:
  // with class 2 lacking one, the undefined line stays even in the conforming-only list. In the
  // last case class 1 reaches Sans through MEF 7 and Facultative through MEF 9, which gives two
  // lines, Sans first.
  const Cas cas[] = {
      {"no class has a MEF", {}, {}, {1, 2}, true, {{C::cfIndefinie, M::SansModalite}}},
      {"no class has a MEF, conforming only", {}, {}, {1, 2}, false, {}},
      {"both classes match",
       {{1, {7}}, {2, {8}}},
       {{101, 7, M::Obligatoire}, {201, 8, M::Obligatoire}},
       {1, 2},
       false,
       {{C::cfConforme, M::Obligatoire}}},
      {"one of two matches",
       {{1, {7}}, {2, {8}}},
       {{101, 7, M::Obligatoire}},
       {1, 2},
       true,
       {{C::cfIndefinie, M::SansModalite}}},
      {"one of two matches, conforming only", {{1, {7}}, {2, {8}}}, {{101, 7, M::Obligatoire}}, {1, 2}, false, {}},
      {"one of two matches, the other without MEF",
       {{1, {7}}},
       {{101, 7, M::Obligatoire}},
       {1, 2},
       false,
       {{C::cfIndefinie, M::SansModalite}}},
      {"none matches", {{1, {7}}}, {{101, 9, M::Facultative}}, {1}, true, {{C::cfNonConforme, M::SansModalite}}},
      {"two modes for one class",
       {{1, {7, 9}}},
       {{101, 9, M::Facultative}, {101, 7, M::Sans}},
       {1},
       false,
       {{C::cfConforme, M::Sans}, {C::cfConforme, M::Facultative}}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    // A new fake for each case: MatiereDeClasse is fixed, but the maps would otherwise keep the
    // previous case's MEFs and relations.
    TDonneesMEFEssai donnees;
    donnees.MEFs = c.MEFs;
    donnees.Relations = c.Relations;
    EXPECT_EQ(LignesMatiereConformite(donnees, 1, c.Classes, c.AvecNonConformes), c.Attendues);
  }
}

TEST(LignesMatiere, SansClasseUneLigneParModaliteDesRelations) {
  TDonneesMEFEssai donnees;
  // Normale is given twice and before Sans; the expected lines hold it once and after Sans, so the
  // result follows neither the order nor the repeats of the input.
  donnees.Modalites = {M::Normale, M::Sans, M::Normale};
  EXPECT_EQ(LignesMatiereConformite(donnees, 1, {}, false),
            (std::vector<TypeLigneMatiere>{{C::cfConforme, M::Sans}, {C::cfConforme, M::Normale}}));
  donnees.Modalites.clear();
  // With no mode left, the flag decides between one non-conforming line without mode and, below,
  // an empty list.
  EXPECT_EQ(LignesMatiereConformite(donnees, 1, {}, true),
            (std::vector<TypeLigneMatiere>{{C::cfNonConforme, M::SansModalite}}));
  EXPECT_TRUE(LignesMatiereConformite(donnees, 1, {}, false).empty());
}

TEST(LignesMatiere, SansModaliteUneSeuleLigneSimple) {
  // The inner braces stand for one default-built line, so the expected list has one element and is
  // not empty.
  EXPECT_EQ(LignesMatiereParModalites({}), (std::vector<TypeLigneMatiere>{{}}));
  // Extra, Obligatoire, Extra must come out as Obligatoire then Extra. These lines are undefined
  // in conformity, since no class or MEF enters into this call.
  const std::vector<M> trouvees{M::Extra, M::Obligatoire, M::Extra};
  EXPECT_EQ(LignesMatiereParModalites(trouvees),
            (std::vector<TypeLigneMatiere>{{C::cfIndefinie, M::Obligatoire}, {C::cfIndefinie, M::Extra}}));
}

// The product's data on a base: a class with one MEF, another without; an active relation of the subject
// and that MEF for one mode, a deactivated one for another.
TEST(LignesMatiere, DonneesDuProduitSurUneBase) {
  TBaseZyvCourante b;
  const uint32_t avecMEF = b.Classe(), sansMEF = b.Classe();
  // Article returns the number of the record it creates, and the relations below need it, so the
  // MEF has to exist before them.
  const uint32_t mef = b.Article(*b->FMEF, [](TypeMEF& m) { m.Code = "MEF1"; });
  b.Article(*b->FRelationClasseMEF, [&](TypeRelationClasseMEF& r) {
    r.NumeroClasse = avecMEF;
    r.NumeroMEF = mef;
  });
  // A bare number is enough: this test creates no subject record, and the relations refer to the
  // subject by number alone.
  const uint32_t matiere = 7;
  // Both relations share the subject and the MEF and differ in mode and activity. Facultative must
  // then be missing from the modes of the subject, which shows that a deactivated relation is
  // skipped.
  for (auto [modalite, desactivee] : {std::pair{M::Obligatoire, false}, std::pair{M::Facultative, true}})
    b.Article(*b->FRelationMatiereMEF, [&, &modalite = modalite, &desactivee = desactivee](TypeRelationMatiereMEF& r) {
      r.NumeroMatiere = matiere;
      r.NumeroMEF = mef;
      r.ModaliteDElection = modalite;
      r.Desactivee = desactivee;
    });
  TDonneesConformiteMEFProduit donnees(*b.B);
  EXPECT_EQ(donnees.MEFsDeClasse(avecMEF), std::vector<uint32_t>{mef});
  EXPECT_TRUE(donnees.MEFsDeClasse(sansMEF).empty());
  EXPECT_EQ(donnees.ModalitesDeMatiere(matiere), std::vector<M>{M::Obligatoire});
  const std::vector<uint32_t> uneClasse{avecMEF}, deuxClasses{avecMEF, sansMEF};
  EXPECT_EQ(LignesMatiereConformite(donnees, matiere, uneClasse, false),
            (std::vector<TypeLigneMatiere>{{C::cfConforme, M::Obligatoire}}));
  // Adding the class without MEF turns the conforming Obligatoire line into one undefined line,
  // kept although non-conforming lines are not asked for. The fake gives the same answer in the
  // matching case above.
  EXPECT_EQ(LignesMatiereConformite(donnees, matiere, deuxClasses, false),
            (std::vector<TypeLigneMatiere>{{C::cfIndefinie, M::SansModalite}}));
}

class PonderationsModalites : public ::testing::Test {
 protected:
  // Builds four weightings, one of them national, and two modalities. The numbers are stored in
  // the members, whose zero initialisers have already run when this body starts.
  PonderationsModalites() {
    auto ponderation = [&](double AN, double AD, bool ANationale) {
      return B.Article(*B->FPonderation, [&](TypePonderation& p) {
        p.Numerateur = AN;
        p.Denominateur = AD;
        p.DepuisSTSWEB = ANationale;
      });
    };
    // The national rate is 3/2 = 1.5. The two that follow have other terms but the same value, 6/4
    // = 9/6 = 1.5, while 1/2 = 0.5 matches no national rate.
    Nationale = ponderation(3, 2, true);
    SixQuarts = ponderation(6, 4, false);
    NeufSixiemes = ponderation(9, 6, false);
    Demi = ponderation(1, 2, false);
    // Created first because the modality below refers to it by number; co-teaching is carried by
    // this record and not by the modality itself.
    const uint32_t coEns = B.Article(*B->FModaliteGEP, [](TypeModaliteGEP& m) {
      m.Code = "CE";
      m.CoEns = true;
    });
    AvecCoEns = B.Article(*B->FModalite, [&](TypeModalite& m) {
      m.Code = "Z1";
      m.NumeroModaliteGEP = coEns;
    });
    // No GEP modality is set here, so this one has no link to a co-teaching record.
    SansCoEns = B.Article(*B->FModalite, [](TypeModalite& m) { m.Code = "Z2"; });
  }
  // The options of a selection kind outlive the fixture, and a test here changes them. Putting the
  // initial values back after each test keeps later tests independent of the order they run in.
  ~PonderationsModalites() override {
    OptionsGenreSelection(TypeGenreSelection::SelectionPonderation) =
        OptionsGenreSelectionInitiales(TypeGenreSelection::SelectionPonderation);
  }
  TBaseZyvCourante B;
  uint32_t Nationale = 0, SixQuarts = 0, NeufSixiemes = 0, Demi = 0, AvecCoEns = 0, SansCoEns = 0;
};

TEST_F(PonderationsModalites, UnTauxNationalRendConformeSansLaConformiteNationale) {
  struct Cas {
    uint32_t Ponderation;
    bool AvecSTSWEB, Conforme;
  };
  // 6/4 and 9/6 conform by their value, though their numerators and denominators differ from 3/2.
  // The national weighting itself conforms, 1/2 does not with either value of the flag, and number
  // 0, which stands for no weighting, does not conform even with the flag set.
  const Cas cas[] = {{SixQuarts, false, true}, {NeufSixiemes, false, true}, {Demi, false, false},
                     {Nationale, false, true}, {Demi, true, false},         {0, true, false}};
  for (const Cas& c : cas)
    EXPECT_EQ(PonderationConforme(*B.B, c.Ponderation, c.AvecSTSWEB), c.Conforme) << c.Ponderation;
}

TEST_F(PonderationsModalites, ModalitesDuCoenseignement) {
  // The modality linked to a co-teaching record conforms when co-teaching is asked for and not
  // otherwise; the unlinked one fails when it is asked for.
  EXPECT_TRUE(ModaliteConforme(*B.B, AvecCoEns, true));
  EXPECT_FALSE(ModaliteConforme(*B.B, AvecCoEns, false));
  EXPECT_FALSE(ModaliteConforme(*B.B, SansCoEns, true));
}

TEST_F(PonderationsModalites, LesNonConformesMasquesPuisMontres) {
  // Has to be set before the fill, which decides from it which lines start out shown.
  OptionsGenreSelection(TypeGenreSelection::SelectionPonderation).AvecPonderationsNonConformes = false;
  TContexteSelection contexte;
  contexte.SelectionAvecAucun = true;
  RemplirPonderations(contexte, *B.B);
  // Reads the table again at each call, so the same lambda shows the effect of each switch. It
  // keeps the numbers of the weightings behind the shown lines, with 0 for the line without
  // weighting.
  auto montres = [&] {
    std::set<uint32_t> numeros;
    for (uint32_t n : contexte.Table().NumerosArticles()) {
      const TypeSelection ligne = contexte.Table().Get(n);
      if (ligne.EstExtrait) numeros.insert(ligne.NumeroPointeur);
    }
    return numeros;
  };
  // Hidden lines are in the table too: one per weighting of the base plus the line for none. Being
  // shown depends on EstExtrait and not on being present.
  EXPECT_EQ(contexte.Table().NombreArticles(), B->FPonderation->NombreArticles() + 1);
  EXPECT_TRUE(montres().contains(0)) << "the line for no weighting";
  EXPECT_TRUE(montres().contains(SixQuarts));
  EXPECT_FALSE(montres().contains(Demi));
  // The switch acts on the filled table, with no new fill in between, and a second call undoes the
  // first.
  BasculerNonConformes(contexte, TypeGenreSelection::SelectionPonderation);
  EXPECT_TRUE(montres().contains(Demi));
  BasculerNonConformes(contexte, TypeGenreSelection::SelectionPonderation);
  EXPECT_FALSE(montres().contains(Demi));
  EXPECT_TRUE(montres().contains(0));
}

// A class of sort value 100 with a partition of rank 1 and its two parts, and another class (200) with
// its own partition of rank 1; only the classes shown at first.
class ArbreClasses : public ::testing::Test {
 protected:
  // Lines are placed in the tree by three sort values: (100, 0, 0) is the class, (100, 1, 0) its
  // partition, (100, 1, 1) and (100, 1, 2) the parts. A zero marks the level as not reached, so a
  // parent sorts before its children.
  ArbreClasses() : Table(Creer<TXiSelection>()) {
    Classe = Ligne(100, 0, 0, true, false, TypeGenreRessource::Classe);
    Partition = Ligne(100, 1, 0, false, true, TypeGenreRessource::Professeur);
    Parties = {Ligne(100, 1, 1, false, false, TypeGenreRessource::PartieDivision),
               Ligne(100, 1, 2, false, false, TypeGenreRessource::PartieDivision)};
    AutreClasse = Ligne(200, 0, 0, true, false, TypeGenreRessource::Classe);
    AutrePartition = Ligne(200, 1, 0, false, true, TypeGenreRessource::Professeur);
  }
  // The fixture holds the table through a raw pointer and has to release it itself.
  ~ArbreClasses() override { Table->Free(); }
  uint32_t Ligne(int32_t ARessource, int32_t APartition, int32_t APartie, bool AClasse, bool AEstPartition,
                 TypeGenreRessource AGenre) {
    TypeSelection l;
    l.ValeurTriRessource = ARessource;
    l.ValeurTriPartition = APartition;
    l.ValeurTriPartie = APartie;
    l.EstClasse = AClasse;
    l.EstPartition = AEstPartition;
    l.GenrePointeur = AGenre;
    // Gives a distinct number to each line: the second part of class 100 gets 100 + 10 × 1 + 2 =
    // 112.
    l.NumeroPointeur = static_cast<uint32_t>(ARessource + 10 * APartition + APartie);
    // Class lines start shown and the others hidden, which is the closed state the clicks start
    // from.
    l.EstExtrait = AClasse;
    return Table->CreerArticle_Untyped(&l);
  }
  // Fetches the line again at each call, since a click changes the table and not a copy taken
  // earlier.
  bool Montre(uint32_t ALigne) { return Table->Get(ALigne).EstExtrait; }

  TXiSelection* Table;
  uint32_t Classe = 0, Partition = 0, AutreClasse = 0, AutrePartition = 0;
  std::vector<uint32_t> Parties;
};

TEST_F(ArbreClasses, MasquerUnePartitionMasqueSesPartiesQuiNeReviennentPas) {
  struct Etape {
    uint32_t* Clic;
    bool Partition, Partie1, Partie2;
  };
  // The steps build on one another. Opening the class shows the partition alone, opening the
  // partition shows both parts, and closing the class hides all three. Opening it again brings
  // back the partition without its parts, so the earlier opening is not remembered. A click on a
  // part, which has nothing below it, changes nothing.
  const Etape etapes[] = {
      {&Classe, true, false, false}, {&Partition, true, true, true},    {&Classe, false, false, false},
      {&Classe, true, false, false}, {&Parties[0], true, false, false},
  };
  int numero = 0;
  for (const Etape& e : etapes) {
    SCOPED_TRACE(++numero);
    OuvrirFermerSousLignes(*Table, *e.Clic);
    EXPECT_EQ(Montre(Partition), e.Partition);
    EXPECT_EQ(Montre(Parties[0]), e.Partie1);
    EXPECT_EQ(Montre(Parties[1]), e.Partie2);
    EXPECT_TRUE(Montre(Classe));
    EXPECT_FALSE(Montre(AutrePartition)) << "another class's tree";
  }
}

// The planning's classes: class A with a partition of two parts, one of them taken; class B taken, its only
// partition's parts all taken; class C taken with a free part; class D free without partition, not
// extracted.
TEST(ClassesPlanning, ClassesEtPartiesPrisesParLePlanning) {
  TBaseZyvCourante b;
  auto partition = [&](uint32_t AClasse) {
    return b.Article(*b->FPartition, [&](TypePartition& p) {
      p.Nom = "T" + std::to_string(AClasse);
      p.NumeroClasse = AClasse;
    });
  };
  const uint32_t a = b.Classe(), classeB = b.Classe(), c = b.Classe(), d = b.Classe();
  // Class d is left out, so it must appear or vanish with the option that keeps extracted classes
  // only.
  for (uint32_t classe : {a, classeB, c}) {
    TypeClasse article = b->FClasse->Get(classe);
    article.EstExtraite = true;
    b->FClasse->ModifierArticle(classe, article);
  }
  const uint32_t pa = partition(a), pb = partition(classeB), pc = partition(c);
  const uint32_t a1 = b.Partie(a, 0, pa), a2 = b.Partie(a, 0, pa);
  const uint32_t b1 = b.Partie(classeB, 0, pb);
  const uint32_t c1 = b.Partie(c, 0, pc);
  TXiRessourcePlanning& planning = TableRessourcePlanning();
  uint32_t rang = 0;
  auto prendre = [&](TypeGenreRessource AFille, uint32_t AMere, uint32_t ANumeroFille) {
    // Elements of a braced list are evaluated from left to right, so the last rang reads the value
    // just incremented: the first call stores 1 in both places.
    planning.ArticleCourant() = {TypeGenreRessource::Classe, AMere, ++rang, AFille, ANumeroFille, rang};
    // ASSERT_TRUE returns from the lambda and not from the test, and needs a lambda returning
    // void.
    ASSERT_TRUE(planning.CreerArticleCourant());
  };
  // A part taken is recorded under its class with the part's number; a whole class taken has the
  // kind Classe and the number 0.
  prendre(TypeGenreRessource::PartieDivision, a, a1);
  prendre(TypeGenreRessource::Classe, classeB, 0);
  prendre(TypeGenreRessource::PartieDivision, classeB, b1);
  prendre(TypeGenreRessource::Classe, c, 0);

  TContexteSelection contexte;
  std::map<std::pair<TypeGenreRessource, uint32_t>, TypeSelection> lignes;
  auto remplir = [&] {
    // Starts from an empty table, so the second fill cannot show lines left by the first.
    contexte.RecreerTableSelection();
    RemplirClassesPlanning(contexte, *b.B);
    lignes.clear();
    for (uint32_t n : contexte.Table().NumerosArticles()) {
      const TypeSelection l = contexte.Table().Get(n);
      // Partition lines are filed under Professeur whatever their own kind, because classes, parts
      // and partitions are numbered separately and the same number can occur in more than one of
      // them.
      lignes[{l.EstPartition ? TypeGenreRessource::Professeur : l.GenrePointeur, l.NumeroPointeur}] = l;
    }
  };
  TypeOptionsGenreSelection& options = OptionsGenreSelection(TypeGenreSelection::SelectionClasses);
  // The test relies on this default and leaves the option at true again further down.
  ASSERT_TRUE(options.UniquementExtraits);
  options.UniquementExtraits = false;
  remplir();
  ASSERT_NE(lignes.find({TypeGenreRessource::Classe, d}), lignes.end());
  EXPECT_FALSE(lignes.find({TypeGenreRessource::Classe, d})->second.AvecPartition);
  options.UniquementExtraits = true;
  remplir();
  // Emptied straight after the last fill: the ASSERTs below can leave the test early, and the
  // planning table is shared with other tests.
  planning.Vider();
  EXPECT_EQ(lignes.find({TypeGenreRessource::Classe, d}), lignes.end()) << "not extracted";
  using G = TypeGenreRessource;
  auto ligne = [&](G AGenre, uint32_t ANumero) { return lignes.find({AGenre, ANumero}); };
  ASSERT_NE(ligne(G::Classe, a), lignes.end());
  // One part taken does not make the class itself taken: a stays free, loses the line of a1 and
  // keeps a2, hidden at level 2 until its partition is opened.
  EXPECT_TRUE(ligne(G::Classe, a)->second.EstLibre);
  EXPECT_TRUE(ligne(G::Classe, a)->second.AvecPartition);
  EXPECT_EQ(ligne(G::PartieDivision, a1), lignes.end()) << "taken";
  ASSERT_NE(ligne(G::PartieDivision, a2), lignes.end());
  EXPECT_FALSE(ligne(G::PartieDivision, a2)->second.EstExtrait);
  EXPECT_EQ(ligne(G::PartieDivision, a2)->second.Niveau, 2u);
  ASSERT_NE(ligne(G::Professeur, pa), lignes.end());
  EXPECT_FALSE(ligne(G::Professeur, pa)->second.EstExtrait);
  EXPECT_EQ(ligne(G::Classe, classeB), lignes.end()) << "taken with every part taken";
  EXPECT_EQ(ligne(G::Professeur, pb), lignes.end());
  ASSERT_NE(ligne(G::Classe, c), lignes.end());
  EXPECT_FALSE(ligne(G::Classe, c)->second.EstLibre) << "taken, shown for its free part";
  EXPECT_NE(ligne(G::PartieDivision, c1), lignes.end());

  // The class line opens onto its partition, the partition onto its free part.
  OuvrirFermerSousLignes(contexte.Table(),
                         contexte.Table().IndexParNumero(2)->TrouverNumero_(&ligne(G::Classe, a)->second, 0));
  // The map holds copies made before the click, so the lines are looked up again in the table by
  // what they point to.
  uint32_t numeroPa = 0, numeroA2 = 0;
  for (uint32_t n : contexte.Table().NumerosArticles()) {
    const TypeSelection l = contexte.Table().Get(n);
    if (l.EstPartition && l.NumeroPointeur == pa) numeroPa = n;
    if (l.GenrePointeur == G::PartieDivision && l.NumeroPointeur == a2) numeroA2 = n;
  }
  EXPECT_TRUE(contexte.Table().Get(numeroPa).EstExtrait);
  OuvrirFermerSousLignes(contexte.Table(), numeroPa);
  EXPECT_TRUE(contexte.Table().Get(numeroA2).EstExtrait);
}

// The selection table's fill reaches the planning's classes only while the planning is open, for the
// kinds of classes but the correspondence: class A free, class B taken by the planning.
TEST(ClassesPlanning, LeRemplissageDeLaTableLesPrendAvecLePlanningOuvert) {
  using GS = TypeGenreSelection;
  TBaseZyvCourante b;
  const uint32_t a = b.Classe(), classeB = b.Classe();
  TXiRessourcePlanning& planning = TableRessourcePlanning();
  planning.ArticleCourant() = {TypeGenreRessource::Classe, classeB, 1, TypeGenreRessource::Classe, 0, 1};
  ASSERT_TRUE(planning.CreerArticleCourant());
  TypeOptionsGenreSelection& options = OptionsGenreSelection(GS::SelectionClasses);
  // A copy, while options is a reference to the shared settings; it is written back at the end.
  const TypeOptionsGenreSelection avant = options;
  // The classes of this test are not marked as extracted, so the filter has to be off for them to
  // be listed.
  options.UniquementExtraits = false;
  struct Cas {
    const char* Nom;
    GS Genre;
    bool PlanningOuvert;
    std::vector<uint32_t> Attendu;
  };
  // Class B is missing where the planning's fill is used and comes back once the planning is
  // closed. The correspondence and the caller's own kind must list no class at all with the
  // planning open.
  const Cas cas[] = {
      {"the classes, planning open", GS::SelectionClasses, true, {a}},
      {"the export classes, planning open", GS::SelectionExportTambrix, true, {a}},
      {"the correspondence, planning open", GS::SelectionClassePourCorrespondance, true, {}},
      {"the classes, planning closed", GS::SelectionClasses, false, {a, classeB}},
      {"the caller's kind, planning open", GS::SelectionSimple, true, {}},
  };
  // One context serves all the cases, so the empty list expected after the case with two classes
  // also shows that a fill drops the previous lines.
  TContexteSelection contexte;
  for (const Cas& c : cas) {
    contexte.GenreSelectionCourant = c.Genre;
    contexte.PlanningOuvert = c.PlanningOuvert;
    contexte.RemplirTableSelection(*b.B, nullptr);
    std::vector<uint32_t> classes;
    for (uint32_t n : contexte.Table().NumerosArticles())
      if (contexte.Table().Get(n).GenrePointeur == TypeGenreRessource::Classe)
        classes.push_back(contexte.Table().Get(n).NumeroPointeur);
    // The expected lists are in creation order, a before B; sorting by number frees the comparison
    // from the order of the table.
    std::sort(classes.begin(), classes.end());
    EXPECT_EQ(classes, c.Attendu) << c.Nom;
    EXPECT_FALSE(contexte.IgnorerDiagRessourceLibre()) << c.Nom;
  }
  planning.Vider();
  options = avant;
}

TEST(PartiesHorsFiche, LaClasseCouranteSurLaListeDesEleves) {
  TBaseZyvCourante b;
  const uint32_t classe = b.Classe(), autre = b.Classe();
  auto partition = [&](uint32_t AClasse, const char* ANom) {
    return b.Article(*b->FPartition, [&](TypePartition& p) {
      p.Nom = ANom;
      p.NumeroClasse = AClasse;
    });
  };
  // Both classes have a partition named Langues, so a choice made by name instead of by class
  // would let the other one in.
  const uint32_t langues = partition(classe, "Langues"), groupes = partition(classe, "Groupes");
  const uint32_t ailleurs = partition(autre, "Langues");
  const uint32_t anglais = b.Partie(classe, 0, langues), allemand = b.Partie(classe, 0, langues);
  const uint32_t g1 = b.Partie(classe, 0, groupes);
  b.Partie(autre, 0, ailleurs);
  const uint32_t eleve = b.Article(*b->FEleve, [](TypeEleve&) {});
  b.Membre(TypeGenreRessource::PartieDivision, allemand, eleve);
  b.Membre(TypeGenreRessource::PartieDivision, g1, eleve);
  // The fill receives neither class nor pupil as an argument: it works from the current records of
  // these two tables, which must be set beforehand.
  ASSERT_TRUE(b->FClasse->AccederParNumero(classe));
  ASSERT_TRUE(b->FEleve->AccederParNumero(eleve));
  TContexteSelection contexte;
  contexte.GenreSelectionCourant = TypeGenreSelection::SelectionParties;
  auto lignes = [&] {
    contexte.RemplirTableSelection(*b.B, nullptr);
    std::vector<TypeSelection> r;
    for (uint32_t numero : contexte.Table().NumerosArticles()) r.push_back(contexte.Table().Get(numero));
    return r;
  };
  contexte.GenreListeCourante = 2;
  EXPECT_TRUE(lignes().empty()) << "another list than the pupils'";
  contexte.GenreListeCourante = GenreListeEleves;
  const std::vector<TypeSelection> r = lignes();
  std::set<uint32_t> partitions, coches;
  std::map<uint32_t, TypeSelection> parties;
  for (const TypeSelection& l : r) {
    EXPECT_TRUE(l.EstExtrait && l.EstDispo);
    EXPECT_FALSE(l.EstLibre);
    EXPECT_TRUE(l.NomCategorie.empty());
    // Partitions and parts are numbered separately, so they are collected apart to keep equal
    // numbers from mixing.
    if (l.EstPartition)
      partitions.insert(l.NumeroPointeur);
    else
      parties[l.NumeroPointeur] = l;
    if (l.EstCoche) coches.insert(l.NumeroPointeur);
  }
  EXPECT_EQ(partitions, (std::set<uint32_t>{langues, groupes})) << "the current class's only";
  ASSERT_EQ(parties.size(), 3u);
  EXPECT_EQ(parties.at(anglais).GenrePointeur, TypeGenreRessource::PartieDivision);
  // Parts of one partition share its sort value and g1, in another partition, has a different one,
  // which keeps the parts grouped under their own partition.
  EXPECT_EQ(parties.at(anglais).ValeurTriPartition, parties.at(allemand).ValeurTriPartition);
  EXPECT_NE(parties.at(g1).ValeurTriPartition, parties.at(allemand).ValeurTriPartition);
  // Within a partition the parts sort by their rank in the index by partition and name, not by
  // number or order of creation.
  EXPECT_EQ(parties.at(allemand).ValeurTriPartie,
            static_cast<int32_t>(b->FPartieDeClasse->FIndexParPartitionEtNom->RangDuNumero(allemand)));
  EXPECT_EQ(coches, (std::set<uint32_t>{allemand, g1})) << "the parts the current pupil belongs to";
}

TEST(GererSelectionMEF, EtatsParRangEtParGenre) {
  std::vector<TypeObjetMEFSelection> objets{{0, 1}, {1, 2}, {2, 1}, {1, 1}};
  struct Cas {
    uint32_t Rang;
    std::vector<uint8_t> Etats;
  };
  // The calls act on the same objects one after another, so the order of the cases matters: rank 3
  // gives 1, 2, 2, 1 the first time and 1, 0, 2, 1 the second. Rank 9, beyond the four objects,
  // leaves the states as they were, and rank 1 brings them all to 1.
  const Cas cas[] = {{2, {1, 1, 2, 1}}, {3, {1, 2, 2, 1}}, {3, {1, 0, 2, 1}}, {4, {1, 0, 0, 1}},
                     {5, {1, 0, 0, 0}}, {9, {1, 0, 0, 0}}, {1, {1, 1, 1, 1}}};
  for (const Cas& c : cas) {
    GererSelectionMEF(objets, c.Rang);
    std::vector<uint8_t> etats;
    for (const TypeObjetMEFSelection& o : objets) etats.push_back(o.Etat);
    EXPECT_EQ(etats, c.Etats) << c.Rang;
  }
}

}  // namespace NV_FICHIER
}  // namespace nv::test
