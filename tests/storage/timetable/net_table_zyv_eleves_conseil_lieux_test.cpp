// The old council pupils and places: registered (with their in-memory tables) for files older than 14
// only; council pupils made delegates, linked or named (split into family name and first names,
// trimmed, a compatible pupil taken before one is created), the maps kept by the base being read; the
// places' towns given to the old pupils born there after the read, each town made once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/exceptions_serialisables.h"
#include "core/support/octets.h"
#include "model/shared/support/conformite_tables.h"
#include "model/shared/table_drv_regimes_examens.h"
#include "model/shared/table_drv_ville.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_eleve.h"
#include "storage/timetable/support/eleves_stockes_essai.h"

namespace nv::test {
namespace NV_FICHIER {

std::string Id(uint32_t AValeur) { return Entier(static_cast<int32_t>(AValeur)); }

// A council pupil (44 bytes) and a place (40 bytes).
std::string EleveConseil(uint32_t AIdent, const std::string& ANom, uint32_t AIdentEleve, uint32_t AIdentClasse) {
  return TRecord(44).A(0, Id(AIdent)).A(4, Ansi(ANom)).A(36, Id(AIdentEleve)).A(40, Id(AIdentClasse)).Octets;
}
std::string Lieu(uint32_t AIdent, const std::string& ALibelle) {
  return TRecord(40).A(0, Id(AIdent)).A(4, Ansi(ALibelle)).Octets;
}

TEST(StockageElevesConseilLieux, SeulsLesFichiersDAvant14LesOnt) {
  {
    TStockageZYV f(InstanciationsEleves(), VersionZYV(13, 9, 9, 9));
    ASSERT_NE(f.NetXi("ELEVECONSEIL"), nullptr);
    ASSERT_NE(f.NetXi("LIEU"), nullptr);
    EXPECT_EQ(f.NetXi("ELEVECONSEIL")->ClassName(), "TNetEleveConseilZYVAvant14");
    EXPECT_EQ(f.NetXi("ELEVECONSEIL")->TailleNetArticle(), 44);
    EXPECT_EQ(f.NetXi("LIEU")->TailleNetArticle(), 40);
    EXPECT_EQ(f.NetXi("LIEU")->XiObj(), f.BaseXi->TableDeClasse<TXiLieu>());
    EXPECT_NE(f.BaseXi->TableDeClasse<TXiEleveConseil>(), nullptr);
    ASSERT_NE(f.NetBase->Convertisseurs(), nullptr);
    EXPECT_NE(f.NetBase->Convertisseurs()->Get(NomConvertisseurLieuxNaissance), nullptr);
  }
  TStockageZYV f(InstanciationsEleves(), VersionZYV(14, 0, 0, 0));
  EXPECT_EQ(f.NetXi("ELEVECONSEIL"), nullptr);
  EXPECT_EQ(f.NetXi("LIEU"), nullptr);
  EXPECT_EQ(f.BaseXi->TableDeClasse<TXiEleveConseil>(), nullptr);
  EXPECT_EQ(f.BaseXi->TableDeClasse<TXiLieu>(), nullptr);
  EXPECT_EQ(TInstanciateurLieu::Instancier(f.NetBase), nullptr);
  ASSERT_NE(f.NetBase->Convertisseurs(), nullptr);
  EXPECT_EQ(f.NetBase->Convertisseurs()->Get(NomConvertisseurLieuxNaissance), nullptr);
}

// The two tables' declarations; their indexes in step through creations, changes, deletions and
// rollbacks; class and name unique, the name compared ignoring case.
TEST(StockageElevesConseilLieux, LesTablesDesAnciensFichiers) {
  TStockageZYV f(InstanciationsEleves(), VersionZYV(13, 9, 9, 9));
  auto* conseil = f.BaseXi->TableDeClasse<TXiEleveConseil>();
  auto* lieux = f.BaseXi->TableDeClasse<TXiLieu>();
  ASSERT_NE(conseil, nullptr);
  ASSERT_NE(lieux, nullptr);
  VerifierDeclaration(*conseil, *f.BaseXi);
  VerifierDeclaration(*lieux, *f.BaseXi);
  VerifierModifications<TypeEleveConseil>(*conseil, *f.BaseXi, [](int i) {
    TypeEleveConseil e{};
    e.Nom = "Eleve " + std::to_string(i);
    e.NumeroEleve = static_cast<uint32_t>(i % 3);
    e.NumeroClasse = static_cast<uint32_t>(i % 2 + 1);
    return e;
  });
  VerifierModifications<TypeLieu>(*lieux, *f.BaseXi, [](int i) {
    TypeLieu l{};
    l.Libelle = "Lieu " + std::to_string(i);
    l.NumeroPays = static_cast<uint32_t>(i % 2);
    return l;
  });
  conseil->Vider();
  TypeEleveConseil e{};
  e.Nom = "Martin Jean";
  e.NumeroClasse = 1;
  ASSERT_NE(conseil->CreerCS(e), 0u);
  e.Nom = "MARTIN jean";
  EXPECT_THROW(conseil->CreerCS(e), EResultat);
  e.NumeroClasse = 2;
  EXPECT_NE(conseil->CreerCS(e), 0u);
}

struct TConseil : TElevesEssai {
  TConseil() : TElevesEssai(VersionZYV(13, 5, 0, 0)) {
    Classe1 = Ident("TXiClasse");
    Classe2 = Ident("TXiClasse");
  }
  uint32_t Eleve(const std::string& ANom, const std::string& APrenom, bool ADelegue = false) {
    TypeEleve eleve = Fabrique.Nouveau("TXiEleve").Copie<TypeEleve>();
    eleve.Nom = ANom;
    eleve.Prenom = APrenom;
    eleve.InfoNaissance.Date = 0;
    eleve.EstDelegue = ADelegue;
    return F.BaseXi->FEleve->CreerCS(eleve);
  }
  uint32_t IdentEleve(uint32_t ANumero) { return F.BaseXi->FEleve->NumeroEnIdent(ANumero); }
  uint32_t NumeroClasse(uint32_t AIdent) { return F.BaseXi->FClasse->IdentEnNumero(AIdent); }
  uint32_t Classe1 = 0, Classe2 = 0;
};

// Named council pupils: the name split and trimmed, each created a delegate; the class of the first
// council pupil kept for a pupil named twice; a compatible existing pupil taken instead of a new one.
TEST(StockageElevesConseilLieux, LesElevesDuConseilNommesDeviennentDesDelegues) {
  TConseil e;
  const uint32_t existant = e.Eleve("Durand", "Luc");
  ASSERT_EQ(e.Lire("ELEVECONSEIL", 5,
                   {EleveConseil(1, "  Martin Jean Marc ", 0, e.Classe1), EleveConseil(2, "Zola", 0, e.Classe1),
                    EleveConseil(3, "Martin Jean Marc", 0, e.Classe2), EleveConseil(4, "Durand Luc", 0, e.Classe2)}),
            "");
  EXPECT_EQ(e.Eleves.Appels,
            (std::vector<std::string>{"Eleve.CreerSurModele Martin Jean Marc 1", "Eleve.CreerSurModele Zola  1"}));
  TBaseXi* base = e.F.BaseXi;
  const uint32_t martin = GetNumeroEleveDIdentEleveConseilAvant1400(base, 1);
  ASSERT_NE(martin, 0u);
  EXPECT_TRUE(e.F.BaseXi->FEleve->Get(martin).EstDelegue);
  EXPECT_EQ(GetNumeroEleveDIdentEleveConseilAvant1400(base, 3), martin);
  EXPECT_EQ(GetNumeroClasseDEleveConseilAvant1400(base, martin), e.NumeroClasse(e.Classe1));
  const uint32_t zola = GetNumeroEleveDIdentEleveConseilAvant1400(base, 2);
  EXPECT_EQ(e.F.BaseXi->FEleve->Get(zola).Nom, "Zola");
  EXPECT_EQ(e.F.BaseXi->FEleve->Get(zola).Prenom, "");
  EXPECT_EQ(GetNumeroEleveDIdentEleveConseilAvant1400(base, 4), existant);
  EXPECT_EQ(GetNumeroClasseDEleveConseilAvant1400(base, existant), e.NumeroClasse(e.Classe2));
  EXPECT_EQ(GetNumeroEleveDIdentEleveConseilAvant1400(base, 99), 0u);

  // The maps belong to the base being read: another base knows none of them.
  TConseil autre;
  EXPECT_EQ(GetNumeroEleveDIdentEleveConseilAvant1400(autre.F.BaseXi, 1), 0u);
  // A new read of the table starts from empty maps.
  e.F.BaseXi->TableDeClasse<TXiEleveConseil>()->Vider();
  ASSERT_EQ(e.Lire("ELEVECONSEIL", 7, {EleveConseil(7, "Zola", 0, e.Classe1)}), "");
  EXPECT_EQ(GetNumeroEleveDIdentEleveConseilAvant1400(base, 1), 0u);
  EXPECT_EQ(GetNumeroEleveDIdentEleveConseilAvant1400(base, 7), zola);
}

// Linked council pupils: the pupil becomes a delegate, only its Ident is recorded; one who is a delegate
// already is reported and recorded nowhere; a failing service leaves the Ident on no pupil.
TEST(StockageElevesConseilLieux, LesElevesDuConseilLiesDeviennentDesDelegues) {
  TConseil e;
  const uint32_t lie = e.Eleve("Petit", "Ana");
  const uint32_t delegue = e.Eleve("Grand", "Eve", true);
  e.Eleves.Echec = true;
  const std::string erreur =
      e.Lire("ELEVECONSEIL", 3,
             {EleveConseil(1, "X", e.IdentEleve(lie), e.Classe1),
              EleveConseil(2, "Y", e.IdentEleve(delegue), e.Classe1), EleveConseil(3, "Nouveau", 0, e.Classe2)});
  EXPECT_NE(erreur.find("Vivoveda: eleve est deja delegue " + std::to_string(delegue)), std::string::npos) << erreur;
  TBaseXi* base = e.F.BaseXi;
  EXPECT_TRUE(e.F.BaseXi->FEleve->Get(lie).EstDelegue);
  EXPECT_EQ(GetNumeroEleveDIdentEleveConseilAvant1400(base, 1), lie);
  EXPECT_EQ(GetNumeroClasseDEleveConseilAvant1400(base, lie), 0u);
  EXPECT_EQ(GetNumeroEleveDIdentEleveConseilAvant1400(base, 2), 0u);
  EXPECT_EQ(GetNumeroEleveDIdentEleveConseilAvant1400(base, 3), 0u);
  EXPECT_EQ(e.Eleves.Appels.size(), 1u);
}

// An unknown class: the mandatory reference reported, the council pupil kept without class, so no class
// recorded for its pupil.
TEST(StockageElevesConseilLieux, UneClasseInconnueEstSignalee) {
  TConseil e;
  const std::string erreur = e.Lire("ELEVECONSEIL", 1, {EleveConseil(1, "Sans Classe", 0, 4321)});
  EXPECT_NE(erreur.find("IDENT = 4321"), std::string::npos) << erreur;
  const uint32_t eleve = GetNumeroEleveDIdentEleveConseilAvant1400(e.F.BaseXi, 1);
  EXPECT_NE(eleve, 0u);
  EXPECT_EQ(GetNumeroClasseDEleveConseilAvant1400(e.F.BaseXi, eleve), 0u);
}

// The places: each town made once from its label; after the read the old pupils get the town of theirs
// through the service, a place without town sending its pupils with town 0; a pupil without birthplace
// and an Ident no pupil has are left out; a second conversion changes nothing.
TEST(StockageElevesConseilLieux, LesLieuxDeNaissanceDeviennentDesVilles) {
  TConseil e;
  ASSERT_EQ(e.Lire("LIEU", 3, {Lieu(1, "Lyon (69)"), Lieu(2, "  "), Lieu(3, "Bron")}), "");
  const uint32_t sortie = e.IdentDe("TXiRegimeSortie", e.RegimeSortieVide);
  const uint32_t regime = e.Ident("TXiRegimeEleve");
  auto ancien = [&](uint32_t AIdent, uint32_t ALieu) {
    return TRecord(448)
        .A(0, Id(AIdent))
        .A(4, Ansi("E" + std::to_string(AIdent)))
        .A(136, Id(ALieu))
        .A(160, Id(regime))
        .A(164, Id(sortie))
        .Octets;
  };
  ASSERT_EQ(e.Lire("ELEVE", 14, {ancien(11, 1), ancien(12, 2), ancien(13, 1), ancien(14, 0)}), "");
  auto* lieux = e.F.BaseXi->TableDeClasse<TXiLieu>();
  ASSERT_NE(lieux, nullptr);
  lieux->MemoriserLieuEleveAvant1400DIdent(3, 999);  // no pupil has that Ident
  ASSERT_NE(e.F.NetBase->Convertisseurs(), nullptr);
  e.F.NetBase->Convertisseurs()->TraiterPostLecture();
  TXiEleve& eleves = *e.F.BaseXi->FEleve;
  const uint32_t e11 = eleves.IdentEnNumero(11), e12 = eleves.IdentEnNumero(12), e13 = eleves.IdentEnNumero(13);
  const uint32_t lyon = eleves.Get(e11).InfoNaissance.NumeroVilleNaissance;
  ASSERT_NE(lyon, 0u);
  EXPECT_EQ(e.F.BaseXi->FVille->Get(lyon).Libelle, "Lyon");
  EXPECT_EQ(eleves.Get(e13).InfoNaissance.NumeroVilleNaissance, lyon);
  EXPECT_EQ(eleves.Get(e12).InfoNaissance.NumeroVilleNaissance, 0u);
  EXPECT_EQ(e.Eleves.Appels,
            (std::vector<std::string>{"Eleve.ModifierVilleNaissanceTableau " + std::to_string(e11) + "," +
                                          std::to_string(e13) + " " + std::to_string(lyon),
                                      "Eleve.ModifierVilleNaissanceTableau " + std::to_string(e12) + " 0"}));
  lieux->ConvertirAncienLieuDesEleveAvant1400EnVille(e.F.BaseXi);
  EXPECT_EQ(e.Eleves.Appels.size(), 2u);
  // The town of a place is made once.
  const size_t villes = e.Geographie.Appels.size();
  EXPECT_EQ(lieux->NumeroVilleDeLieu(1, e.F.BaseXi), lyon);
  EXPECT_EQ(e.Geographie.Appels.size(), villes);
  EXPECT_EQ(lieux->NumeroVilleDeLieu(77, e.F.BaseXi), 0u);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
