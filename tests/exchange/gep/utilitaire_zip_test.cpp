// Zip archives of a base: the renaming of a restore (the A to B example, whole path components only), the
// proposed and completed archive names, a fixture base archived and restored byte for byte with its
// dates, the commands' dialogs, a failed archiving leaving no archive, and hostile archives (made by
// python3's zipfile, another writer of the format) refused whole with the target folder unchanged.
#include "exchange/gep/utilitaire_zip.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <utime.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/application_norvane.h"
#include "app/application_serveur_graphique.h"
#include "core/flux.h"
#include "core/support/application_essai.h"
#include "core/support/dossier_temporaire.h"
#include "core/support/processus.h"
#include "core/support/versions.h"
#include "kernel/net_fichier.h"
#include "kernel/support/identifiants_doubles.h"
#include "kernel/support/progression_espion.h"
#include "model/shared/table_drv_civilite.h"
#include "model/timetable/base_xi_zyv.h"
#include "serveur/base_programme.h"

namespace nv {
namespace NV_FICHIER {

using test::DossierTemporaire;
namespace fs = std::filesystem;

TEST(UtilitaireZip, ARestoreRenamesTheBaseNameAsAWholePathComponentOnly) {
  struct Cas {
    std::string Entree, Attendu;
  };
  const std::vector<Cas> cas = {
      {"A.zyv", "B.zyv"},
      {"A\\Photos\\p.jpg", "B/Photos/p.jpg"},
      {"notes.txt", "notes.txt"},
      {"DATA\\x.txt", "DATA/x.txt"},  // "DATA\" holds "A\" but is not the base's folder
      {"a/UTILISATEURS/a.util", "B/UTILISATEURS/B.util"},
      {"A.profils", "B.profils"},
      {"AA.zyv", "AA.zyv"},
      {"Photos/A/A", "Photos/B/B"},
  };
  for (const Cas& c : cas) EXPECT_EQ(NomFichierDecompacte(c.Entree, "A", "B"), c.Attendu) << c.Entree;
  EXPECT_EQ(NomArchiveProposee("/bases/A.zyv"), "A.ZIP");
  EXPECT_EQ(NomArchiveAvecExtension("/sauvegardes/A"), "/sauvegardes/A.zip");
  EXPECT_EQ(NomArchiveAvecExtension("/sauvegardes/A.ZIP"), "/sauvegardes/A.ZIP");
  EXPECT_EQ(NomArchiveAvecExtension("/sauvegardes/A.zyv"), "/sauvegardes/A.zyv.zip");
}

// The files under a folder (relative names, '/') with their bytes and modification dates.
std::map<std::string, std::pair<std::string, int64_t>> Contenu(const std::string& ADossier) {
  std::map<std::string, std::pair<std::string, int64_t>> r;
  for (const auto& e : fs::recursive_directory_iterator(ADossier)) {
    if (!e.is_regular_file()) continue;
    struct stat etat {};
    ::stat(e.path().c_str(), &etat);
    r[fs::relative(e.path(), ADossier).string()] = {test::LireFichier(e.path()), int64_t{etat.st_mtime}};
  }
  return r;
}

void Dater(const std::string& AChemin, std::time_t ADate) {
  struct utimbuf dates {
    ADate, ADate
  };
  ::utime(AChemin.c_str(), &dates);
}

// A zip made by python3's zipfile from a list of (name, content) and options written as Python.
void ZipPython(const std::string& AChemin, const std::string& AEntrees) {
  const std::string script =
      "import zipfile,sys\nz=zipfile.ZipFile(sys.argv[1],'w',zipfile.ZIP_DEFLATED)\n" + AEntrees + "\nz.close()\n";
  DossierTemporaire d;
  test::EcrireFichier(d / "z.py", script);
  ASSERT_EQ(std::system(("/usr/bin/python3 '" + (d / "z.py") + "' '" + AChemin + "'").c_str()), 0) << script;
}

// The message windows of these tests: they note each box.
class TFenetresZip : public TObjetInterfacable, public virtual IFenetresMessages {
  NV_CLASSE(TFenetresZip, TObjetInterfacable)
 public:
  TFenetresZip() : TObjetInterfacable(false) {}
  void AfficherMessageSkinne(const std::string&, const std::string& AMessage, TypeMessageOperateur AGenre) override {
    Boites.push_back(AMessage);
    Genres.push_back(AGenre);
  }
  void AfficherFenetrePatience(const std::string&, const std::string&, const std::vector<std::string>&) override {}
  bool DemanderConfirmationSkinnee(const std::string&, const std::string&) override { return false; }
  std::vector<std::string> Boites;
  std::vector<TypeMessageOperateur> Genres;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IFenetresMessages>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

// Scripted answers of the dialogs, each question noted with what it proposed.
class TDialoguesEssai : public IDialoguesArchivage {
 public:
  std::string ChoisirBaseAArchiver(const std::string& A) override { return Repondre("base:" + A, Base); }
  std::string ChoisirArchiveACreer(const std::string& A) override { return Repondre("archive:" + A, Archive); }
  std::string ChoisirArchiveARestaurer(const std::string& A) override { return Repondre("restaurer:" + A, Archive); }
  std::string ChoisirBaseCible(const std::string& A) override { return Repondre("cible:" + A, Cible); }
  bool Confirmer(const std::string& A) override {
    Questions.push_back("confirmer:" + A);
    return Oui;
  }
  IPtr<IProgression> CreerAttente() override {
    Attente = IPtr<test::TProgressionEspion>(Creer<test::TProgressionEspion>(TraceAttente));
    return IPtr<IProgression>(Attente.get());
  }
  std::string Base, Archive, Cible;
  bool Oui = false;
  std::vector<std::string> Questions;
  // The last step's wait window and what every step did with its window.
  IPtr<test::TProgressionEspion> Attente;
  std::vector<std::string> TraceAttente;

 private:
  std::string Repondre(const std::string& AQuestion, const std::string& AReponse) {
    Questions.push_back(AQuestion);
    return AReponse;
  }
};

class ArchivesBase : public ::testing::Test {
 protected:
  ArchivesBase() {
    FApplication = Creer<TApplicationServeurGraphiqueZYV>(std::vector<std::string>{"/chemin/serveur_test"});
    FApplication->SetFenetresMessages(&Fenetres);
    TInstanceApplicationNorvane::Enregistrer(FApplication);
    // The fixture base A: its file, a file of its name, one its extension leaves out, a user's file.
    fs::create_directories(Dossier / "bases/A/UTILISATEURS");
    const std::vector<std::pair<std::string, std::string>> fichiers = {
        {"bases/A.zyv", std::string("ZYV\0\x01\x02", 6) + std::string(5000, 'z')},
        {"bases/A.profils", "profils"},
        {"bases/A.sav", "sauvegarde laissée de côté"},
        {"bases/A/UTILISATEURS/prof.util", "réglages"},
        {"bases/autre.txt", "hors de la base"},
    };
    std::time_t date = 1300000000;
    for (const auto& [nom, contenu] : fichiers) {
      test::EcrireFichier(Dossier / nom, contenu);
      Dater(Dossier / nom, date += 86400 * 3 + 2);
    }
  }
  ~ArchivesBase() override {
    if (TInstanceApplicationNorvane::Instance() == FApplication) TInstanceApplicationNorvane::Oublier();
    FApplication->Free();
  }

  DossierTemporaire Dossier;
  TFenetresZip Fenetres;
  TApplicationServeurGraphiqueZYV* FApplication = nullptr;
};

TEST_F(ArchivesBase, AFixtureBaseRoundTripsByteForByteWithItsDates) {
  ASSERT_TRUE(ArchiverFichiersBase(Dossier / "bases/A.zyv", Dossier / "A.ZIP"));
  EXPECT_TRUE(Fenetres.Boites.empty());
  EXPECT_EQ(std::system(("unzip -tq '" + (Dossier / "A.ZIP") + "' > /dev/null").c_str()), 0);
  fs::create_directories(Dossier / "restaurees");
  EXPECT_EQ(RestaurerArchiveBase(Dossier / "A.ZIP", Dossier / "restaurees/B.zyv"), Dossier / "restaurees/B.zyv");
  const auto avant = Contenu(Dossier / "bases");
  const auto apres = Contenu(Dossier / "restaurees");
  const std::map<std::string, std::string> renommes = {
      {"A.zyv", "B.zyv"}, {"A.profils", "B.profils"}, {"A/UTILISATEURS/prof.util", "B/UTILISATEURS/prof.util"}};
  ASSERT_EQ(apres.size(), renommes.size());
  for (const auto& [ancien, nouveau] : renommes) {
    ASSERT_TRUE(apres.count(nouveau)) << nouveau;
    EXPECT_EQ(apres.at(nouveau), avant.at(ancien)) << nouveau;
  }
}

TEST_F(ArchivesBase, TheExampleOfAToBAndTheDialogsOfBothCommands) {
  ZipPython(Dossier / "A.zip",
            "for n in ['A.zyv','A/Photos/p.jpg','notes.txt','DATA/x.txt']: z.writestr(n, 'contenu de '+n)");
  fs::create_directories(Dossier / "Bases");
  TDialoguesEssai dialogues;
  dialogues.Archive = Dossier / "A.zip";
  dialogues.Cible = Dossier / "Bases/B.zyv";
  std::string nom;
  ASSERT_TRUE(ArchiverOuDecompacterBase(0, nom, dialogues));
  EXPECT_EQ(nom, Dossier / "Bases/B.zyv");
  EXPECT_EQ(dialogues.Questions.back(), "cible:" + (Dossier / "A.zyv"));
  std::vector<std::string> noms;
  for (const auto& [n, contenu] : Contenu(Dossier / "Bases")) noms.push_back(n + "=" + contenu.first);
  EXPECT_EQ(noms, (std::vector<std::string>{"B.zyv=contenu de A.zyv", "B/Photos/p.jpg=contenu de A/Photos/p.jpg",
                                            "DATA/x.txt=contenu de DATA/x.txt", "notes.txt=contenu de notes.txt"}));
  // The restore ran in a wait window in percentage, shown for it alone, that reached the last entry.
  const std::vector<std::string> unePatience = {
      "options " + std::to_string(test::MotOptions({NvPOPourcentageProgression})), "afficher", "masquer"};
  EXPECT_EQ(dialogues.TraceAttente, unePatience);
  ASSERT_TRUE(dialogues.Attente);
  EXPECT_EQ(dialogues.Attente->ValeurMax, 100u);
  EXPECT_EQ(dialogues.Attente->Valeur, 100u);
  // Archiving proposes A.ZIP beside the base; a name without extension gets ".zip"; the name comes back empty.
  TDialoguesEssai archivage;
  archivage.Base = Dossier / "bases/A.zyv";
  archivage.Archive = Dossier / "sauvegarde";
  nom = "x";
  ASSERT_TRUE(ArchiverOuDecompacterBase(1, nom, archivage));
  EXPECT_EQ(nom, "");
  EXPECT_EQ(archivage.Questions, (std::vector<std::string>{"base:", "archive:" + (Dossier / "bases/A.ZIP")}));
  EXPECT_TRUE(fs::exists(Dossier / "sauvegarde.zip"));
  // The archiving's window followed the archive's writing to its end.
  EXPECT_EQ(archivage.TraceAttente, unePatience);
  ASSERT_TRUE(archivage.Attente);
  EXPECT_EQ(archivage.Attente->Valeur, 100u);
  // Again: the archive is there, and refusing to overwrite it archives nothing.
  const auto date = fs::last_write_time(Dossier / "sauvegarde.zip");
  EXPECT_FALSE(ArchiverOuDecompacterBase(1, nom, archivage));
  EXPECT_EQ(fs::last_write_time(Dossier / "sauvegarde.zip"), date);
  // Cancelled dialogs: false, no name.
  TDialoguesEssai annule;
  EXPECT_FALSE(ArchiverOuDecompacterBase(0, nom, annule));
  EXPECT_FALSE(ArchiverOuDecompacterBase(1, nom, annule));
  EXPECT_EQ(nom, "");
}

TEST_F(ArchivesBase, AFailedArchivingShowsItsAlertAndLeavesNoArchive) {
  // A base file that does not exist.
  EXPECT_FALSE(ArchiverFichiersBase(Dossier / "bases/ABSENTE.zyv", Dossier / "X.zip"));
  // A base file another process holds without sharing: refused before anything is archived.
  {
    test::TDetenteurAutreProcessus detenteur([&](const std::function<void()>& tenir) {
      TFileStream tenu(Dossier / "bases/A.zyv", fmOpenReadWrite | fmShareExclusive);
      tenir();
    });
    ASSERT_TRUE(detenteur.Tient());
    EXPECT_FALSE(ArchiverFichiersBase(Dossier / "bases/A.zyv", Dossier / "Y.zip"));
  }
  // A file of the base held so: the archiving stops halfway, and leaves nothing.
  {
    test::TDetenteurAutreProcessus detenteur([&](const std::function<void()>& tenir) {
      TFileStream tenu(Dossier / "bases/A.profils", fmOpenReadWrite | fmShareExclusive);
      tenir();
    });
    ASSERT_TRUE(detenteur.Tient());
    EXPECT_FALSE(ArchiverFichiersBase(Dossier / "bases/A.zyv", Dossier / "Z.zip"));
  }
  EXPECT_EQ(Fenetres.Boites,
            (std::vector<std::string>{
                "Le fichier " + (Dossier / "bases/ABSENTE.zyv") +
                    " est en cours d'utilisation ou n'existe pas. Le compactage ne peut pas être réalisé.",
                "Le fichier " + (Dossier / "bases/A.zyv") +
                    " est en cours d'utilisation ou n'existe pas. Le compactage ne peut pas être réalisé.",
                MsgCompactageInterrompu}));
  EXPECT_EQ(Fenetres.Genres, std::vector<TypeMessageOperateur>(3, TypeMessageOperateur::Alerte));
  std::vector<std::string> zips;
  for (const auto& e : fs::directory_iterator(Dossier.Chemin()))
    if (e.is_regular_file()) zips.push_back(e.path().filename());
  EXPECT_EQ(zips, std::vector<std::string>{});
}

TEST_F(ArchivesBase, HostileArchivesAreRefusedWholeAndTheTargetFolderStaysUnchanged) {
  struct Cas {
    std::string Libelle;
    std::string Python;  // the entries, after a first good one
    std::string Faute;
  };
  const std::vector<Cas> cas = {
      {"a name climbing out", "z.writestr('../evil.txt', 'x')", "l'entrée \"../evil.txt\" sort de son dossier"},
      {"a name climbing out inside", "z.writestr('A/../../evil.txt', 'x')",
       "l'entrée \"A/../../evil.txt\" sort de son dossier"},
      {"a name climbing out with backslashes", "z.writestr('A\\\\..\\\\..\\\\evil.txt', 'x')",
       "l'entrée \"A/../../evil.txt\" sort de son dossier"},
      {"an absolute name", "z.writestr(zipfile.ZipInfo('/etc/evil'), 'x')",
       "l'entrée \"/etc/evil\" a un chemin absolu"},
      {"a drive", "z.writestr('C:/evil.txt', 'x')", "l'entrée \"C:/evil.txt\" a un chemin absolu"},
      {"a link",
       "i=zipfile.ZipInfo('A/lien')\ni.create_system=3\ni.external_attr=(0o120777<<16)\nz.writestr(i, '/etc/passwd')",
       "l'entrée \"A/lien\" est un lien"},
      {"a bomb", "z.writestr('A/bombe.bin', b'\\0' * (20 << 20))",
       "l'entrée \"A/bombe.bin\" se décompacte plus de 200 fois"},
      {"100,000 entries", "for k in range(100000): z.writestr('A/%d' % k, '')", "elle contient plus de 10000 entrées"},
  };
  fs::create_directories(Dossier / "cible");
  test::EcrireFichier(Dossier / "cible/existant.txt", "déjà là");
  const auto avant = Contenu(Dossier / "cible");
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Libelle);
    const std::string archive = Dossier / "hostile.zip";
    ZipPython(archive, "z.writestr('A.zyv', 'base')\n" + c.Python);
    try {
      RestaurerArchiveBase(archive, Dossier / "cible/B.zyv");
      ADD_FAILURE() << "restored";
    } catch (const EArchiveBaseRefusee& e) {
      EXPECT_EQ(e.Message(), "L'archive " + archive + " ne peut pas être restaurée : " + c.Faute + ".");
    }
    EXPECT_EQ(Contenu(Dossier / "cible"), avant);
    EXPECT_FALSE(fs::exists(Dossier / "evil.txt"));
  }
  // Expanded bytes past the limit of the settings.
  TLimitesRestauration limites;
  limites.OctetsMax = 1000;
  ZipPython(Dossier / "grande.zip", "z.writestr('A.zyv', 'x' * 600)\nz.writestr('A.profils', 'y' * 600)");
  EXPECT_THROW(RestaurerArchiveBase(Dossier / "grande.zip", Dossier / "cible/B.zyv", limites), EArchiveBaseRefusee);
  // Not an archive.
  test::EcrireFichier(Dossier / "faux.zip", "PK pas une archive");
  EXPECT_THROW(RestaurerArchiveBase(Dossier / "faux.zip", Dossier / "cible/B.zyv"), EArchiveBaseRefusee);
  EXPECT_EQ(Contenu(Dossier / "cible"), avant);
}

// The base file of a killed server, copied by the operator while the server held it, ends with the room
// of zeros kept ahead of its journal. Archived and restored, it is the base's blocks alone, its date
// kept, and the restored base opens with every change and nothing to say; a file that only looks like a
// base file (its signature, zeros behind) is restored as it was.
class ArchivesBaseServeur : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(Dossier.Valide()); }

  static void CreerCivilite(TNetBase* ABase, const std::string& ANom) {
    auto* baseXi = static_cast<TBaseXiDrv*>(ABase->BaseXi());
    TypeCivilite civilite;
    baseXi->FCivilite->InitialiserArticle(civilite);
    civilite.Nom = ANom;
    ABase->NetXiParNomDonnee("CIVILITE")->NetCreerArticle(&civilite);
  }
  static bool ACivilite(TNetBase* ABase, const std::string& ANom) {
    return static_cast<TBaseXiDrv*>(ABase->BaseXi())->FCivilite->NumeroArticleDeNom(ANom) != 0;
  }
  // Where the journal of the base's file named ANom ends (the room of zeros behind it left out).
  static int64_t FinJournal(TNetBase* ABase, const std::string& ANom) {
    for (int32_t i = 0; i < ABase->GetNbNetFichiers(); ++i)
      if (ABase->NetFichierDeRang(i)->GetNomFichier() == ANom) return ABase->NetFichierDeRang(i)->FinJournal();
    ADD_FAILURE() << "no file " << ANom;
    return -1;
  }

  test::ApplicationEnregistree Application{test::Version("ZYV", 16, 0, 3, 1)};
  // A new base's parameters hold enciphered passwords.
  test::TChiffrementTestInstalle Chiffrement;
  DossierTemporaire Dossier;
};

TEST_F(ArchivesBaseServeur, AKilledServersFileCopiedWithItsRoomIsRestoredWithoutIt) {
  const std::string serveur = Dossier / "serveur/";
  fs::create_directories(serveur);
  std::string avecReserve;
  std::string complet;
  {
    IPtr<TBaseServeurProgramme> base(Creer<TBaseServeurProgramme>());
    ASSERT_TRUE(base->Ouvrir(serveur));
    CreerCivilite(base->NetBase(), "Docteur");
    CreerCivilite(base->NetBase(), "Maître");
    // The operator's copy of the file the server holds.
    avecReserve = test::LireFichier(serveur + NomFichierBaseServeur);
    complet = avecReserve.substr(0, static_cast<size_t>(FinJournal(base->NetBase(), serveur + NomFichierBaseServeur)));
  }
  ASSERT_GT(avecReserve.size(), complet.size());
  ASSERT_EQ(avecReserve.find_first_not_of('\0', complet.size()), std::string::npos);
  // The operator's copy of the base file, beside a file of the base's users' folder that looks like a base
  // file with zeros behind its headers.
  fs::create_directories(Dossier / "copie/Base/UTILISATEURS");
  test::EcrireFichier(Dossier / "copie/Base.zyv", avecReserve);
  Dater(Dossier / "copie/Base.zyv", 1300000000);
  const std::string semblable = std::string("\x45\x10", 2) + std::string(400, '\0');
  test::EcrireFichier(Dossier / "copie/Base/UTILISATEURS/prof.util", semblable);
  ASSERT_TRUE(ArchiverFichiersBase(Dossier / "copie/Base.zyv", Dossier / "copie.zip"));

  fs::create_directories(Dossier / "restauree");
  ASSERT_EQ(RestaurerArchiveBase(Dossier / "copie.zip", Dossier / "restauree/Base.zyv"),
            Dossier / "restauree/Base.zyv");
  // The base file is its blocks alone, with its date; the other file as it was copied.
  const auto restaure = Contenu(Dossier / "restauree");
  ASSERT_EQ(restaure.size(), 2u);
  ASSERT_TRUE(restaure.count("Base.zyv"));
  // Compared without printing them: a failure would print the whole base.
  EXPECT_TRUE(restaure.at("Base.zyv").first == complet)
      << restaure.at("Base.zyv").first.size() << " bytes restored, " << complet.size() << " in the blocks";
  EXPECT_EQ(restaure.at("Base.zyv").second, 1300000000);
  ASSERT_TRUE(restaure.count("Base/UTILISATEURS/prof.util"));
  EXPECT_EQ(restaure.at("Base/UTILISATEURS/prof.util").first, semblable);

  // The restored base opens (it is not created) with every change and nothing to say.
  IPtr<TBaseServeurProgramme> base(Creer<TBaseServeurProgramme>());
  ASSERT_FALSE(base->Ouvrir(Dossier / "restauree/"));
  EXPECT_TRUE(ACivilite(base->NetBase(), "Docteur"));
  EXPECT_TRUE(ACivilite(base->NetBase(), "Maître"));
  EXPECT_TRUE(base->JournauxTronques().empty());
}

}  // namespace NV_FICHIER
}  // namespace nv
