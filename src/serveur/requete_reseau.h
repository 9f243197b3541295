// The network requests: `TRequeteReseau`, the base of the orders that ask the server to work on a
// base (the server brackets each with its begin and end of request), the service invocation
// `TOrdreInvocationService` and the connection-identifier command `TOrdreIdentifiantConnexion`.
//
// Wire forms (after the class name the formatter's object writer puts first; little-endian):
//   invocation request: ReponseAttendue (1) | target list GUID (16) | service GUID (16) |
//                       Int32 method slot | Int32 L | L bytes of in-parameters
//   invocation reply:   parameter 0 (the result, empty) | Int32 L | L bytes of out-parameters
//   identifier request: ReponseAttendue alone; reply: parameter 0 then parameter 1 (the ident).
// A length read that is negative, or larger than what the frame still holds, is refused
// (EFormatterError) before anything is allocated.
//
// Running an invocation: the list is found in the registry of network objects (an unknown GUID or an
// object that is not a list raises), the proxy in it ("Service non recensé %s"), and the proxy runs
// the method in this process on the parameter bytes, which become the reply's. Who may call what is
// the server component's admission, not the order's.
//
// Ownership: the order owns its parameter bytes. Threads: the main thread.
#pragma once

#include <cstdint>
#include <string>

#include "core/flux.h"
#include "core/guid.h"
#include "kernel/commandes_reseau.h"
#include "kernel/ordres_reseau.h"

namespace nv {

inline constexpr const char* MsgLongueurDonneesInvalide = "Longueur des données de l'appel invalide : %s";

struct IBaseDeDonnees;

class TRequeteReseau : public TOrdreReseau {
  NV_ORDRE_RESEAU(TRequeteReseau, TOrdreReseau)
 public:
  explicit TRequeteReseau(TInterlocuteur* AInterlocuteur = nullptr) : TOrdreReseau(AInterlocuteur) {}

  // The base the request works on; none by default.
  virtual IBaseDeDonnees* BaseRequete() { return nullptr; }
  // Without a behaviour given, a request whose base is in simulation runs here (local behaviour);
  // otherwise as any order.
  IPtr<IResultat> Executer(TypeClasseComportementCS AComportementCS = nullptr,
                           int32_t AAutorisationsSpeciales = 0) override;
};

class TOrdreInvocationService : public TRequeteReseau {
  NV_ORDRE_RESEAU(TOrdreInvocationService, TRequeteReseau)
 public:
  explicit TOrdreInvocationService(TInterlocuteur* AInterlocuteur = nullptr) : TRequeteReseau(AInterlocuteur) {}

  TGUID IdentifiantCible() const { return FIdentifiantCible; }
  void SetIdentifiantCible(const TGUID& AValeur) { FIdentifiantCible = AValeur; }
  TGUID Service() const { return FService; }
  void SetService(const TGUID& AValeur) { FService = AValeur; }
  int32_t IndiceMethode() const { return FIndiceMethode; }
  void SetIndiceMethode(int32_t AValeur) { FIndiceMethode = AValeur; }
  TMemoryStream& Donnees() { return FDonnees; }
  // The parameter bytes replaced by ADonnees.
  void SetDonnees(const std::string& ADonnees);
  std::string DonneesEnTexte();

  // Finds the proxy and runs the method here; FDonnees then holds the out-parameters.
  void TraiterOrdre(IPtr<IResultat>& AResultat) override;
  void SerialiserRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void SerialiserReponse(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  // Replaces the parameter bytes by those of the reply.
  void DeserialiserReponse(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

 private:
  TGUID FIdentifiantCible;
  TGUID FService;
  int32_t FIndiceMethode = 0;
  TMemoryStream FDonnees;
};

// Asks the peer the ident it gave the asking connection: parameter 1, filled by the receiving side.
class TOrdreIdentifiantConnexion : public TCommandeReseau {
  NV_ORDRE_RESEAU(TOrdreIdentifiantConnexion, TCommandeReseau, (1, IdentConnexionDistant, Cardinal))
 public:
  explicit TOrdreIdentifiantConnexion(TInterlocuteur* AInterlocuteur = nullptr);
  void TraiterOrdre(IPtr<IResultat>& AResultat) override;
  bool ParametreDansRequete(int32_t ANumero, TypeClasseFormatSerialisation& AFormat) override;
  bool ParametreDansReponse(int32_t ANumero, TypeClasseFormatSerialisation& AFormat) override;
  uint32_t Valeur();
};

// Sends a TOrdreIdentifiantConnexion synchronously to AInterlocuteur (the default one when nil) and
// answers the ident read back; raises what the peer raised.
uint32_t DemanderIdentifiantConnexion(TInterlocuteur* AInterlocuteur);

}  // namespace nv
