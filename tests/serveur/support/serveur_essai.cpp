// Doubles of the server component's tests.
#include "serveur/support/serveur_essai.h"

#include <cctype>
#include <cstring>

#include <gtest/gtest.h>

#include "core/octets.h"
#include "kernel/identifiants_cryptes.h"
#include "net/transport/codes_ordres.h"
#include "net/transport/cryptage_client_serveur.h"
#include "net/transport/support/transport_essai.h"
#include "serveur/services_integres.h"

namespace nv::test {

namespace {

// Each call builds its own cipher object, so no key or state passes from one message to the next.
// The kind, action and key are set before Crypter is called. A failure is recorded as a test
// failure that doesn't stop the test, and bloc is returned as it stands.
std::string Chiffrer(std::string_view AClair, const std::string& ACle) {
  UniqueObjet<TClassCryptageClientServeur> c(Creer<TClassCryptageClientServeur>());
  c->SetGenreCryptage(Genre_Cryptage_AES);
  c->SetAction(Action_Cryptage);
  c->SetClef(ACle);
  std::string bloc;
  EXPECT_TRUE(c->Crypter(AClair, bloc));
  return bloc;
}

// The mirror of Chiffrer, except that a failure is answered to the caller and not recorded:
// IdentifierAvec turns it into ChallengeLu = false, Authentifier into 0xFE.
bool Dechiffrer(std::string_view ABloc, const std::string& ACle, std::string& AClair) {
  UniqueObjet<TClassCryptageClientServeur> c(Creer<TClassCryptageClientServeur>());
  c->SetGenreCryptage(Genre_Cryptage_AES);
  c->SetAction(Action_Decryptage);
  c->SetClef(ACle);
  return c->Decrypter(ABloc, AClair);
}

// Identifiers as the users base keeps them: upper-cased (a login trimmed too).
std::string Forme(std::string ATexte) {
  // toupper is undefined for negative values, which a signed char gives for bytes above 127, hence
  // the passage through unsigned char.
  for (char& c : ATexte) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return ATexte;
}

// Reads the client's four fields at the moment of the call, so they must be filled before
// IdentifierAvec or Authentifier runs; a field changed between the two would give another key.
std::string CleQuatre(const TClientEssai& C) {
  return ConstruireCleCryptage(Forme(C.Login), Forme(C.MotDePasse), Forme(C.LoginEtendu), Forme(C.MotDePasseEtendu));
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// TUtilisateursEssai

uint32_t TUtilisateursEssai::Ajouter(const std::string& ALogin, const std::string& AMotDePasse,
                                     TypeGenreUtilisateur AGenre, bool AAdmin) {
  TUtilisateur u;
  // Computed before the insertion: the first user gets ident 101 and number 1, which IdentEnNumero
  // relies on when it subtracts 100.
  u.Donnees.Ident = 101 + static_cast<uint32_t>(FUtilisateurs.size());
  u.Donnees.Genre = AGenre;
  ChaineVersLoginCrypte(u.Donnees.Login, ALogin);
  ChaineVersMotDePasseCrypte(u.Donnees.MotDePasse, AMotDePasse);
  u.Donnees.AdminPotentiel = AAdmin || AGenre == GU_SuperUtilisateur;
  FUtilisateurs.push_back(u);
  // The size after the insertion is the user's number, counted from 1, which leaves 0 free to mean
  // "none".
  const auto numero = static_cast<uint32_t>(FUtilisateurs.size());
  // The first guest and the first super-user keep their place; adding another of the same kind
  // doesn't replace them.
  if (AGenre == GU_Invite && FNumeroInvite == 0) FNumeroInvite = numero;
  if (AGenre == GU_SuperUtilisateur && FNumeroSuperviseur == 0) FNumeroSuperviseur = numero;
  return numero;
}

std::vector<uint32_t> TUtilisateursEssai::Numeros() {
  std::vector<uint32_t> n;
  for (uint32_t i = 1; i <= FUtilisateurs.size(); ++i) n.push_back(i);
  return n;
}

// With three users, numbers 1 to 3 are answered from indexes 0 to 2. For 0 or 4 the answer is
// false and AUtilisateur keeps its value.
bool TUtilisateursEssai::TryGet(uint32_t ANumero, TypeUtilisateurServeur& AUtilisateur) {
  if (ANumero == 0 || ANumero > FUtilisateurs.size()) return false;
  AUtilisateur = FUtilisateurs[ANumero - 1].Donnees;
  return true;
}

// Compares logins in their enciphered form and answers the first match, so of two users with equal
// logins the earlier one is found; 0 when none matches.
uint32_t TUtilisateursEssai::NumeroDeLogin(const TypeLoginCrypte& ALogin) {
  for (uint32_t i = 0; i < FUtilisateurs.size(); ++i)
    if (LoginsCryptesEgaux(FUtilisateurs[i].Donnees.Login, ALogin)) return i + 1;
  return 0;
}

// An unknown user and a user without a group on that profile both answer false, and AGenre is then
// left untouched.
bool TUtilisateursEssai::GroupePourProfil(uint32_t ANumero, uint32_t AProfil, TypeGenreAutorisation& AGenre) {
  if (ANumero == 0 || ANumero > FUtilisateurs.size()) return false;
  const auto& g = FUtilisateurs[ANumero - 1].Groupes;
  const auto i = g.find(AProfil);
  if (i == g.end()) return false;
  AGenre = i->second;
  return true;
}

bool TUtilisateursEssai::EstAdministrateurDuProfil(uint32_t ANumero, uint32_t AProfil) {
  TypeGenreAutorisation g;
  // g has no initial value; it is compared only when GroupePourProfil has filled it, so the order
  // of the two operands matters.
  return GroupePourProfil(ANumero, AProfil, g) && g == TypeGenreAutorisation::GA_Admin;
}

// ---------------------------------------------------------------------------------------------------
// TComposantEssai

TComposantEssai::TComposantEssai() : FServeur(Creer<TNvServeurDonnees>(FUtilisateurs)) {
  FServeur->Tcp().FDelaiArretImminentMs = 0;
  // Scores are kept, nobody is blacklisted.
  FServeur->BlackListage().FLimiteBlackListageIP = 0xFFFFFFFF;
  // A constructor can't hold a fatal assertion of the test library, so a refused activation is
  // recorded and the test goes on.
  EXPECT_TRUE(FServeur->Activer());
}

// Members are destroyed in reverse order of declaration: FServeur goes first, while the users and
// the cipher installation declared before it still exist.
TComposantEssai::~TComposantEssai() = default;

void TComposantEssai::Connecter(TClientEssai& AClient, TypeGenreProcess AGenre) {
  TCommunicationTcpServeur& tcp = FServeur->Tcp();
  // Read before the connection is made, because it is the ident that connection is expected to
  // take; the assertion below checks it.
  AClient.Ident = tcp.ProchainIdent();
  AClient.Socket.FServeur = &tcp;
  tcp.ConnexionSocket(&AClient.Socket);
  // The search also sets the current row, which the next two lines modify. A failure leaves
  // Connecter only, not the calling test.
  ASSERT_TRUE(tcp.TrouverClientConnecte(AClient.Ident));
  tcp.GetPointeurClientConnecte().GenreClient = AGenre;
  tcp.ClientsConnectes()->ModifierArticleCourant();
  // Drops what the server sent on connection, so that the next reading starts with the answer to
  // the test's first order.
  Recus(AClient);
}

void TComposantEssai::Envoyer(TClientEssai& AClient, uint32_t ACode, std::string_view ADonnees, uint8_t AGenre) {
  const std::string claire = TrameCompressee(ChargeOrdre(ACode, 0, AGenre, ADonnees));
  // The key alone decides the form: orders travel in clear until Authentifier fills CleSession,
  // and enciphered from then on. The bytes are queued on the socket first, then the server is told
  // to read them.
  AClient.Socket.FEntrant.append(AClient.CleSession.empty() ? claire : TrameCryptee(claire, AClient.CleSession));
  FServeur->Tcp().LectureSocket(&AClient.Socket);
}

// The function given to the link holds this component and AClient by reference, so both must
// outlive the link.
IPtr<TLienClient> TComposantEssai::Lien(TClientEssai& AClient) {
  return IPtr<TLienClient>(
      Creer<TLienClient>([this, &AClient](const TypeInfosEchange&, const std::string& ANom, int32_t AAutorisations,
                                          const std::string& ARequete, bool) {
        Envoyer(AClient, CM_ENVOYER_OrdreReseau, DonneesOrdreReseau(0, GE_Unique, ANom, AAutorisations, ARequete),
                GE_Unique);
        // Stays empty when no readable reply came; if several came, the last one is kept. An order
        // with another code, or a reply that can't be read, goes to Autres.
        std::string reponse;
        for (const TOrdreEmis& o : Recus(AClient)) {
          TypeOrdreReseauLu lu;
          if (o.Code == CM_REPONDRE_OrdreReseau &&
              LireReponseOrdreReseauTcp(o.Donnees.data(), static_cast<uint32_t>(o.Donnees.size()), lu))
            reponse = std::string(lu.Buffer);
          else
            AClient.Autres.push_back(o);
        }
        return reponse;
      }));
}

// FEnvoye keeps all that was sent and Lu marks the part already read: with 120 bytes sent and Lu
// at 80, the last 40 are decoded and Lu becomes 120. The whole slice is read under the current
// CleSession, so answers must be collected before that key changes.
std::vector<TOrdreEmis> TComposantEssai::Recus(TClientEssai& AClient) {
  const std::string nouveaux = AClient.Socket.FEnvoye.substr(AClient.Lu);
  AClient.Lu = AClient.Socket.FEnvoye.size();
  return OrdresEmis(nouveaux, AClient.CleSession);
}

std::string TComposantEssai::ChallengeChiffre(TClientEssai& AClient, const std::string& APremier,
                                              const std::string& ASecond) {
  // A fixed mask makes runs repeatable: the bytes start 11, 48, 85 and wrap at 256, so 270 at i =
  // 7 would be kept as 14. It stays in the client because Authentifier needs the same mask for its
  // proof.
  for (size_t i = 0; i < AClient.Masque.size(); ++i) AClient.Masque[i] = static_cast<uint8_t>(37 * i + 11);
  return Chiffrer(std::string_view(reinterpret_cast<const char*>(AClient.Masque.data()), AClient.Masque.size()),
                  ConstruireCleCryptage(Forme(APremier), Forme(ASecond)));
}

// Answers the result of the first reply long enough to hold its fixed part. The rest of that reply
// is deciphered under the four-part key, not the two-part key of the request, so the client's
// fields must be set before the call.
uint8_t TComposantEssai::IdentifierAvec(TClientEssai& AClient, const std::string& AChallengeChiffre) {
  Envoyer(AClient, CM_DEMANDER_IDENTIFICATION, AChallengeChiffre);
  for (const TOrdreEmis& o : Recus(AClient)) {
    if (o.Code != CM_REPONDRE_IDENTIFICATION || o.Donnees.size() < sizeof(TypeParametresReponseIdentification))
      continue;
    TypeParametresReponseIdentification r;
    std::memcpy(&r, o.Donnees.data(), sizeof r);
    std::string clair;
    // The size is compared before the copy below, which fills the whole of ChallengeServeur.
    // Otherwise ChallengeLu is false and the former challenge stays.
    AClient.ChallengeLu = Dechiffrer(std::string_view(o.Donnees).substr(sizeof r), CleQuatre(AClient), clair) &&
                          clair.size() == AClient.ChallengeServeur.size();
    if (AClient.ChallengeLu) std::memcpy(AClient.ChallengeServeur.data(), clair.data(), clair.size());
    return r.Resultat;
  }
  return 0xFF;
}

TypeResultatReponseLogin TComposantEssai::Identifier(TClientEssai& AClient, const std::string& ALogin,
                                                     const std::string& AMotDePasse) {
  // Stored before the request because IdentifierAvec builds the four-part key from these fields to
  // read the answer.
  AClient.Login = ALogin;
  AClient.MotDePasse = AMotDePasse;
  return static_cast<TypeResultatReponseLogin>(IdentifierAvec(AClient, ChallengeChiffre(AClient, ALogin, "")));
}

// Needs the Masque and ChallengeServeur left by a successful identification, since the proof is
// made from both.
uint8_t TComposantEssai::Authentifier(TClientEssai& AClient) {
  TypeReponseChallenge preuve;
  MasquerChallenge(AClient.ChallengeServeur, AClient.Masque, preuve);
  std::string clair(reinterpret_cast<const char*>(preuve.data()), preuve.size());
  // Sixteen bytes, 200 to 215, follow the proof in the enciphered block.
  for (int i = 0; i < 16; ++i) clair.push_back(static_cast<char>(200 + i));
  Envoyer(AClient, CM_DEMANDER_AUTHENTIFICATION, Chiffrer(clair, CleQuatre(AClient)));
  for (const TOrdreEmis& o : Recus(AClient)) {
    if (o.Code != CM_REPONDRE_AUTHENTIFICATION || o.Donnees.size() < TailleMinReponseAuthentification) continue;
    TypeParametresReponseAuthentification r;
    std::memcpy(&r, o.Donnees.data(), sizeof r);
    // A refusal is answered at once, without looking for a session key.
    if (r.Resultat != LoginOk) return r.Resultat;
    std::string cle;
    // Only TailleCryptee bytes after the fixed part are deciphered. 0xFE tells an accepted answer
    // whose key can't be read from 0xFF, no answer at all.
    if (!Dechiffrer(std::string_view(o.Donnees).substr(sizeof r, r.TailleCryptee), CleQuatre(AClient), cle) ||
        cle.size() != sizeof(TypeCleSession))
      return 0xFE;
    TypeCleSession session;
    std::memcpy(&session, cle.data(), sizeof session);
    // Set only once the reply has been read: from here Envoyer enciphers and Recus deciphers with
    // this key.
    AClient.CleSession = session.VersChaine();
    return r.Resultat;
  }
  return 0xFF;
}

std::pair<uint8_t, uint8_t> TComposantEssai::DemanderLogin(TClientEssai& AClient, uint8_t AStatut, uint32_t AProfil) {
  // Bytes 0 to 3 hold the profile, lowest byte first, byte 4 the status, and the last three stay
  // zero. Profile 258 gives 2, 1, 0, 0.
  std::string d(8, '\0');
  for (int i = 0; i < 4; ++i) d[i] = static_cast<char>(AProfil >> (8 * i));
  d[4] = static_cast<char>(AStatut);
  Envoyer(AClient, CM_DEMANDER_LOGIN, d);
  for (const TOrdreEmis& o : Recus(AClient))
    if (o.Code == CM_REPONDRE_LOGIN && o.Donnees.size() == 2)
      return {static_cast<uint8_t>(o.Donnees[0]), static_cast<uint8_t>(o.Donnees[1])};
  return {0xFF, 0xFF};
}

// Uses the Login and MotDePasse already in AClient. A failed step is recorded but the next is
// still tried, so the first failure reported is the one to look at.
std::pair<uint8_t, uint8_t> TComposantEssai::Loguer(TClientEssai& AClient, uint8_t AStatut, uint32_t AProfil) {
  EXPECT_EQ(Identifier(AClient, AClient.Login, AClient.MotDePasse), LoginOk);
  EXPECT_EQ(Authentifier(AClient), LoginOk);
  return DemanderLogin(AClient, AStatut, AProfil);
}

std::pair<uint8_t, uint8_t> TComposantEssai::LoguerCommeInvite(TClientEssai& AClient, const std::string& ALoginEtendu,
                                                               const std::string& AMotDePasseEtendu) {
  // These fields are set before the identification since they enter the four-part key; MotDePasse
  // enters it too and keeps what the caller put there.
  AClient.Login = "INVITE";
  AClient.LoginEtendu = ALoginEtendu;
  AClient.MotDePasseEtendu = AMotDePasseEtendu;
  EXPECT_EQ(IdentifierAvec(AClient, ChallengeChiffre(AClient, "INVITE", ALoginEtendu)), LoginOk);
  EXPECT_EQ(Authentifier(AClient), LoginOk);
  return DemanderLogin(AClient, DemandeInvite);
}

// Answers a copy of the row, so a test must call again to see what the server changed since.
TypeClient TComposantEssai::Ligne(int32_t AIdent) {
  EXPECT_TRUE(FServeur->Tcp().TrouverClientConnecte(AIdent));
  return FServeur->Tcp().GetPointeurClientConnecte();
}

std::unique_ptr<TSessionClient> OuvrirSession(uint16_t APort, const std::string& ALogin, const std::string& AMotDePasse,
                                              uint8_t ADemande, uint32_t AProfil, uint8_t AStatutAttendu) {
  auto s = std::make_unique<TSessionClient>();
  std::string erreur;
  EXPECT_TRUE(s->Client.Connecter("127.0.0.1", APort, erreur)) << erreur;
  EXPECT_EQ(s->Client.Identifier(ALogin, AMotDePasse), LoginOk);
  EXPECT_EQ(s->Client.Authentifier(), LoginOk);
  EXPECT_EQ(s->Client.Loguer(ADemande, AProfil).Statut, AStatutAttendu);
  // Built on the client's link once logged in. Interlocuteur is declared after Client in
  // TSessionClient, so it is destroyed before the link it uses.
  s->Interlocuteur.reset(Creer<TInterlocuteurClientUnique>(IPtr<ICommuniquantReseau>(s->Client.Lien().get()), 0));
  ServiceDuProgramme<IServiceGestionProxies>(s->Interlocuteur.get())->TableauProxies(VisibiliteProduit);
  return s;
}

}  // namespace nv::test
