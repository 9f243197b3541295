// The frame cipher: block layout, work buffer, counter ranges, self-test.
#include "net/transport/cryptage_client_serveur.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <memory>
#include <vector>

#include "core/chaines.h"
#include "core/encodage.h"
#include "core/octets.h"
#include "net/transport/format_trame.h"

namespace nv {

namespace {

// How many starts an emitted block draws, where its connection's run cannot go on, before giving up (a
// drawn range meeting a recorded one is already a 2^-100 event).
constexpr int TiragesVecteurMax = 8;

struct LiberateurCipher {
  void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};

// A copy of a sensitive array wiped when it goes.
struct CleEffacee {
  TypeCleAes Cle;
  ~CleEffacee() { OPENSSL_cleanse(Cle.data(), Cle.size()); }
};

void EcrireGrandBoutiste64(uint8_t* ADestination, uint64_t AValeur) {
  for (int i = 7; i >= 0; --i, AValeur >>= 8) ADestination[i] = static_cast<uint8_t>(AValeur);
}

uint64_t NombreBlocs(uint64_t AOctets) { return (AOctets + TailleBlocAes - 1) / TailleBlocAes; }

double Secondes(std::chrono::steady_clock::duration ADuree) { return std::chrono::duration<double>(ADuree).count(); }

// "#12#200#7": the code of each character after "#".
std::string TexteDieses(std::u32string_view ACaracteres) {
  std::string s;
  for (char32_t c : ACaracteres) s += "#" + std::to_string(static_cast<uint32_t>(c));
  return s;
}

}  // namespace

TypeEmpreinteMd5 EmpreinteMd5(const void* AOctets, size_t ANombre) {
  TypeEmpreinteMd5 e{};
  unsigned int taille = 0;
  if (EVP_Digest(AOctets, ANombre, e.data(), &taille, EVP_md5(), nullptr) != 1 || taille != e.size())
    throw Exception("Échec du calcul du condensé");
  return e;
}

TypeCleAes CleAesDeTexte(std::string_view AClef) {
  std::string octets = Utf8VersOctetsUtf16LE(AClef);
  const TypeEmpreinteMd5 e = EmpreinteMd5(octets.data(), octets.size());
  OPENSSL_cleanse(octets.data(), octets.size());
  return e;
}

TCleAesDerivee::~TCleAesDerivee() {
  OPENSSL_cleanse(FCle.data(), FCle.size());
  if (!FClef.empty()) OPENSSL_cleanse(FClef.data(), FClef.size());
}

const TypeCleAes& TCleAesDerivee::Pour(std::string_view AClef) {
  if (!FCalculee || FClef != AClef) {
    FCle = CleAesDeTexte(AClef);
    FClef.assign(AClef);
    FCalculee = true;
  }
  return FCle;
}

bool ChiffrerAesCtr(const TypeCleAes& ACle, const TypeBlocCompteur& AVecteur, const uint8_t* AEntree, uint8_t* ASortie,
                    size_t ANombre) {
  std::unique_ptr<EVP_CIPHER_CTX, LiberateurCipher> ctx(EVP_CIPHER_CTX_new());
  if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_128_ctr(), nullptr, ACle.data(), AVecteur.data()) != 1)
    return false;
  // EVP lengths are int: large payloads go in pieces, the counter running on.
  constexpr size_t Morceau = size_t{1} << 30;
  while (ANombre > 0) {
    const size_t n = ANombre < Morceau ? ANombre : Morceau;
    int ecrits = 0;
    if (EVP_EncryptUpdate(ctx.get(), ASortie, &ecrits, AEntree, static_cast<int>(n)) != 1 ||
        static_cast<size_t>(ecrits) != n)
      return false;
    AEntree += n;
    ASortie += n;
    ANombre -= n;
  }
  return true;  // the context, and its key schedule, are wiped as it is freed
}

void OctetsAleatoires(uint8_t* AOctets, size_t ANombre) {
  if (ANombre > 0 && RAND_bytes(AOctets, static_cast<int>(ANombre)) != 1)
    throw Exception("Le générateur aléatoire a échoué");
}

// The algorithms fetched once and the contexts kept by an instance, with the key schedules of the last
// keys used (AES-128 on single blocks: the counter mode is made around it). A server's transport has one
// cipher for every connection, each connection with keys of its own: keeping one schedule per key, up to
// `PlansMax`, spares making one again for every frame sent to another connection than the last one. The
// schedules are found through a table of indexes addressed by the key's first bytes (a key is the MD5 of
// its text, so those bytes spread evenly), each candidate compared whole in constant time. Once
// `PlansMax` keys are held, a new one frees them all (each context freed wipes its schedule, each key
// copy is wiped) and the table starts again: no schedule is ever taken out alone.
struct TClassCryptageClientServeur::TContextesOpenSsl {
  static constexpr size_t PlansMax = 1024;
  static constexpr size_t PlacesTable = 2 * PlansMax;  // a power of two: half full at most
  static constexpr uint32_t PlaceLibre = 0xFFFFFFFF;
  static_assert((PlacesTable & (PlacesTable - 1)) == 0);

  struct TPlanCle {
    TypeCleAes Cle{};
    EVP_CIPHER_CTX* Chiffre = nullptr;
  };

  EVP_MD* Md5 = EVP_MD_fetch(nullptr, "MD5", nullptr);
  EVP_MD_CTX* Digest = EVP_MD_CTX_new();
  EVP_CIPHER* Aes = EVP_CIPHER_fetch(nullptr, "AES-128-ECB", nullptr);
  std::vector<TPlanCle> Plans;
  std::vector<uint32_t> Table;    // PlacesTable indexes into Plans, or PlaceLibre
  uint32_t Dernier = PlaceLibre;  // the plan of the last block

  TContextesOpenSsl() = default;
  TContextesOpenSsl(const TContextesOpenSsl&) = delete;
  TContextesOpenSsl& operator=(const TContextesOpenSsl&) = delete;
  ~TContextesOpenSsl() {
    Oublier();
    EVP_CIPHER_free(Aes);
    EVP_MD_CTX_free(Digest);
    EVP_MD_free(Md5);
  }

  // The cipher context holding the schedule of ACle, made when the key is new; null when OpenSSL fails.
  EVP_CIPHER_CTX* Chiffre(const TypeCleAes& ACle) {
    if (!Aes) return nullptr;
    if (Dernier != PlaceLibre && CRYPTO_memcmp(Plans[Dernier].Cle.data(), ACle.data(), ACle.size()) == 0)
      return Plans[Dernier].Chiffre;
    if (Table.empty()) {
      Table.assign(PlacesTable, PlaceLibre);
      Plans.reserve(PlansMax);  // no reallocation once a context is made
    }
    uint64_t h = 0;
    std::memcpy(&h, ACle.data(), sizeof h);
    size_t place = static_cast<size_t>(h) & (PlacesTable - 1);
    for (; Table[place] != PlaceLibre; place = (place + 1) & (PlacesTable - 1)) {
      const TPlanCle& plan = Plans[Table[place]];
      if (CRYPTO_memcmp(plan.Cle.data(), ACle.data(), ACle.size()) == 0) {
        Dernier = Table[place];
        return plan.Chiffre;
      }
    }
    if (Plans.size() == PlansMax) {
      Oublier();  // keeps the room of Plans
      Table.assign(PlacesTable, PlaceLibre);
      place = static_cast<size_t>(h) & (PlacesTable - 1);
    }
    std::unique_ptr<EVP_CIPHER_CTX, LiberateurCipher> chiffre(EVP_CIPHER_CTX_new());
    if (!chiffre || EVP_EncryptInit_ex2(chiffre.get(), Aes, ACle.data(), nullptr, nullptr) != 1 ||
        EVP_CIPHER_CTX_set_padding(chiffre.get(), 0) != 1)
      return nullptr;
    Plans.push_back({ACle, chiffre.release()});
    Dernier = static_cast<uint32_t>(Plans.size() - 1);
    Table[place] = Dernier;
    return Plans.back().Chiffre;
  }

  // Frees every schedule and wipes every key copy.
  void Oublier() {
    for (TPlanCle& plan : Plans) {
      EVP_CIPHER_CTX_free(plan.Chiffre);  // wipes the key schedule
      OPENSSL_cleanse(plan.Cle.data(), plan.Cle.size());
    }
    Plans.clear();
    Table.clear();
    Dernier = PlaceLibre;
  }
};

TClassCryptageClientServeur::TClassCryptageClientServeur() = default;
TClassCryptageClientServeur::~TClassCryptageClientServeur() {
  if (FFluxCryptageDecryptage) OPENSSL_cleanse(FFluxCryptageDecryptage.get(), FCapaciteTampon);
  OPENSSL_cleanse(FReserveAleatoire.data(), FReserveAleatoire.size());
}

void TClassCryptageClientServeur::Aleatoire(uint8_t* AOctets, size_t ANombre) {
  if (FSourceAleatoire) {
    FSourceAleatoire(AOctets, ANombre);
    return;
  }
  // The generator is asked for a reserve at a time: each call costs system calls.
  while (ANombre > 0) {
    if (FReserveRestante == 0) {
      OctetsAleatoires(FReserveAleatoire.data(), FReserveAleatoire.size());
      FReserveRestante = FReserveAleatoire.size();
    }
    const size_t n = std::min(ANombre, FReserveRestante);
    uint8_t* source = FReserveAleatoire.data() + FReserveAleatoire.size() - FReserveRestante;
    std::memcpy(AOctets, source, n);
    OPENSSL_cleanse(source, n);  // a byte given out is never given again
    FReserveRestante -= n;
    AOctets += n;
    ANombre -= n;
  }
}

TClassCryptageClientServeur::TContextesOpenSsl& TClassCryptageClientServeur::Contextes() {
  if (!FContextes) FContextes = std::make_unique<TContextesOpenSsl>();
  return *FContextes;
}

TypeEmpreinteMd5 TClassCryptageClientServeur::Empreinte(const void* AOctets, size_t ANombre) {
  TContextesOpenSsl& c = Contextes();
  TypeEmpreinteMd5 e{};
  unsigned int taille = 0;
  if (!c.Md5 || !c.Digest || EVP_DigestInit_ex2(c.Digest, c.Md5, nullptr) != 1 ||
      EVP_DigestUpdate(c.Digest, AOctets, ANombre) != 1 || EVP_DigestFinal_ex(c.Digest, e.data(), &taille) != 1 ||
      taille != e.size())
    throw Exception("Échec du calcul du condensé");
  return e;
}

bool TClassCryptageClientServeur::ChiffrerCtr(const TypeCleAes& ACle, const TypeBlocCompteur& AVecteur,
                                              const uint8_t* AEntree, uint8_t* ASortie, size_t ANombre) {
  // The key's schedule, kept from block to block; the block cipher keeps no other state between calls.
  EVP_CIPHER_CTX* chiffre = Contextes().Chiffre(ACle);
  if (!chiffre) return false;
  // Counter mode: the counter blocks (a 128-bit big-endian number from the IV, wrapping at 2^128) are
  // enciphered a piece at a time and combined with the input.
  constexpr size_t BlocsParMorceau = 64;
  std::array<uint8_t, BlocsParMorceau * TailleBlocAes> compteurs, flux;
  uint64_t haut = 0, bas = 0;
  for (int i = 0; i < 8; ++i) {
    haut = (haut << 8) | AVecteur[static_cast<size_t>(i)];
    bas = (bas << 8) | AVecteur[static_cast<size_t>(i) + 8];
  }
  bool ok = true;
  size_t utilises = 0;  // bytes of key stream to wipe
  while (ok && ANombre > 0) {
    const size_t n = std::min(ANombre, flux.size());
    const size_t blocs = (n + TailleBlocAes - 1) / TailleBlocAes;
    utilises = std::max(utilises, blocs * TailleBlocAes);
    for (size_t b = 0; b < blocs; ++b) {
      EcrireGrandBoutiste64(compteurs.data() + b * TailleBlocAes, haut);
      EcrireGrandBoutiste64(compteurs.data() + b * TailleBlocAes + 8, bas);
      if (++bas == 0) ++haut;
    }
    int ecrits = 0;
    const int attendus = static_cast<int>(blocs * TailleBlocAes);
    ok = EVP_EncryptUpdate(chiffre, flux.data(), &ecrits, compteurs.data(), attendus) == 1 && ecrits == attendus;
    if (ok)
      for (size_t i = 0; i < n; ++i) ASortie[i] = static_cast<uint8_t>(AEntree[i] ^ flux[i]);
    AEntree += n;
    ASortie += n;
    ANombre -= n;
  }
  OPENSSL_cleanse(flux.data(), utilises);
  return ok;
}

void TClassCryptageClientServeur::SetClef(std::string AClef, TCleAesDerivee& ADerivee) {
  ADerivee.Pour(AClef);
  FClef = std::move(AClef);
  FCleAes = ADerivee;
}

const TypeCleAes& TClassCryptageClientServeur::CleAes() { return FCleAes.Pour(FClef); }

void TClassCryptageClientServeur::InitialiserFluxATraiter(const uint8_t* AFlux, uint32_t ALongueur) {
  FFluxATraiter = AFlux;
  FDimensionFluxATraiter = ALongueur;
}

uint32_t TClassCryptageClientServeur::DimensionDuFluxResultat() {
  if (FAction == Action_Cryptage) {
    FBlocValide = true;
    FDimensionFluxResultat = static_cast<uint32_t>(TailleBlocCrypte(FDimensionFluxATraiter));
    return FDimensionFluxResultat;
  }
  // The header comes from the peer: checked before anything is read past it.
  FBlocValide = false;
  FDimensionFluxResultat = 0;
  if (!FFluxATraiter || FDimensionFluxATraiter < TailleMinBloc) return 0;
  const uint32_t total = LirePetitBoutiste<uint32_t>(FFluxATraiter + OffsetTotalBloc);
  const uint32_t clair = LirePetitBoutiste<uint32_t>(FFluxATraiter + OffsetLongueurClaireBloc);
  if (total != FDimensionFluxATraiter || clair > total - TailleEnteteBloc) return 0;
  FBlocValide = true;
  FDimensionFluxATraiter = total;
  FDimensionFluxResultat = clair;
  return FDimensionFluxResultat;
}

void TClassCryptageClientServeur::PreparerTampon(uint32_t a) {
  if (a > FLongueurFluxCryptageDecryptage) {
    FCompteurFluxCryptageDecryptage = 0;
    FLongueurFluxCryptageDecryptage = a;
    if (FFluxCryptageDecryptage) OPENSSL_cleanse(FFluxCryptageDecryptage.get(), FCapaciteTampon);
    FFluxCryptageDecryptage.reset();
    FCapaciteTampon = 0;
    FFluxCryptageDecryptage = std::make_unique<uint8_t[]>(a);
    FCapaciteTampon = a;
    ++FNombreReallocations;
  } else if (a == FLongueurFluxCryptageDecryptage) {
    FCompteurFluxCryptageDecryptage = 0;
  } else if (FCompteurFluxCryptageDecryptage > FLimitePourReallocationMemoire) {
    // The buffer keeps its size for this block; the next one reallocates it to its own need.
    FLongueurFluxCryptageDecryptage = 0;
  } else {
    ++FCompteurFluxCryptageDecryptage;
  }
}

bool TClassCryptageClientServeur::TraiterLeFlux(uint8_t* AFlux, size_t ATailleFlux) {
  const auto debut = std::chrono::steady_clock::now();
  bool resultat = false;
  if (FBlocValide && ATailleFlux >= FDimensionFluxResultat && (AFlux || FDimensionFluxResultat == 0))
    resultat = FAction == Action_Cryptage ? Crypter(AFlux) : Decrypter(AFlux);
  FBlocValide = false;
  FTempsUtilisation += Secondes(std::chrono::steady_clock::now() - debut) / 86400.0;
  return resultat;
}

bool TClassCryptageClientServeur::Crypter(uint8_t* ASortie) {
  const uint32_t n = FDimensionFluxATraiter;
  const uint32_t p = FDimensionFluxResultat - static_cast<uint32_t>(TailleEnteteBloc);
  Aleatoire(FFlux_aleatoire.data(), FFlux_aleatoire.size());
  if (FIgnorerLeMD5DuFlux)
    Aleatoire(FFluxMd5_reseau.data(), FFluxMd5_reseau.size());
  else
    FFluxMd5_reseau = Empreinte(FFluxATraiter, n);

  TypeBlocCompteur vecteur{};
  CleEffacee cle{};
  if (FGenreCryptage == Genre_Cryptage_AES) cle.Cle = CleAes();
  if (FSuiviCompteurs && FGenreCryptage == Genre_Cryptage_AES) {
    // The connection's run under this key goes on from the last block emitted; a start is drawn for the
    // first block, and where the run would meet a recorded range.
    const uint64_t blocs = NombreBlocs(p);
    bool nouveau = FSuiviCompteurs->SuiteEmission(cle.Cle, vecteur) &&
                   FSuiviCompteurs->EnregistrerEmission(cle.Cle, vecteur, blocs);
    for (int tirage = 0; tirage < TiragesVecteurMax && !nouveau; ++tirage) {
      Aleatoire(vecteur.data(), vecteur.size());
      nouveau = FSuiviCompteurs->EnregistrerEmission(cle.Cle, vecteur, blocs);
    }
    if (!nouveau) return false;
  } else {
    Aleatoire(vecteur.data(), vecteur.size());
  }

  std::memcpy(ASortie + OffsetVecteurBloc, vecteur.data(), vecteur.size());
  std::memcpy(ASortie + OffsetEmpreinteBloc, FFluxMd5_reseau.data(), FFluxMd5_reseau.size());
  EcrirePetitBoutiste(ASortie + OffsetTotalBloc, FDimensionFluxResultat);
  EcrirePetitBoutiste(ASortie + OffsetLongueurClaireBloc, n);
  if (FGenreCryptage == Genre_Cryptage_AES) {
    PreparerTampon(p);
    uint8_t* tampon = FFluxCryptageDecryptage.get();
    std::memcpy(tampon + p - FFlux_aleatoire.size(), FFlux_aleatoire.data(), FFlux_aleatoire.size());
    if (n > 0) std::memcpy(tampon, FFluxATraiter, n);
    return ChiffrerCtr(cle.Cle, vecteur, tampon, ASortie + TailleEnteteBloc, p);
  }
  if (n > 0) std::memcpy(ASortie + TailleEnteteBloc, FFluxATraiter, n);
  std::memcpy(ASortie + TailleEnteteBloc + n, FFlux_aleatoire.data() + FFlux_aleatoire.size() - (p - n), p - n);
  return true;
}

bool TClassCryptageClientServeur::Decrypter(uint8_t* ASortie) {
  const uint32_t n = FDimensionFluxResultat;
  const uint32_t a = FDimensionFluxATraiter - static_cast<uint32_t>(TailleEnteteBloc);
  TypeBlocCompteur vecteur{};
  std::memcpy(vecteur.data(), FFluxATraiter + OffsetVecteurBloc, vecteur.size());
  std::memcpy(FFluxMd5_reseau.data(), FFluxATraiter + OffsetEmpreinteBloc, FFluxMd5_reseau.size());

  CleEffacee cle{};
  const bool suivi = FSuiviCompteurs && FGenreCryptage == Genre_Cryptage_AES;
  if (FGenreCryptage == Genre_Cryptage_AES) {
    cle.Cle = CleAes();
    // A range already used is refused before anything is deciphered; the record, after the digest,
    // decides the rest (a key at its bound takes only a range that extends one).
    if (suivi && FSuiviCompteurs->Chevauche(cle.Cle, vecteur, NombreBlocs(a))) return false;
    PreparerTampon(a);
    if (!ChiffrerCtr(cle.Cle, vecteur, FFluxATraiter + TailleEnteteBloc, FFluxCryptageDecryptage.get(), a))
      return false;
    if (n > 0) std::memcpy(ASortie, FFluxCryptageDecryptage.get(), n);
  } else if (n > 0) {
    std::memcpy(ASortie, FFluxATraiter + TailleEnteteBloc, n);
  }
  if (!FIgnorerLeMD5DuFlux) {
    FFluxMd5_calcule = Empreinte(ASortie, n);
    if (CRYPTO_memcmp(FFluxMd5_calcule.data(), FFluxMd5_reseau.data(), FFluxMd5_calcule.size()) != 0) return false;
  }
  return !suivi || FSuiviCompteurs->Enregistrer(cle.Cle, vecteur, NombreBlocs(a));
}

bool TClassCryptageClientServeur::Crypter(std::string_view AClair, std::string& ABloc) {
  ABloc.clear();
  if (AClair.size() > TailleMaxTrame + TailleEnteteTrame) return false;
  SetAction(Action_Cryptage);
  InitialiserFluxATraiter(reinterpret_cast<const uint8_t*>(AClair.data()), static_cast<uint32_t>(AClair.size()));
  ABloc.resize(DimensionDuFluxResultat());
  if (TraiterLeFlux(reinterpret_cast<uint8_t*>(ABloc.data()), ABloc.size())) return true;
  ABloc.clear();
  return false;
}

bool TClassCryptageClientServeur::Decrypter(std::string_view ABloc, std::string& AClair) {
  AClair.clear();
  if (ABloc.size() > UINT32_MAX) return false;
  SetAction(Action_Decryptage);
  InitialiserFluxATraiter(reinterpret_cast<const uint8_t*>(ABloc.data()), static_cast<uint32_t>(ABloc.size()));
  AClair.resize(DimensionDuFluxResultat());
  if (TraiterLeFlux(reinterpret_cast<uint8_t*>(AClair.data()), AClair.size())) return true;
  AClair.clear();
  return false;
}

std::string TClassCryptageClientServeur::SelfTest(uint32_t ALimitePourReallocationMemoire,
                                                  uint32_t ANombreDeCryptageDecryptage,
                                                  uint32_t ALongueurDuFluxAleatoire, TypeGenreCryptage AGenreCryptage) {
  TSuiviCompteurs* suivi = FSuiviCompteurs;
  FSuiviCompteurs = nullptr;
  FTempsUtilisation = 0;
  FLimitePourReallocationMemoire = ALimitePourReallocationMemoire;
  FGenreCryptage = AGenreCryptage;
  std::string rapport = "<HTML><table>";
  // A draw below ABorne (0 for a bound of 0).
  auto tirer = [this](uint32_t ABorne) -> uint32_t {
    uint32_t v = 0;
    Aleatoire(reinterpret_cast<uint8_t*>(&v), sizeof v);
    return ABorne == 0 ? 0 : v % ABorne;
  };
  const uint32_t k = 1 + tirer(15);
  uint64_t total = 0;
  uint32_t erreurs = 0;
  const auto debut = std::chrono::steady_clock::now();
  for (uint32_t cycle = 0; cycle <= ANombreDeCryptageDecryptage; ++cycle) {
    std::u32string cle;
    for (uint32_t i = 0; i < k; ++i) cle += static_cast<char32_t>(tirer(255));
    SetClef(TexteDe(cle));
    const uint32_t longueur = 1 + tirer(ALongueurDuFluxAleatoire);
    std::u32string donnees;
    std::string octets;
    for (uint32_t i = 0; i < longueur; ++i) {
      const auto c = static_cast<uint8_t>(tirer(255));
      donnees += static_cast<char32_t>(c);
      octets += static_cast<char>(c);
    }
    total += longueur;
    std::string bloc, restitue;
    Crypter(octets, bloc);
    const bool bon = Decrypter(bloc, restitue);
    std::u32string restitueCar;
    for (char c : restitue) restitueCar += static_cast<char32_t>(static_cast<uint8_t>(c));
    if (!bon) {
      rapport += "ERREUR MD5<BR>" + TexteDieses(donnees) + "<BR>" + TexteDieses(restitueCar) + "<BR>";
      ++erreurs;
    }
    if (restitue != octets) {
      rapport += "ERREUR COMPARAISON CHAINE<BR>" + TexteDieses(donnees) + "<BR>";
      ++erreurs;
    }
  }
  const double ecoule = Secondes(std::chrono::steady_clock::now() - debut);
  const uint64_t secondes = std::max<uint64_t>(1, static_cast<uint64_t>(ecoule));
  const uint64_t r = total / secondes;
  rapport += std::to_string(total / 1000000) + " Moctets<BR>";
  rapport += std::to_string(r / 1000000) + " Moctets/s   " + std::to_string(r / 1000000 * 8) + " Mbit/s<BR>";
  rapport += std::to_string(r / 1000) + " Koctets/s<BR>";
  rapport += std::to_string(r) + " octets/s<BR>";
  rapport += HeureEnChaineLongue(ecoule / 86400.0) + "<BR>";
  rapport += HeureEnChaineLongue(FTempsUtilisation) + "<BR>";
  rapport += std::to_string(ANombreDeCryptageDecryptage) + "</table></HTML>";
  rapport += "erreur:" + std::to_string(erreurs) + "</table></HTML>";
  FSuiviCompteurs = suivi;
  return rapport;
}

}  // namespace nv
