// Classes over a current timetable base: look-up by name and national division (the linked division's
// name wins over the class's own), partitions in name order, the classes of a level (all for 0), the
// sizes (a missing class raises, an entered 0 gives the pupils counted), the texts of durations (55-
// minute places: 3 places as a duration text, 12 as "11"), of half-days ("*" for 8), of shortened days
// (the start label of the place, counted from the end of the day at the latest) and the summaries of
// the current class's constraints.
#include "engine/domain/classes.h"

#include <gtest/gtest.h>

#include "engine/domain/effectifs.h"
#include "engine/domain/outil_duree.h"
#include "engine/domain/support/base_zyv_courante.h"
#include "model/params/parametres_configuration.h"
#include "model/params/parametres_libelle.h"
#include "model/shared/table_drv_contraintes.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_conseils.h"
#include "model/timetable/table_zyv_partie_de_classe.h"

namespace nv::test {
namespace NV_FICHIER {

using G = TypeGenreRessource;
using modele::TClasse;

// Gives three classes whose values differ on purpose: 5A has no entered size and 5B has 28, and
// only 5A is at level 1. The base is not assumed to hold only these, so the tests compare totals
// with the table's own count. The tables keep a current record, which many of the functions tested
// read or move.
class Classes : public ::testing::Test {
 protected:
  Classes() {
    A = Classe("5A", 0, 1);
    Bc = Classe("5B", 28, 2);
    C = Classe("4C", 0, 2);
  }
  uint32_t Classe(const char* ANom, uint32_t AEffectif, uint32_t ANiveau) {
    return B.Article(*B->FClasse, [&](TypeClasse& c) {
      c.Nom = ANom;
      c.Effectif = AEffectif;
      c.NumeroNiveau = ANiveau;
    });
  }
  // Durations are fractions of a day, hence the division by 1440 minutes. The decimal point
  // matters: an integer division would give 0 for any length under a day.
  void MinutesParPlace(int AMinutes) { B.Grille()->InitialiserDureeSequence(TypeDuree::Create(AMinutes / 1440.0)); }

  TBaseZyvCourante B;
  uint32_t A = 0, Bc = 0, C = 0;
};

TEST_F(Classes, LookUpByNameAndPositioning) {
  // Starts at a value that no look-up here should leave in place, so the 0 expected after a failed
  // search proves that the function writes its output even then.
  uint32_t numero = 99;
  EXPECT_TRUE(TClasse::ClasseDeNomExiste(TypeChaineCourte16("5B"), numero));
  EXPECT_EQ(numero, Bc);
  EXPECT_FALSE(TClasse::ClasseDeNomExiste(TypeChaineCourte16("6Z"), numero));
  EXPECT_EQ(numero, 0u);

  // Puts the table on a known record first; otherwise the check that a failed search does not move
  // it would have nothing to compare with.
  B->FClasse->AccederParNumero(A);
  EXPECT_FALSE(AccederClasseDeNom(TypeChaineCourte16("6Z")));
  EXPECT_EQ(B->FClasse->NumArticleCourant(), A) << "nothing found: the table stays";
  EXPECT_TRUE(AccederClasseDeNom(TypeChaineCourte16("4C")));
  EXPECT_EQ(B->FClasse->NumArticleCourant(), C);
  // Reads the current record, so it depends on the successful move to 4C just above.
  EXPECT_EQ(StrNomClasseCourante(), "4C");
  EXPECT_EQ(NombreClasses(), B->FClasse->NombreArticles());
}

TEST_F(Classes, NationalDivisions) {
  const uint32_t division = B.Article(*B->FDivisionGEP, [](TypeDivisionGEP& d) { d.Nom = "DIV-4"; });
  // The record is read, changed and written back; changing the local variable alone would leave
  // the table as it was.
  TypeClasse liee = B->FClasse->Get(Bc);
  liee.NumeroDivisionGEP = division;
  // The class gets a link and a different name of its own, so that the result shows which one
  // wins.
  liee.NomDivisionGEP = "AUTRE";
  B->FClasse->ModifierArticle(Bc, liee);
  TypeClasse propre = B->FClasse->Get(C);
  propre.NomDivisionGEP = "PROPRE";
  B->FClasse->ModifierArticle(C, propre);

  EXPECT_EQ(TClasse::StrNomDivisionGEP(B->FClasse->Get(Bc)), "DIV-4");
  EXPECT_EQ(TClasse::StrNomDivisionGEP(B->FClasse->Get(C)), "PROPRE");
  EXPECT_EQ(TClasse::DeDivisionGEP(division), Bc);
  // No class is linked to this number, and the answer is 0, not an exception.
  EXPECT_EQ(TClasse::DeDivisionGEP(division + 50), 0u);
  EXPECT_TRUE(AccederClasseParDivisionGEP(division));
  EXPECT_EQ(B->FClasse->NumArticleCourant(), Bc);

  // The previous look-up left the table on 5B. Going back to 5A lets the test show that the
  // existence check scans the classes without moving the current one, and that the comparison is
  // case-sensitive.
  B->FClasse->AccederParNumero(A);
  EXPECT_TRUE(ExisteClasseDeNomDivisionGEP(TypeChaineCourte16("PROPRE")));
  EXPECT_FALSE(ExisteClasseDeNomDivisionGEP(TypeChaineCourte16("propre")));
  EXPECT_EQ(B->FClasse->NumArticleCourant(), A);
  // Unlike the existence check, this one looks at the current class alone: it fails on 5A and
  // succeeds once the table is on 4C.
  EXPECT_FALSE(ClasseCouranteDeNomDivisionGEP(TypeChaineCourte16("PROPRE")));
  B->FClasse->AccederParNumero(C);
  EXPECT_TRUE(ClasseCouranteDeNomDivisionGEP(TypeChaineCourte16("PROPRE")));
}

TEST_F(Classes, PartitionsInNameOrderAndClassesOfALevel) {
  auto partition = [&](uint32_t AClasse, const char* ANom) {
    return B.Article(*B->FPartition, [&](TypePartition& p) {
      p.NumeroClasse = AClasse;
      p.Nom = ANom;
    });
  };
  // Zeta is created before Alpha, so a list in creation order would differ from the expected one
  // and fail.
  const uint32_t z = partition(A, "Zeta"), b = partition(Bc, "Beta"), a = partition(A, "Alpha");
  EXPECT_EQ(TClasse::ListePartitions(A), (TCardinalDynArray{a, z}));
  EXPECT_EQ(TClasse::ListePartitions(Bc), (TCardinalDynArray{b}));
  EXPECT_TRUE(TClasse::ListePartitions(C).empty());

  EXPECT_EQ(TClasse::EnsembleClassesDuNiveau(2).ToArray(), (TCardinalDynArray{Bc, C}));
  EXPECT_TRUE(TClasse::EnsembleClassesDuNiveau(7).ToArray().empty());
  // Level 0 stands for no filter. The size is compared with the table and the three classes are
  // looked up, instead of fixing a full list that would depend on what the base contains.
  const TCardinalDynArray toutes = TClasse::EnsembleClassesDuNiveau(0).ToArray();
  EXPECT_EQ(toutes.size(), B->FClasse->NombreArticles());
  for (uint32_t classe : {A, Bc, C}) EXPECT_TRUE(TClasse::EnsembleClassesDuNiveau(0).Contains(classe));

  B.Partie(A);
  B.Partie(A);
  EXPECT_EQ(TClasse::NombreParties(A), 2u);
  EXPECT_EQ(TClasse::NombreParties(C), 0u);
}

TEST_F(Classes, SizesAndMissingClass) {
  B->FParametresConfiguration->SetGestionParEleves(true);
  // Three pupils for a class with no entered size, then one for 5B, which has 28 entered. The
  // retained size is therefore 3 for the first, but 28 and not 1 for the second.
  for (uint32_t eleve = 1; eleve <= 3; ++eleve) B.Membre(G::Classe, A, eleve);
  B.Membre(G::Classe, Bc, 9);
  // The size table is created and computed after the members are added, so that they are counted.
  // It must be released at the end of the test.
  CreerTableEffectifs();
  RecalculerEffectifs();
  EXPECT_EQ(TClasse::EffectifSaisi(A), 0u);
  EXPECT_EQ(TClasse::NombreEleves(A), 3u);
  EXPECT_EQ(TClasse::EffectifRetenu(A), 3u) << "entered 0: the pupils counted";
  EXPECT_EQ(TClasse::EffectifRetenu(Bc), 28u);
  // An unknown class raises an exception, so it cannot be confused with 5A, whose entered size
  // really is 0.
  EXPECT_THROW(TClasse::EffectifSaisi(C + 100), EExceptionArticleInexistant);
  EXPECT_THROW(TClasse::EffectifRetenu(C + 100), EExceptionArticleInexistant);
  LibererTableEffectifs();
}

TEST_F(Classes, DurationOfPlaces) {
  MinutesParPlace(55);
  EXPECT_EQ(StrDureePlaces(0), "*");
  // 12 places of 55 minutes make 660 minutes, exactly 11 hours, hence a plain number. 3 places
  // make 165 minutes, or 2 h 45, which needs the duration text and must not be cut down to "2".
  EXPECT_EQ(StrDureePlaces(12), "11");
  EXPECT_EQ(StrDureePlaces(3), TOutilDuree::DureeEnChaine(TypeDuree::Create(165.0 / 1440)));
  EXPECT_NE(StrDureePlaces(3), "2");
  MinutesParPlace(60);
  EXPECT_EQ(StrDureePlaces(3), "3");
}

TEST_F(Classes, HalfDaysAndShortenedDays) {
  // Here 8 means no limit and 0 is a real value, the opposite of the durations of places, where 0
  // gives the star.
  EXPECT_EQ(StrNombreDemiJournees(8), "*");
  EXPECT_EQ(StrNombreDemiJournees(0), "0");
  EXPECT_EQ(StrNombreDemiJournees(5), "5");

  // The labels must be initialised before they are read, both here and by the texts under test.
  B->FParametresLibelle->Initialiser();
  const uint32_t parJour = B.Grille()->PlacesParJour();
  const std::string debut3 = B->FParametresLibelle->StrHeureLibelle(TypePositionPlage::H_Debut, 3);
  const std::string debutFin = B->FParametresLibelle->StrHeureLibelle(TypePositionPlage::H_Debut, parJour - 3);
  // Empty or identical labels would let the comparisons below pass without telling the start of
  // the day from its end, so the test stops if that happens.
  ASSERT_FALSE(debut3.empty());
  ASSERT_NE(debut3, debutFin);
  // The same 3 places are read from either end: from the start the label is that of place 3, from
  // the end that of the places per day less 3. Zero days or zero places means no constraint and
  // gives the star.
  EXPECT_EQ(StrJoursEcourtes(2, 3, true), "2>=" + debut3);
  EXPECT_EQ(StrJoursEcourtes(2, 3, false), "2<=" + debutFin);
  EXPECT_EQ(StrJoursEcourtes(0, 3, true), "*");
  EXPECT_EQ(StrJoursEcourtes(2, 0, false), "*");
}

TEST_F(Classes, SummariesOfTheCurrentClass) {
  // With places of one hour, a maximum of 7 places reads directly as "7" in the summary.
  MinutesParPlace(60);
  B->FParametresLibelle->Initialiser();
  // Mixes real limits with the values that mean none, 0 for hours and 8 for half-days, so that the
  // summaries show both a number and a star.
  const uint32_t contraintes = B.Article(*B->FContraintesClasse, [](TypeContraintesClasse& c) {
    c.MaxHeuresParJour = 7;
    c.MaxHeuresMatin = 4;
    c.MaxHeuresApresMidi = 0;
    c.MaxMatinsTravailles = 8;
    c.MaxApresMidisTravailles = 3;
    c.JoursEcourtesAuPlusTotGarantis = 0;
    c.NombreHeuresEcourteesAuPlusTot = 2;
    c.JoursEcourtesAuPlusTardGarantis = 1;
    c.NombreHeuresEcourteesAuPlusTard = 2;
  });
  TypeClasse classe = B->FClasse->Get(A);
  classe.NumeroContraintes = contraintes;
  classe.Infos = "infos";
  B->FClasse->ModifierArticle(A, classe);
  // The summaries take no class number and read the current record, so the table must be placed on
  // 5A after its constraints are written.
  B->FClasse->AccederParNumero(A);

  EXPECT_EQ(StrMaxHeuresClasseCourante(), "7-4-*");
  EXPECT_EQ(StrMaxDemiJourneesClasseCourante(), "*-3");
  const std::string fin =
      B->FParametresLibelle->StrHeureLibelle(TypePositionPlage::H_Debut, B.Grille()->PlacesParJour() - 2);
  // The early side guarantees 0 days and so gives the star despite its 2 hours. The late side has
  // 1 day and 2 places, counted back from the end of the day.
  EXPECT_EQ(StrJoursEcourtesClasseCourante(), "*-1<=" + fin);
  EXPECT_EQ(StrInfosClasseCourante(), "infos");
  EXPECT_TRUE(ClasseCouranteDuCalendrier(0));
}

}  // namespace NV_FICHIER
}  // namespace nv::test
