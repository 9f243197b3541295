// The week-by-week Integer arrays of the engine.
#include "engine/placement/valeurs_fixes.h"

#include <algorithm>

#include "core/duree.h"

namespace nv {

namespace {

// The Integer rule of `Enlever` on one value, of any width.
template <class T>
bool EnleverEntier(T& AValeur, T AEnleve) {
  // A value already at 0 or below answers true, so false marks only the moment a positive value
  // runs out: taking 3 from 5 leaves 2 (true), from 3 leaves 0 (false), and again from 0 changes
  // nothing (true).
  if (AValeur <= 0) return true;
  if (AEnleve >= AValeur) {
    AValeur = 0;
    return false;
  }
  AValeur = static_cast<T>(AValeur - AEnleve);
  return true;
}

}  // namespace

void TFixedArrayOfTypeValeur::ModifierValeur(int ASemaine, int32_t AValeur) {
  // The week is checked before it becomes an index; the domain forms skip this check because their
  // walk only yields weeks 1 to 52.
  if (SemaineValide(ASemaine)) FValeurs[ASemaine - 1] = AValeur;
}

void TFixedArrayOfTypeValeur::AffecterSurDomaine(const TypeDomaine& ADomaine, int32_t AValeur) {
  PourChaqueSemaine(ADomaine, [&](int w) { FValeurs[w - 1] = AValeur; });
}

int32_t TFixedArrayOfTypeValeur::ValeurExtreme(const TypeDomaine& ADomaine, int AMode) const {
  if (AMode == 0) {
    // The search starts from the opposite extreme, so the first week read replaces it and an empty
    // domain returns it unchanged.
    int32_t minimum = EntierPlusInfini;
    PourChaqueSemaine(ADomaine, [&](int w) { minimum = std::min(minimum, FValeurs[w - 1]); });
    return minimum;
  }
  if (AMode == 1) {
    int32_t maximum = EntierMoinsInfini;
    PourChaqueSemaine(ADomaine, [&](int w) { maximum = std::max(maximum, FValeurs[w - 1]); });
    return maximum;
  }
  return 0;
}

void TFixedArrayOfTypeValeur::Copier(const TFixedArrayOfTypeValeur& ASource) { FValeurs = ASource.FValeurs; }

void TFixedArrayOfTypeValeur::Copier(const TFixedArrayOfTypeValeur& ASource, const TypeDomaine& ADomaine) {
  PourChaqueSemaine(ADomaine, [&](int w) { FValeurs[w - 1] = ASource.FValeurs[w - 1]; });
}

void TFixedArrayOfTypeValeur::Copier(const TFixedArrayOfTypeValeur& ASource, const TypeDomaine& ADomaine,
                                     int32_t AValeurEntiere) {
  PourChaqueSemaine(ADomaine, [&](int w) {
    // The filter tests the source's value, not the one being overwritten. Since 2147483647 means
    // every week, weeks holding exactly that value cannot be picked out alone.
    if (AValeurEntiere == Joker || AValeurEntiere == ASource.FValeurs[w - 1]) FValeurs[w - 1] = ASource.FValeurs[w - 1];
  });
}

void TFixedArrayOfTypeValeur::RemplacerValeurEntiere(int32_t AAncienneValeur, int32_t ANouvelleValeur,
                                                     const TypeDomaine& ADomaineFiltre) {
  PourChaqueSemaine(ADomaineFiltre, [&](int w) {
    if (FValeurs[w - 1] == AAncienneValeur) FValeurs[w - 1] = ANouvelleValeur;
  });
}

void TFixedArrayOfTypeValeur::Initialiser(int32_t AValeurInitiale, const TypeDomaine& ADomaineFiltre) {
  // Walks all 52 weeks rather than the domain's, because the weeks outside it must be cleared too.
  for (int w = 1; w <= TypeDomaine::SemaineMax; ++w) FValeurs[w - 1] = ADomaineFiltre.Contient(w) ? AValeurInitiale : 0;
}

void TFixedArrayOfTypeValeur::Initialiser(int16_t AValeurMot1, int16_t AValeurMot2, const TypeDomaine& ADomaineFiltre) {
  // Both words are packed into one entry first: words 3 and 2 give 2 × 65536 + 3 = 131075.
  Initialiser(DeMots(AValeurMot1, AValeurMot2), ADomaineFiltre);
}

void TFixedArrayOfTypeValeur::Ajouter(int32_t AValeur, int ASemaine) {
  if (SemaineValide(ASemaine)) TMethodesMathematique::IncrementerSansDebordement(FValeurs[ASemaine - 1], AValeur);
}

void TFixedArrayOfTypeValeur::Ajouter(int32_t AValeur, const TypeDomaine& ADomaine) {
  PourChaqueSemaine(ADomaine, [&](int w) { Ajouter(AValeur, w); });
}

void TFixedArrayOfTypeValeur::Ajouter(const TFixedArrayOfTypeValeur& AValeurs, const TypeDomaine& ADomaine) {
  // Each week reads only its own entry, passed by value, so adding an array to itself doubles it.
  PourChaqueSemaine(ADomaine, [&](int w) { Ajouter(AValeurs.FValeurs[w - 1], w); });
}

void TFixedArrayOfTypeValeur::PrendreMaxValeurEntiere(const TFixedArrayOfTypeValeur& AValeurs,
                                                      const TypeDomaine& ADomaine) {
  // Compares whole signed entries, so for entries used as two words, word 2 decides first: words
  // (0, 2) = 131072 win over (9, 1) = 65545.
  PourChaqueSemaine(ADomaine, [&](int w) { FValeurs[w - 1] = std::max(FValeurs[w - 1], AValeurs.FValeurs[w - 1]); });
}

void TFixedArrayOfTypeValeur::Ajouter(int16_t AValeurMot1, int16_t AValeurMot2, int ASemaine) {
  if (!SemaineValide(ASemaine)) return;
  // The words are added apart and repacked, so nothing carries between them: adding -1 to the
  // whole entry with words (0, 1) would give (-1, 0), here it gives (-1, 1).
  int16_t mot1 = Mot1(FValeurs[ASemaine - 1]);
  int16_t mot2 = Mot2(FValeurs[ASemaine - 1]);
  TMethodesMathematique::IncrementerSansDebordement(mot1, AValeurMot1);
  TMethodesMathematique::IncrementerSansDebordement(mot2, AValeurMot2);
  FValeurs[ASemaine - 1] = DeMots(mot1, mot2);
}

void TFixedArrayOfTypeValeur::Ajouter(int16_t AValeurMot1, int16_t AValeurMot2, const TypeDomaine& ADomaine) {
  PourChaqueSemaine(ADomaine, [&](int w) { Ajouter(AValeurMot1, AValeurMot2, w); });
}

bool TFixedArrayOfTypeValeur::Enlever(int32_t AValeur, int ASemaine) {
  // The week test comes first and short-circuits, so an invalid week answers true without touching
  // the array.
  return !SemaineValide(ASemaine) || EnleverEntier(FValeurs[ASemaine - 1], AValeur);
}

TypeDomaine TFixedArrayOfTypeValeur::Enlever(int32_t AValeur, const TypeDomaine& ADomaine) {
  TypeDomaine tombees;
  PourChaqueSemaine(ADomaine, [&](int w) {
    if (!Enlever(AValeur, w)) tombees.Inclure(w);
  });
  return tombees;
}

bool TFixedArrayOfTypeValeur::Enlever(BitSet AValeur, int ASemaine) {
  if (!SemaineValide(ASemaine)) return true;
  int32_t& v = FValeurs[ASemaine - 1];
  // Only 0 stops here, unlike the Integer rule: a mask with its top bit set is negative and must
  // still lose its bits. Clearing 2 from 6 leaves 4 (true), clearing 6 leaves 0 (false).
  if (v == 0) return true;
  v = static_cast<int32_t>(static_cast<uint32_t>(v) & ~AValeur.Bits);
  return v != 0;
}

TypeDomaine TFixedArrayOfTypeValeur::Enlever(BitSet AValeur, const TypeDomaine& ADomaine) {
  TypeDomaine videes;
  PourChaqueSemaine(ADomaine, [&](int w) {
    if (!Enlever(AValeur, w)) videes.Inclure(w);
  });
  return videes;
}

bool TFixedArrayOfTypeValeur::Enlever(int16_t AValeurMot1, int16_t AValeurMot2, int ASemaine) {
  if (!SemaineValide(ASemaine)) return true;
  int16_t mot1 = Mot1(FValeurs[ASemaine - 1]);
  int16_t mot2 = Mot2(FValeurs[ASemaine - 1]);
  // The && keeps word 2 untouched once word 1 has run out: taking (3, 2) from (3, 5) gives (0, 5)
  // and false.
  const bool reste = EnleverEntier(mot1, AValeurMot1) && EnleverEntier(mot2, AValeurMot2);
  // Stored even when the answer is false, so a refused week may already have changed: taking (3,
  // 5) from (4, 5) leaves (1, 0).
  FValeurs[ASemaine - 1] = DeMots(mot1, mot2);
  return reste;
}

TypeDomaine TFixedArrayOfTypeValeur::Enlever(int16_t AValeurMot1, int16_t AValeurMot2, const TypeDomaine& ADomaine) {
  TypeDomaine refusees;
  PourChaqueSemaine(ADomaine, [&](int w) {
    if (!Enlever(AValeurMot1, AValeurMot2, w)) refusees.Inclure(w);
  });
  return refusees;
}

}  // namespace nv
