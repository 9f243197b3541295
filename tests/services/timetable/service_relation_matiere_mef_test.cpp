// The subject-MEF relations on a product base with the product's local proxy lists (every forecast service
// real): a mother made its own mother with its subject's discipline (or the local discipline of the national
// one its national subject is given) and group head count and its MEF's head count, a daughter copying its
// mother, neither given structures nor services; an only daughter's deletion rebuilding its mother's
// services and structures, a mother's freeing its daughters, every write of a deletion refused in turn
// leaving nothing; sub-services (none of a daughter; the first taking the mother's structure links and
// services, the second getting its own); a manual creation per MEF; (de)activation; the national durations
// and the head counts.
#include "services/timetable/service_relation_matiere_mef.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/shared/table_drv_discipline.h"
#include "model/shared/table_drv_discipline_gep.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_matiere_gep.h"
#include "model/shared/table_drv_relation_matiere_matiere_gep.h"
#include "model/timetable/table_zyv_mef.h"
#include "model/timetable/table_zyv_relation_classe_prev_mef.h"
#include "model/timetable/table_zyv_service_gep.h"
#include "model/timetable/table_zyv_service_previsionnel.h"
#include "model/timetable/table_zyv_structure_prv.h"
#include "services/timetable/service_service_previsionnel.h"
#include "services/timetable/support/previsionnel_services_essai.h"

namespace nv::test {
namespace NV_FICHIER {

using G = TypeGenreDureePrev;
using O = TypeOptionOperationTableau;

// These cases drive the relation service on a seeded product base and then read the tables back by
// number, so what is checked is the stored state. SetUp supplies one MEF linked to one class, plus
// two subjects. Mere makes the relation that most cases start from, and R, ServicesDe and
// StructuresDe re-read it and its links after each operation. Order matters in most cases: the
// relation comes first, then its durations, then its structures and services, and only then the
// operation under test.
class RelationsMatiereMEF : public PrevisionnelServicesEssai {
 protected:
  void SetUp() override {
    PrevisionnelServicesEssai::SetUp();
    Mef = MEF("6G", Sixieme, 25);
    // The class is tied to the MEF here because services are made per class: with no class in the
    // MEF, the cases that expect one service would find none.
    ClassePrevMEF(Classe, Mef, 25);
    Maths = Matiere("MA", Lettres);
    TypeMatiere francais = B->FMatiere->Get(Francais);
    // 14 differs from the MEF's 25, so a test can tell which source filled which head count. The
    // change is made on a copy and counts only once ModifierArticle has written it back.
    francais.EffectifParGroupe = 14;
    B->FMatiere->ModifierArticle(Francais, francais);
  }
  IPtr<IServiceRelationMatiereMEF> Relations() { return Service<IServiceRelationMatiereMEF>(); }
  // A mother of the test's subject made by the service, then given 3 h whole class at the school.
  uint32_t Mere(uint32_t AMatiere = 0) {
    uint32_t n = 0;
    // A zero AMatiere stands for Francais, so a relation without a subject cannot be asked for
    // through this helper. Each call adds a new relation, and its number comes back through n,
    // which the next call needs.
    Relations()->Creer(0, AMatiere ? AMatiere : Francais, Mef, false, 0, n);
    Relations()->ModifierDureeClasseEtablissement(n, H(3));
    return n;
  }
  TypeRelationMatiereMEF R(uint32_t ANumero) { return B->FRelationMatiereMEF->Get(ANumero); }
  // Follows the link table, so an empty result means that no service is attached to the relation;
  // it does not say that the service records are gone.
  std::vector<uint32_t> ServicesDe(uint32_t ARelation) {
    return B->FRelationServicePrevisionnelMatiereMEF->NumerosServicePrevsDeRelationMatiereMEFNumero(ARelation);
  }
  // Reads links in the same way. A structure that has lost its link may still exist, which is why
  // the deactivation test also asks the structure table itself.
  std::vector<uint32_t> StructuresDe(uint32_t ARelation) {
    return B->FRelationStructureMatiereMEF->NumerosStructuresDeRelationMatiereMEFNumero(ARelation);
  }
  uint32_t Mef = 0;
  uint32_t Maths = 0;
};

TEST_F(RelationsMatiereMEF, AMotherIsItsOwnMotherWithItsSubjectsAndMEFsValuesADaughterCopiesItsMother) {
  uint32_t mere = 0;
  Relations()->Creer(0, Francais, Mef, false, 0, mere);
  const TypeRelationMatiereMEF m = R(mere);
  // A root is marked by its own number as mother, not by zero; code looking for daughters has to
  // compare the two numbers.
  EXPECT_EQ(m.NumeroRelationMere, mere);
  EXPECT_EQ(m.NumeroDiscipline, Lettres);
  EXPECT_EQ(m.EffectifParGroupe, 14u);
  EXPECT_EQ(m.Effectif, 25u);
  EXPECT_EQ(m.NumeroPonderation, Neutre);
  EXPECT_FALSE(m.DepuisGEP);
  // Its head counts and discipline set apart: the daughter copies them, not its subject's.
  TypeRelationMatiereMEF change = m;
  // 7, 3 and 0 stand where the MEF would give 25 and the subject 14 and Lettres. A daughter
  // rebuilt from its subject and MEF would show those values instead.
  change.Effectif = 7;
  change.EffectifParGroupe = 3;
  change.NumeroDiscipline = 0;
  B->FRelationMatiereMEF->ModifierArticle(mere, change);
  uint32_t fille = 0;
  Relations()->Creer(mere, Maths, Mef, false, 0, fille);
  const TypeRelationMatiereMEF f = R(fille);
  EXPECT_EQ(f.NumeroRelationMere, mere);
  EXPECT_EQ(f.NumeroMatiere, Maths);
  EXPECT_EQ(f.NumeroDiscipline, 0u);
  EXPECT_EQ(f.Effectif, 7u);
  EXPECT_EQ(f.EffectifParGroupe, 3u);
  // One row for one daughter: the mother being its own mother is held in its record alone and adds
  // no row to the link table.
  EXPECT_EQ(B->FRelationRelationsMatiereMEF->NumerosArticlesDeRelationMereNumero(mere).size(), 1u);
  EXPECT_EQ(B->FRelationRelationsMatiereMEF->NumeroArticleDeRelationFilleNumero(fille) != 0, true);
  // Creer makes neither structures nor services.
  EXPECT_TRUE(StructuresDe(mere).empty());
  EXPECT_TRUE(ServicesDe(mere).empty());
  EXPECT_TRUE(ServicesDe(fille).empty());
  // A missing subject is refused before anything is written.
  const size_t avant = B->FRelationMatiereMEF->NombreArticles();
  uint32_t n = 0;
  EXPECT_THROW(Relations()->Creer(0, 99999, Mef, false, 0, n), std::exception);
  EXPECT_EQ(B->FRelationMatiereMEF->NombreArticles(), avant);
}

// The route has four steps, each laid down below: Francais to its national subject, that subject
// to its national service row, the row to a national discipline, and that discipline to the local
// one that carries its number.
TEST_F(RelationsMatiereMEF, FromTheNationalDataTheDisciplineIsTheLocalOneOfTheNationalSubjectsDiscipline) {
  const uint32_t etablissement = B.Article(*B->FEtablissementBase, [](TypeEtablissementBase&) {});
  const uint32_t matiereGEP = B.Article(*B->FMatiereGEP, [&](TypeMatiereGEP& m) {
    m.Code = "FRGEP";
    m.NumeroEtablissementBase = etablissement;
  });
  B.Article(*B->FRelationMatiereMatiereGEP, [&](TypeRelationMatiereMatiereGEP& r) {
    r.NumeroMatiere = Francais;
    r.NumeroMatiereGEP = matiereGEP;
  });
  const uint32_t disciplineGEP = B.Article(*B->FDisciplineGEP, [](TypeDisciplineGEP& d) { d.Nom = "L0100"; });
  B.Article(*B->FServiceGEP, [&](TypeServiceGEP& s) {
    s.NumeroMatiere = matiereGEP;
    s.NumeroDiscipline = disciplineGEP;
  });
  // A second local discipline, distinct from Lettres, so the result shows whether the national
  // route was followed or the subject's own discipline was taken.
  const uint32_t locale = B.Article(*B->FDiscipline, [&](TypeDiscipline& d) {
    d.Libelle = "LETTRES CLASSIQUES";
    d.NumeroDisciplineGEP = disciplineGEP;
  });
  uint32_t n = 0;
  Relations()->Creer(0, Francais, Mef, true, etablissement, n);
  EXPECT_EQ(R(n).NumeroDiscipline, locale);
  EXPECT_TRUE(R(n).DepuisGEP);
  // Only the discipline takes the national route; the group head count is still the subject's 14.
  EXPECT_EQ(R(n).EffectifParGroupe, 14u);
  // Without an establishment: the subject's discipline.
  Relations()->Creer(0, Francais, Mef, true, 0, n);
  EXPECT_EQ(R(n).NumeroDiscipline, Lettres);
}

TEST_F(RelationsMatiereMEF, StructuresAndServicesOfARelationAreMadeOnce) {
  const uint32_t r = Mere();
  Relations()->CreerStructurePRVEtServicesPrevisionnels(r);
  // An assertion that stops the test, since element 0 is read just after and an empty list would
  // be indexed out of bounds.
  ASSERT_EQ(StructuresDe(r).size(), 1u);
  ASSERT_EQ(ServicesDe(r).size(), 1u);
  const TypeServicePrevisionnel service = Lu(ServicesDe(r)[0]);
  EXPECT_EQ(service.NumeroServicePere, ServicesDe(r)[0]) << "a root father";
  EXPECT_EQ(service.DureeClasse, DH(3));
  EXPECT_EQ(service.Effectif, 25u);
  EXPECT_FALSE(service.Desactive);
  EXPECT_EQ(B->FStructurePRV->Get(StructuresDe(r)[0]).GenreDuree, G::gdpClasse);
  // Again: the service that has the relation keeps it, nothing is made twice.
  Relations()->CreerStructurePRVEtServicesPrevisionnels(r);
  EXPECT_EQ(StructuresDe(r).size(), 1u);
  EXPECT_EQ(ServicesDe(r).size(), 1u);
  // Counted by class as well as by relation: a duplicate service made for the class but left
  // unlinked would not show in ServicesDe.
  EXPECT_EQ(B->FServicePrevisionnel->NumerosArticlesDeClassePrevNumeroSelonAncetre(Classe, true).size(), 1u);
}

TEST_F(RelationsMatiereMEF, DeletingTheOnlyDaughterRebuildsTheMotherAndAMotherFreesItsDaughters) {
  const uint32_t mere = Mere();
  Relations()->CreerStructurePRVEtServicesPrevisionnels(mere);
  uint32_t fille = 0;
  Relations()->CreerUnSousService(mere, fille);
  // The daughter now holds everything, so whatever the mother has after the deletion must have
  // been made by it.
  ASSERT_TRUE(ServicesDe(mere).empty());
  ASSERT_TRUE(StructuresDe(mere).empty());
  // The helper runs the deletion with its writes refused one after another, and ends with it
  // carried out, which the checks below rely on. It returns the number of writes; the lower bound
  // of 5 keeps the test from passing on a deletion that hardly wrote anything.
  const uint32_t ecritures = VerifierRefusPartoutSansTrace([&] { Relations()->Supprimer(fille); });
  EXPECT_GT(ecritures, 5u);
  EXPECT_FALSE(B->FRelationMatiereMEF->Existe(fille));
  EXPECT_TRUE(B->FRelationRelationsMatiereMEF->RelationMereSansFille(mere));
  ASSERT_EQ(ServicesDe(mere).size(), 1u) << "the mother's service in the class made again";
  EXPECT_EQ(Lu(ServicesDe(mere)[0]).NumeroClassePrev, Classe);
  EXPECT_EQ(StructuresDe(mere).size(), 1u) << "and its structure";

  // A mother with two daughters: both become mothers of themselves and stay.
  uint32_t f1 = 0, f2 = 0;
  Relations()->CreerUnSousService(mere, f1);
  Relations()->CreerUnSousService(mere, f2);
  Relations()->Supprimer(mere);
  EXPECT_FALSE(B->FRelationMatiereMEF->Existe(mere));
  // Freed daughters follow the same rule as any root: each bears its own number as mother, and
  // both link rows disappear.
  EXPECT_EQ(R(f1).NumeroRelationMere, f1);
  EXPECT_EQ(R(f2).NumeroRelationMere, f2);
  EXPECT_EQ(B->FRelationRelationsMatiereMEF->NombreArticles(), 0u);
}

TEST_F(RelationsMatiereMEF, ASubServiceOfADaughterIsNothingTheFirstOfAMotherTakesItsLinks) {
  const uint32_t mere = Mere();
  Relations()->CreerStructurePRVEtServicesPrevisionnels(mere);
  // The numbers are kept before the move. Finding the same ones under the daughter proves that the
  // existing records changed hands and were not deleted and made afresh.
  const std::vector<uint32_t> structures = StructuresDe(mere);
  const std::vector<uint32_t> services = ServicesDe(mere);
  ASSERT_EQ(structures.size(), 1u);
  uint32_t f1 = 0;
  Relations()->CreerUnSousService(mere, f1);
  const TypeRelationMatiereMEF fille = R(f1);
  EXPECT_EQ(fille.NumeroRelationMere, mere);
  EXPECT_TRUE(fille.CreationManuelle);
  EXPECT_FALSE(fille.DepuisGEP);
  EXPECT_EQ(fille.DureeClasseEtablissement, DH(3));
  EXPECT_EQ(StructuresDe(f1), structures) << "the mother's structure links moved";
  EXPECT_TRUE(StructuresDe(mere).empty());
  EXPECT_EQ(ServicesDe(f1), services) << "its service's link re-pointed";
  EXPECT_TRUE(ServicesDe(mere).empty());

  const TInstantanePrevisionnel avant(*B.operator->());
  // 77 is a marker: a service that reset the output to 0 before giving up would be caught, as the
  // caller's variable must stay untouched.
  uint32_t rien = 77;
  Relations()->CreerUnSousService(f1, rien);
  EXPECT_EQ(rien, 77u) << "nothing made of a daughter";
  TInstantanePrevisionnel(*B.operator->()).VerifierEgal(avant);

  // The second gets a service and structure links of its own.
  uint32_t f2 = 0;
  Relations()->CreerUnSousService(mere, f2);
  EXPECT_EQ(ServicesDe(f2).size(), 1u);
  // A different number from the first daughter's service: the mother had nothing left to hand
  // over, so a new one was made.
  EXPECT_NE(ServicesDe(f2), services);
  EXPECT_EQ(StructuresDe(f2).size(), 1u);
  EXPECT_EQ(StructuresDe(f1), structures);
}

TEST_F(RelationsMatiereMEF, AManualCreationGivesEachMEFARelationOfTheSequenceItsStructureAndServices) {
  const uint32_t autre = MEF("6H", Sixieme, 12);
  const uint32_t classe2 = ClassePrev("6B", Sixieme);
  // The second MEF needs a class of its own, or its relation would have no class to receive a
  // service in.
  ClassePrevMEF(classe2, autre, 12);
  Relations()->CreerManuelle(Maths, {Mef, autre});
  for (uint32_t mef : {Mef, autre}) {
    SCOPED_TRACE(mef);
    const TCardinalDynArray relations = B->FRelationMatiereMEF->NumerosArticlesDeMEFNumero(mef);
    ASSERT_EQ(relations.size(), 1u);
    const TypeRelationMatiereMEF r = R(relations[0]);
    EXPECT_EQ(r.NumeroMatiere, Maths);
    EXPECT_TRUE(r.CreationManuelle);
    // No duration is passed to a manual creation; it comes from the grid's sequence length, not
    // from the 3 h that Mere sets.
    EXPECT_EQ(r.DureeClasseEtablissement, B->FParametresGrille->DureeSequence());
    EXPECT_EQ(StructuresDe(relations[0]).size(), 1u);
    EXPECT_EQ(ServicesDe(relations[0]).size(), 1u);
  }
  // A missing subject is refused even without MEF; no MEF, nothing else.
  EXPECT_THROW(Relations()->CreerManuelle(0, {}), EExceptionArticleInexistant);
  const size_t avant = B->FRelationMatiereMEF->NombreArticles();
  Relations()->CreerManuelle(Maths, {});
  EXPECT_EQ(B->FRelationMatiereMEF->NombreArticles(), avant);
  // A failure on the second MEF takes back the first.
  EXPECT_THROW(Relations()->CreerManuelle(Francais, {Mef, 99999}), std::exception);
  EXPECT_EQ(B->FRelationMatiereMEF->NombreArticles(), avant);
}

TEST_F(RelationsMatiereMEF, DeactivationDetachesAndDeletesActivationMakesThemAgain) {
  const uint32_t r = Mere();
  Relations()->CreerStructurePRVEtServicesPrevisionnels(r);
  // Noted before deactivation, because afterwards no link leads from the relation to this
  // structure.
  const uint32_t structure = StructuresDe(r)[0];
  Relations()->GererActivation(r, false);
  EXPECT_TRUE(R(r).Desactivee);
  EXPECT_TRUE(StructuresDe(r).empty());
  EXPECT_FALSE(B->FStructurePRV->Existe(structure)) << "its structure of this relation alone deleted";
  EXPECT_TRUE(ServicesDe(r).empty());
  // The state it has already: nothing at all.
  const TInstantanePrevisionnel avant(*B.operator->());
  Relations()->GererActivation(r, false);
  TInstantanePrevisionnel(*B.operator->()).VerifierEgal(avant);
  Relations()->GererActivation(r, true);
  EXPECT_FALSE(R(r).Desactivee);
  // Only the counts are compared: the former structure was deleted, so activation has to make
  // another one.
  EXPECT_EQ(StructuresDe(r).size(), 1u);
  EXPECT_EQ(ServicesDe(r).size(), 1u);
}

TEST_F(RelationsMatiereMEF, NationalDurationsMotherAndModelWriteOneRecord) {
  const uint32_t r = Mere();
  const std::vector<uint32_t> structures = StructuresDe(r);
  Relations()->ModifierDureeMinimum(r, H(1));
  Relations()->ModifierDureeMaximum(r, H(4));
  Relations()->ModifierDureeDedoublee(r, H(2));
  EXPECT_EQ(R(r).DureeMinimum, DH(1));
  EXPECT_EQ(R(r).DureeMaximum, DH(4));
  EXPECT_EQ(R(r).DureeDedoublee, DH(2));
  EXPECT_EQ(StructuresDe(r), structures) << "no cascade";
  EXPECT_THROW(Relations()->ModifierRelationMere(r, 99999), EExceptionArticleInexistant);
  // Zero is accepted as "no mother" and stored as it is, while an unknown number such as 99999 is
  // refused.
  Relations()->ModifierRelationMere(r, 0);
  EXPECT_EQ(R(r).NumeroRelationMere, 0u);
  TypeRelationMatiereMEF modele = R(r);
  const uint32_t ident = modele.Ident;
  // The model is read and written: the false ident 123456 must not reach the table, and the call
  // puts the real one back in the caller's record while still storing the head count of 3.
  modele.Ident = 123456;
  modele.Effectif = 3;
  Relations()->ModifierSurModele(r, modele);
  EXPECT_EQ(modele.Ident, ident) << "the stored ident handed back";
  EXPECT_EQ(R(r).Effectif, 3u);
  EXPECT_EQ(R(r).Ident, ident);
}

TEST_F(RelationsMatiereMEF, AHeadCountResetsTheWholeClassAndSplitStructuresAndArraysReport) {
  const uint32_t r = Mere();
  Relations()->ModifierDureeDedoubleeEtablissement(r, H(1));
  Relations()->ModifierDureeReduiteEtablissement(r, H(1));
  std::vector<uint32_t> structures = StructuresDe(r);
  // One structure for each kind of duration: whole class from Mere, then split and reduced from
  // the two calls above.
  ASSERT_EQ(structures.size(), 3u);
  for (uint32_t s : structures) {
    // Both counts start at 2 on every structure, so a reset shows as 0 and an untouched structure
    // still shows 2.
    Service<IServiceStructurePRV>()->ModifierNombreClasses(s, 2, false);
    Service<IServiceStructurePRV>()->ModifierNombreGroupes(s, 2, false);
  }
  auto compte = [&](G AGenre) {
    for (uint32_t s : structures)
      if (B->FStructurePRV->Get(s).GenreDuree == AGenre) return B->FStructurePRV->Get(s).NombreGroupes;
    // 99 is returned when no structure has the kind, so a missing structure cannot pass for one
    // reset to 0.
    return 99u;
  };
  Relations()->ModifierEffectifParGroupe(r, 9);
  EXPECT_EQ(R(r).EffectifParGroupe, 9u);
  // The group head count affects the split structure only: 2 becomes 0 there, while the whole
  // class keeps its 2 until the class head count changes below.
  EXPECT_EQ(compte(G::gdpDedoublee), 0u);
  EXPECT_EQ(compte(G::gdpClasse), 2u);
  EXPECT_EQ(compte(G::gdpReduite), 2u);
  // With this option the unknown 99999 does not stop the array: it is listed among the failures,
  // and r still receives its 30.
  IPtr<IResultat> resultat = Relations()->ModifierEffectifTableau({r, 99999}, 30, O::OOT_ContinuerSiErreur);
  ASSERT_TRUE(resultat);
  EXPECT_EQ(Supports<IResultatOperationTableau>(resultat)->GetEchecs(), TCardinalDynArray{99999});
  EXPECT_EQ(R(r).Effectif, 30u);
  EXPECT_EQ(compte(G::gdpClasse), 0u);
  EXPECT_EQ(compte(G::gdpReduite), 2u) << "the reduced kind is never reset";
}

}  // namespace NV_FICHIER
}  // namespace nv::test
