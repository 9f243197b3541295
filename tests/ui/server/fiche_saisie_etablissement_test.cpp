// The establishment entry form: Valider enabled only while the name and the number are both given; a
// number of more than 8 characters refused; the type chosen by the combo's item, the chooser's "none"
// line taking the reserved empty type and no line keeping the previous; creation mode makes no call and
// closes; modification mode loads the establishment's name and type and makes the three guarded calls.
#include "ui/server/fiche_saisie_etablissement.h"

#include <QCoreApplication>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/domain/support/base_zyv_courante.h"
#include "kernel/support/proxies_fixtures.h"
#include "model/params/service_drv_etablissement.h"
#include "model/params/support/services_non_attendus_modele.h"
#include "model/shared/table_drv_etablissement.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_genre_etablissement.h"
#include "net/services/proxies_services_locaux.h"
#include "ui/controls/entry/saisies.h"
#include "ui/controls/skinned/nv_skin_button.h"
#include "ui/controls/support/application_qt.h"

namespace nv::test {
namespace NV_FICHIER {

class TEtablissementsEnregistres : public TObjetInterfacable, public virtual TNonAttendu<IServiceEtablissement> {
  NV_CLASSE(TEtablissementsEnregistres, TObjetInterfacable)
 public:
  TEtablissementsEnregistres() : TObjetInterfacable(false) {}
  IPtr<IResultat> ModifierNom(uint32_t AEtablissement, const std::string& ANom) override {
    Appels.push_back("Nom " + std::to_string(AEtablissement) + " " + ANom);
    if (Refuser) throw std::runtime_error("refusé");
    return nullptr;
  }
  IPtr<IResultat> ModifierGenreEtablissement(uint32_t AEtablissement, uint32_t AGenre) override {
    Appels.push_back("Genre " + std::to_string(AEtablissement) + " " + std::to_string(AGenre));
    return nullptr;
  }
  IPtr<IResultat> ModifierNumeroRNE(uint32_t AEtablissement, const std::string& ANumero) override {
    Appels.push_back("RNE " + std::to_string(AEtablissement) + " " + ANumero);
    return nullptr;
  }
  std::vector<std::string> Appels;
  bool Refuser = false;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceEtablissement>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

class SaisieEtablissementEssai : public ::testing::Test {
 protected:
  SaisieEtablissementEssai() : Liste(Creer<TProxiesServicesLocauxZYV>(static_cast<TBaseXi*>(B.operator->()), nullptr)) {
    AssurerApplicationQt();
    B->SetListeProxies(Liste.get());
    Liste->SetProxy(IServiceEtablissement::IID,
                    NouveauProxy(IServiceEtablissement::IID, static_cast<IServiceEtablissement*>(&Service)));
    Vide = B.Article(*B->FGenreEtablissement, [](TypeGenreEtablissement& g) { g.Libelle = ""; });
    B->FGenreEtablissement->SetNumeroArticleVide(Vide);
    College = B.Article(*B->FGenreEtablissement, [](TypeGenreEtablissement& g) { g.Libelle = "Collège"; });
    Lycee = B.Article(*B->FGenreEtablissement, [](TypeGenreEtablissement& g) { g.Libelle = "Lycée"; });
  }
  ~SaisieEtablissementEssai() override {
    Liste->SetProxy(IServiceEtablissement::IID, nullptr);
    B->SetListeProxies(nullptr);
  }
  TBaseZyvCourante B;
  UniqueObjet<TProxiesServicesLocauxZYV> Liste;
  TEtablissementsEnregistres Service;
  uint32_t Vide = 0, College = 0, Lycee = 0;
};

TEST_F(SaisieEtablissementEssai, EnCreationValiderSuitLeNomEtLeNumeroEtNAppelleRien) {
  TVueSaisieEtablissement vue(*B.operator->(), 0);
  EXPECT_FALSE(vue.ValiderActif());
  EXPECT_TRUE(vue.SetNom("Collège Jean Moulin"));
  EXPECT_FALSE(vue.ValiderActif());
  EXPECT_FALSE(vue.SetNumeroRNE("012345678"));
  EXPECT_EQ(vue.NumeroRNE(), "");
  EXPECT_TRUE(vue.SetNumeroRNE("0123456A"));
  EXPECT_TRUE(vue.ValiderActif());
  EXPECT_TRUE(vue.SetNom(""));
  EXPECT_FALSE(vue.ValiderActif());
  vue.SetNom("Collège Jean Moulin");
  // The combo: the reserved empty type as "none", in label order.
  EXPECT_EQ(vue.ItemsTypes(), (std::vector<std::string>{"FicEtatAucun", "Collège", "Lycée"}));
  vue.ChoisirItemType(2);
  EXPECT_EQ(vue.NumeroGenreEtablissement(), Lycee);
  EXPECT_EQ(vue.ItemTypeCourant(), 2);
  vue.ChoisirDepuisSelection(std::nullopt);
  EXPECT_EQ(vue.NumeroGenreEtablissement(), Lycee);
  vue.ChoisirDepuisSelection(0u);
  EXPECT_EQ(vue.NumeroGenreEtablissement(), Vide);
  vue.ChoisirDepuisSelection(College);
  EXPECT_EQ(vue.NumeroGenreEtablissement(), College);
  EXPECT_EQ(vue.Valider(), 0u);
  EXPECT_TRUE(Service.Appels.empty());

  TFicheSaisieEtablissement fiche(*B.operator->(), 0);
  fiche.show();
  EXPECT_FALSE(fiche.BtnValider->isEnabled());
  fiche.Vue.SetNom("A");
  fiche.Vue.SetNumeroRNE("1");
  fiche.Actualiser();
  EXPECT_TRUE(fiche.BtnValider->isEnabled());
  fiche.BtnValiderClick();
  EXPECT_EQ(fiche.result(), 1);
  EXPECT_TRUE(Service.Appels.empty());
}

// The name's entry left with Tab opens the number's, as a click on it would; the number's left with
// Return gives the focus to the next control, the type's box; Escape moves nothing.
TEST_F(SaisieEtablissementEssai, LesTouchesQuiAvancentOuvrentLaSaisieSuivante) {
  TFicheSaisieEtablissement fiche(*B.operator->(), 0);
  fiche.show();
  std::vector<std::string> saisies;
  // The number's entry, once the name's has given way to it (its field empty).
  std::function<void()> numero = [&] {
    TChampsSaisieSimple* champ = ChampSaisieSimpleEnCours();
    if (!champ || !champ->isVisible() || !champ->text().isEmpty()) {
      QTimer::singleShot(0, numero);
      return;
    }
    QTest::keyClicks(champ, "0750001A");
    saisies.push_back("numero");
    QTest::keyClick(champ, Qt::Key_Return);
  };
  QTimer::singleShot(0, [&] {
    ASSERT_NE(ChampSaisieSimpleEnCours(), nullptr);
    TChampsSaisieSimple& nom = *ChampSaisieSimpleEnCours();
    QTest::keyClicks(&nom, "Lycee A");
    saisies.push_back("nom");
    QTimer::singleShot(0, numero);
    QTest::keyClick(&nom, Qt::Key_Tab);
  });
  fiche.EditIdentiteEtablissementMouseUp(1);
  EXPECT_EQ(saisies, (std::vector<std::string>{"nom", "numero"}));
  EXPECT_EQ(fiche.Vue.Nom(), "Lycee A");
  EXPECT_EQ(fiche.Vue.NumeroRNE(), "0750001A");
  EXPECT_FALSE(EstSaisieEnCours());
  EXPECT_TRUE(fiche.BtnValider->isEnabled());

  bool numeroOuvert = false;
  QTimer::singleShot(0, [&] {
    ASSERT_NE(ChampSaisieSimpleEnCours(), nullptr);
    // Were the number's entry opened after Escape, this closes it.
    QTimer::singleShot(0, [&] {
      if (!ChampSaisieSimpleEnCours()) return;
      numeroOuvert = true;
      QTest::keyClick(ChampSaisieSimpleEnCours(), Qt::Key_Escape);
    });
    QTest::keyClick(ChampSaisieSimpleEnCours(), Qt::Key_Escape);
  });
  fiche.EditIdentiteEtablissementMouseUp(1);
  QCoreApplication::processEvents();
  EXPECT_FALSE(numeroOuvert);
  EXPECT_EQ(fiche.Vue.Nom(), "Lycee A");
}

TEST_F(SaisieEtablissementEssai, EnModificationLesTroisAppelsGardes) {
  const uint32_t etab = B.Article(*B->FEtablissement, [&](TypeEtablissement& e) {
    e.Nom = "Lycée Victor Hugo";
    e.NumeroGenreEtablissement = Lycee;
  });
  const uint32_t base =
      B.Article(*B->FEtablissementBase, [&](TypeEtablissementBase& e) { e.NumeroEtablissement = etab; });
  TVueSaisieEtablissement vue(*B.operator->(), base);
  vue.Charger();
  EXPECT_EQ(vue.Nom(), "Lycée Victor Hugo");
  EXPECT_EQ(vue.NumeroGenreEtablissement(), Lycee);
  vue.SetNumeroRNE("0750001A");
  vue.ChoisirItemType(1);
  // The name refused: the two others still made.
  Service.Refuser = true;
  EXPECT_EQ(vue.Valider(), 3u);
  const std::string e = std::to_string(etab);
  EXPECT_EQ(Service.Appels,
            (std::vector<std::string>{"Nom " + e + " Lycée Victor Hugo", "Genre " + e + " " + std::to_string(College),
                                      "RNE " + e + " 0750001A"}));
}

}  // namespace NV_FICHIER
}  // namespace nv::test
