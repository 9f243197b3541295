// The archive commands' windows offscreen, their file dialogs scripted: each question's kind, title,
// filter, folder and proposed name; the overwrite question in a Yes/No confirmation box; the wait window
// in percentage, titled for its step, shown while it runs and at 100 % at the end; a restore refused
// shown in the standard error box with nothing written, a cancelled one silent.
#include "ui/server/dialogues_archivage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include <QApplication>

#include "app/application_commune.h"
#include "app/application_norvane.h"
#include "core/flux.h"
#include "core/support/dossier_temporaire.h"
#include "kernel/compresseur_zip.h"
#include "ui/controls/dialogs/dialogue_fichiers.h"
#include "ui/controls/dialogs/messages.h"
#include "ui/controls/dialogs/patience.h"
#include "ui/controls/support/application_qt.h"

namespace nv::test {
namespace NV_FICHIER {

namespace fs = std::filesystem;

// The message windows of these tests: they note each box with its kind.
class TFenetresNotees : public TObjetInterfacable, public virtual IFenetresMessages {
  NV_CLASSE(TFenetresNotees, TObjetInterfacable)
 public:
  TFenetresNotees() : TObjetInterfacable(false) {}
  void AfficherMessageSkinne(const std::string&, const std::string& AMessage, TypeMessageOperateur AGenre) override {
    Boites.push_back((AGenre == TypeMessageOperateur::Erreur ? "erreur:" : "autre:") + AMessage);
  }
  void AfficherFenetrePatience(const std::string&, const std::string&, const std::vector<std::string>&) override {}
  // Answers no, so an overwrite that goes ahead got its yes from the message hook, not from here.
  bool DemanderConfirmationSkinnee(const std::string&, const std::string&) override { return false; }
  std::vector<std::string> Boites;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IFenetresMessages>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

// The windows' dialogs, the last wait window kept to be looked at.
class TDialoguesObserves : public TDialoguesArchivageFenetres {
 public:
  // The step receives the very window kept here, and the extra reference lets a test read its
  // title and value after the command has returned.
  IPtr<IProgression> CreerAttente() override {
    Attente = TDialoguesArchivageFenetres::CreerAttente();
    return Attente;
  }
  // varies: the dialogs hand the wait window as the kernel's progress interface
  TNvMerePatience* Fenetre() const { return dynamic_cast<TNvMerePatience*>(Attente.get()); }
  // Stays empty until a step asks for its wait window; `Fenetre()` is null until then, which is
  // why the tests assert it before use.
  IPtr<IProgression> Attente;
};

class DialoguesArchivage : public ::testing::Test {
 protected:
  DialoguesArchivage() {
    AssurerApplicationQt();
    FApplication = Creer<TApplicationCommuneNorvane>(std::vector<std::string>{"/chemin/essai"});
    FApplication->SetFenetresMessages(&Fenetres);
    TInstanceApplicationNorvane::Enregistrer(FApplication);
    // This hook is global and captures `this`, so it must be removed before the test object goes.
    ExecuteurDialogueFichiers() = [this](const TDemandeDialogue& ADemande, TReponseDialogue& AReponse) {
      const char* genre = ADemande.Genre == TGenreDialogue::Ouvrir ? "ouvrir" : "enregistrer";
      // The parts are kind, title, filter, folder and proposed name. A filter holds a bar of its
      // own, as in "Fichiers de base (*.zyv)|*.zyv".
      Questions.push_back(std::string(genre) + "|" + ADemande.Titre + "|" + ADemande.Filtre + "|" +
                          ADemande.RepertoireInitial + "|" + ADemande.NomFichier);
      // A question beyond the script is still noted, but its reply is left as it came.
      if (Reponses.empty()) return;
      AReponse.Confirme = !Reponses.front().empty();
      if (AReponse.Confirme) AReponse.Fichiers = {Reponses.front()};
      Reponses.pop_front();
    };
    // The base is the file A.zyv with a folder A of the same name beside it; the file and
    // prof.util make the two entries expected in the archive.
    fs::create_directories(Dossier / "bases/A/UTILISATEURS");
    EcrireFichier(Dossier / "bases/A.zyv", std::string(3000, 'z'));
    EcrireFichier(Dossier / "bases/A/UTILISATEURS/prof.util", "réglages");
  }
  // The file hook goes first, as it points to this object. The shared instance is forgotten only
  // if it is still this one, and before it is freed; `Fenetres`, which the application was given,
  // is still alive at that moment.
  ~DialoguesArchivage() override {
    ExecuteurDialogueFichiers() = nullptr;
    if (TInstanceApplicationNorvane::Instance() == FApplication) TInstanceApplicationNorvane::Oublier();
    FApplication->Free();
  }

  DossierTemporaire Dossier;
  TFenetresNotees Fenetres;
  TApplicationCommuneNorvane* FApplication = nullptr;
  std::vector<std::string> Questions;
  std::deque<std::string> Reponses;  // each dialog's answer in turn, empty: cancelled
};

TEST_F(DialoguesArchivage, AnArchivingAsksItsFilesConfirmsTheOverwriteAndShowsItsWaitWindow) {
  const std::string archive = Dossier / "bases/A.ZIP";
  std::vector<std::string> confirmations;
  // Yes is given only to a box with exactly the Yes and No buttons. Any other set gets a cancel.
  TCrochetMessagesTemporaire crochet([&](bool, const std::string& AMessage, const std::string&, TZyVMsgDlgType AType,
                                         TZyVMsgDlgButtons ABoutons, QWidget*, int32_t, int32_t, int32_t, bool) {
    confirmations.push_back(std::string(NomTypeMessage(AType)) + "|" + AMessage);
    return ABoutons == TZyVMsgDlgButtons{TZyVMsgDlgBtn::MDBYes, TZyVMsgDlgBtn::MDBNo} ? mrYes : mrCancel;
  });
  // The first pass creates the archive; the second finds it there and has to ask.
  for (bool existe : {false, true}) {
    SCOPED_TRACE(existe);
    Questions.clear();
    Reponses = {Dossier / "bases/A.zyv", archive};
    TDialoguesObserves dialogues;
    EXPECT_TRUE(ArchiverBaseFenetre(dialogues));
    // The first dialog gets no folder or name; the second proposes the base's folder and its name
    // with the archive extension, A.zyv giving A.ZIP.
    EXPECT_EQ(Questions,
              (std::vector<std::string>{"ouvrir|Choisir la base à archiver|Fichiers de base (*.zyv)|*.zyv||",
                                        "enregistrer|Choisir l'archive à créer|Fichiers archives (*.ZIP)|*.ZIP|" +
                                            (Dossier / "bases") + "|A.ZIP"}));
    // The list is not cleared between passes, so it holds 0 boxes and then 1 in total.
    EXPECT_EQ(confirmations.size(), existe ? 1u : 0u);
    ASSERT_NE(dialogues.Fenetre(), nullptr);
    EXPECT_EQ(dialogues.Fenetre()->Caption(), TexteCompactageBaseCours);
    EXPECT_TRUE(dialogues.Fenetre()->GetOptions().Contient(NvPOPourcentageProgression));
    EXPECT_EQ(dialogues.Fenetre()->Valeur(), 100u);
    EXPECT_FALSE(dialogues.Fenetre()->isVisible()) << "hidden once the step is over";
  }
  EXPECT_EQ(confirmations, (std::vector<std::string>{"MDTConfirmation|Le fichier " + archive +
                                                     " est présent sur le disque. Désirez-vous l'écraser ?"}));
  TExtracteurZip lu;
  lu.Ouvrir(archive);
  // Still two after the second pass: the archive was replaced, not added to.
  EXPECT_EQ(lu.NbEntrees(), 2);
  EXPECT_TRUE(Fenetres.Boites.empty());
}

TEST_F(DialoguesArchivage, ARestoreAsksItsFilesAndShowsARefusalInTheStandardErrorBox) {
  {
    TArchiveurZip zipper;
    zipper.SetNomFichier(Dossier / "A.zip");
    TStringStream base(std::string(2000, 'b')), notes("notes");
    zipper.AjouterFlux(base, "A.zyv");
    zipper.AjouterFlux(notes, "A/notes.txt");
    zipper.Sauver();
  }
  struct Cas {
    std::string Libelle;
    std::deque<std::string> Reponses;
    std::string Restauree;
    size_t NombreQuestions;
    std::vector<std::string> Fichiers;  // under the target folder
  };
  const std::string cible = Dossier / "restaurees";
  fs::create_directories(cible);
  // The cases share one target folder and depend on their order: the first must leave it empty,
  // and the last still finds the files restored by the second. Choosing B.zyv also renames the
  // folder, so A/notes.txt lands in B/notes.txt.
  const std::vector<Cas> cas = {
      {"the archive chosen, then cancelled", {Dossier / "A.zip", ""}, "", 2, {}},
      {"restored to B", {Dossier / "A.zip", cible + "/B.zyv"}, cible + "/B.zyv", 2, {"B.zyv", "B/notes.txt"}},
      {"nothing chosen", {""}, "", 1, {"B.zyv", "B/notes.txt"}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Libelle);
    Questions.clear();
    Reponses = c.Reponses;
    // A new object for each case, so the window looked at belongs to that case.
    TDialoguesObserves dialogues;
    EXPECT_EQ(RestaurerArchiveFenetre(dialogues), c.Restauree);
    ASSERT_EQ(Questions.size(), c.NombreQuestions);
    EXPECT_EQ(Questions[0], "ouvrir|Choisir l'archive à récupérer|Fichiers archives (*.ZIP)|*.ZIP||");
    if (c.NombreQuestions > 1)
      EXPECT_EQ(Questions[1],
                "enregistrer|Choisir la base dans laquelle décompacter l'archive|Fichiers de base "
                "(*.zyv)|*.zyv|" +
                    Dossier.Chemin() + "|A.zyv");
    if (!c.Restauree.empty()) {
      ASSERT_NE(dialogues.Fenetre(), nullptr);
      EXPECT_EQ(dialogues.Fenetre()->Caption(), TexteDecompactageBaseCours);
      EXPECT_EQ(dialogues.Fenetre()->Valeur(), 100u);
    }
    std::vector<std::string> fichiers;
    for (const auto& e : fs::recursive_directory_iterator(cible))
      if (e.is_regular_file()) fichiers.push_back(fs::relative(e.path(), cible).string());
    // The directory walk has no set order, so the paths are sorted before the comparison.
    std::sort(fichiers.begin(), fichiers.end());
    EXPECT_EQ(fichiers, c.Fichiers);
  }
  EXPECT_TRUE(Fenetres.Boites.empty());

  // An archive whose entry climbs out of its folder: the refusal in the standard error box, nothing written.
  // Written by python3's zipfile: our archiver never writes such a name.
  const std::string script =
      "import zipfile,sys\nz=zipfile.ZipFile(sys.argv[1],'w')\n"
      "z.writestr('C.zyv','c')\nz.writestr('x/../../evade.txt','x')\nz.close()\n";
  // From the target folder `autres`, x/../../evade.txt goes into x, back to `autres`, then up to
  // the temporary folder, which is where the last check looks for evade.txt.
  EcrireFichier(Dossier / "hostile.py", script);
  ASSERT_EQ(
      std::system(("/usr/bin/python3 '" + (Dossier / "hostile.py") + "' '" + (Dossier / "hostile.zip") + "'").c_str()),
      0);
  // `autres` does not exist beforehand, so its absence afterwards shows that not even the ordinary
  // entry C.zyv was written.
  Reponses = {Dossier / "hostile.zip", Dossier / "autres/C.zyv"};
  TDialoguesObserves dialogues;
  EXPECT_EQ(RestaurerArchiveFenetre(dialogues), "");
  ASSERT_EQ(Fenetres.Boites.size(), 1u);
  // Searching from position 0 for a result of 0 tests only the start of the message, so what
  // follows it may vary.
  EXPECT_EQ(
      Fenetres.Boites[0].rfind("erreur:L'archive " + (Dossier / "hostile.zip") + " ne peut pas être restaurée", 0), 0u)
      << Fenetres.Boites[0];
  EXPECT_FALSE(fs::exists(Dossier / "autres"));
  EXPECT_FALSE(fs::exists(Dossier / "evade.txt"));
}

}  // namespace NV_FICHIER
}  // namespace nv::test
