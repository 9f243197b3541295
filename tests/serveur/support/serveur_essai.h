// Doubles of the server component's tests: a users database in memory (users, guest, super-user,
// groups per profile) and a component whose TCP transport scripted clients reach through socket
// doubles, with the client's side of identification, authentication and login written from the
// layouts (the key texts, the challenge hidden in the proof block, the session key read back).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "kernel/proxies_services.h"
#include "net/services/interfaces_declarees.h"
#include "net/transport/support/sockets_essai.h"
#include "serveur/client_serveur.h"
#include "serveur/composant_serveur.h"
#include "serveur/lien_client.h"

namespace nv::test {

class TUtilisateursEssai : public IUtilisateursServeur {
 public:
  struct TUtilisateur {
    TypeUtilisateurServeur Donnees;
    std::map<uint32_t, TypeGenreAutorisation> Groupes;  // by profile ident
  };
  // Appends a user (ident 100 + its number) and answers its number.
  uint32_t Ajouter(const std::string& ALogin, const std::string& AMotDePasse, TypeGenreUtilisateur AGenre,
                   bool AAdmin = false);
  std::vector<uint32_t> Numeros() override;
  bool TryGet(uint32_t ANumero, TypeUtilisateurServeur& AUtilisateur) override;
  uint32_t NumeroInvite() override { return FNumeroInvite; }
  uint32_t NumeroSuperviseur() override { return FNumeroSuperviseur; }
  uint32_t NumeroDeLogin(const TypeLoginCrypte& ALogin) override;
  uint32_t IdentEnNumero(uint32_t AIdent) override {
    return AIdent > 100 && AIdent - 100 <= FUtilisateurs.size() ? AIdent - 100 : 0;
  }
  bool GroupePourProfil(uint32_t ANumero, uint32_t AProfil, TypeGenreAutorisation& AGenre) override;
  bool EstAdministrateurDuProfil(uint32_t ANumero, uint32_t AProfil) override;

  std::vector<TUtilisateur> FUtilisateurs;
  uint32_t FNumeroInvite = 0;
  uint32_t FNumeroSuperviseur = 0;
};

// What a scripted client keeps of its session.
struct TClientEssai {
  explicit TClientEssai(const std::string& AIp = "10.0.0.5", uint16_t APort = 5000) : Socket(AIp, APort) {}
  TSocketFactice Socket;
  int32_t Ident = 0;
  std::string Login, MotDePasse, LoginEtendu, MotDePasseEtendu;
  TypeMasqueCryptage Masque{};
  TypeChallenge ChallengeServeur{};
  bool ChallengeLu = false;
  std::string CleSession;  // empty until authenticated
  size_t Lu = 0;           // bytes of Socket.FEnvoye already read
  // What the server sent beside the replies the link read.
  std::vector<TOrdreEmis> Autres;
};

class TComposantEssai {
 public:
  TComposantEssai();
  ~TComposantEssai();
  TNvServeurDonnees& operator*() { return *FServeur; }
  TNvServeurDonnees* operator->() { return FServeur.get(); }

  // A new connection of that kind of process.
  void Connecter(TClientEssai& AClient, TypeGenreProcess AGenre = GP_Client);
  // The order arrives from the client: compressed, or enciphered under its session key once it has one.
  void Envoyer(TClientEssai& AClient, uint32_t ACode, std::string_view ADonnees, uint8_t AGenre = 0);
  // The client's link: an order goes as CM_ENVOYER_OrdreReseau to the server alone, its reply is read
  // from what the server sent back (the other orders kept in AClient.Autres).
  IPtr<TLienClient> Lien(TClientEssai& AClient);
  // The orders the server sent the client since the last call.
  std::vector<TOrdreEmis> Recus(TClientEssai& AClient);

  // The client's challenge enciphered under the identification key of its kind (the client's login
  // alone; a server, an HTTP server or a relay: the guest's login then its own).
  std::string ChallengeChiffre(TClientEssai& AClient, const std::string& APremier, const std::string& ASecond);
  // Identification as a client of kind GP_Client (answer read: the server's challenge when accepted).
  TypeResultatReponseLogin Identifier(TClientEssai& AClient, const std::string& ALogin, const std::string& AMotDePasse);
  // Any identification request; the result of the answer (0xFF when none came).
  uint8_t IdentifierAvec(TClientEssai& AClient, const std::string& AChallengeChiffre);
  // The 48-byte proof enciphered under the four-part key; the result of the answer (0xFF when none).
  uint8_t Authentifier(TClientEssai& AClient);
  // Identification, authentication and login; the login answer {Statut, Resultat}.
  std::pair<uint8_t, uint8_t> Loguer(TClientEssai& AClient, uint8_t AStatut, uint32_t AProfil = 0);
  std::pair<uint8_t, uint8_t> DemanderLogin(TClientEssai& AClient, uint8_t AStatut, uint32_t AProfil = 0);
  // A peer application (server, relay) as the guest "INVITE" working for ALoginEtendu: identification,
  // authentication and the guest's login (DemandeInvite); the login answer {Statut, Resultat}.
  std::pair<uint8_t, uint8_t> LoguerCommeInvite(TClientEssai& AClient, const std::string& ALoginEtendu,
                                                const std::string& AMotDePasseEtendu);
  TypeClient Ligne(int32_t AIdent);

  TChiffrementInstalle FChiffrement;
  TUtilisateursEssai FUtilisateurs;
  UniqueObjet<TNvServeurDonnees> FServeur;
};

// The calling side's proxy of I on the program's list, through the interlocutor of a client's link.
template <class I>
IPtr<I> ServiceDuProgramme(TInterlocuteurReseau* AInterlocuteur) {
  IPtr<TProxyAutoServiceInvocable> proxy = NouveauProxyAuto<I>();
  proxy->SetInvocateur(IPtr<IInvocateurService>(
      Creer<TInvocateurReseau>(AInterlocuteur, TListeProxiesExecutable::IdentifiantExecutable)));
  return As<I>(proxy.get());
}

// A client of a listening server over 127.0.0.1, logged in, and the interlocutor of its link.
struct TSessionClient {
  TNvClientServeur Client;
  UniqueObjet<TInterlocuteurClientUnique> Interlocuteur;
};
// Connects to APort, identifies, authenticates and logs in as ALogin with that request and profile
// ident (each step checked, the status against AStatutAttendu), then asks the proxies of the program's
// list, which makes its services callable.
std::unique_ptr<TSessionClient> OuvrirSession(uint16_t APort, const std::string& ALogin, const std::string& AMotDePasse,
                                              uint8_t ADemande = DemandeModif, uint32_t AProfil = 0,
                                              uint8_t AStatutAttendu = AutoriseModif);

}  // namespace nv::test
