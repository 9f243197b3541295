// The client-server layer of the application chain, shared by the client and the server of the
// product.
//
// For the life of the application (Initialize .. Finalize) it installs the updater of the global
// table variables of the open bases, the journal collection and the product rights; at launch it
// creates the default journals and declares the journal categories. It keeps a list of subscribers,
// records which kinds of change happened in the main base since each consumer last looked (one record
// for the shared-platform consumers, one for the others), answers the rank of the main base and of a
// free base slot, and relays the user-inactivity signal as the `TNotifInactivite` event of the
// application's own events manager.
//
// Records of changes: absent until the first change notified on the main base; a change notified
// while the current base is not rank 0, or in a process whose application is no client-server one, is
// dropped; a reset made while the current base is not the main base does
// nothing.
//
// Ownership: as the application object; it owns its subscriber list (counted references) and both
// records. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/application_commune.h"
#include "app/controleur_activite_utilisateur.h"
#include "core/date_heure.h"
#include "core/horloge.h"
#include "kernel/globales_xi.h"
#include "kernel/utilisateurs_droits.h"

namespace nv {

enum EnumTypeChangement : uint8_t { TC_ZYV, TC_ABSENCE };
inline constexpr size_t NbTypesChangement = 2;

enum TypeInfoEtatAutomate : uint8_t { IEA_Deconnecte, IEA_EnAttenteSansBase, IEA_EnTraitement, IEA_BaseChargee };

// The user who has just logged in (the users subsystem's logged-in user object).
class TInfoUtilisateurLogue;

// The release of the process's user bases, through the releaser the users subsystem installs
// (nothing when none is installed).
class TLiberationBasesUtilisateurs : public TClasseNonInstanciable {
 public:
  // Installs the releaser (empty: none).
  static void SetLiberateur(std::function<void()> ALiberateur);
  static void Liberer();
};

// Fired on the application's events manager when the user has been inactive too long.
struct TNotifInactivite {
  using Signature = void();
};

// Number of base slots a free rank is looked for in.
inline constexpr int32_t NbRangsBasesLibres = 4;

struct TCategorieJournal {
  const char* Ident;
  const char* Nom;
  const char* Description;
};
inline constexpr TCategorieJournal CategoriesJournalClientServeur[] = {
    {"Application", "Application", ""},
    {"Sauvegarde", "Sauvegarde", "Erreurs survenues lors de la sauvegarde d'un fichier"},
    {"Archivage", "Archivage", "Erreurs survenues au cours de l'archivage d'une base"},
    {"Export", "Export TAMBRIX", "Erreurs survenues au cours de l'export vers TAMBRIX"},
    {"Base", "Compactage base", "Erreurs survenues au cours du compactage base"},
};

class TApplicationClientServeur : public TApplicationCommuneNorvane {
  NV_CLASSE(TApplicationClientServeur, TApplicationCommuneNorvane)
 public:
  using TApplicationCommuneNorvane::TApplicationCommuneNorvane;
  // Frees the subscribers and records, then releases the process's user bases.
  ~TApplicationClientServeur() override;

  virtual void VerifierCompatibilite() {}
  // The two-letter code of the distribution country.
  virtual std::string LangueMajFtp();
  virtual bool IsEtatAutomateClient(TypeInfoEtatAutomate) { return false; }
  virtual void AnnulerLogin() {}
  virtual void RetourChoixServeur() {}
  virtual void NotificationLoginUtilisateurConnexion(const TInfoUtilisateurLogue&) {}
  virtual void NotificationRechargement(bool) {}
  virtual bool ModeConsultationTemporaire() { return false; }
  virtual void SetModeConsultationTemporaire(bool) {}

  // The updater of the global table variables of the open bases; the product's layer gives its own.
  virtual IPtr<TMajGlobalesTablesXi> CreerMajGlobalesTablesXi();

  void Initialize() override;
  void LancerApplication() override;
  void Finalize() override;

  bool AvecMessagePremierLancement() const { return FAvecMessagePremierLancement; }
  void SetAvecMessagePremierLancement(bool AValeur) { FAvecMessagePremierLancement = AValeur; }

  // Adds the subscriber unless it is already there (nil is ignored).
  void AjouterAbonne(IInterface* AAbonne);
  void SupprimerAbonne(IInterface* AAbonne);
  // The subscribers that support the interface, in subscription order.
  std::vector<IPtr<IInterface>> GetListeAbonnes(const TGUID& IID);

  // The first rank of 0..3 other than ASaufRang holding no loaded base; -1 when all are taken.
  int32_t RangNetBaseLibre(int32_t ASaufRang);
  // 0 when rank 0 holds a loaded base, else -1.
  int32_t RangBasePrincipale();

  // Records the change on the application object when the current base is rank 0 and the process's
  // application is a client-server one; nothing otherwise.
  static void NotifierChangement(EnumTypeChangement AChangement);
  void EnregistrerChangement(EnumTypeChangement AChangement);
  void CleanChangements(bool APourSocle);
  bool ChangementEffectueDuType(EnumTypeChangement AChangement, bool APourSocle) const;

  // AHeure, or now when AHeure is infinite (either sign): the time of AHorloge, the local time by default
  // (a service passes its own clock, so that the moment it stores can be set by its tests).
  static TDateTime DateTimeExecution(TDateTime AHeure, const THorloge& AHorloge = {});

  // Fires TNotifInactivite.
  void NotifierInactivite();

 private:
  bool FAvecMessagePremierLancement = false;
  std::vector<IPtr<IInterface>> FListInterfaceNotification;
  bool FListeCreee = false;
  std::optional<std::vector<bool>> FChangements[2];
};

// The application object as the client-server layer; EInvalidCast when it is of another class.
TApplicationClientServeur& ApplicationClientServeurCourante();

// The inactivity action fires the application's TNotifInactivite.
class TControleurActiviteUtilisateurClientServeur : public TControleurActiviteUtilisateur {
  NV_CLASSE(TControleurActiviteUtilisateurClientServeur, TControleurActiviteUtilisateur)
 public:
  using TControleurActiviteUtilisateur::TControleurActiviteUtilisateur;
  void SurInactivite() override;
};

}  // namespace nv
