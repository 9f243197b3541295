// The checks of the forecast services and the level structures: their lists in the tree's verifiers, every
// reference row broken in one article (the sub-subject's reported once, unchanged), the father's number, a
// grouping's child that is not a father, the kinds of a child's durations, the class structures of one kind, the
// discipline relations of a structure and its durations, and the load's steps below their versions.
#include "verify/catalogue_horaires_prv.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "model/params/requetes_previsionnels.h"
#include "model/shared/table_drv_discipline.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_niveau.h"
#include "model/timetable/table_zyv_cours_previsionnel.h"
#include "model/timetable/table_zyv_mef.h"
#include "model/timetable/table_zyv_service_previsionnel.h"
#include "model/timetable/table_zyv_structure_prv.h"
#include "model/timetable/types_cours.h"
#include "storage/timetable/support/base_stockage_zyv_essai.h"
#include "verify/support/base_horaires_essai.h"
#include "verify/support/chargement_version_essai.h"

namespace nv {
namespace NV_FICHIER {

using L = std::vector<std::string>;
using G = TypeGenreDureePrev;

// Whole hours turned into a duration. The tests also call it with 0 to say that a kind of duration
// is absent, so Heures(0) has to compare equal to the empty duration a correction leaves behind.
TypeDuree Heures(int64_t AHeures) { return TypeDuree::CreerDepuisEntier(AHeures, TypeDuree::UnitesHeures); }

// Ground shared by the service and structure tests. GoogleTest builds a new fixture for each test,
// so the class and subject below are created again every time. Members are initialised in the
// order they are declared, after the base, which is why they can already write into the tables.
struct CatalogueHorairesPRV : test::BaseHorairesEssai {
  template <class C>
  L Un(TXiClientServeur_* ATable, uint32_t ANumero, TypeOptionsVerification AOptions) {
    // Runs check C alone on one article and gives back the lines it reported. A row that is broken
    // in several ways therefore shows only what C says of it, and the expected lists can be
    // compared whole, order included.
    return Seul(Creer<C>(nullptr), ATable, ANumero, AOptions);
  }
  uint32_t Classe = F.Creer("TXiClassePrev");
  uint32_t Matiere = F.Creer("TXiMatiere");
  // A service of the class and subject, a father unless the setting says otherwise.
  uint32_t Service(const std::function<void(TypeServicePrevisionnel&)>& AReglage = {}) {
    // The setting runs after the class and subject are filled in, so it can overwrite them as well
    // as add to them. The number of the new article is returned, not the article: read it again
    // with S after a verification.
    return Article(*B().FServicePrevisionnel, [&](TypeServicePrevisionnel& s) {
      s.NumeroClassePrev = Classe;
      s.NumeroMatiere = Matiere;
      // Calling an empty std::function throws, and the default argument is an empty one, so a
      // plain Service() depends on this test.
      if (AReglage) AReglage(s);
    });
  }
  // Writes only the link row between the two services. The child's own NumeroServicePere is not
  // touched, so a test can make the two disagree, or give one without the other, and see which of
  // them a check believes.
  void Lier(uint32_t APere, uint32_t AFils) {
    Article(*B().FRelationServicesPrevisionnels, [&](TypeRelationServicesPrevisionnels& r) {
      r.NumeroServicePere = APere;
      r.NumeroServiceFils = AFils;
    });
  }
  // Returns a copy of the row as it stands now. A copy taken before a correction does not follow
  // it, so the tests call this again after each run whose effect they look at.
  TypeServicePrevisionnel S(uint32_t AService) { return B().FServicePrevisionnel->Get(AService); }
  static constexpr const char* TS = "TXiServicePrevisionnel";
};

TEST_F(CatalogueHorairesPRV, ListesDansLOrdreDesVerifications) {
  // The names starting with TVerificateur are classes, the others are reference fields. The
  // vectors are compared element by element, so a check moved, added or dropped fails the test.
  // The map is ordered by table address, which has no meaning here; the trace below tells which
  // table was wrong.
  const std::map<TXiClientServeur_*, L> attendus = {
      {B().FServicePrevisionnel,
       {"NumeroAlignementMatiere", "NumeroDiscipline", "NumeroClassePrev", "NumeroMatiere", "NumeroPonderation",
        "TVerificateurCoherenceNombreDeFilsDuServicePrevisionnel", "TVerificateurRegroupementServicePrevisionnel",
        "TVerificateurCoherenceAlignementDuServicePrevisionnel", "TVerificateurCoherencetDuServicePrevisionnelPere",
        "TVerificateurCoursPrevisionnelDuServicePrevisionnel", "TVerificateurNumeroServicePereServicePrevisionnel",
        "TVerificateurRelationServicePrevisionnelMatiereMEFServicePrevisionnel",
        "TVerificateurCoherenceDureeServicePrevisionnelFils", "TVerificateurStructurePrevServicePrevisionnel"}},
      {B().FStructurePRV,
       {"NumeroNiveau", "NumeroMatiere", "NumeroSousMatiere", "NumeroDiscipline", "NumeroPonderation",
        "TVerificateurCoherenceNiveauDeStructurePRV", "TVerificateurCoherenceRelationsDisciplineDeStructurePRV",
        "TVerificateurRelationsStructureMatiereMEFDeStrcuturePrevisionnelle",
        "TVerificateurCoherenceDureeDeStructurePRV"}},
  };
  for (const auto& [table, checks] : attendus) {
    SCOPED_TRACE(table->ClassName());
    EXPECT_EQ(Checks(table), checks);
  }
}

TEST_F(CatalogueHorairesPRV, ReferencesCasseesUneLigneEtLaValeurOuLaSuppression) {
  // Ten is the five reference fields that head the service's list above plus the five that head
  // the structure's. A reference check added to either table has to raise this count too.
  EXPECT_EQ(EssayerReferencesCassees({B().FServicePrevisionnel, B().FStructurePRV}), 10);
}

// A father's own number; a child's father from its link, or none to give: reported once and kept.
TEST_F(CatalogueHorairesPRV, NumeroDuPere) {
  // A father is expected to carry its own number in NumeroServicePere. Here it holds 0, so the
  // check must both see the fault and find the right value without any link row.
  const uint32_t pere = Service([](TypeServicePrevisionnel& s) {
    s.EstPere = true;
    s.NumeroServicePere = 0;
  });
  EXPECT_EQ(Un<TVerificateurNumeroServicePereServicePrevisionnel>(B().FServicePrevisionnel, pere, Avec),
            (L{Std("NumeroServicePere incorrect", TS, pere),
               Num("Correction NumeroServicePere du ServicePrevisionnel père ", pere)}));
  EXPECT_EQ(S(pere).NumeroServicePere, pere);

  const uint32_t fils = Service([&](TypeServicePrevisionnel& s) {
    s.EstPere = false;
    // The field is broken while the link made just below is right. The correction can then only
    // take the father's number from the link, and the final value must be that of pere.
    s.NumeroServicePere = ValeurCassee;
  });
  Lier(pere, fils);
  EXPECT_EQ(Un<TVerificateurNumeroServicePereServicePrevisionnel>(B().FServicePrevisionnel, fils, Avec),
            (L{Std("NumeroServicePere incorrect", TS, fils),
               Num("Correction NumeroServicePere du ServicePrevisionnel fils ", fils)}));
  EXPECT_EQ(S(fils).NumeroServicePere, pere);

  const uint32_t orphelin = Service([](TypeServicePrevisionnel& s) {
    s.EstPere = false;
    s.NumeroServicePere = 0;
  });
  // Taken once the orphan exists and before the check runs, over the whole base. Comparing it
  // afterwards shows that a correction found impossible wrote nothing, neither in the orphan nor
  // in another table.
  const L autres = Images();
  EXPECT_EQ(Un<TVerificateurNumeroServicePereServicePrevisionnel>(B().FServicePrevisionnel, orphelin, Avec),
            (L{Std("NumeroServicePere incorrect", TS, orphelin),
               Num("Correction impossible NumeroServicePere du ServicePrevisionnel fils ", orphelin)}));
  EXPECT_TRUE(B().FServicePrevisionnel->Existe(orphelin));
  EXPECT_EQ(Images(), autres);
}

// A grouping's child that is not a father is recreated as a father under the grouping, which counts one child more.
TEST_F(CatalogueHorairesPRV, RegroupementDontUnFilsNEstPasPere) {
  const uint32_t regroupement = Service([](TypeServicePrevisionnel& s) {
    s.EstPere = true;
    s.EstRegroupement = true;
    // The count is set by hand to agree with the single link made below. Deleting the child brings
    // it from 1 to 0 and recreating it as a father brings it back to 1; starting from another
    // value would make the final count wrong for a reason foreign to this check.
    s.NombreDeFils = 1;
  });
  const uint32_t fils = Service([&](TypeServicePrevisionnel& s) {
    s.EstPere = false;
    s.NumeroServicePere = regroupement;
  });
  Lier(regroupement, fils);
  EXPECT_EQ(Un<TVerificateurRegroupementServicePrevisionnel>(B().FServicePrevisionnel, regroupement, Avec),
            (L{Num("Un descendant du regroupement n'est pas père ", regroupement),
               Num("Correction descendants du regroupement ", regroupement)}));
  // The child is deleted and created again, so its old number can't be relied on. The new one is
  // looked up through the links of the grouping, and the assertion on the count stops the test
  // before GetItem(0) is asked of an empty set.
  const EnsembleCardinal enfants =
      B().FRelationServicesPrevisionnels->EnsembleServicesFilsDeServicePrevNumero(regroupement, false);
  ASSERT_EQ(enfants.Count(), 1);
  const TypeServicePrevisionnel recree = S(enfants.GetItem(0));
  EXPECT_TRUE(recree.EstPere);
  // The child's deletion took one child off the grouping's count; the recreated father gives it back.
  EXPECT_EQ(S(regroupement).NombreDeFils, 1u);
  EXPECT_TRUE(S(regroupement).EstRegroupement);
  // A second run without correction must find nothing, which shows that the repair leaves a state
  // the same check accepts.
  EXPECT_EQ(Un<TVerificateurRegroupementServicePrevisionnel>(B().FServicePrevisionnel, regroupement, Sans), L{});
}

// The kinds of durations of a child: one passes, two or three are reported; the class duration is kept first, then
// the reduced one, else the split one.
TEST_F(CatalogueHorairesPRV, GenresDesDureesDUnFils) {
  // Hours of each kind before the check, whether it must report, and hours of each kind
  // afterwards. A 0 means that the kind is absent.
  struct Cas {
    int Classe, Dedoublee, Reduite;
    bool Signale;
    int ClasseApres, DedoubleeApres, ReduiteApres;
  };
  // Two traced rows: {2, 1, 0} has a class and a split duration, so the class's 2 hours stay and
  // the split one falls to 0; {0, 1, 1} has no class duration, so the reduced one stays and the
  // split one goes. The hours kept are not changed, and nothing is added to them from the kinds
  // removed.
  const Cas cas[] = {
      {2, 0, 0, false, 2, 0, 0}, {0, 1, 0, false, 0, 1, 0}, {0, 0, 1, false, 0, 0, 1}, {2, 0, 1, true, 2, 0, 0},
      {0, 1, 1, true, 0, 0, 1},  {2, 1, 0, true, 2, 0, 0},  {1, 1, 1, true, 1, 0, 0},
  };
  const uint32_t pere = Service([](TypeServicePrevisionnel& s) { s.EstPere = true; });
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::to_string(c.Classe) + "/" + std::to_string(c.Dedoublee) + "/" + std::to_string(c.Reduite));
    const uint32_t fils = Service([&](TypeServicePrevisionnel& s) {
      s.EstPere = false;
      s.NumeroServicePere = pere;
      s.DureeClasse = Heures(c.Classe);
      s.DureeDedoublee = Heures(c.Dedoublee);
      s.DureeReduite = Heures(c.Reduite);
    });
    const L signale = c.Signale ? L{Num("Durées de genre différents pour servicePrevisionnel Fils ", fils)} : L{};
    // The run without correction comes first on the same row. The corrected run that follows
    // expects the same report again, so it would fail if this one had already altered the
    // durations.
    EXPECT_EQ(Un<TVerificateurCoherenceDureeServicePrevisionnelFils>(B().FServicePrevisionnel, fils, Sans), signale);
    L attendu = signale;
    if (c.Signale) attendu.push_back(Num("Correction Durée du ServicePrevisionnel fils ", fils));
    EXPECT_EQ(Un<TVerificateurCoherenceDureeServicePrevisionnelFils>(B().FServicePrevisionnel, fils, Avec), attendu);
    const TypeServicePrevisionnel apres = S(fils);
    EXPECT_TRUE(apres.DureeClasse == Heures(c.ClasseApres));
    EXPECT_TRUE(apres.DureeDedoublee == Heures(c.DedoubleeApres));
    EXPECT_TRUE(apres.DureeReduite == Heures(c.ReduiteApres));
  }
  // A father is not looked at.
  const uint32_t pereMixte = Service([](TypeServicePrevisionnel& s) {
    s.EstPere = true;
    s.DureeClasse = Heures(1);
    s.DureeReduite = Heures(1);
  });
  EXPECT_EQ(Un<TVerificateurCoherenceDureeServicePrevisionnelFils>(B().FServicePrevisionnel, pereMixte, Sans), L{});
}

// Class structures 4, 9 and 7 of one kind and one of another: 9 and the other kept.
TEST_F(CatalogueHorairesPRV, StructuresDUnMemeGenreLaPlusGrandeGardee) {
  const uint32_t service = Service([](TypeServicePrevisionnel& s) {
    s.EstPere = true;
    s.DureeClasse = Heures(2);
  });
  std::vector<uint32_t> structures;
  while (structures.size() < 10)
    structures.push_back(Article(*B().FStructureClassePrev, [&](TypeStructureClassePrev& s) {
      s.GenreDuree = G::gdpClasse;
      s.NombreStructures = 1;
    }));
  // The numbers 4, 9 and 7 are written out below, which holds only if the articles are numbered
  // from 1 in order of creation. The assertion stops the test here if that changes, rather than
  // let it link the wrong rows.
  ASSERT_EQ(structures[3], 4u);
  // The second structure is moved to the reduced kind, so it is alone of its kind and must survive
  // although its number is lower than the one kept among the class structures.
  TypeStructureClassePrev reduite = B().FStructureClassePrev->Get(structures[1]);
  reduite.GenreDuree = G::gdpReduite;
  B().FStructureClassePrev->ModifierArticle(structures[1], reduite);
  // The greatest number is linked neither first nor last. A check that kept the first or the last
  // link instead of the greatest structure would fail here.
  for (const uint32_t s : {4u, 9u, 7u, structures[1]})
    Article(*B().FRelationStructureServiceClassePrev, [&](TypeRelationStructureServiceClassePrev& r) {
      r.NumeroStructure = s;
      r.NumeroService = service;
    });
  EXPECT_EQ(Un<TVerificateurStructurePrevServicePrevisionnel>(B().FServicePrevisionnel, service, Avec),
            (L{Num("Trop de structures prev pour service previsionnel ", service),
               Num("Correction StructurePrev du ServicePrevisionnel ", service)}));
  // The surplus structures are themselves deleted, not merely unlinked from the service.
  EXPECT_FALSE(B().FStructureClassePrev->Existe(4));
  EXPECT_FALSE(B().FStructureClassePrev->Existe(7));
  EXPECT_TRUE(B().FStructureClassePrev->Existe(9));
  EXPECT_TRUE(B().FStructureClassePrev->Existe(structures[1]));
}

// The children's count is written into the table itself; a father loses its forecast course; a service that must
// have a forecast course is given one.
TEST_F(CatalogueHorairesPRV, NombreDeFilsCoursDuPereEtCoursDuService) {
  const uint32_t pere = Service([](TypeServicePrevisionnel& s) {
    s.EstPere = true;
    // Three children are announced while one link is made below, so the corrected count must be 1,
    // the number of links.
    s.NombreDeFils = 3;
  });
  const uint32_t fils = Service([&](TypeServicePrevisionnel& s) {
    s.EstPere = false;
    s.NumeroServicePere = pere;
    // The class duration is what this child has of its own, and it has no forecast course yet; the
    // third check of this test relies on both. Its father and link are also set, so it serves as
    // the one child counted in the first check.
    s.DureeClasse = Heures(1);
  });
  Lier(pere, fils);
  EXPECT_EQ(Un<TVerificateurCoherenceNombreDeFilsDuServicePrevisionnel>(B().FServicePrevisionnel, pere, Avec),
            (L{Num("Nombre de fils incohérent pour le ServicePrevisionnel ", pere),
               Num("Correction NombreFils pour le ServicePrevisionnel ", pere)}));
  EXPECT_EQ(S(pere).NombreDeFils, 1u);

  const uint32_t coursDuPere =
      Article(*B().FCoursPrevisionnel, [&](TypeCoursPrevisionnel& c) { c.NumeroServicePrev = pere; });
  EXPECT_EQ(Un<TVerificateurCoherencetDuServicePrevisionnelPere>(B().FServicePrevisionnel, pere, Avec),
            (L{Num("Incohérence du ServicePrevisionnel père ", pere),
               Num("Correction pour le ServicePrevisionnel père ", pere)}));
  EXPECT_FALSE(B().FCoursPrevisionnel->Existe(coursDuPere));

  EXPECT_EQ(Un<TVerificateurCoursPrevisionnelDuServicePrevisionnel>(B().FServicePrevisionnel, fils, Avec),
            (L{Num("Incohérence, pas de CoursPrevisionnel pour le ServicePrevisionnel ", fils),
               Num("Correction ajout CoursPrevisionnel pour le ServicePrevisionnel ", fils)}));
  EXPECT_NE(B().FRequetesPrevisionnels->NumeroCoursPrevisionnelDeServicePrev(fils), 0u);
  // Without the services nothing is created: the second pass cannot delete the service either.
  const uint32_t autre = Service([&](TypeServicePrevisionnel& s) {
    s.EstPere = false;
    s.NumeroServicePere = pere;
    s.DureeReduite = Heures(1);
  });
  L lignes;
  // The lines are carried out of the lambda by assignment, so they are compared once the services
  // are back. Four are expected: the fault and the attempted creation on the first pass, then the
  // fault again and the refused deletion on the second.
  SansServices(
      [&] { lignes = Un<TVerificateurCoursPrevisionnelDuServicePrevisionnel>(B().FServicePrevisionnel, autre, Avec); });
  EXPECT_EQ(lignes, (L{Num("Incohérence, pas de CoursPrevisionnel pour le ServicePrevisionnel ", autre),
                       Num("Correction ajout CoursPrevisionnel pour le ServicePrevisionnel ", autre),
                       Num("Incohérence, pas de CoursPrevisionnel pour le ServicePrevisionnel ", autre),
                       "Suppression impossible pour le ServicePrevisionnel numero " + std::to_string(autre)}));
  EXPECT_TRUE(B().FServicePrevisionnel->Existe(autre));
}

// --- level structures ---

struct StructuresPRV : CatalogueHorairesPRV {
  uint32_t Discipline = F.Creer("TXiDiscipline");
  uint32_t Mef = F.Creer("TXiMEF");
  // A subject-MEF relation on the fixture's MEF, subject and discipline. Two calls give two
  // distinct relations that differ only by their duration, which is how one structure gets an
  // agreeing and a disagreeing link.
  uint32_t Relation(TypeDuree ADureeClasse) {
    return Article(*B().FRelationMatiereMEF, [&](TypeRelationMatiereMEF& r) {
      r.NumeroMEF = Mef;
      r.NumeroMatiere = Matiere;
      r.NumeroDiscipline = Discipline;
      r.DureeClasseEtablissement = ADureeClasse;
    });
  }
  // A valid structure of the subject (its key told apart by its discipline).
  uint32_t Structure(uint32_t AClasses, uint32_t AGroupes, TypeDuree ADuree = Heures(2)) {
    // The row is created first and filled in afterwards. The expectation on ModifierArticle makes
    // a refused change visible here instead of leaving the test to run on a half-filled structure.
    const uint32_t n = F.Creer("TXiStructurePRV");
    TypeStructurePRV s = B().FStructurePRV->Get(n);
    s.NumeroMatiere = Matiere;
    s.NumeroDiscipline = F.Creer("TXiDiscipline");
    s.NombreClasses = AClasses;
    s.NombreGroupes = AGroupes;
    s.GenreDuree = G::gdpClasse;
    s.DureeMEF = ADuree;
    EXPECT_TRUE(B().FStructurePRV->ModifierArticle(n, s));
    return n;
  }
  uint32_t Lien(uint32_t AStructure, uint32_t ARelation) {
    return Article(*B().FRelationStructureMatiereMEF, [&](TypeRelationStructureMatiereMEF& l) {
      l.NumeroStructure = AStructure;
      l.NumeroRelationMatiereMEF = ARelation;
    });
  }
  uint32_t Discipl(uint32_t AStructure, uint32_t AIndice, TypeGenreStructure AGenre) {
    return Article(*B().FRelationDisciplineStructurePRV, [&](TypeRelationDisciplineStructurePRV& r) {
      r.NumeroStructure = AStructure;
      r.IndiceStructure = AIndice;
      r.GenreStructure = AGenre;
    });
  }
  // The (genre, position, discipline) of the structure's discipline relations.
  std::vector<std::string> Disciplines(uint32_t AStructure) {
    // Each relation becomes a text such as "0:2:1": genre 0, position 2, and 1 because its
    // discipline is the fixture's own. The lines are sorted, so the order in which the table lists
    // its rows plays no part in the comparison.
    std::vector<std::string> lignes;
    for (const uint32_t r : B().FRelationDisciplineStructurePRV->NumerosArticlesDeStructureNumero(AStructure)) {
      const TypeRelationDisciplineStructurePRV d = B().FRelationDisciplineStructurePRV->Get(r);
      lignes.push_back(std::to_string(static_cast<int>(d.GenreStructure)) + ":" + std::to_string(d.IndiceStructure) +
                       ":" + std::to_string(d.NumeroDiscipline == Discipline));
    }
    std::sort(lignes.begin(), lignes.end());
    return lignes;
  }
  // The double space and the one at the end belong to the text, as whole lines are compared. The
  // last test on it cuts off the final character to get the variant used when both genres are
  // wrong.
  static constexpr const char* Texte =
      "Le nombre de Relations DisciplineStructurePRV n'est pas cohérent  pour la StructurePRV ";
};

TEST_F(StructuresPRV, ClassesManquantesCreeesGroupesEnTropSupprimes) {
  using GS = TypeGenreStructure;
  const uint32_t classes = Structure(3, 0);
  Lien(classes, Relation(Heures(2)));
  // Position 1 exists already, without a discipline, and must stay so: "0:1:0". Positions 2 and 3
  // are created with the discipline of the subject-MEF relation attached just above, hence their
  // final 1. The structure's own discipline is another one, so it cannot be the source.
  Discipl(classes, 1, GS::GS_Classe);
  EXPECT_EQ(Un<TVerificateurCoherenceRelationsDisciplineDeStructurePRV>(B().FStructurePRV, classes, Avec),
            L{Num(Texte, classes)});
  EXPECT_EQ(Disciplines(classes), (L{"0:1:0", "0:2:1", "0:3:1"}));

  const uint32_t groupes = Structure(0, 1);
  // One group is announced and three positions exist. The surplus is taken from the end: position
  // 1 stays, 2 and 3 go.
  const uint32_t g1 = Discipl(groupes, 1, GS::GS_Groupe), g2 = Discipl(groupes, 2, GS::GS_Groupe),
                 g3 = Discipl(groupes, 3, GS::GS_Groupe);
  EXPECT_EQ(Un<TVerificateurCoherenceRelationsDisciplineDeStructurePRV>(B().FStructurePRV, groupes, Avec),
            L{Num(Texte, groupes)});
  EXPECT_TRUE(B().FRelationDisciplineStructurePRV->Existe(g1));
  EXPECT_FALSE(B().FRelationDisciplineStructurePRV->Existe(g2));
  EXPECT_FALSE(B().FRelationDisciplineStructurePRV->Existe(g3));

  // Both genres wrong: one line, the parent's, without the trailing blank.
  const uint32_t deux = Structure(1, 1);
  EXPECT_EQ(Un<TVerificateurCoherenceRelationsDisciplineDeStructurePRV>(B().FStructurePRV, deux, Sans),
            L{Num(std::string(Texte).substr(0, std::string(Texte).size() - 1), deux)});
}

TEST_F(StructuresPRV, DureesEnDesaccordDetachees) {
  const uint32_t structure = Structure(0, 0, Heures(2));
  // The structure lasts 2 hours; the first relation agrees with it and the second, of 3 hours,
  // does not.
  const uint32_t bon = Lien(structure, Relation(Heures(2))), mauvais = Lien(structure, Relation(Heures(3)));
  UniqueObjet<TOptionsVerification> sans(Creer<TOptionsVerification>(Sans, false));
  // The single check answers false and, run without correction, leaves the bad link in place; the
  // corrected check that follows needs it to be still there.
  EXPECT_FALSE(VerifierCoherenceDureeDesStructuresPRV(B(), sans.get()));
  EXPECT_EQ(Un<TVerificateurCoherenceDureeDeStructurePRV>(B().FStructurePRV, structure, Avec),
            (L{Num("DureeMEF incohérente avec MatiereMef pour la structurePRV ", structure),
               Num("Detachement/Suppression de la StructurePRV ", structure)}));
  EXPECT_EQ(B().FRelationStructureMatiereMEF->Get(bon).NumeroStructure, structure);
  // Either outcome is accepted: the link deleted, or moved to another structure. Existence is
  // tested first, so Get is reached only for a row that is still there.
  EXPECT_TRUE(!B().FRelationStructureMatiereMEF->Existe(mauvais) ||
              B().FRelationStructureMatiereMEF->Get(mauvais).NumeroStructure != structure);
  EXPECT_TRUE(VerifierCoherenceDureeDesStructuresPRV(B(), sans.get()));
}

// The level of a structure is one of its subject's MEFs'; a structure without a subject-MEF relation is given those of
// its level and subject, or deleted through its service when none is to be had.
TEST_F(StructuresPRV, NiveauEtRelationsAttachees) {
  const uint32_t niveau = F.Creer("TXiNiveau");
  TypeMEF mef = B().FMEF->Get(Mef);
  // This ties the chain that the level check follows: structure to subject, subject to its
  // relation, relation to MEF, MEF to level. The structure called conforme passes before any link
  // to the relation has been made, so the check goes by the subject and not by the links.
  mef.NumeroNiveau = niveau;
  B().FMEF->ModifierArticle(Mef, mef);
  const uint32_t relation = Relation(Heures(2));
  TypeRelationMatiereMEF r = B().FRelationMatiereMEF->Get(relation);
  r.ModaliteDElection = TypeModaliteDElection::Normale;
  B().FRelationMatiereMEF->ModifierArticle(relation, r);
  const uint32_t conforme = Structure(0, 0);
  TypeStructurePRV s = B().FStructurePRV->Get(conforme);
  s.NumeroNiveau = niveau;
  s.Modalite = TypeModaliteDElection::Normale;
  B().FStructurePRV->ModifierArticle(conforme, s);
  EXPECT_EQ(Un<TVerificateurCoherenceNiveauDeStructurePRV>(B().FStructurePRV, conforme, Sans), L{});
  const uint32_t autreNiveau = F.Creer("TXiNiveau");
  const uint32_t horsNiveau = Structure(0, 0);
  s = B().FStructurePRV->Get(horsNiveau);
  s.NumeroNiveau = autreNiveau;
  B().FStructurePRV->ModifierArticle(horsNiveau, s);
  EXPECT_EQ(Un<TVerificateurCoherenceNiveauDeStructurePRV>(B().FStructurePRV, horsNiveau, Avec),
            (L{Num("Cohérence niveau incorrecte  pour la StructurePRV ", horsNiveau),
               Std(MsgSuppressionArticleEffectuee, "TXiStructurePRV", horsNiveau)}));
  EXPECT_FALSE(B().FStructurePRV->Existe(horsNiveau));

  // The relation of its level, subject and modality is attached.
  EXPECT_EQ(Un<TVerificateurRelationsStructureMatiereMEFDeStrcuturePrevisionnelle>(B().FStructurePRV, conforme, Avec),
            (L{Num("Aucune RelationMatiereMEF n'est attachée à la structure prévisionnelle ", conforme),
               Num("Création relation pour la StructurePRV ", conforme)}));
  EXPECT_EQ(B().FRelationStructureMatiereMEF->NumerosArticlesDeStructureNumero(conforme).size(), 1u);
  // One of another modality has none to be given: deleted through the service on the second pass.
  const uint32_t autreModalite = Structure(0, 0);
  s = B().FStructurePRV->Get(autreModalite);
  s.NumeroNiveau = niveau;
  // Level and subject both match the existing relation and only the modality differs, so this
  // shows that the modality alone is enough to leave the structure without a relation.
  s.Modalite = TypeModaliteDElection::Facultative;
  B().FStructurePRV->ModifierArticle(autreModalite, s);
  const std::string aucune =
      Num("Aucune RelationMatiereMEF n'est attachée à la structure prévisionnelle ", autreModalite);
  // The fault appears twice because the first pass creates nothing that fits. The second pass
  // finds it again and deletes the structure.
  EXPECT_EQ(
      Un<TVerificateurRelationsStructureMatiereMEFDeStrcuturePrevisionnelle>(B().FStructurePRV, autreModalite, Avec),
      (L{aucune, Num("Création relation pour la StructurePRV ", autreModalite), aucune,
         "Suppression de la StructurePRV numero " + std::to_string(autreModalite)}));
  EXPECT_FALSE(B().FStructurePRV->Existe(autreModalite));
}

// --- the load's steps ---

// The server's corrections of a load, with the verifiers' steps registered in front of the others.
struct ChargementPRV : StructuresPRV {
  // Held as a member so that the steps are registered before the test body runs and stay so for
  // every load it makes.
  test::TEtapesVerificationsEnregistrees Enregistrees;
  bool Charger(const TypeVersion& AVersion) { return test::ChargerAVersion(B(), Base.Rang(), AVersion); }
};

// A father's forecast course goes in a 15 base below 15.0.1.2.
TEST_F(ChargementPRV, CoursDuPereSous15012) {
  using test::VersionZYV;
  const uint32_t pere = Service([](TypeServicePrevisionnel& s) { s.EstPere = true; });
  const uint32_t cours =
      Article(*B().FCoursPrevisionnel, [&](TypeCoursPrevisionnel& c) { c.NumeroServicePrev = pere; });
  EXPECT_TRUE(Charger(VersionZYV(15, 0, 1, 2)));
  EXPECT_TRUE(B().FCoursPrevisionnel->Existe(cours));
  EXPECT_TRUE(Charger(VersionZYV(15, 0, 1, 1)));
  EXPECT_FALSE(B().FCoursPrevisionnel->Existe(cours));
}

// A child that must have an alignment gets one below 15.0.1.3.
TEST_F(ChargementPRV, AlignementDuFilsSous15013) {
  using test::VersionZYV;
  const uint32_t pere = Service([](TypeServicePrevisionnel& s) { s.EstPere = true; });
  const uint32_t fils = Service([&](TypeServicePrevisionnel& s) {
    s.EstPere = false;
    s.NumeroServicePere = pere;
    s.DureeClasse = Heures(2);
  });
  Lier(pere, fils);
  EXPECT_TRUE(Charger(VersionZYV(15, 0, 1, 3)));
  EXPECT_EQ(S(fils).NumeroAlignementMatiere, 0u);
  // False means that something had to be repaired, even though the repair succeeded. The same call
  // just after answers true, as the child now has its alignment.
  EXPECT_FALSE(CorrigerAlignementInexistantPourFils(B())) << "the single check reports its repair";
  EXPECT_NE(S(fils).NumeroAlignementMatiere, 0u);
  EXPECT_TRUE(CorrigerAlignementInexistantPourFils(B()));
  // The first child is already repaired, so a second one without an alignment is needed to see the
  // load below the bound do its work. It has a reduced duration instead of a class one, and gets
  // an alignment as well.
  const uint32_t autre = Service([&](TypeServicePrevisionnel& s) {
    s.EstPere = false;
    s.NumeroServicePere = pere;
    s.DureeReduite = Heures(1);
  });
  Lier(pere, autre);
  EXPECT_TRUE(Charger(VersionZYV(15, 0, 1, 2)));
  EXPECT_NE(S(autre).NumeroAlignementMatiere, 0u);
}

// The structures' durations below 16.0.3.5.
TEST_F(ChargementPRV, DureesDesStructuresSous16035) {
  using test::VersionZYV;
  const uint32_t structure = Structure(0, 0, Heures(2));
  const uint32_t mauvais = Lien(structure, Relation(Heures(3)));
  EXPECT_TRUE(Charger(VersionZYV(16, 0, 3, 5)));
  EXPECT_EQ(B().FRelationStructureMatiereMEF->Get(mauvais).NumeroStructure, structure);
  EXPECT_TRUE(Charger(VersionZYV(16, 0, 3, 4)));
  EXPECT_TRUE(!B().FRelationStructureMatiereMEF->Existe(mauvais) ||
              B().FRelationStructureMatiereMEF->Get(mauvais).NumeroStructure != structure);
}

}  // namespace NV_FICHIER
}  // namespace nv
