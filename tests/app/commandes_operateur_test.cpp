// The registry of the operator's commands: its table (identifiers and switches unique, every command
// found again by each key, the operator's windows and the exclusive mode as menu entries only), and the
// server program reading its command switches from it: each switch asks its own command, the import
// with its table, format and file, the help gives each its line, and a switch the registry does not hold
// is still refused.
#include "app/commandes_operateur.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/programme_serveur.h"

namespace nv::test {
namespace NV_FICHIER {

using C = TypeCommandeOperateur;
using M = TypeMenuCommande;

TEST(CommandesOperateur, EachCommandIsFoundAgainByEachOfItsKeys) {
  std::set<std::string> identifiants, options;
  std::set<C> commandes;
  for (const TCommandeOperateur& c : TCommandesOperateur::Liste()) {
    SCOPED_TRACE(c.Identifiant);
    EXPECT_TRUE(identifiants.insert(c.Identifiant).second) << "identifier twice";
    EXPECT_TRUE(commandes.insert(c.Commande).second) << "command twice";
    EXPECT_FALSE(std::string(c.Libelle).empty());
    EXPECT_FALSE(std::string(LibelleMenuCommande(c.Menu)).empty());
    EXPECT_EQ(TCommandesOperateur::DeCommande(c.Commande), &c);
    EXPECT_EQ(TCommandesOperateur::DeIdentifiant(c.Identifiant), &c);
    EXPECT_EQ(c.Option == nullptr, c.Aide == nullptr) << "a switch has its help, and only a switch";
    if (c.Option) {
      EXPECT_TRUE(options.insert(c.Option).second) << "switch twice";
      EXPECT_EQ(TCommandesOperateur::DeOption(c.Option), &c);
    }
  }
  // Every command of the enumeration has its row.
  EXPECT_EQ(commandes.size(), static_cast<size_t>(C::MiseAJourElevesGEPSTSWEB) + 1);
  EXPECT_EQ(TCommandesOperateur::DeIdentifiant("Inconnue"), nullptr);
  EXPECT_EQ(TCommandesOperateur::DeOption("--inconnue"), nullptr);
  EXPECT_EQ(TCommandesOperateur::DeOption(""), nullptr) << "a menu entry is no empty switch";
}

// The switches that joined first, and the operator's windows and the exclusive mode as menu entries.
TEST(CommandesOperateur, TheLandedSwitchesAndWindowsStandInTheirMenus) {
  struct Cas {
    const char* Identifiant;
    M Menu;
    const char* Option;
  };
  for (const Cas& cas : {Cas{"VerifierBase", M::Base, "--verifier-base"},
                         Cas{"CorrigerBase", M::Base, "--corriger-base"},
                         Cas{"Importer", M::Base, "--importer"},
                         Cas{"ModeExclusif", M::Base, nullptr},
                         Cas{"ParametresConnexion", M::Reseau, nullptr},
                         Cas{"UtilisateursConnectes", M::Reseau, nullptr},
                         Cas{"SuiviConnexions", M::Reseau, nullptr},
                         Cas{"GestionSecurite", M::Securite, nullptr},
                         Cas{"ControleSecurite", M::Securite, nullptr},
                         Cas{"ChangerMotDePasse", M::Utilisateurs, nullptr},
                         Cas{"AdministrerUtilisateurs", M::Utilisateurs, nullptr},
                         Cas{"ChangementAnneeScolaire", M::Base, nullptr},
                         Cas{"ArchiverBase", M::Base, nullptr},
                         Cas{"RestaurerArchive", M::Base, nullptr},
                         Cas{"ExportCLOEECours", M::Base, nullptr},
                         Cas{"ExportCLOEESemaines", M::Base, nullptr},
                         Cas{"ExportCLOEEEleves", M::Base, nullptr},
                         Cas{"FusionnerBase", M::Base, nullptr},
                         Cas{"ConvertirBase", M::Base, nullptr},
                         Cas{"ImporterPressePapiers", M::Base, nullptr},
                         Cas{"EnvoyerAssistance", M::Base, nullptr},
                         Cas{"ImporterBaseSQL", M::Base, nullptr},
                         Cas{"ImporterAnnuaire", M::Base, nullptr},
                         Cas{"ExportSTSWEBAssistant", M::Base, nullptr},
                         Cas{"EnvoiSTSWEB", M::Base, nullptr},
                         Cas{"VisionnerSTSWEB", M::Base, nullptr},
                         Cas{"ExportGEP", M::Base, nullptr},
                         Cas{"ExportPROSEC", M::Base, nullptr},
                         Cas{"ExportCharlemagne", M::Base, nullptr},
                         Cas{"ExportTamBrix", M::Base, nullptr},
                         Cas{"ExportSocleENT", M::Base, nullptr},
                         Cas{"ExportTamBrixHeberge", M::Base, nullptr},
                         Cas{"ExportGEPAssistant", M::Base, nullptr},
                         Cas{"TransfererEtablissement", M::Base, nullptr},
                         Cas{"RechercherBases", M::Base, nullptr},
                         Cas{"ConstruireBaseSTSWEB", M::Base, nullptr},
                         Cas{"ImporterEtablissementSTSWEB", M::Base, nullptr},
                         Cas{"CorrespondancesSTSWEB", M::Base, nullptr},
                         Cas{"ImporterVSEnseignantsSTSWEB", M::Base, nullptr},
                         Cas{"ImporterBaseGEP", M::Base, nullptr},
                         Cas{"CorrespondancesGEP", M::Base, nullptr},
                         Cas{"EnseignantsGEP", M::Base, nullptr},
                         Cas{"ImporterElevesGEP", M::Base, nullptr},
                         Cas{"MettreAJourElevesGEP", M::Base, nullptr},
                         Cas{"PrevisionnelGEP", M::Base, nullptr},
                         Cas{"ImporterSconet", M::Base, nullptr},

                         Cas{"ImporterDeuxiemeBaseGEP", M::Base, nullptr},
                         Cas{"ImporterElevesGEPSTSWEB", M::Base, nullptr},
                         Cas{"MettreAJourElevesGEPSTSWEB", M::Base, nullptr}}) {
    SCOPED_TRACE(cas.Identifiant);
    const TCommandeOperateur* c = TCommandesOperateur::DeIdentifiant(cas.Identifiant);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Menu, cas.Menu);
    EXPECT_EQ(c->Option ? std::string(c->Option) : std::string(), cas.Option ? std::string(cas.Option) : std::string());
  }
}

// The program's answer to one command line: the code TraiterLigneDeCommande answers, the exit status,
// and the command it asked.
struct TLecture {
  int32_t Resultat;
  int Code;
  const TCommandeOperateur* Commande;
};
TLecture Lire(std::vector<std::string> AArguments) {
  AArguments.insert(AArguments.begin(), "serveur");
  auto* application = Creer<TApplicationServeurZYV>(AArguments);
  TLecture lecture{application->TraiterLigneDeCommande(), application->CodeSortie(), application->CommandeDemandee()};
  application->Free();
  return lecture;
}

TEST(CommandesOperateur, EverySwitchOfTheRegistryAsksItsCommandOfTheProgram) {
  int switches = 0;
  for (const TCommandeOperateur& c : TCommandesOperateur::Liste()) {
    if (!c.Option) continue;
    SCOPED_TRACE(c.Option);
    ++switches;
    EXPECT_TRUE(TApplicationServeurZYV::CommandeSansFenetre(c.Commande));
    std::vector<std::string> arguments{"--dossier", "/tmp/inutile", c.Option};
    if (c.Parametre)
      arguments.insert(arguments.end(), {"Matieres", "--format", "format.XML", "--fichier", "matieres.txt"});
    const TLecture lecture = Lire(arguments);
    EXPECT_EQ(lecture.Resultat, 0) << "the switch is kept for the run";
    EXPECT_EQ(lecture.Commande, &c);
  }
  EXPECT_EQ(switches, 3);
  // Without a switch the server runs; the last of two switches wins.
  EXPECT_EQ(Lire({}).Commande, nullptr);
  EXPECT_EQ(Lire({"--verifier-base", "--corriger-base"}).Commande, TCommandesOperateur::DeCommande(C::CorrigerBase));
  // A command of a window has no switch: its identifier, as a switch, is unknown as any other.
  for (const char* inconnue : {"--ModeExclusif", "--mode-exclusif", "--verifier-bas"}) {
    SCOPED_TRACE(inconnue);
    const TLecture lecture = Lire({inconnue});
    EXPECT_NE(lecture.Resultat, 0);
    EXPECT_EQ(lecture.Code, CodeSortieUsage);
    EXPECT_EQ(lecture.Commande, nullptr);
  }
}

// The import names its table and needs its format and its file; those two go with it only.
TEST(CommandesOperateur, TheImportTakesItsTableFormatAndFile) {
  const TCommandeOperateur* importer = TCommandesOperateur::DeCommande(C::Importer);
  for (const std::vector<std::string>& refusee : std::vector<std::vector<std::string>>{
           {"--importer"},
           {"--importer", "--format", "f.XML", "--fichier", "m.txt"},
           {"--importer", "Matieres"},
           {"--importer", "Matieres", "--format", "f.XML"},
           {"--importer", "Matieres", "--fichier", "m.txt"},
           {"--format", "f.XML", "--fichier", "m.txt"},
           {"--verifier-base", "--fichier", "m.txt"},
           {"--importer", "Matieres", "--format"},
       }) {
    std::string ligne;
    for (const std::string& a : refusee) ligne += a + " ";
    SCOPED_TRACE(ligne);
    const TLecture lecture = Lire(refusee);
    EXPECT_NE(lecture.Resultat, 0);
    EXPECT_EQ(lecture.Code, CodeSortieUsage);
  }
  const TLecture lecture = Lire({"--fichier", "m.txt", "--importer", "Salles", "--format", "f.XML"});
  EXPECT_EQ(lecture.Resultat, 0);
  EXPECT_EQ(lecture.Commande, importer);
}

// The switches of the archive and the restore take their values; one missing is a usage error.
TEST(CommandesOperateur, TheArchiveSwitchesTakeTheirValues) {
  struct Cas {
    std::vector<std::string> Arguments;
    bool Admis;
  };
  const std::vector<Cas> cas = {
      {{"--archiver-base", "/sauvegardes/a.zip"}, true},
      {{"--archiver-base"}, false},
      {{"--restaurer-archive", "/sauvegardes/a.zip", "/bases/B.zyv"}, true},
      {{"--restaurer-archive", "/sauvegardes/a.zip"}, false},
      {{"--restaurer-archive"}, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Arguments.size());
    const TLecture lecture = Lire(c.Arguments);
    EXPECT_EQ(lecture.Resultat == 0, c.Admis);
    if (!c.Admis) EXPECT_EQ(lecture.Code, CodeSortieUsage);
  }
  EXPECT_NE(TApplicationServeurZYV::TexteAide().find("  --archiver-base <zip>"), std::string::npos);
}

// The conversion and the blank base need their grid: without it the grid's question has no answer and
// the command line is refused; the grid goes with one of them only, and they do not go together.
TEST(CommandesOperateur, TheConversionAndTheBlankBaseTakeTheirGrid) {
  struct Cas {
    std::vector<std::string> Arguments;
    bool Admis;
  };
  const std::vector<Cas> cas = {
      {{"--convertir-base", "/bases/A.zyv", "--grille", "duree=55"}, true},
      {{"--grille", "jours=1111100", "--creer-base-vierge", "/bases/N.zyv"}, true},
      {{"--convertir-base", "/bases/A.zyv"}, false},
      {{"--creer-base-vierge", "/bases/N.zyv"}, false},
      {{"--convertir-base"}, false},
      {{"--grille", "duree=55"}, false},
      {{"--convertir-base", "/bases/A.zyv", "--grille"}, false},
      {{"--convertir-base", "/bases/A.zyv", "--creer-base-vierge", "/bases/N.zyv", "--grille", "duree=55"}, false},
  };
  for (const Cas& c : cas) {
    std::string ligne;
    for (const std::string& a : c.Arguments) ligne += a + " ";
    SCOPED_TRACE(ligne);
    const TLecture lecture = Lire(c.Arguments);
    EXPECT_EQ(lecture.Resultat == 0, c.Admis);
    if (!c.Admis) EXPECT_EQ(lecture.Code, CodeSortieUsage);
  }
  EXPECT_NE(TApplicationServeurZYV::TexteAide().find("  --grille <grille>"), std::string::npos);
}

TEST(CommandesOperateur, TheHelpGivesEachSwitchItsLine) {
  const std::string aide = TApplicationServeurZYV::TexteAide();
  EXPECT_EQ(TCommandesOperateur::AideOptions(),
            "  --verifier-base            vérifie la base du dossier, affiche le rapport et s'arrête\n"
            "  --corriger-base            vérifie et corrige la base du dossier, affiche le rapport, l'enregistre\n"
            "                             et s'arrête (code 65 quand le rapport n'est pas vide)\n"
            "  --importer <table>         importe dans la base du dossier le fichier texte de --fichier <fichier>\n"
            "                             avec la correspondance du format de --format <fichier.XML>, affiche le\n"
            "                             rapport, l'enregistre et s'arrête (code 65 quand une ligne n'a pas été\n"
            "                             importée correctement ; refusé quand un serveur tient la base)\n");
  EXPECT_NE(aide.find("  --trace-boucle             journalise aussi les tours de la boucle principale\n" +
                      TCommandesOperateur::AideOptions() + "  -DllConvBase <fichier>"),
            std::string::npos)
      << "in its place among the options";
}

}  // namespace NV_FICHIER
}  // namespace nv::test
