// The transfers of the STS-Web nomenclatures and structures over the product's real services: a weighting
// rate of 1.5 creates the weighting 1.5/1 once and a second file only marks it again; a contract of the
// same one-character code is reused with its labels; divisions and groups become GEP records of the
// establishment, named by their trimmed code, sized by the computed or else the planned size, with the
// contract their record's translates to.
#include "exchange/national/transfert_structures_sts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exchange/import_produit/support/base_import_essai.h"
#include "exchange/national/support/moteur_sts_essai.h"
#include "model/shared/table_drv_contrat.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_groupe_gep.h"
#include "model/timetable/table_zyv_ponderation.h"
#include "net/services/appels_services_declares.h"

namespace nv::test {
namespace NV_FICHIER {

using A = TypeArticle;

struct TStructuresEssai {
  TBaseImportEssai Essai;
  TMoteurSTSEssai M{TypeTraitementGEP::TG_ConstruireBase};
  TStructuresEssai() {
    if (B().FEtablissementBase->NombreArticles() == 0)
      Essai.Base.Article(*B().FEtablissementBase,
                         [](TypeEtablissementBase& e) { e.Rang = TypeRangEtablissement::Et_Principal; });
    // The empty contract a new base holds, which a GEP division or group without contract takes.
    if (B().FContrat->NumeroArticleVide() == 0)
      B().FContrat->SetNumeroArticleVide(Essai.Base.Article(*B().FContrat, [](TypeContrat&) {}));
  }
  TBaseXiZYV& B() { return Essai.B(); }
  // The record read, through its transfer.
  template <class C>
  IPtr<IErreurStatut> Transferer(TMoteurSTSEssai& AMoteur, A AType, const TBalises& ABalises,
                                 IPtr<IErreurStatut> (*ATransfert)(C&), uint32_t* ANumero = nullptr) {
    const uint32_t n = AMoteur.Lire(AType, ABalises);
    if (ANumero) *ANumero = n;
    // exact: each table of the engine holds records of its kind's class.
    auto* article = static_cast<C*>(AMoteur.T(AType)->AccederParNumero(n, maTransitoire));
    article->SetImportExport(&AMoteur.E);
    IPtr<IErreurStatut> statut = ATransfert(*article);
    article->LibererTransitoire();
    return statut;
  }
  uint32_t Traduction(A AType, uint32_t ANumero) {
    uint32_t n = 0;
    return M.T(AType)->Translater(ANumero, n) ? n : 0;
  }
};

std::vector<uint32_t> PonderationsDe(TBaseXiZYV& ABase, double ANumerateur) {
  std::vector<uint32_t> numeros;
  for (uint32_t n : ABase.FPonderation->NumerosArticles())
    if (ABase.FPonderation->Get(n).Numerateur == ANumerateur && ABase.FPonderation->Get(n).Denominateur == 1)
      numeros.push_back(n);
  return numeros;
}

TEST(TransfertStructuresSTS, TauxUnEtDemiCreeUneFoisPuisMarque) {
  TStructuresEssai e;
  EXPECT_EQ(e.Transferer(e.M, A::AR_TAUX_POND, {{"TAUX", "1.5"}}, &TransfererTauxPonderationVersPointeurGEP), nullptr);
  const std::vector<uint32_t> crees = PonderationsDe(e.B(), 1.5);
  ASSERT_EQ(crees.size(), 1u);
  EXPECT_TRUE(e.B().FPonderation->Get(crees.front()).DepuisSTSWEB);
  ASSERT_TRUE(ModifierDepuisSTSWEBPonderation(crees.front(), false));
  // A second file's 1.5: the same weighting, marked again.
  TMoteurSTSEssai autre(TypeTraitementGEP::TG_ConstruireBase);
  EXPECT_EQ(e.Transferer(autre, A::AR_TAUX_POND, {{"TAUX", "1.5"}}, &TransfererTauxPonderationVersPointeurGEP),
            nullptr);
  EXPECT_EQ(PonderationsDe(e.B(), 1.5), crees);
  EXPECT_TRUE(e.B().FPonderation->Get(crees.front()).DepuisSTSWEB);
}

TEST(TransfertStructuresSTS, ContratDuMemeCodeReutilise) {
  TStructuresEssai e;
  const uint32_t ancien = e.Essai.Base.Article(*e.B().FContrat, [](TypeContrat& c) {
    c.Code = "1";
    c.LabelCourt = "ANCIEN";
  });
  const size_t avant = e.B().FContrat->NumerosArticles().size();
  uint32_t lu = 0;
  EXPECT_EQ(e.Transferer(e.M, A::AR_CONTRAT, {{"CODE", "10"}, {"LIBELLE_COURT", "PUBLIC"}},
                         &TransfererContratVersPointeurGEP, &lu),
            nullptr);
  EXPECT_EQ(e.Traduction(A::AR_CONTRAT, lu), ancien);
  EXPECT_EQ(e.B().FContrat->NumerosArticles().size(), avant);
  EXPECT_EQ(e.B().FContrat->Get(ancien).LabelCourt.VersChaine(), "ANCIEN");
  // Another code: created with the file's labels.
  EXPECT_EQ(e.Transferer(e.M, A::AR_CONTRAT, {{"CODE", "31"}, {"CODE_GESTION", "PR"}, {"LIBELLE_COURT", "PRIVE"}},
                         &TransfererContratVersPointeurGEP, &lu),
            nullptr);
  const uint32_t cree = e.Traduction(A::AR_CONTRAT, lu);
  ASSERT_NE(cree, 0u);
  EXPECT_NE(cree, ancien);
  EXPECT_EQ(e.B().FContrat->Get(cree).Code.VersChaine(), "3");
  EXPECT_EQ(e.B().FContrat->Get(cree).LabelCourt.VersChaine(), "PRIVE");
}

TEST(TransfertStructuresSTS, DivisionsEtGroupesDevenusGEP) {
  TStructuresEssai e;
  uint32_t contrat = 0;
  ASSERT_EQ(e.Transferer(e.M, A::AR_CONTRAT, {{"CODE", "10"}, {"LIBELLE_COURT", "PUBLIC"}},
                         &TransfererContratVersPointeurGEP, &contrat),
            nullptr);
  const uint32_t contratBase = e.Traduction(A::AR_CONTRAT, contrat);
  ASSERT_NE(contratBase, 0u);
  struct TCas {
    const char* Code;
    const char* Prevu;
    const char* Calcule;
    bool AvecContrat;
    const char* Nom;
    uint32_t Effectif;
  };
  const TCas cas[] = {{"2A  ", "30", "0", true, "2A", 30}, {"2B", "30", "28", false, "2B", 28}};
  for (const TCas& c : cas) {
    TBalises balises = {{"CODE", c.Code}, {"EFFECTIF_PREVU", c.Prevu}, {"EFFECTIF_CALCULE", c.Calcule}};
    if (c.AvecContrat) balises.emplace_back("CODE_CONTRAT", "10");
    uint32_t division = 0, groupe = 0;
    ASSERT_EQ(e.Transferer(e.M, A::AR_DIVISION, balises, &TransfererDivisionVersPointeurGEP, &division), nullptr);
    ASSERT_EQ(e.Transferer(e.M, A::AR_GROUPE, balises, &TransfererGroupeVersPointeurGEP, &groupe), nullptr);
    const uint32_t d = e.Traduction(A::AR_DIVISION, division);
    const uint32_t g = e.Traduction(A::AR_GROUPE, groupe);
    ASSERT_NE(d, 0u) << c.Code;
    ASSERT_NE(g, 0u) << c.Code;
    const TypeDivisionGEP dg = e.B().FDivisionGEP->Get(d);
    const TypeGroupeGEP gg = e.B().FGroupeGEP->Get(g);
    EXPECT_EQ(dg.Nom.VersChaine(), c.Nom);
    EXPECT_EQ(gg.Nom.VersChaine(), c.Nom);
    EXPECT_EQ(dg.Effectif, c.Effectif);
    EXPECT_EQ(gg.Effectif, c.Effectif);
    EXPECT_FALSE(dg.Partie);
    EXPECT_NE(dg.NumeroEtablissementBase, 0u);
    if (c.AvecContrat) {
      EXPECT_EQ(dg.NumeroContrat, contratBase);
      EXPECT_EQ(gg.NumeroContrat, contratBase);
    } else {
      EXPECT_NE(dg.NumeroContrat, contratBase);
    }
  }
}

// The tables' walk hands each record to its own transfer: the contract read first, then the division that
// names it, both in the base after the engine's pass over its tables.
TEST(TransfertStructuresSTS, PassageDesTablesParLeursArticles) {
  TStructuresEssai e;
  const uint32_t contrat = e.M.Lire(A::AR_CONTRAT, {{"CODE", "20"}, {"LIBELLE_COURT", "AGRICOLE"}});
  const uint32_t division =
      e.M.Lire(A::AR_DIVISION, {{"CODE", "3C"}, {"EFFECTIF_PREVU", "24"}, {"CODE_CONTRAT", "20"}});
  const uint32_t taux = e.M.Lire(A::AR_TAUX_POND, {{"TAUX", "1.25"}});
  ASSERT_NE(taux, AucunArticle);
  for (A type : {A::AR_TAUX_POND, A::AR_CONTRAT, A::AR_DIVISION})
    EXPECT_EQ(e.M.T(type)->TransfererVersPointeurGEP(&e.M.E), nullptr) << static_cast<int>(type);
  const uint32_t contratBase = e.Traduction(A::AR_CONTRAT, contrat);
  const uint32_t d = e.Traduction(A::AR_DIVISION, division);
  ASSERT_NE(contratBase, 0u);
  ASSERT_NE(d, 0u);
  EXPECT_EQ(e.B().FDivisionGEP->Get(d).Nom.VersChaine(), "3C");
  EXPECT_EQ(e.B().FDivisionGEP->Get(d).NumeroContrat, contratBase);
  EXPECT_EQ(PonderationsDe(e.B(), 1.25).size(), 1u);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
