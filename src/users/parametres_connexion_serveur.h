// The server's connection parameters kept in the application parameters file
// (`TStockageParametresConnexionServeur`, registered as `IStockageParametresConnexionServeur`): the
// network settings of the server component (UDP presence answering, UDP and TCP ports, the clients
// the server contacts itself, the base loaded at start-up) saved as the element
// "ParametresConnexionServeur" under the root of the store's document, and read back into the
// component.
//
// The element, every value as the text of its element, children in this order:
//   ActivationUDP ("true"/"false"), PortUDP, PortTCP,
//   ClientsAContacter (only when there is at least one client) holding one ClientAContacter per
//     client, each with NomMachine, Port, Nom,
//   ChargementBase ("true"/"false"), NomBase.
// Writing builds a new element and puts it in place of the former one (one element, however many
// writes), then has the store write its file; a file the store cannot write raises
// `EStockageParametresConnexion`, so that a lost save is never taken for a done one. Reading takes
// what is present and leaves the rest of the component as it was: only the exact text "false" turns
// UDP answering off and only the exact text "true" turns loading on; an empty port is ignored, an
// empty base name is taken; a client without its three values is skipped; the values are given as
// found (the component checks them), the client's texts cut to their capacities (60, 32, 48).
//
// What the storage uses of the server component is `IServeurParametresStockes`, an interface the
// component adds to `IServeur`; the storage takes the component's `IServeur` and raises EIntfCastError
// when it lacks it.
//
// Ownership: counted; holds the store by counted reference. Threads: the main thread.
#pragma once

#include <string>
#include <vector>

#include "app/controleur_etat_application.h"
#include "core/chaine_courte.h"
#include "core/objet_interfacable.h"
#include "net/transport/publisher_serveur.h"

namespace nv {

inline constexpr const char* NomElementParametresConnexionServeur = "ParametresConnexionServeur";
inline constexpr const char* MsgParametresConnexionSansDocument =
    "Paramètres de connexion du serveur : aucun document de paramètres de l'application";
inline constexpr const char* MsgParametresConnexionSansServeur = "Paramètres de connexion du serveur : aucun serveur";
inline constexpr const char* MsgParametresConnexionNonEcrits =
    "Paramètres de connexion du serveur : écriture du fichier des paramètres de l'application impossible";

NV_EXCEPTION(EStockageParametresConnexion, Exception)

// A client that the server contacts itself.
struct TypeDefClientAContacter {
  TypeChaineCourte60 Adresse;  // machine name or address
  TypeChaineCourte32 Port;
  TypeChaineCourte48 Nom;
};

// What the connection-parameters storage and the server's commit mode use of the server component.
struct IServeurParametresStockes : virtual IServeur {
  static constexpr TGUID IID = Guid("{04A933E2-F6E2-4621-9E83-CC2C6D663011}");
  virtual bool GetServeurUdp() = 0;
  virtual void SetServeurUdp(bool AValeur) = 0;
  virtual std::string GetPortUdpLocal() = 0;
  virtual void SetPortUdpLocal(const std::string& APort) = 0;
  virtual std::string GetPortTcpLocal() = 0;
  virtual void SetPortTcpLocal(const std::string& APort) = 0;
  // The clients to contact, in their order.
  virtual std::vector<TypeDefClientAContacter> ClientsAContacter() = 0;
  virtual void AjouterClientAContacter(const TypeDefClientAContacter& AClient) = 0;
  virtual bool GetChargementBase() = 0;
  virtual void SetChargementBase(bool AValeur) = 0;
  virtual std::string GetNomBase() = 0;
  virtual void SetNomBase(const std::string& ANom) = 0;
  virtual bool GetModeExclusif() = 0;
};

struct IStockageParametresConnexionServeur : virtual IInterface {
  static constexpr TGUID IID = Guid("{BEC5A417-8DAE-4EAB-A8CE-B08970416D00}");
  virtual void Lire(IServeur* AServeur) = 0;
  virtual void Ecrire(IServeur* AServeur) = 0;
};

class TStockageParametresConnexionServeur : public TObjetInterfacable,
                                            public virtual IStockageParametresConnexionServeur {
  NV_CLASSE(TStockageParametresConnexionServeur, TObjetInterfacable)
 public:
  explicit TStockageParametresConnexionServeur(IPersistanceParametresApplicatif* APersistance);

  void Lire(IServeur* AServeur) override;
  void Ecrire(IServeur* AServeur) override;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;

 private:
  IPtr<IPersistanceParametresApplicatif> FPersistance;
};

// The storage registered in the extension registry; nil when none.
IPtr<IStockageParametresConnexionServeur> GetStockageParametresConnexionServeur();

}  // namespace nv
