// The civility, login and profession tables' own rules: the creation origin of a civility's name by
// edition and product, the look-up of a name with or without accents, the registered civilities across
// rollbacks, new logins (enciphered empty values, the table's clock), one login per kind of connection,
// and the situations allowed for a profession.
#include <gtest/gtest.h>

#include <string>

#include "core/pays_distribution.h"
#include "kernel/identifiants_cryptes.h"
#include "model/shared/support/base_drv_essai.h"
#include "model/shared/table_drv_authentifiant.h"
#include "model/shared/table_drv_civilite.h"
#include "model/shared/table_drv_profession.h"
#include "model/shared/table_drv_relation_profession_situation.h"
#include "model/shared/table_drv_situation.h"

namespace nv::test {
namespace NV_FICHIER {

using OC = TypeOrigineCreationCivilite;

class Civilites : public ::testing::Test {
 protected:
  uint32_t Civilite(const std::string& ANom, OC AOrigine = OC::OCC_Utilisateur) {
    TypeCivilite c;
    B->FCivilite->InitialiserArticle(c);
    c.Nom = ANom;
    c.OrigineCreation = AOrigine;
    return B->FCivilite->CreerCS(c);
  }
  // The four predefined civilities under their initial names, registered as the manager does.
  void Predefinies() {
    for (OC origine : {OC::OCC_Pre_Monsieur, OC::OCC_Pre_Mademoiselle, OC::OCC_Pre_Madame, OC::OCC_Pre_MonsieurMadame})
      B->FCivilite->AjouterPreExistants(Civilite(NomInitialCivilite(origine), origine));
  }

  TBaseDrvEssai B;
};

TEST(OrigineCivilite, NamesOfOlderBasesByEditionAndProduct) {
  struct Cas {
    TypePaysDistribution pays;
    const char* nom;
    TypeProduitNorvane produit;
    OC attendu;
  };
  const Cas cas[] = {
      {FRANCE, "M,Mme", PNV_ZYV, OC::OCC_Pre_MonsieurMadame},
      {FRANCE, "M,Mme", PNV_TAMBRIX, OC::OCC_Utilisateur},
      {FRANCE, "M. et Mme", PNV_TAMBRIX, OC::OCC_Pre_MonsieurMadame},
      {FRANCE, "M. et Mme", PNV_ZYV, OC::OCC_Utilisateur},
      {FRANCE, " m. ", PNV_ZYV, OC::OCC_Pre_Monsieur},
      {FRANCE, " m. ", PNV_TAMBRIX, OC::OCC_Pre_Monsieur},
      {FRANCE, " m. ", PNV_NONASSIGNE, OC::OCC_Pre_Monsieur},
      {FRANCE, "MLLE", PNV_NONASSIGNE, OC::OCC_Pre_Mademoiselle},
      {FRANCE, "mme", PNV_ZYV, OC::OCC_Pre_Madame},
      {FRANCE, "Mmé", PNV_ZYV, OC::OCC_Utilisateur},  // case aside, accents count
      {FRANCE, "Dr", PNV_ZYV, OC::OCC_Utilisateur},
      {BELGIQUE, "Mme", PNV_ZYV, OC::OCC_Pre_Madame},
      {MAROC, "M,Mme", PNV_ZYV, OC::OCC_Pre_MonsieurMadame},
      {ITALIE, "prof.", PNV_ZYV, OC::OCC_Pre_Monsieur},
      {ITALIE, "Prof.ssa", PNV_ZYV, OC::OCC_Pre_Mademoiselle},
      {ITALIE, "Sig", PNV_TAMBRIX, OC::OCC_Pre_Madame},
      {ITALIE, "Prof., Prof.ssa", PNV_ZYV, OC::OCC_Pre_MonsieurMadame},
      {ITALIE, "Prof., Prof.ssa", PNV_TAMBRIX, OC::OCC_Utilisateur},
      {ITALIE, "M. et Mme", PNV_TAMBRIX, OC::OCC_Pre_MonsieurMadame},
      {ITALIE, "M.", PNV_ZYV, OC::OCC_Utilisateur},
      {ANGLETERRE, "Ms", PNV_ZYV, OC::OCC_Pre_Mademoiselle},  // before Madame, of the same name
      {ANGLETERRE, "MR", PNV_ZYV, OC::OCC_Pre_Monsieur},
      {ANGLETERRE, "Mr, Mrs", PNV_ZYV, OC::OCC_Pre_MonsieurMadame},
      {ANGLETERRE, "Mme", PNV_ZYV, OC::OCC_Utilisateur},
  };
  const TypePaysDistribution avant = PaysDistributionCourant();
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.nom) + " " + CodePaysDistribution(c.pays) + " " + std::to_string(c.produit));
    DefinirPaysDistribution(c.pays);
    EXPECT_EQ(TXiCivilite::RechercherOrigineCreationCiviliteAvantDravon(c.nom, c.produit), c.attendu);
  }
  DefinirPaysDistribution(avant);
}

TEST(OrigineCivilite, TheInitialNames) {
  struct Cas {
    const char* nom;
    OC attendu;
  };
  const Cas cas[] = {{"M.", OC::OCC_Pre_Monsieur},    {" mlle ", OC::OCC_Pre_Mademoiselle},
                     {"MME", OC::OCC_Pre_Madame},     {"m. et mme", OC::OCC_Pre_MonsieurMadame},
                     {"Madame", OC::OCC_Utilisateur}, {"", OC::OCC_Utilisateur}};
  for (const Cas& c : cas) EXPECT_EQ(TXiCivilite::RechercherOrigineCreationCiviliteSelonNomsInitiaux(c.nom), c.attendu);
  EXPECT_EQ(NomInitialCivilite(OC::OCC_Pre_Monsieur), "M.");
  EXPECT_EQ(NomInitialCivilite(OC::OCC_Pre_MonsieurMadame), "M. et Mme");
  EXPECT_EQ(NomInitialCivilite(OC::OCC_Utilisateur), "");
}

TEST_F(Civilites, MmeWithAndWithoutTheAccentSearch) {
  Predefinies();
  const uint32_t mme = B->FCivilite->NumeroArticleDOrigineCreationSaufUtilisateur(OC::OCC_Pre_Madame);
  ASSERT_NE(mme, 0u);
  const uint32_t mere = Civilite("Mère supérieure");
  struct Cas {
    const char* nom;
    bool auxAccents;
    uint32_t attendu;
  };
  const Cas cas[] = {
      {"  mme  ", true, mme},  // trimmed, case aside
      {"MME", false, mme},     // the name index ignores case
      {"mme ", false, 0},      // but not blanks
      {"mère supérieure", false, mere},
      {"mere superieure", false, 0},
      {"MERE SUPERIEURE", true, mere},
      {" Mère Supérieure", true, mere},
      {"Mère", true, 0},
      {"Zzz", true, 0},  // after every name
      {"", true, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string("\"") + c.nom + (c.auxAccents ? "\" accents aside" : "\" exactly"));
    EXPECT_EQ(B->FCivilite->TrouverNumeroDeNom(c.nom, c.auxAccents), c.attendu);
  }
  EXPECT_EQ(B->FCivilite->NumeroArticleDeNom("m. ET mme"),
            B->FCivilite->NumeroArticleDOrigineCreationSaufUtilisateur(OC::OCC_Pre_MonsieurMadame));
  EXPECT_EQ(B->FCivilite->NumeroArticleDOrigineCreationSaufUtilisateur(OC::OCC_Utilisateur), 0u);
  EXPECT_EQ(B->FCivilite->GetNom(mme), "Mme");
  EXPECT_EQ(B->FCivilite->GetNom(0), "");
}

TEST_F(Civilites, TheEmptyCivility) {
  const uint32_t blancs = Civilite("   ");
  const uint32_t mme = Civilite("Mme");
  EXPECT_FALSE(B->FCivilite->LaCiviliteNeCorrespondPasALaCiviliteVide(blancs));
  EXPECT_TRUE(B->FCivilite->LaCiviliteNeCorrespondPasALaCiviliteVide(mme));
  EXPECT_FALSE(B->FCivilite->LaCiviliteNeCorrespondPasALaCiviliteVide(mme + 1));
}

TEST_F(Civilites, ANumberRegisteredInARolledBackTransactionProtectsNothingLater) {
  Predefinies();
  const uint32_t nombre = B->FCivilite->NombreArticles();
  {
    IPtr<ITransactionBase> transaction = B->CreerTransaction(false);
    const uint32_t docteur = Civilite("Dr", OC::OCC_Utilisateur);
    B->FCivilite->AjouterPreExistants(docteur);
    EXPECT_FALSE(B->FCivilite->EstSupprimable(docteur));
    transaction->Rollback();
  }
  EXPECT_EQ(B->FCivilite->NombreArticles(), nombre);
  // The freed number goes to an unrelated civility of a user, which stays free.
  const uint32_t professeur = Civilite("Pr");
  EXPECT_EQ(professeur, nombre + 1);
  EXPECT_TRUE(B->FCivilite->EstModifiable(professeur));
  EXPECT_TRUE(B->FCivilite->EstSupprimable(professeur));
  EXPECT_FALSE(B->FCivilite->EstSupprimable(B->FCivilite->NumeroArticleDeNom("Mme")));
}

class Logins : public ::testing::Test {
 protected:
  uint32_t Authentifiant(const std::string& ALogin, TypeGenreConnexion AConnexion,
                         TypeGenreAuthentifiant AAuthentification = TypeGenreAuthentifiant::GAut_ENT) {
    TypeAuthentifiant a;
    B->FAuthentifiant->InitialiserArticle(a);
    a.Login = LoginCrypteDe(ALogin);
    a.GenreConnexion = AConnexion;
    a.GenreAuthentifiant = AAuthentification;
    return B->FAuthentifiant->CreerCS(a);
  }

  TBaseDrvEssai B;
};

TEST_F(Logins, OneLoginTextForTwoKindsOfConnection) {
  using C = TypeGenreConnexion;
  const uint32_t responsable = Authentifiant("dupont", C::GConnex_Resp);
  const uint32_t eleve = Authentifiant("dupont", C::GConnex_Eleves);
  ASSERT_NE(responsable, 0u);
  ASSERT_NE(eleve, 0u);
  EXPECT_EQ(Authentifiant("DUPONT ", C::GConnex_Resp), 0u);  // the same login once enciphered
  EXPECT_NE(Authentifiant("dupont", C::GConnex_Resp, TypeGenreAuthentifiant::GAut_CAS), 0u);
  EXPECT_EQ(B->FAuthentifiant->NumeroArticleDeLoginGenreConnexionEtGenreAuth(LoginCrypteDe("Dupont"), C::GConnex_Eleves,
                                                                             TypeGenreAuthentifiant::GAut_ENT),
            eleve);
  EXPECT_EQ(B->FAuthentifiant->NumeroArticleDeLoginGenreConnexionEtGenreAuth(LoginCrypteDe("dupond"), C::GConnex_Eleves,
                                                                             TypeGenreAuthentifiant::GAut_ENT),
            0u);
  EXPECT_EQ(B->FAuthentifiant->NumeroArticleVide(), 0u);
}

TEST_F(Logins, ANewLoginHoldsTheEncipheredEmptyValuesDatedByTheTablesClock) {
  const TDateTime instant = EncoderDate(2024, 9, 2) + 0.375;
  B->FAuthentifiant->SetHorloge([instant] { return instant; });
  TypeAuthentifiant a;
  a.MasquerMDP = true;
  a.GenreModifMDP = TypeModificationMotDePasse::TMMDP_Utilisateur;
  B->FAuthentifiant->InitialiserArticle(a);
  EXPECT_EQ(a.DateModifMDP, instant);
  EXPECT_FALSE(a.MasquerMDP);
  EXPECT_EQ(a.GenreModifMDP, TypeModificationMotDePasse::TMMDP_Initialisation);
  EXPECT_EQ(a.Login.FValeurCryptee, LoginCrypteDe("").FValeurCryptee);
  TypeMotDePasseCrypte vide;
  ChaineVersMotDePasseCrypte(vide, "");
  EXPECT_EQ(a.MotDePasse.FValeurCryptee, vide.FValeurCryptee);
  EXPECT_NE(a.MotDePasse.FValeurCryptee, TypeMotDePasseCrypte{}.FValeurCryptee);  // enciphered, not zeros

  // Without an injected clock: the local time.
  B->FAuthentifiant->SetHorloge(nullptr);
  const TDateTime avant = MaintenantLocal();
  B->FAuthentifiant->InitialiserArticle(a);
  EXPECT_GE(a.DateModifMDP, avant);
  EXPECT_LE(a.DateModifMDP, MaintenantLocal());
}

// A login made with its values is the new login holding them, and enciphers nothing of its own: it is
// made even with no enciphering installed.
TEST_F(Logins, ALoginMadeWithItsValuesIsTheNewLoginHoldingThem) {
  const TDateTime instant = EncoderDate(2025, 3, 14) + 0.5;
  B->FAuthentifiant->SetHorloge([instant] { return instant; });
  const TypeLoginCrypte login = LoginCrypteDe("MARTIN");
  const TypeMotDePasseCrypte motDePasse = MotDePasseCrypteDe("ABCDEF");
  TypeAuthentifiant attendu;
  B->FAuthentifiant->InitialiserArticle(attendu);
  IPtr<IChiffrementIdentifiants> installe = InstallerChiffrementIdentifiants(nullptr);
  TypeAuthentifiant a;
  a.Ident = 7;
  a.GenreConnexion = TypeGenreConnexion::GConnex_Academie;
  a.MasquerMDP = true;
  a.GenreModifMDP = TypeModificationMotDePasse::TMMDP_Utilisateur;
  EXPECT_NO_THROW(B->FAuthentifiant->InitialiserArticleAvec(a, login, motDePasse));
  InstallerChiffrementIdentifiants(installe.get());
  B->FAuthentifiant->SetHorloge(nullptr);
  EXPECT_EQ(a.Ident, attendu.Ident);
  EXPECT_EQ(a.GenreAuthentifiant, attendu.GenreAuthentifiant);
  EXPECT_EQ(a.GenreConnexion, attendu.GenreConnexion);
  EXPECT_EQ(a.Login.FValeurCryptee, login.FValeurCryptee);
  EXPECT_EQ(a.MotDePasse.FValeurCryptee, motDePasse.FValeurCryptee);
  EXPECT_EQ(a.MasquerMDP, attendu.MasquerMDP);
  EXPECT_EQ(a.GenreModifMDP, attendu.GenreModifMDP);
  EXPECT_EQ(a.DateModifMDP, instant);
}

TEST_F(Logins, WithoutEncipheringNoLoginIsMadeInClear) {
  IPtr<IChiffrementIdentifiants> installe = InstallerChiffrementIdentifiants(nullptr);
  TypeAuthentifiant a;
  EXPECT_THROW(B->FAuthentifiant->InitialiserArticle(a), ExceptionChiffrementAbsent);
  InstallerChiffrementIdentifiants(installe.get());
}

TEST(ProfessionsSituations, SituationsAllowedForAProfession) {
  TBaseDrvEssai B;
  const uint32_t cadre = B->FProfession->CreerCS(TypeProfession{0, "Cadre de la fonction publique", "CADRE", "33"});
  const uint32_t sansLien = B->FProfession->CreerCS(TypeProfession{0, "Agriculteur", "AGRI", "10"});
  const uint32_t artisan = B->FProfession->CreerCS(TypeProfession{0, "Artisan", "ARTISAN", "21"});
  const uint32_t occupe = B->FSituation->CreerCS(TypeSituation{0, "Occupe un emploi", "EMPLOI", "1"});
  const uint32_t chomage = B->FSituation->CreerCS(TypeSituation{0, "Au chômage", "CHOMAGE", "2"});
  auto lien = [&](uint32_t AProfession, uint32_t ASituation) {
    return B->FRelationProfessionSituation->CreerCS(TypeRelationProfessionSituation{0, AProfession, ASituation});
  };
  const uint32_t l1 = lien(artisan, chomage);
  const uint32_t l2 = lien(artisan, occupe);
  const uint32_t l3 = lien(cadre, occupe);
  // The profession numbered next has links; this one has none.
  ASSERT_EQ(artisan, sansLien + 1);
  EXPECT_TRUE(B->FRelationProfessionSituation->NumerosSituationsDeProfessionNumero(sansLien).empty());
  EXPECT_EQ(B->FRelationProfessionSituation->NumerosSituationsDeProfessionNumero(artisan),
            (TCardinalDynArray{occupe, chomage}));
  EXPECT_EQ(B->FRelationProfessionSituation->NumerosArticlesDeProfessionNumero(artisan), (TCardinalDynArray{l2, l1}));
  EXPECT_EQ(B->FRelationProfessionSituation->NumerosProfessionsDeSituationNumero(occupe),
            (TCardinalDynArray{cadre, artisan}));
  EXPECT_EQ(B->FRelationProfessionSituation->NumerosArticlesDeSituationNumero(occupe), (TCardinalDynArray{l3, l2}));
  EXPECT_EQ(B->FRelationProfessionSituation->NumeroArticleDeProfessionEtSituation(cadre, occupe), l3);
  EXPECT_EQ(B->FRelationProfessionSituation->NumeroArticleDeProfessionEtSituation(sansLien, occupe), 0u);
  EXPECT_EQ(B->FProfession->NumeroArticleDeLibelleLong("ARTISAN"), artisan);
  EXPECT_EQ(B->FProfession->GetLibelleLong(cadre), "Cadre de la fonction publique");
  EXPECT_EQ(B->FSituation->NumeroArticleDeLibelleLong("au CHÔMAGE"), chomage);
  EXPECT_EQ(B->FSituation->GetLibelleLong(0), "");
}

}  // namespace NV_FICHIER
}  // namespace nv::test
