// The server component: identification, authentication, login, and orders run for logged-in
// connections in a request context.
#include "net/serveur/composant_serveur.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "core/binary_formatter.h"
#include "core/chaines.h"
#include "core/conversion_dynamique.h"
#include "core/exceptions_serialisables.h"
#include "core/flux.h"
#include "core/journaux_evenements.h"
#include "core/meta_info.h"
#include "core/octets.h"
#include "kernel/identifiants_cryptes.h"
#include "kernel/net_fichier.h"
#include "kernel/ordre_declencher_exception.h"
#include "kernel/proxies_services.h"
#include "net/serveur/flux_base.h"
#include "net/serveur/services_integres.h"
#include "net/services/droits_services.h"
#include "net/transport/codes_ordres.h"
#include "net/transport/cryptage_client_serveur.h"
#include "net/transport/ordres_base_utilisateurs.h"
#include "net/transport/trames.h"

namespace nv {

namespace {

// The services every connection may call, whatever it was handed.
constexpr TGUID ServiceBasePubliee = IServiceBasePubliee::IID;
constexpr TGUID ServiceGestionProxies = IServiceGestionProxies::IID;

// The formatter works on the caller's stream, which must outlive it. The callers declare the
// stream first, so it is destroyed last.
IPtr<IBinaryFormatter> Formatter(TStream& AFlux) {
  return IPtr<IBinaryFormatter>(Creer<TBinaryFormatter>(nullptr, true, &AFlux, false));
}

bool MemeNom(const std::string& A, const std::string& B) {
  // Lengths are compared first, as the three-iterator std::equal would read past the end of a
  // shorter B. The casts to unsigned char are needed because std::tolower is undefined for a
  // negative char.
  return A.size() == B.size() && std::equal(A.begin(), A.end(), B.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// The value that stands for "no login" in a client's record: refusals and `TraiterAnnulerLogin`
// write it, and the tests for a missing login compare with it through LoginsCryptesEgaux.
TypeLoginCrypte LoginVide() {
  TypeLoginCrypte l;
  ChaineVersLoginCrypte(l, "");
  return l;
}

TypeMotDePasseCrypte MotDePasseVide() {
  TypeMotDePasseCrypte m;
  ChaineVersMotDePasseCrypte(m, "");
  return m;
}

// Both directions must be encrypted, and a client without a Flux counts as not encrypted.
// `TraiterDemandeAuthentification` puts a connection in this state and `TraiterAnnulerLogin` takes
// it out; logins, streams and the grant of exclusive mode depend on it.
bool EntreesCryptees(const TypeClient& AClient) {
  return AClient.Flux && AClient.Flux->Infos.Format[EntreeEmission].Mode == ModeTrameCryptee &&
         AClient.Flux->Infos.Format[EntreeReception].Mode == ModeTrameCryptee;
}

// The clear length a block announces (0 for a block that breaks the layout).
// The name of a login result as the journal writes it.
std::string NomResultatLogin(int AResultat) {
  switch (AResultat) {
    case LoginOk: return "LoginOk";
    case UtilisateurDejaLogue: return "UtilisateurDejaLogue";
    case LoginDejaConnecte: return "LoginDejaConnecte";
    case MotDePasseIncorrect: return "MotDePasseIncorrect";
    case LoginInconnu: return "LoginInconnu";
    case GroupeInconnu: return "GroupeInconnu";
    case ConnexionInternetInterdite: return "ConnexionInternetInterdite";
    case ConnexionRefusee: return "ConnexionRefusee";
    case ConnexionPointNetRefusee: return "ConnexionPointNetRefusee";
    default: return std::to_string(AResultat);
  }
}

// No key is set here: the length comes from the layout of the block alone. Callers can thus drop a
// block of the wrong size before they try any key on it.
uint32_t LongueurClaireAnnoncee(const std::string& ABloc) {
  UniqueObjet<TClassCryptageClientServeur> c(Creer<TClassCryptageClientServeur>());
  c->SetGenreCryptage(Genre_Cryptage_AES);
  c->SetAction(Action_Decryptage);
  c->InitialiserFluxATraiter(reinterpret_cast<const uint8_t*>(ABloc.data()), static_cast<uint32_t>(ABloc.size()));
  return c->DimensionDuFluxResultat();
}

// Deciphers a block under a key text: the clear bytes, or false when the key or the block is wrong.
bool Dechiffrer(const std::string& ABloc, const std::string& ACle, std::string& AClair) {
  // A new cipher object is made for each attempt, so nothing of a failed key is carried over to
  // the next one.
  UniqueObjet<TClassCryptageClientServeur> c(Creer<TClassCryptageClientServeur>());
  c->SetGenreCryptage(Genre_Cryptage_AES);
  c->SetAction(Action_Decryptage);
  c->SetClef(ACle);
  return c->Decrypter(ABloc, AClair);
}

// The context entered for the time of one order or request.
class TEntreeContexte {
 public:
  // Contexts form a stack, so a request that starts while another is running gets its own and the
  // outer one comes back afterwards. The pop sits in the destructor so that an exception also
  // removes the context; copying is deleted because a copy would pop a second time.
  TEntreeContexte(std::vector<TypeContexteRequete>& APile, const TypeContexteRequete& AContexte) : FPile(APile) {
    FPile.push_back(AContexte);
  }
  ~TEntreeContexte() { FPile.pop_back(); }
  TEntreeContexte(const TEntreeContexte&) = delete;
  TEntreeContexte& operator=(const TEntreeContexte&) = delete;

 private:
  std::vector<TypeContexteRequete>& FPile;
};

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Creation, activation

TNvServeur::TNvServeur(IUtilisateursServeur& AUtilisateurs)
    : TObjetInterfacable(false),
      FUtilisateurs(AUtilisateurs),
      FBlackListage(Creer<TClassBlackListageClientServeur>()),
      FTcp(Creer<TCommunicationTcpServeur>()),
      FUdp(Creer<TCommunicationUdpServeur>()) {
  FBlackListage->DeclarerEvenement(EvenementConnexion, false, true, 25, 0);
  FBlackListage->DeclarerEvenement(EvenementIdentification, false, true, 100, 0);
  FBlackListage->DeclarerEvenement(EvenementAuthentification, false, true, 330, 25);
  FBlackListage->DeclarerEvenement(EvenementEchangeDonnees, false, true, 500, 0);
  // Both transports receive the same object, which `EnregistrerEvenement` also writes to, so TCP,
  // UDP and the handlers below share one record of events per address.
  FTcp->SetBlackListage(FBlackListage.get());
  FTcp->FGenreApplication = GP_Serveur;
  FUdp->SetBlackListage(FBlackListage.get());
  FUdp->FGenreApplication = GP_Serveur;
  using T = TNvServeur;
  // The handlers and the lambdas below hold a bare pointer to this component. The transports must
  // therefore not call them once it is gone, which is why the destructor deactivates both.
  FTcp->DefinirOrdreReseau(CM_DEMANDER_IDENTIFICATION, TypeTraitementOrdre::De(this, &T::TraiterDemandeIdentification));
  FTcp->DefinirOrdreReseau(CM_DEMANDER_AUTHENTIFICATION,
                           TypeTraitementOrdre::De(this, &T::TraiterDemandeAuthentification));
  FTcp->DefinirOrdreReseau(CM_DEMANDER_LOGIN, TypeTraitementOrdre::De(this, &T::TraiterDemandeLogin));
  FTcp->DefinirOrdreReseau(CM_ANNULER_LOGIN, TypeTraitementOrdre::De(this, &T::TraiterAnnulerLogin));
  FTcp->DefinirOrdreReseau(CM_ENVOYER_MESSAGE, TypeTraitementOrdre::De(this, &T::TraiterReceptionMessage));
  FTcp->DefinirOrdreReseau(CM_DEMANDER_STREAM, TypeTraitementOrdre::De(this, &T::TraiterDemandeStream));
  FTcp->DefinirOrdreReseau(CM_DEMANDER_STREAM_SUIVANT, TypeTraitementOrdre::De(this, &T::TraiterDemandeStreamSuivant));
  FTcp->DefinirOrdreReseau(CM_STREAM_BIEN_RECU, TypeTraitementOrdre::De(this, &T::TraiterStreamBienRecu));
  FTcp->DefinirOrdreReseau(CM_STREAM_PRET, TypeTraitementOrdre::De(this, &T::TraiterStreamPret));
  FTcp->DefinirOrdreReseau(CM_ENVOYER_STREAM, TypeTraitementOrdre::De(this, &T::TraiterEnvoiStream));
  FTcp->FSurSauverStream = [this](int32_t AIdent, TypeGenreStream AGenre) { TraiterSauverStream(AIdent, AGenre); };
  FTcp->DefinirOrdreReseau(CM_DEMANDER_MODE_EXCLUSIF, TypeTraitementOrdre::De(this, &T::TraiterDemandeModeExclusif));
  FTcp->DefinirOrdreReseau(CM_QUITTER_MODE_EXCLUSIF, TypeTraitementOrdre::De(this, &T::TraiterQuitterModeExclusif));
  FTcp->FExecuterOrdreReseau = [this](TCommunicationTcp*, const TypeAdresseSocket& AAdresse,
                                      const TypeInfosEchange& AInfos, const std::string& ANom, int32_t AAutorisations,
                                      const void* AParametre, uint32_t ATaille) {
    ExecuterOrdreReseau(AAdresse, AInfos, ANom, AAutorisations, AParametre, ATaille);
  };
  FTcp->FExecuterRequete = [this](TCommunicationTcp*, int32_t AIdent, uint32_t ARequete, uint32_t AValeur,
                                  const void* AParametre, uint32_t ATaille) {
    ExecuterRequeteIp(AIdent, ARequete, AValeur, AParametre, ATaille);
  };
  FTcp->FOnReceptionReponseOrdre = [this](const TypeInfosEchange&, const std::string&, const void* AParametre,
                                          uint32_t ATaille) {
    // An answer counts only while `EnvoyerOrdreReseauSynchrone` is waiting; one that comes later
    // is dropped. FReponseRecue is set after the bytes are stored and ends the wait.
    if (!FEnAttenteDeReponse) return;
    FBufferReponse.assign(static_cast<const char*>(AParametre), ATaille);
    FReponseRecue = true;
  };
  // What is kept under a connection number goes with the connection, so no proxy mask or pending
  // stream stays behind under a number that no longer has a client.
  FTcp->FSurDeconnexion = [this](TCommunicationTcp*, int32_t AIdent, int32_t) { OublierConnexion(AIdent); };
  FTcp->FSurDesactivation = [this](TCommunicationIp*) {
    FMasquesProxies.clear();
    FStreamsDemandes.clear();
    FStreamsEnReception.clear();
  };
}

TNvServeur::~TNvServeur() {
  if (FTcp->Actif()) FTcp->Desactiver(MDA_Aucun, true);
  if (FUdp->Actif()) FUdp->Desactiver(MDA_Aucun, true);
}

bool TNvServeur::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<ICommuniquantReseau>(this, iid, obj) ||
         TrouverInterface<IServeurClientsConnectes>(this, iid, obj) || TrouverInterface<IServeur>(this, iid, obj) ||
         TObjetInterfacable::ObtenirInterface(iid, obj);
}

// Starts UDP, when it is wanted, and then TCP; a transport already running is left alone. The
// result is all or nothing: if TCP does not start, UDP is stopped again, and an exception stops
// both before it goes on to the caller.
bool TNvServeur::Activer() {
  try {
    if (FServeurUdp && !FUdp->Actif() && !FUdp->Activer()) return false;
    if (!FTcp->Actif() && !FTcp->Activer()) {
      if (FUdp->Actif()) FUdp->Desactiver(MDA_Aucun, false);
      return false;
    }
    return true;
  } catch (...) {
    if (FUdp->Actif()) FUdp->Desactiver(MDA_Aucun, false);
    if (FTcp->Actif()) FTcp->Desactiver(MDA_Aucun, false);
    throw;
  }
}

void TNvServeur::SetNomApplication(const std::string& ANom) {
  FTcp->FNomApplication = TypeNomApplication(ANom);
  FUdp->FNomApplication = FTcp->FNomApplication;
}

void TNvServeur::Desactiver(TypeModeDeconnexionApplicatif AMotif) {
  if (FUdp->Actif()) FUdp->Desactiver(AMotif, false);
  if (FTcp->Actif()) FTcp->Desactiver(AMotif, false);
}

// ---------------------------------------------------------------------------------------------------
// Connections

int32_t TNvServeur::Expediteur(const TypeInfosEchange& AInfos) {
  // Finds the connection a message speaks for, or 0 when it may not speak for it. Suppose the
  // message is read on connection 7: ident 0 or 7 gives 7, and ident 12 is accepted only if client
  // 12 has 7 as its parent, that is, if it is relayed through 7.
  const int32_t direct = FTcp->IdentLectureCourante();
  if (direct == 0) return 0;
  const int32_t ident = AInfos.IdentConnexion == 0 ? direct : AInfos.IdentConnexion;
  // The search also makes the client found the current one. Callers rely on this: after a non-zero
  // result they call GetPointeurClientConnecte without searching again.
  if (!FTcp->TrouverClientConnecte(ident)) return 0;
  if (ident != direct && FTcp->GetPointeurClientConnecte().IdentConnexionParent != direct) return 0;
  return ident;
}

void TNvServeur::EnregistrerEvenement(const char* AEvenement, const TypeAdresseSocket& AAdresse, bool AEchec) {
  FBlackListage->EnregistrerResultatEvenement(AEvenement, TexteAdresseSocket(AAdresse), "", AEchec);
}

void TNvServeur::JournaliserRefus(const char* AFormat, const TypeAdresseSocket& AAdresse, const TypeLoginCrypte* ALogin,
                                  int AResultat) {
  // Without a handler nothing is formatted and no login is decoded.
  if (!FSurConnexionRefusee) return;
  const std::string adresse = TexteAdresseSocket(AAdresse);
  if (!ALogin) {
    FSurConnexionRefusee(FormaterMessage(AFormat, {adresse}));
    return;
  }
  const std::string login = LoginCrypteVersChaine(*ALogin);
  // The number of arguments must suit the format: the address alone without a login, login and
  // address when AResultat is negative, and the name of the result as a third one otherwise.
  FSurConnexionRefusee(AResultat < 0 ? FormaterMessage(AFormat, {login, adresse})
                                     : FormaterMessage(AFormat, {login, adresse, NomResultatLogin(AResultat)}));
}

bool TNvServeur::EstCandidatAutorise(const TypeUtilisateurServeur& AUtilisateur) {
  const bool integre = AUtilisateur.Genre == GU_SuperUtilisateur || AUtilisateur.Genre == GU_Invite;
  // Only the two built-in kinds of account are tested here. They are left out while their password
  // is empty, unless FConnexionSansMotDePasse allows it; an account of another kind passes without
  // the test.
  return FConnexionSansMotDePasse || !integre || !MotDePasseCrypteVersChaine(AUtilisateur.MotDePasse).empty();
}

// The client does not say who it is: its block is tried under the key built from each candidate
// account, and the account whose key opens it gives the identity. The kind of client decides which
// accounts are candidates, how the key is built and which fields are filled. The mask found in the
// block is kept for the later exchange of challenges.
TNvServeur::TypeIdentification TNvServeur::IdentifierClient(uint8_t AGenreClient, uint32_t AIdentProfil,
                                                            const void* ADonnees, uint32_t ATaille) {
  TypeIdentification r;
  r.Login = r.LoginEtendu = LoginVide();
  r.MotDePasse = r.MotDePasseEtendu = MotDePasseVide();
  const std::string bloc(static_cast<const char*>(ADonnees), ATaille);
  // Checked once before the loop, which would otherwise decipher a malformed block once for every
  // account. The result returned here holds no match.
  if (LongueurClaireAnnoncee(bloc) != sizeof(TypeMasqueCryptage)) return r;

  TypeUtilisateurServeur invite;
  const uint32_t numeroInvite = FUtilisateurs.NumeroInvite();
  const bool inviteLu = numeroInvite != 0 && FUtilisateurs.TryGet(numeroInvite, invite);
  const std::string loginInvite = inviteLu ? LoginCrypteVersChaine(invite.Login) : std::string();

  // One try: the first match records its identity, a second one ends the search.
  auto essayer = [&](const std::string& ACle, auto&& AEnregistrer) {
    std::string clair;
    // A wrong key normally ends here. The size is tested again on the real clear text because the
    // copy below reads as many bytes as the mask holds.
    if (!Dechiffrer(bloc, ACle, clair) || clair.size() != sizeof(TypeMasqueCryptage)) return;
    // The counter goes on to 2 although only the first match is recorded: that is how the result
    // tells one account found from an ambiguous block. With two matches the first identity is
    // still in r, so a caller must ask `Reussie` before using it.
    if (++r.NombreCorrespondances == 1) {
      std::memcpy(r.Masque.data(), clair.data(), r.Masque.size());
      AEnregistrer();
    }
  };
  auto candidats = [&](auto&& AChoisir, auto&& ACle, auto&& AEnregistrer) {
    for (uint32_t numero : FUtilisateurs.Numeros()) {
      // Two matches already settle the outcome, so the remaining accounts are not tried.
      if (r.NombreCorrespondances >= 2) return;
      TypeUtilisateurServeur u;
      // The guest is never a candidate in this loop; it takes part only through its login in the
      // keys of servers and relays. An account that disappears between Numeros and TryGet is
      // skipped.
      if (numero == numeroInvite || !FUtilisateurs.TryGet(numero, u) || !EstCandidatAutorise(u) || !AChoisir(numero, u))
        continue;
      essayer(ACle(u), [&] { AEnregistrer(u); });
    }
  };
  switch (AGenreClient) {
    case GP_Serveur:
    case GP_ServeurHttp: {
      const bool http = AGenreClient == GP_ServeurHttp;
      candidats(
          [&](uint32_t ANumero, const TypeUtilisateurServeur& U) {
            // An HTTP server that has a profile accepts only the administrators of that profile;
            // without a profile, and for the other kind of server, AdminPotentiel decides.
            return http && AIdentProfil != 0 ? FUtilisateurs.EstAdministrateurDuProfil(ANumero, AIdentProfil)
                                             : U.AdminPotentiel;
          },
          [&](const TypeUtilisateurServeur& U) {
            // The key joins the guest's login and the user's, so the block shows knowledge of
            // both.
            return ConstruireCleCryptage(loginInvite, LoginCrypteVersChaine(U.Login));
          },
          [&](const TypeUtilisateurServeur& U) {
            // The connection works under the guest's login and keeps the real user in the extended
            // fields, from which `ContexteDuClient` later takes the user. MotDePasse is left at
            // its "none" value, and the key for the challenge is built with it as such.
            if (inviteLu) r.Login = invite.Login;
            r.IdentUtilisateur = http ? invite.Ident : U.Ident;
            r.LoginEtendu = U.Login;
            r.MotDePasseEtendu = U.MotDePasse;
          });
      break;
    }
    case GP_Client:
    case GP_ServiceWeb:
      candidats([](uint32_t, const TypeUtilisateurServeur&) { return true; },
                [](const TypeUtilisateurServeur& U) {
                  // Here the key depends on the user's own login alone, and the extended fields
                  // stay at their "none" values.
                  return ConstruireCleCryptage(LoginCrypteVersChaine(U.Login), std::string());
                },
                [&](const TypeUtilisateurServeur& U) {
                  r.Login = U.Login;
                  r.MotDePasse = U.MotDePasse;
                  r.IdentUtilisateur = U.Ident;
                });
      break;
    case GP_Relais: {
      TypeUtilisateurServeur superviseur;
      const uint32_t numeroSuperviseur = FUtilisateurs.NumeroSuperviseur();
      // Both built-in accounts enter the relay's key: neither may have an empty password.
      if (!inviteLu || !EstCandidatAutorise(invite) || numeroSuperviseur == 0 ||
          !FUtilisateurs.TryGet(numeroSuperviseur, superviseur) || !EstCandidatAutorise(superviseur))
        break;
      // A relay has a single possible key, made from the two built-in logins, so there is one try
      // and no loop.
      essayer(ConstruireCleCryptage(loginInvite, LoginCrypteVersChaine(superviseur.Login)), [&] {
        r.Login = invite.Login;
        r.MotDePasse = invite.MotDePasse;
        r.IdentUtilisateur = invite.Ident;
        r.LoginEtendu = superviseur.Login;
        r.MotDePasseEtendu = superviseur.MotDePasse;
      });
      break;
    }
    // An unknown kind of client has no candidate; it ends with no match, like a block that no key
    // opens.
    default: break;
  }
  return r;
}

bool TNvServeur::TraiterDemandeIdentification(const TypeAdresseSocket& AAdresse, const TypeInfosEchange& AInfos,
                                              uint32_t, const void* ADonnees, uint32_t ATaille) {
  const int32_t ident = Expediteur(AInfos);
  // A message whose sender cannot be settled is counted against the address it came from and gets
  // no answer.
  if (ident == 0) {
    EnregistrerEvenement(EvenementIdentification, AAdresse, true);
    return true;
  }
  TypeClient& c = FTcp->GetPointeurClientConnecte();
  TypeIdentification r;
  // Past the limit of consecutive failures the block is not deciphered at all, and the client gets
  // the same refusal as for an unknown login. The counter is shared with
  // `TraiterDemandeAuthentification`, which raises it too.
  if (c.NbEchecsConnexionConsecutifs < NombreMaxEchecsIdentification) {
    r = IdentifierClient(c.GenreClient, c.IdentProfilServeur, ADonnees, ATaille);
  } else {
    r.Login = r.LoginEtendu = LoginVide();
    r.MotDePasse = r.MotDePasseEtendu = MotDePasseVide();
  }
  const bool reussie = r.Reussie();
  // An identity stays only as long as the last identification found it.
  c.Login = reussie ? r.Login : LoginVide();
  c.MotDePasse = reussie ? r.MotDePasse : MotDePasseVide();
  c.LoginEtendu = reussie ? r.LoginEtendu : LoginVide();
  c.MotDePasseEtendu = reussie ? r.MotDePasseEtendu : MotDePasseVide();
  c.GenreUtilisateur = 0;
  c.IdentUtilisateur = reussie ? r.IdentUtilisateur : 0;
  c.IdentEtendu = 0;
  c.Masque = reussie ? r.Masque : TypeMasqueCryptage{};
  if (!reussie && c.NbEchecsConnexionConsecutifs < NombreMaxEchecsIdentification) ++c.NbEchecsConnexionConsecutifs;
  // Both values are copied because c refers to the record that is written back just below; the
  // lines after it no longer read c.
  const bool direct = c.EstDirect();
  const TypeAdresseSocket adresse = c.Adresse;
  FTcp->ClientsConnectes()->ModifierArticleCourant();
  // Only a direct connection is recorded. A client behind a relay has no event or refusal noted
  // here, so its failures do not count against an address.
  if (direct) EnregistrerEvenement(EvenementIdentification, adresse, !reussie);
  if (direct && !reussie) JournaliserRefus(MsgIdentificationRefusee, adresse);
  if (reussie) {
    // The key is made from the four values just stored in c. `TraiterDemandeAuthentification`
    // rebuilds it from c, so the two calls must use the same fields in the same order, or no
    // client could get through.
    FTcp->RepondreIdentification(ident, 0, r.IdentUtilisateur, 0, LoginOk, !direct,
                                 CleCryptageIdentifiants(r.Login, r.MotDePasse, r.LoginEtendu, r.MotDePasseEtendu));
  } else {
    // A refusal carries a challenge under a key nobody can use: no identity stands behind it.
    FTcp->RepondreIdentification(ident, 0, 0, 0, LoginInconnu, false, TirerCleSession().VersChaine());
  }
  return true;
}

// Second step of the login: the client proves that it could read the challenge sent by
// `TraiterDemandeIdentification` and sets one of its own, which the server answers. On success
// both directions of the connection change to the session key; without this, `TraiterDemandeLogin`
// refuses.
bool TNvServeur::TraiterDemandeAuthentification(const TypeAdresseSocket& AAdresse, const TypeInfosEchange& AInfos,
                                                uint32_t, const void* ADonnees, uint32_t ATaille) {
  const int32_t ident = Expediteur(AInfos);
  if (ident == 0) {
    EnregistrerEvenement(EvenementIdentification, AAdresse, true);
    return true;
  }
  TypeClient& c = FTcp->GetPointeurClientConnecte();
  const bool direct = c.EstDirect();
  const std::string bloc(static_cast<const char*>(ADonnees), ATaille);
  // The 48 clear bytes are the client's proof, read from offset 0, and its own challenge, read
  // from offset 32, which leaves 16 bytes for the challenge. A block of another size is not
  // answered and does not raise the client's failure counter.
  if (LongueurClaireAnnoncee(bloc) != 48) {
    if (direct) EnregistrerEvenement(EvenementEchangeDonnees, c.Adresse, true);
    return true;
  }
  // A failed identification leaves neither an ident nor a login in the record; in that case
  // nothing is deciphered and the request is refused.
  const bool identifie = c.IdentUtilisateur != 0 || !LoginsCryptesEgaux(c.Login, LoginVide());
  std::string clair;
  bool accepte = false;
  if (identifie &&
      Dechiffrer(bloc, CleCryptageIdentifiants(c.Login, c.MotDePasse, c.LoginEtendu, c.MotDePasseEtendu), clair) &&
      clair.size() == 48) {
    TypeReponseChallenge preuve;
    std::memcpy(preuve.data(), clair.data(), preuve.size());
    // The proof must fit both the challenge held for this connection and the mask found at
    // identification, so it depends on the two steps together.
    accepte = VerifierChallenge(c.Challenge, c.Masque, preuve);
  }
  const TypeAdresseSocket adresse = c.Adresse;
  if (!accepte) {
    ++c.NbEchecsConnexionConsecutifs;
    FTcp->ClientsConnectes()->ModifierArticleCourant();
    if (direct) {
      EnregistrerEvenement(EvenementAuthentification, adresse, true);
      // The journal names the real user when there is one behind the guest, and the login of the
      // connection otherwise.
      const TypeLoginCrypte& login = LoginsCryptesEgaux(c.LoginEtendu, LoginVide()) ? c.Login : c.LoginEtendu;
      JournaliserRefus(MsgAuthentificationRefusee, adresse, &login);
    }
    TypeCleSession cle;
    FTcp->RepondreAuthentification(ident, MotDePasseIncorrect, TypeReponseChallenge{}, cle, false);
    return true;
  }
  TypeChallenge challengeClient;
  // Read only after clair was found to be 48 bytes long and the proof was accepted.
  std::memcpy(challengeClient.data(), clair.data() + 32, challengeClient.size());
  TypeReponseChallenge preuve;
  // The same mask serves in the other direction: the client can check that the server also holds
  // what identification established.
  MasquerChallenge(challengeClient, c.Masque, preuve);
  if (direct) EnregistrerEvenement(EvenementAuthentification, adresse, false);
  TypeCleSession cle;
  FTcp->RepondreAuthentification(ident, LoginOk, preuve, cle, !direct);
  // The client is looked up again after the answer, as the call may have removed it or changed the
  // table; c is not used from here on.
  if (!FTcp->TrouverClientConnecte(ident)) return false;
  TypeClient& apres = FTcp->GetPointeurClientConnecte();
  if (apres.Flux)
    for (TypeFormatFlux& f : apres.Flux->Infos.Format) {
      // Every format entry gets the same mode and key. `EntreesCryptees` looks at emission and
      // reception, and both have to pass.
      f.Mode = ModeTrameCryptee;
      f.Clef = cle;
    }
  FTcp->ClientsConnectes()->ModifierArticleCourant();
  return true;
}

bool TNvServeur::TraiterDemandeLogin(const TypeAdresseSocket&, const TypeInfosEchange& AInfos, uint32_t,
                                     const void* ADonnees, uint32_t ATaille) {
  // The request is 8 bytes: the profile in bytes 0 to 3, lowest byte first, and the demand in byte
  // 4; the last three are not read. Bytes 05 01 00 00 give profile 261.
  if (ATaille != 8) return true;
  const int32_t ident = Expediteur(AInfos);
  if (ident == 0) return true;
  const auto* d = static_cast<const uint8_t*>(ADonnees);
  const uint32_t profil = d[0] | d[1] << 8 | d[2] << 16 | static_cast<uint32_t>(d[3]) << 24;
  const uint8_t demande = d[4];
  TypeClient& c = FTcp->GetPointeurClientConnecte();
  // The variable s starts as a demand and becomes the decision. An automatic demand is first
  // treated as one for modification; demande keeps the original value, so that the group can still
  // lower it to consultation below.
  uint8_t s = demande == DemandeAutomatique ? static_cast<uint8_t>(DemandeModif) : demande;
  TypeResultatReponseLogin r = LoginOk;

  TypeUtilisateurServeur invite;
  const uint32_t numeroInvite = FUtilisateurs.NumeroInvite();
  const bool estInvite =
      numeroInvite != 0 && FUtilisateurs.TryGet(numeroInvite, invite) && LoginsCryptesEgaux(c.Login, invite.Login);
  // Each refusal ends the decision: nothing later turns it into a grant.
  [&] {
    // The lambda lets each refusal leave the decision at once while the common ending still runs.
    // Encryption comes first: it shows that authentication took place on this connection, so
    // without it no account is looked at.
    if (!EntreesCryptees(c)) {
      s = NonAutorise;
      r = ConnexionRefusee;
      return;
    }
    // Limits s to the demands the protocol knows, since the byte comes straight from the client
    // and could equally hold the value of a grant.
    if (s < DemandeModif || s > DemandeAutomatique) {
      s = NonAutorise;
      r = UtilisateurDejaLogue;
      return;
    }
    // The guest may ask only for restricted modification or guest access; with another demand it
    // is refused before its account is looked up.
    if (estInvite && s != DemandeModifRestreinte && s != DemandeInvite) {
      s = NonAutorise;
      r = MotDePasseIncorrect;
      if (c.EstDirect()) EnregistrerEvenement(EvenementIdentification, c.Adresse, true);
      return;
    }
    // An application that asks for guest access is judged on the real user in LoginEtendu; a
    // GP_Client, or another demand, is judged on the connection's own login.
    const uint32_t numero =
        FUtilisateurs.NumeroDeLogin(s == DemandeInvite && c.GenreClient != GP_Client ? c.LoginEtendu : c.Login);
    TypeUtilisateurServeur u;
    if (numero == 0 || !FUtilisateurs.TryGet(numero, u)) {
      s = NonAutorise;
      r = LoginInconnu;
      return;
    }
    if (s == DemandeInvite) {
      const bool application = c.GenreClient == GP_Serveur || c.GenreClient == GP_ServeurHttp ||
                               c.GenreClient == GP_Relais || c.GenreClient == GP_ServiceWeb;
      // Applications acting through the guest need a user who may administer, whatever the
      // connection's own login allows.
      if (application && !u.AdminPotentiel) {
        s = NonAutorise;
        r = GroupeInconnu;
        return;
      }
      if (estInvite) {
        if (application || c.GenreClient == GP_Client) {
          s = AutoriseModif;
        } else {
          s = NonAutorise;
          r = ConnexionRefusee;
        }
      }
      return;
    }
    TypeGenreAutorisation groupe = TypeGenreAutorisation::GA_Modif;
    if (profil == 0) {
      s = AutoriseModif;
    } else {
      // Fills groupe with the user's group in that profile. A user without one is refused,
      // whatever the demand.
      if (!FUtilisateurs.GroupePourProfil(numero, profil, groupe)) {
        s = NonAutorise;
        r = GroupeInconnu;
        return;
      }
      // The group adjusts the demand before it is judged. GA_Consult with an automatic demand
      // becomes DemandeConsult and is then granted as consultation; GA_Consult with an explicit
      // DemandeModif is refused a few lines below. GA_ModifRestreinte turns each demand into the
      // restricted one.
      if (groupe == TypeGenreAutorisation::GA_ModifRestreinte) s = DemandeModifRestreinte;
      if (groupe == TypeGenreAutorisation::GA_Consult && demande == DemandeAutomatique) s = DemandeConsult;
      if (s == DemandeModif) {
        if (groupe == TypeGenreAutorisation::GA_Consult) {
          s = NonAutorise;
          r = MotDePasseIncorrect;
          return;
        }
        s = AutoriseModif;
      }
    }
    if (s == DemandeModifRestreinte) {
      // The restricted access needs the application's check, which no handler gives here.
      s = NonAutorise;
      r = ConnexionRefusee;
    } else if (s == DemandeConsult) {
      // Consultation is open to three groups. GA_ModifRestreinte does not get here, as it was
      // changed to the restricted demand above; another group is refused with its own result.
      if (groupe == TypeGenreAutorisation::GA_Admin || groupe == TypeGenreAutorisation::GA_Modif ||
          groupe == TypeGenreAutorisation::GA_Consult) {
        s = AutoriseConsult;
      } else {
        s = NonAutorise;
        r = ResultatGroupeSansConsultation;
      }
    }
  }();
  // A refusal behind a relay is answered but not written to the journal.
  if (s == NonAutorise && c.EstDirect()) {
    const TypeLoginCrypte& login = LoginsCryptesEgaux(c.LoginEtendu, LoginVide()) ? c.Login : c.LoginEtendu;
    JournaliserRefus(MsgLoginRefuse, c.Adresse, &login, r);
  }
  c.Statut = s;
  c.BaseDejaDemandee = false;
  // At this point s can still be a demand, as when DemandeInvite comes from an account other than
  // the guest. No grant was given, so the connection loses its login.
  if (s >= DemandeModif) {
    c.Login = LoginVide();
  } else if (c.GenreClient == GP_Relais) {
    c.BaseDejaDemandee = true;
  }
  FTcp->ModifierPointeurClientConnecte(true);
  FTcp->RepondreLogin(ident, TypeReponseLogin{s, static_cast<uint8_t>(r)});
  return true;
}

bool TNvServeur::TraiterAnnulerLogin(const TypeAdresseSocket&, const TypeInfosEchange& AInfos, uint32_t, const void*,
                                     uint32_t ATaille) {
  // Cancelling undoes the three steps of the login: identity, status and encryption. As the
  // formats go back to compression without a key, a new demand for login is refused until
  // identification and authentication have been done again.
  if (ATaille != 0) return true;
  const int32_t ident = Expediteur(AInfos);
  if (ident == 0) return true;
  TypeClient& c = FTcp->GetPointeurClientConnecte();
  c.Login = c.LoginEtendu = LoginVide();
  c.MotDePasse = c.MotDePasseEtendu = MotDePasseVide();
  c.IdentUtilisateur = 0;
  c.Statut = NonAutorise;
  c.BaseDejaDemandee = false;
  if (c.Flux)
    for (TypeFormatFlux& f : c.Flux->Infos.Format) {
      f.Mode = ModeTrameCompressee;
      f.Clef = "";
    }
  // Proxy masks and pending streams belong to the user who leaves. Kept, they would serve the next
  // login on the same connection.
  OublierConnexion(ident);
  FTcp->ModifierPointeurClientConnecte(false);
  FTcp->FermerInfosStreamReception(ident);
  return true;
}

// ---------------------------------------------------------------------------------------------------
// Messages

void TNvServeur::EnvoyerMessage(int32_t ADest, const std::string& AMsg, uint8_t AGenre, uint32_t APrmCard) {
  // Value-initialised, so a field not set here goes out as zero and not as leftover memory.
  TypeMessageStr m{};
  m.Genre = AGenre;
  m.Destinataire = ADest;
  m.Heure = MaintenantLocal();
  m.Msg = AMsg;
  m.PrmCard1 = APrmCard;
  FTcp->EnvoyerMessage(AuClient(ADest), m);
}

bool TNvServeur::TraiterReceptionMessage(const TypeAdresseSocket&, const TypeInfosEchange& AInfos, uint32_t,
                                         const void* ADonnees, uint32_t ATaille) {
  // The exact size is required because the bytes are copied straight over the structure.
  if (ATaille != sizeof(TypeMessageStr)) return true;
  const int32_t ident = Expediteur(AInfos);
  if (ident == 0) return true;
  // A copy, not a reference: the table is walked and messages are sent below while this sender is
  // still needed.
  const TypeClient emetteur = FTcp->GetPointeurClientConnecte();
  if (!emetteur.EstLogue()) return true;
  TypeMessageStr m;
  std::memcpy(&m, ADonnees, sizeof m);
  // Only messages without a destination number are passed on; the addressee is then found by
  // login, on all the connections it has open.
  if (m.Destinataire != 0) return true;
  // The sender is the connection the message came on, whatever the message says.
  m.Emetteur = ident;
  m.UtilisateurEmet = emetteur.Login;
  const std::string dest = LoginCrypteVersChaine(m.UtilisateurDest);
  if (dest.empty()) return true;
  // Every connection of the addressee but the sender's own and those relayed through it; the other
  // clients behind the sender's relay are addressees like any other.
  std::vector<int32_t> destinataires;
  // The recipients are collected first and served afterwards, so that a send that changes the
  // table cannot disturb the walk.
  TXiClientConnecte* table = FTcp->ClientsConnectes();
  for (uint32_t numero : table->Numeros(TXiClientConnecte::IndexIdent)) {
    const TypeClient* c = table->Client(numero);
    // With sender 7, connection 7 and the clients whose parent is 7 are left out. With sender 12
    // behind relay 7, client 13 behind the same relay is still reached.
    if (c && c->EstLogue() && c->IdentConnexion != ident && c->IdentConnexionParent != ident &&
        LoginCrypteVersChaine(c->Login) == dest)
      destinataires.push_back(c->IdentConnexion);
  }
  for (int32_t d : destinataires) FTcp->EnvoyerMessage(AuClient(d), m);
  return true;
}

// ---------------------------------------------------------------------------------------------------
// Streams

bool TNvServeur::TraiterDemandeStream(const TypeAdresseSocket&, const TypeInfosEchange& AInfos, uint32_t,
                                      const void* ADonnees, uint32_t ATaille) {
  // The request is one byte, the kind of stream. Content is prepared only for a logged-in client
  // on an encrypted connection; each failure on the way, an exception included, ends in the same
  // refusal.
  if (ATaille != 1) return true;
  const int32_t ident = Expediteur(AInfos);
  if (ident == 0) return true;
  const auto genre = static_cast<TypeGenreStream>(*static_cast<const uint8_t*>(ADonnees));
  const TypeClient c = FTcp->GetPointeurClientConnecte();
  std::string contenu;
  bool pret = false;
  if (c.EstLogue() && EntreesCryptees(c) && FSurPreparerStream) {
    // The handler runs in the client's context, which is left at the end of this block, before the
    // content is compressed and sent.
    TEntreeContexte entree(FContextes, ContexteDuClient(c));
    try {
      pret = FSurPreparerStream(genre, *ContexteCourant(), contenu);
    } catch (const std::exception&) {
      pret = false;
    }
  }
  std::string compresse;
  if (pret) pret = CompresserFlux(contenu, compresse);
  TypeInfosStreamEmission infos;
  if (pret) {
    // The emission is opened only once the content is ready.
    FTcp->OuvrirInfosStreamEmission(ident);
    pret = FTcp->GetInfosStreamEmission(ident, infos) && infos.Stream;
  }
  if (!pret) {
    FTcp->RefuserStream(AuClient(ident), genre);
    return true;
  }
  // Emptied first, because a longer earlier content would otherwise leave its tail behind the new
  // one. The position then goes back to the start for reading.
  infos.Stream->SetSize(0);
  infos.Stream->WriteBuffer(compresse.data(), static_cast<int64_t>(compresse.size()));
  infos.Stream->SetPosition(0);
  // Sizes and positions count compressed bytes, here and in `TraiterDemandeStreamSuivant`. The
  // client is told of the stream last, when its pieces can already be asked for.
  infos.Taille = static_cast<uint32_t>(compresse.size());
  infos.NbRecu = 0;
  FTcp->SetInfosStreamEmission(ident, infos);
  FTcp->SignalerStreamPret(AuClient(ident), genre, static_cast<int32_t>(compresse.size()));
  return true;
}

bool TNvServeur::TraiterDemandeStreamSuivant(const TypeAdresseSocket&, const TypeInfosEchange& AInfos, uint32_t,
                                             const void* ADonnees, uint32_t ATaille) {
  if (ATaille != sizeof(TypeDemandeStreamSuivant)) return true;
  const int32_t ident = Expediteur(AInfos);
  if (ident == 0) return true;
  TypeDemandeStreamSuivant demande;
  std::memcpy(&demande, ADonnees, sizeof demande);
  TypeInfosStreamEmission infos;
  if (!FTcp->GetInfosStreamEmission(ident, infos) || !infos.Stream) return true;
  // The client chooses position and length, but one piece never exceeds the packet limit.
  const uint32_t longueur = std::min<uint32_t>(demande.Longueur, TaillePaquetsFluxMaxKo * 1024);
  FTcp->EnvoyerStreamSuivant(AuClient(ident), static_cast<TypeGenreStream>(demande.StreamDemande), *infos.Stream,
                             demande.PositionStream, longueur);
  // Added in 64 bits and then capped at the size of the stream. In 32 bits, position 4294967000
  // plus 1000 would wrap round to 704 and show almost nothing as received.
  infos.NbRecu = static_cast<uint32_t>(std::min<uint64_t>(uint64_t{demande.PositionStream} + longueur, infos.Taille));
  FTcp->SetInfosStreamEmission(ident, infos);
  return true;
}

bool TNvServeur::TraiterStreamBienRecu(const TypeAdresseSocket&, const TypeInfosEchange& AInfos, uint32_t, const void*,
                                       uint32_t ATaille) {
  if (ATaille != 1) return true;
  const int32_t ident = Expediteur(AInfos);
  if (ident != 0) FTcp->FermerInfosStreamEmission(ident);
  return true;
}

// Called when a connection closes and when its login is cancelled. A number that has no entry is
// simply passed over.
void TNvServeur::OublierConnexion(int32_t AIdent) {
  FMasquesProxies.erase(AIdent);
  FStreamsDemandes.erase(AIdent);
  FStreamsEnReception.erase(AIdent);
}

bool TNvServeur::PeutEnvoyerStream(const TypeClient& AClient, TypeGenreStream AGenre) const {
  // The upper bound on AGenre comes before the shift, which would be undefined for a kind of 32 or
  // more. FStreamsRecevables holds one bit per kind that this server takes.
  if (!FSurLireStream || AGenre > StreamInfosUtilisateur || (FStreamsRecevables & (1u << AGenre)) == 0 ||
      !AClient.EstLogue() || !EntreesCryptees(AClient))
    return false;
  switch (AGenre) {
    // Sending a whole base needs the right to modify and, at the same moment, exclusive mode.
    case StreamBase: return AClient.Statut == AutoriseModif && AClient.ModeExclusif;
    case StreamInfosUtilisateur: return true;
  }
  return false;
}

// Start of a reception. The server asks, `TraiterStreamPret` handles the client's offer, and
// `TraiterEnvoiStream` takes the pieces one after the other until the announced size is reached.
void TNvServeur::TraiterSauverStream(int32_t AIdent, TypeGenreStream AGenre) {
  if (!FTcp->TrouverClientConnecte(AIdent)) return;
  if (!PeutEnvoyerStream(FTcp->GetPointeurClientConnecte(), AGenre)) {
    FTcp->RefuserStream(AuClient(AIdent), AGenre);
    return;
  }
  // Noted before the question is sent, so that the offer that answers it finds its bit set.
  FStreamsDemandes[AIdent] |= static_cast<uint8_t>(1u << AGenre);
  FTcp->DemanderStream(AuClient(AIdent), AGenre);
}

void TNvServeur::RefuserStreamRecu(int32_t AIdent, TypeGenreStream AGenre) {
  // Ends a reception after a bad piece: the kind is forgotten, the stream closed and the sender
  // told. Later pieces then find no reception and are ignored.
  FStreamsEnReception.erase(AIdent);
  FTcp->FermerInfosStreamReception(AIdent);
  FTcp->RefuserStream(AuClient(AIdent), AGenre);
}

bool TNvServeur::TraiterStreamPret(const TypeAdresseSocket&, const TypeInfosEchange& AInfos, uint32_t,
                                   const void* ADonnees, uint32_t ATaille) {
  if (ATaille != sizeof(TypeInfosStream)) return true;
  const int32_t ident = Expediteur(AInfos);
  if (ident == 0) return true;
  TypeInfosStream offre;
  std::memcpy(&offre, ADonnees, sizeof offre);
  const auto genre = static_cast<TypeGenreStream>(offre.StreamDemande);
  // Only a stream the server asked, once, and while the connection may still send it.
  const auto demandes = FStreamsDemandes.find(ident);
  // A kind out of range gives 0, which makes demande false without an undefined shift.
  const uint8_t bit = genre <= StreamInfosUtilisateur ? static_cast<uint8_t>(1u << genre) : 0;
  const bool demande = bit != 0 && demandes != FStreamsDemandes.end() && (demandes->second & bit) != 0;
  // The demand is used up before the other tests, so an offer that is then refused cannot be
  // repeated; the server has to ask again.
  if (demande) demandes->second &= static_cast<uint8_t>(~bit);
  const TypeClient c = FTcp->GetPointeurClientConnecte();
  TypeInfosStreamReception infos;
  // Rights are tested again here, since exclusive mode or the login may have been lost after the
  // question. A connection has one reception at a time: a second offer is refused and the current
  // one goes on.
  bool pris = demande && offre.TailleStream > 0 && !FStreamsEnReception.contains(ident) && PeutEnvoyerStream(c, genre);
  if (pris) {
    FTcp->OuvrirInfosStreamReception(ident);
    pris = FTcp->GetInfosStreamReception(ident, infos) && infos.Stream;
  }
  if (!pris) {
    FTcp->RefuserStream(AuClient(ident), genre);
    return true;
  }
  // The size announced now is the limit that each later piece is measured against.
  infos.Taille = static_cast<uint32_t>(offre.TailleStream);
  infos.NbRecu = 0;
  FTcp->SetInfosStreamReception(ident, infos);
  FStreamsEnReception[ident] = genre;
  FTcp->DemanderStreamSuivant(AuClient(ident), genre, 0);
  return true;
}

bool TNvServeur::TraiterEnvoiStream(const TypeAdresseSocket&, const TypeInfosEchange& AInfos, uint32_t,
                                    const void* ADonnees, uint32_t ATaille) {
  const int32_t ident = Expediteur(AInfos);
  if (ident == 0) return true;
  const auto enCours = FStreamsEnReception.find(ident);
  TypeInfosStreamReception infos;
  // A piece without an open reception is dropped without an answer, unlike a malformed piece,
  // which ends the reception.
  if (enCours == FStreamsEnReception.end() || !FTcp->GetInfosStreamReception(ident, infos) || !infos.Stream)
    return true;
  // Copied, because the map entry is erased before the kind is used for the last time.
  const TypeGenreStream genre = enCours->second;
  const auto* octets = static_cast<const uint8_t*>(ADonnees);
  // A piece begins with the kind in one byte and its length in four bytes, lowest first; the data
  // start at byte 5. The length is read only when the envelope is complete.
  const uint32_t n = ATaille >= TailleEnveloppeStream ? LirePetitBoutiste<uint32_t>(octets + 1) : 0;
  // The stated length must be exactly what follows the envelope, and must not pass what is still
  // due. With 1000 bytes announced and 900 received, a piece of 150 is refused, as only 100
  // remain. NbRecu never exceeds Taille, so the subtraction cannot wrap.
  if (ATaille < TailleEnveloppeStream || octets[0] != genre || n == 0 || n != ATaille - TailleEnveloppeStream ||
      n > infos.Taille - infos.NbRecu) {
    RefuserStreamRecu(ident, genre);
    return true;
  }
  try {
    infos.Stream->WriteBuffer(octets + 5, n);
  } catch (const std::exception&) {
    RefuserStreamRecu(ident, genre);
    return true;
  }
  infos.NbRecu += n;
  FTcp->SetInfosStreamReception(ident, infos);
  if (infos.NbRecu < infos.Taille) {
    // The next piece is asked for only after this one is stored, so pieces arrive in order and can
    // simply be appended.
    FTcp->DemanderStreamSuivant(AuClient(ident), genre, infos.NbRecu);
    return true;
  }
  FTcp->SignalerStreamBienRecu(AuClient(ident), genre);
  // Unfolded from the reception stream itself, before the stream is released.
  std::string contenu;
  const bool deplie = DecompresserFlux(infos.Stream->Contenu(), contenu);
  FStreamsEnReception.erase(enCours);
  FTcp->FermerInfosStreamReception(ident);
  bool lu = false;
  // The client is looked up again, since it may have gone while the end of the stream was being
  // signalled; its content is then not read.
  if (deplie && FTcp->TrouverClientConnecte(ident)) {
    TEntreeContexte entree(FContextes, ContexteDuClient(FTcp->GetPointeurClientConnecte()));
    try {
      // The receiver works in the sender's context. An exception counts as content that could not
      // be read.
      lu = FSurLireStream && FSurLireStream(genre, *ContexteCourant(), contenu);
    } catch (const std::exception&) {
      lu = false;
    }
  }
  // A base that cannot be read leaves its sender's session (the base is read again from its file
  // by whoever served it).
  if (!lu && genre == StreamBase) DeconnecterClient(static_cast<uint32_t>(ident), MDA_DeconnexionParAdministrateur);
  return true;
}

// ---------------------------------------------------------------------------------------------------
// Exclusive mode

bool TNvServeur::TraiterDemandeModeExclusif(const TypeAdresseSocket&, const TypeInfosEchange& AInfos, uint32_t,
                                            const void* ADonnees, uint32_t ATaille) {
  if (ATaille != 1) return true;
  const int32_t ident = Expediteur(AInfos);
  if (ident == 0) return true;
  const TypeClient c = FTcp->GetPointeurClientConnecte();
  const uint8_t action = *static_cast<const uint8_t*>(ADonnees);
  bool accorde = false;
  // The action is checked against the last known value before it is cast to the enumeration. The
  // client gets an answer in both cases.
  if (c.Statut == AutoriseModif && EntreesCryptees(c) && action <= AE_FusionFichier)
    accorde = FTcp->AccorderModeExclusif(ident, static_cast<TypeActionExclusive>(action));
  else
    FTcp->FChangementsModeExclusifValides = false;
  FTcp->RepondreDemandeModeExclusif(AuClient(ident), accorde);
  return true;
}

bool TNvServeur::TraiterQuitterModeExclusif(const TypeAdresseSocket&, const TypeInfosEchange& AInfos, uint32_t,
                                            const void* ADonnees, uint32_t ATaille) {
  if (ATaille != 2) return true;
  const int32_t ident = Expediteur(AInfos);
  if (ident == 0) return true;
  // Read before the release, which may change the record. The answer tells the client whether it
  // held the mode; a client that did not hold it changes nothing.
  const bool detenteur = FTcp->GetPointeurClientConnecte().ModeExclusif;
  if (detenteur) FTcp->QuitterModeExclusif(ident, *static_cast<const uint8_t*>(ADonnees) != 0);
  FTcp->RepondreLiberationModeExclusif(AuClient(ident), detenteur);
  return true;
}

// ---------------------------------------------------------------------------------------------------
// Orders and requests

TypeContexteRequete TNvServeur::ContexteDuClient(const TypeClient& AClient) {
  // Takes a snapshot of the client for the length of one order or request. Later changes to its
  // record, even those made by the order itself, do not alter the context already entered.
  TypeContexteRequete x;
  x.IdentConnexion = AClient.IdentConnexion;
  x.Statut = AClient.Statut;
  x.GenreClient = AClient.GenreClient;
  x.ModeExclusif = AClient.ModeExclusif;
  TypeUtilisateurServeur invite;
  const uint32_t numeroInvite = FUtilisateurs.NumeroInvite();
  const bool estInvite = numeroInvite != 0 && FUtilisateurs.TryGet(numeroInvite, invite) &&
                         LoginsCryptesEgaux(AClient.Login, invite.Login);
  // The guest working for a real user runs as that user; anybody else as itself.
  const TypeLoginCrypte& login =
      estInvite && !LoginsCryptesEgaux(AClient.LoginEtendu, LoginVide()) ? AClient.LoginEtendu : AClient.Login;
  x.Login = login;
  x.NumeroUtilisateur = FUtilisateurs.NumeroDeLogin(login);
  TypeUtilisateurServeur u;
  // When the login matches no account, NumeroUtilisateur stays 0 and IdentUtilisateur keeps its
  // default.
  if (x.NumeroUtilisateur != 0 && FUtilisateurs.TryGet(x.NumeroUtilisateur, u)) x.IdentUtilisateur = u.Ident;
  return x;
}

void TNvServeur::NoterMasqueProxies(int32_t AIdentConnexion, const TGUID& AListe, uint32_t ABits) {
  // Bits add up over the calls: 0b001 followed by 0b100 leaves 0b101. Connection 0 stands for no
  // connection and is not noted.
  if (AIdentConnexion != 0) FMasquesProxies[AIdentConnexion][AListe] |= ABits;
}

uint32_t TNvServeur::MasqueProxies(int32_t AIdentConnexion, const TGUID& AListe) const {
  const auto c = FMasquesProxies.find(AIdentConnexion);
  // A connection or list never noted gives 0, a mask that shares no bit with any visibility, so
  // `AdmettreAppel` refuses.
  if (c == FMasquesProxies.end()) return 0;
  const auto l = c->second.find(AListe);
  return l == c->second.end() ? 0 : l->second;
}

void TNvServeur::AdmettreAppel(TOrdreInvocationService& AOrdre) {
  const TypeContexteRequete* contexte = ContexteCourant();
  IPtr<IProxyServiceInvocable> proxy = ProxyDeListeReseau(AOrdre.IdentifiantCible(), AOrdre.Service());
  // The two built-in services skip the test of the mask but still pass through the admission hook
  // below.
  const bool integre = AOrdre.Service() == ServiceBasePubliee || AOrdre.Service() == ServiceGestionProxies;
  // A call needs a current context and at least one bit in common between the proxy's visibility
  // and the mask noted for the connection. Visibility 0b010 against mask 0b101 gives 0 and is
  // refused.
  if (!integre &&
      (!contexte || (proxy->GetVisibilite() & MasqueProxies(contexte->IdentConnexion, AOrdre.IdentifiantCible())) == 0))
    throw EServiceInvocable(FormaterMessage(MsgServiceNonRecense, {AOrdre.Service().ToString()}));
  // The hook judges the single method, by its index. It is consulted only when it is set and a
  // context exists.
  if (FAdmissionAppelService && contexte &&
      !FAdmissionAppelService(*contexte, AOrdre.Service(), AOrdre.IndiceMethode()))
    throw Exception(FormaterMessage(MsgAppelServiceRefuse, {AOrdre.Service().ToString()}));
}

void TNvServeur::RepondreException(int32_t AIdent, const std::exception& AException) {
  // The exception travels as an order of its own, under that order's class name and not under the
  // name of the order that failed.
  UniqueObjet<TOrdreDeclencherException> ordre(Creer<TOrdreDeclencherException>(AException, nullptr));
  TMemoryStream sortie;
  Formatter(sortie)->SerialiserObjet(ordre.get(), TFSModeReponse::ClasseFormat());
  FTcp->RepondreOrdreReseau(AuClient(AIdent), TOrdreDeclencherException::ClasseStatique().Nom,
                            std::string(sortie.Contenu()));
}

void TNvServeur::EnvoyerReponse(int32_t AIdent, TOrdreReseau& AOrdre) {
  TMemoryStream sortie;
  IPtr<IBinaryFormatter> f = Formatter(sortie);
  // The serialisation context of the order's interlocutor is set before writing, as the formatter
  // needs it while it goes through the object.
  if (TInterlocuteur* i = AOrdre.Interlocuteur()) f->SetContexte(i->ContexteSerialisation().get());
  f->SerialiserObjet(&AOrdre, TFSModeReponse::ClasseFormat());
  FTcp->RepondreOrdreReseau(AuClient(AIdent), AOrdre.ClassType().Nom, std::string(sortie.Contenu()));
}

void TNvServeur::ExecuterOrdreReseau(const TypeAdresseSocket&, const TypeInfosEchange& AInfos,
                                     const std::string& ANomOrdre, int32_t, const void* AParametre, uint32_t ATaille) {
  if (AInfos.Genre != GE_Unique) return;
  const int32_t ident = AInfos.IdentConnexion;
  // An unknown connection has nobody to answer, so the order is dropped silently.
  if (!FTcp->TrouverClientConnecte(ident)) return;
  // A copy, because the order may disconnect or change this client while it runs.
  const TypeClient client = FTcp->GetPointeurClientConnecte();
  // True until the order itself can say otherwise: a failure before it has been read is then
  // reported and the sender does not wait in vain.
  bool reponseAttendue = true;
  try {
    if (!client.EstLogue()) throw Exception(MsgReponseForcee);
    // The announced name must belong to a known class before any byte of the order is read.
    if (!TSingletonMetaInfo::GetMetaInfoParNom(ANomOrdre)) throw Exception(MsgOrdreNonRetransmis);
    TStringStream flux(std::string_view(static_cast<const char*>(AParametre), ATaille));
    IPtr<IBinaryFormatter> f = Formatter(flux);
    TInterlocuteur* local = TGestionnaireInterlocuteurs::InterlocuteurLocalCourant();
    f->SetContexte(local->ContexteSerialisation().get());
    UniqueObjet<TOrdreReseau> ordre = LireOrdreReseau(f.get(), TFSModeRequete::ClasseFormat(), local);
    // The object read must be of the class announced, apart from case; otherwise the test of the
    // name above would have been made on something else.
    if (!MemeNom(ordre->ClassType().Nom, ANomOrdre))
      throw Exception(FormaterMessage(MsgNomOrdreDifferent, {ANomOrdre}));
    reponseAttendue = ordre->ReponseAttendue();
    // The sender's number comes from the transport and replaces whatever the order carried.
    ordre->SetIdentConnexion(static_cast<uint32_t>(ident));
    // Entered before the checks, since `AdmettreAppel` reads the current context. It is left
    // before the catch block runs, so an error is answered outside it.
    TEntreeContexte entree(FContextes, ContexteDuClient(client));
    if (auto* appel = ConversionDynamique<TOrdreInvocationService>(ordre.get())) AdmettreAppel(*appel);
    // The users base, whole or partial, holds the passwords: only to who may manage the server's users.
    if (ConversionDynamique<TCommandeRecupererBaseUtilisateurs>(ordre.get()))
      TDroitsServices::VerifierAction(ordre->ClassType().Nom, TypeDroitDe::DE_Gerer,
                                      TypeDroitQuoi::DQ_UtilisateursServeur);
    // Only a TRequeteReseau is framed by the start and end notices. The end is given on both
    // paths, by the catch and after normal execution, so each start has its end.
    const bool requete = ConversionDynamique<TRequeteReseau>(ordre.get()) != nullptr;
    if (requete) {
      NotifierDebutRequete();
      SignalerDebutRequete();
    }
    try {
      ordre->TraiterLocalement(ordre.get());
    } catch (...) {
      if (requete) {
        NotifierFinRequete();
        SignalerFinRequete();
      }
      throw;
    }
    if (requete) {
      NotifierFinRequete();
      SignalerFinRequete();
    }
    if (reponseAttendue) EnvoyerReponse(ident, *ordre);
  } catch (const std::exception& e) {
    // The error is sent before `GererExceptionServeur`, which may close the transports.
    if (reponseAttendue) RepondreException(ident, e);
    GererExceptionServeur(e, "DeserialiserEtGererOrdreReseau");
  }
}

void TNvServeur::ExecuterRequeteIp(int32_t AIdent, uint32_t ARequete, uint32_t AValeur, const void* AParametre,
                                   uint32_t ATaille) {
  if (!FTcp->TrouverClientConnecte(AIdent)) return;
  const TypeClient client = FTcp->GetPointeurClientConnecte();
  const char zero = 0;
  // Without a login or a handler the client still gets an answer, a single zero byte, and no
  // context is entered.
  if (!client.EstLogue() || !FExecuterRequete) {
    FTcp->RepondreRequete(AuClient(AIdent), std::string_view(&zero, 1));
    return;
  }
  TEntreeContexte entree(FContextes, ContexteDuClient(client));
  NotifierDebutRequete();
  SignalerDebutRequete();
  try {
    // The inner try gives the end notices before the exception reaches the outer one. That one
    // passes it on to the caller after `GererExceptionServeur`, whereas `ExecuterOrdreReseau`
    // answers it and stops it there.
    try {
      FExecuterRequete(AIdent, ARequete, AValeur, AParametre, ATaille);
    } catch (...) {
      NotifierFinRequete();
      SignalerFinRequete();
      throw;
    }
    NotifierFinRequete();
    SignalerFinRequete();
  } catch (const std::exception& e) {
    GererExceptionServeur(e, "ExecuterRequeteIp");
    throw;
  }
}

void TNvServeur::GererExceptionServeur(const std::exception& AException, const char* AOperation) {
  // varies: the exception caught is of any class
  if (!dynamic_cast<const EExceptionArretServeurNecessaire*>(&AException)) return;
  // Only the exception that calls for a stop reaches this point; other exceptions leave the server
  // running. The transports are closed before the event is written, and the journal is optional.
  if (FUdp->Actif()) FUdp->Desactiver(MDA_ArretFonctionServeur, true);
  if (FTcp->Actif()) FTcp->Desactiver(MDA_ArretFonctionServeur, true);
  if (IPtr<IJournauxEvenements> journaux = GetJournauxEvenements())
    journaux->AjouterEvenement(CategorieJournalBase, PrioriteAnomalie, "GestionExceptionArretServeur", AOperation, 1);
}

void TNvServeur::NotifierDebutRequete() {
  if (FSurDebutRequete) FSurDebutRequete();
}

void TNvServeur::NotifierFinRequete() {
  if (FSurFinRequete) FSurFinRequete();
}

// ---------------------------------------------------------------------------------------------------
// Sending orders (the network interlocutors)

IPtr<IResultat> TNvServeur::EnvoyerOrdreReseauAsynchrone(const TypeInfosEchange& aInfosEchange,
                                                         TOrdreReseau* aOrdreReseau, int32_t aAutorisationsSpeciales) {
  // Nothing is awaited: a null result means neither success nor failure, only that the order was
  // handed to the transport.
  if (!aOrdreReseau) return nullptr;
  TMemoryStream flux;
  IPtr<IBinaryFormatter> f = Formatter(flux);
  if (TInterlocuteur* i = aOrdreReseau->Interlocuteur()) f->SetContexte(i->ContexteSerialisation().get());
  f->SerialiserObjet(aOrdreReseau, TFSModeRequete::ClasseFormat());
  FTcp->EnvoyerOrdreReseau(aInfosEchange, aOrdreReseau->ClassType().Nom, aAutorisationsSpeciales,
                           std::string(flux.Contenu()));
  return nullptr;
}

IPtr<IResultat> TNvServeur::EnvoyerOrdreReseauSynchrone(const TypeInfosEchange& aInfosEchange,
                                                        TOrdreReseau* aOrdreReseau, int32_t aAutorisationsSpeciales) {
  if (!aOrdreReseau || !aOrdreReseau->ReponseAttendue()) return nullptr;
  // There is one buffer for the answer, and the wait below runs the event loop, which could lead
  // back here. A second wait inside the first is therefore refused with an error.
  if (FEnAttenteDeReponse) return IPtr<IResultat>(NouvelleErreur(MsgReentranceSynchrone));
  FEnAttenteDeReponse = true;
  FReponseRecue = false;
  FBufferReponse.clear();
  // Resets the waiting state on every way out, exceptions included; otherwise each later call
  // would be refused as reentrant. The stream and formatter below are declared after it, so they
  // are destroyed before the buffer is cleared.
  struct TFin {
    TNvServeur& S;
    ~TFin() {
      S.FEnAttenteDeReponse = false;
      S.FBufferReponse.clear();
    }
  } fin{*this};
  EnvoyerOrdreReseauAsynchrone(aInfosEchange, aOrdreReseau, aAutorisationsSpeciales);
  // The wait turns the event loop; it ends with the answer, the transport going down or the loop's end.
  while (!FReponseRecue && FTcp->Actif() && FTraiterUnMessage && FTraiterUnMessage()) {
  }
  // An empty answer is treated like none. Without FTraiterUnMessage the loop does not turn, so the
  // call ends here unless the answer came in during the send.
  if (!FReponseRecue || FBufferReponse.empty()) return IPtr<IResultat>(NouvelleErreur(MsgSansReponse));
  TStringStream flux(FBufferReponse);
  IPtr<IBinaryFormatter> f = Formatter(flux);
  if (TInterlocuteur* i = aOrdreReseau->Interlocuteur()) f->SetContexte(i->ContexteSerialisation().get());
  return LireReponseOrdreReseau(f.get(), *aOrdreReseau);
}

// ---------------------------------------------------------------------------------------------------
// IClientsConnectes

std::vector<TypeClientConnecte> TNvServeur::Clients() {
  std::vector<TypeClientConnecte> clients;
  TXiClientConnecte* table = FTcp->ClientsConnectes();
  for (uint32_t numero : table->Numeros(TXiClientConnecte::IndexIdent)) {
    const TypeClient* c = table->Client(numero);
    // A number may have lost its client since the list of numbers was taken.
    if (!c) continue;
    TypeClientConnecte x;
    x.Adresse = c->Adresse.Adresse;
    x.Port = c->Adresse.Port;
    x.GenreClient = static_cast<TypeGenreProcess>(c->GenreClient);
    x.Host = c->Host.AnsiVersChaine();
    x.IdentConnexion = static_cast<uint32_t>(c->IdentConnexion);
    x.IdentConnexionParent = static_cast<uint32_t>(c->IdentConnexionParent);
    x.Information = c->Information.AnsiVersChaine();
    clients.push_back(std::move(x));
  }
  return clients;
}

uint32_t TNvServeur::IdentConnexionCourante() {
  const TypeContexteRequete* c = ContexteCourant();
  // Outside an order, a request or a stream handler there is no context, and the result is 0.
  return c ? static_cast<uint32_t>(c->IdentConnexion) : 0;
}

void TNvServeur::DeconnecterClient(uint32_t AIdentConnexion, int32_t AModeDeconnexion) {
  FTcp->DeconnecterClient(static_cast<int32_t>(AIdentConnexion),
                          static_cast<TypeModeDeconnexionApplicatif>(AModeDeconnexion), MaintenantLocal());
}

bool TNvServeur::GetInfosClientConnecte(int32_t AIdentConnexion, TypeAdresseSocketIPv4& AAdresse) {
  TXiClientConnecte* table = FTcp->ClientsConnectes();
  // Numbers of 0 and below are not looked up. When no client is found, AAdresse is left untouched.
  const TypeClient* client = AIdentConnexion > 0 ? table->Client(table->NumeroDe(AIdentConnexion)) : nullptr;
  if (!client) return false;
  AAdresse = TypeAdresseSocketIPv4{};
  AAdresse.Famille = client->Adresse.Famille;
  AAdresse.Port = client->Adresse.Port;
  AAdresse.Adresse = client->Adresse.Adresse;
  return true;
}

void TNvServeur::SetIdentProfilServeurDeClientConnecte(int32_t AIdentConnexion, uint32_t AIdentProfil) {
  // The profile is what `IdentifierClient` compares for an HTTP server, so it takes effect only if
  // it is set before that client identifies itself. An unknown connection is ignored.
  TXiClientConnecte* table = FTcp->ClientsConnectes();
  if (TypeClient* client = AIdentConnexion > 0 ? table->Client(table->NumeroDe(AIdentConnexion)) : nullptr)
    client->IdentProfilServeur = AIdentProfil;
}

// ---------------------------------------------------------------------------------------------------
// TNvServeurDonnees

TNvServeurDonnees::TNvServeurDonnees(IUtilisateursServeur& AUtilisateurs) : TNvServeur(AUtilisateurs) {
  // The only kind accepted here is the user's own data. The bit for StreamBase is absent, so
  // `PeutEnvoyerStream` refuses a base even from the holder of exclusive mode.
  FStreamsRecevables = 1u << StreamInfosUtilisateur;
  FSurPreparerStream = [this](TypeGenreStream AGenre, const TypeContexteRequete& AContexte, std::string& AContenu) {
    return PreparerStream(AGenre, AContexte, AContenu);
  };
  FSurLireStream = [this](TypeGenreStream AGenre, const TypeContexteRequete& AContexte, const std::string& AContenu) {
    return LireStream(AGenre, AContexte, AContenu);
  };
}

bool TNvServeurDonnees::PreparerStream(TypeGenreStream AGenre, const TypeContexteRequete& AContexte,
                                       std::string& AContenu) {
  // The user whose file is written comes from the connection's stream record, not from the
  // request, so a client cannot name another user.
  TypeInfosStreamEmission utilisateur;
  if (!FNetBase || !Tcp().GetInfosStreamEmission(AContexte.IdentConnexion, utilisateur)) return false;
  TMemoryStream flux;
  if (AGenre == StreamBase)
    EcrireBaseDansFlux(*FNetBase, flux);
  else
    EcrireFichierUtilisateurDansFlux(flux, FNetBase->GetNomBase(), utilisateur.GenreUtilisateur,
                                     utilisateur.IdentUtilisateur);
  AContenu.assign(flux.Contenu());
  return true;
}

bool TNvServeurDonnees::LireStream(TypeGenreStream AGenre, const TypeContexteRequete& AContexte,
                                   const std::string& AContenu) {
  // The same rule holds for reading: the file goes to the user of the connection. Without a base,
  // or for another kind, the content is reported as not read.
  TypeInfosStreamReception utilisateur;
  if (AGenre != StreamInfosUtilisateur || !FNetBase ||
      !Tcp().GetInfosStreamReception(AContexte.IdentConnexion, utilisateur))
    return false;
  TStringStream flux(AContenu);
  return LireFichierUtilisateurDepuisFlux(flux, FNetBase->GetNomBase(), utilisateur.GenreUtilisateur,
                                          utilisateur.IdentUtilisateur);
}

void TNvServeurDonnees::SetNetBase(TNetBase* ANetBase) {
  // Setting the same base again must not touch the treatments in progress on it.
  if (ANetBase == FNetBase) return;
  // The treatments begun on the base let go are never ended through this component.
  std::replace(FTraitements.begin(), FTraitements.end(), FNetBase, static_cast<TNetBase*>(nullptr));
  FNetBase = ANetBase;
}

void TNvServeurDonnees::NotifierDebutRequete() {
  TNvServeur::NotifierDebutRequete();
  // One entry is pushed per request even when there is no base or it refuses the treatment; the
  // null keeps starts and ends in step. If base A is replaced by B during a request and a nested
  // one starts, the stack is null, B.
  FTraitements.push_back(FNetBase && FNetBase->CommencerTraitementServeur() ? FNetBase : nullptr);
}

void TNvServeurDonnees::NotifierFinRequete() {
  TNetBase* base = nullptr;
  if (!FTraitements.empty()) {
    // The entry, and not FNetBase, tells which base to end, as the base may have changed since the
    // start. It is removed before the call, so an exception does not leave it for the next
    // request.
    base = FTraitements.back();
    FTraitements.pop_back();
  }
  if (base) {
    try {
      base->TerminerTraitementServeur();
    } catch (...) {
      // The inherited end notice is given even when ending the treatment fails, so that the start
      // given by `NotifierDebutRequete` is always matched.
      TNvServeur::NotifierFinRequete();
      throw;
    }
  }
  TNvServeur::NotifierFinRequete();
}

}  // namespace nv
