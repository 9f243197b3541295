// The application-state controller (`TControleurEtatApplication`): what the server must know about the
// health of its automatic work. It keeps the verifiers consulted before a base is put in service, and
// listens on a publisher to the state events of a failed automatic archive or save ("ETATAPPLICATION"
// followed by the kind's name, the event's data a std::string*). A hosted installation journals those
// events; any other queues a message for the supervisor account, stored in the application parameters
// document and written with it.
//
// Its loading of the stored messages is done when the parameters store is bound; a failure there
// unbinds both the store and the queue's storage, so that nothing is written over the messages that
// could not be read: the queue then lives in memory only.
//
// Ownership: the controller owns its queue, holds its verifiers and the store by counted reference and
// is destroyed at its last release; it must be unsubscribed from a publisher before it goes. Threads:
// the main thread only.
#pragma once

#include <libxml/tree.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "app/messages_a_envoyer.h"
#include "core/objet_interfacable.h"
#include "kernel/chemins_evenements.h"

namespace nv {

inline constexpr const char* MotEtatApplication = "ETATAPPLICATION";
inline constexpr const char* MsgSPRNonTrouve = "SPR non trouvé !!";
inline constexpr const char* MsgMiseEnServiceImpossible = "Mise en service impossible";
inline constexpr const char* MsgConseil = "Conseil";
inline constexpr const char* MsgSauvegardeLectureSeule =
    "Le répertoire de destination de la sauvegarde automatique n'est pas accessible";
inline constexpr const char* MsgArchivageLectureSeule =
    "Le répertoire de destination de l'archivage n'est pas accessible";
inline constexpr const char* MsgEchecArchivageOuSauvegarde = "Echec de l'archivage ou sauvegarde de la base";

// The store of the application parameters XML file (app/persistance_parametres_applicatif.h).
struct IPersistanceParametresApplicatif : virtual IInterface {
  static constexpr TGUID IID = Guid("{82CD5F7D-0452-4735-A581-B3FB0563599B}");
  // Reads the document from its file (a new one when there is none).
  virtual void LireFichier() = 0;
  // Writes the document to its file; false when it could not.
  virtual bool EcrireFichier() = 0;
  // The root element of the parameters document; null when there is no document.
  virtual xmlNodePtr GetNodeRoot() = 0;
};

struct IVerificateurAvantMiseEnService : virtual IInterface {
  static constexpr TGUID IID = Guid("{53FB839D-379D-4C28-9AC4-ECEFD226CBB1}");
  // Nil when all is well.
  virtual IPtr<IResultat> Verifier() = 0;
};

struct IControleurEtatApplication : virtual IInterface {
  static constexpr TGUID IID = Guid("{0B0D7AD1-122B-4870-9C9C-F9B073D607F2}");
  virtual int32_t AjouterVerificateur(IVerificateurAvantMiseEnService* AVerificateur) = 0;
  virtual bool EnleverVerificateur(IVerificateurAvantMiseEnService* AVerificateur) = 0;
  virtual IPtr<IResultat> VerifierAvantMiseEnService() = 0;
  virtual void Abonner(TPublisher* APublisher) = 0;
  virtual void Desabonner(TPublisher* APublisher) = 0;
  // The recipient's messages of the base, taken out of the queue (the caller owns the list); nil when
  // none.
  virtual TListeMessagesParDestinataire* GetMessages(const std::string& AIdentifiantBase,
                                                     uint32_t ANumeroUtilisateur) = 0;
  virtual void AjouterMessagePourSuperviseur(const std::string& AIdentifiantBase, const IPtr<IResultat>& AMessage) = 0;
};

enum TypeRaccourciEvenementEtatApplication : uint8_t { ECA_Tous = 0, ECA_EchecArchivage = 1, ECA_EchecSauvegarde = 2 };

const char* NomRaccourciEvenementEtatApplication(TypeRaccourciEvenementEtatApplication AGenre);
// "ETATAPPLICATION" followed by the kind's name; "ETATAPPLICATION" alone for ECA_Tous.
TypeCheminEvenement CheminEvenementEtatApplication(TypeRaccourciEvenementEtatApplication AGenre);
// Publishes a state event with its information text.
void NotifierEvenementEtatApplication(TPublisher* APublisher, TypeRaccourciEvenementEtatApplication AGenre,
                                      const std::string& AInfo);

class TErreurVerifierAvantMiseEnService : public TErreur {
  NV_OBJET_SERIALISABLE(TErreurVerifierAvantMiseEnService, TErreur)
 public:
  explicit TErreurVerifierAvantMiseEnService(bool ADetacher = true) : TErreur(ADetacher) {}
  std::string GetMessage() override { return MsgMiseEnServiceImpossible; }
};

class TResultatVerifierAvantMiseEnService : public TResultat {
  NV_OBJET_SERIALISABLE(TResultatVerifierAvantMiseEnService, TResultat)
 public:
  explicit TResultatVerifierAvantMiseEnService(bool ADetacher = true) : TResultat(ADetacher) {}
  std::string GetMessage() override { return MsgConseil; }
};

class TErrSauvegardeLectureSeule : public TErreur {
  NV_OBJET_SERIALISABLE(TErrSauvegardeLectureSeule, TErreur)
 public:
  explicit TErrSauvegardeLectureSeule(bool ADetacher = true) : TErreur(ADetacher) {}
  std::string GetMessage() override { return MsgSauvegardeLectureSeule; }
};

class TErrArchivageLectureSeule : public TErreur {
  NV_OBJET_SERIALISABLE(TErrArchivageLectureSeule, TErreur)
 public:
  explicit TErrArchivageLectureSeule(bool ADetacher = true) : TErreur(ADetacher) {}
  std::string GetMessage() override { return MsgArchivageLectureSeule; }
};

class TControleurEtatApplication : public TObjetInterfacable, public virtual IControleurEtatApplication {
  NV_CLASSE(TControleurEtatApplication, TObjetInterfacable)
 public:
  // The identifier of the base the server works on; raises when there is none.
  using TFournisseurIdentifiantBase = std::function<std::string()>;

  explicit TControleurEtatApplication(bool AVersionHebergee);
  ~TControleurEtatApplication() override;

  // Binds the store and loads its stored messages (see the top of this file). Nil unbinds.
  void SetPersistanceParametresApplicatif(IPersistanceParametresApplicatif* APersistanceParametresApp);
  IPersistanceParametresApplicatif* PersistanceParametresApplicatif() const { return FPersistance.get(); }
  // Replaces the lookup of the current base's identifier (by default: the open base of the current
  // rank, through IIdentifiantBase).
  void SetFournisseurIdentifiantBase(TFournisseurIdentifiantBase AFournisseur) {
    FFournisseurIdentifiantBase = std::move(AFournisseur);
  }

  int32_t AjouterVerificateur(IVerificateurAvantMiseEnService* AVerificateur) override;
  bool EnleverVerificateur(IVerificateurAvantMiseEnService* AVerificateur) override;
  IPtr<IResultat> VerifierAvantMiseEnService() override;
  void Abonner(TPublisher* APublisher) override;
  void Desabonner(TPublisher* APublisher) override;
  TListeMessagesParDestinataire* GetMessages(const std::string& AIdentifiantBase, uint32_t ANumeroUtilisateur) override;
  void AjouterMessagePourSuperviseur(const std::string& AIdentifiantBase, const IPtr<IResultat>& AMessage) override;

  // The publisher's callback on "ETATAPPLICATION" (never raises an Exception).
  void SurEvenementEtatApplication(TPublisher* APublisher, std::span<const std::string> AChemin, void* AArg);

  // The decimal identifier of the supervisor account; raises "SPR non trouvé !!" when it is missing.
  static std::string IdentifiantSuperviseur();
  const TListeMessagesAEnvoyer& ListeMessagesAEnvoyer() const { return *FListeMessagesAEnvoyer; }
  bool VersionHebergee() const { return FVersionHebergee; }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;

 private:
  void EcrireParametres();
  TypeCallbackNotification Callback();

  std::unique_ptr<TListeMessagesAEnvoyer> FListeMessagesAEnvoyer;
  std::vector<IPtr<IVerificateurAvantMiseEnService>> FListeVerificateurs;
  IPtr<IPersistanceParametresApplicatif> FPersistance;
  bool FVersionHebergee;
  TFournisseurIdentifiantBase FFournisseurIdentifiantBase;
};

// Implemented by a network base that knows its identifier.
struct IIdentifiantBase : virtual IInterface {
  static constexpr TGUID IID = Guid("{E7B25D90-4C18-4F3A-8B6E-19D0A2C5F734}");
  virtual std::string GetIdentifiantBase() = 0;
};

}  // namespace nv
