// The connected user as the rest of the server sees it while an order or request runs: inside a
// request context of the server component the user is the one the connection identified as; outside
// one it is the operator's (the extension the program registered before). No process-wide login is
// changed to run an order, and none can be changed from inside one: the setters raise there.
//
// Ownership: counted; holds the operator's extension by counted reference and borrows the component,
// which outlives it. Threads: the main thread.
#pragma once

#include <functional>
#include <map>
#include <optional>

#include "app/gestion_utilisateur_connecte.h"
#include "net/services/droits_services.h"
#include "serveur/composant_serveur.h"

namespace nv {

inline constexpr const char* MsgLoginFixeParRequete =
    "L'utilisateur connecté ne peut pas changer pendant l'exécution d'une requête";

// What an order asks of the connection it runs for (registered under its own GUID by the program's
// network side, beside the connected user).
struct IDemandeurRequete : virtual IInterface {
  static constexpr TGUID IID = Guid("{5C0E8F21-7A3B-4D96-B1E4-2F9A6C83D057}");
  // False outside a request context: the server's own code is running.
  virtual bool DansRequete() = 0;
  // The connection held the exclusive mode when the order began.
  virtual bool DetientModeExclusif() = 0;
  // The connection's user is the super-user or administers the server's profile.
  virtual bool EstAdministrateur() = 0;
};

// The rights of a service call (registered under IDroitsAppelService too). Once the program gives the
// computation of a connection's rights (`SetCalculDroits`), each connection has its own rights object,
// recomputed from its request context before every question (a change of the user's group or of the
// exclusive mode applies to the next call), and `GetExtensionDroitDeZYV` answers it while a request
// runs. Without it, the supervisor may do everything and every other user may only see what needs no
// right (`DE_Voir` on `DQ_SansDroit` and on `DQ_UtilisateursServeur`, which every user may see). A
// refusal is written to the system journal as a security failure.
class TUtilisateurConnecteRequete : public TObjetInterfacable,
                                    public virtual IGestionUtilisateurConnecte,
                                    public virtual IDemandeurRequete,
                                    public virtual IDroitsAppelService {
  NV_CLASSE(TUtilisateurConnecteRequete, TObjetInterfacable)
 public:
  TUtilisateurConnecteRequete(TNvServeur& AServeur, IPtr<IGestionUtilisateurConnecte> AOperateur)
      : TObjetInterfacable(true), FServeur(AServeur), FOperateur(std::move(AOperateur)) {}
  ~TUtilisateurConnecteRequete() override;

  // Fills a connection's rights object from its request context.
  using TCalculDroitsConnexion = std::function<void(const TypeContexteRequete& AContexte, IDroitDeZYV& ADroits)>;
  // Installs the computation (empty: none) and the source of the request's rights object.
  void SetCalculDroits(TCalculDroitsConnexion ACalcul);
  // The rights object of the connection the request runs for, just recomputed; nil outside a request,
  // without a computation or without a maker of rights objects.
  IPtr<IDroitDeZYV> DroitsRequete();
  uint8_t GetGenre() override;
  TypeLoginCrypte GetLogin() override;
  uint32_t GetIdent() override;
  void SetIdentSiNecessaire() override;
  uint32_t GetNumero() override;
  TypeStatutConnection GetGenreConnexion() override;
  void SetGenreConnexion(TypeStatutConnection AGenre) override;
  void SetLogin(const TypeLoginCrypte& ALoginCrypte) override;
  void SetValeurLogin(const std::string& AValeur) override;
  void Reset() override;
  void TestSynchroLoginIdent() override;
  bool EstSuperUtilisateur() override;
  bool EstAdministrateurDuProfil(uint32_t ANumeroProfil) override;
  bool VerifierUtilisateurPourConnexion(const TypeLoginCrypte& ALogin, const TypeMotDePasseCrypte& AMotDePasse,
                                        uint32_t& ANumeroUtilisateur, TypeResultatReponseLogin& ACauseEchec) override;
  bool DansRequete() override { return Contexte() != nullptr; }
  bool DetientModeExclusif() override;
  bool EstAdministrateur() override;
  std::string NomUtilisateur() override;
  bool AutoriseAction(TypeDroitDe AAction, TypeDroitQuoi AQuoi) override;
  bool AutoriseActionPourProfesseur(TypeDroitDe AAction, TypeDroitQuoi AQuoi, uint32_t ANumeroProfesseur) override;
  // The component is in exclusive mode (the operator's or a connection's) and the request's connection
  // does not hold it; false outside a request.
  bool EnConsultationTemporaire() override;
  // The security event log, and the server's journal of refusals with the login and address of the
  // connection whose order runs.
  void JournaliserRefus(const std::string& ALigne) override;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;

 private:
  const TypeContexteRequete* Contexte() const { return FServeur.ContexteCourant(); }
  // Raises inside a request context.
  void HorsRequete() const;
  TNvServeur& FServeur;
  IPtr<IGestionUtilisateurConnecte> FOperateur;
  TCalculDroitsConnexion FCalculDroits;
  std::map<int32_t, IPtr<IDroitDeZYV>> FDroitsConnexions;
  std::optional<TSourceDroitDeZYVRequete> FSourcePrecedente;
};

}  // namespace nv
