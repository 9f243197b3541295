// The conformance checks of a declared table, compiled once over the untyped table.
#include "model/shared/support/conformite_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/infos_champs.h"
#include "core/interface.h"
#include "core/type_info.h"
#include "kernel/base_xi.h"
#include "kernel/index_xi.h"
#include "kernel/xi.h"
#include "kernel/xi_client_serveur.h"
#include "model/shared/support/cles_references.h"

namespace nv::test {

void VerifierIndexesEnPhase(TXiClientServeur_& ATable) {
  const bool avant = TOptionsXi::CheckIndexes();
  TOptionsXi::SetCheckIndexes(true);
  std::vector<uint32_t> vivants = ATable.NumerosArticles();
  std::sort(vivants.begin(), vivants.end());
  for (int32_t n = 1; n <= ATable.NombreIndexesComparaison(); ++n) {
    TIndexComparaison_* index = ATable.IndexComparaison(n);
    if (!index) continue;
    SCOPED_TRACE(ATable.ClassName() + " index " + std::to_string(n));
    EXPECT_NO_THROW(index->VerifierOrdre());
    std::vector<uint32_t> indexes = index->NumerosArticles();
    std::sort(indexes.begin(), indexes.end());
    std::vector<uint32_t> admis;
    for (uint32_t numero : vivants)
      if (index->ModeIndexation(ATable.ContenuArticle_(numero)) != TypeModeIndexation::modeNonIndexe)
        admis.push_back(numero);
    EXPECT_EQ(indexes, admis);
    if (index->UniformementUnique()) {
      for (uint32_t numero : vivants) EXPECT_EQ(index->TrouverNumero_(ATable.ContenuArticle_(numero), 0), numero);
    }
  }
  TOptionsXi::SetCheckIndexes(avant);
}

void VerifierDeclaration(TXiClientServeur_& ATable, TBaseXi& ABase) {
  SCOPED_TRACE(ATable.ClassName());
  const TTypeInfo* info = ATable.GestionContenu().FTypeInfo;
  ASSERT_NE(info, nullptr);
  ASSERT_FALSE(info->Champs.empty());
  if (ATable.IndexParIdent()) {
    EXPECT_STREQ(info->Champs.front().Nom, "Ident");
    EXPECT_EQ(info->Champs.front().Offset, 0u);
    EXPECT_EQ(info->Champs.front().Taille, 4u);
  } else {
    for (const TChampType& c : info->Champs) EXPECT_STRNE(c.Nom, "Ident");
    EXPECT_EQ(ATable.IndexComparaison(1), nullptr);
  }
  auto estChamp = [&](const TInfoChamp* AChamp) {
    for (const TChampType& c : info->Champs)
      if (AChamp && static_cast<size_t>(AChamp->Offset()) >= c.Offset &&
          static_cast<size_t>(AChamp->Offset()) < c.Offset + c.Taille)
        return true;
    return false;
  };
  for (int32_t n = 1; n <= ATable.NombreIndexesComparaison(); ++n) {
    if (TIndexComparaison_* index = ATable.IndexComparaison(n)) {
      for (const TInfoChamp* champ : index->ChampsCompares()) EXPECT_TRUE(estChamp(champ)) << "index " << n;
    }
  }
  for (const TReferencement* reference : ATable.Referencements()) {
    SCOPED_TRACE(reference->ToString());
    EXPECT_TRUE(estChamp(reference->FChamp));
    EXPECT_EQ(reference->FChamp->Size(), 4);
    bool dansLaBase = false;
    for (int32_t i = 0; i < ABase.NombreTables(); ++i)
      // varies: a table's references are simple or by genre
      if (const auto* simple = dynamic_cast<const TReferencementSimple*>(reference))
        dansLaBase = dansLaBase || ABase.TableDIndice(i) == simple->FTableDest;
      else
        dansLaBase = true;
    EXPECT_TRUE(dansLaBase);
  }
}

namespace {

using TArticlesEssai = std::vector<std::pair<uint32_t, TEnregistrementEssai>>;

// The live articles, in number order, as copies of their records.
TArticlesEssai ArticlesDe(TXiClientServeur_& ATable) {
  TArticlesEssai articles;
  for (uint32_t numero : ATable.NumerosArticles())
    articles.emplace_back(numero, TEnregistrementEssai(ATable, ATable.ContenuArticle_(numero)));
  return articles;
}

void VerifierMemesArticlesDe(TXiClientServeur_& ATable, const TArticlesEssai& AAvant, const TArticlesEssai& AApres) {
  const TypeGestionContenuArticle& gestion = ATable.GestionContenu();
  ASSERT_EQ(AAvant.size(), AApres.size());
  for (size_t i = 0; i < AAvant.size(); ++i) {
    EXPECT_EQ(AAvant[i].first, AApres[i].first);
    EXPECT_TRUE(MemesValeurs(static_cast<const uint8_t*>(AAvant[i].second.Contenu()),
                             static_cast<const uint8_t*>(AApres[i].second.Contenu()), gestion.FTypeInfo,
                             static_cast<size_t>(gestion.FTailleContenu)))
        << "article " << AAvant[i].first;
  }
}

}  // namespace

void VerifierModificationsArticles(TXiClientServeur_& ATable, TBaseXi& ABase,
                                   const std::function<void(int, void*)>& AArticle, int ANombre) {
  SCOPED_TRACE(ATable.ClassName());
  ASSERT_EQ(ATable.NombreArticles(), 0u);
  // A record of the maker's, its ident the one given (0: none yet).
  auto article = [&](int i, uint32_t AIdent) {
    TEnregistrementEssai enregistrement(ATable);
    AArticle(i, enregistrement.Contenu());
    ATable.SetIdent_(enregistrement.Contenu(), AIdent);
    return enregistrement;
  };
  auto identDe = [&](uint32_t ANumero) { return ATable.GetIdent_(ATable.ContenuArticle_(ANumero)); };
  std::vector<uint32_t> numeros;
  for (int i = 0; i < ANombre; ++i) {
    numeros.push_back(ATable.CreerCS_(article(i, 0).Contenu()));
    ASSERT_NE(numeros.back(), 0u) << "article " << i;
    VerifierIndexesEnPhase(ATable);
  }
  const TArticlesEssai avant = ArticlesDe(ATable);

  // A rolled-back transaction gives back every article as it was.
  {
    IPtr<ITransactionBase> transaction = ABase.CreerTransaction(false);
    for (int i = 0; i < ANombre / 3; ++i) {
      ATable.ModifierCS_(numeros[i], article(ANombre + i, identDe(numeros[i])).Contenu());
      VerifierIndexesEnPhase(ATable);
    }
    for (int i = ANombre / 3; i < ANombre / 2; ++i) {
      ATable.DetruireCS_(numeros[i]);
      VerifierIndexesEnPhase(ATable);
    }
    EXPECT_NE(ATable.CreerCS_(article(2 * ANombre, 0).Contenu()), 0u);
    VerifierIndexesEnPhase(ATable);
    transaction->Rollback();
  }
  VerifierIndexesEnPhase(ATable);
  VerifierMemesArticlesDe(ATable, avant, ArticlesDe(ATable));

  // The same changes committed stay, in step.
  {
    IPtr<ITransactionBase> transaction = ABase.CreerTransaction(false);
    for (int i = 0; i < ANombre / 3; ++i)
      ATable.ModifierCS_(numeros[i], article(ANombre + i, identDe(numeros[i])).Contenu());
    for (int i = ANombre / 3; i < ANombre / 2; ++i) ATable.DetruireCS_(numeros[i]);
    transaction->Commit();
  }
  VerifierIndexesEnPhase(ATable);
  EXPECT_EQ(ATable.NombreArticles(), static_cast<uint32_t>(ANombre - (ANombre / 2 - ANombre / 3)));
}

}  // namespace nv::test
