// The graphical steps of the application chain, between the client-server application and the
// server's graphical application.
//
// `TApplicationClientServeurGraphique` is the shell every windowed program shares: the hint manager,
// the image cache, the form assistant, the application parameters file, the queue of windows to
// destroy, the letter folders and a replaceable message display. `TApplicationClientServeurGraphiqueZYV`
// is the product's: it names the parameters file "ZYV2010.xcfg", creates the letter folders and sets the
// application name and window title.
//
// The objects that need widgets (the hint manager, the form assistant, the main window) belong to the
// windowed layer: it installs their makers (`InstallerCoucheFenetree`); headless there is none, the hints
// are not installed and no main window is ever active.
//
// The parameters file lives in the data folder (`DossierDonnees`, the server's default data folder
// unless set), apart from the store of persistance_parametres_applicatif.h: XML, UTF-8, indented, root
// "ROOT" with the attribute "VERSION" ("a.b.c.d" of the application information's version) and a child
// "OPTIONS" (format: docs/formats/parametres_application.md). It is read with the safe reader (no DTD
// or external entity is ever fetched) and never written on a network file system.
//
// The display engines belong to the display framework, above this layer: it installs their creation and
// the makers of what they own (`InstallerMoteursAffichage`, moteurs_affichage_application.h); the product's application
// registers the display engine at Initialize, the server application the two parameter engines after it
// (`CreerMoteursAffichageParametres`), and Finalize removes the three first, in the reverse order.
//
// Extensions: the image cache and the form assistant (when a maker is installed) from Initialize,
// removed by Finalize after the queued windows are destroyed. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <libxml/tree.h>

#include "app/application_client_serveur.h"
#include "app/cache_images.h"
#include "app/moteurs_affichage_application.h"

namespace nv {

inline constexpr const char* NomFichierParametresZYV = "ZYV2010.xcfg";
inline constexpr const char* RacineParametresApplication = "ROOT";
inline constexpr const char* AttributVersionParametres = "VERSION";
inline constexpr const char* NoeudOptionsParametres = "OPTIONS";
inline constexpr const char* MsgErreurLectureVersionParametres = "XMLParam Erreur lecture version";
inline constexpr const char* CleTitreErreurLectureParametres = "WinApplicationZYVErreurLectureParametres";
inline constexpr const char* CleTitreErreurEcritureParametres = "WinApplicationZYVErreurEcritureParametres";
inline constexpr const char* NomValeurSessionVersionExecutable = "Version executable";
inline constexpr const char* CleRepertoireLettreType = "RepertoireLettreType";
inline constexpr const char* CleRepertoireLettreEnvoyee = "RepertoireLettreEnvoyee";

// Replaces the message display: the title and the message.
using TProcedureAfficherMessage = std::function<void(const std::string& ATitre, const std::string& AMessage)>;

// What the windowed layer gives the graphical application. Every member may be empty (headless).
struct TCoucheFenetree {
  // The hint manager, owned by the application from Initialize to Finalize.
  std::function<IPtr<IInterface>()> CreerHintManager;
  // Installs the hints over the hint manager (its default hint class and class associations, the
  // platform's show-hint event).
  std::function<void(IInterface* AHintManager)> InstallerHints;
  // The form assistant and the identity it is registered under.
  std::function<IPtr<IInterface>()> CreerMonsieurFiche;
  TGUID IdentiteMonsieurFiche{};
  // True when a main window exists and is the screen's active form.
  std::function<bool()> FenetrePrincipaleActive;
};
// Answers the former layer.
TCoucheFenetree InstallerCoucheFenetree(TCoucheFenetree ACouche);

// Whether a path lies on a network file system (statfs: NFS, CIFS/SMB, AFS, Coda, NCP, 9P). A path
// that does not exist is judged by its nearest existing parent.
bool EstSurSystemeFichiersReseau(const std::string& AChemin);
using TTestSystemeFichiersReseau = std::function<bool(const std::string& AChemin)>;
// Replaces the test the application uses (empty: EstSurSystemeFichiersReseau); answers the former one.
TTestSystemeFichiersReseau InstallerTestSystemeFichiersReseau(TTestSystemeFichiersReseau ATest);

class TApplicationClientServeurGraphique : public TApplicationClientServeur {
  NV_CLASSE(TApplicationClientServeurGraphique, TApplicationClientServeur)
 public:
  using TApplicationClientServeur::TApplicationClientServeur;
  // Destroys the windows still queued.
  ~TApplicationClientServeurGraphique() override;

  // The inherited initialisation, InitialiserSkin, the hint manager, the image cache, the form
  // assistant.
  void Initialize() override;
  // The inherited launch, EnregistrerImages, EnregistrerTraitementsImages, LireParametresApplication,
  // InitialiserHints, the running version in the session values, OV_AvecCorrection out of the
  // verification options.
  void LancerApplication() override;
  // The queued windows destroyed, the hint manager freed, the image cache and form assistant removed,
  // then the inherited finalisation.
  void Finalize() override;
  // The debug procedure when one is assigned (and nothing else), else the inherited display.
  void AfficherMessage(const std::string& ATitre, const std::string& AMessage) override;

  virtual void InitialiserSkin() = 0;
  virtual void EnregistrerImages() {}
  virtual void EnregistrerTraitementsImages() {}
  virtual std::string NomFichierParametres() = 0;
  // ARacine: the root element; takes nothing from "OPTIONS" here. AErreur: a status error (TS_ERREUR)
  // when the options cannot be taken.
  virtual void LireOptionsParametres(xmlNodePtr ARacine, const std::string& AVersion, IPtr<IErreur>& AErreur);
  // Adds the empty "OPTIONS" under the root.
  virtual void EcrireOptionsParametres(xmlNodePtr ARacine, IPtr<IErreur>& AErreur);

  // The application being run, checked as this class; EInvalidCast otherwise.
  static TApplicationClientServeurGraphique& GetApplicationClientServeurGraphique();

  // The folder of the parameters file, with its trailing delimiter: the one set, else the server's
  // default data folder.
  std::string DossierDonnees();
  void SetDossierDonnees(const std::string& ADossier);
  std::string CheminFichierParametres();

  // Absent file: nothing. Otherwise an error (not XML, empty or missing VERSION) is shown in the
  // information box under the read-error title; the start goes on.
  void LireParametresApplication();
  // True when written, or skipped on a network file system; false, with the box under the write-error
  // title, on an error.
  bool EcrireParametresApplication();

  // False for null or an already queued window. AAdressePtrFenetre (may be null): the variable that
  // references the window, cleared when the window is destroyed.
  bool AjouterFenetreADetruire(TObject* AFenetre, TObject** AAdressePtrFenetre);
  // False for null, no queue or a window not queued. The last one out frees the lists.
  bool EnleverFenetreADetruire(TObject* AFenetre);
  // Frees every queued window in order, clears the variables at their addresses, frees the lists.
  void TraiterFenetresADetruire();
  // Whether the lists exist (the queue is not empty).
  bool ListesFenetresADetruireCreees() const { return FListeFenetresADetruire != nullptr; }

  // False headless.
  bool FenetrePrincipaleActive();

  IInterface* HintManager() const { return FHintManager.get(); }
  bool PetitePolice() const { return FPetitePolice; }
  void SetPetitePolice(bool AValeur) { FPetitePolice = AValeur; }
  const std::string& RepertoireModeleCourrier() const { return FRepertoireModeleCourrier; }
  void SetRepertoireModeleCourrier(const std::string& AValeur) { FRepertoireModeleCourrier = AValeur; }
  const std::string& RepertoireArchiveCourrier() const { return FRepertoireArchiveCourrier; }
  void SetRepertoireArchiveCourrier(const std::string& AValeur) { FRepertoireArchiveCourrier = AValeur; }
  const TProcedureAfficherMessage& ProcAfficherMessageDebug() const { return FProcAfficherMessageDebug; }
  void SetProcAfficherMessageDebug(TProcedureAfficherMessage AValeur) {
    FProcAfficherMessageDebug = std::move(AValeur);
  }

 protected:
  // The hint manager's installation, through the windowed layer; nothing without a hint manager.
  void InitialiserHints();

  IPtr<IInterface> FHintManager;
  bool FPetitePolice = false;
  std::unique_ptr<std::vector<TObject*>> FListeFenetresADetruire;
  std::unique_ptr<std::vector<TObject**>> FListePtrFenetresADetruire;
  std::string FRepertoireModeleCourrier;
  std::string FRepertoireArchiveCourrier;
  TProcedureAfficherMessage FProcAfficherMessageDebug;

 private:
  std::string FDossierDonnees;
  bool FMonsieurFicheEnregistre = false;
  TGUID FIdentiteMonsieurFiche{};
};

// The product's graphical application.
class TApplicationClientServeurGraphiqueZYV : public TApplicationClientServeurGraphique {
  NV_CLASSE(TApplicationClientServeurGraphiqueZYV, TApplicationClientServeurGraphique)
 public:
  using TApplicationClientServeurGraphique::TApplicationClientServeurGraphique;

  // The inherited initialisation, then EnregistrerMoteurAffichage.
  void Initialize() override;
  // The inherited launch, the letter folders, the application name and window title.
  void LancerApplication() override;
  // RetirerMoteursAffichage, then the inherited finalisation.
  void Finalize() override;
  // The check of the environment the inherited initialisation runs: no system version to check here.
  void VerifierCompatibilite() override {}

  std::string NomFichierParametres() override { return NomFichierParametresZYV; }
  // The makers of the display framework's composition and workgroups (those the installed engines
  // give; empty without): a subclass answers its own to substitute its classes.
  virtual TFabriqueAffichage ClasseCompositionAffichage();
  virtual TFabriqueAffichage ClasseGroupesDeTravail();
  virtual TFabriqueAffichage ClasseGroupesParametres();
  virtual TFabriqueAffichage ClasseGroupesParametresPref();
  virtual std::string InitialiserValeurAffichage() { return std::string(); }
  // The parameters and preferences engines, over workgroups of ClasseGroupesParametres and
  // ClasseGroupesParametresPref with this application as owner, created and registered; nothing
  // without installed engines. The server application's initialisation calls it.
  void CreerMoteursAffichageParametres();
  virtual void TraiterImageRessource(const std::string&, TClasseGraphique, TGraphique*) {}

  static TApplicationClientServeurGraphiqueZYV& GetApplicationClientServeurGraphiqueZYV();

  // The title of the main window: the software name with its version and the program's precision.
  const std::string& TitreFenetre() const { return FTitreFenetre; }

 protected:
  // The display engine over a composition of ClasseCompositionAffichage and workgroups of
  // ClasseGroupesDeTravail (this application their owner), registered; nothing without installed engines.
  virtual void EnregistrerMoteurAffichage();
  // The display engines removed (parameter engines first, then the display engine).
  virtual void RetirerMoteursAffichage();
  // The two letter folders: the data folder + the translation of each key (the external-file
  // service's folders), created when missing.
  void InitialiserRepertoiresCourrier();

 private:
  std::string FTitreFenetre;
};

TApplicationClientServeurGraphique& GetApplicationClientServeurGraphique();
TApplicationClientServeurGraphiqueZYV& GetApplicationClientServeurGraphiqueZYV();

}  // namespace nv
