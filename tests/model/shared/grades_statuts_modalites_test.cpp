// The reference lists of the teachers' careers and the kinship links: the predefined grades, statuses,
// assignment and service modalities and support natures, found by their origin (never the user's) and
// protected, the users' articles and missing numbers free; the defaults of a new grade and status;
// the statuses listed definitive first, then provisional, then the users'; kinship links sharing a
// code, and the long label of a missing link.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/shared/base_xi_drv.h"
#include "model/shared/table_drv_grades_statuts.h"
#include "model/shared/table_drv_modalites_professeur.h"

namespace nv::test {
namespace NV_FICHIER {

using OG = TypeOrigineCreationGrade;
using OS = TypeOrigineCreationStatutProfesseur;

class ListesProfesseurs : public ::testing::Test {
 protected:
  ListesProfesseurs() : B(Creer<TBaseXiDrv>(0)) {}

  uint32_t Statut(const std::string& ALibelle, OS AOrigine, TypeStatutProfesseur AStatut) {
    TypeStatut s;
    B->FStatut->InitialiserArticle(s);
    s.Libelle = ALibelle;
    s.OrigineCreation = AOrigine;
    s.Statut = AStatut;
    return B->FStatut->CreerCS(s);
  }

  UniqueObjet<TBaseXiDrv> B;
};

// One case per list: a predefined article of each origin, a user's, and what the table answers.
struct CasListe {
  const char* table;
  uint32_t nombreOrigines;  // predefined origins 1..N
  // Creates the article of that label and origin ordinal; answers its number.
  std::function<uint32_t(TBaseXiDrv&, const std::string&, uint8_t)> creer;
  std::function<uint32_t(TBaseXiDrv&, uint8_t)> parOrigine;
};

template <class TTable>
CasListe Cas(const char* ATable, uint32_t ANombre, TTable* TBaseXiDrv::*AChamp) {
  using O = decltype(TTable::TypeArticle::OrigineCreation);
  return {ATable, ANombre,
          [AChamp](TBaseXiDrv& b, const std::string& l, uint8_t o) {
            typename TTable::TypeArticle a;
            (b.*AChamp)->InitialiserArticle(a);
            a.Libelle = l;
            a.OrigineCreation = static_cast<O>(o);
            return (b.*AChamp)->CreerCS(a);
          },
          [AChamp](TBaseXiDrv& b, uint8_t o) {
            return (b.*AChamp)->NumeroArticleDOrigineCreationSaufUtilisateur(static_cast<O>(o));
          }};
}

TEST_F(ListesProfesseurs, PredefinedArticlesAreFoundByOriginAndProtected) {
  const CasListe cas[] = {
      Cas("TXiGrade", 3, &TBaseXiDrv::FGrade),
      Cas("TXiStatut", 2, &TBaseXiDrv::FStatut),
      Cas("TXiModaliteAffectation", 2, &TBaseXiDrv::FModaliteAffectation),
      Cas("TXiModaliteService", 3, &TBaseXiDrv::FModaliteService),
      Cas("TXiNatureSupport", 4, &TBaseXiDrv::FNatureSupport),
  };
  for (const CasListe& c : cas) {
    SCOPED_TRACE(c.table);
    TXiClientServeur_* table = nullptr;
    for (int32_t i = 0; i < B->NombreTables(); ++i)
      if (B->TableDIndice(i)->ClassName() == c.table) table = B->TableDIndice(i);
    ASSERT_NE(table, nullptr);
    const uint32_t utilisateur = c.creer(*B, "Utilisateur", 0);
    const uint32_t autreUtilisateur = c.creer(*B, "Autre", 0);
    std::vector<uint32_t> predefinis;
    for (uint8_t o = 1; o <= c.nombreOrigines; ++o)
      predefinis.push_back(c.creer(*B, "Predefini " + std::to_string(o), o));
    ASSERT_NE(utilisateur, 0u);
    ASSERT_NE(autreUtilisateur, 0u);  // users' articles are not in the index of origins
    for (uint8_t o = 1; o <= c.nombreOrigines; ++o) {
      const uint32_t numero = predefinis[o - 1u];
      EXPECT_EQ(c.parOrigine(*B, o), numero);
      EXPECT_FALSE(table->EstModifiable(numero));
      EXPECT_FALSE(table->EstSupprimable(numero));
      // A second article of a predefined origin is refused.
      EXPECT_EQ(c.creer(*B, "Doublon " + std::to_string(o), o), 0u);
    }
    EXPECT_EQ(c.parOrigine(*B, 0), 0u);
    const uint32_t absent = table->NumeroMax() + 5;
    for (uint32_t libre : {utilisateur, absent}) {
      EXPECT_TRUE(table->EstModifiable(libre));
      EXPECT_TRUE(table->EstSupprimable(libre));
    }
  }
}

TEST_F(ListesProfesseurs, DefaultsOfNewGradesStatusesAndModalities) {
  TypeGrade g;
  g.OrigineCreation = OG::OCG_Pre_AE;
  B->FGrade->InitialiserArticle(g);
  EXPECT_EQ(g.OrigineCreation, OG::OCG_Utilisateur);
  TypeStatut s;
  s.OrigineCreation = OS::OCST_Pre_Definitif;
  s.Statut = TypeStatutProfesseur::STP_Aucun;
  B->FStatut->InitialiserArticle(s);
  EXPECT_EQ(s.OrigineCreation, OS::OCST_Utilisateur);
  EXPECT_EQ(s.Statut, TypeStatutProfesseur::STP_Definitif);
  TypeModaliteService m;
  m.OrigineCreation = TypeOrigineCreationModaliteService::OCMS_Pre_MiTemps;
  m.Libelle = "x";
  B->FModaliteService->InitialiserArticle(m);
  EXPECT_EQ(m.OrigineCreation, TypeOrigineCreationModaliteService::OCMS_Utilisateur);
  EXPECT_TRUE(m.Libelle.VersChaine().empty());
}

TEST_F(ListesProfesseurs, StatusesListTheDefinitiveThenTheProvisionalThenTheUsers) {
  using S = TypeStatutProfesseur;
  const uint32_t b = Statut("B", OS::OCST_Utilisateur, S::STP_Aucun);
  const uint32_t provisoire = Statut("Z provisoire", OS::OCST_Pre_Provisoire, S::STP_Provisoire);
  const uint32_t a = Statut("A", OS::OCST_Utilisateur, S::STP_Provisoire);
  EXPECT_EQ(B->FStatut->NumeroArticleStatutDefinitif(), 0u);
  const uint32_t definitif = Statut("Y définitif", OS::OCST_Pre_Definitif, S::STP_Definitif);
  EXPECT_EQ(B->FStatut->NumeroArticleStatutDefinitif(), definitif);
  EXPECT_EQ(B->FStatut->FIndexParOrigineCreationEtLibelle->NumerosArticles(),
            (std::vector<uint32_t>{definitif, provisoire, a, b}));
  EXPECT_EQ(B->FStatut->FIndexParOrigineCreationEtStatut->NumerosArticles(),
            (std::vector<uint32_t>{definitif, provisoire, a, b}));
  EXPECT_EQ(B->FStatut->FIndexParOrigineCreationSaufUtilisateur->NumerosArticles(),
            (std::vector<uint32_t>{provisoire, definitif}));
}

TEST_F(ListesProfesseurs, KinshipLinksMayShareACodeAndAMissingOneHasNoLabel) {
  auto lien = [&](const std::string& ALong, const std::string& ACode) {
    TypeLienParente l;
    B->FLienParente->InitialiserArticle(l);
    l.LibelleLong = ALong;
    l.LibelleCourt = ALong.substr(0, 3);
    l.CodeSconet = ACode;
    return B->FLienParente->CreerCS(l);
  };
  const uint32_t pere = lien("Père", "1");
  const uint32_t beauPere = lien("Beau-père", "1");
  EXPECT_NE(beauPere, 0u);
  EXPECT_EQ(lien("PÈRE", "2"), 0u);
  EXPECT_EQ(B->FLienParente->GetLibelleLong(pere), "Père");
  EXPECT_EQ(B->FLienParente->NumeroArticleDeLibelleLong("père"), pere);
  EXPECT_EQ(B->FLienParente->GetLibelleLong(beauPere + 1), "");
}

}  // namespace NV_FICHIER
}  // namespace nv::test
