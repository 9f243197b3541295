// The precisions of complex courses over a current timetable base: the default statements of each
// pattern (rooms left fantoms until attached to a teacher), each reason of the analysis, the misuse
// messages, the parts a split or a girls-and-boys cut generates group by group, the imposed cuts read
// back, and the stored form: saved then loaded through the storing double the precisions come back equal
// (fantoms, associations, -1 and -2 cuts, every form), rows that cannot be read give the defaults, and
// a save that fails says so.
#include "engine/domain/precisions_cours_complexe.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/domain/support/cours_complexe_essai.h"
#include "model/params/blocs_parametres.h"
#include "model/params/parametres_ressources.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/table_zyv_saisie_precision.h"

namespace nv::test {
namespace NV_FICHIER {

using G = TypeGenreRessource;
using R = TypeRepartissabilite;
using O = TypeOperationPrecisionExclusive;

// A course with teachers p0.., classes c0.., rooms s0.., and the symbolic names of its relations.
class PrecisionsCoursComplexe : public ::testing::Test {
 protected:
  PrecisionsCoursComplexe() {
    MatiereCours = E.Matiere("FR", "Francais");
    Cours = E.Cours(MatiereCours);
  }
  uint32_t Ajouter(const std::string& ANom, G AGenre, uint32_t ARessource, uint32_t AMatiere = 0,
                   const std::string& ANomGroupe = std::string()) {
    const uint32_t r = E.Relation(Cours, AGenre, ARessource, AMatiere, ANomGroupe);
    Noms[r] = ANom;
    Rel[ANom] = r;
    return r;
  }
  void Profs(int N) {
    for (int i = 0; i < N; ++i) Ajouter("p" + std::to_string(i), G::Professeur, E.Prof(), 0, i == 0 ? "Grp A" : "");
  }
  void Classes(int N) {
    for (int i = 0; i < N; ++i) Ajouter("c" + std::to_string(i), G::Classe, E.B.Classe());
  }
  std::unique_ptr<TPrecisionsCoursComplexe> Precisions(
      UniqueObjet<TAssociationCardinalCardinal> ASecondaires = nullptr) {
    return std::make_unique<TPrecisionsCoursComplexe>(Cours, TypeDomaine::DomainePlein(), std::move(ASecondaires));
  }
  std::string Liste(const EnsembleCardinal& AEnsemble) {
    std::string s;
    for (uint32_t r : AEnsemble) s += (s.empty() ? "" : ",") + Nom(r);
    return "[" + s + "]";
  }
  std::string Nom(uint32_t ARelation) {
    auto it = Noms.find(ARelation);
    return it == Noms.end() ? std::to_string(ARelation) : it->second;
  }
  std::string Assoc(const TAssociationCardinalCardinal& A, bool AClesRelations, bool AValeursRelations) {
    std::ostringstream o;
    for (int32_t i = 0; i < A.NombreCouples(); ++i) {
      const uint32_t k = A.NiemeCle(i), v = A.GetValeur(k);
      o << (i ? "," : "") << (AClesRelations ? Nom(k) : std::to_string(k)) << ":"
        << (AValeursRelations ? Nom(v) : std::to_string(static_cast<int32_t>(v)));
    }
    return "{" + o.str() + "}";
  }
  // Everything the precisions state, relations by name.
  std::string Decrire(const TPrecisionsCoursComplexe& P) {
    std::ostringstream o;
    for (int32_t i = 0; i < P.NbGroupesDePrecisions(); ++i) {
      const TGroupeDePrecision& g = P.GroupeDePrecision(i);
      o << "g" << i << " " << Nom(g.FRProfPrimaire) << " '" << g.FNomGroupePrecise << "' excl"
        << Liste(g.FRRessourcesExclusives) << " part" << Liste(g.FRClassesAPartager) << " dbl"
        << Liste(g.FRClassesADedoubler) << " | ";
    }
    o << "fant" << Liste(P.RRessourcesFantomes()) << " mat" << Assoc(P.MatiereParRProf(), true, false) << " salles"
      << Assoc(P.RProfParRSalle(), true, true) << " coupes" << Assoc(P.PartitionsImposees(), false, false);
    return o.str();
  }
  uint32_t ClasseDe(const std::string& ANom) { return E.B->FRelationCoursRessource->Get(Rel[ANom]).NumeroRessource; }

  TCoursComplexeEssai E;
  uint32_t MatiereCours = 0, Cours = 0;
  std::map<uint32_t, std::string> Noms{{0, "-"}};
  std::map<std::string, uint32_t> Rel;
};

TEST_F(PrecisionsCoursComplexe, DefaultStatementsOfEachPattern) {
  struct Cas {
    int profs, classes;
    const char* attendu;
  };
  const Cas cas[] = {
      // One teacher, two classes: one class each, both groups led by the teacher, the second unnamed.
      {1, 2, "g0 p0 'Grp A' excl[c0] part[] dbl[] | g1 p0 '' excl[c1] part[] dbl[] | fant[s0]"},
      // Two teachers, one class: the class split in both (halves imposed).
      {2, 1, "g0 p0 'Grp A' excl[] part[] dbl[c0] | g1 p1 '' excl[] part[] dbl[c0] | fant[s0]"},
      // Three teachers, two classes: both classes shared in the three groups.
      {3, 2,
       "g0 p0 'Grp A' excl[] part[c0,c1] dbl[] | g1 p1 '' excl[] part[c0,c1] dbl[] | g2 p2 '' excl[] part[c0,c1] "
       "dbl[] | fant[s0]"},
      // Any other pattern shares every class.
      {2, 2, "g0 p0 'Grp A' excl[] part[c0,c1] dbl[] | g1 p1 '' excl[] part[c0,c1] dbl[] | fant[s0]"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::to_string(c.profs) + " teachers, " + std::to_string(c.classes) + " classes");
    Cours = E.Cours(MatiereCours);
    Profs(c.profs);
    Classes(c.classes);
    Ajouter("s0", G::Salle, E.Salle());
    auto p = Precisions();
    p->AffecterPrecisionsParDefaut();
    const std::string d = Decrire(*p);
    EXPECT_EQ(d.substr(0, d.find(" mat")), c.attendu);
    // The room is the only thing left without a teacher, until it goes with one.
    EXPECT_EQ(p->AnalyserRepartissabilite(), TypeRepartissabilites{R::rRessourceSansProf});
    p->PreciserRProfDeRSalle(Rel["s0"], Rel["p0"]);
    EXPECT_TRUE(p->RRessourcesFantomes().Count() == 0);
    EXPECT_EQ(p->AnalyserRepartissabilite(), TypeRepartissabilites{});
  }
}

TEST_F(PrecisionsCoursComplexe, SubjectsOfTheTeachers) {
  const uint32_t latin = E.Matiere("LAT", "Latin"), grec = E.Matiere("GRE", "Grec");
  Ajouter("p0", G::Professeur, E.Prof(), latin);
  Ajouter("p1", G::Professeur, E.Prof(grec));
  Ajouter("p2", G::Professeur, E.Prof(), E.MatiereVide);
  Classes(1);
  auto p = Precisions();
  // At creation: the relation's subject, else the course's.
  EXPECT_EQ(Assoc(p->MatiereParRProf(), true, false), "{p0:" + std::to_string(latin) +
                                                          ",p1:" + std::to_string(MatiereCours) +
                                                          ",p2:" + std::to_string(MatiereCours) + "}");
  // By default the teacher's preferred subject comes before the course's.
  p->AffecterPrecisionsParDefaut();
  EXPECT_EQ(Assoc(p->MatiereParRProf(), true, false), "{p0:" + std::to_string(latin) + ",p1:" + std::to_string(grec) +
                                                          ",p2:" + std::to_string(MatiereCours) + "}");
  EXPECT_EQ(p->MatiereDuGroupe(1), grec);
  EXPECT_EQ(p->IndiceGroupeDeRProf(Rel["p2"]), 2);
  EXPECT_EQ(p->IndiceGroupeDeRProf(Rel["c0"]), -1);
}

TEST_F(PrecisionsCoursComplexe, EachReasonOfTheAnalysis) {
  using Rs = TypeRepartissabilites;
  // No course: that reason alone.
  EXPECT_EQ(TPrecisionsCoursComplexe(0, TypeDomaine::DomainePlein()).AnalyserRepartissabilite(), Rs{R::rNonInitialise});
  Profs(2);
  Classes(2);
  {
    // A third primary teacher after the two groups were made.
    auto p = Precisions();
    p->AffecterPrecisionsParDefaut();
    p->DefinirMatiereDeRProf(Rel["c0"], MatiereCours);
    EXPECT_EQ(p->AnalyserRepartissabilite(), Rs{R::rNonInitialise});
  }
  {
    // A class shared by the first group and exclusive to the second.
    auto p = Precisions();
    p->AffecterPrecisionsParDefaut();
    p->PreciserRRessource(Rel["c0"], 1, O::pAjouterSansRendreCoherent);
    EXPECT_EQ(p->AnalyserRepartissabilite(), (Rs{R::rRessourcePlusieursProfs, R::rRessourceMalDivisee}));
  }
  {
    // Both classes split in the first group, one in halves, the other girls and boys.
    auto p = Precisions();
    p->AffecterPrecisionsParDefaut();
    for (int g : {0, 1}) {
      p->PreciserRClasseADedoubler(Rel["c0"], g, true);
      p->PreciserRClasseADedoubler(Rel["c1"], g, true);
    }
    EXPECT_EQ(p->AnalyserRepartissabilite(), Rs{});
    p->SetPartitionImposeeDeClasse(ClasseDe("c1"), PartitionImposeeFillesGarcons);
    EXPECT_EQ(p->AnalyserRepartissabilite(), Rs{R::rDedoublementsDifferentsDansMemeGroupe});
  }
}

TEST_F(PrecisionsCoursComplexe, AClassSplitInThreeGroupsAGroupOfTheCourseAndPartialWeeks) {
  using Rs = TypeRepartissabilites;
  Profs(3);
  Classes(1);
  auto p = Precisions();
  p->AffecterPrecisionsParDefaut();
  for (int g : {0, 1, 2}) p->PreciserRClasseADedoubler(Rel["c0"], g, true);
  EXPECT_EQ(p->AnalyserRepartissabilite(), Rs{R::rClasseDedoubleePlusDeDeuxFois});

  // A group of the course is exclusive to every group by default: two teachers hold it.
  Cours = E.Cours(MatiereCours);
  Profs(2);
  Classes(1);
  Ajouter("gr", G::Groupe, E.B.Groupe());
  auto q = Precisions();
  q->AffecterPrecisionsParDefaut();
  EXPECT_EQ(q->AnalyserRepartissabilite(), Rs{R::rRessourcePlusieursProfs});

  // A class on part of the weeks.
  TypeRelationCoursRessource r = E.B->FRelationCoursRessource->Get(Rel["c0"]);
  r.DomaineRelation = TypeDomaine::DomaineVide();
  r.DomaineRelation.InclureIntervalle(1, 10);
  E.B->FRelationCoursRessource->ModifierArticle(Rel["c0"], r);
  EXPECT_TRUE(q->AnalyserRepartissabilite().Contient(R::rRessourceSurDomainePartiel));
}

TEST_F(PrecisionsCoursComplexe, MisuseMessages) {
  Profs(2);
  Classes(1);
  // A class reached through a group of the course.
  const uint32_t classe = E.B.Classe(), groupe = E.B.Groupe();
  E.B.Composante(groupe, G::Classe, classe);
  Ajouter("gr", G::Groupe, groupe);
  const uint32_t atteinte = Ajouter("cg", G::Classe, classe);
  auto p = Precisions();
  p->AffecterPrecisionsParDefaut();
  EXPECT_FALSE(p->RRessourcesFantomes().Contains(atteinte));
  try {
    p->PreciserRRessource(atteinte, 0, O::pAjouterExclusive);
    ADD_FAILURE() << "no exception";
  } catch (const ExceptionPrecisions& e) {
    EXPECT_STREQ(e.what(), "Une ressource d'un groupe ne peut pas être précisée directement");
  }
  EXPECT_THROW(p->PreciserRClasseAPartager(atteinte, 0, true), ExceptionPrecisions);
  const uint32_t deux[] = {Rel["p1"], Rel["p0"]}, trois[] = {Rel["p0"], Rel["p1"], Rel["p0"]};
  try {
    p->DefinirPermutation(trois);
    ADD_FAILURE() << "no exception";
  } catch (const ExceptionPrecisions& e) {
    EXPECT_STREQ(e.what(), "La permutation doit fournir un prof par groupe exactement");
  }
  p->DefinirPermutation(deux);
  EXPECT_EQ(p->GroupeDePrecision(0).FRProfPrimaire, Rel["p1"]);
  // A relation of another course is left alone.
  const uint32_t autre = E.Relation(E.Cours(MatiereCours), G::Classe, E.B.Classe());
  p->PreciserRRessource(autre, 0, O::pAjouterExclusive);
  EXPECT_FALSE(p->GroupeDePrecision(0).FRRessourcesExclusives.Contains(autre));
}

TEST_F(PrecisionsCoursComplexe, PartsOfASplitFollowTheGroupOrder) {
  TParametresRessources* ressources = BlocParametresDeClasse<TParametresRessources>(E.B.B);
  ASSERT_TRUE(ressources);
  TypeNommagePartie nommage = ressources->NommagePartiesGenerees();
  nommage.FPartitionDedoublement = "Moities";
  nommage.FPartitionGarconsFilles = "F/G";
  nommage.FPrefixerPartiesDblAvecClasse = false;
  nommage.FSuffixePartiesDbl = "dbl";
  ressources->SetNommagePartiesGenerees(nommage);
  Profs(3);
  Classes(2);
  auto p = Precisions();
  p->AffecterPrecisionsParDefaut();
  struct Cas {
    std::vector<int> groupes;
    uint32_t coupe;
    const char* partition;
    std::vector<uint32_t> codes;  // per group, 0 when the group does not split the class
  };
  const Cas cas[] = {
      {{0, 1}, 0, "Moities", {MatiereLieePremiereMoitie, MatiereLieeSecondeMoitie, 0}},
      {{0, 1}, PartitionImposeeFillesGarcons, "F/G", {MatiereLieeFilles, MatiereLieeGarcons, 0}},
      {{1, 2}, 0, "Moities", {0, MatiereLieePremiereMoitie, MatiereLieeSecondeMoitie}},
      {{1, 2}, PartitionImposeeFillesGarcons, "F/G", {0, MatiereLieeFilles, MatiereLieeGarcons}},
  };
  for (const Cas& c : cas) {
    p->ResetSolution();
    p->PreciserRClasseADedoubler(Rel["c0"], std::span<const int32_t>(c.groupes));
    p->SetPartitionImposeeDeClasse(ClasseDe("c0"), c.coupe);
    p->CreerPartitionDedoublement(Rel["c0"]);
    EXPECT_EQ(p->PartitionsAGenerer().GetValeur(Rel["c0"]), c.partition);
    for (int g = 0; g < 3; ++g) {
      const TGroupeDePrecision& groupe = p->GroupeDePrecision(g);
      int32_t solution = 0;
      if (c.codes[static_cast<size_t>(g)] == 0) {
        EXPECT_TRUE(groupe.FPartiesGenerees.empty());
        EXPECT_FALSE(groupe.SolutionDedoublement(Rel["c0"], solution));
        continue;
      }
      ASSERT_EQ(groupe.FPartiesGenerees.size(), 1u);
      EXPECT_EQ(groupe.FPartiesGenerees[0].MatiereLiee, c.codes[static_cast<size_t>(g)]);
      EXPECT_EQ(groupe.FPartiesGenerees[0].ClasseMere, ClasseDe("c0"));
      EXPECT_EQ(groupe.FPartiesGenerees[0].PrefixePartie, "dbl");
      ASSERT_TRUE(groupe.SolutionDedoublement(Rel["c0"], solution));
      EXPECT_EQ(solution, -1);
    }
  }
}

TEST_F(PrecisionsCoursComplexe, ImposedCutsReadBack) {
  Profs(2);
  Classes(1);
  auto p = Precisions();
  struct Cas {
    uint32_t imposee, partage, dedoublement, dedoublementSans0;
  };
  const Cas cas[] = {
      {0, 0, 0, PartitionImposeeMoities},
      {PartitionImposeeMoities, 0, PartitionImposeeMoities, PartitionImposeeMoities},
      {PartitionImposeeFillesGarcons, 0, PartitionImposeeFillesGarcons, PartitionImposeeFillesGarcons},
      {17, 17, 0, PartitionImposeeMoities},
  };
  for (const Cas& c : cas) {
    p->SetPartitionImposeeDeClasse(ClasseDe("c0"), c.imposee);
    EXPECT_EQ(p->GetPartitionImposeePartage(Rel["c0"]), c.partage) << c.imposee;
    EXPECT_EQ(p->GetPartitionImposeeDedoublement(Rel["c0"], true), c.dedoublement) << c.imposee;
    EXPECT_EQ(p->GetPartitionImposeeDedoublement(Rel["c0"], false), c.dedoublementSans0) << c.imposee;
  }
  // Storing 0 removes the cut.
  p->SetPartitionImposeeDeClasse(ClasseDe("c0"), 0);
  EXPECT_EQ(p->PartitionsImposees().NombreCouples(), 0);
}

// Two teachers and a secondary one, five classes, a class part, a group, two rooms.
class FormeStockee : public PrecisionsCoursComplexe {
 protected:
  FormeStockee() {
    Profs(2);
    Ajouter("sec", G::Professeur, E.Prof());
    Classes(5);
    Ajouter("pa", G::PartieDivision, E.B.Partie(E.B.Classe()));
    Ajouter("gr", G::Groupe, E.B.Groupe());
    Ajouter("s0", G::Salle, E.Salle());
    Ajouter("s1", G::Salle, E.Salle());
    Partition = E.B.Article(*E.B->FPartition, [&](TypePartition& p) { p.NumeroClasse = ClasseDe("c0"); });
  }
  UniqueObjet<TAssociationCardinalCardinal> Secondaires() {
    UniqueObjet<TAssociationCardinalCardinal> s(Creer<TAssociationCardinalCardinal>(0u, false));
    s->SetValeur(Rel["sec"], static_cast<uint32_t>(-1));
    return s;
  }
  // Every form, both cuts and an imposed partition; s1 stays a fantom.
  void Preciser(TPrecisionsCoursComplexe& P) {
    P.PreciserRRessource(Rel["sec"], 0, O::pAjouterExclusive);
    P.PreciserRRessource(Rel["c3"], 0, O::pAjouterExclusive);
    P.PreciserRRessource(Rel["pa"], 1, O::pAjouterExclusive);
    P.PreciserRRessource(Rel["gr"], 1, O::pAjouterExclusive);
    P.PreciserRClasseAPartager(Rel["c0"], std::vector<int32_t>{0, 1});
    P.SetPartitionImposeeDeClasse(ClasseDe("c0"), Partition);
    P.PreciserRClasseADedoubler(Rel["c1"], 0, true);
    P.PreciserRClasseADedoubler(Rel["c1"], 1, true);
    P.SetPartitionImposeeDeClasse(ClasseDe("c1"), PartitionImposeeFillesGarcons);
    P.PreciserRClasseADedoubler(Rel["c2"], 0, true);
    P.PreciserRClasseADedoubler(Rel["c2"], 1, true);
    P.PreciserRRessource(Rel["c4"], 1, O::pAjouterExclusive);
    P.PreciserRProfDeRSalle(Rel["s0"], Rel["p1"]);
  }
  uint32_t Partition = 0;
};

TEST_F(FormeStockee, SavedThenLoadedComesBackEqual) {
  auto p = Precisions(Secondaires());
  p->AffecterPrecisionsParDefaut();
  Preciser(*p);
  const std::string avant = Decrire(*p);
  EXPECT_EQ(avant,
            "g0 p0 'Grp A' excl[sec,c3] part[c0] dbl[c1,c2] | g1 p1 '' excl[c4,pa,gr] part[c0] dbl[c1,c2] | "
            "fant[s1] mat{p0:" +
                std::to_string(MatiereCours) + ",p1:" + std::to_string(MatiereCours) + "} salles{s0:p1} coupes{" +
                std::to_string(ClasseDe("c0")) + ":" + std::to_string(Partition) + "," +
                std::to_string(ClasseDe("c1")) + ":-2," + std::to_string(ClasseDe("c2")) + ":-1}");
  ASSERT_TRUE(p->Sauvegarder(false));

  // Rows of every form: 2 teachers, 5 exclusive resources, 2 shares, 4 splits, 1 room.
  std::map<TypeFormePrecision, int> formes;
  for (uint32_t n = 1; n <= E.B->FSaisiePrecision->NombreArticles(); ++n)
    ++formes[E.B->FSaisiePrecision->Get(n).FormePrecision];
  EXPECT_EQ(formes[TypeFormePrecision::fpRessourcePrimaire], 3);
  EXPECT_EQ(formes[TypeFormePrecision::fpRessourceExclusive], 5);
  EXPECT_EQ(formes[TypeFormePrecision::fpClasseAPartager], 2);
  EXPECT_EQ(formes[TypeFormePrecision::fpClassePartiePredefinie], 4);

  auto q = Precisions(Secondaires());
  q->Charger();
  EXPECT_EQ(Decrire(*q), avant);

  // Saved again over the stored rows: they are replaced, not added to.
  const uint32_t lignes = E.B->FSaisiePrecision->NombreArticles();
  ASSERT_TRUE(q->Sauvegarder(false));
  EXPECT_EQ(E.B->FSaisiePrecision->NombreArticles(), lignes);
  EXPECT_TRUE(TPrecisionsCoursComplexe::UneSaisiePrecisionExistePourLeCours(Cours, TypeDomaine::DomainePlein()));

  // The default precisions are not stored: the rows go, loading recomputes them.
  ASSERT_TRUE(q->Sauvegarder(true));
  EXPECT_EQ(E.B->FSaisiePrecision->NombreArticles(), 0u);
  EXPECT_FALSE(TPrecisionsCoursComplexe::UneSaisiePrecisionExistePourLeCours(Cours, TypeDomaine::DomainePlein()));
  auto defauts = Precisions(Secondaires());
  defauts->AffecterPrecisionsParDefaut();
  auto r = Precisions(Secondaires());
  r->Charger();
  EXPECT_EQ(Decrire(*r), Decrire(*defauts));
}

TEST_F(FormeStockee, RowsThatCannotBeReadGiveTheDefaults) {
  auto defauts = Precisions(Secondaires());
  defauts->AffecterPrecisionsParDefaut();
  const std::string parDefaut = Decrire(*defauts);
  const uint32_t classe = E.B.Classe(), groupe = E.B.Groupe();
  E.B.Composante(groupe, G::Classe, classe);
  const uint32_t atteinte = E.Relation(E.Cours(MatiereCours), G::Classe, classe);

  struct Ligne {
    std::string relation;
    int32_t groupe;
    uint8_t forme;
  };
  struct Cas {
    const char* nom;
    std::vector<Ligne> lignes;
  };
  const std::vector<Ligne> valides = {{"p0", 0, 0}, {"p1", 1, 0}, {"c3", 0, 1}};
  const Cas cas[] = {
      {"readable rows", {}},
      {"a teacher in three groups", {{"p0", 1, 0}, {"p0", 2, 0}}},
      {"a primary row on another teacher", {{"sec", 0, 0}}},
      {"a primary row on a class", {{"c0", 0, 0}}},
      {"an unknown form", {{"c1", 0, 7}}},
      {"a class reached through a group", {{"gr", 0, 1}, {"cg", 0, 1}}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    for (uint32_t n = 1; n < 200; ++n)
      if (E.B->FSaisiePrecision->Existe(n)) E.B->FSaisiePrecision->DetruireArticle(n);
    std::vector<Ligne> lignes = valides;
    lignes.insert(lignes.end(), c.lignes.begin(), c.lignes.end());
    if (std::string(c.nom) == "a class reached through a group") {
      // The group reaching the class joins the course, with the class itself.
      TypeRelationCoursRessource r = E.B->FRelationCoursRessource->Get(atteinte);
      r.NumeroCours = Cours;
      E.B->FRelationCoursRessource->ModifierArticle(atteinte, r);
      TypeRelationCoursRessource g = E.B->FRelationCoursRessource->Get(Rel["gr"]);
      g.NumeroRessource = groupe;
      E.B->FRelationCoursRessource->ModifierArticle(Rel["gr"], g);
      Rel["cg"] = atteinte;
      Noms[atteinte] = "cg";
    }
    for (const Ligne& l : lignes)
      E.B.Article(*E.B->FSaisiePrecision, [&](TypeSaisiePrecision& s) {
        s.NumeroRelationCoursRessource = Rel[l.relation];
        s.IndiceGroupePrecision = l.groupe;
        s.FormePrecision = static_cast<TypeFormePrecision>(l.forme);
      });
    auto p = Precisions(Secondaires());
    p->Charger();
    auto attendu = Precisions(Secondaires());
    attendu->AffecterPrecisionsParDefaut();
    if (c.lignes.empty()) {
      EXPECT_NE(Decrire(*p), parDefaut);
      EXPECT_TRUE(p->GroupeDePrecision(0).FRRessourcesExclusives.Contains(Rel["c3"]));
    } else {
      EXPECT_EQ(Decrire(*p), Decrire(*attendu));
    }
  }
}

TEST_F(FormeStockee, AFailedSaveIsReportedAndTheOtherRowsAreStillWritten) {
  auto p = Precisions(Secondaires());
  p->AffecterPrecisionsParDefaut();
  Preciser(*p);
  // The third call of the precision-entry service fails: a row is missing, the save says so.
  E.Saisies.EchecAuAppel = 3;
  EXPECT_FALSE(p->Sauvegarder(false));
  EXPECT_EQ(E.Saisies.Appels.size(), 14u);
  EXPECT_EQ(E.B->FSaisiePrecision->NombreArticles(), 13u);

  // A failing relation update is reported too.
  E.Saisies.Appels.clear();
  E.B->ListeProxies()->SetProxy(IServiceRessourceCoursDirect::IID, nullptr);
  EXPECT_FALSE(p->Sauvegarder(false));
  EXPECT_EQ(E.B->FSaisiePrecision->NombreArticles(), 14u);

  // Without the precision-entry service nothing can be written.
  E.B->ListeProxies()->SetProxy(IServiceSaisiePrecision::IID, nullptr);
  EXPECT_FALSE(p->Sauvegarder(false));
}

TEST_F(PrecisionsCoursComplexe, ATeacherLeadingBothGroupsIsUpdatedOnceWithTheFirstGroupsName) {
  const uint32_t latin = E.Matiere("LAT", "Latin");
  Ajouter("p0", G::Professeur, E.Prof(), latin, "Grp A");
  Classes(2);
  auto p = Precisions();
  p->AffecterPrecisionsParDefaut();
  ASSERT_TRUE(p->Sauvegarder(false));
  EXPECT_EQ(E.ServicesCours.Appels,
            (std::vector<std::string>{"RessourceCours.ModifierPrecisionDeRelation " + std::to_string(Rel["p0"]) +
                                      " 9 " + std::to_string(latin) + " 0 0 Grp A"}));
  auto q = Precisions();
  q->Charger();
  EXPECT_EQ(Decrire(*q), Decrire(*p));
}

}  // namespace NV_FICHIER
}  // namespace nv::test
