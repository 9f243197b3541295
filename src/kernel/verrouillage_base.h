// The outcome of locking the files of a network base, and the offer to recover the periodic backup.
//
// When a base locks its files with a list of opening strategies, it reports every attempt to a handler
// (`IGestionResultatVerrouillageFichier`). The handler decides what a failure means (raise to stop the
// load with the reason, or return so that the next strategy is tried) and, after a successful lock of
// the published base, offers to open the more recent periodic backup copy (".~zyv") instead.
//
// Questions to the operator go through `IDialoguesOperateur`: the user interface registers its dialogs in
// the extension registry under that interface's GUID when it starts; while none are registered, a
// headless implementation answers the question's default (never recover, never show anything) and
// writes the question and its answer to the event journals.
//
// The periodic backup task is reached through the automatic-tasks extension (`ITachesAutoZYV`) of the
// extension registry; with none registered no recovery is ever offered.
//
// Ownership: handlers and dialogs are counted interfaces. Threads: the main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/date_heure.h"
#include "core/objet_interfacable.h"
#include "core/type_version.h"
#include "kernel/fichiers_partages.h"
#include "kernel/net_base.h"

namespace nv {

struct INetFichier;

// The files of a base that could not be opened, in base order (owned by the base).
using TListeNetFichiers = std::vector<INetFichier*>;

// Told the outcome of each attempt at locking the files of a base.
struct IGestionResultatVerrouillageFichier : virtual IInterface {
  static constexpr TGUID IID = Guid("{8E61A3C5-2F07-4B9D-A4C6-3D5E7F9A1B24}");
  // AProchainMode: the strategy tried next, GOF_Aucun after the last one. Raises to abandon the load.
  virtual void GestionEchecVerrouillage(TNetBase* ANetBase, TypeModeOuvertureFichier AModeOuverture,
                                        TypeModeOuvertureFichier AProchainMode,
                                        const TListeNetFichiers& AListeFichierEnEchec) = 0;
  virtual void GestionReussiteVerrouillage(TNetBase* ANetBase, TypeModeOuvertureFichier AModeOuverture) = 0;
};

// The configuration of a base being created in memory (the product's grid settings); called after the
// base was opened and before its initial articles are made.
struct IParametrageCreationBase : virtual IInterface {
  static constexpr TGUID IID = Guid("{6727DA6F-A2EB-4130-A881-A218A32A9BA5}");
  virtual void Parametrer(TNetBase* ANetBase) = 0;
};

// --- questions to the operator ------------------------------------------------------------------------

struct IDialoguesOperateur : virtual IInterface {
  static constexpr TGUID IID = Guid("{3B7E2C94-5D1A-4F86-9A0B-C4E6D8F21735}");
  // The recovery dialog: true when the operator chooses to open the recovery file.
  virtual bool ProposerRecuperation(const std::string& ANomBase, TDateTime ADateBase,
                                    const std::string& ANomRecuperation, TDateTime ADateRecuperation) = 0;
  // An information message box.
  virtual void AfficherInformation(const std::string& AMessage) = 0;
};

// The headless dialogs: no recovery, nothing shown; each question and its answer go to the event
// journals (category "Base", kind "Informations", level 1).
class TDialoguesOperateurSansFenetre : public TObjetInterfacable, public virtual IDialoguesOperateur {
  NV_CLASSE(TDialoguesOperateurSansFenetre, TObjetInterfacable)
 public:
  TDialoguesOperateurSansFenetre() : TObjetInterfacable(true) {}
  bool ProposerRecuperation(const std::string& ANomBase, TDateTime ADateBase, const std::string& ANomRecuperation,
                            TDateTime ADateRecuperation) override;
  void AfficherInformation(const std::string& AMessage) override;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;
};

// The dialogs registered in the extension registry (new headless ones when none are). Installing
// replaces the registration, nil removes it; answers the dialogs registered before (nil for none).
IPtr<IDialoguesOperateur> GetDialoguesOperateur();
IPtr<IDialoguesOperateur> DefinirDialoguesOperateur(IDialoguesOperateur* ADialogues);

// --- the periodic backup task ---------------------------------------------------------------------------

// The periodic backup task (it writes the ".~zyv" copy of the published base). The task is also a
// scheduled task of the application layer (switched on and off through it).
struct ITacheBackup : virtual IInterface {
  static constexpr TGUID IID = Guid("{E2A94F17-3C68-4B05-8D71-A9F0C35B6E42}");
  // Forgets the last copy, so that the next switch leaves it on disk (a save of the base failed).
  virtual void ConserveBackup() = 0;
};

// The automatic-tasks extension of the application.
struct ITachesAutoZYV : virtual IInterface {
  static constexpr TGUID IID = Guid("{91E866C4-FB37-4D61-9657-5D92FEF97652}");
  // Nil when there is no periodic backup task.
  virtual IPtr<ITacheBackup> GetTachePlanifieeBackup() = 0;
  // Every automatic task stops (the backup task deletes its last copy).
  virtual void DesactiveTachesAuto() = 0;
  // The tasks' settings reloaded from the main base; AForcerInactives keeps every task off.
  virtual void ChargerParametresPourTachesAuto(bool AForcerInactives) = 0;
  // The tasks subscribe to the changes of the loaded in-memory base.
  virtual void EnregistrerAbonnements(TBaseXi* ABaseXi) = 0;
};

// The registered extension; nil when none.
IPtr<ITachesAutoZYV> GetExtensionTachesAutoZYV();

inline constexpr const char* ExtensionBase = ".zyv";
inline constexpr const char* ExtensionRecuperation = ".~zyv";
inline constexpr const char* MsgDroitsEcritureFichier =
    "Vous ne possédez pas les droits permettant d'écrire le fichier %s";

// --- handlers --------------------------------------------------------------------------------------------

class TGestionnaireResultatVerrouillageFichier : public TObjetInterfacable,
                                                 public virtual IGestionResultatVerrouillageFichier {
  NV_CLASSE(TGestionnaireResultatVerrouillageFichier, TObjetInterfacable)
 public:
  // Freed at its last release.
  TGestionnaireResultatVerrouillageFichier() : TObjetInterfacable(true) {}

  // Offers the recovery after a read-write lock of the published base outside creation, save-as and
  // writing; an accepted offer raises EExceptionAbandonPourRecuperationBackup naming the recovery file.
  void GestionReussiteVerrouillage(TNetBase* ANetBase, TypeModeOuvertureFichier AModeOuverture) override;

  // Always raises EExceptionVerrouillageFichier saying why ANomFichier cannot be written (read-only,
  // locked, or no right to create it); with AAfficherMessage the message is shown first.
  [[noreturn]] static void VerifierDroitsEcriture(const std::string& ANomFichier, bool AAfficherMessage);
  // A ".zyv" base with a more recent ".~zyv" copy beside it, while a periodic backup task exists.
  static bool FichierRecuperationPlusRecent(const std::string& ANomBase, TDateTime& ADateBase,
                                            std::string& ANomRecuperation, TDateTime& ADateRecuperation);
  // Asks the operator when a more recent copy exists; on yes ANomBase becomes the copy's name.
  static bool ProposerRecuperation(std::string& ANomBase);

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;
};

// The server's handler: every failure stops the load with the reason.
class TGestionnaireResultatVerrouillageFichierServeur : public TGestionnaireResultatVerrouillageFichier {
  NV_CLASSE(TGestionnaireResultatVerrouillageFichierServeur, TGestionnaireResultatVerrouillageFichier)
 public:
  void GestionEchecVerrouillage(TNetBase* ANetBase, TypeModeOuvertureFichier AModeOuverture,
                                TypeModeOuvertureFichier AProchainMode,
                                const TListeNetFichiers& AListeFichierEnEchec) override;
};

// The file has the read-only attribute (no write permission bit for anyone).
bool FichierEnLectureSeule(const std::string& ANomFichier);

// A file of the base's surroundings could not be copied or moved.
NV_EXCEPTION(EInOutError, Exception)

// --- helpers shared by the loading and the saving of a base ------------------------------------------------
struct IProgression;
struct TNetFormatterClass;
class TNetFichier;
class TArrayOfString;
namespace OutilsNetBase {
// Progress steps; each accepts a nil progress.
void Valeur(IProgression* AProgression, uint32_t AValeur);
void Progresser(IProgression* AProgression, uint32_t AVariation);
void Masquer(IProgression* AProgression);
void Titre(IProgression* AProgression, const std::string& ATitre, bool AAfficher);
// Title, value 0, maximum, shown.
void Preparer(IProgression* AProgression, const std::string& ATitre, int32_t AMaximum);
// A new list (owned by the caller) holding the names.
TArrayOfString* NouvelleListe(const std::vector<std::string>& ANoms);
// The recent bases of the user's settings; never fails.
void AjouterBaseRecente(const std::string& ANomBase);
// Through the base's formatter list; -1 without list (-3 when the file is missing).
int32_t InfosVersionFichierParNom(TNetBase* ABase, const std::string& ANomFichier, const TNetFormatterClass*& AClasse,
                                  TypeVersion& AVersion, TypeProduitNorvane& AProduit);
int32_t InfosVersionFichierOuvert(TNetBase* ABase, TNetFichier* AFichier, const TNetFormatterClass*& AClasse,
                                  TypeVersion& AVersion, TypeProduitNorvane& AProduit);
// The product of the writing class of the base's list; PNV_NONASSIGNE without list.
TypeProduitNorvane ProduitEcriture(TNetBase* ABase);
// Reads the header, base header and parameter block of the open control file; raises
// EExceptionFormatFichierInconnu or EExceptionLectureFichier.
bool LireEnteteFichierControle(TNetBase* ABase);
// The base's compaction service converts the control file; false without service.
bool Compacter(TNetBase* ABase, const std::string& ANomFichier, TypeProduitNorvane AProduit, IProgression* AProgression,
               const TypeVersion& AVersionLue);
}  // namespace OutilsNetBase

}  // namespace nv
