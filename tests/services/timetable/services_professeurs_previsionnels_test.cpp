// The forecast teachers and their groupings on a product base with the product's local proxy lists (the
// teacher-level and teacher-subject relations through their real services): a slot wishing a teacher
// gives him order 1 at each level of its classes (a relation set by hand left alone) and his relation to
// its subject; deleting the last slot wishing him at a level gives the order 2 back; a duration delta of 0
// writes nothing, -5 h on a 3 h slot gives 0 h and takes 5 h from its grouping (never below 0), a locked
// state surviving the change; groupings made of two slots or joined, a proposal reaching every son, a
// grouping deleted with its last link when asked.
#include "services/timetable/services_professeurs_previsionnels.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/timetable/table_zyv_professeur_previsionnel.h"
#include "model/timetable/table_zyv_relations_professeur.h"
#include "model/timetable/table_zyv_service_previsionnel.h"
#include "services/timetable/services_relations_professeurs_matieres_niveaux.h"
#include "services/timetable/support/previsionnel_services_essai.h"

namespace nv::test {
namespace NV_FICHIER {

using E = TypeEtatServiceRepart;
using C = TypeCauseEchecRepart;
using O = TypeOptionOperationTableau;

class ProfesseursPrevisionnels : public PrevisionnelServicesEssai {
 protected:
  void SetUp() override {
    PrevisionnelServicesEssai::SetUp();
    Fils = PrevisionnelServicesEssai::Fils(PereAvecFils(2, 0, 0))[0];
    AM = Lu(Fils).NumeroAlignementMatiere;
    CoursFils = CoursDe(Fils);
    W = Professeur("DUPONT", Lettres);
  }
  IPtr<IServiceProfesseurPrevisionnel> Postes() { return Service<IServiceProfesseurPrevisionnel>(); }
  uint32_t Poste(uint32_t ASouhaite) {
    uint32_t cree = 0;
    Postes()->Creer(AM, CoursFils, ASouhaite, cree);
    return cree;
  }
  // A slot of the test's subject of that many hours, written on its model.
  uint32_t PosteDe(double AHeures, uint32_t APropose = 0, E AEtat = E::NonAttribue) {
    TypeProfesseurPrevisionnel poste;
    B->FProfesseurPrevisionnel->InitialiserArticle(poste);
    poste.NumeroAlignementMatiere = AM;
    poste.Duree = DH(AHeures);
    poste.NumeroProfPropose = APropose;
    poste.EtatService = AEtat;
    poste.EstRattache = true;
    uint32_t cree = 0;
    Postes()->CreerSurModele(poste, cree);
    return cree;
  }
  TypeProfesseurPrevisionnel PosteLu(uint32_t APoste) { return B->FProfesseurPrevisionnel->Get(APoste); }
  uint32_t Ordre(uint32_t AProf, uint32_t ANiveau) {
    const uint32_t r = B->FRelationProfNiveau->NumeroArticleParProfEtNiveau(AProf, ANiveau);
    return r == 0 ? 0 : B->FRelationProfNiveau->Get(r).Ordre;
  }
  uint32_t Regroupement(uint32_t APoste) {
    return B->FRelationProfesseurPrevisionnel->NumeroProfesseurPrevisionnelPereDeProfesseurPrevisionnelNumero(APoste);
  }
  uint32_t Fils = 0, AM = 0, CoursFils = 0, W = 0;
};

TEST_F(ProfesseursPrevisionnels, AWishedTeacherGetsOrderOneAtEachLevelAndTheSubject) {
  // A second son of a class of another level shares the alignment subject.
  const uint32_t cinquieme = Niveau("5E");
  const uint32_t autre = B.Article(*B->FServicePrevisionnel, [&](TypeServicePrevisionnel& s) {
    const uint32_t ident = s.Ident;
    s = Lu(Fils);
    s.Ident = ident;
    s.NumeroClassePrev = ClassePrev("5A", cinquieme);
  });
  (void)autre;
  // A relation at the fifth level set by hand.
  uint32_t manuelle = 0;
  Service<IServiceRelationProfNiveau>()->Creer(W, cinquieme, 3, true, manuelle);
  const uint32_t poste = Poste(W);
  const TypeProfesseurPrevisionnel lu = PosteLu(poste);
  EXPECT_EQ(lu.NumeroProfSouhaite, W);
  EXPECT_EQ(lu.NumeroDiscipline, Lettres) << "the wished teacher's";
  EXPECT_TRUE(lu.ProfDeLaDiscipline);
  EXPECT_EQ(lu.Duree, B->FRequetesPrevisionnels->DureeAnnualise(CoursFils, true));
  EXPECT_EQ(Ordre(W, Sixieme), 1u);
  EXPECT_FALSE(
      B->FRelationProfNiveau->Get(B->FRelationProfNiveau->NumeroArticleParProfEtNiveau(W, Sixieme)).CreationManuelle);
  EXPECT_EQ(Ordre(W, cinquieme), 3u) << "set by hand: left alone";
  EXPECT_NE(B->FRelationProfMatiere->NumeroParProfEtMatiere(W, Francais), 0u);
  // Without a wished teacher: the subject's discipline, no relation.
  const size_t relations = B->FRelationProfNiveau->NombreArticles();
  const TypeProfesseurPrevisionnel sans = PosteLu(Poste(0));
  EXPECT_EQ(sans.NumeroDiscipline, Lettres);
  EXPECT_EQ(B->FRelationProfNiveau->NombreArticles(), relations);
}

TEST_F(ProfesseursPrevisionnels, DeletingTheLastSlotWishingATeacherAtALevelRestoresOrderTwo) {
  const uint32_t premier = Poste(W);
  const uint32_t second = Poste(W);
  ASSERT_EQ(Ordre(W, Sixieme), 1u);
  Postes()->Supprimer(premier);
  EXPECT_EQ(Ordre(W, Sixieme), 1u) << "another slot wishes him there";
  Postes()->Supprimer(second);
  EXPECT_EQ(Ordre(W, Sixieme), TRelationProfNiveau::OrdreParDefaut());
  EXPECT_FALSE(B->FProfesseurPrevisionnel->Existe(second));
}

TEST_F(ProfesseursPrevisionnels, ADurationDeltaClimbsToTheGroupingNeverBelowZero) {
  const uint32_t trois = PosteDe(3);
  const uint32_t un = PosteDe(1);
  Postes()->Regroupement(trois, un);
  const uint32_t regroupement = Regroupement(trois);
  ASSERT_NE(regroupement, trois);
  EXPECT_EQ(PosteLu(regroupement).Duree, DH(4));
  // A delta of 0 writes nothing, not even the state.
  EXPECT_EQ(VerifierRefusPartoutSansTrace([&] { Postes()->ModifierDuree(trois, 0); }), 0u);
  EXPECT_EQ(VerifierRefusPartoutSansTrace([&] { Postes()->InitialiserDuree(trois, H(3)); }), 0u);
  Postes()->ModifierDuree(trois, H(-5));
  EXPECT_EQ(PosteLu(trois).Duree, DH(0));
  EXPECT_EQ(PosteLu(regroupement).Duree, DH(0)) << "4 h - 5 h, floored";
  EXPECT_EQ(PosteLu(un).Duree, DH(1));
  Postes()->InitialiserDuree(un, H(2));
  EXPECT_EQ(PosteLu(un).Duree, DH(2));
  EXPECT_EQ(PosteLu(regroupement).Duree, DH(1));
}

TEST_F(ProfesseursPrevisionnels, AChangedSlotLosesItsStateUnlessLocked) {
  const uint32_t propose = Professeur("MARTIN");
  const uint32_t libre = PosteDe(3, propose, E::Attribue);
  const uint32_t verrouille = PosteDe(3, propose, E::VerrouilleRepart);
  Postes()->ModifierDuree(libre, H(1));
  Postes()->ModifierDuree(verrouille, H(1));
  const TypeProfesseurPrevisionnel a = PosteLu(libre);
  EXPECT_EQ(a.EtatService, E::NonAttribue);
  EXPECT_EQ(a.NumeroProfPropose, 0u);
  EXPECT_FALSE(a.EstRattache);
  const TypeProfesseurPrevisionnel b = PosteLu(verrouille);
  EXPECT_EQ(b.EtatService, E::VerrouilleRepart);
  EXPECT_EQ(b.NumeroProfPropose, propose);
  EXPECT_TRUE(b.EstRattache);
  EXPECT_EQ(b.Duree, DH(4));
}

TEST_F(ProfesseursPrevisionnels, GroupingsAreMadeOrJoinedAndTakeTheirSonsProposals) {
  const uint32_t f = PosteDe(2);
  const uint32_t g = PosteDe(1);
  for (uint32_t p : {f, g}) {
    Postes()->ModifierProfSouhaite(p, W);
    Postes()->ModifierDiscipline(p, Lettres);
  }
  Postes()->Regroupement(f, g);
  const uint32_t regroupement = Regroupement(f);
  EXPECT_EQ(Regroupement(g), regroupement);
  TypeProfesseurPrevisionnel r = PosteLu(regroupement);
  EXPECT_EQ(r.NumeroAlignementMatiere, 0u);
  EXPECT_EQ(r.Duree, DH(3));
  EXPECT_EQ(r.NumeroProfSouhaite, W) << "both wish him";
  EXPECT_EQ(r.NumeroDiscipline, Lettres);
  // A third slot wishing nobody joins the grouping and adds its duration.
  const uint32_t h = PosteDe(2);
  Postes()->Regroupement(h, f);
  EXPECT_EQ(Regroupement(h), regroupement);
  EXPECT_EQ(PosteLu(regroupement).Duree, DH(5));
  // A proposal reaches every son.
  const uint32_t propose = Professeur("MARTIN");
  Postes()->ModifierProfPropose(regroupement, propose);
  for (uint32_t p : {f, g, h}) EXPECT_EQ(PosteLu(p).NumeroProfPropose, propose);
  // Two slots wishing different teachers: the new grouping wishes nobody.
  const uint32_t x = PosteDe(1);
  const uint32_t y = PosteDe(1);
  Postes()->ModifierProfSouhaite(y, W);
  Postes()->Regroupement(x, y);
  EXPECT_EQ(PosteLu(Regroupement(x)).NumeroProfSouhaite, 0u);
  EXPECT_THROW(Postes()->ModifierProfSouhaite(x, 9999), EExceptionArticleInexistant);
}

TEST_F(ProfesseursPrevisionnels, AGroupingLeftWithoutSonGoesOnlyWhenAsked) {
  IPtr<IServiceRelationProfesseurPrevisionnel> liens = Service<IServiceRelationProfesseurPrevisionnel>();
  for (bool supprimer : {false, true}) {
    SCOPED_TRACE(supprimer);
    const uint32_t f = PosteDe(2);
    const uint32_t g = PosteDe(1);
    Postes()->Regroupement(f, g);
    const uint32_t regroupement = Regroupement(f);
    liens->Supprimer(B->FRelationProfesseurPrevisionnel->NumeroArticleDeFilsNumero(g), supprimer);
    const TypeProfesseurPrevisionnel reste = PosteLu(regroupement);
    EXPECT_EQ(reste.Duree, DH(2)) << "its remaining son's";
    EXPECT_EQ(reste.NumeroProfPropose, 0u);
    liens->SupprimerTableau({B->FRelationProfesseurPrevisionnel->NumeroArticleDeFilsNumero(f)}, O::OOT_AnnulerSiErreur,
                            supprimer);
    EXPECT_EQ(B->FProfesseurPrevisionnel->Existe(regroupement), !supprimer);
  }
}

TEST_F(ProfesseursPrevisionnels, ADeletionOrAGroupingRefusedAnywhereLeavesNothing) {
  const uint32_t f = Poste(W);
  const uint32_t g = PosteDe(1);
  EXPECT_GT(VerifierRefusPartoutSansTrace([&] { Postes()->Regroupement(f, g); }), 3u);
  EXPECT_GT(VerifierRefusPartoutSansTrace([&] { Postes()->Supprimer(f); }), 1u);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
