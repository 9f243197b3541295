// Storage of the old precisions and of the old teacher information: the layout each version reads (none
// from 16), the 13.x precisions in their table found by their three indexes and a kind without table
// reported, and old teacher-information records applied through the teachers' service: a maiden name
// alone leaves the address, a town alone replaces the nine address values, a login taken by another
// teacher gives the initial login and a free one is taken, the 14 layout leaves login and password, a
// teacher that may not be modified is left alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/aleatoire.h"
#include "kernel/identifiants_cryptes.h"
#include "kernel/proxies_services.h"
#include "kernel/support/identifiants_doubles.h"
#include "model/params/requetes_authentifiant.h"
#include "model/shared/support/cles_references.h"
#include "model/shared/table_drv_authentifiant.h"
#include "model/shared/table_drv_coordonnees.h"
#include "model/shared/table_drv_discipline.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_salle.h"
#include "model/shared/table_drv_ville.h"
#include "model/timetable/support/cles_references_zyv.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "storage/shared/support/services_professeurs_essai.h"
#include "storage/timetable/net_table_zyv_infos_professeur.h"
#include "storage/timetable/support/base_stockage_zyv_essai.h"

namespace nv::test {
namespace NV_FICHIER {

std::string Octet(uint8_t AValeur) { return std::string(1, static_cast<char>(AValeur)); }

const std::vector<TNetBaseTables::TInstanciation> Tables = {&TInstanciateurPrecision::Instancier,
                                                            &TInstanciateurInfosProfesseur::Instancier};

struct TInfosEssai {
  explicit TInfosEssai(const TypeVersion& AVersion) : F(Tables, AVersion), Fabrique(*F.BaseXi, JeuZYV()) {
    F.NetBase->SetProxiesServicesLocaux(Creer<TListeProxiesServicesInvocables>());
    Services->Enregistrer(F.BaseXi);
    Profil1 = CreerReferencesProfesseur(*F.BaseXi);
    Durand = Professeur("Durand", "Anne");
    Martin = Professeur("Martin", "Paul");
    Discipline = NouvelIdent("TXiDiscipline");
    Services->Appels.clear();
  }
  uint32_t Professeur(const std::string& ANom, const std::string& APrenom) {
    TypeProfesseur p;
    F.BaseXi->FProfesseur->InitialiserArticle(p);
    p.Nom = ANom;
    p.Prenom = APrenom;
    uint32_t numero = CreerProfesseurViaService(*Services, p);
    EXPECT_NE(numero, 0u);
    return numero;
  }
  uint32_t Ident(uint32_t ANumeroProfesseur) { return F.BaseXi->FProfesseur->NumeroEnIdent(ANumeroProfesseur); }
  TypeProfesseur Prof(uint32_t ANumero) { return F.BaseXi->FProfesseur->Get(ANumero); }
  TypeAuthentifiant Login(uint32_t ANumero) { return F.BaseXi->FAuthentifiant->Get(Prof(ANumero).NumeroAuthentifiant); }
  uint32_t NouvelIdent(std::string_view AClasse) {
    const uint32_t numero = Fabrique.Creer(AClasse, true);
    EXPECT_NE(numero, 0u) << AClasse;
    return Fabrique.Table(AClasse).NumeroEnIdent(numero);
  }
  std::string Lire(const std::string& ANom, uint32_t ACompteur, const std::vector<std::string>& ARecords) {
    TNetXi* netXi = F.NetXi(ANom);
    return test::Lire(netXi, Donnee(ACompteur, ARecords, netXi->InfosArticle().GestionCanaryArticle));
  }

  TStockageZYV F;
  TFabriqueArticles Fabrique;
  UniqueObjet<TServicesProfesseursEssai> Services{Creer<TServicesProfesseursEssai>()};
  uint32_t Profil1 = 0, Durand = 0, Martin = 0, Discipline = 0;
};

// An older scrambled short string of capacity N: its length byte, then the scrambled text.
std::string Brouille(const std::string& ATexte, int32_t ACapacite) {
  std::vector<uint8_t> tampon(static_cast<size_t>(ACapacite));
  CrypterDansTampon(ATexte.data(), static_cast<int32_t>(ATexte.size()), tampon.data(), true, ACapacite);
  return Octet(static_cast<uint8_t>(ACapacite)) + std::string(tampon.begin(), tampon.end());
}

TEST(StockageInfosProfesseur, ChaqueVersionLitSaDispositionEtAucuneA16) {
  struct Cas {
    TypeVersion version;
    const char* precision;
    const char* infos;
    int32_t taille;
  };
  const Cas cas[] = {
      {VersionZYV(13, 9, 0, 0), "TNetPrecisionZYVAvant14", "TNetInfosProfesseurZYVAvant1400", 288},
      {VersionZYV(14, 0, 0, 0), nullptr, "TNetInfosProfesseurZYVAvant1500", 344},
      {VersionZYV(14, 0, 98, 9), nullptr, "TNetInfosProfesseurZYVAvant1500", 344},
      {VersionZYV(14, 0, 99, 0), nullptr, "TNetInfosProfesseurZYVAvant1600", 588},
      {VersionZYV(15, 9, 9, 9), nullptr, "TNetInfosProfesseurZYVAvant1600", 588},
      {VersionZYV(16, 0, 0, 0), nullptr, nullptr, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.infos ? c.infos : "none");
    TStockageZYV f(Tables, c.version);
    TNetXi* precision = f.NetXi("PRECISION");
    EXPECT_EQ(precision ? precision->ClassName() : std::string(), c.precision ? c.precision : "");
    EXPECT_EQ(f.BaseXi->TableDeClasse(TXiPrecision::ClasseStatique()) != nullptr, c.precision != nullptr);
    TNetXi* infos = f.NetXi("INFOSPROFESSEUR");
    EXPECT_EQ(infos ? infos->ClassName() : std::string(), c.infos ? c.infos : "");
    if (infos) {
      EXPECT_EQ(infos->TailleNetArticle(), c.taille);
      EXPECT_EQ(infos->XiObj(), nullptr);
    }
  }
}

TEST(StockageInfosProfesseur, LesPrecisionsDe13SontTrouveesParLeursTroisIndex) {
  TInfosEssai e(VersionZYV(13, 0, 0, 0));
  const uint32_t relation = e.NouvelIdent("TXiRelationCoursRessource");
  const uint32_t cours = e.NouvelIdent("TXiCours");
  const uint32_t salle = e.NouvelIdent("TXiSalle");
  auto precision = [&](uint32_t AIdent, uint32_t ARessource, uint8_t AGenre) {
    return TRecord(28)
        .A(0, Entier(AIdent))
        .A(4, Entier(relation))
        .A(8, Entier(cours))
        .A(12, Entier(e.Ident(e.Durand)))
        .A(16, Entier(ARessource))
        .A(20, Entier(3))
        .A(24, Octet(AGenre))
        .Octets;
  };
  const std::string erreur = e.Lire("PRECISION", 3,
                                    {precision(1, salle, static_cast<uint8_t>(TypeGenreRessource::Salle)),
                                     precision(2, e.Ident(e.Martin), 0), precision(3, 5, 7)});
  EXPECT_NE(erreur.find(MsgRessourceInexistante), std::string::npos) << erreur;
  auto* precisions = static_cast<TXiPrecision*>(e.F.BaseXi->TableDeClasse(TXiPrecision::ClasseStatique()));
  ASSERT_NE(precisions, nullptr);
  ASSERT_EQ(precisions->NombreArticles(), 3u);
  const TypePrecision p = precisions->Get(precisions->IdentEnNumero(1));
  EXPECT_EQ(p.NbRessources, 3u);
  EXPECT_EQ(p.NumeroProfesseur, e.Durand);
  EXPECT_EQ(p.NumeroRessource, e.F.BaseXi->FSalle->IdentEnNumero(salle));
  EXPECT_EQ(precisions->IdentEnNumero(1), precisions->NumeroArticleDeRelationCoursEtRessource(
                                              p.NumeroRelationCours, TypeGenreRessource::Salle, p.NumeroRessource));
  EXPECT_EQ(precisions->Get(precisions->IdentEnNumero(2)).NumeroRessource, e.Martin);
  EXPECT_EQ(precisions->Get(precisions->IdentEnNumero(3)).NumeroRessource, 0u);
  // The other two orders: by course, resource and teacher; by resource and course.
  TypePrecision cle{};
  cle.NumeroCours = p.NumeroCours;
  cle.GenreRessource = TypeGenreRessource::Salle;
  cle.NumeroRessource = p.NumeroRessource;
  cle.NumeroProfesseur = e.Durand;
  EXPECT_EQ(precisions->FIndexParCoursRessourceEtProf->TrouverNumero(cle, 0), precisions->IdentEnNumero(1));
  EXPECT_EQ(precisions->FIndexParRessourceEtCours->TrouverNumero(cle, 0), precisions->IdentEnNumero(1));
}

// A 588-byte record: the teacher, then what the test puts.
TRecord Infos16(TInfosEssai& E, uint32_t ANumeroProfesseur) {
  TRecord r(588);
  r.A(4, Entier(E.Ident(ANumeroProfesseur))).A(462, Entier(E.Discipline));
  return r;
}

TEST(StockageInfosProfesseur, UnNomDeJeuneFilleSeulNeTouchePasLAdresseEtUneVilleSeuleRemplaceLesNeuf) {
  TInfosEssai e(VersionZYV(15, 0, 3, 0));
  // The teacher's address first, with a text of each kind.
  TypeCoordonnees adresse;
  e.F.BaseXi->FCoordonnees->InitialiserArticle(adresse);
  adresse.Adresse1 = "1 rue Haute";
  adresse.CodePostal = "69001";
  adresse.TelephoneFixe = "0400000001";
  adresse.TelephonePortable.Numero = "0600000001";
  adresse.EMail = "a@b.fr";
  TypeProfesseur durand = e.Prof(e.Durand);
  durand.NumeroCoordonnees = e.F.BaseXi->FCoordonnees->CreerCS(adresse);
  e.F.BaseXi->FProfesseur->ModifierCS(e.Durand, durand);
  const TypeLoginCrypte loginAvant = e.Login(e.Durand).Login;

  const std::string nom = Infos16(e, e.Durand).A(8, Large(u"Lefèvre")).A(442, Entier(6)).A(466, Octet(1)).Octets;
  ASSERT_EQ(e.Lire("INFOSPROFESSEUR", 1, {nom}), "");
  EXPECT_EQ(e.Services->Appels,
            (std::vector<std::string>{"Professeur.ModifierSurModeleAvecAuthentifiant " + std::to_string(e.Durand)}));
  EXPECT_EQ(static_cast<std::string>(e.Prof(e.Durand).NomJeuneFille), "Lefèvre");
  EXPECT_EQ(e.Prof(e.Durand).EchelonGrade, 6u);
  EXPECT_EQ(e.Prof(e.Durand).Support, TypeSupport::Secondaire);
  EXPECT_EQ(e.F.BaseXi->FCoordonnees->Get(durand.NumeroCoordonnees).Adresse1, "1 rue Haute");
  // The stored login (zeros here: another enciphered value) is free for the teacher: taken as stored.
  EXPECT_NE(e.Login(e.Durand).Login.FValeurCryptee, loginAvant.FValeurCryptee);

  e.Services->Appels.clear();
  const uint32_t ville = e.NouvelIdent("TXiVille");
  ASSERT_EQ(e.Lire("INFOSPROFESSEUR", 2, {Infos16(e, e.Durand).A(346, Entier(ville)).Octets}), "");
  EXPECT_EQ(e.Services->Appels,
            (std::vector<std::string>{"Professeur.ModifierSurModeleAvecCoordonneesEtAuthentifiant " +
                                      std::to_string(e.Durand)}));
  const TypeCoordonnees apres = e.F.BaseXi->FCoordonnees->Get(e.Prof(e.Durand).NumeroCoordonnees);
  EXPECT_EQ(apres.NumeroVille, e.F.BaseXi->FVille->IdentEnNumero(ville));
  EXPECT_EQ(apres.Adresse1, "");
  EXPECT_EQ(apres.CodePostal, "");
  EXPECT_EQ(apres.TelephoneFixe, "");
  EXPECT_EQ(apres.TelephonePortable.Numero, "");
  EXPECT_EQ(apres.NumeroPays, 0u);
  EXPECT_EQ(apres.EMail, "a@b.fr");  // not one of the nine
}

TEST(StockageInfosProfesseur, UnLoginPrisParUnAutreDonneLeLoginInitialEtUnLibreEstPris) {
  TInfosEssai e(VersionZYV(14, 0, 50, 0));
  auto record = [&](uint32_t ANumero, const std::string& ALogin, const std::string& AMotDePasse) {
    return TRecord(344)
        .A(4, Entier(e.Ident(ANumero)))
        .A(288, Brouille(ALogin, 36))
        .A(325, Brouille(AMotDePasse, 16))
        .A(342, Octet(1))
        .A(256, Entier(e.Discipline))
        .Octets;
  };
  const std::string loginMartin = LoginCrypteVersChaine(e.Login(e.Martin).Login);
  // The initial login the teacher gets (asked before it is given).
  TRequetesAuthentifiant* requetes = e.F.BaseXi->FRequetesAuthentifiant;
  const TypeLoginCrypte initial =
      requetes->LoginInitialDeGenreProfesseur("Durand", "Anne", TypeGenreAuthentifiant::GAut_Dravon, 0);
  ASSERT_EQ(e.Lire("INFOSPROFESSEUR", 2, {record(e.Durand, loginMartin, "secret"), record(e.Martin, "libre", "mdp")}),
            "");
  EXPECT_EQ(e.Login(e.Durand).Login.FValeurCryptee, initial.FValeurCryptee);
  EXPECT_EQ(MotDePasseCrypteVersChaine(e.Login(e.Durand).MotDePasse), "SECRET");
  EXPECT_TRUE(e.Login(e.Durand).MasquerMDP);
  EXPECT_EQ(LoginCrypteVersChaine(e.Login(e.Martin).Login), "LIBRE");
  EXPECT_EQ(MotDePasseCrypteVersChaine(e.Login(e.Martin).MotDePasse), "MDP");
}

TEST(StockageInfosProfesseur, La14LaisseLeLoginEtUnProfesseurNonModifiableNeChangePas) {
  TInfosEssai e(VersionZYV(13, 0, 0, 0));
  const TypeAuthentifiant avant = e.Login(e.Durand);
  const std::string echelon =
      TRecord(288).A(4, Entier(e.Ident(e.Durand))).A(236, Entier(9)).A(256, Entier(e.Discipline)).Octets;
  ASSERT_EQ(e.Lire("INFOSPROFESSEUR", 1, {echelon}), "");
  EXPECT_EQ(e.Prof(e.Durand).EchelonGrade, 9u);
  EXPECT_EQ(e.Login(e.Durand).Login.FValeurCryptee, avant.Login.FValeurCryptee);
  EXPECT_EQ(e.Login(e.Durand).MotDePasse.FValeurCryptee, avant.MotDePasse.FValeurCryptee);

  e.Services->Appels.clear();
  e.F.BaseXi->FProfesseur->SetNumeroProfesseurNonDesigne(e.Martin);
  ASSERT_EQ(
      e.Lire("INFOSPROFESSEUR", 2,
             {TRecord(288).A(4, Entier(e.Ident(e.Martin))).A(236, Entier(9)).A(256, Entier(e.Discipline)).Octets}),
      "");
  EXPECT_TRUE(e.Services->Appels.empty());
  EXPECT_NE(e.Prof(e.Martin).EchelonGrade, 9u);
}

TEST(StockageInfosProfesseur, UnServiceEnEchecEstSilencieuxEtLaLectureContinue) {
  TInfosEssai e(VersionZYV(15, 0, 3, 0));
  e.Services->Echec = true;
  EXPECT_EQ(e.Lire("INFOSPROFESSEUR", 2,
                   {Infos16(e, e.Durand).A(442, Entier(3)).Octets, Infos16(e, e.Martin).A(442, Entier(4)).Octets}),
            "");
  EXPECT_EQ(e.Services->Appels.size(), 2u);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
