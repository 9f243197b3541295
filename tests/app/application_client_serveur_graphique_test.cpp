// Tests of the graphical steps of the application chain: the order of the steps of Initialize,
// LancerApplication and Finalize, the application parameters file (written byte-exactly, valid for its
// schema, read back; bad files; an unwritable folder; a network file system), the queue of windows to
// destroy, the replaceable message display and the look-ups of the application object.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/application_client_serveur_graphique.h"
#include "app/information_application.h"
#include "core/extensions.h"
#include "core/support/dossier_temporaire.h"
#include "core/textes_traduits.h"
#include "core/valeurs_session.h"
#include "kernel/liste_net_bases.h"
#include "kernel/service_verification.h"

using namespace nv;
using namespace nv::test;

namespace NV_FICHIER {

// Drives a real application object through its start, its launch, its end, its parameters file and
// its window queue, and compares what was recorded with expected text. The spy application notes
// its steps in Trace, and the spy message windows keep their texts instead of showing them. The
// fixture registers the application and its information in global places and undoes this after a
// test. Tests that replace a global hook or layer put the former one back themselves. Trace and
// boxes accumulate, so they are cleared between the phases of a test.
constexpr TGUID IdentiteAssistantEssai = Guid("{7B0D93E1-2C4A-4F58-B6E2-9A1C3D5E7F20}");

// Stands in for the message windows, so that a test runs without a display and can read what the
// operator would have been shown.
class TFenetresMessagesEspion : public TObjetInterfacable, public virtual IFenetresMessages {
  NV_CLASSE(TFenetresMessagesEspion, TObjetInterfacable)
 public:
  // False is passed here, where the fixture holds the spy as a plain member; the objects made with
  // Creer and kept in an IPtr further down pass true.
  TFenetresMessagesEspion() : TObjetInterfacable(false) {}
  void AfficherMessageSkinne(const std::string& ATitre, const std::string& AMessage, TypeMessageOperateur) override {
    // Title and text are joined with a bar so that one comparison covers both; the kind of message
    // is dropped.
    Boites.push_back(ATitre + "|" + AMessage);
  }
  void AfficherFenetrePatience(const std::string&, const std::string& ATitre,
                               const std::vector<std::string>&) override {
    // The title is enough to show that a message went to the waiting window rather than to a box.
    Patiences.push_back(ATitre);
  }
  bool DemanderConfirmationSkinnee(const std::string&, const std::string&) override { return false; }
  std::vector<std::string> Boites, Patiences;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    // The spy answers for its own interface first and leaves other identities to the base class.
    return TrouverInterface<IFenetresMessages>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

bool Enregistree(const TGUID& AIdentite) {
  return TSingletonDictionnaireExtensions::GetExtension(AIdentite) != nullptr;
}

// Each step it is given traces its name; the display engine's steps also say whether the image cache
// is registered at that moment.
class TApplicationEspion : public TApplicationClientServeurGraphiqueZYV {
  NV_CLASSE(TApplicationEspion, TApplicationClientServeurGraphiqueZYV)
 public:
  using TApplicationClientServeurGraphiqueZYV::TApplicationClientServeurGraphiqueZYV;
  // The base step is not called, nor is it in the other overrides except LireOptionsParametres:
  // the test checks when a step comes, not its effect.
  void InitialiserSkin() override { Trace.push_back("InitialiserSkin"); }
  void EnregistrerImages() override { Trace.push_back("EnregistrerImages"); }
  void EnregistrerTraitementsImages() override { Trace.push_back("EnregistrerTraitementsImages"); }
  void LireOptionsParametres(xmlNodePtr ARacine, const std::string& AVersion, IPtr<IErreur>& AErreur) override {
    Trace.push_back("LireOptionsParametres " + AVersion);
    // The base reading still runs after the trace. The version in the trace shows what the caller
    // took from the file.
    TApplicationClientServeurGraphiqueZYV::LireOptionsParametres(ARacine, AVersion, AErreur);
  }
  void EnregistrerMoteurAffichage() override {
    // The suffix makes the order visible: "EnregistrerMoteurAffichage cache" means that the cache
    // extension was registered before the engine.
    Trace.push_back(std::string("EnregistrerMoteurAffichage") +
                    (Enregistree(IGestionCacheImages::IID) ? " cache" : ""));
  }
  void RetirerMoteursAffichage() override {
    Trace.push_back(std::string("RetirerMoteursAffichage") + (Enregistree(IGestionCacheImages::IID) ? " cache" : ""));
  }
  std::vector<std::string> Trace;
};

// A window of the queue: traces its destruction.
class TFenetreEspion : public TObject {
 public:
  // The trace is kept by reference, so the vector has to outlive the window.
  TFenetreEspion(std::vector<std::string>& ATrace, std::string ANom) : FTrace(ATrace), FNom(std::move(ANom)) {}
  ~TFenetreEspion() override {
    // Written from the destructor, so a line in the trace proves a real deletion and not a mere
    // removal from the queue.
    FTrace.push_back("detruite " + FNom + (Enregistree(IGestionCacheImages::IID) ? " cache" : ""));
  }

 private:
  std::vector<std::string>& FTrace;
  std::string FNom;
};

std::string Joindre(const std::vector<std::string>& ALignes) {
  std::string texte;
  // The separator depends on the text so far being empty: A and B give "A, B", and an empty list
  // gives an empty string, which tests use to expect no step at all.
  for (const std::string& l : ALignes) texte += (texte.empty() ? "" : ", ") + l;
  return texte;
}

std::string Schema() { return std::string(NV_RACINE_SOURCES) + "/docs/formats/parametres_application.xsd"; }

// The dictionary of the test: every key in brackets.
std::string TexteEntreCrochets(const std::string& ACle) { return "[" + ACle + "]"; }

// The version of the information registered by the fixture.
constexpr const char* VersionEssai = "16.0.3.11";

// Builds a full application around a temporary folder. TearDown also runs when SetUp stops at its
// first assertion, so it must cope with an application that was not created.
class ApplicationGraphique : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(FDossier.Valide());
    FInformation = Creer<TInformationApplicationZYV>("ZYV", "SERVEUR", "ServeurZYV", "Serveur ZYV", TA_Serveur);
    // One object is registered under two identities, so code asking for either interface gets the
    // same information.
    TSingletonDictionnaireExtensions::AjouterExtension({IInformationApplication::IID, IInformationApplicationZYV::IID},
                                                       static_cast<IInformationApplicationZYV*>(FInformation.get()));
    // Both halves of the registry are placed in the temporary folder, which keeps the machine's
    // and the user's own settings out of the test.
    InitialiserRegistreApplication(VersionProduitZYV(), 10,
                                   TEmplacementsRegistre{FDossier / "machine", FDossier / "utilisateur"});
    FApplication = Creer<TApplicationEspion>(std::vector<std::string>{"/chemin/serveur_test"});
    // The application gets the address of a fixture member. TearDown frees the application before
    // the members are destroyed, so the address stays valid for as long as it is held.
    FApplication->SetFenetresMessages(&FFenetres);
    // Sets the path without creating the folder; a test that puts a file there creates it first.
    FApplication->SetDossierDonnees(FDossier / "donnees");
    TInstanceApplicationNorvane::Enregistrer(FApplication);
    // Translated texts become their key in brackets, so the expectations do not depend on a
    // language. The former hook is kept for TearDown.
    FHookPrecedent = InstallerHookTexteTraduit(&TexteEntreCrochets);
  }
  void TearDown() override {
    InstallerHookTexteTraduit(FHookPrecedent);
    // The global instance is dropped before the object is freed, so that it does not point to a
    // deleted application in between.
    TInstanceApplicationNorvane::Oublier();
    // Held by a plain pointer and therefore freed here; it is null if SetUp stopped early.
    if (FApplication) FApplication->Free();
    ListeNetBasesGlobale()->Vider();
    LibererRegistreApplication();
    TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
  }
  // The path where the application looks for its parameters inside the data folder; tests place a
  // file here to be read and look here for the one written.
  std::string Parametres() const { return FDossier / "donnees/ZYV2010.xcfg"; }

  DossierTemporaire FDossier;
  IPtr<IInformationApplicationZYV> FInformation;
  TFenetresMessagesEspion FFenetres;
  TApplicationEspion* FApplication = nullptr;
  THookTexteTraduit FHookPrecedent = nullptr;
};

// The windowed layer of the test: its makers trace into the application's trace.
TCoucheFenetree CoucheEspion(TApplicationEspion& AApplication) {
  TCoucheFenetree couche;
  // The makers capture the application by reference, so the layer has to be uninstalled before
  // TearDown frees the application.
  couche.CreerHintManager = [&AApplication] {
    AApplication.Trace.push_back("CreerHintManager");
    return IPtr<IInterface>(Creer<TObjetInterfacable>(true));
  };
  couche.InstallerHints = [&AApplication](IInterface* AHintManager) {
    // Compares the object received with the one the application holds. Another object would add
    // "autre" to the trace and fail the comparison.
    AApplication.Trace.push_back(AHintManager == AApplication.HintManager() ? "InstallerHints"
                                                                            : "InstallerHints autre");
  };
  couche.CreerMonsieurFiche = [&AApplication] {
    AApplication.Trace.push_back("CreerMonsieurFiche");
    return IPtr<IInterface>(Creer<TObjetInterfacable>(true));
  };
  couche.IdentiteMonsieurFiche = IdentiteAssistantEssai;
  return couche;
}

TEST_F(ApplicationGraphique, EtapesDInitializeLancerApplicationEtFinalize) {
  // Installed before Initialize, whose expected trace already contains the calls to the makers.
  TCoucheFenetree precedente = InstallerCoucheFenetree(CoucheEspion(*FApplication));
  std::filesystem::create_directories(FDossier / "donnees");
  EcrireFichier(Parametres(), "<ROOT VERSION=\"1.2.3.4\"><OPTIONS/></ROOT>");
  // Starts from known options, so that the differences checked after the launch come from the
  // launch; the last line of the test sets them back.
  TSingletonVerifiables::SetOptionsVerification(OptionsVerificationParDefaut);

  FApplication->Initialize();
  // The cache suffix shows that the image cache was registered before the display engine.
  EXPECT_EQ(Joindre(FApplication->Trace),
            "InitialiserSkin, CreerHintManager, CreerMonsieurFiche, EnregistrerMoteurAffichage cache");
  EXPECT_TRUE(Enregistree(IdentiteAssistantEssai));
  ASSERT_TRUE(FApplication->HintManager());
  // Cleared so that the next comparison covers the steps of LancerApplication alone.
  FApplication->Trace.clear();

  FApplication->LancerApplication();
  EXPECT_EQ(Joindre(FApplication->Trace),
            "EnregistrerImages, EnregistrerTraitementsImages, LireOptionsParametres 1.2.3.4, InstallerHints");
  EXPECT_EQ(LireValeurSession("Version executable"), FInformation->CoderVersionEnChaine());
  const TypeOptionsVerification options = TSingletonVerifiables::GetOptionsVerification();
  EXPECT_FALSE(options.Contient(OV_AvecCorrection));
  EXPECT_TRUE(options.Contient(OV_AvecTrace));
  // The bracketed part comes from the translation hook: the folder name is a translated text, not
  // a fixed one.
  EXPECT_EQ(FApplication->RepertoireModeleCourrier(), FDossier / "donnees/[RepertoireLettreType]/");
  EXPECT_EQ(FApplication->RepertoireArchiveCourrier(), FDossier / "donnees/[RepertoireLettreEnvoyee]/");
  EXPECT_TRUE(std::filesystem::is_directory(FApplication->RepertoireModeleCourrier()));
  EXPECT_TRUE(std::filesystem::is_directory(FApplication->RepertoireArchiveCourrier()));
  EXPECT_EQ(FApplication->Nom(), FInformation->Str_Nom_Logiciel_Avec_Version(false, false, 0));
  EXPECT_EQ(FApplication->TitreFenetre(), FInformation->Str_Nom_Logiciel_Avec_Version(true, false, 0));
  EXPECT_TRUE(FFenetres.Boites.empty());
  FApplication->Trace.clear();

  // The engines go first, then the queued windows, while the image cache is still registered.
  ASSERT_TRUE(FApplication->AjouterFenetreADetruire(new TFenetreEspion(FApplication->Trace, "A"), nullptr));
  // The queued window was given with a null address, so there is no variable to clear; the queue
  // owns the window and deletes it here.
  FApplication->Finalize();
  EXPECT_EQ(Joindre(FApplication->Trace), "RetirerMoteursAffichage cache, detruite A cache");
  EXPECT_FALSE(FApplication->HintManager());
  // The cache and the assistant must both be gone afterwards, since they sit in a global
  // dictionary that later tests share.
  for (const TGUID& guid : {IGestionCacheImages::IID, IdentiteAssistantEssai}) EXPECT_FALSE(Enregistree(guid));
  InstallerCoucheFenetree(std::move(precedente));
  TSingletonVerifiables::SetOptionsVerification(OptionsVerificationParDefaut);
}

TEST_F(ApplicationGraphique, SansCoucheFenetreeNiHintsNiAssistantNiFenetreActive) {
  // An empty layer has no makers, so the application has to skip those steps rather than call
  // them.
  TCoucheFenetree precedente = InstallerCoucheFenetree({});
  FApplication->Initialize();
  FApplication->LancerApplication();
  EXPECT_FALSE(FApplication->HintManager());
  EXPECT_FALSE(FApplication->FenetrePrincipaleActive());
  // The image cache does not depend on the windowed layer and is registered without it.
  EXPECT_TRUE(Enregistree(IGestionCacheImages::IID));
  FApplication->Finalize();
  TCoucheFenetree active;
  // The layer is replaced after Finalize and still gives the answer, so the active window is asked
  // of the layer installed at the time of the call.
  active.FenetrePrincipaleActive = [] { return true; };
  InstallerCoucheFenetree(std::move(active));
  EXPECT_TRUE(FApplication->FenetrePrincipaleActive());
  InstallerCoucheFenetree(std::move(precedente));
}

// Written indented in UTF-8, byte for byte the fixture, valid for the schema, read back.
TEST_F(ApplicationGraphique, FichierEcritReluEtValidePourLeSchema) {
  std::filesystem::create_directories(FDossier / "donnees");
  ASSERT_TRUE(FApplication->EcrireParametresApplication());
  const std::string fixture = LireFichier(std::string(NV_RACINE_SOURCES) + "/tests/app/fixtures/ZYV2010.xcfg");
  // An empty fixture would compare equal to an empty output, so the test stops here if nothing was
  // read.
  ASSERT_FALSE(fixture.empty());
  EXPECT_EQ(LireFichier(Parametres()), fixture);
  // Needs xmllint on the machine. The quotes keep paths with spaces whole, and the tool's messages
  // are discarded because the exit code alone is tested.
  const std::string commande = "xmllint --noout --schema '" + Schema() + "' '" + Parametres() + "' 2>/dev/null";
  EXPECT_EQ(std::system(commande.c_str()), 0);
  FApplication->LireParametresApplication();
  // The trace holds a single entry, so writing the file does not itself read options; the version
  // read back is that of the registered information.
  EXPECT_EQ(Joindre(FApplication->Trace), std::string("LireOptionsParametres ") + VersionEssai);
  EXPECT_TRUE(FFenetres.Boites.empty());
  // The schema refuses what the reader refuses.
  const std::string sansVersion = FDossier.Ecrire("sans_version.xcfg", "<ROOT VERSION=\"\"><OPTIONS/></ROOT>");
  const std::string refus = "xmllint --noout --schema '" + Schema() + "' '" + sansVersion + "' 2>/dev/null";
  // A non-zero code would also come from a missing tool, but the valid file above had to give 0
  // first.
  EXPECT_NE(std::system(refus.c_str()), 0);
}

TEST_F(ApplicationGraphique, FichiersIllisiblesSignalesEtLeDemarrageContinue) {
  // Built as the spy stores a box: title, bar, text.
  const std::string erreurVersion = "[WinApplicationZYVErreurLectureParametres]|XMLParam Erreur lecture version";
  struct Cas {
    const char* Nom;
    const char* Contenu;  // null: no file
    // The box expected: empty for none; "*" for the reader's own message under the read-error title.
    std::string Boite;
    const char* Trace;
  };
  // A missing file is no error, so it opens no box. Malformed XML gives the reader's own message,
  // well-formed XML without a usable version gives the version message, and in both situations the
  // options are not read.
  const Cas cas[] = {
      {"absent", nullptr, "", ""},
      {"pas du XML", "ceci n'est pas du XML", "*", ""},
      {"racine non fermee", "<ROOT VERSION=\"1.2.3.4\">", "*", ""},
      // Were the external subset or the parameter entity read, VERSION would take its default.
      {"DOCTYPE externe", "<!DOCTYPE ROOT SYSTEM \"defaut.dtd\"><ROOT><OPTIONS/></ROOT>", erreurVersion, ""},
      {"entite externe", "<!DOCTYPE ROOT [<!ENTITY % ext SYSTEM \"defaut.dtd\"> %ext;]><ROOT><OPTIONS/></ROOT>",
       erreurVersion, ""},
      {"VERSION vide", "<ROOT VERSION=\"\"><OPTIONS/></ROOT>", erreurVersion, ""},
      {"VERSION absente", "<ROOT><OPTIONS/></ROOT>", erreurVersion, ""},
      {"lisible", "<ROOT VERSION=\"2.0.1.7\"><OPTIONS/></ROOT>", "", "LireOptionsParametres 2.0.1.7"},
  };
  std::filesystem::create_directories(FDossier / "donnees");
  FDossier.Ecrire("donnees/defaut.dtd", "<!ATTLIST ROOT VERSION CDATA \"9.9.9.9\">");
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    // Removes the file of the previous case, without which the case with no file would read an old
    // one; removing a file that does not exist is not an error here.
    std::filesystem::remove(Parametres());
    if (c.Contenu) EcrireFichier(Parametres(), c.Contenu);
    FFenetres.Boites.clear();
    FApplication->Trace.clear();
    FApplication->LireParametresApplication();
    if (c.Boite.empty()) {
      EXPECT_TRUE(FFenetres.Boites.empty());
    } else {
      // An assertion and not an expectation, because the lines below index the first box.
      ASSERT_EQ(FFenetres.Boites.size(), 1u);
      if (c.Boite == "*") {
        // Searching backwards from position 0 can match at the start alone, so this tests for the
        // title as a prefix.
        EXPECT_EQ(FFenetres.Boites[0].rfind("[WinApplicationZYVErreurLectureParametres]|", 0), 0u);
        // Keeps the two failures apart: broken XML must not be reported as a missing version.
        EXPECT_NE(FFenetres.Boites[0], erreurVersion);
      } else {
        EXPECT_EQ(FFenetres.Boites[0], c.Boite);
      }
    }
    EXPECT_EQ(Joindre(FApplication->Trace), c.Trace);
  }
  // The start goes on past a bad file: the steps after the reading run.
  EcrireFichier(Parametres(), "<ROOT/>");
  FFenetres.Boites.clear();
  FApplication->Initialize();
  FApplication->Trace.clear();
  FApplication->LancerApplication();
  // Exactly one box for the whole launch: the bad file is reported once and does not open a second
  // box.
  EXPECT_EQ(FFenetres.Boites, std::vector<std::string>{erreurVersion});
  // LireOptionsParametres is absent because the root has no version, while the steps before it ran
  // as usual.
  EXPECT_EQ(Joindre(FApplication->Trace), "EnregistrerImages, EnregistrerTraitementsImages");
  EXPECT_EQ(LireValeurSession("Version executable"), FInformation->CoderVersionEnChaine());
  EXPECT_TRUE(std::filesystem::is_directory(FApplication->RepertoireModeleCourrier()));
  FApplication->Finalize();
  // The launch changes the global verification options, so they are set back for the tests that
  // follow.
  TSingletonVerifiables::SetOptionsVerification(OptionsVerificationParDefaut);
}

TEST_F(ApplicationGraphique, DossierNonInscriptibleBoiteEtFaux) {
  // A folder under a plain file cannot be made, whoever runs the test.
  FDossier.Ecrire("fichier", "x");
  FApplication->SetDossierDonnees(FDossier / "fichier/donnees");
  EXPECT_FALSE(FApplication->EcrireParametresApplication());
  ASSERT_EQ(FFenetres.Boites.size(), 1u);
  // The title is the one for writing, distinct from the read-error title; the text after the bar
  // is left open.
  EXPECT_EQ(FFenetres.Boites[0].rfind("[WinApplicationZYVErreurEcritureParametres]|", 0), 0u);
}

TEST_F(ApplicationGraphique, SystemeDeFichiersReseauRienEcritEtVrai) {
  std::filesystem::create_directories(FDossier / "donnees");
  std::vector<std::string> demandes;
  // Answers yes for whatever path is asked and notes it. The list is captured by reference, so the
  // hook must be removed before the test ends.
  TTestSystemeFichiersReseau precedent = InstallerTestSystemeFichiersReseau([&demandes](const std::string& AChemin) {
    demandes.push_back(AChemin);
    return true;
  });
  // Skipping the write on a network file system counts as success, so true does not imply that a
  // file exists.
  EXPECT_TRUE(FApplication->EcrireParametresApplication());
  InstallerTestSystemeFichiersReseau(std::move(precedent));
  EXPECT_EQ(demandes, std::vector<std::string>{Parametres()});
  // The folder was created above, so the missing file is due to the network answer and not to a
  // missing folder.
  EXPECT_FALSE(std::filesystem::exists(Parametres()));
  EXPECT_TRUE(FFenetres.Boites.empty());
  // The folder of the test is on a local file system.
  EXPECT_FALSE(EstSurSystemeFichiersReseau(Parametres()));
}

TEST_F(ApplicationGraphique, FileDesFenetresADetruire) {
  struct Cas {
    const char* Nom;
    // Plays on the queue, tracing each answer and each destruction.
    std::function<void(TApplicationClientServeurGraphique&, std::vector<std::string>&)> Jouer;
    const char* Attendu;
  };
  auto oui = [](bool b) { return b ? std::string("vrai") : std::string("faux"); };
  // Tells whether the queue's lists are allocated. They come with the first window and go once the
  // queue is empty, which the cases below check.
  auto listes = [](TApplicationClientServeurGraphique& A) {
    return A.ListesFenetresADetruireCreees() ? std::string("listes") : std::string("aucune liste");
  };
  const Cas cas[] = {
      {"nulle",
       [&](TApplicationClientServeurGraphique& A, std::vector<std::string>& T) {
         TObject* variable = nullptr;
         // A null window is refused even with a valid address beside it, and the refusal must not
         // allocate the lists.
         T.push_back(oui(A.AjouterFenetreADetruire(nullptr, &variable)));
         T.push_back(oui(A.EnleverFenetreADetruire(nullptr)));
         T.push_back(listes(A));
       },
       "faux, faux, aucune liste"},
      {"deux fois",
       [&](TApplicationClientServeurGraphique& A, std::vector<std::string>& T) {
         TObject* a = new TFenetreEspion(T, "A");
         T.push_back(oui(A.AjouterFenetreADetruire(a, &a)));
         // The second request for the same window is refused, which keeps the window from being
         // deleted twice. The variable passed by address is set to null once the window is gone.
         T.push_back(oui(A.AjouterFenetreADetruire(a, &a)));
         A.TraiterFenetresADetruire();
         T.push_back(a ? "variable gardee" : "variable effacee");
         T.push_back(listes(A));
       },
       "vrai, faux, detruite A, variable effacee, aucune liste"},
      {"la derniere enlevee libere les listes",
       [&](TApplicationClientServeurGraphique& A, std::vector<std::string>& T) {
         // These windows live on the stack, so both must leave the queue before it is processed.
         // They are destroyed at the end of the block in reverse order, hence B before A after
         // "fin".
         TFenetreEspion a(T, "A"), b(T, "B");
         T.push_back(oui(A.AjouterFenetreADetruire(&a, nullptr)));
         T.push_back(oui(A.AjouterFenetreADetruire(&b, nullptr)));
         T.push_back(oui(A.EnleverFenetreADetruire(&a)));
         T.push_back(listes(A));
         T.push_back(oui(A.EnleverFenetreADetruire(&a)));
         T.push_back(oui(A.EnleverFenetreADetruire(&b)));
         T.push_back(listes(A));
         // Nothing is left to delete; a destruction here would appear in the trace before "fin".
         A.TraiterFenetresADetruire();
         T.push_back("fin");
       },
       "vrai, vrai, vrai, listes, faux, vrai, aucune liste, fin, detruite B, detruite A"},
      {"adresse nulle",
       [&](TApplicationClientServeurGraphique& A, std::vector<std::string>& T) {
         TObject* b = new TFenetreEspion(T, "B");
         // A second copy of the same address. The queue clears just the variable it was given, so
         // b becomes null and garde does not; garde is tested for null and not followed.
         TObject* garde = b;
         // A window may be queued without a variable to clear. It is deleted like the others, in
         // the order of the requests: A, then B.
         T.push_back(oui(A.AjouterFenetreADetruire(new TFenetreEspion(T, "A"), nullptr)));
         T.push_back(oui(A.AjouterFenetreADetruire(b, &b)));
         A.TraiterFenetresADetruire();
         T.push_back(b ? "B gardee" : "B effacee");
         T.push_back(garde ? "copie intacte" : "copie effacee");
         T.push_back(listes(A));
       },
       "vrai, vrai, detruite A, detruite B, B effacee, copie intacte, aucune liste"},
      {"file vide",
       [&](TApplicationClientServeurGraphique& A, std::vector<std::string>& T) {
         TFenetreEspion a(T, "A");
         // Processing an empty queue does nothing and creates no lists, and removing a window that
         // was not queued answers false.
         A.TraiterFenetresADetruire();
         T.push_back(oui(A.EnleverFenetreADetruire(&a)));
         T.push_back(listes(A));
         T.push_back("fin");
       },
       "faux, aucune liste, fin, detruite A"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    std::vector<std::string> trace;
    // The cases share one application, so each must leave the queue empty for the next; their
    // expected traces all contain "aucune liste".
    c.Jouer(*FApplication, trace);
    EXPECT_EQ(Joindre(trace), c.Attendu);
  }
}

TEST_F(ApplicationGraphique, AffichageDeMessageRemplacable) {
  std::vector<std::string> recus;
  FApplication->SetProcAfficherMessageDebug(
      [&recus](const std::string& ATitre, const std::string& AMessage) { recus.push_back(ATitre + "|" + AMessage); });
  FApplication->AfficherMessage("Titre", "Message");
  EXPECT_EQ(recus, std::vector<std::string>{"Titre|Message"});
  // While a replacement is installed, the message goes to it and the waiting window stays unused.
  EXPECT_TRUE(FFenetres.Patiences.empty());
  // An empty function takes the replacement away, and the same message then reaches the waiting
  // window.
  FApplication->SetProcAfficherMessageDebug({});
  FApplication->AfficherMessage("Titre", "Message");
  EXPECT_EQ(recus.size(), 1u);
  EXPECT_EQ(FFenetres.Patiences, std::vector<std::string>{"Titre"});
}

TEST_F(ApplicationGraphique, ApplicationCouranteDeLaBonneClasse) {
  EXPECT_EQ(&GetApplicationClientServeurGraphique(), FApplication);
  EXPECT_EQ(&TApplicationClientServeurGraphiqueZYV::GetApplicationClientServeurGraphiqueZYV(), FApplication);
  // The instance is cleared before another application is registered, and again below before that
  // one is freed.
  TInstanceApplicationNorvane::Oublier();
  TApplicationNorvane* autre = Creer<TApplicationNorvane>(std::vector<std::string>{"/chemin/autre"});
  TInstanceApplicationNorvane::Enregistrer(autre);
  // The registered object is a plain TApplicationNorvane, so asking for a graphical application
  // must throw rather than hand back an object of the wrong class.
  EXPECT_THROW(GetApplicationClientServeurGraphique(), EInvalidCast);
  EXPECT_THROW(GetApplicationClientServeurGraphiqueZYV(), EInvalidCast);
  TInstanceApplicationNorvane::Oublier();
  autre->Free();
  // Puts the fixture's application back, so that TearDown finds the state that SetUp left.
  TInstanceApplicationNorvane::Enregistrer(FApplication);
}

}  // namespace NV_FICHIER
