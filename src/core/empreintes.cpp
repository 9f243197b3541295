// Digests, AES blocks, padding, modular exponentiation, file digests and random texts, all driven
// through OpenSSL. The text flows are in empreintes_flux.cpp.
#include "core/empreintes.h"

#include <openssl/bn.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "core/chaines.h"
#include "core/encodage.h"
#include "core/octets.h"

namespace nv {

namespace {

constexpr const char* CleServiceWebIntegree = "3C7E5B8D46E29C17B";
constexpr const char* MsgGenerateurAleatoire = "Le générateur aléatoire du système a échoué";
// Largest piece handed to OpenSSL at once when digesting a file. Cutting the data differently does
// not change the digest.
constexpr int TailleMorceauMd5 = 16384;

// Null until DefinirLecteurParametresEchange installs a reader. It is a plain variable, so it must
// be replaced while no other thread is using it.
TLecteurParametreEchange GLecteurParametres = nullptr;
// Atomic, since it may be changed while another thread computes a digest; Md5DePlageDeFichier
// reads it once per call.
std::atomic<int32_t> GTailleTamponMd5{65536};

// Ties the OpenSSL context to a unique_ptr, so it is released on the paths that throw too.
struct LiberateurContexteDigest {
  void operator()(EVP_MD_CTX* c) const { EVP_MD_CTX_free(c); }
};
using ContexteDigest = std::unique_ptr<EVP_MD_CTX, LiberateurContexteDigest>;

ContexteDigest NouveauDigest(const EVP_MD* AType) {
  ContexteDigest ctx(EVP_MD_CTX_new());
  if (!ctx || EVP_DigestInit_ex(ctx.get(), AType, nullptr) != 1)
    throw Exception("Échec de l'initialisation du condensé");
  return ctx;
}

// Returns the raw bytes, 16 for MD5 and 32 for SHA-256; the callers choose hexadecimal or Base64.
// The context is finished afterwards and takes no more data without a new initialisation.
std::string FinDigest(EVP_MD_CTX* ctx) {
  unsigned char sortie[EVP_MAX_MD_SIZE];
  unsigned int taille = 0;
  if (EVP_DigestFinal_ex(ctx, sortie, &taille) != 1) throw Exception("Échec du calcul du condensé");
  return std::string(reinterpret_cast<char*>(sortie), taille);
}

std::string Digest(const EVP_MD* AType, const void* AOctets, size_t ATaille) {
  ContexteDigest ctx = NouveauDigest(AType);
  // A null pointer is accepted when the size is zero: the update is skipped and the result is the
  // digest of the empty input.
  if (ATaille > 0 && EVP_DigestUpdate(ctx.get(), AOctets, ATaille) != 1) throw Exception("Échec du calcul du condensé");
  return FinDigest(ctx.get());
}

// Digest of a whole stream from its first byte; empty, position restored, when it cannot be read.
std::string DigestFlux(const EVP_MD* AType, TStream& AStream) {
  const int64_t positionInitiale = AStream.Position();
  try {
    const int64_t taille = AStream.Size();
    AStream.SetPosition(0);
    ContexteDigest ctx = NouveauDigest(AType);
    std::vector<uint8_t> tampon(65536);
    int64_t total = 0;
    while (total < taille) {
      // Reads are capped by the size noted at the start, so bytes appended to the stream meanwhile
      // are left out.
      const int64_t lu =
          AStream.Read(tampon.data(), std::min<int64_t>(taille - total, static_cast<int64_t>(tampon.size())));
      // A stream that ends early leaves total below taille. The function then restores the
      // position and answers an empty text, not the digest of a part.
      if (lu <= 0) break;
      if (EVP_DigestUpdate(ctx.get(), tampon.data(), static_cast<size_t>(lu)) != 1) break;
      total += lu;
    }
    // An empty stream also ends here, with the full digest of zero bytes, which keeps an empty
    // result free to mean failure. On success the position is left at the end of what was read.
    if (total == taille) return FinDigest(ctx.get());
  } catch (const std::exception&) {
  }
  if (positionInitiale >= 0) AStream.Seek(positionInitiale, soBeginning);
  return {};
}

// A 32-bit word of the cryptographic generator. The generator is asked for 1024 words at a time: each of
// its calls costs far more than the bytes it draws, and a login and a password take some thirty words;
// each word is handed out once, and wiped from the thread's reserve as it goes.
uint32_t MotAleatoire() {
  // One reserve per thread, so no lock is needed and no word is shared between threads.
  thread_local std::array<uint32_t, 1024> reserve{};
  thread_local size_t restants = 0;
  if (restants == 0) {
    if (RAND_bytes(reinterpret_cast<unsigned char*>(reserve.data()), sizeof reserve) != 1)
      throw Exception(MsgGenerateurAleatoire);
    // Set after the generator has succeeded: if it fails, the reserve still counts as empty and
    // the next call asks again.
    restants = reserve.size();
  }
  // Words are taken from the end of the reserve, and each slot is set to zero as its word is
  // returned.
  return std::exchange(reserve[--restants], 0u);
}

// A uniform index below AMax from the cryptographic generator (rejection of the biased tail).
uint32_t TirerIndice(uint32_t AMax) {
  // The limit is a multiple of AMax, so every remainder is equally likely below it. For AMax = 10
  // it is 4294967290, and the six values from there up are drawn again. AMax must not be zero.
  const uint32_t limite = UINT32_MAX - UINT32_MAX % AMax;
  for (;;) {
    const uint32_t valeur = MotAleatoire();
    if (valeur < limite) return valeur % AMax;
  }
}

// Draws are independent, so a character may come back. The alphabet must not be empty, and a count
// of zero or less gives an empty text.
std::string TirerCaracteres(int32_t ANombre, std::string_view AAlphabet) {
  std::string texte;
  for (int32_t k = 0; k < ANombre; ++k) texte += AAlphabet[TirerIndice(static_cast<uint32_t>(AAlphabet.size()))];
  return texte;
}

}  // namespace

// --- Settings ---

std::optional<std::string> LireParametreEchange(const std::string& ANom) {
  if (!GLecteurParametres) return std::nullopt;
  return GLecteurParametres(ANom);
}

// Returns the previous reader so that the caller can put it back later. Passing null removes the
// reader.
TLecteurParametreEchange DefinirLecteurParametresEchange(TLecteurParametreEchange ALecteur) {
  return std::exchange(GLecteurParametres, ALecteur);
}

// The first non-empty value wins: the parameter reader, then the environment variable, then the
// built-in constant. A value present but empty counts as absent at both of the first two steps.
std::string CleEchangeParDefaut() {
  if (GLecteurParametres)
    if (std::optional<std::string> valeur = GLecteurParametres(NomParametreCleServiceWeb); valeur && !valeur->empty())
      return *valeur;
  if (const char* env = std::getenv(VariableEnvironnementCleServiceWeb); env && *env) return env;
  return CleServiceWebIntegree;
}

// --- AES ---

std::string TChiffrementAES::CleDepuisOctets(std::string_view AOctetsCle) {
  // MD5 turns bytes of any length into exactly 16, the key size that TraiterBlocs requires.
  return Digest(EVP_md5(), AOctetsCle.data(), AOctetsCle.size());
}

namespace {

// The input may be a view of the output: the output is written only once the input has been read.
bool TraiterBlocs(bool AChiffrer, std::string_view ACle, std::string_view AEntree, std::string& ASortie) {
  // The spare block leaves room for what OpenSSL may write beyond the input size; the final resize
  // removes it.
  std::string sortie(AEntree.size() + 16, '\0');
  int n1 = 0, n2 = 0;
  // The key must be 16 bytes and the input whole blocks, since padding is up to the caller.
  // Otherwise the result is false and ASortie ends up empty. An empty input with a valid key
  // succeeds without calling OpenSSL.
  bool reussi = ACle.size() == 16 && AEntree.size() % 16 == 0;
  if (reussi && !AEntree.empty()) {
    std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    auto* out = reinterpret_cast<unsigned char*>(sortie.data());
    // The steps run in order and stop at the first failure. OpenSSL's own padding is switched off
    // after the initialisation: left on, it would add a block when encrypting and expect one when
    // decrypting, and the sizes compared at the end would differ.
    reussi = ctx &&
             EVP_CipherInit_ex(ctx.get(), EVP_aes_128_ecb(), nullptr,
                               reinterpret_cast<const unsigned char*>(ACle.data()), nullptr, AChiffrer ? 1 : 0) == 1 &&
             EVP_CIPHER_CTX_set_padding(ctx.get(), 0) == 1 &&
             EVP_CipherUpdate(ctx.get(), out, &n1, reinterpret_cast<const unsigned char*>(AEntree.data()),
                              static_cast<int>(AEntree.size())) == 1 &&
             EVP_CipherFinal_ex(ctx.get(), out + n1, &n2) == 1 && static_cast<size_t>(n1 + n2) == AEntree.size();
  }
  sortie.resize(reussi ? AEntree.size() : 0);
  ASortie = std::move(sortie);
  return reussi;
}

}  // namespace

bool TChiffrementAES::ChiffrerBlocs(std::string_view ACle, std::string_view AEntree, std::string& ASortie) {
  return TraiterBlocs(true, ACle, AEntree, ASortie);
}

bool TChiffrementAES::DechiffrerBlocs(std::string_view ACle, std::string_view AEntree, std::string& ASortie) {
  return TraiterBlocs(false, ACle, AEntree, ASortie);
}

// A size that is already a multiple of the block gets a full extra block, so there is at least one
// padding byte to read back. With blocks of 16, a size of 13 gives 3 and a size of 16 gives 16.
int32_t TChiffrementAES::CalculerPaddingPKCS5(int32_t ASize) {
  return TailleBloc - static_cast<int32_t>(static_cast<uint32_t>(ASize) % TailleBloc);
}

// Writes after the data, so the buffer must have room for ASize + APadding bytes. Arguments out of
// range leave it unchanged.
void TChiffrementAES::AjouterPaddingPKCS5(uint8_t* AInData, int32_t ASize, int32_t APadding) {
  if (!AInData || ASize < 0 || APadding <= 0 || APadding > TailleBloc) return;
  std::memset(AInData + ASize, APadding, static_cast<size_t>(APadding));
}

// Answers -1 for malformed padding. Zero is a valid answer: it means that the whole buffer was
// padding.
int32_t TChiffrementAES::CalculerTailleAvecSuppressionPaddingPKCS5(const uint8_t* AInData, int32_t ASize) {
  if (!AInData || ASize <= 0) return -1;
  const int32_t padding = AInData[ASize - 1];
  // The comparison with ASize also protects the loop below, which would otherwise start before the
  // buffer.
  if (padding == 0 || padding > TailleBloc || padding > ASize) return -1;
  // Every padding byte must hold the count: 13 bytes of data followed by 3, 3, 3 give 13, but 3,
  // 2, 3 gives -1.
  for (int32_t k = ASize - padding; k < ASize; ++k)
    if (AInData[k] != padding) return -1;
  return ASize - padding;
}

// --- Modular exponentiation ---

bool PuissanceModulaireGrandsEntiers(const uint32_t* ABase, const uint32_t* AExposant, const uint32_t* AModule,
                                     int32_t n, uint32_t* AResultat) {
  if (n <= 0 || !ABase || !AExposant || !AModule || !AResultat) return false;
  // Cleared first, so the result reads as zero after a later failure, and the words can be filled
  // by OR at the end. As this happens before the operands are read, AResultat must not overlap any
  // of them.
  std::fill(AResultat, AResultat + n, 0u);
  const size_t taille = static_cast<size_t>(n) * 4;
  const auto versOctets = [&](const uint32_t* mots) {
    std::vector<unsigned char> octets(taille);
    // Numbers are arrays of n words, least significant first. Shifting out each byte gives the
    // little-endian form OpenSSL reads, whatever the byte order of the machine: byte 5 is bits 8
    // to 15 of word 1.
    for (size_t k = 0; k < taille; ++k) octets[k] = static_cast<unsigned char>(mots[k / 4] >> (8 * (k % 4)));
    return octets;
  };
  using Grand = std::unique_ptr<BIGNUM, void (*)(BIGNUM*)>;
  const auto lire = [&](const uint32_t* mots) {
    const std::vector<unsigned char> octets = versOctets(mots);
    return Grand(BN_lebin2bn(octets.data(), static_cast<int>(taille), nullptr), BN_free);
  };
  Grand base = lire(ABase), exposant = lire(AExposant), module = lire(AModule);
  Grand resultat(BN_new(), BN_free);
  std::unique_ptr<BN_CTX, void (*)(BN_CTX*)> ctx(BN_CTX_new(), BN_CTX_free);
  if (!base || !exposant || !module || !resultat || !ctx || BN_is_zero(module.get())) return false;
  if (BN_mod_exp(resultat.get(), base.get(), exposant.get(), module.get(), ctx.get()) != 1) return false;
  std::vector<unsigned char> octets(taille);
  // Pads with zeros up to the full width, so a small result still fills all n words. The result is
  // below the modulus and therefore fits.
  if (BN_bn2lebinpad(resultat.get(), octets.data(), static_cast<int>(taille)) < 0) return false;
  for (size_t k = 0; k < taille; ++k) AResultat[k / 4] |= static_cast<uint32_t>(octets[k]) << (8 * (k % 4));
  return true;
}

// --- MD5 of files ---

int32_t TailleTamponMd5Fichier() { return GTailleTamponMd5.load(); }
// At least one byte: with a size of zero, the reading loop of Md5DePlageDeFichier would take
// nothing off the remainder and not end.
void SetTailleTamponMd5Fichier(int32_t ATaille) { GTailleTamponMd5.store(std::max(ATaille, 1)); }

std::string Md5DePlageDeFichier(const std::string& ANomFichier, uint16_t AMode, const TRappelProgressionMd5& ARappel,
                                int64_t ADebut, int64_t ANombre) {
  TFileStream fichier(ANomFichier, AMode);
  const int64_t taille = fichier.Size();
  // A start outside the file falls back to its beginning, and a count that is not positive or
  // exceeds the file becomes the full size.
  if (ADebut < 0 || ADebut >= taille) ADebut = 0;
  if (ANombre <= 0 || ANombre > taille) ANombre = taille;
  // The corrected count is the size of the file, not what remains after ADebut. In a file of 100
  // bytes, a start of 50 with a count of 0 becomes 50 + 100 and gives an empty text; the second
  // half must be asked for with a count of 50.
  if (ADebut + ANombre > taille) return {};
  fichier.SetPosition(ADebut);
  ContexteDigest ctx = NouveauDigest(EVP_md5());
  const int64_t tailleTampon = TailleTamponMd5Fichier();
  // No larger than the range to read, and at least one byte for an empty file. Full-buffer reads
  // take place just when the range holds tailleTampon bytes, so they fit.
  std::vector<uint8_t> tampon(static_cast<size_t>(std::min(tailleTampon, std::max<int64_t>(ANombre, 1))));
  const auto ajouter = [&](int64_t nombre) {
    fichier.ReadBuffer(tampon.data(), nombre);
    for (int64_t k = 0; k < nombre; k += TailleMorceauMd5)
      EVP_DigestUpdate(ctx.get(), tampon.data() + k,
                       static_cast<size_t>(std::min<int64_t>(TailleMorceauMd5, nombre - k)));
  };
  int64_t restant = ANombre;
  while (restant >= tailleTampon) {
    ajouter(tailleTampon);
    restant -= tailleTampon;
    if (ARappel) {
      bool arreter = false;
      // Called after each full buffer, not after the shorter last piece. The position is counted
      // from the start of the file, not from ADebut. Setting the flag abandons the digest and
      // gives an empty text.
      ARappel(fichier.Position(), arreter);
      if (arreter) return {};
    }
  }
  if (restant > 0) ajouter(restant);
  return OctetsEnHexadecimal(FinDigest(ctx.get()));
}

std::string Md5DeFichier(const std::string& ANomFichier, uint16_t AMode) {
  return Md5DePlageDeFichier(ANomFichier, AMode, nullptr, 0, 0);
}

// --- Random texts ---

std::string TCustomCodage::GetRandomString(int32_t ANombreCaracteres, bool ASansRepetition, bool AAvecChiffres,
                                           bool AMelangerMinEtMaj) {
  // The alphabet and the characters drawn already are held on the stack: a password or a login is
  // drawn character by character, each draw being a lookup.
  constexpr std::string_view Majuscules = "ABCDEFHJKMNPQRSTUVWXYZ", Chiffres = "2345789",
                             Minuscules = "abcdefhjkmnpqrstuvwxyz";
  std::array<char, Majuscules.size() + Chiffres.size() + Minuscules.size()> lettres{};
  size_t taille = 0;
  for (std::string_view partie : {Majuscules, AAvecChiffres ? Chiffres : std::string_view(),
                                  AMelangerMinEtMaj ? Minuscules : std::string_view()}) {
    partie.copy(lettres.data() + taille, partie.size());
    taille += partie.size();
  }
  const std::string_view alphabet(lettres.data(), taille);
  // Repeats are excluded only when fewer characters are asked for than the alphabet holds; beyond
  // its size, the loop that draws again on a repeat could not end.
  const bool sansRepetition = ASansRepetition && ANombreCaracteres < static_cast<int32_t>(alphabet.size());
  // Indexed by character code; the three alphabets are ASCII, so 128 entries are enough.
  std::array<bool, 128> tire{};
  std::string texte;
  if (ANombreCaracteres > 0) texte.reserve(static_cast<size_t>(ANombreCaracteres));
  while (static_cast<int32_t>(texte.size()) < ANombreCaracteres) {
    const char c = alphabet[TirerIndice(static_cast<uint32_t>(alphabet.size()))];
    if (sansRepetition && tire[static_cast<unsigned char>(c)]) continue;
    tire[static_cast<unsigned char>(c)] = true;
    texte += c;
  }
  return texte;
}

// Zero is answered here because TirerIndice divides by its argument.
uint32_t TCustomCodage::GetRandomIndex(uint32_t ANombre) { return ANombre == 0 ? 0 : TirerIndice(ANombre); }

std::string TCryptageInternet::GenererAleas(int32_t nbrCar) {
  return TirerCaracteres(nbrCar, "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
}

std::string TCryptageInternet::GenererAleasUnicode(int32_t nbrCar) {
  std::string texte;
  // Draws code points from 0 to 254, so a zero character may appear in the text. nbrCar counts
  // characters, not bytes.
  for (int32_t k = 0; k < nbrCar; ++k) AjouterCaractere(texte, static_cast<char32_t>(TirerIndice(255)));
  return texte;
}

// Puts one random character after each character of the data, so "abc" becomes six characters with
// a, b and c at the even positions. Working on code points keeps accented letters whole.
std::string TCryptageInternet::AjouterTexteAleatoire(std::string_view ADonnees) {
  std::string texte;
  for (char32_t c : CaracteresDe(ADonnees)) {
    AjouterCaractere(texte, c);
    texte += GenererAleas(1);
  }
  return texte;
}

std::string TCryptageInternet::EnleverTexteAleatoire(std::string_view ADonnees) {
  const std::u32string caracteres = CaracteresDe(ADonnees);
  std::u32string donnees;
  // Keeps the first character of each pair, the reverse of AjouterTexteAleatoire. A last character
  // without a partner is dropped: "axbyc" gives "ab".
  for (size_t k = 0; k + 1 < caracteres.size(); k += 2) donnees += caracteres[k];
  return TexteDe(donnees);
}

std::string TCryptageInternet::CompleterAvecTexteAleatoire(std::string_view ATexte) {
  const size_t longueur = CaracteresDe(ATexte).size();
  // Counts characters, not bytes. A length of 20 calls for 12 more; a multiple of 16, zero
  // included, calls for none. The number added is not recorded in the text.
  const int32_t manque = static_cast<int32_t>((16 - longueur % 16) % 16);
  return std::string(ATexte) + TCustomCodage::GetRandomString(manque, false, true, true);
}

// --- Base64 ---

std::string EncoderBase64(std::string_view AOctets) {
  // Four characters for each group of three bytes begun, plus the terminating zero that
  // EVP_EncodeBlock writes; the resize drops that zero.
  std::string sortie(4 * ((AOctets.size() + 2) / 3) + 1, '\0');
  const int n =
      EVP_EncodeBlock(reinterpret_cast<unsigned char*>(sortie.data()),
                      reinterpret_cast<const unsigned char*>(AOctets.data()), static_cast<int>(AOctets.size()));
  sortie.resize(static_cast<size_t>(n));
  return sortie;
}

std::optional<std::string> DecoderBase64(std::string_view ATexte) {
  if (ATexte.size() % 4 != 0) return std::nullopt;
  size_t remplissage = 0;
  while (remplissage < ATexte.size() && ATexte[ATexte.size() - 1 - remplissage] == '=') ++remplissage;
  if (remplissage > 2) return std::nullopt;
  // Checked beforehand because EVP_DecodeBlock tolerates surrounding white space, which is refused
  // here. An "=" before the final padding is refused too.
  for (size_t k = 0; k + remplissage < ATexte.size(); ++k) {
    const char c = ATexte[k];
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/'))
      return std::nullopt;
  }
  std::string octets(ATexte.size() / 4 * 3, '\0');
  const int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(octets.data()),
                                reinterpret_cast<const unsigned char*>(ATexte.data()), static_cast<int>(ATexte.size()));
  if (n < 0 || static_cast<size_t>(n) < remplissage) return std::nullopt;
  // EVP_DecodeBlock counts three bytes per group, padding included. For "QQ==" it returns 3, and
  // removing the two padding places leaves the single byte "A".
  octets.resize(static_cast<size_t>(n) - remplissage);
  return octets;
}

// --- Digests and hexadecimal texts ---

std::string TCryptageInternet::HashageMd5Buffer(const void* ABuffer, int64_t ASize) {
  // Invalid arguments are treated as an empty buffer, so the answer is the MD5 of zero bytes and
  // not an error.
  if (ASize < 0 || (ASize > 0 && !ABuffer)) ASize = 0;
  return OctetsEnHexadecimal(Digest(EVP_md5(), ABuffer, static_cast<size_t>(ASize)));
}

std::string TCryptageInternet::HashageMd5AnsiString(std::string_view ATexteAHashe) {
  return HashageMd5Buffer(ATexteAHashe);
}
std::string TCryptageInternet::HashageMd5LowerCaseAnsiString(std::string_view ATexteAHashe) {
  return MinusculesAscii(HashageMd5Buffer(ATexteAHashe));
}
std::string TCryptageInternet::HashageMd5AnsiStringAvecTranstypage(std::string_view ATexteAHashe) {
  // Hashes the text after conversion from UTF-8 to the ANSI encoding. An accented letter therefore
  // gives another digest than HashageMd5AnsiString, which hashes the bytes as received; plain
  // ASCII gives the same one.
  return HashageMd5Buffer(Utf8VersAnsi(ATexteAHashe));
}
std::string TCryptageInternet::HashageMd5AnsiStringAvecTranstypageLowerCase(std::string_view ATexteAHashe) {
  return MinusculesAscii(HashageMd5AnsiStringAvecTranstypage(ATexteAHashe));
}
std::string TCryptageInternet::HashageMD5Unicode(std::string_view ATexteAHashe) {
  return HashageMd5Buffer(ATexteAHashe);
}
std::string TCryptageInternet::HashageMD5UnicodeLowerCase(std::string_view ATexteAHashe) {
  return MinusculesAscii(HashageMd5Buffer(ATexteAHashe));
}

std::string TCryptageInternet::HashageMd5Stream(TStream& AStream) {
  const std::string digest = DigestFlux(EVP_md5(), AStream);
  // Empty means that the stream could not be read; it is passed on as is, so callers can tell it
  // from the digest of an empty stream.
  return digest.empty() ? digest : OctetsEnHexadecimal(digest);
}

std::string TCryptageInternet::HashageSHA256Stream(TStream& AStream) {
  const std::string digest = DigestFlux(EVP_sha256(), AStream);
  return digest.empty() ? digest : OctetsEnHexadecimal(digest);
}

std::string TCryptageInternet::HashageBase64SHA256Stream(TStream& AStream) {
  const std::string digest = DigestFlux(EVP_sha256(), AStream);
  // Encodes the 32 raw bytes, not their hexadecimal text, which gives 44 characters.
  return digest.empty() ? digest : EncoderBase64(digest);
}

std::string TCryptageInternet::HashageSHA256Unicode(std::string_view ATexteAHashe) {
  TStringStream flux(ATexteAHashe);
  // The result is in Base64, unlike the hexadecimal of HashageSHA256Stream, so the two cannot be
  // compared directly.
  return HashageBase64SHA256Stream(flux);
}

std::string TCryptageInternet::HashageMd5File(const std::string& ANomFichier) {
  struct stat infos {};
  // A missing path, a directory or any other special file gives an empty text before an opening is
  // attempted.
  if (ANomFichier.empty() || stat(ANomFichier.c_str(), &infos) != 0 || !S_ISREG(infos.st_mode)) return {};
  TFileStream fichier(ANomFichier, fmOpenRead | fmShareDenyWrite);
  return HashageMd5Stream(fichier);
}

bool TCryptageInternet::EstEnHexadecimal(std::string_view ATexte) {
  // Asks for whole bytes in upper case: "0A" is accepted, while "0a" and "0A1" are not.
  return ATexte.size() % 2 == 0 && EstHexadecimal(ATexte, CasseHexadecimale::Majuscules);
}

std::string TCryptageInternet::CodageStringToHexadecimal(std::string_view ATexte) {
  return OctetsEnHexadecimal(Utf8VersAnsi(ATexte));
}

std::string TCryptageInternet::CodageHexadecimalToString(std::string_view ATexte) {
  const std::optional<std::string> octets = HexadecimalEnOctets(ATexte);
  // An invalid hexadecimal text and an empty one both give an empty result; a caller that must
  // tell them apart has to check the input first.
  return octets ? AnsiVersUtf8(*octets) : std::string();
}

std::string TCryptageInternet::CodageHexadecimalToStringUnicode(std::string_view ATexte) {
  const std::optional<std::string> octets = HexadecimalEnOctets(ATexte);
  // The bytes are taken as UTF-8 without conversion, unlike in CodageHexadecimalToString. Bytes
  // that do not form valid UTF-8 give an empty text.
  return octets && EstUtf8Valide(*octets) ? *octets : std::string();
}

}  // namespace nv
