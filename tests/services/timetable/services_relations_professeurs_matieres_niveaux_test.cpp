// The subjects and the levels a teacher teaches on a product base with the product's local proxy list: the default
// levels of a new teacher (every predefined level once, order 2, not by hand; none for the reserved
// teachers nor for levels of the user; a second run and a relation set by hand left as they are; a number
// of no teacher refused before anything is written), creations, field changes with no check but the
// relation's existence, and the arrays reporting their failures; the main subjects recomputed from the
// forecast loads (every subject at the largest load main on a tie, a smaller one not main, a relation set
// by hand left alone, a teacher wished by no position left with no automatic main subject).
#include "services/timetable/services_relations_professeurs_matieres_niveaux.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/domain/support/base_zyv_courante.h"
#include "kernel/support/proxies_fixtures.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_niveau.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/table_zyv_alignement_previsionnel.h"
#include "model/timetable/table_zyv_professeur_previsionnel.h"
#include "model/timetable/table_zyv_relations_professeur.h"
#include "net/services/proxies_services_locaux.h"
#include "services/shared/resultats_services.h"

namespace nv::test {
namespace NV_FICHIER {

using O = TypeOptionOperationTableau;
using ON = TypeOrigineCreationNiveau;

// Drives the teacher-level relations through the service taken from a local proxy list, then reads
// the tables of the same base directly to see what was written. SetUp builds the list over the
// base, takes the service from it, and writes one teacher and three levels: two of predefined
// origin, one of user origin. Relation writes through the service, so its checks apply, while
// NiveauxPredefinis and NiveauxDe read what the base holds. GoogleTest makes a new fixture object
// for each test, so the numbers kept in its members are set anew each time.
class RelationsProfNiveau : public ::testing::Test {
 protected:
  void SetUp() override {
    Liste.reset(Creer<TProxiesServicesLocauxZYV>(static_cast<TBaseXi*>(B.operator->()), nullptr));
    Service = ServiceDeListe<IServiceRelationProfNiveau>(Liste.get());
    Prof = B.Article(*B->FProfesseur, [](TypeProfesseur& p) { p.Nom = "REEL"; });
    // The origin, not the label, decides whether a level is predefined, so the third level differs
    // from the first two in the way that matters to the default run.
    Sixieme = Niveau("6EME", ON::OCN_Pre_6EME);
    Seconde = Niveau("2NDE", ON::OCN_Pre_2ND);
    DuUtilisateur = Niveau("BTS", ON::OCN_Utilisateur);
  }
  uint32_t Niveau(const std::string& ALibelle, ON AOrigine) {
    return B.Article(*B->FNiveau, [&](TypeNiveau& n) {
      n.Libelle = ALibelle;
      n.OrigineCreation = AOrigine;
    });
  }
  // The predefined levels of the base, however many it had before the fixture's.
  std::vector<uint32_t> NiveauxPredefinis() {
    std::vector<uint32_t> numeros;
    // Every origin other than OCN_Utilisateur counts as predefined: Sixieme and Seconde pass this
    // filter, DuUtilisateur does not.
    for (uint32_t n : B->FNiveau->NumerosArticles())
      if (B->FNiveau->Get(n).OrigineCreation != ON::OCN_Utilisateur) numeros.push_back(n);
    return numeros;
  }
  std::vector<uint32_t> NiveauxDe(uint32_t AProf) {
    std::vector<uint32_t> niveaux;
    for (uint32_t r : B->FRelationProfNiveau->NumerosArticlesDeProfNumero(AProf))
      niveaux.push_back(B->FRelationProfNiveau->Get(r).NumeroNiveau);
    // Sorted so that a comparison does not depend on the order of the relations. Duplicates are
    // kept, so a level given twice makes the list differ from the expected one.
    std::sort(niveaux.begin(), niveaux.end());
    return niveaux;
  }
  uint32_t Relation(uint32_t AProf, uint32_t ANiveau, uint32_t AOrdre, bool AManuelle) {
    uint32_t numero = 0;
    Service->Creer(AProf, ANiveau, AOrdre, AManuelle, numero);
    return numero;
  }

  // Declared first because the list is built over it and the service comes from the list. Members
  // are destroyed in reverse order, so the service reference goes first, then the list, then the
  // base.
  TBaseZyvCourante B;
  UniqueObjet<TProxiesServicesLocauxZYV> Liste;
  IPtr<IServiceRelationProfNiveau> Service;
  uint32_t Prof = 0;
  uint32_t Sixieme = 0;
  uint32_t Seconde = 0;
  uint32_t DuUtilisateur = 0;
};

TEST_F(RelationsProfNiveau, ANewTeacherGetsEveryPredefinedLevelAtTheDefaultOrder) {
  Service->CreerDefautDuProfesseur(Prof);
  // Read from the base rather than written as constants, since the base may hold predefined levels
  // besides the two of the fixture.
  std::vector<uint32_t> attendus = NiveauxPredefinis();
  std::sort(attendus.begin(), attendus.end());
  ASSERT_EQ(NiveauxDe(Prof), attendus);
  // These three lines check the expected list itself: without them, a wrong filter in
  // NiveauxPredefinis that matched the same mistake in the service would go unseen.
  EXPECT_NE(std::find(attendus.begin(), attendus.end(), Sixieme), attendus.end());
  EXPECT_NE(std::find(attendus.begin(), attendus.end(), Seconde), attendus.end());
  EXPECT_EQ(std::find(attendus.begin(), attendus.end(), DuUtilisateur), attendus.end());
  for (uint32_t r : B->FRelationProfNiveau->NumerosArticlesDeProfNumero(Prof)) {
    const TypeRelationProfNiveau relation = B->FRelationProfNiveau->Get(r);
    EXPECT_EQ(relation.Ordre, 2u);
    // The literal 2 and the table's own default are both compared, so a changed default is noticed
    // even when the service and OrdreParDefaut still agree.
    EXPECT_EQ(relation.Ordre, TRelationProfNiveau::OrdreParDefaut());
    EXPECT_FALSE(relation.CreationManuelle);
  }
}

TEST_F(RelationsProfNiveau, ASecondRunAndARelationSetByHandAreLeftAsTheyAre) {
  // Order 5 and the hand flag both differ from what the default run writes (2 and false), so an
  // overwritten relation would show.
  const uint32_t parMain = Relation(Prof, Sixieme, 5, true);
  Service->ModifierNombreMaxClasses(parMain, 3);
  Service->CreerDefautDuProfesseur(Prof);
  const size_t apresPremier = B->FRelationProfNiveau->NumerosArticlesDeProfNumero(Prof).size();
  // The relation set by hand stands for its level and counts in the total. With only Sixieme and
  // Seconde predefined, the run would add one relation, for Seconde, and the total would be 2, not
  // 3.
  EXPECT_EQ(apresPremier, NiveauxPredefinis().size());
  Service->CreerDefautDuProfesseur(Prof);
  EXPECT_EQ(B->FRelationProfNiveau->NumerosArticlesDeProfNumero(Prof).size(), apresPremier);
  const TypeRelationProfNiveau gardee = B->FRelationProfNiveau->Get(parMain);
  EXPECT_EQ(gardee.Ordre, 5u);
  EXPECT_EQ(gardee.NombreMaxClasses, 3u);
  EXPECT_TRUE(gardee.CreationManuelle);
}

TEST_F(RelationsProfNiveau, TheReservedTeachersGetNoDefaultLevel) {
  const uint32_t vide = B.Article(*B->FProfesseur, [](TypeProfesseur& p) { p.Nom = "VIDE"; });
  const uint32_t nonDesigne = B.Article(*B->FProfesseur, [](TypeProfesseur& p) { p.Nom = "NON DESIGNE"; });
  // The numbers must be registered on the table before the run: up to here both records are
  // created just like the fixture's ordinary teacher.
  B->FProfesseur->SetNumeroArticleVide(vide);
  B->FProfesseur->SetNumeroProfesseurNonDesigne(nonDesigne);
  for (uint32_t reserve : {vide, nonDesigne}) {
    SCOPED_TRACE(reserve);
    Service->CreerDefautDuProfesseur(reserve);
    EXPECT_TRUE(NiveauxDe(reserve).empty());
  }
}

TEST_F(RelationsProfNiveau, ANumberOfNoTeacherIsRefusedBeforeAnythingIsWritten) {
  // Counted over the whole table and not per teacher, so a relation written under 0, 99999 or any
  // other number would change it.
  const size_t avant = B->FRelationProfNiveau->NumerosArticles().size();
  for (uint32_t numero : {0u, 99999u}) {
    SCOPED_TRACE(numero);
    EXPECT_THROW(Service->CreerDefautDuProfesseur(numero), EExceptionArticleInexistant);
  }
  EXPECT_EQ(B->FRelationProfNiveau->NumerosArticles().size(), avant);
}

TEST_F(RelationsProfNiveau, CreationWritesTheGivenValuesAndAPairIsUnique) {
  const uint32_t r = Relation(Prof, Seconde, 4, true);
  const TypeRelationProfNiveau relation = B->FRelationProfNiveau->Get(r);
  EXPECT_EQ(relation.NumeroProf, Prof);
  EXPECT_EQ(relation.NumeroNiveau, Seconde);
  EXPECT_EQ(relation.Ordre, 4u);
  EXPECT_TRUE(relation.CreationManuelle);
  uint32_t numero = 0;
  // The order and the flag differ from those of the first relation, so the teacher and level alone
  // cause the refusal. The type of the exception is left open, and the count that follows shows
  // that no second record stayed.
  EXPECT_ANY_THROW(Service->Creer(Prof, Seconde, 1, false, numero));
  EXPECT_EQ(B->FRelationProfNiveau->NumerosArticlesDeProfNumero(Prof).size(), 1u);
}

TEST_F(RelationsProfNiveau, FieldChangesNeedOnlyTheRelation) {
  const uint32_t r = Relation(Prof, Sixieme, 2, false);
  // Pairs a change with the check that reads it back. The values written (7, 9 and true) are not
  // those given at creation (order 2, flag false), so a setter that wrote nothing to those two
  // fields would fail.
  struct Cas {
    const char* Nom;
    std::function<void(uint32_t)> Changer;
    std::function<bool(const TypeRelationProfNiveau&)> Verifier;
  };
  for (const Cas& cas : {
           Cas{"ModifierNombreMaxClasses", [&](uint32_t n) { Service->ModifierNombreMaxClasses(n, 7); },
               [](const TypeRelationProfNiveau& x) { return x.NombreMaxClasses == 7; }},
           Cas{"ModifierOrdre", [&](uint32_t n) { Service->ModifierOrdre(n, 9); },
               [](const TypeRelationProfNiveau& x) { return x.Ordre == 9; }},
           Cas{"ModifierCreationManuelle", [&](uint32_t n) { Service->ModifierCreationManuelle(n, true); },
               [](const TypeRelationProfNiveau& x) { return x.CreationManuelle; }},
       }) {
    SCOPED_TRACE(cas.Nom);
    cas.Changer(r);
    EXPECT_TRUE(cas.Verifier(B->FRelationProfNiveau->Get(r)));
    EXPECT_THROW(cas.Changer(99999), EExceptionArticleInexistant);
  }
}

TEST_F(RelationsProfNiveau, ArraysReportTheirFailures) {
  const uint32_t a = Relation(Prof, Sixieme, 2, false);
  const uint32_t b = Relation(Prof, Seconde, 2, false);
  // The dead number stands between two live ones: b can only be changed if the operation goes on
  // after the failure.
  IPtr<IResultat> r = Service->ModifierCreationManuelleTableau({a, 99999, b}, true, O::OOT_ContinuerSiErreur);
  // A fatal check, because the result is dereferenced on the lines below.
  ASSERT_TRUE(r);
  EXPECT_NE(ConversionDynamique<TResultatBaseModificationTableauPartielle>(r.get()), nullptr);
  EXPECT_EQ(Supports<IResultatOperationTableau>(r)->GetEchecs(), TCardinalDynArray{99999});
  EXPECT_TRUE(B->FRelationProfNiveau->Get(a).CreationManuelle);
  EXPECT_TRUE(B->FRelationProfNiveau->Get(b).CreationManuelle);

  // Deleting a first turns it into the dead number of the next array, which must report a alone
  // and still delete b.
  Service->Supprimer(a);
  r = Service->SupprimerTableau({b, a}, O::OOT_ContinuerSiErreur);
  ASSERT_TRUE(r);
  EXPECT_EQ(Supports<IResultatOperationTableau>(r)->GetEchecs(), TCardinalDynArray{a});
  EXPECT_TRUE(NiveauxDe(Prof).empty());
}

}  // namespace NV_FICHIER
}  // namespace nv::test

namespace nv::test {
namespace NV_FICHIER {

// A teacher's subjects, with aligned forecast positions wishing that teacher.
class RelationsProfMatiere : public ::testing::Test {
 protected:
  // The tests pick subjects by their index in Matieres, so the order of the codes matters: 0 is
  // MA, 3 is MD. The single alignment is shared by all the positions a test adds.
  void SetUp() override {
    Liste.reset(Creer<TProxiesServicesLocauxZYV>(static_cast<TBaseXi*>(B.operator->()), nullptr));
    Service = ServiceDeListe<IServiceRelationProfMatiere>(Liste.get());
    Prof = B.Article(*B->FProfesseur, [](TypeProfesseur& p) { p.Nom = "REEL"; });
    for (const char* code : {"MA", "MB", "MC", "MD"})
      Matieres.push_back(B.Article(*B->FMatiere, [&](TypeMatiere& m) { m.Code = code; }));
    Alignement = B.Article(*B->FAlignementPrevisionnel, [](TypeAlignementPrevisionnel&) {});
  }
  uint32_t Relation(uint32_t AMatiere, bool AManuelle) {
    uint32_t numero = 0;
    Service->Creer(Prof, AMatiere, AManuelle, numero);
    return numero;
  }
  // An aligned forecast position of the teacher in that subject (one subject alignment per subject), of
  // ANombrePlaces places.
  void Position(uint32_t AMatiere, uint32_t ANombrePlaces) {
    // Each call makes a new subject alignment, so a test calls Position once per subject and gives
    // the whole load in that call.
    const uint32_t alignement =
        B.Article(*B->FAlignementMatierePrevisionnel, [&](TypeAlignementMatierePrevisionnel& a) {
          a.NumeroMatiere = AMatiere;
          a.NumeroAlignementPrev = Alignement;
        });
    // The length of a place comes from the base's grid, so loads compare by their number of places
    // whatever the grid's step: 6 places always weigh three times as much as 2.
    const TypeDuree place = B->FParametresGrille->DureePlace();
    B.Article(*B->FProfesseurPrevisionnel, [&](TypeProfesseurPrevisionnel& f) {
      f.NumeroAlignementMatiere = alignement;
      f.NumeroProfSouhaite = Prof;
      f.Duree = TypeDuree::Create(place.FValeur * ANombrePlaces);
    });
  }
  bool Principale(uint32_t ARelation) { return B->FRelationProfMatiere->Get(ARelation).MatierePrincipale; }

  TBaseZyvCourante B;
  UniqueObjet<TProxiesServicesLocauxZYV> Liste;
  IPtr<IServiceRelationProfMatiere> Service;
  uint32_t Prof = 0;
  std::vector<uint32_t> Matieres;
  uint32_t Alignement = 0;
  std::map<uint32_t, uint32_t> AlignementsMatieres;
};

TEST_F(RelationsProfMatiere, CreationAndFlagChangesNeedOnlyTheRelation) {
  const uint32_t r = Relation(Matieres[0], true);
  const TypeRelationProfMatiere relation = B->FRelationProfMatiere->Get(r);
  EXPECT_EQ(relation.NumeroProf, Prof);
  EXPECT_EQ(relation.NumeroMatiere, Matieres[0]);
  EXPECT_TRUE(relation.CreationManuelle);
  // Creer takes no main-subject argument; a new relation starts as not main, even when it is made
  // by hand.
  EXPECT_FALSE(relation.MatierePrincipale);
  Service->ModifierMatierePrincipale(r, true);
  Service->ModifierCreationManuelle(r, false);
  EXPECT_TRUE(Principale(r));
  EXPECT_FALSE(B->FRelationProfMatiere->Get(r).CreationManuelle);
  EXPECT_THROW(Service->ModifierMatierePrincipale(99999, true), EExceptionArticleInexistant);
  EXPECT_THROW(Service->ModifierCreationManuelle(99999, true), EExceptionArticleInexistant);

  const uint32_t s = Relation(Matieres[1], false);
  IPtr<IResultat> resultat = Service->ModifierMatierePrincipaleTableau({s, 99999}, true, O::OOT_ContinuerSiErreur);
  ASSERT_TRUE(resultat);
  EXPECT_EQ(Supports<IResultatOperationTableau>(resultat)->GetEchecs(), TCardinalDynArray{99999});
  EXPECT_TRUE(Principale(s));
  Service->Supprimer(r);
  resultat = Service->SupprimerTableau({s, r}, O::OOT_ContinuerSiErreur);
  ASSERT_TRUE(resultat);
  EXPECT_EQ(Supports<IResultatOperationTableau>(resultat)->GetEchecs(), TCardinalDynArray{r});
  EXPECT_TRUE(B->FRelationProfMatiere->NumerosArticlesDeProfNumero(Prof).empty());
}

TEST_F(RelationsProfMatiere, TheSubjectsOfLargestLoadBecomeMainOnATieAndByHandKeepsItsFlag) {
  const uint32_t a = Relation(Matieres[0], false);
  const uint32_t b = Relation(Matieres[1], false);
  const uint32_t c = Relation(Matieres[2], false);
  const uint32_t parMain = Relation(Matieres[3], true);
  // Set as main beforehand so that the recomputation has to clear a flag and not merely leave it
  // unset.
  Service->ModifierMatierePrincipale(c, true);
  Service->ModifierMatierePrincipale(parMain, true);
  // The loads are 6, 6, 2 and 1 places, so the largest is 6: a and b become main and c, at 2,
  // loses its flag. The last subject, at 1, would lose it too if its relation were not made by
  // hand.
  Position(Matieres[0], 6);
  Position(Matieres[1], 6);
  Position(Matieres[2], 2);
  Position(Matieres[3], 1);
  Service->InitialiserMatierePrincipaleDesRelations();
  EXPECT_TRUE(Principale(a));
  EXPECT_TRUE(Principale(b));
  EXPECT_FALSE(Principale(c));
  EXPECT_TRUE(Principale(parMain));
}

TEST_F(RelationsProfMatiere, ATeacherWishedByNoPositionHasNoMainSubjectButThoseSetByHand) {
  const uint32_t a = Relation(Matieres[0], false);
  const uint32_t parMain = Relation(Matieres[1], true);
  Service->ModifierMatierePrincipale(a, true);
  Service->ModifierMatierePrincipale(parMain, true);
  // No position exists here, so both loads are nil. A plain tie at the largest load would make a
  // main with 0 equal to 0; the expected result is that its flag is cleared instead.
  Service->InitialiserMatierePrincipaleDesRelations();
  EXPECT_FALSE(Principale(a));
  EXPECT_TRUE(Principale(parMain));
}

}  // namespace NV_FICHIER
}  // namespace nv::test
