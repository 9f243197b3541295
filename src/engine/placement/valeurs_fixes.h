// `TFixedArrayOfTypeValeur`: one Integer per school-year week (weeks 1 to 52, 0 in a new array), in
// which the engine keeps its week-by-week counts: the masks of a course, the fortnight distribution.
//
// The operations take one week or a week set; weeks outside 1 to 52 are ignored. Additions saturate
// instead of overflowing: 2147483647 and -2147483647 stand for the infinities (and 32767, -32767 for the
// 16-bit words). An entry is also two signed 16-bit words, word 1 its low half and word 2 its high
// half, which the word operations change independently. 2147483647 is the wildcard of `Copier` and the
// smallest value over a domain without any week.
//
// Ownership: a plain object owned by its user. Threads: one.
#pragma once

#include <array>
#include <cstdint>

#include "core/domaine.h"
#include "core/objet.h"
#include "engine/placement/types_moteur.h"

namespace nv {

class TFixedArrayOfTypeValeur : public TObject {
 public:
  static constexpr int32_t Joker = 2147483647;

  int32_t Valeur(int ASemaine) const { return SemaineValide(ASemaine) ? FValeurs[ASemaine - 1] : 0; }
  void ModifierValeur(int ASemaine, int32_t AValeur);
  void AffecterSurDomaine(const TypeDomaine& ADomaine, int32_t AValeur);
  // Every week's value at once: element w - 1 for week w.
  void AffecterTout(const std::array<int32_t, TypeDomaine::SemaineMax>& AValeurs) { FValeurs = AValeurs; }
  // Mode 0: the smallest value over the domain (2147483647 without any week); mode 1: the largest
  // (-2147483647 without any week); any other mode: 0.
  int32_t ValeurExtreme(const TypeDomaine& ADomaine, int AMode) const;

  void Copier(const TFixedArrayOfTypeValeur& ASource);
  void Copier(const TFixedArrayOfTypeValeur& ASource, const TypeDomaine& ADomaine);
  // The weeks of the domain whose source value is AValeurEntiere, or all of them with the wildcard.
  void Copier(const TFixedArrayOfTypeValeur& ASource, const TypeDomaine& ADomaine, int32_t AValeurEntiere);
  void RemplacerValeurEntiere(int32_t AAncienneValeur, int32_t ANouvelleValeur, const TypeDomaine& ADomaineFiltre);
  // The weeks of the domain get the value, the others 0.
  void Initialiser(int32_t AValeurInitiale, const TypeDomaine& ADomaineFiltre);
  void Initialiser(int16_t AValeurMot1, int16_t AValeurMot2, const TypeDomaine& ADomaineFiltre);

  void Ajouter(int32_t AValeur, int ASemaine);
  void Ajouter(int32_t AValeur, const TypeDomaine& ADomaine);
  void Ajouter(const TFixedArrayOfTypeValeur& AValeurs, const TypeDomaine& ADomaine);
  void PrendreMaxValeurEntiere(const TFixedArrayOfTypeValeur& AValeurs, const TypeDomaine& ADomaine);
  void Ajouter(int16_t AValeurMot1, int16_t AValeurMot2, int ASemaine);
  void Ajouter(int16_t AValeurMot1, int16_t AValeurMot2, const TypeDomaine& ADomaine);

  // A value at or below 0 is kept (true); at or below AValeur it becomes 0 (false); otherwise it is
  // lowered by AValeur (true). Over a domain: the weeks that answered false.
  bool Enlever(int32_t AValeur, int ASemaine);
  TypeDomaine Enlever(int32_t AValeur, const TypeDomaine& ADomaine);
  // The bits of AValeur cleared from a value that is not 0; true when something is left (or nothing was
  // there). Over a domain: the weeks whose value became 0.
  bool Enlever(BitSet AValeur, int ASemaine);
  TypeDomaine Enlever(BitSet AValeur, const TypeDomaine& ADomaine);
  // The Integer rule on word 1, then, only when it answered true, on word 2; true when both did. Over a
  // domain: the weeks that answered false.
  bool Enlever(int16_t AValeurMot1, int16_t AValeurMot2, int ASemaine);
  TypeDomaine Enlever(int16_t AValeurMot1, int16_t AValeurMot2, const TypeDomaine& ADomaine);

  // The two words of an entry.
  static int16_t Mot1(int32_t AValeur) { return static_cast<int16_t>(static_cast<uint32_t>(AValeur) & 0xFFFFu); }
  static int16_t Mot2(int32_t AValeur) { return static_cast<int16_t>(static_cast<uint32_t>(AValeur) >> 16); }
  static int32_t DeMots(int16_t AMot1, int16_t AMot2) {
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint16_t>(AMot2)) << 16 |
                                static_cast<uint16_t>(AMot1));
  }

 private:
  static bool SemaineValide(int ASemaine) { return ASemaine >= 1 && ASemaine <= TypeDomaine::SemaineMax; }

  std::array<int32_t, TypeDomaine::SemaineMax> FValeurs{};
};

}  // namespace nv
