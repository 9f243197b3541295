// The frame cipher (`TClassCryptageClientServeur`): one block of bytes into one self-describing
// encrypted block and back, for every encrypted exchange between a client and the server.
//
// Block layout (docs/formats/trames.md; offsets in format_trame.h): IV (16) | MD5 of the clear data
// (16) | UInt32 total length | UInt32 clear length n | payload of n rounded up to the next multiple of 16
// (at least one padding byte), enciphered as a whole with AES-128 in counter mode from the IV (the
// counter block incremented as a 128-bit big-endian number). The AES key of a key text is the MD5 of
// its UTF-16LE bytes, derived again when the text changes. A wrong key shows as a digest mismatch, so a
// receiver may try several keys.
//
// Calling order for one block: the kind (once), the key and the direction; `InitialiserFluxATraiter`;
// `DimensionDuFluxResultat`; an output of that size; `TraiterLeFlux`. `Crypter` and `Decrypter` do it
// all on strings.
//
// What this implementation guarantees beyond the layout:
//   - the padding, and the IV where no counter ranges are kept, come from the cryptographic generator
//     (RAND_bytes), drawn 1 KB at a time into the instance's reserve (each byte handed out once, then
//     wiped); injectable for tests;
//   - a block to decrypt is checked before any byte is copied: at least 56 bytes, its declared total
//     equal to the bytes given, its clear length at most the total less 40; otherwise the answer is
//     false, as for a digest mismatch (`DimensionDuFluxResultat` then answers 0);
//   - the digests are compared in constant time;
//   - with a connection's `TSuiviCompteurs` set (`SetSuiviCompteurs`), a block whose counter range
//     overlaps one already used under the same key, in either direction, fails the check: a replay,
//     a block sent back to its sender, or a forgery built from a delivered block is refused. The
//     blocks emitted under one key on the connection follow each other from one drawn start: a
//     block's IV is the counter after the previous block's range, so that the connection's record, and
//     the peer's, stay at a few ranges however long the session (the counter wraps at 2^128 like any
//     other); a start is drawn again only where the run would meet a recorded range. The digest in
//     clear stays (the peers check it), so tampering in flight is for a secure channel in front
//     (docs/architecture.md).
//
// Set-up kept from block to block: the instance fetches MD5 and AES-128 once and keeps one digest
// context, and one cipher context per key for the last keys used (up to 1,024, all wiped and freed
// together when a new key would exceed them, and when the instance goes): one cipher serving many
// connections, each with its own key, makes a key schedule once per key, not once per frame. The
// counter mode is made around the block cipher (the counter blocks of a piece enciphered at once, then
// combined with the data), so a block sets nothing up.
//
// Work buffer: reused across blocks and shrunk only after more than `LimitePourReallocationMemoire`
// (50) consecutive blocks smaller than its recorded length: a stream of similar frames reallocates
// nothing.
//
// Threads: an instance is not re-entrant; one block at a time, on one thread.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/date_heure.h"
#include "core/objet.h"
#include "net/transport/suivi_compteurs.h"

namespace nv {

enum TypeGenreCryptage : uint8_t { Genre_Cryptage_Aucun = 0, Genre_Cryptage_AES = 1 };
enum TypeActionCryptage : uint8_t { Action_Cryptage = 0, Action_Decryptage = 1 };

using TypeEmpreinteMd5 = std::array<uint8_t, 16>;
// Fills ANombre bytes with unpredictable values (the cryptographic generator by default).
using TSourceAleatoire = std::function<void(uint8_t* AOctets, size_t ANombre)>;

// The primitives, as the block uses them.
TypeEmpreinteMd5 EmpreinteMd5(const void* AOctets, size_t ANombre);
// The AES-128 key of a key text: MD5 of its UTF-16LE bytes.
TypeCleAes CleAesDeTexte(std::string_view AClef);
// AES-128 in counter mode from the counter block AVecteur (same operation both ways); false when the
// cipher fails.
bool ChiffrerAesCtr(const TypeCleAes& ACle, const TypeBlocCompteur& AVecteur, const uint8_t* AEntree, uint8_t* ASortie,
                    size_t ANombre);
// Bytes from the cryptographic generator; raises Exception when it fails.
void OctetsAleatoires(uint8_t* AOctets, size_t ANombre);

// The AES key of a key text, kept with that text and wiped when it goes. A transport whose one cipher
// serves every connection keeps one per connection and direction: a frame for another connection than
// the last one then does not derive its key again (with many clients, the derivation cost more than
// enciphering the frame).
class TCleAesDerivee {
 public:
  TCleAesDerivee() = default;
  TCleAesDerivee(const TCleAesDerivee&) = default;
  TCleAesDerivee& operator=(const TCleAesDerivee&) = default;
  ~TCleAesDerivee();

  // CleAesDeTexte(AClef), derived again only when AClef differs from the text of the last call.
  const TypeCleAes& Pour(std::string_view AClef);

 private:
  std::string FClef;
  TypeCleAes FCle{};
  bool FCalculee = false;
};

class TClassCryptageClientServeur : public TObject {
  NV_CLASSE(TClassCryptageClientServeur, TObject)
  struct TContextesOpenSsl;

 public:
  static constexpr uint32_t LimiteReallocationParDefaut = 50;

  TClassCryptageClientServeur();
  ~TClassCryptageClientServeur() override;

  void SetGenreCryptage(TypeGenreCryptage AGenre) { FGenreCryptage = AGenre; }
  TypeGenreCryptage GenreCryptage() const { return FGenreCryptage; }
  void SetClef(std::string AClef) { FClef = std::move(AClef); }
  // The key text with its AES key derived through ADerivee, which the caller keeps (one per connection
  // and direction): the key is derived only when that text changes.
  void SetClef(std::string AClef, TCleAesDerivee& ADerivee);
  const std::string& Clef() const { return FClef; }
  void SetAction(TypeActionCryptage AAction) { FAction = AAction; }
  TypeActionCryptage Action() const { return FAction; }
  void SetIgnorerLeMD5DuFlux(bool AIgnorer) { FIgnorerLeMD5DuFlux = AIgnorer; }
  void SetLimitePourReallocationMemoire(uint32_t ALimite) { FLimitePourReallocationMemoire = ALimite; }
  // The counter ranges of the connection the next blocks belong to (not owned; null: none kept).
  void SetSuiviCompteurs(TSuiviCompteurs* ASuivi) { FSuiviCompteurs = ASuivi; }
  TSuiviCompteurs* SuiviCompteurs() const { return FSuiviCompteurs; }
  // An empty source restores the cryptographic generator.
  void SetSourceAleatoire(TSourceAleatoire ASource) { FSourceAleatoire = std::move(ASource); }

  // Records the input of the next block (the caller keeps it alive until TraiterLeFlux returns).
  void InitialiserFluxATraiter(const uint8_t* AFlux, uint32_t ALongueur);
  // The output size of the next block. On decryption the input length becomes the declared total; a
  // block that breaks the layout's rules answers 0 and will be refused.
  uint32_t DimensionDuFluxResultat();
  // Processes the recorded input into AFlux (at least DimensionDuFluxResultat bytes, given as
  // ATailleFlux). Encryption: true unless the generator or the cipher fails, or no IV gives a new
  // counter range. Decryption: true when the block is well formed, new (and, at the key's bound of
  // ranges, extending one) and its digest matches.
  bool TraiterLeFlux(uint8_t* AFlux, size_t ATailleFlux);

  // The whole calling order on strings: false (output emptied) on failure.
  bool Crypter(std::string_view AClair, std::string& ABloc);
  bool Decrypter(std::string_view ABloc, std::string& AClair);

  // Encrypts and decrypts random data ANombreDeCryptageDecryptage + 1 times under one random key and
  // reports in HTML: sizes, throughput, times, errors. A diagnostic; no counter ranges are kept.
  std::string SelfTest(uint32_t ALimitePourReallocationMemoire, uint32_t ANombreDeCryptageDecryptage,
                       uint32_t ALongueurDuFluxAleatoire, TypeGenreCryptage AGenreCryptage);

  // The state kept between blocks.
  uint32_t CompteurFluxCryptageDecryptage() const { return FCompteurFluxCryptageDecryptage; }
  uint32_t LongueurFluxCryptageDecryptage() const { return FLongueurFluxCryptageDecryptage; }
  size_t CapaciteFluxCryptageDecryptage() const { return FCapaciteTampon; }
  uint32_t NombreReallocations() const { return FNombreReallocations; }
  // Time spent in TraiterLeFlux, as a fraction of a day.
  TDateTime TempsUtilisation() const { return FTempsUtilisation; }
  const TypeEmpreinteMd5& FluxMd5Reseau() const { return FFluxMd5_reseau; }
  const TypeEmpreinteMd5& FluxMd5Calcule() const { return FFluxMd5_calcule; }

 private:
  void Aleatoire(uint8_t* AOctets, size_t ANombre);
  // The AES key of FClef, derived again only when the text changes.
  const TypeCleAes& CleAes();
  // The work buffer for a payload of a bytes (see the top of this file).
  void PreparerTampon(uint32_t a);
  bool Crypter(uint8_t* ASortie);
  bool Decrypter(uint8_t* ASortie);
  // The instance's contexts, made at their first use; the primitives through them.
  TContextesOpenSsl& Contextes();
  TypeEmpreinteMd5 Empreinte(const void* AOctets, size_t ANombre);
  bool ChiffrerCtr(const TypeCleAes& ACle, const TypeBlocCompteur& AVecteur, const uint8_t* AEntree, uint8_t* ASortie,
                   size_t ANombre);

  TypeGenreCryptage FGenreCryptage = Genre_Cryptage_Aucun;
  std::string FClef;
  TypeActionCryptage FAction = Action_Cryptage;
  bool FIgnorerLeMD5DuFlux = false;
  uint32_t FLimitePourReallocationMemoire = LimiteReallocationParDefaut;
  TSuiviCompteurs* FSuiviCompteurs = nullptr;
  TSourceAleatoire FSourceAleatoire;
  std::array<uint8_t, 1024> FReserveAleatoire{};
  size_t FReserveRestante = 0;
  TCleAesDerivee FCleAes;  // of FClef

  TypeEmpreinteMd5 FFluxMd5_reseau{};
  TypeEmpreinteMd5 FFluxMd5_calcule{};
  std::array<uint8_t, 16> FFlux_aleatoire{};
  std::unique_ptr<uint8_t[]> FFluxCryptageDecryptage;
  size_t FCapaciteTampon = 0;
  uint32_t FCompteurFluxCryptageDecryptage = 0;
  uint32_t FLongueurFluxCryptageDecryptage = 0;
  uint32_t FNombreReallocations = 0;
  const uint8_t* FFluxATraiter = nullptr;
  uint32_t FDimensionFluxATraiter = 0;
  uint32_t FDimensionFluxResultat = 0;
  bool FBlocValide = false;
  TDateTime FTempsUtilisation = 0;
  std::unique_ptr<TContextesOpenSsl> FContextes;
};

}  // namespace nv
