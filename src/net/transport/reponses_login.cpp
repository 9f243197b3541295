// The login, identification and authentication answers, the challenge routines and the key texts.
#include "net/transport/reponses_login.h"

#include <cstring>

#include "core/empreintes.h"
#include "kernel/identifiants_cryptes.h"
#include "net/transport/cryptage_client_serveur.h"

namespace nv {

namespace {

// Builds the two enciphered login answers, each a packed fixed record followed by a cipher block,
// and the challenges, proof blocks and key texts they need. Both builders encipher first through a
// cipher object made for that one call, so no cipher state passes between answers. The Preparer
// functions instead edit a finished record in place, overwriting one field at its offset and
// leaving the enciphered part untouched.
bool Crypter(const std::string& ACle, const void* AClair, size_t ATaille, std::string& ABloc) {
  UniqueObjet<TClassCryptageClientServeur> c(Creer<TClassCryptageClientServeur>());
  c->SetGenreCryptage(Genre_Cryptage_AES);
  c->SetClef(ACle);
  return c->Crypter(std::string_view(static_cast<const char*>(AClair), ATaille), ABloc);
}

template <class T>
void AjouterReponsesLogin(std::string& ADonnees, const T& AValeur) {
  // Copies the object's memory as it stands, so T must be a packed, trivially copyable record
  // whose layout is the wire's.
  ADonnees.append(reinterpret_cast<const char*>(&AValeur), sizeof AValeur);
}

// A random text of 60 characters other than AAutre.
TypeCleSession AutreCle(const TypeCleSession& AAutre) {
  // Draws again on a match, so the result differs from AAutre even in the rare case of an
  // identical draw.
  for (;;) {
    TypeCleSession c = TirerCleSession();
    if (!(c == AAutre)) return c;
  }
}

}  // namespace

TypeChallenge TirerChallenge() {
  TypeChallenge c;
  OctetsAleatoires(c.data(), c.size());
  return c;
}

TypeCleSession TirerCleSession() { return TypeCleSession(TCryptageInternet::GenererAleas(TailleCleSession)); }

void MasquerChallenge(const TypeChallenge& AChallenge, const TypeMasqueCryptage& AMasque,
                      TypeReponseChallenge& AReponse) {
  // The filler must come first: drawn after the loop, it would overwrite the challenge bytes.
  OctetsAleatoires(AReponse.data(), AReponse.size());
  // Mask byte 37 selects position 37 mod 32 = 5, as mask byte 5 does. For the block to pass
  // VerifierChallenge, mask bytes that share a position must carry equal challenge bytes.
  for (size_t i = 0; i < AChallenge.size(); ++i) AReponse[AMasque[i] % AReponse.size()] = AChallenge[i];
}

bool VerifierChallenge(const TypeChallenge& AChallenge, const TypeMasqueCryptage& AMasque,
                       const TypeReponseChallenge& AReponse) {
  for (size_t i = 0; i < AChallenge.size(); ++i)
    if (AReponse[AMasque[i] % AReponse.size()] != AChallenge[i]) return false;
  return true;
}

std::string ConstruireCleCryptage(const std::string& A1, const std::string& A2) {
  // The separator keeps the parts' boundary: "ab" with "c" and "a" with "bc" give different keys,
  // as long as no part holds a control character used here.
  return std::string(1, MarqueurCle) + A1 + SeparateurCle + A2 + MarqueurCle;
}

std::string ConstruireCleCryptage(const std::string& A1, const std::string& A2, const std::string& A3,
                                  const std::string& A4) {
  return std::string(1, MarqueurCle) + A1 + SeparateurCle + A2 + SeparateurCle + A3 + SeparateurCle + A4 + MarqueurCle;
}

std::string CleCryptageIdentifiants(const TypeLoginCrypte& ALogin, const TypeMotDePasseCrypte& AMotDePasse,
                                    const TypeLoginCrypte& ALoginEtendu,
                                    const TypeMotDePasseCrypte& AMotDePasseEtendu) {
  // The order of the four parts is part of the key: swapping two gives another text, and a peer's
  // key no longer matches.
  return ConstruireCleCryptage(LoginCrypteVersChaine(ALogin), MotDePasseCrypteVersChaine(AMotDePasse),
                               LoginCrypteVersChaine(ALoginEtendu), MotDePasseCrypteVersChaine(AMotDePasseEtendu));
}

bool ConstruireReponseIdentification(uint8_t AGenreUtilisateur, uint32_t AIdUtilisateur, uint32_t AIdEtendu,
                                     TypeResultatReponseLogin AResultat, const TypeLoginCrypte* ALogin,
                                     const TypeChallenge& AChallenge, const std::string& ACleCryptage,
                                     std::string& ADonnees) {
  // Emptied before the cipher runs, so a failure leaves no partial record; the key must not be the
  // same string object as ADonnees.
  ADonnees.clear();
  std::string bloc;
  if (!Crypter(ACleCryptage, AChallenge.data(), AChallenge.size(), bloc)) return false;
  TypeParametresReponseIdentification p;
  // Zeroes the reserved bytes too, so no leftover stack memory goes out, and leaves the login at
  // zero when ALogin is null.
  std::memset(static_cast<void*>(&p), 0, sizeof p);
  p.GenreUtilisateur = AGenreUtilisateur;
  p.IdUtilisateur = AIdUtilisateur;
  if (ALogin) p.LoginUtilisateur = *ALogin;
  p.IdEtendu = AIdEtendu;
  p.Resultat = AResultat;
  AjouterReponsesLogin(ADonnees, p);
  ADonnees += bloc;
  return true;
}

bool ConstruireReponseAuthentification(TypeResultatReponseLogin AResultat, const TypeReponseChallenge& AReponse,
                                       const TypeCleSession& ACleSession, bool ACleEnClair,
                                       const std::string& ACleAuthentification, std::string& ADonnees) {
  ADonnees.clear();
  std::string bloc;
  // Enciphers the whole short string, 122 bytes, not just its 60 characters.
  if (!Crypter(ACleAuthentification, &ACleSession, sizeof ACleSession, bloc)) return false;
  TypeParametresReponseAuthentification p;
  std::memset(static_cast<void*>(&p), 0, sizeof p);
  p.Resultat = AResultat;
  p.ReponseChallenge = AReponse;
  p.CleSessionEnClair = ACleEnClair ? ACleSession : AutreCle(ACleSession);
  // The block's real length, which tells the reader where the two closing zero bytes start.
  p.TailleCryptee = static_cast<uint32_t>(bloc.size());
  AjouterReponsesLogin(ADonnees, p);
  ADonnees += bloc;
  ADonnees.append(2, '\0');
  return true;
}

bool PreparerReponseIdentification(std::string& ADonnees, bool AEnvoyerLogin) {
  // Checked before the write below, which covers bytes 8 to 75 of the 82-byte fixed part.
  if (ADonnees.size() < sizeof(TypeParametresReponseIdentification)) return false;
  if (!AEnvoyerLogin) {
    TypeLoginCrypte vide;
    ChaineVersLoginCrypte(vide, "");
    std::memcpy(ADonnees.data() + offsetof(TypeParametresReponseIdentification, LoginUtilisateur), &vide, sizeof vide);
  }
  return true;
}

bool PreparerReponseAuthentification(std::string& ADonnees, bool ACleEnClair) {
  // The minimum is 162: the 160-byte fixed part and the two closing zero bytes.
  if (ADonnees.size() < TailleMinReponseAuthentification) return false;
  if (!ACleEnClair) {
    char* champ = ADonnees.data() + offsetof(TypeParametresReponseAuthentification, CleSessionEnClair);
    TypeCleSession ancienne;
    // Copied out because the field starts at byte 33 of a plain character buffer; the old text is
    // needed so that its replacement is sure to differ.
    std::memcpy(static_cast<void*>(&ancienne), champ, sizeof ancienne);
    const TypeCleSession autre = AutreCle(ancienne);
    std::memcpy(champ, &autre, sizeof autre);
  }
  return true;
}

}  // namespace nv
