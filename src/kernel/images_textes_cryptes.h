// The order-keeping images of the enciphered texts (logins, passwords) that head the order of a
// comparison index (`TImagesTextesCryptes`), so that a search compares 64-bit images instead of
// deciphering the record of each step of its bisection.
//
// An enciphered text is compared by its deciphered text, ignoring case (identifiants_cryptes.h); its
// image is that of the deciphered text (ImageAsciiSansCasse, core/chaines.h: the ranks of its first
// characters), for an ASCII text, with a high bit marking it defined, and the image of its next
// characters (TypeImageTexte): texts that share their first characters (logins made from one pattern)
// are still told apart without deciphering. Two defined images that differ order the records as their
// first compared field does; equal images settle equality when the whole text is in them. A text of
// another script has no image (its records are read).
//
// Secrecy: no clear text is kept. Each rank goes through a strictly increasing map drawn at random
// when the images are turned on, so that an image tells the order of the first characters of the
// texts, not the characters; the images and the map live in memory only, as long as the index does,
// and are never written, journalled, shown or logged.
//
// Ownership: a comparison index holds one. The images of its articles are kept by article number
// beside the enciphered bytes they were taken from: a kept image serves while the record holds those
// same bytes, so that a change, a rollback or a reuse of the number (whatever changed the record) makes
// it be taken anew. Threads: the index's (the table's serialisation).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/chaines.h"
#include "core/infos_champs.h"

namespace nv {

// The image of a text compared by its ranks: those of its first characters (Tete, 0 when the text has
// no image) and of the next ones (Suite, 0 when there are none or when only Tete is taken).
struct TypeImageTexte {
  uint64_t Tete = 0;
  uint64_t Suite = 0;
};

class TImagesTextesCryptes {
 public:
  // Set on every defined image.
  static constexpr uint64_t Definie = uint64_t{1} << 63;
  // What Comparer answers when the images do not settle the order.
  static constexpr int Indecise = 2;

  // Turns the images on when the first element of the order compares enciphered logins or passwords
  // (the map drawn anew), off otherwise; answers whether they are on.
  bool Definir(const TypeComparateurChamps& AOrdre);
  bool Actives() const { return FTaille > 0; }
  // The elements of the order (level 0 compares them all).
  int32_t NombreChamps() const { return FNombreChamps; }

  // The image of a record's text (Tete 0 when it has none); the last record's bytes and image are kept
  // for the next call, a search asking the image of its target more than once.
  TypeImageTexte Calculer(const void* AContenu);
  // The image of article ANumero, whose record is AContenu: the one kept while its bytes are the same.
  TypeImageTexte DuNumero(uint32_t ANumero, const void* AContenu);
  // -1 or 1 when two images order their records on the first field; 0 when they settle its equality;
  // Indecise otherwise (a text without image, equal images of texts longer than both words hold).
  int Comparer(const TypeImageTexte& AImageA, const TypeImageTexte& AImageB) const {
    if ((AImageA.Tete & AImageB.Tete & Definie) == 0) return Indecise;
    if (AImageA.Tete != AImageB.Tete) return (AImageA.Tete < AImageB.Tete) != FInverse ? -1 : 1;
    if ((AImageA.Tete & MasqueDernierRang) == 0) return 0;
    // The same first characters, more after them: the next ones.
    if (AImageA.Suite != AImageB.Suite) return (AImageA.Suite < AImageB.Suite) != FInverse ? -1 : 1;
    return (AImageA.Suite & MasqueDernierRang) == 0 ? 0 : Indecise;
  }
  // Forgets the images kept.
  void Vider();

 private:
  static constexpr uint64_t MasqueDernierRang = 0x7F;
  TypeImageTexte Image(const uint8_t* AChamp) const;

  int32_t FOffset = 0;
  int32_t FTaille = 0;  // 0: images off
  bool FInverse = false;
  int32_t FNombreChamps = 0;
  // By position of a rank in the two words of the image, rank -> drawn value (0 stays 0: the end of a
  // text).
  std::array<std::array<uint8_t, 128>, 2 * NombreRangsImageAscii> FCorrespondances{};
  // By article number: the enciphered bytes (FTaille each), the image taken from them, whether taken.
  std::vector<uint8_t> FOctets;
  std::vector<TypeImageTexte> FImages;
  std::vector<uint8_t> FPrises;
  // The last record Calculer read.
  std::vector<uint8_t> FOctetsCible;
  TypeImageTexte FImageCible;
};

}  // namespace nv
