// Digests and encryption for the data exchanged with outside parties: MD5 and SHA-256 digests of
// bytes, texts, streams and files; random texts; the PKCS#5 padding of AES buffers; modular
// exponentiation of multi-precision integers; and the text "flows" of `TCryptageInternet`: a text
// wrapped with its digest and length, its body encrypted block by block, hex-coded or scrambled.
//
// Cryptography is OpenSSL's (AES-128, MD5, SHA-256, Base64, big numbers, random bytes); nothing here
// reimplements a primitive. Random texts come from OpenSSL's cryptographic generator, since they
// serve authentication and no peer needs to reproduce them.
//
// Conventions of the flows:
//   - hexadecimal text is upper-case, two digits per byte (OctetsEnHexadecimal);
//   - a key text K gives the AES-128 key MD5(K's bytes); blocks are enciphered one by one, 16 bytes
//     each, without initialisation vector (code-book mode); a flow is always enciphered with the
//     UTF-8 key form, and a decoder tries the UTF-8 form first, then the ANSI form (flows of older
//     peers); both forms are the same for an ASCII key;
//   - the envelope: 32 characters of MD5 hexadecimal digest, 10 decimal digits of the clear text's
//     length (left-padded with "0"), then the body. The length counts ANSI bytes in the ANSI flows
//     and UTF-16 code units in the UTF-8 and scrambled flows (the peers' own character count);
//   - every decoder answers the empty text on any failure (too short, bad length field, bad digit,
//     digest mismatch, cipher error) and never raises. An empty clear text gives a flow that decodes
//     to the empty text too.
//
// The web-service string encryption (`CryptageStringService`) runs 100 rounds under keys derived
// from the exchange key K0 (the setting "echanges.cleServiceWeb", see CleEchangeParDefaut):
//   K(n+1) = upper-case MD5 hexadecimal of the ANSI bytes of (K(n) followed by the round character
//   of n) followed by K0, where the round character of n is
//   "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"[n mod 36]   (fixed once for all; copied in
//   docs/architecture.md: every text encrypted this way depends on it).
//
// Threads: every operation is independent and thread-safe, except the settings (the exchange
// settings reader and the file-digest buffer size), set by the main thread at start-up.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/flux.h"
#include "core/objet_interfacable.h"

namespace nv {

// --- Settings of the exchanges ---

// Reads one setting of the exchanges by name; nothing when the setting is not set. The application
// layer installs its configuration reader here at start-up.
using TLecteurParametreEchange = std::optional<std::string> (*)(const std::string& ANom);
// Installs a reader (nullptr removes it); answers the previous one.
TLecteurParametreEchange DefinirLecteurParametresEchange(TLecteurParametreEchange ALecteur);

// The installed reader's value of a setting of the exchanges; nothing when no reader is installed or
// the setting is not set.
std::optional<std::string> LireParametreEchange(const std::string& ANom);

inline constexpr const char* NomParametreCleServiceWeb = "echanges.cleServiceWeb";
inline constexpr const char* VariableEnvironnementCleServiceWeb = "NV_ECHANGES_CLE_SERVICE_WEB";
// The key of the web-service string encryption: the installed reader's value of
// "echanges.cleServiceWeb", else the environment variable NV_ECHANGES_CLE_SERVICE_WEB, else the
// built-in default. Never logged, never shown.
std::string CleEchangeParDefaut();

// --- AES-128 blocks and PKCS#5 padding ---

class TChiffrementAES : public TClasseNonInstanciable {
 public:
  static constexpr int TailleBloc = 16;
  // The AES-128 key of a key text: MD5 of its bytes (pass the ANSI or the UTF-8 bytes).
  static std::string CleDepuisOctets(std::string_view AOctetsCle);
  // Enciphers (deciphers) a whole number of 16-byte blocks in code-book mode under a 16-byte key.
  // False (output emptied) when the size is not a multiple of 16, the key is not 16 bytes, or the
  // cipher fails.
  static bool ChiffrerBlocs(std::string_view ACle, std::string_view AEntree, std::string& ASortie);
  static bool DechiffrerBlocs(std::string_view ACle, std::string_view AEntree, std::string& ASortie);

  // 16 - (ASize mod 16): 1 to 16, so an aligned size gets a whole block.
  static int32_t CalculerPaddingPKCS5(int32_t ASize);
  // Writes APadding bytes of value APadding after the ASize bytes of AInData (sized by the caller).
  static void AjouterPaddingPKCS5(uint8_t* AInData, int32_t ASize, int32_t APadding);
  // ASize minus the padding announced by the last byte; -1 when the padding is not valid (value 0 or
  // above 16 or above ASize, or padding bytes that differ), so a forged buffer cannot give a size
  // outside the buffer.
  static int32_t CalculerTailleAvecSuppressionPaddingPKCS5(const uint8_t* AInData, int32_t ASize);
};

// --- Multi-precision modular exponentiation ---

// AResultat := ABase ^ AExposant mod AModule for unsigned integers of n 32-bit words each, least
// significant word first. False (result zeroed) for n <= 0 or a zero modulus.
bool PuissanceModulaireGrandsEntiers(const uint32_t* ABase, const uint32_t* AExposant, const uint32_t* AModule,
                                     int32_t n, uint32_t* AResultat);

// --- MD5 of files ---

// Called after each full chunk with the position reached; setting AArreter stops the digest.
using TRappelProgressionMd5 = std::function<void(int64_t APosition, bool& AArreter)>;
// Size of the chunks read by Md5DePlageDeFichier (process-wide, 65536 bytes by default, at least 1).
int32_t TailleTamponMd5Fichier();
void SetTailleTamponMd5Fichier(int32_t ATaille);
// MD5 (32 upper-case digits) of ANombre bytes from ADebut of a file opened with AMode (fmOpenRead
// and a sharing value). A start at or beyond the size becomes 0; a count of 0 or above the size
// becomes the size. Answers the empty text when the range goes beyond the end or the callback stops.
// EFOpenError when the file cannot be opened, EReadError when it cannot be read.
std::string Md5DePlageDeFichier(const std::string& ANomFichier, uint16_t AMode, const TRappelProgressionMd5& ARappel,
                                int64_t ADebut, int64_t ANombre);
std::string Md5DeFichier(const std::string& ANomFichier, uint16_t AMode);

// --- Base64 ---

// Standard Base64 with "=" padding.
std::string EncoderBase64(std::string_view AOctets);
// The bytes of a text that is exactly such a form (no blanks); nothing otherwise.
std::optional<std::string> DecoderBase64(std::string_view ATexte);

// --- Random texts ---

class TCustomCodage : public TClasseNonInstanciable {
 public:
  // ANombreCaracteres characters drawn uniformly from "ABCDEFHJKMNPQRSTUVWXYZ", plus "2345789" with
  // AAvecChiffres, plus "abcdefhjkmnpqrstuvwxyz" with AMelangerMinEtMaj (G, I, L, O, 0, 1, 6 never
  // appear). With ASansRepetition and fewer characters than the alphabet, no character repeats.
  static std::string GetRandomString(int32_t ANombreCaracteres, bool ASansRepetition, bool AAvecChiffres,
                                     bool AMelangerMinEtMaj);
  // A number from 0 to ANombre - 1 drawn uniformly by the same generator (0 for ANombre 0).
  static uint32_t GetRandomIndex(uint32_t ANombre);
};

// --- Digests, hexadecimal texts and flows ---

class TCryptageInternet : public TClasseNonInstanciable {
 public:
  // Digests, as hexadecimal text (upper-case unless said).
  static std::string HashageMd5Buffer(const void* ABuffer, int64_t ASize);
  static std::string HashageMd5Buffer(std::string_view AOctets) {
    return HashageMd5Buffer(AOctets.data(), static_cast<int64_t>(AOctets.size()));
  }
  // MD5 of bytes already in the ANSI code page.
  static std::string HashageMd5AnsiString(std::string_view ATexteAHashe);
  static std::string HashageMd5LowerCaseAnsiString(std::string_view ATexteAHashe);
  // MD5 of the text converted to the ANSI code page.
  static std::string HashageMd5AnsiStringAvecTranstypage(std::string_view ATexteAHashe);
  static std::string HashageMd5AnsiStringAvecTranstypageLowerCase(std::string_view ATexteAHashe);
  // MD5 of the text's UTF-8 bytes.
  static std::string HashageMD5Unicode(std::string_view ATexteAHashe);
  static std::string HashageMD5UnicodeLowerCase(std::string_view ATexteAHashe);
  // Digests of a whole stream from its first byte; the stream is left at its end. When it cannot be
  // read, its position is restored and the answer is empty.
  static std::string HashageMd5Stream(TStream& AStream);
  static std::string HashageSHA256Stream(TStream& AStream);
  // SHA-256 as Base64 (44 characters).
  static std::string HashageBase64SHA256Stream(TStream& AStream);
  static std::string HashageSHA256Unicode(std::string_view ATexteAHashe);
  // Empty when the path is not an existing file; otherwise the digest of the file opened for reading
  // denying others the right to write (EFOpenError when it cannot be opened).
  static std::string HashageMd5File(const std::string& ANomFichier);

  // An even number of "0123456789ABCDEF" (true for the empty text).
  static bool EstEnHexadecimal(std::string_view ATexte);
  static std::string CodageStringToHexadecimal(std::string_view ATexte);
  // Empty for an empty or invalid text (lower-case digits are invalid).
  static std::string CodageHexadecimalToString(std::string_view ATexte);
  // Also empty when the bytes are not well-formed UTF-8.
  static std::string CodageHexadecimalToStringUnicode(std::string_view ATexte);

  // Random texts (cryptographic generator).
  // Characters of "a..zA..Z0..9".
  static std::string GenererAleas(int32_t nbrCar);
  // Characters of codes 0 to 254.
  static std::string GenererAleasUnicode(int32_t nbrCar);
  // Each character followed by one random character of GenererAleas.
  static std::string AjouterTexteAleatoire(std::string_view ADonnees);
  // The 1st, 3rd, 5th ... characters: the data AjouterTexteAleatoire interleaved.
  static std::string EnleverTexteAleatoire(std::string_view ADonnees);
  // Random characters (digits, both cases) up to the next multiple of 16 characters.
  static std::string CompleterAvecTexteAleatoire(std::string_view ATexte);

  // Text flows (see the top of this file). Encoders answer the empty text only when the cipher fails.
  static std::string FluxCrypteString(std::string_view ATexte, std::string_view ACle);
  static std::string FluxDecrypteString(std::string_view AFlux, std::string_view ACle);
  static std::string FluxCrypteStringUtf8(std::string_view ATexte, std::string_view ACle);
  static std::string FluxDecrypteStringUtf8(std::string_view AFlux, std::string_view ACle);
  static std::string FluxStringToHexadecimal(std::string_view ATexte, std::string_view ACle);
  static std::string FluxHexadecimalToString(std::string_view AFlux, std::string_view ACle);
  // Also empty when a shifted code unit cannot be held in UTF-8 (a lone surrogate would result).
  static std::string FluxServeurVersClientLeger(std::string_view ATexte, std::string_view ACle);
  static std::string FluxClientLegerVersServeur(std::string_view AFlux, std::string_view ACle);
  static std::string FluxCrypteStringWebService(std::string_view ATexte, std::string_view ACle);
  static std::string FluxDecrypteStringWebService(std::string_view AFlux, std::string_view ACle);

  // Encrypts (ACryptage) or decrypts a text for the web service (100 rounds, see the top of this file).
  static std::string CryptageStringService(std::string_view ATexte, bool ACryptage);

  // Byte flows: a 16-byte enciphered header (8 random characters, then the input length on 8 digits)
  // followed by the input zero-padded to a multiple of 16 and enciphered (UTF-8 key). False, and the
  // output emptied, when the input exceeds 99 999 999 bytes or the cipher fails; on decoding also
  // when the header is not valid or the flow is shorter than its length announces.
  static bool FluxByteCryptage(std::string_view AFluxEntrant, std::string& AFluxSortant, std::string_view ACle);
  static bool FluxByteDeCryptage(std::string_view AFluxEntrant, std::string& AFluxSortant, std::string_view ACle);
};

}  // namespace nv
