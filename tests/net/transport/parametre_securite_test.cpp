// The security settings: parsing and applying each level, address rules, other versions, empty and
// faulty texts (nothing changed), the first start's file byte for byte, the start-up with a faulty file
// or a text of no known version (kept, copied aside once per content, the defaults applied), and the
// daily connection log on a fake clock (one header, records byte for byte, a new file after midnight).
#include "net/transport/parametre_securite.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/date_heure.h"
#include "core/fichiers.h"
#include "core/flux.h"
#include "core/support/dossier_temporaire.h"
#include "core/support/journaux_espion.h"

namespace nv::test {
namespace NV_FICHIER {

using namespace std::string_literals;

constexpr double Seconde = 1.0 / 86400;
const std::string Bom = "\xEF\xBB\xBF";
const std::string Defaut =
    "version 1.0;NiveauSecurite:3;BOOLEAN:GererParInterdiction:1;BOOLEAN:FiltrageDesApplications:0;";

class ParametreSecurite : public ::testing::Test {
 protected:
  ParametreSecurite() {
    B->SetHorloge([this] { return FMaintenant; });
    L->SetHorloge([this] { return FMaintenant; });
    P->SetHorloge([this] { return FMaintenant; });
  }
  void SetUp() override { ASSERT_TRUE(D.Valide()); }

  std::string Dossier() const { return D / ""; }
  void Demarrer() { P->Demarrer(B.get(), L.get(), Dossier()); }
  std::string Fichier() const { return D / NomFichierParametreSecurite; }
  uint32_t Points(const std::string& AIp) {
    bool en = false;
    uint32_t points = 0, entrees = 0;
    B->ScoreIP(DecomposerAdresseIP(AIp), en, points, entrees);
    return points;
  }

  DossierTemporaire D;
  TDateTime FMaintenant = EncoderDate(2026, 12, 15) + 10.5 / 24;
  UniqueObjet<TClassBlackListageClientServeur> B{Creer<TClassBlackListageClientServeur>()};
  UniqueObjet<TClassLimitationDemandeDePresence> L{Creer<TClassLimitationDemandeDePresence>()};
  UniqueObjet<TParametreSecuriteClientServeur> P{Creer<TParametreSecuriteClientServeur>()};
};

TEST_F(ParametreSecurite, FirstStartWritesTheDefaultTextWithItsMark) {
  TJournauxEspionEnregistre journaux;
  Demarrer();
  EXPECT_EQ(LireFichier(Fichier()), Bom + Defaut);
  EXPECT_EQ(P->GetParametres(), Defaut);
  EXPECT_EQ(P->FNiveauDeSecurite, 3u);
  EXPECT_TRUE(P->TimerActif());
  EXPECT_EQ(P->IntervalleTimer(), 1800000u);
  EXPECT_EQ(B->FLimiteBlackListageIP, 300u);
  EXPECT_EQ(L->FNombreSignalerPresenceParSecondeMaximum, 100u);
  EXPECT_TRUE(journaux->Evenements.empty());
  // Read back on the next start, unchanged.
  UniqueObjet<TParametreSecuriteClientServeur> autre(Creer<TParametreSecuriteClientServeur>());
  autre->Demarrer(B.get(), L.get(), Dossier());
  EXPECT_EQ(autre->GetParametres(), Defaut);
  EXPECT_EQ(LireFichier(Fichier()), Bom + Defaut);
}

TEST_F(ParametreSecurite, EachLevelSetsTheBlacklistTheLimiterAndTheLog) {
  struct Cas {
    uint32_t Niveau;
    bool Desactivee;
    double SortieSecondes, PermanenceMinutes;
    uint32_t LimiteRecords, Limite, Sortie;
    uint32_t Maximum, Delai;
    bool Log;
    uint32_t Intervalle;
    uint32_t PointsConnexion, PointsApresAuthentification;
  };
  const Cas cas[] = {
      // Level 1 leaves the delays of exit, the bounds and the weights as they were: those of level 3,
      // which binding the blacklist applied.
      {1, true, 59, 59, 1000, 300, 200, 1000, 0, false, 1800000, 0, 0},
      {2, false, 59, 31, 1000, 500, 300, 200, 5, true, 1800000, 1, 100},
      {3, false, 59, 31, 1000, 300, 200, 100, 20, true, 1800000, 1, 100},
      {4, false, 300, 11, 500, 300, 200, 50, 30, true, 600000, 2, 100},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Niveau);
    UniqueObjet<TClassBlackListageClientServeur> b(Creer<TClassBlackListageClientServeur>());
    UniqueObjet<TClassLimitationDemandeDePresence> l(Creer<TClassLimitationDemandeDePresence>());
    b->SetHorloge([this] { return FMaintenant; });
    P->InitialisationPourParametreSecurite(b.get(), l.get());
    P->FDossier = Dossier();
    P->FNomFichierParametre = NomFichierParametreSecurite;
    P->Initialiser("version 1.0;NiveauSecurite:" + std::to_string(c.Niveau) + ";");
    EXPECT_EQ(b->FDesactiverLaBlackListe, c.Desactivee);
    EXPECT_NEAR(b->FDelaiSortieBlackListIP, c.SortieSecondes * Seconde, 1e-12);
    EXPECT_NEAR(b->FDelaiSortieBlackListMachine, c.SortieSecondes * Seconde, 1e-12);
    EXPECT_NEAR(b->FDelaiDePermanenceDansLaBlackListe, c.PermanenceMinutes * 60 * Seconde, 1e-12);
    EXPECT_EQ(b->FLimiteNombreEnregistrementBlackList, c.LimiteRecords);
    EXPECT_EQ(b->FLimiteBlackListageIP, c.Limite);
    EXPECT_EQ(b->FLimiteBlackListageMachine, c.Limite);
    EXPECT_EQ(b->FValeurSortieBlacklistageIP, c.Sortie);
    EXPECT_EQ(l->FNombreSignalerPresenceParSecondeMaximum, c.Maximum);
    EXPECT_EQ(l->FDelaiLimitationPourLesDemandesDePresenceEnSecondes, c.Delai);
    EXPECT_EQ(P->LogActif(), c.Log);
    EXPECT_EQ(P->TimerActif(), c.Log);
    EXPECT_EQ(P->IntervalleTimer(), c.Intervalle);
    // The weights of the declared events, seen through an address's points (level 1: none kept).
    const std::string ip = "10.1.2.3";
    b->EnregistrerResultatEvenement(EvenementConnexion, ip, "", true);
    bool en = false;
    uint32_t points = 0, entrees = 0;
    b->ScoreIP(DecomposerAdresseIP(ip), en, points, entrees);
    EXPECT_EQ(points, c.PointsConnexion);
    b->EnregistrerResultatEvenement(EvenementIdentification, ip, "", true);
    b->EnregistrerResultatEvenement(EvenementAuthentification, ip, "", false);
    b->ScoreIP(DecomposerAdresseIP(ip), en, points, entrees);
    EXPECT_EQ(points, c.PointsApresAuthentification);
    EXPECT_EQ(P->GetParametres(), "version 1.0;NiveauSecurite:" + std::to_string(c.Niveau) + ";");
  }
}

TEST_F(ParametreSecurite, RulesFlagsOtherVersionsAndUnknownKinds) {
  Demarrer();
  const std::string texte =
      "version 1.0;NiveauSecurite:4;BOOLEAN:GererParInterdiction:0;BOOLEAN:FiltrageDesApplications:1;"
      "IP:10.0.0.1:10.0.0.9:ParametreSecuriteClientServeur_AdressePrivilegiee:ParametreSecuriteClientServeur_Aucune;"
      "IP:::ParametreSecuriteClientServeur_AdresseRelais:ParametreSecuriteClientServeur_AdresseClient;"
      "Autre:chose;BOOLEAN:Inconnu:x;;NiveauSecurite:1;";
  P->Initialiser(texte);
  EXPECT_EQ(LireFichier(Fichier()), Bom + texte);
  EXPECT_EQ(P->FNiveauDeSecurite, 4u);  // the empty token ended the text
  EXPECT_FALSE(P->FGererParInterdiction);
  EXPECT_TRUE(P->FFiltrageDesApplications);
  EXPECT_FALSE(B->FGererParInterdiction);
  EXPECT_TRUE(B->FFiltrageDesApplications);
  EXPECT_EQ(B->NombrePrivileges(), 3u);  // a range is two records, an application rule one
  EXPECT_TRUE(
      B->VerifierPrivilegeAdresse(DecomposerAdresseIP("10.0.0.5"), ParametreSecuriteClientServeur_AdressePrivilegiee));
  EXPECT_FALSE(
      B->VerifierPrivilegeAdresse(DecomposerAdresseIP("10.0.0.10"), ParametreSecuriteClientServeur_AdressePrivilegiee));
  // The application rule gave no range.
  for (uint32_t octet = 0; octet < 256; ++octet)
    ASSERT_FALSE(B->Prefiltre(1, octet, ParametreSecuriteClientServeur_AdresseRelais)) << octet;

  // An unknown kind is kind 0.
  P->Initialiser("version 1.0;IP:1.2.3.4:1.2.3.4:Inconnu:ParametreSecuriteClientServeur_Aucune;");
  EXPECT_EQ(B->NombrePrivileges(), 2u);
  EXPECT_TRUE(B->Prefiltre(1, 1, ParametreSecuriteClientServeur_Erreur));
  EXPECT_EQ(P->FNiveauDeSecurite, 4u);

  // Another version: the rules cleared, nothing applied, the text saved.
  P->Initialiser("version 2.0;NiveauSecurite:1;BOOLEAN:GererParInterdiction:1;");
  EXPECT_EQ(B->NombrePrivileges(), 0u);
  EXPECT_EQ(P->FNiveauDeSecurite, 4u);
  EXPECT_FALSE(P->FGererParInterdiction);
  EXPECT_FALSE(B->FDesactiverLaBlackListe);
  EXPECT_EQ(LireFichier(Fichier()), Bom + "version 2.0;NiveauSecurite:1;BOOLEAN:GererParInterdiction:1;");
  EXPECT_EQ(P->GetParametres(), "version 2.0;NiveauSecurite:1;BOOLEAN:GererParInterdiction:1;");
}

TEST_F(ParametreSecurite, AnEmptyFileStaysEmptyAndKeepsTheLevelInForce) {
  EcrireFichier(Fichier(), Bom + "  \r\n");
  B->AutorisationPlageIP("1.1.1.1", "1.1.1.2", ParametreSecuriteClientServeur_AdressePrivilegiee);
  Demarrer();
  EXPECT_EQ(LireFichier(Fichier()), "");
  EXPECT_EQ(P->GetParametres(), "");
  EXPECT_EQ(B->NombrePrivileges(), 0u);
  EXPECT_EQ(P->FNiveauDeSecurite, 3u);
  EXPECT_EQ(B->FLimiteBlackListageIP, 300u);
  EXPECT_EQ(L->FNombreSignalerPresenceParSecondeMaximum, 100u);
  EXPECT_TRUE(P->TimerActif());
}

TEST_F(ParametreSecurite, ATextWithANonNumberChangesNeitherFileNorSettings) {
  Demarrer();
  const std::string bon =
      "version 1.0;NiveauSecurite:4;IP:10.0.0.1:10.0.0.2:ParametreSecuriteClientServeur_AdresseInderdite:"
      "ParametreSecuriteClientServeur_Aucune;";
  P->Initialiser(bon);
  const char* mauvais[] = {
      "version 1.0;NiveauSecurite:2;IP:10.0.0.3:10.0.0.4:ParametreSecuriteClientServeur_AdressePrivilegiee:"
      "ParametreSecuriteClientServeur_Aucune;NiveauSecurite:deux;",
      "version 1.0;NiveauSecurite:1;BOOLEAN:GererParInterdiction:oui;",
      "version 1.0;BOOLEAN:FiltrageDesApplications:;NiveauSecurite:2;",
      "version 1.0;NiveauSecurite: 2;",
      "version 1.0;NiveauSecurite:99999999999;",
  };
  for (const char* m : mauvais) {
    SCOPED_TRACE(m);
    try {
      P->Initialiser(m);
      ADD_FAILURE() << "accepted";
    } catch (const EParametreSecuriteInvalide& e) {
      EXPECT_NE(std::string(e.what()).find("n'est pas un entier"), std::string::npos) << e.what();
    }
    EXPECT_EQ(LireFichier(Fichier()), Bom + bon);
    EXPECT_EQ(P->GetParametres(), bon);
    EXPECT_EQ(P->FNiveauDeSecurite, 4u);
    EXPECT_TRUE(P->FGererParInterdiction);
    EXPECT_EQ(B->NombrePrivileges(), 2u);
    EXPECT_EQ(L->FNombreSignalerPresenceParSecondeMaximum, 50u);
    EXPECT_EQ(P->IntervalleTimer(), 600000u);
  }
  // A flag's low byte decides: 256 is false, 2 true.
  P->Initialiser("version 1.0;BOOLEAN:GererParInterdiction:256;BOOLEAN:FiltrageDesApplications:2;");
  EXPECT_FALSE(P->FGererParInterdiction);
  EXPECT_TRUE(P->FFiltrageDesApplications);
}

TEST_F(ParametreSecurite, StartUpWithAFaultyFileJournalsItKeepsItAndAppliesTheDefaults) {
  TJournauxEspionEnregistre journaux;
  const std::string faux = Bom + "version 1.0;NiveauSecurite:un;";
  EcrireFichier(Fichier(), faux);
  B->FLimiteBlackListageIP = 500;
  Demarrer();
  EXPECT_EQ(LireFichier(Fichier()), faux);
  EXPECT_EQ(P->GetParametres(), Defaut);
  EXPECT_EQ(P->FNiveauDeSecurite, 3u);
  EXPECT_EQ(B->FLimiteBlackListageIP, 300u);
  EXPECT_TRUE(P->TimerActif());
  ASSERT_EQ(journaux->Evenements.size(), 1u);
  EXPECT_EQ(journaux->Evenements[0].Priorite, PrioriteAnomalie);
  EXPECT_NE(journaux->Evenements[0].Detail.find("NiveauSecurite:un"), std::string::npos);
}

TEST_F(ParametreSecurite, StartUpWithATextOfNoKnownVersionChangesNothingAndKeepsACopy) {
  const std::string copie = Fichier() + ".endommage";
  const struct {
    const char* Nom;
    std::string Contenu;
  } cas[] = {
      {"another version", Bom + "version 2.0;NiveauSecurite:1;"},
      {"no version token", "NiveauSecurite:1;BOOLEAN:GererParInterdiction:0;"},
      {"garbage bytes", "\x00\x9F\xFF{}\x01;;version 1.0;"s},
      {"a broken mark", "\xEF\xBB version 1.0;NiveauSecurite:1;"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    std::filesystem::remove(copie);
    EcrireFichier(Fichier(), c.Contenu);
    B->FLimiteBlackListageIP = 500;
    TJournauxEspionEnregistre journaux;
    UniqueObjet<TParametreSecuriteClientServeur> p(Creer<TParametreSecuriteClientServeur>());
    p->Demarrer(B.get(), L.get(), Dossier());
    EXPECT_EQ(LireFichier(Fichier()), c.Contenu);
    EXPECT_EQ(LireFichier(copie), c.Contenu);
    EXPECT_EQ(p->GetParametres(), Defaut);
    EXPECT_EQ(p->FNiveauDeSecurite, 3u);
    EXPECT_FALSE(B->FDesactiverLaBlackListe);
    EXPECT_EQ(B->FLimiteBlackListageIP, 300u);
    EXPECT_NE(p->AnomalieDemarrage().find(copie), std::string::npos) << p->AnomalieDemarrage();
    EXPECT_EQ(journaux->Evenements.size(), 1u);
  }
}

TEST_F(ParametreSecurite, AFaultyFileFoundAtEachStartLeavesOneCopyPerContent) {
  const std::string premier = Bom + "version 1.0;NiveauSecurite:un;";
  const std::string second = "version 9;";
  for (const std::string& contenu : {premier, premier, second, second, premier}) {
    EcrireFichier(Fichier(), contenu);
    UniqueObjet<TParametreSecuriteClientServeur> p(Creer<TParametreSecuriteClientServeur>());
    p->Demarrer(B.get(), L.get(), Dossier());
  }
  EXPECT_EQ(LireFichier(Fichier() + ".endommage"), premier);
  EXPECT_EQ(LireFichier(Fichier() + ".endommage.1"), second);
  EXPECT_EQ(LireFichier(Fichier() + ".endommage.2"), premier);
  EXPECT_FALSE(std::filesystem::exists(Fichier() + ".endommage.3"));
  // A sound file is read, rewritten as before, and reported as nothing.
  EcrireFichier(Fichier(), "version 1.0;NiveauSecurite:2;");
  Demarrer();
  EXPECT_EQ(P->AnomalieDemarrage(), "");
  EXPECT_EQ(P->FNiveauDeSecurite, 2u);
  EXPECT_FALSE(std::filesystem::exists(Fichier() + ".endommage.3"));
}

TEST_F(ParametreSecurite, FileWithoutMarkIsReadInTheSystemCodePageAndRewrittenWithIt) {
  EcrireFichier(Fichier(), "\t version 1.0;NiveauSecurite:2;\r\n");
  Demarrer();
  EXPECT_EQ(P->FNiveauDeSecurite, 2u);
  EXPECT_EQ(LireFichier(Fichier()), Bom + "version 1.0;NiveauSecurite:2;");
}

TEST_F(ParametreSecurite, SurveillanceText) {
  Demarrer();
  EXPECT_EQ(P->GetInfosSurveillance(), "IPPosteConnecte??PosteConnecteIdentifie??DateHeureSaturation??");
  B->EnregistrerResultatEvenement(EvenementConnexion, "192.168.1.20", "", true);
  EXPECT_EQ(P->GetInfosSurveillance(), "IPPosteConnecte?" + B->ProduireChainePourAffichageBlackListIP() +
                                           "?PosteConnecteIdentifie??DateHeureSaturation??");
  EXPECT_NE(P->GetInfosSurveillance().find("192.168.1.20"), std::string::npos);
}

// The record of 10:30:00 on a blacklist with one address and a limiter saturated once, byte for byte.
const std::string EnTete =
    "\xEF\xBB\xBF<HTML>\r\n"
    "<head>\r\n"
    " <style>\r\n"
    ".titre {border-left: 1px solid black; border-top: 1px solid black; border-bottom: 1px solid black}\r\n"
    ".titreborddroit {border-left: 1px solid black; border-top: 1px solid black; border-right: 1px solid black; "
    "border-bottom: 1px solid black}\r\n"
    ".contenu, .contenuborddroit, .contenubordgauche {border-bottom: 1px solid #999999}\r\n"
    ".contenu {border-left: 1px solid grey}\r\n"
    ".contenubordgauche {border-left: 1px solid black}\r\n"
    ".contenuborddroit {border-left: 1px solid grey; border-right: 1px solid black}\r\n"
    ".body, .titre, .titreborddroit, .contenu, .contenuborddroit, .contenubordgauche {font-family: Verdana, Arial, "
    "Helvetica, sans-serif; font-size: 10px}\r\n"
    "</style>\r\n"
    "</head>\r\n"
    "<BODY class=body>\r\n"
    "Suivi des connexions du 2026-12-15<BR><BR>\r\n";

std::string Enregistrement(const std::string& AHeure) {
  return "<br><hr align=\"left\" width=\"800px\">" + AHeure +
         "<br>\r\n"
         "<BR><TABLE cellspacing=\"0\" cellpadding=\"0\" width=300px><TR><TD COLSPAN=2 class=titreborddroit>Saturation "
         "du serveur sur le réseau local</TD></TR><TR><TD class=contenubordgauche >15/12/2026</TD><TD "
         "class=contenuborddroit>10:29:59</TD></TR></TABLE><BR>\r\n"
         "<table><tr><td width=300px class=body valign=\"top\">Adresses IP connectées\r\n"
         "<TABLE cellspacing=\"0\" cellpadding=\"0\"><TR align=center><TD class=titre width=74px>Heure</TD><TD "
         "class=titre width=100px>IP</TD><TD class=titre width=34px>Etat</TD><TD class=titre width=48px>Nb. "
         "sus.</TD><TD class=titreborddroit width=48px>Points</TD></TR><TR><TD "
         "class=contenubordgauche>10:29:59</TD><TD class=contenu>192.168.1.20</TD><TD class=contenu>&nbsp;</TD><TD "
         "align=\"center\" class=contenu>0</TD><TD align=\"center\" "
         "class=contenuborddroit>1</TD></TR></TABLE></td><td class=body valign=\"top\">\r\n"
         "Postes connectés identifiés\r\n"
         "<TABLE cellspacing=\"0\" cellpadding=\"0\"><TR><TD class=titre width=74px>Heure</TD><TD class=titre "
         "width=120px>identification</TD><TD class=titre width=100px>Der.IP</TD><TD class=titre width=45px>Nb "
         "IP</TD><TD class=titre width=33px>Etat</TD><TD class=titreborddroit width=47px>Nb. "
         "sus.</TD></TR></TABLE></td></tr></table>\r\n";
}

TEST_F(ParametreSecurite, LogGivesOneHeaderPerDayAndRecordsByteForByte) {
  Demarrer();
  FMaintenant -= Seconde;
  B->EnregistrerResultatEvenement(EvenementConnexion, "192.168.1.20", "", true);
  L->FNombreSignalerPresenceParSecondeMaximum = 1;
  for (int i = 0; i < 3; ++i) L->AutoriserSignalerPresence();
  FMaintenant += Seconde;

  P->EcrireFichierLog();
  FMaintenant += 30 * 60 * Seconde;
  P->EcrireFichierLog();
  const std::string jour = D / "journaux/connexions_serveur/2026-12-15.log";
  EXPECT_EQ(LireFichier(jour), EnTete + Enregistrement("10:30:00") + Enregistrement("11:00:00"));

  // After midnight, a new file with its own header.
  FMaintenant = EncoderDate(2026, 12, 16) + 0.25 / 24;
  P->EcrireFichierLog();
  const std::string lendemain = LireFichier(D / "journaux/connexions_serveur/2026-12-16.log");
  EXPECT_EQ(lendemain.rfind(Bom + "<HTML>\r\n", 0), 0u);
  EXPECT_NE(
      lendemain.find("Suivi des connexions du 2026-12-16<BR><BR>\r\n<br><hr align=\"left\" width=\"800px\">00:15:00"),
      std::string::npos);
  EXPECT_EQ(LireFichier(jour), EnTete + Enregistrement("10:30:00") + Enregistrement("11:00:00"));
}

TEST_F(ParametreSecurite, ALogThatCannotBeWrittenRaises) {
  Demarrer();
  EcrireFichier(D / "journaux", "un fichier, pas un dossier");
  EXPECT_THROW(P->EcrireFichierLog(), EFCreateError);
}

TEST(ParametreSecuriteTexte, TokensAndKindNames) {
  std::string t = "a:b";
  EXPECT_EQ(DecoderTexte(t, ':'), "a");
  EXPECT_EQ(t, "b");
  EXPECT_EQ(DecoderTexte(t, ':'), "b");
  EXPECT_EQ(t, "");
  EXPECT_EQ(DecoderTexte(t, ':'), "");
  for (uint32_t g = 0; g < 10; ++g) EXPECT_EQ(GenreAdresseDeNom(NomGenreAdresse(g)), g);
  EXPECT_EQ(NomGenreAdresse(4), "ParametreSecuriteClientServeur_AdresseInderdite");
  EXPECT_EQ(NomGenreAdresse(10), "Erreur");
  EXPECT_EQ(GenreAdresseDeNom("parametresecuriteclientserveur_aucune"), ParametreSecuriteClientServeur_Erreur);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
