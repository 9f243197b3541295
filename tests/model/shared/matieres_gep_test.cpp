// The national (GEP) subjects and their links with the school's subjects: codes and matricules unique
// per establishment (letter case aside), a new subject on the main establishment, the links walked in
// number order, the national subject of a subject for an establishment, and the national subjects as
// the conversion of older bases sees them (creations through the service of the base's proxy list).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kernel/proxies_services.h"
#include "kernel/support/proxies_fixtures.h"
#include "kernel/support/services_non_attendus.h"
#include "model/shared/base_xi_drv.h"
#include "model/shared/service_drv_matiere_gep.h"
#include "model/shared/support/services_non_attendus_partages.h"
#include "model/shared/table_drv_etablissement.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_matiere_gep.h"
#include "model/shared/table_drv_relation_matiere_matiere_gep.h"

namespace nv::test {

namespace NV_FICHIER {

using R = TypeRangEtablissement;

class MatieresGEP : public ::testing::Test {
 protected:
  MatieresGEP() : B(Creer<TBaseXiDrv>(0)) {}

  uint32_t EtablissementBase(R ARang, const std::string& ANom) {
    TypeEtablissement e;
    B->FEtablissement->InitialiserArticle(e);
    e.Nom = ANom;
    e.NumeroRNE = "0750" + ANom;
    TypeEtablissementBase eb;
    B->FEtablissementBase->InitialiserArticle(eb);
    eb.Rang = ARang;
    eb.NumeroEtablissement = B->FEtablissement->CreerCS(e);
    return B->FEtablissementBase->CreerCS(eb);
  }
  uint32_t MatiereGEP(uint32_t AEtablissement, const std::string& AMatricule, const std::string& ACode) {
    TypeMatiereGEP m;
    B->FMatiereGEP->InitialiserArticle(m);
    m.NumeroEtablissementBase = AEtablissement;
    m.Matricule = AMatricule;
    m.Code = ACode;
    m.Libelle = "Matière " + ACode;
    return B->FMatiereGEP->CreerCS(m);
  }
  uint32_t Matiere(const std::string& ACode) {
    TypeMatiere m;
    B->FMatiere->InitialiserArticle(m);
    m.Code = ACode;
    m.Libelle = "Matière " + ACode;
    return B->FMatiere->CreerCS(m);
  }
  uint32_t Lien(uint32_t AMatiere, uint32_t AMatiereGEP) {
    TypeRelationMatiereMatiereGEP l{};
    l.NumeroMatiere = AMatiere;
    l.NumeroMatiereGEP = AMatiereGEP;
    return B->FRelationMatiereMatiereGEP->CreerCS(l);
  }

  UniqueObjet<TBaseXiDrv> B;
};

TEST_F(MatieresGEP, ANewSubjectBelongsToTheMainEstablishment) {
  TypeMatiereGEP m;
  B->FMatiereGEP->InitialiserArticle(m);
  EXPECT_EQ(m.NumeroEtablissementBase, 0u);  // no establishment yet
  const uint32_t secondaire = EtablissementBase(R::Et_Secondaire, "b");
  B->FMatiereGEP->InitialiserArticle(m);
  EXPECT_EQ(m.NumeroEtablissementBase, secondaire);
  const uint32_t principal = EtablissementBase(R::Et_Principal, "a");
  m.Code = "X";
  m.ETP = m.Traite = true;
  B->FMatiereGEP->InitialiserArticle(m);
  EXPECT_EQ(m.NumeroEtablissementBase, principal);
  EXPECT_EQ(std::string(m.Code), "");
  EXPECT_FALSE(m.ETP || m.Traite);
  EXPECT_EQ(B->FMatiereGEP->NumeroEtablissementPrincipal(), principal);
}

// Within one establishment a code, and a matricule, designate one subject whatever its case; across
// establishments they may repeat.
TEST_F(MatieresGEP, CodesAndMatriculesAreUniquePerEstablishment) {
  const uint32_t a = EtablissementBase(R::Et_Principal, "a");
  const uint32_t b = EtablissementBase(R::Et_Secondaire, "b");
  const uint32_t maths = MatiereGEP(a, "061300", "MATHS");
  ASSERT_NE(maths, 0u);
  struct Cas {
    uint32_t etablissement;
    const char* matricule;
    const char* code;
    bool accepte;
  };
  const Cas cas[] = {
      {b, "061300", "MATHS", true},    // the other establishment: both may repeat
      {a, "061301", "maths", false},   // same code, other case
      {a, "061300", "MATHS2", false},  // same matricule
      {a, "06130a", "MATHS2", true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.matricule) + "/" + c.code);
    const uint32_t avant = B->FMatiereGEP->NombreArticles();
    EXPECT_EQ(MatiereGEP(c.etablissement, c.matricule, c.code) != 0, c.accepte);
    EXPECT_EQ(B->FMatiereGEP->NombreArticles(), avant + (c.accepte ? 1 : 0));
  }
  // The matricule compares ignoring case too.
  EXPECT_EQ(MatiereGEP(a, "06130A", "MATHS3"), 0u);
  EXPECT_EQ(B->FMatiereGEP->NumeroArticleDEtablissementBaseEtCode(a, TypeChaineCourte6("Maths")), maths);
  EXPECT_EQ(B->FMatiereGEP->NumeroDEtablissementEtMatricule(a, "061300"), maths);
  // A text longer than the field is looked up by its first six characters.
  const uint32_t allemand = MatiereGEP(a, "030201", "ALLEMA");
  EXPECT_EQ(B->FMatiereGEP->NumeroDEtablissementEtCode(a, "ALLEMAND"), allemand);
  EXPECT_EQ(B->FMatiereGEP->NumeroDEtablissementEtCode(a, "MATHSXYZ"), 0u);
  EXPECT_EQ(B->FMatiereGEP->NumeroDEtablissementEtCode(b, "FRANC"), 0u);
  EXPECT_EQ(B->FMatiereGEP->CodeDe(maths), "MATHS");
  EXPECT_THROW(B->FMatiereGEP->CodeDe(999), EExceptionArticleInexistant);
}

TEST_F(MatieresGEP, TheSubjectsOfAnEstablishmentInTheOrderOfTheirMatricules) {
  const uint32_t a = EtablissementBase(R::Et_Principal, "a");
  const uint32_t b = EtablissementBase(R::Et_Secondaire, "b");
  const uint32_t z = MatiereGEP(a, "900000", "A");
  const uint32_t autre = MatiereGEP(b, "500000", "B");
  const uint32_t y = MatiereGEP(a, "100000", "C");
  EXPECT_EQ(B->FMatiereGEP->NumerosArticlesDEtablissementBaseNumero(a), (TCardinalDynArray{y, z}));
  EXPECT_EQ(B->FMatiereGEP->NumerosArticlesDEtablissementBaseNumero(b), (TCardinalDynArray{autre}));
}

// A link may name no national subject (0) but must name a school subject; a pair is linked once.
TEST_F(MatieresGEP, LinksWalkedInNumberOrderWithTheLinksToNoNationalSubject) {
  const uint32_t a = EtablissementBase(R::Et_Principal, "a");
  const uint32_t gep1 = MatiereGEP(a, "000001", "G1");
  const uint32_t gep2 = MatiereGEP(a, "000002", "G2");
  const uint32_t francais = Matiere("FR");
  const uint32_t latin = Matiere("LAT");
  ASSERT_NE(Lien(francais, gep2), 0u);
  ASSERT_NE(Lien(francais, 0), 0u);
  ASSERT_NE(Lien(latin, gep2), 0u);
  ASSERT_NE(Lien(francais, gep1), 0u);
  EXPECT_EQ(Lien(francais, gep1), 0u);  // the pair once
  TypeRelationMatiereMatiereGEP sansMatiere{};
  sansMatiere.NumeroMatiereGEP = gep1;
  EXPECT_THROW(B->FRelationMatiereMatiereGEP->CreerCS(sansMatiere), EExceptionReferencementInvalide);

  auto* liens = B->FRelationMatiereMatiereGEP;
  EXPECT_EQ(liens->NumerosMatieresGEPDeMatiereNumero(francais), (TCardinalDynArray{0, gep1, gep2}));
  EXPECT_EQ(liens->NumerosMatieresGEPDeMatiereNumero(latin), (TCardinalDynArray{gep2}));
  EXPECT_EQ(liens->NumerosMatieresDeMatiereGEPNumero(gep2), (TCardinalDynArray{francais, latin}));
  EXPECT_EQ(liens->NumerosMatieresDeMatiereGEPNumero(0), (TCardinalDynArray{francais}));
  EXPECT_TRUE(liens->NumerosMatieresGEPDeMatiereNumero(999).empty());
  EXPECT_EQ(liens->NumeroArticleDeMatiereGEPEtMatiere(gep2, latin),
            liens->NumeroArticleDeMatiereEtMatiereGEP(latin, gep2));
}

TEST_F(MatieresGEP, TheNationalSubjectOfASubjectForAnEstablishmentIsTheLowestNumbered) {
  const uint32_t a = EtablissementBase(R::Et_Principal, "a");
  const uint32_t b = EtablissementBase(R::Et_Secondaire, "b");
  const uint32_t deB = MatiereGEP(b, "000001", "B1");
  const uint32_t premierDeA = MatiereGEP(a, "000002", "A1");
  const uint32_t secondDeA = MatiereGEP(a, "000003", "A2");
  const uint32_t francais = Matiere("FR");
  Lien(francais, secondDeA);
  Lien(francais, 0);
  Lien(francais, deB);
  Lien(francais, premierDeA);
  auto* liens = B->FRelationMatiereMatiereGEP;
  EXPECT_EQ(liens->NumeroMatiereGEPDeMatiereEtDEtablissement(francais, a), premierDeA);
  EXPECT_EQ(liens->NumeroMatiereGEPDeMatiereEtDEtablissement(francais, b), deB);
  EXPECT_EQ(liens->NumeroMatiereGEPDeMatiereEtDEtablissement(francais, 0), 0u);  // the link to none is skipped
  EXPECT_EQ(liens->NumeroMatiereGEPDeMatiereEtDEtablissement(Matiere("EPS"), a), 0u);
}

// The national subjects' service as the base's proxy list offers it: records the models it is asked to
// create (its other methods raise).
class TServiceMatiereGEPEssai : public TObjetInterfacable, public virtual TNonAttendu<IServiceMatiereGEP> {
  NV_CLASSE(TServiceMatiereGEPEssai, TObjetInterfacable)
 public:
  explicit TServiceMatiereGEPEssai(TXiMatiereGEP* ATable) : TObjetInterfacable(false), FTable(ATable) {}
  void CreerSurModele(TypeMatiereGEP& AMatiereGEP, uint32_t& ANumeroCree) override {
    Modeles.push_back(AMatiereGEP);
    ANumeroCree = FTable->CreerCS(AMatiereGEP);
  }
  std::vector<TypeMatiereGEP> Modeles;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceMatiereGEP>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  TXiMatiereGEP* FTable;
};

TEST_F(MatieresGEP, TheBaseAnswersForTheNationalSubjectsAndCreatesThemThroughTheirService) {
  TNomenclatureMatieresGEP* nomenclature = B->NomenclatureMatieresGEP();
  ASSERT_EQ(nomenclature, static_cast<TNomenclatureMatieresGEP*>(B->FMatiereGEP));
  const uint32_t a = EtablissementBase(R::Et_Principal, "a");

  // No list, or no service in it: a clear error, nothing created.
  EXPECT_THROW(nomenclature->CreerMatiereGEP(nullptr, a, "061300", "MATHS", "Mathématiques"), EServiceInvocable);
  UniqueObjet<TListeProxiesServicesInvocables> proxies(Creer<TListeProxiesServicesInvocables>());
  EXPECT_THROW(nomenclature->CreerMatiereGEP(proxies.get(), a, "061300", "MATHS", "Mathématiques"), EServiceInvocable);
  EXPECT_EQ(B->FMatiereGEP->NombreArticles(), 0u);

  UniqueObjet<TServiceMatiereGEPEssai> service(Creer<TServiceMatiereGEPEssai>(B->FMatiereGEP));
  proxies->SetProxy(IServiceMatiereGEP::IID,
                    NouveauProxy(IServiceMatiereGEP::IID, static_cast<IServiceMatiereGEP*>(service.get())));
  const uint32_t cree =
      nomenclature->CreerMatiereGEP(proxies.get(), a, "061300", "MATHS", "Mathématiques et sciences appliquées");
  ASSERT_NE(cree, 0u);
  ASSERT_EQ(service->Modeles.size(), 1u);
  const TypeMatiereGEP m = B->FMatiereGEP->Get(cree);
  EXPECT_EQ(std::string(m.Libelle), "Mathématiques et sciences");  // cut to 25 characters
  EXPECT_EQ(service->Modeles[0].NumeroEtablissementBase, a);
  EXPECT_EQ(nomenclature->NumeroDEtablissementEtMatricule(a, "061300"), cree);
  EXPECT_EQ(nomenclature->CodeDe(cree), "MATHS");
}

}  // namespace NV_FICHIER
}  // namespace nv::test
