// The school's base of the server program (`TBaseServeurProgramme`, the base side that the program's
// main() registers): the product base of rank 0 (`TWinNetBaseServeur` over `TBaseXiZYV`), stored in the
// file "Base.zyv" of the data folder. On the first run the file is created as a new base; afterwards it
// is read back whole, an older format converted on the way (it is written in the current format at the
// next save). Once opened, its year's whole-holiday weeks follow the bank holidays and the year's dates
// (engine/domain/jours_feries.h); a base read with groups of rooms of one occurrence has them extracted
// and the room list remembered as the display to show first (extraction_salles_simples.h). It is the
// published base (the services of the published base reach it) until it is closed; at the stop it is
// saved whole and closed. Its changes are journalled into the file as they
// are made (synchronised to disk at the end of each client request); with journalling off they are
// kept by the save at the stop and, meanwhile, by the periodic backup copy "Base.~zyv". A base closed
// meanwhile (a failed write closes it) is not saved at the stop: the file keeps what it holds.
//
// The automatic tasks of the program (`TTachesAutoServeur`, registered as `ITachesAutoZYV` while the
// base is open): the periodic backup task of the main base (every 15 minutes), which the base switches
// off while it loads and on once it is loaded, unless the user logged into the main users base only
// consults. A command that works on the bases holds them (`IRetenueTachesAutoServeur`, registered beside
// it): off until the last hold is released, which gives them the state asked meanwhile.
//
// The change of the served base (`IChangementBaseServeur`, the base side registered as that extension
// too: the server has no window to register it): a client's request names a file to load and the name
// to save it under (both resolved inside the data folder by the server-file information service, which
// checks the caller's rights). The file to load must be a base whose parameters read; the change is then
// accepted and made once the request is answered, since the request runs inside the served base (its
// treatment, its services): every client is disconnected, as when the base closes, the base is saved
// and closed, the file to load is copied under the name given (a file already there set aside until the
// new base has opened, then kept beside it with `ExtensionBaseRemplacee` added, the last one replaced
// only) and opened as the served base, written at once in the current format, and
// published. A base that does not open puts the previous file back and reopens it; each step and
// failure goes to the program's journal. A refused change (no base open, a change already waiting, no
// event loop, a file that is no base) answers false and changes nothing. The program's next start opens
// the data folder's "Base.zyv" again.
//
// The file holds reversible credentials: when the base is opened the process's file-creation mask
// becomes 077, so the server creates the base, and whatever a full save rewrites, for its owner only
// (mode 0600).
//
// The hidden files a merge or a conversion writes beside the base's file (`SuffixesCopiesCachees`,
// app/programme_serveur.h) are never read at the opening; once the base is opened, and so held, the ones
// a killed run left are deleted, each deletion journalled.
//
// Failures: a file that cannot be read (damaged, of another format, locked by another server) raises
// with the reason the storage gives, and the file is left as it was. A journal torn by a crash is no
// failure (kernel/journaux_tronques.h): the base opens with every complete change, the whole file copied
// aside before its incomplete tail was cut, and the cut journalled in the program's journal.
//
// Ownership: counted; the list of open bases owns the base while it is open (no pointer to it is kept:
// the base of rank 0 may be replaced meanwhile); the instantiator is the list's while the base is open.
// Threads: main thread.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "app/instanciateur_base_application.h"
#include "app/programme_serveur.h"
#include "core/objet_interfacable.h"
#include "kernel/verrouillage_base.h"

namespace nv {

class TNetBase;
class TTacheBackup;

inline constexpr const char* NomFichierBaseServeur = "Base.zyv";
// At the stop, a base that is no longer loaded (closed after a write error) is not saved.
inline constexpr const char* MsgBaseServeurNonChargee = "Base fermée sans être enregistrée : %s";
// A hidden file a merge or a conversion left beside the base (killed before its end), deleted.
inline constexpr const char* MsgCopieCacheeSupprimee = "Copie laissée par une fusion ou une conversion supprimée : %s";

// Creates the product base of a rank (`CreerNetBaseServeur`: the server's net base, its control file and
// work session, this product's formatters) with this instantiator as its customisation.
class TInstanciateurBaseServeur : public TCustomInstanciateurBase {
  NV_CLASSE(TInstanciateurBaseServeur, TCustomInstanciateurBase)
 public:
  // ADossierDonnees: the server's data folder, where the bases' external files (letters) live.
  explicit TInstanciateurBaseServeur(std::string ADossierDonnees = std::string())
      : FDossierDonnees(std::move(ADossierDonnees)) {}
  // The base, its net base and its external files' configuration under the data folder.
  void InstancierBaseEtNetBase(uint32_t ARang, TBaseXi*& ABaseXi, TNetBase*& ANetBase) override;
  // The base's list of local service proxies (ListeProxiesServicesLocauxDeBase).
  void DefinirProxiesServicesLocaux(TNetBase* ANetBase) override;
  // No interlocutor follows the published base yet.
  TInterlocuteur* GetInterlocuteur() override { return nullptr; }
  // The program's network side (`IReseauServeurProgramme`, when registered) serves the published base:
  // told after a base is published, and before the published base is withdrawn.
  void SetNetBasePubliee(TNetBase* Value) override;

 private:
  std::string FDossierDonnees;
};

// The owner of the program's automatic tasks: the periodic backup of the main base only (the save,
// archive and export tasks of an operator's settings are not run by this program).
class TTachesAutoServeur : public TObjetInterfacable,
                           public virtual ITachesAutoZYV,
                           public virtual IRetenueTachesAutoServeur {
  NV_CLASSE(TTachesAutoServeur, TObjetInterfacable)
 public:
  // A nil task: a new one on the server's environment, every 15 minutes.
  explicit TTachesAutoServeur(TTacheBackup* ATacheBackup = nullptr);

  IPtr<ITacheBackup> GetTachePlanifieeBackup() override;
  void DesactiveTachesAuto() override;
  // The backup task on, unless AForcerInactives; while held, only noted for the release.
  void ChargerParametresPourTachesAuto(bool AForcerInactives) override;
  void Retenir() override;
  void Relacher() override;
  void EnregistrerAbonnements(TBaseXi*) override {}

  TTacheBackup* TacheBackup() const { return FTacheBackup; }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;

 private:
  TTacheBackup* FTacheBackup;  // kept alive by FGardeTache
  IPtr<ITacheBackup> FGardeTache;
  uint32_t FRetenues = 0;
  // What the settings ask for the backup task once no hold is left.
  bool FActiveDemandee = false;
};

inline constexpr const char* MsgChangementBaseServeur =
    "Changement de la base servie : %s chargée, enregistrée sous %s";
inline constexpr const char* MsgChangementBaseServeurImpossible = "Changement de la base servie impossible : %s";
inline constexpr const char* MsgChangementBaseServeurEffectue = "Base servie : %s";
// Added to the name of the file a change of the served base replaced, kept beside the new one.
inline constexpr const char* ExtensionBaseRemplacee = ".precedente";

class TBaseServeurProgramme : public TObjetInterfacable,
                              public virtual IBaseServeurProgramme,
                              public virtual IChangementBaseServeur {
  NV_CLASSE(TBaseServeurProgramme, TObjetInterfacable)
 public:
  TBaseServeurProgramme() : TObjetInterfacable(true) {}
  // Closes without saving when the program forgot to: only Fermer saves.
  ~TBaseServeurProgramme() override;

  bool Ouvrir(const std::string& ADossierDonnees) override;
  std::string NomFichier() override { return FNomFichier; }
  void Fermer() override;
  // Accepts the change (see the top of this file) and makes it once the event loop turns again.
  bool ChangerBase(const std::string& AFichierACharger, const std::string& AFichierEnregistrerSous) override;
  // The journal lines of the torn tails the last opening cut (MsgJournalBaseTronque); empty when none.
  const std::vector<std::string>& JournauxTronques() const { return FJournauxTronques; }

  // The open base, nil when none: the base of rank 0 in the list of open bases, read each time, since
  // an order may replace it there (the creation of an empty base frees it and makes a new one).
  TNetBase* NetBase() const;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;

 private:
  // Opens (or creates) that file of the data folder as the served base and publishes it.
  bool OuvrirFichier(const std::string& ADossierDonnees, const std::string& ANomFichier);
  // The change accepted by ChangerBase.
  void Changer(const std::string& AFichierACharger, const std::string& AFichierEnregistrerSous);
  // Unpublishes, closes the files and frees the rank; the automatic tasks stopped and unregistered.
  void Liberer();

  IPtr<TInstanciateurBaseServeur> FInstanciateur;
  IPtr<TTachesAutoServeur> FTachesAuto;
  bool FOuverte = false;  // the base of rank 0 is the program's
  bool FChangementEnAttente = false;
  std::string FDossierDonnees;
  std::string FNomFichier;
  std::vector<std::string> FJournauxTronques;
};

// Registers the base side of the server program in the extension registry (as the base change too), with
// the forecast conversion of old bases among the after-load corrections.
void EnregistrerBaseServeurProgramme();

}  // namespace nv
