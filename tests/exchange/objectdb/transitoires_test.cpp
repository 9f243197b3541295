// Transient copies: slots reused, a blank copy, a creation from a copy, a copy written back and deleted
// through, the originals cleared by a deletion, the cursor moves in the order of an index, the holder
// re-aimed at its article, the initial values of a blank copy, and the collection of a table of transients
// with a copy in use.
#include "exchange/objectdb/transitoires.h"

#include <gtest/gtest.h>

#include <string>

#include "core/flux.h"
#include "exchange/objectdb/support/articles_essai.h"

namespace nv::test {
namespace NV_FICHIER {

// A base with the pupils' table holding "b", "d", "f" (numbers 1, 2, 3).
struct TEleves {
  UniqueObjet<TBase> Base{Creer<TBase>("Transitoires", false)};
  TTable* Table = Base->DefinirTable(&TEleveEssai::ClasseStatique());
  TCopieEssai<TEleveEssai> Travail;

  TEleves() {
    for (const char* code : {"b", "d", "f"}) {
      Travail->DereferencerArticle();
      Travail->SetCode(code);
      Travail->SetNom(std::string("Nom ") + code);
      Table->CreerArticle(Travail.get());
    }
  }
  TTableDeTransitoires* Transitoires() const { return TTableDeTransitoires::GetTable(&TEleveEssai::ClasseStatique()); }
  TEleveEssai* Copie(TypeNumeroArticle ANumero) const {
    return static_cast<TEleveEssai*>(Table->AccederParNumero(ANumero, maTransitoire));
  }
};

// A pupil whose blank copies start named "Nouveau", aged 6.
class TEleveInitialiseEssai : public TEleveEssai {
  NV_ARTICLE(TEleveInitialiseEssai, TEleveEssai)
 public:
  void InitialiserDefaut() override {
    SetNom("Nouveau");
    SetAge(6);
  }
};

TEST(Transitoires, SlotLibereReutilise) {
  TEleves eleves;
  const int32_t utilisees = eleves.Transitoires()->NombreInstancesUtilisees();
  TArticle* premiere = eleves.Copie(1);
  TArticle* seconde = eleves.Copie(2);
  const TypeIndiceArticle slot = premiere->IndiceArticle();
  EXPECT_NE(seconde->IndiceArticle(), slot);
  premiere->LibererTransitoire();
  EXPECT_EQ(eleves.Transitoires()->NombreInstancesUtilisees(), utilisees + 1);
  TEleveEssai* troisieme = eleves.Copie(3);
  EXPECT_EQ(troisieme->IndiceArticle(), slot);
  // The reused slot holds the new article's values, none of the first's.
  EXPECT_EQ(troisieme->GetCode(), "f");
  EXPECT_EQ(troisieme->NumeroArticle(), 3);
  troisieme->LibererTransitoire();
  seconde->LibererTransitoire();
  EXPECT_EQ(eleves.Transitoires()->NombreInstancesUtilisees(), utilisees);
}

TEST(Transitoires, CopieVideEtCreation) {
  TEleves eleves;
  TCopieEssai<TEleveEssai> vide;
  EXPECT_EQ(vide->NumeroArticle(), AucunArticle);
  EXPECT_EQ(vide->GetCode(), "");
  EXPECT_EQ(vide->Avancer(1), rrPasTrouve);
  // Deleting through a copy without original deletes nothing and is no error.
  EXPECT_EQ(vide->Supprimer(), nullptr);
  EXPECT_EQ(eleves.Table->NombreArticles(), 3);
  // A creation makes the new article the copy's original; the copy keeps its own values.
  vide->SetCode("c");
  ASSERT_EQ(vide->Creer(eleves.Table), nullptr);
  EXPECT_EQ(vide->NumeroArticle(), 4);
  EXPECT_EQ(vide->TableOriginal(), eleves.Table);
  vide->SetNom("changé dans la copie");
  EXPECT_EQ(static_cast<TEleveEssai*>(eleves.Table->AccederParNumero(4, maTable))->GetNom(), "");
  // Written back to the original, with the index kept: "c" now ranks second by code.
  ASSERT_EQ(vide->Modifier(nullptr), nullptr);
  EXPECT_EQ(static_cast<TEleveEssai*>(eleves.Table->AccederParNumero(4, maTable))->GetNom(), "changé dans la copie");
  EXPECT_EQ(eleves.Table->RangDuNumero(4, 1), 2);
  // A duplicate key written back is refused and leaves the original as it was.
  vide->SetCode("b");
  EXPECT_NE(vide->Modifier(nullptr), nullptr);
  EXPECT_EQ(static_cast<TEleveEssai*>(eleves.Table->AccederParNumero(4, maTable))->GetCode(), "c");
}

TEST(Transitoires, CopieDUnModele) {
  TEleves eleves;
  TEleveEssai* copie = eleves.Copie(2);
  copie->SetNom("modifié");
  // The model's original and its current values, not its original's.
  auto* seconde = static_cast<TEleveEssai*>(TArticle::CreerTransitoire(copie));
  EXPECT_EQ(seconde->NumeroArticle(), 2);
  EXPECT_EQ(seconde->GetNom(), "modifié");
  EXPECT_EQ(static_cast<TEleveEssai*>(eleves.Table->AccederParNumero(2, maTable))->GetNom(), "Nom d");
  seconde->LibererTransitoire();
  copie->LibererTransitoire();
}

TEST(Transitoires, SuppressionEffaceLesOriginaux) {
  TEleves eleves;
  TArticle* premiere = eleves.Copie(2);
  TArticle* seconde = eleves.Copie(2);
  TArticle* autre = eleves.Copie(3);
  ASSERT_TRUE(eleves.Table->SupprimerArticle(2));
  EXPECT_EQ(premiere->NumeroArticle(), AucunArticle);
  EXPECT_EQ(seconde->NumeroArticle(), AucunArticle);
  EXPECT_EQ(autre->NumeroArticle(), 3);
  // Deleting through a copy deletes its original, the copy stays valid without one.
  ASSERT_EQ(autre->Supprimer(), nullptr);
  EXPECT_FALSE(eleves.Table->EstNumeroValide(3));
  EXPECT_TRUE(autre->EstValide());
  EXPECT_EQ(autre->NumeroArticle(), AucunArticle);
  for (TArticle* copie : {premiere, seconde, autre}) copie->LibererTransitoire();
}

TEST(Transitoires, DeplacementsSelonUnIndex) {
  TEleves eleves;
  TEleveEssai* curseur = eleves.Copie(1);
  // Searching a key between two stored keys: the next one.
  curseur->SetCode("c");
  EXPECT_EQ(curseur->Chercher(eleves.Table, 1), rrSuivant);
  EXPECT_EQ(curseur->GetCode(), "d");
  EXPECT_EQ(curseur->NumeroArticle(), 2);
  EXPECT_EQ(curseur->Rang(1), 2);
  EXPECT_EQ(curseur->Avancer(1), rrExact);
  EXPECT_EQ(curseur->GetCode(), "f");
  EXPECT_EQ(curseur->Avancer(1), rrPasTrouve);
  EXPECT_EQ(curseur->AccederAuPremier(eleves.Table, 1), rrExact);
  EXPECT_EQ(curseur->GetCode(), "b");
  EXPECT_EQ(curseur->Reculer(1), rrPasTrouve);
  EXPECT_EQ(curseur->AccederAuDernier(eleves.Table, 1), rrExact);
  EXPECT_EQ(curseur->Reculer(1), rrExact);
  EXPECT_EQ(curseur->GetCode(), "d");
  EXPECT_FALSE(curseur->AccederParNumero(eleves.Table, 9));
  curseur->LibererTransitoire();
  // A table article does not move.
  TArticle* article = eleves.Table->AccederParNumero(1, maTable);
  EXPECT_THROW(article->Avancer(1), EInvalidCast);
  EXPECT_EQ(article->Rang(1), 1);
}

TEST(Transitoires, PorteurReviseSaCopie) {
  TEleves eleves;
  UniqueObjet<TArticleEtReference> porteur(Creer<TArticleEtReference>());
  porteur->SetEstTemporaire(false);
  EXPECT_EQ(porteur->ArticleTraite(), nullptr);
  porteur->SetReferenceArticle({0, eleves.Table});
  auto* copie = static_cast<TEleveEssai*>(porteur->ArticleTraite());
  ASSERT_TRUE(copie);
  EXPECT_EQ(copie->GetCode(), "b");
  // Aimed again at the same article: the same copy, not reloaded.
  copie->SetNom("en cours");
  porteur->SetReferenceArticle({0, eleves.Table});
  EXPECT_EQ(porteur->ArticleTraite(), copie);
  EXPECT_EQ(copie->GetNom(), "en cours");
  // At another article: the same copy, reloaded.
  porteur->SetReferenceArticle({2, eleves.Table});
  EXPECT_EQ(porteur->ArticleTraite(), copie);
  EXPECT_EQ(copie->GetCode(), "f");
  EXPECT_EQ(porteur->NumeroArticleTraite(), 3);
  const int32_t utilisees = eleves.Transitoires()->NombreInstancesUtilisees();
  porteur.reset();
  EXPECT_EQ(eleves.Transitoires()->NombreInstancesUtilisees(), utilisees - 1);
}

TEST(Transitoires, CollecteAvecUneCopieEnUsage) {
  // Taken and never given back: the collection takes it.
  ASSERT_TRUE(TArticle::CreerTransitoire(&TPersonneEssai::ClasseStatique(), nullptr, AucunArticle));
  TTableDeTransitoires* transitoires = TTableDeTransitoires::GetTable(&TPersonneEssai::ClasseStatique());
  TCustomTraceur* traceur = TTraceurParDefaut::Traceur();
  // varies: the default tracer writes to a memory stream.
  auto* sortie = ConversionDynamique<TMemoryStream>(traceur->Stream());
  ASSERT_TRUE(sortie);
  const size_t debut = std::string(sortie->Contenu()).size();
  transitoires->Compacter();
  const std::string ecrit = std::string(sortie->Contenu()).substr(debut);
  EXPECT_EQ(ecrit, std::string(MsgCollecteInstancesValides) + "TPersonneEssai\r\n");
  EXPECT_EQ(transitoires->NombreArticles(), 0);
  EXPECT_EQ(transitoires->NombreInstancesUtilisees(), 0);
  // Nothing in use: nothing written.
  transitoires->Compacter();
  EXPECT_EQ(std::string(sortie->Contenu()).size(), debut + ecrit.size());
  // The copy in use was collected: a new one starts the table again.
  TCopieEssai<TPersonneEssai> nouvelle;
  EXPECT_EQ(transitoires->NombreInstancesUtilisees(), 1);
}

TEST(Transitoires, CopieVideInitialisee) {
  UniqueObjet<TBase> base(Creer<TBase>("Initialisation", false));
  TTable* table = base->DefinirTable(&TEleveInitialiseEssai::ClasseStatique());
  auto vide = [] {
    return static_cast<TEleveInitialiseEssai*>(
        TArticle::CreerTransitoire(&TEleveInitialiseEssai::ClasseStatique(), nullptr, AucunArticle));
  };
  TEleveInitialiseEssai* copie = vide();
  EXPECT_EQ(copie->GetNom(), "Nouveau");
  EXPECT_EQ(copie->GetAge(), 6);
  copie->SetCode("a");
  copie->SetNom("Stocké");
  copie->SetAge(12);
  ASSERT_EQ(copie->Creer(table), nullptr);
  // A copy of a stored article or of a model holds that article's values, never the initial ones.
  auto* stockee = static_cast<TEleveInitialiseEssai*>(table->AccederParNumero(1, maTransitoire));
  auto* modele = static_cast<TEleveInitialiseEssai*>(TArticle::CreerTransitoire(copie));
  for (TEleveInitialiseEssai* autre : {stockee, modele}) {
    EXPECT_EQ(autre->GetNom(), "Stocké");
    EXPECT_EQ(autre->GetAge(), 12);
  }
  // A slot given back and taken again blank starts from the initial values.
  const TypeIndiceArticle slot = copie->IndiceArticle();
  copie->LibererTransitoire();
  TEleveInitialiseEssai* reprise = vide();
  EXPECT_EQ(reprise->IndiceArticle(), slot);
  EXPECT_EQ(reprise->GetNom(), "Nouveau");
  EXPECT_EQ(reprise->GetAge(), 6);
  EXPECT_EQ(reprise->GetCode(), "");
  for (TArticle* c : {stockee, modele, reprise}) c->LibererTransitoire();
}

}  // namespace NV_FICHIER
}  // namespace nv::test
