// The base of the timetable tables' catalogue tests: the shared catalogues' fixture (a product base made
// current, its week and year set, the local proxies a server gives it, the real services of the shared
// and timetable tables behind the guarded wrappers, the verifier tree), a maker of valid records of any
// table of the product base, the record written with a broken field, a link between two class parts, the
// runs of one check, the dumps of every table but those a test changes, and runs without the services.
// Ownership: the fixture owns the tree and the proxies it installs. Header only; one thread.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "model/shared/support/cles_references.h"
#include "model/timetable/support/cles_references_zyv.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "verify/support/article_casse_essai.h"
#include "verify/support/catalogue_partage_essai.h"
#include "verify/support/images_tables.h"

namespace nv::test {

struct BaseHorairesEssai : CataloguePartageEssai {
  TFabriqueArticles F{static_cast<TBaseXi&>(B()), JeuZYV()};

  // The dumps of every table but those given (an empty line in their places).
  std::vector<std::string> Images(const std::vector<const TXiClientServeur_*>& ASauf = {}) {
    std::vector<std::string> images;
    for (int32_t i = 0; i < B().NombreTables(); ++i) {
      TXiClientServeur_* table = B().TableDIndice(i);
      bool sauf = false;
      for (const TXiClientServeur_* s : ASauf) sauf = sauf || s == table;
      images.push_back(sauf ? std::string() : Image(*table));
    }
    return images;
  }
  static constexpr uint32_t ValeurCassee = 0x00FFFFF0;  // a number no article has
  // A link between two class parts, in that direction only.
  uint32_t LienParties(uint32_t APartie1, uint32_t APartie2, bool AObligatoire = false, bool AManuelle = false) {
    return Article(*B().FRelationPartiesDeClasse, [&](TypeRelationPartiesDeClasse& l) {
      l.NumeroPartie1 = APartie1;
      l.NumeroPartie2 = APartie2;
      l.Obligatoire = AObligatoire;
      l.CreationManuelle = AManuelle;
    });
  }
  TBaseXi* X() { return &static_cast<TBaseXi&>(B()); }
  // A valid record of the class with the fields changed, an ident of its own, written below the kernel's
  // reference checks (as an old file can carry it): its number.
  uint32_t Casse(const std::string& AClasse, const std::vector<std::pair<std::string, uint32_t>>& AChamps) {
    TEnregistrementEssai e = F.Nouveau(AClasse);
    for (const auto& [champ, valeur] : AChamps) e.AffecterNombre(champ, valeur);
    const uint32_t ident = e.Table().CompteurIdent() + 1;
    e.Table().SetIdent_(e.Contenu(), ident);
    const uint32_t numero = e.Table().CreerArticle_Untyped(e.Contenu());
    e.Table().SetCompteurIdent(ident);
    return numero;
  }
  // The check (owned) alone on one article of the table, or on every article.
  std::vector<std::string> Seul(TVerificationArticle* ACheck, TXiClientServeur_* ATable, uint32_t ANumero,
                                TypeOptionsVerification AOptions) {
    return VerifierArticle(ACheck, X(), ATable, ANumero, AOptions);
  }
  template <class C>
  std::vector<std::string> Tous(TXiClientServeur_* ATable, TypeOptionsVerification AOptions) {
    return VerifierSeul(ATable, Creer<C>(nullptr), AOptions);
  }
  // Every reference row of the tables' verifiers of the tree, broken in one article: one line without
  // correction, the article unchanged; with correction the value the row puts (0, or the one it takes from
  // its target) or the deletion (a row that only reports: its line once, the article unchanged); the other tables as
  // they were. The number of rows tried.
  int EssayerReferencesCassees(const std::vector<TXiClientServeur_*>& ATables) {
    using L = std::vector<std::string>;
    int essais = 0;
    for (TXiClientServeur_* table : ATables)
      for (TVerificationArticle* check : Arbre->GetVerificateurTable(table)->VerificationsArticles()) {
        const TDescriptionReference* d = DescriptionDeVerification(check);
        if (!d) continue;
        SCOPED_TRACE(table->ClassName() + std::string(".") + d->Champ);
        const uint32_t numero = Casse(table->ClassName(), {{d->Champ, ValeurCassee}});
        EXPECT_NE(numero, 0u);
        if (numero == 0) continue;
        ++essais;
        const std::string ligne = Std(d->Champ + " incorrect", table->ClassName(), numero);
        const std::string avant = test::Image(*table);
        const L autres = Images({table});
        EXPECT_EQ(Seul(NouvelleVerificationReference(*d, nullptr), table, numero, Sans), L{ligne});
        EXPECT_EQ(test::Image(*table), avant);
        TVerificationArticle* corrige = NouvelleVerificationReference(*d, nullptr);
        const L lignes = Seul(corrige, table, numero, Avec);
        if (d->Genre == TypeGenreVerification::Rapport) {
          // No value mends it: reported once, the article as it was.
          EXPECT_EQ(lignes, L{ligne});
          EXPECT_EQ(test::Image(*table), avant);
          table->DetruireArticle(numero);
          continue;
        }
        EXPECT_GE(lignes.size(), 2u);
        if (lignes.size() < 2) continue;
        EXPECT_EQ(lignes[0], ligne);
        if (d->Genre == TypeGenreVerification::Modification) {
          EXPECT_EQ(lignes[1], Std(MsgModificationArticleEffectuee, table->ClassName(), numero));
          uint32_t valeur = 0, attendue = 0;
          std::memcpy(&valeur, static_cast<const char*>(table->ContenuArticle_(numero)) + d->Offset, sizeof valeur);
          if (d->Valeur) {
            UniqueObjet<TVerificationArticle> v(NouvelleVerificationReference(*d, nullptr));
            attendue = d->Valeur(*v, X()->TableDeClasse(*d->Cible));
          }
          EXPECT_EQ(valeur, attendue);
          EXPECT_NE(valeur, ValeurCassee);
        } else {
          EXPECT_EQ(lignes[1], Std(MsgSuppressionArticleEffectuee, table->ClassName(), numero));
          EXPECT_FALSE(table->Existe(numero));
        }
        EXPECT_EQ(Images({table}), autres);
        if (table->Existe(numero)) table->DetruireArticle(numero);
      }
    return essais;
  }
  // AFaire run with no service on the current base's list (the guarded calls then fail).
  template <class F>
  void SansServices(F AFaire) {
    Net->SetProxiesServicesLocaux(Creer<TListeProxiesServicesInvocables>());
    AFaire();
    Net->SetProxiesServicesLocaux(Creer<TProxiesServicesLocauxZYV>(static_cast<TBaseXi*>(Base.operator->()), Net));
  }
  // A reference check by its field, any other check by its class, in the order the table's verifier
  // of the tree runs them.
  std::vector<std::string> Checks(TXiClientServeur_* ATable) {
    std::vector<std::string> checks;
    for (const TVerificationArticle* check : Arbre->GetVerificateurTable(ATable)->VerificationsArticles()) {
      const TDescriptionReference* d = DescriptionDeVerification(check);
      checks.push_back(
          d && std::string(check->ClassName()).rfind("TVerificationReference", 0) == 0 ? d->Champ : check->ClassName());
    }
    return checks;
  }
};

}  // namespace nv::test
