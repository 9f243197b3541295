// The server component's connections: identification, authentication and login, their refusals
// journalled, and a login cancelled.
#include "serveur/composant_serveur.h"

#include <cstring>

#include "core/octets.h"
#include "kernel/identifiants_cryptes.h"
#include "net/transport/cryptage_client_serveur.h"
#include "net/transport/trames.h"
#include "serveur/internal/composant_serveur_aides.h"

namespace nv {

using internal::EntreesCryptees;

namespace {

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
    // A result with no case above is written as its number, so the journal line still tells which
    // one it was.
    default: return std::to_string(AResultat);
  }
}

// The clear length a block announces (0 for a block that breaks the layout).
uint32_t LongueurClaireAnnoncee(const std::string& ABloc) {
  // No key is set here: the length comes from the block's layout alone. The handlers compare it
  // with the one size they expect, so a malformed block is dropped before any deciphering, of
  // which an identification may need one per user.
  UniqueObjet<TClassCryptageClientServeur> c(Creer<TClassCryptageClientServeur>());
  c->SetGenreCryptage(Genre_Cryptage_AES);
  c->SetAction(Action_Decryptage);
  c->InitialiserFluxATraiter(reinterpret_cast<const uint8_t*>(ABloc.data()), static_cast<uint32_t>(ABloc.size()));
  return c->DimensionDuFluxResultat();
}

// Deciphers a block under a key text: the clear bytes, or false when the key or the block is wrong.
bool DechiffrerComposantServeurLogin(const std::string& ABloc, const std::string& ACle, std::string& AClair) {
  UniqueObjet<TClassCryptageClientServeur> c(Creer<TClassCryptageClientServeur>());
  c->SetGenreCryptage(Genre_Cryptage_AES);
  c->SetAction(Action_Decryptage);
  c->SetClef(ACle);
  // IdentifierClient relies on false for a wrong key: it tries key after key on the same block and
  // simply goes on to the next user.
  return c->Decrypter(ABloc, AClair);
}

// A login refused: no status, and its cause.
TypeReponseLogin RefusLogin(TypeResultatReponseLogin ACause) { return {NonAutorise, ACause}; }

// An invite request of AClient as AUtilisateur: an application's needs a potential administrator; the
// guest's own login gets modification for an application or a client, and is refused to anything else.
TypeReponseLogin DeciderDemandeInvite(const TypeClient& AClient, const TypeUtilisateurServeur& AUtilisateur,
                                      bool AEstInvite) {
  const bool application = AClient.GenreClient == GP_Serveur || AClient.GenreClient == GP_ServeurHttp ||
                           AClient.GenreClient == GP_Relais || AClient.GenreClient == GP_ServiceWeb;
  if (application && !AUtilisateur.AdminPotentiel) return RefusLogin(GroupeInconnu);
  // A user other than the guest gets the request code itself back as its status.
  // TraiterDemandeLogin takes a status from DemandeModif up as a request left standing and empties
  // Login for it.
  if (!AEstInvite) return {DemandeInvite, LoginOk};
  // Only the guest comes this far. An application has already passed the AdminPotentiel test
  // above, made on the real user that DeciderLogin looked up through LoginEtendu.
  if (application || AClient.GenreClient == GP_Client) return {AutoriseModif, LoginOk};
  return RefusLogin(ConnexionRefusee);
}

// A modification or consultation request AStatut (ADemande as sent) of a user whose group in the asked
// profile is AGroupe.
TypeReponseLogin DeciderSelonGroupe(uint8_t AStatut, uint8_t ADemande, TypeGenreAutorisation AGroupe) {
  // DeciderLogin has already turned DemandeAutomatique into DemandeModif in AStatut, so ADemande
  // is needed to tell the two apart. For the group GA_Consult, an automatic request comes in as
  // DemandeModif, is lowered to DemandeConsult and ends as AutoriseConsult; an explicit
  // DemandeModif is not lowered and is refused with MotDePasseIncorrect.
  uint8_t s = AStatut;
  // The group wins over what was asked: even a consultation request becomes a restricted one here,
  // and so ends in the refusal below.
  if (AGroupe == TypeGenreAutorisation::GA_ModifRestreinte) s = DemandeModifRestreinte;
  if (AGroupe == TypeGenreAutorisation::GA_Consult && ADemande == DemandeAutomatique) s = DemandeConsult;
  if (s == DemandeModif) {
    if (AGroupe == TypeGenreAutorisation::GA_Consult) return RefusLogin(MotDePasseIncorrect);
    return {AutoriseModif, LoginOk};
  }
  // The restricted access needs the application's check, which no handler gives here.
  if (s == DemandeModifRestreinte) return RefusLogin(ConnexionRefusee);
  if (s == DemandeConsult) {
    if (AGroupe == TypeGenreAutorisation::GA_Admin || AGroupe == TypeGenreAutorisation::GA_Modif ||
        AGroupe == TypeGenreAutorisation::GA_Consult)
      return {AutoriseConsult, LoginOk};
    return RefusLogin(ResultatGroupeSansConsultation);
  }
  return {s, LoginOk};
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Connections

int32_t TNvServeur::Expediteur(const TypeInfosEchange& AInfos) {
  // Gives the ident an exchange speaks for, or 0 when it may not speak for it. An IdentConnexion
  // of 0 means the connection being read; another ident is accepted only for a client whose parent
  // is that connection. Reading on 5, a message for 12 passes only if client 12 has
  // IdentConnexionParent 5. On success the client table stands on the sender, and the callers
  // count on it: they call GetPointeurClientConnecte without searching again.
  const int32_t direct = FTcp->IdentLectureCourante();
  if (direct == 0) return 0;
  const int32_t ident = AInfos.IdentConnexion == 0 ? direct : AInfos.IdentConnexion;
  if (!FTcp->TrouverClientConnecte(ident)) return 0;
  if (ident != direct && FTcp->GetPointeurClientConnecte().IdentConnexionParent != direct) return 0;
  return ident;
}

// With no sender there is no client record to take an address from, so the failure is recorded
// against the address the message came from.
int32_t TNvServeur::ExpediteurIdentification(const TypeAdresseSocket& AAdresse, const TypeInfosEchange& AInfos) {
  const int32_t ident = Expediteur(AInfos);
  if (ident == 0) EnregistrerEvenement(EvenementIdentification, AAdresse, true);
  return ident;
}

// Successes are recorded as well as failures, each under the address as text, with the event name
// keeping identification, authentication and data exchange apart.
void TNvServeur::EnregistrerEvenement(const char* AEvenement, const TypeAdresseSocket& AAdresse, bool AEchec) {
  FBlackListage->EnregistrerResultatEvenement(AEvenement, TexteAdresseSocket(AAdresse), "", AEchec);
}

// The arguments must suit the places in AFormat: the address alone without ALogin, login and
// address when AResultat is negative, and the result's name as a third one otherwise. With no
// handler set nothing is formatted.
void TNvServeur::JournaliserRefus(const char* AFormat, const TypeAdresseSocket& AAdresse, const TypeLoginCrypte* ALogin,
                                  int AResultat) {
  if (!FSurConnexionRefusee) return;
  const std::string adresse = TexteAdresseSocket(AAdresse);
  if (!ALogin) {
    FSurConnexionRefusee(FormaterMessage(AFormat, {adresse}));
    return;
  }
  const std::string login = LoginCrypteVersChaine(*ALogin);
  FSurConnexionRefusee(AResultat < 0 ? FormaterMessage(AFormat, {login, adresse})
                                     : FormaterMessage(AFormat, {login, adresse, NomResultatLogin(AResultat)}));
}

// The superuser and the guest are built-in accounts: with an empty password they are left out of
// every trial, unless FConnexionSansMotDePasse allows it. Other users are candidates whatever
// their password.
bool TNvServeur::EstCandidatAutorise(const TypeUtilisateurServeur& AUtilisateur) {
  const bool integre = AUtilisateur.Genre == GU_SuperUtilisateur || AUtilisateur.Genre == GU_Invite;
  return FConnexionSansMotDePasse || !integre || !MotDePasseCrypteVersChaine(AUtilisateur.MotDePasse).empty();
}

// Finds who sent the block by trying keys: the client names nobody, it enciphers a mask under a
// key made from logins, and the user whose key opens the block is the one. The kind of client
// decides which users are tried and how the key is built. Two users may open the same block, so
// the matches are counted up to 2 and the caller judges through Reussie().
TNvServeur::TypeIdentification TNvServeur::IdentifierClient(uint8_t AGenreClient, uint32_t AIdentProfil,
                                                            const void* ADonnees, uint32_t ATaille) {
  TypeIdentification r;
  r.Login = r.LoginEtendu = LoginCrypteDe("");
  r.MotDePasse = r.MotDePasseEtendu = MotDePasseCrypteDe("");
  const std::string bloc(static_cast<const char*>(ADonnees), ATaille);
  // Leaving here keeps NombreCorrespondances as it started and the four identity texts empty.
  if (LongueurClaireAnnoncee(bloc) != sizeof(TypeMasqueCryptage)) return r;

  TypeUtilisateurServeur invite;
  const uint32_t numeroInvite = FUtilisateurs.NumeroInvite();
  const bool inviteLu = numeroInvite != 0 && FUtilisateurs.TryGet(numeroInvite, invite);
  const std::string loginInvite = inviteLu ? LoginCrypteVersChaine(invite.Login) : std::string();

  // One try: the first match records its identity, a second one ends the search.
  auto essayer = [&](const std::string& ACle, auto&& AEnregistrer) {
    std::string clair;
    // The exact size is checked before the copy below, which takes as many bytes as the mask holds
    // whatever clair contains.
    if (!DechiffrerComposantServeurLogin(bloc, ACle, clair) || clair.size() != sizeof(TypeMasqueCryptage)) return;
    // The count goes up before the test, so a second match raises it to 2 without overwriting the
    // mask and identity of the first.
    if (++r.NombreCorrespondances == 1) {
      std::memcpy(r.Masque.data(), clair.data(), r.Masque.size());
      AEnregistrer();
    }
  };
  auto candidats = [&](auto&& AChoisir, auto&& ACle, auto&& AEnregistrer) {
    for (uint32_t numero : FUtilisateurs.Numeros()) {
      // Two matches already make the identity ambiguous, and further decipherings could not change
      // that.
      if (r.NombreCorrespondances >= 2) return;
      TypeUtilisateurServeur u;
      // The guest is never tried as a user of its own. It comes in only through loginInvite, as
      // one half of the key of a server or a relay.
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
            // A GP_ServeurHttp that named a profile must be opened by an administrator of that
            // very profile; with profile 0, or for a GP_Serveur, any potential administrator will
            // do.
            return http && AIdentProfil != 0 ? FUtilisateurs.EstAdministrateurDuProfil(ANumero, AIdentProfil)
                                             : U.AdminPotentiel;
          },
          [&](const TypeUtilisateurServeur& U) {
            return ConstruireCleCryptage(loginInvite, LoginCrypteVersChaine(U.Login));
          },
          [&](const TypeUtilisateurServeur& U) {
            // The connection works under the guest's login, with the administrator who opened the
            // block kept as the extended identity. MotDePasse stays empty, and since the key of
            // the next exchange is made from all four values, filling it here would change that
            // key.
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
                  // A plain client has no second login, so the key rests on the user's own, and
                  // the extended pair stays empty.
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
      // A relay has one possible key, so there is a single try instead of a walk through the
      // users.
      essayer(ConstruireCleCryptage(loginInvite, LoginCrypteVersChaine(superviseur.Login)), [&] {
        r.Login = invite.Login;
        r.MotDePasse = invite.MotDePasse;
        r.IdentUtilisateur = invite.Ident;
        r.LoginEtendu = superviseur.Login;
        r.MotDePasseEtendu = superviseur.MotDePasse;
      });
      break;
    }
    default: break;
  }
  return r;
}

// First step of a connection: finds the identity, stores it in the client record and answers.
// TraiterDemandeAuthentification later rebuilds its key from the stored values, so they must be
// those passed to RepondreIdentification.
bool TNvServeur::TraiterDemandeIdentification(const TypeAdresseSocket& AAdresse, const TypeInfosEchange& AInfos,
                                              uint32_t, const void* ADonnees, uint32_t ATaille) {
  const int32_t ident = ExpediteurIdentification(AAdresse, AInfos);
  if (ident == 0) return true;
  TypeClient& c = FTcp->GetPointeurClientConnecte();
  TypeIdentification r;
  // Once the consecutive failures reach the limit, the block is not even tried. The answer is then
  // the same refusal as for an unknown user, and the empty texts set here stand in for those
  // IdentifierClient would have given.
  if (c.NbEchecsConnexionConsecutifs < NombreMaxEchecsIdentification) {
    r = IdentifierClient(c.GenreClient, c.IdentProfilServeur, ADonnees, ATaille);
  } else {
    r.Login = r.LoginEtendu = LoginCrypteDe("");
    r.MotDePasse = r.MotDePasseEtendu = MotDePasseCrypteDe("");
  }
  const bool reussie = r.Reussie();
  // An identity stays only as long as the last identification found it.
  c.Login = reussie ? r.Login : LoginCrypteDe("");
  c.MotDePasse = reussie ? r.MotDePasse : MotDePasseCrypteDe("");
  c.LoginEtendu = reussie ? r.LoginEtendu : LoginCrypteDe("");
  c.MotDePasseEtendu = reussie ? r.MotDePasseEtendu : MotDePasseCrypteDe("");
  c.GenreUtilisateur = 0;
  c.IdentUtilisateur = reussie ? r.IdentUtilisateur : 0;
  c.IdentEtendu = 0;
  c.Masque = reussie ? r.Masque : TypeMasqueCryptage{};
  // The counter stops at the limit here. A success does not put it back to 0 in this method.
  if (!reussie && c.NbEchecsConnexionConsecutifs < NombreMaxEchecsIdentification) ++c.NbEchecsConnexionConsecutifs;
  // A relayed connection is not direct: its failures are neither recorded against an address nor
  // journalled, as the address would be shared with others behind the same relay.
  const bool direct = c.EstDirect();
  const TypeAdresseSocket adresse = c.Adresse;
  FTcp->ClientsConnectes()->ModifierArticleCourant();
  if (direct) EnregistrerEvenement(EvenementIdentification, adresse, !reussie);
  if (direct && !reussie) JournaliserRefus(MsgIdentificationRefusee, adresse);
  if (reussie) {
    FTcp->RepondreIdentification(ident, 0, r.IdentUtilisateur, 0, LoginOk, !direct,
                                 CleCryptageIdentifiants(r.Login, r.MotDePasse, r.LoginEtendu, r.MotDePasseEtendu));
  } else {
    // A refusal carries a challenge under a key nobody can use: no identity stands behind it.
    FTcp->RepondreIdentification(ident, 0, 0, 0, LoginInconnu, false, TirerCleSession().VersChaine());
  }
  return true;
}

// Second step: the client proves it holds the mask and the passwords, then the server proves the
// same in return and the frames become encrypted. The 48 clear bytes hold the client's proof from
// byte 0 and its own challenge from byte 32.
bool TNvServeur::TraiterDemandeAuthentification(const TypeAdresseSocket& AAdresse, const TypeInfosEchange& AInfos,
                                                uint32_t, const void* ADonnees, uint32_t ATaille) {
  const int32_t ident = ExpediteurIdentification(AAdresse, AInfos);
  if (ident == 0) return true;
  TypeClient& c = FTcp->GetPointeurClientConnecte();
  const bool direct = c.EstDirect();
  const std::string bloc(static_cast<const char*>(ADonnees), ATaille);
  if (LongueurClaireAnnoncee(bloc) != 48) {
    // A block of another size gets no answer at all, and does not count as a consecutive failure.
    if (direct) EnregistrerEvenement(EvenementEchangeDonnees, c.Adresse, true);
    return true;
  }
  // A failed identification or a cancelled login leaves both values empty, so authentication
  // cannot succeed before a new identification has.
  const bool identifie = c.IdentUtilisateur != 0 || !LoginsCryptesEgaux(c.Login, LoginCrypteDe(""));
  std::string clair;
  bool accepte = false;
  if (identifie &&
      DechiffrerComposantServeurLogin(
          bloc, CleCryptageIdentifiants(c.Login, c.MotDePasse, c.LoginEtendu, c.MotDePasseEtendu), clair) &&
      clair.size() == 48) {
    TypeReponseChallenge preuve;
    std::memcpy(preuve.data(), clair.data(), preuve.size());
    accepte = VerifierChallenge(c.Challenge, c.Masque, preuve);
  }
  const TypeAdresseSocket adresse = c.Adresse;
  if (!accepte) {
    // Unlike in the identification, nothing bounds this increment, so the counter may pass the
    // limit; the test there is a "less than", which holds for that too.
    ++c.NbEchecsConnexionConsecutifs;
    FTcp->ClientsConnectes()->ModifierArticleCourant();
    if (direct) {
      EnregistrerEvenement(EvenementAuthentification, adresse, true);
      // When a real user stands behind the guest, the journal names that user.
      const TypeLoginCrypte& login = LoginsCryptesEgaux(c.LoginEtendu, LoginCrypteDe("")) ? c.Login : c.LoginEtendu;
      JournaliserRefus(MsgAuthentificationRefusee, adresse, &login);
    }
    TypeCleSession cle;
    FTcp->RepondreAuthentification(ident, MotDePasseIncorrect, TypeReponseChallenge{}, cle, false);
    return true;
  }
  TypeChallenge challengeClient;
  std::memcpy(challengeClient.data(), clair.data() + 32, challengeClient.size());
  TypeReponseChallenge preuve;
  // Masking the client's challenge with the mask it sent is the server's own proof: only a side
  // that could open the identification block has that mask.
  MasquerChallenge(challengeClient, c.Masque, preuve);
  if (direct) EnregistrerEvenement(EvenementAuthentification, adresse, false);
  TypeCleSession cle;
  // The answer is handed over while the formats still have their former mode; they change to
  // encrypted frames only below.
  FTcp->RepondreAuthentification(ident, LoginOk, preuve, cle, !direct);
  // Sending may have ended the connection, so the record is searched again and c is no longer
  // used. False tells the caller that the client has gone.
  if (!FTcp->TrouverClientConnecte(ident)) return false;
  TypeClient& apres = FTcp->GetPointeurClientConnecte();
  if (apres.Flux)
    for (TypeFormatFlux& f : apres.Flux->Infos.Format) {
      f.Mode = ModeTrameCryptee;
      f.Clef = cle;
    }
  FTcp->ClientsConnectes()->ModifierArticleCourant();
  return true;
}

// Last step: decides the rights and stores them as the client's status before answering.
bool TNvServeur::TraiterDemandeLogin(const TypeAdresseSocket&, const TypeInfosEchange& AInfos, uint32_t,
                                     const void* ADonnees, uint32_t ATaille) {
  // Bytes 0 to 3 hold the profile, lowest byte first, and byte 4 the request; the last three are
  // not read. Another size is ignored without an answer.
  if (ATaille != 8) return true;
  const int32_t ident = Expediteur(AInfos);
  if (ident == 0) return true;
  const auto* d = static_cast<const uint8_t*>(ADonnees);
  // The bytes 01 02 00 00 give 1 + 2 * 256 = 513. The top byte is widened to unsigned before its
  // shift, since a value from 128 up would not fit a signed int.
  const uint32_t profil = d[0] | d[1] << 8 | d[2] << 16 | static_cast<uint32_t>(d[3]) << 24;
  TypeClient& c = FTcp->GetPointeurClientConnecte();
  const TypeReponseLogin reponse = DeciderLogin(c, profil, d[4]);
  const uint8_t s = reponse.Statut;
  if (s == NonAutorise && c.EstDirect()) {
    const TypeLoginCrypte& login = LoginsCryptesEgaux(c.LoginEtendu, LoginCrypteDe("")) ? c.Login : c.LoginEtendu;
    JournaliserRefus(MsgLoginRefuse, c.Adresse, &login, reponse.Resultat);
  }
  c.Statut = s;
  c.BaseDejaDemandee = false;
  if (s >= DemandeModif) {
    c.Login = LoginCrypteDe("");
  } else if (c.GenreClient == GP_Relais) {
    // For a relay whose status is below DemandeModif the base counts as already asked for.
    c.BaseDejaDemandee = true;
  }
  FTcp->ModifierPointeurClientConnecte(true);
  FTcp->RepondreLogin(ident, reponse);
  return true;
}

// Goes from the cheapest refusal to the group of the profile, and the order matters: encryption
// first, then the range of the request, then the guest, then the user.
TypeReponseLogin TNvServeur::DeciderLogin(const TypeClient& AClient, uint32_t AProfil, uint8_t ADemande) {
  const uint8_t s = ADemande == DemandeAutomatique ? static_cast<uint8_t>(DemandeModif) : ADemande;
  if (!EntreesCryptees(AClient)) return RefusLogin(ConnexionRefusee);
  if (s < DemandeModif || s > DemandeAutomatique) return RefusLogin(UtilisateurDejaLogue);
  TypeUtilisateurServeur invite;
  const uint32_t numeroInvite = FUtilisateurs.NumeroInvite();
  const bool estInvite = numeroInvite != 0 && FUtilisateurs.TryGet(numeroInvite, invite) &&
                         LoginsCryptesEgaux(AClient.Login, invite.Login);
  // The guest may only ask for restricted modification or as an invite. Anything else from a
  // direct connection is also recorded as a failed identification.
  if (estInvite && s != DemandeModifRestreinte && s != DemandeInvite) {
    if (AClient.EstDirect()) EnregistrerEvenement(EvenementIdentification, AClient.Adresse, true);
    return RefusLogin(MotDePasseIncorrect);
  }
  // An application identified by IdentifierClient has the guest in Login and the administrator in
  // LoginEtendu. For its invite request the administrator is therefore looked up, while estInvite
  // is still true from Login: with AdminPotentiel set, a GP_Serveur ends with AutoriseModif.
  const uint32_t numero = FUtilisateurs.NumeroDeLogin(
      s == DemandeInvite && AClient.GenreClient != GP_Client ? AClient.LoginEtendu : AClient.Login);
  TypeUtilisateurServeur u;
  if (numero == 0 || !FUtilisateurs.TryGet(numero, u)) return RefusLogin(LoginInconnu);
  if (s == DemandeInvite) return DeciderDemandeInvite(AClient, u, estInvite);
  if (AProfil == 0) return {AutoriseModif, LoginOk};
  TypeGenreAutorisation groupe = TypeGenreAutorisation::GA_Modif;
  if (!FUtilisateurs.GroupePourProfil(numero, AProfil, groupe)) return RefusLogin(GroupeInconnu);
  return DeciderSelonGroupe(s, ADemande, groupe);
}

// Takes the connection back to before its identification without closing it, and sends no answer.
bool TNvServeur::TraiterAnnulerLogin(const TypeAdresseSocket&, const TypeInfosEchange& AInfos, uint32_t, const void*,
                                     uint32_t ATaille) {
  if (ATaille != 0) return true;
  const int32_t ident = Expediteur(AInfos);
  if (ident == 0) return true;
  TypeClient& c = FTcp->GetPointeurClientConnecte();
  c.Login = c.LoginEtendu = LoginCrypteDe("");
  c.MotDePasse = c.MotDePasseEtendu = MotDePasseCrypteDe("");
  c.IdentUtilisateur = 0;
  c.Statut = NonAutorise;
  c.BaseDejaDemandee = false;
  // The frames go back to compressed with no key, undoing what a successful authentication set up.
  if (c.Flux)
    for (TypeFormatFlux& f : c.Flux->Infos.Format) {
      f.Mode = ModeTrameCompressee;
      f.Clef = "";
    }
  OublierConnexion(ident);
  FTcp->ModifierPointeurClientConnecte(false);
  FTcp->FermerInfosStreamReception(ident);
  return true;
}

}  // namespace nv
