// Indexes: searches shared by every index, the creation index computed from the holes, and the
// comparison index with its bisections, hooks and order check (key images and lazy placement: see
// index_xi_placement.cpp; the creations of a series: index_xi_series.cpp).
#include "kernel/index_xi.h"

#include <algorithm>
#include <vector>

#include "core/aleatoire.h"
#include "core/comparateurs.h"
#include "core/tri_fusion.h"

namespace nv {

using enum TypeModeIndexation;

// --- Shared searches ---

uint32_t TIndexXi::NumeroEgalAuRang(uint32_t ARang, const void* AMasque, int32_t ANiveau) {
  const uint32_t numero = NumeroDuRang(ARang);
  if (numero == 0) return 0;
  const void* contenu = FXi->ContenuArticle_(numero);
  return contenu && ComparaisonArticles(contenu, AMasque, ANiveau) == 0 ? numero : 0;
}

// Each search below compares one key with many articles: the scrambled texts it compares are
// unscrambled once for the search (TRetenueTextesCryptes).

uint32_t TIndexXi::TrouverNumero_(const void* AMasque, int32_t ANiveau) {
  TRetenueTextesCryptes retenue;
  return NumeroEgalAuRang(RangArticle(AMasque, 0, ANiveau), AMasque, ANiveau);
}

void TIndexXi::TrouverNumeros_(const void* AMasque, int32_t ANiveau, ListeCardinal& AListe) {
  TRetenueTextesCryptes retenue;
  AListe.Clear();
  for (uint32_t rang = RangArticle(AMasque, 0, ANiveau); rang > 0; ++rang) {
    const uint32_t numero = NumeroEgalAuRang(rang, AMasque, ANiveau);
    if (numero == 0) break;
    AListe.Add(numero);
  }
}

int32_t TIndexXi::NombreArticlesEgaux_(const void* AMasque, int32_t ANiveau) {
  ListeCardinal liste;
  TrouverNumeros_(AMasque, ANiveau, liste);
  return liste.Count();
}

void TIndexXi::ListeArticles(ListeCardinal& AListe) {
  const std::vector<uint32_t> numeros = NumerosArticles();
  AListe.AssignValues(numeros);
}

void TIndexXi::RangDesNumeros(std::span<const uint32_t> ANumeros, EnsembleCardinal& ARangs) {
  ARangs.Clear();
  for (uint32_t numero : ANumeros)
    if (const uint32_t rang = RangDuNumero(numero)) ARangs.Add(rang);
}

std::vector<uint32_t> TIndexXi::TrierNumeros(std::span<const uint32_t> ANumeros) {
  struct Element {
    uint32_t Numero;
    const void* Contenu;
  };
  std::vector<Element> elements;
  elements.reserve(ANumeros.size());
  for (uint32_t numero : ANumeros)
    if (const void* contenu = FXi->ContenuArticle_(numero)) elements.push_back({numero, contenu});
  // Comparisons need not be a consistent order (reals within a tolerance): a sort that stays in range.
  TrierFusion(elements, [this](const Element& A, const Element& B) {
    if (A.Numero == B.Numero) return false;
    const int c = ComparaisonArticles(A.Contenu, B.Contenu, 0);
    return c != 0 ? c < 0 : A.Numero < B.Numero;
  });
  std::vector<uint32_t> r;
  r.reserve(elements.size());
  for (const Element& e : elements) r.push_back(e.Numero);
  return r;
}

// --- Creation index ---

uint32_t TIndexCreation_::NumeroDuRangTrous(std::span<const uint32_t> ATrous, uint32_t ANombreArticles,
                                            uint32_t ARang) {
  if (ARang == 0 || ARang > ANombreArticles) return 0;
  const size_t h = ATrous.size();
  if (h == 0) return ARang;
  if (ARang >= ATrous[h - 1]) return ARang + static_cast<uint32_t>(h);
  // Hole i lies below the r-th live number exactly when hole(i) - i <= r (a non-decreasing test).
  size_t bas = 0, haut = h;
  while (bas < haut) {
    const size_t milieu = bas + (haut - bas) / 2;
    if (ATrous[milieu] - milieu <= ARang)
      bas = milieu + 1;
    else
      haut = milieu;
  }
  return ARang + static_cast<uint32_t>(bas);
}

uint32_t TIndexCreation_::RangDuNumeroTrous(std::span<const uint32_t> ATrous, uint32_t ANombreArticles,
                                            uint32_t ANumero) {
  const auto h = static_cast<uint32_t>(ATrous.size());
  if (ANumero == 0 || ANumero > ANombreArticles + h) return 0;
  if (h == 0) return ANumero;
  const auto dessous = static_cast<uint32_t>(std::lower_bound(ATrous.begin(), ATrous.end(), ANumero) - ATrous.begin());
  if (dessous < h && ATrous[dessous] == ANumero) return 0;
  return ANumero - dessous;
}

void TIndexCreation_::ParcoursSuivant(uint32_t& ARang, uint32_t& ANumero) {
  ++ARang;
  ANumero = NumeroDuRang(ARang);
}

uint32_t TIndexCreation_::NumeroDuRang(uint32_t ARang) {
  return NumeroDuRangTrous(FXi->Trous(), FXi->NombreArticles(), ARang);
}

uint32_t TIndexCreation_::RangDuNumero(uint32_t ANumero) {
  return RangDuNumeroTrous(FXi->Trous(), FXi->NombreArticles(), ANumero);
}

std::vector<uint32_t> TIndexCreation_::NumerosArticles() { return FXi->NumerosArticles(); }

uint32_t TIndexCreation_::NombreArticlesIndex() { return FXi->NombreArticles(); }

// --- Comparison index: construction and modes ---

namespace {
TypeModeIndexation ModeToujoursUnique(const void*) { return modeUnique; }
TypeModeIndexation ModeToujoursNonUnique(const void*) { return modeNonUnique; }
}  // namespace

TIndexComparaison_::TIndexComparaison_(TXi& AXi, int32_t ANum, TProcModeIndexation AProcModeIndexation)
    : TIndexXi(AXi), FNum(ANum), FProcModeIndexation(AProcModeIndexation) {
  FModeUniforme = FProcModeIndexation == ProcModeIndexationParDefaut(true)    ? modeUnique
                  : FProcModeIndexation == ProcModeIndexationParDefaut(false) ? modeNonUnique
                                                                              : modeNonIndexe;
  // Made on a table that holds articles already: every article the index admits waits to be placed,
  // the unique ones too (the comparison is the derived class's, not callable yet), and the first read
  // or uniqueness check places them all at once, in one sort, as a load's.
  AttendreArticlesDeLaTable();
  AXi.AjouterHook(this);
  if (ANum != 0) AXi.DeclarerIndexComparaison(ANum, this);
}

void TIndexComparaison_::AttendreArticlesDeLaTable() {
  if (FXi->NombreArticles() == 0) return;
  std::vector<uint32_t> admis;
  for (const uint32_t numero : FXi->NumerosArticles())
    if (ModeDe(FXi->ContenuArticle_(numero)) != modeNonIndexe) admis.push_back(numero);
  FArticlesModifies.AssignSorted(admis);
}

TProcModeIndexation TIndexComparaison_::ProcModeIndexationParDefaut(bool AUnique) {
  return TProcModeIndexation::De(AUnique ? &ModeToujoursUnique : &ModeToujoursNonUnique);
}

bool TIndexComparaison_::Uniforme() const {
  return FProcModeIndexation == ProcModeIndexationParDefaut(true) ||
         FProcModeIndexation == ProcModeIndexationParDefaut(false);
}

bool TIndexComparaison_::UniformementUnique() const { return FProcModeIndexation == ProcModeIndexationParDefaut(true); }

// --- Comparison index: bisections ---

int TIndexComparaison_::ComparerPosition(int32_t APosition, const TypeCible& ACible) {
  if (FPrefixe.Defini()) {
    // Different images (on the bits of the level) order the keys; equal ones settle equality when exact.
    const uint32_t prefixe = FPrefixes.Valeurs()[static_cast<size_t>(APosition)] & ACible.Masque;
    if (prefixe != ACible.Prefixe) return prefixe < ACible.Prefixe ? -1 : 1;
    if (ACible.Exacte) return 0;
  }
  if (FImagesOrdre.Image) {
    // Images of values kept by position that differ order the keys without reading the article; a level
    // that stops before their field compares only what equal key images settled already.
    if (ACible.Niveau > 0 && ACible.Niveau <= FImagesOrdre.Element) return 0;
    const int c = FImagesOrdre.Comparer(FImagesPlaces.Valeurs()[static_cast<size_t>(APosition)], ACible.Image.Tete);
    if (c == -1 || c == 1) return c;
  }
  const uint32_t numero = FArticlesTries.Valeurs()[static_cast<size_t>(APosition)];
  const void* contenu = Contenu(numero);
  // Images of the texts or values that differ order the keys without deciphering or reading the field.
  if (ImagesActives())
    return ComparerParImages(contenu, ImageALaPosition(APosition, numero, contenu), ACible.Contenu, ACible.Image,
                             ACible.Niveau);
  return ComparaisonArticles(contenu, ACible.Contenu, ACible.Niveau);
}

int TIndexComparaison_::ComparerParImages(const void* AContenuA, const TypeImageTexte& AImageA, const void* AContenuB,
                                          const TypeImageTexte& AImageB, int32_t ANiveau) {
  int32_t element = 0;
  int c = TImagesTextesCryptes::Indecise;
  if (FImagesTextes.Actives()) {
    c = FImagesTextes.Comparer(AImageA, AImageB);
  } else if (FImagesOrdre.Image) {
    element = FImagesOrdre.Element;
    // A level that stops before the field: the elements it compares are equal already.
    if (ANiveau > 0 && ANiveau <= element) return 0;
    c = FImagesOrdre.Comparer(AImageA.Tete, AImageB.Tete);
  }
  if (c == TImagesTextesCryptes::Indecise) return ComparaisonArticles(AContenuA, AContenuB, ANiveau);
  return c != 0 ? c : ComparerElementsApres(AContenuA, AContenuB, element, ANiveau);
}

int TIndexComparaison_::ComparerElementsApres(const void* AContenuA, const void* AContenuB, int32_t AElement,
                                              int32_t ANiveau) const {
  const auto elements = static_cast<int32_t>(FOrdreImages.FComparateurs.size());
  const int32_t n =
      std::min(ANiveau > 0 ? std::min(ANiveau, FOrdreImages.FNbChamps) : FOrdreImages.FNbChamps, elements);
  for (int32_t i = AElement + 1; i < n; ++i) {
    const TypeComparateur& e = FOrdreImages.FComparateurs[static_cast<size_t>(i)];
    if (!e.FComparateur) continue;
    const int r = e.FComparateur(static_cast<const char*>(AContenuA) + e.FOffset,
                                 static_cast<const char*>(AContenuB) + e.FOffset);
    if (r != 0) return e.FInverse ? -r : r;
  }
  return 0;
}

bool TIndexComparaison_::ApresCible(int32_t APosition, const TypeCible& ACible, bool& AEgal) {
  const int c = ComparerPosition(APosition, ACible);
  AEgal = c == 0;
  if (c != 0) return c > 0;
  // Every placed article has an indexed mode, above the modeNonIndexe of a search mask.
  if (ACible.Mode == modeNonIndexe) return true;
  const uint32_t numero = FArticlesTries.Valeurs()[static_cast<size_t>(APosition)];
  const TypeModeIndexation mode = ModePlace(numero);
  return mode > ACible.Mode || (mode == ACible.Mode && numero >= ACible.Numero);
}

namespace {
// The first position of the sorted images [ADebut, ADebut + ALongueur) whose image is not below AImage
// (ADebut + ALongueur when none): a bisection without branches, both probes of the next step asked
// for while this one is read, the step taken as a product so that it never mispredicts.
int32_t PremierNonInferieur(const uint32_t* ADebut, int32_t ALongueur, uint32_t AImage) {
  if (ALongueur <= 0) return 0;
  const uint32_t* debut = ADebut;
  for (int32_t longueur = ALongueur; longueur > 1;) {
    const int32_t moitie = longueur / 2;
    __builtin_prefetch(debut + moitie / 2);
    __builtin_prefetch(debut + moitie + moitie / 2);
    debut += static_cast<int32_t>(debut[moitie - 1] < AImage) * moitie;
    longueur -= moitie;
  }
  return static_cast<int32_t>(debut - ADebut) + (*debut < AImage ? 1 : 0);
}
}  // namespace

void TIndexComparaison_::ImagesChangees() {
  ++FVersionImages;
  FRecherchesSansChangement = 0;
}

int32_t TIndexComparaison_::PremiereImageNonInferieure(uint32_t AImage) {
  const uint32_t* images = FPrefixes.Valeurs().data();
  const auto n = static_cast<int32_t>(FPrefixes.Count());
  if (n > 0 && images[n - 1] < AImage) return n;  // after the last (a load in index order)
  if (n < SeuilGuide) return PremierNonInferieur(images, n, AImage);
  if (FVersionGuide != FVersionImages) {
    // Made again only once the images have stayed the same over a few searches: a load that searches
    // between its insertions does not pay for it.
    if (++FRecherchesSansChangement < RecherchesAvantGuide) return PremierNonInferieur(images, n, AImage);
    FGuide.resize(static_cast<size_t>((n + PasGuide - 1) / PasGuide));
    for (size_t i = 0; i < FGuide.size(); ++i) FGuide[i] = images[i * PasGuide];
    FVersionGuide = FVersionImages;
  }
  // Guide entry g is the image at g * PasGuide: the answer lies after the last entry below the image
  // and not after the first one that is not.
  const int32_t g = PremierNonInferieur(FGuide.data(), static_cast<int32_t>(FGuide.size()), AImage);
  const int32_t debut = g == 0 ? 0 : (g - 1) * PasGuide + 1;
  const int32_t fin = std::min(g * PasGuide, n);
  // A search reads next the number at the position found: the numbers of the block are asked for while
  // its images are read, so that the two misses of a large index overlap instead of following each other.
  __builtin_prefetch(FArticlesTries.Valeurs().data() + debut);
  return debut + PremierNonInferieur(images + debut, fin - debut, AImage);
}

uint32_t TIndexComparaison_::NumeroDeLImage(uint32_t AImage) {
  if (!FPrefixe.Defini() || !FPrefixe.FComplet) return 0;
  PlacerSiNecessaire();
  const std::span<const uint32_t> images = FPrefixes.Valeurs();
  const size_t longueur = images.size();
  if (longueur == 0) return 0;
  // First guess: the image lies as far from its position as the image found last did from its own
  // (idents given in turn, few deleted: they sit at a constant distance from their positions). It must
  // be the first of its equals.
  const uint32_t devine = AImage - FEcartImage;
  // The first image not below AImage lies in [debut, fin].
  size_t debut = 0, fin = longueur;
  if (devine < longueur) {
    if (images[devine] == AImage && (devine == 0 || images[devine - 1] != AImage)) {
      DernierRangTrouve = devine + 1;
      return FArticlesTries.Valeurs()[devine];
    }
    // Missed (a hole, a run of idents given apart): looked for from the guess by steps doubling away
    // from it, a few steps for an image near it.
    size_t pas = 1;
    if (images[devine] < AImage) {
      debut = size_t{devine} + 1;
      while (debut + pas - 1 < fin && images[debut + pas - 1] < AImage) {
        debut += pas;
        pas *= 2;
      }
      fin = std::min(fin, debut + pas - 1);
    } else {
      fin = devine;
      while (fin >= pas && images[fin - pas] >= AImage) {
        fin -= pas;
        pas *= 2;
      }
      debut = fin >= pas ? fin - pas + 1 : 0;
    }
  }
  // Then a bisection without branches on the images.
  const size_t position = debut + static_cast<size_t>(PremierNonInferieur(images.data() + debut,
                                                                          static_cast<int32_t>(fin - debut), AImage));
  if (position >= longueur || images[position] != AImage) return 0;
  DernierRangTrouve = static_cast<uint32_t>(position) + 1;
  FEcartImage = AImage - static_cast<uint32_t>(position);
  return FArticlesTries.Valeurs()[position];
}

void TIndexComparaison_::PositionsSerie(size_t ADebut, size_t AFin, int32_t ABas, int32_t AHaut, uint32_t& ALimite) {
  const int32_t n = FArticlesTries.Count();
  const uint32_t* prefixes = FPrefixe.Defini() ? FPrefixes.Valeurs().data() : nullptr;
  const uint64_t* images = FImagesOrdre.Image ? FImagesPlaces.Valeurs().data() : nullptr;
  while (ADebut < AFin) {
    // The middle article of the run cuts the placed ones in two, each half of the run searched in its
    // own part: about log2(placed / run) comparisons an article.
    const size_t milieu = ADebut + (AFin - ADebut) / 2;
    TypeArticleSerie& article = FSerieTriee[milieu];
    const TypeCible cible = CibleImage(article.Contenu, article.Prefixe, 0, modeUnique, 0, article.Image);
    int32_t bas = ABas, haut = AHaut;
    if (prefixes) {
      // The images first: the article goes within the run of the placed images equal to its own, its
      // start when equal images settle equality.
      bas = ABas + PremierNonInferieur(prefixes + ABas, AHaut - ABas, cible.Prefixe);
      if (cible.Exacte)
        haut = bas;
      else if (cible.Prefixe != UINT32_MAX)
        haut = bas + PremierNonInferieur(prefixes + bas, AHaut - bas, cible.Prefixe + 1);
    }
    bool egal = false, compare = false;
    while (bas < haut) {
      const int32_t m = bas + (haut - bas) / 2;
      // The images of the values first, in place: most steps end on them without a call.
      int c = images ? FImagesOrdre.Comparer(images[m], article.Image.Tete) : TImagesTextesCryptes::Indecise;
      if (c != -1 && c != 1) c = ComparerPosition(m, cible);
      if (c >= 0) {
        haut = m;
        egal = c == 0;
        compare = true;
      } else {
        bas = m + 1;
      }
    }
    if (!compare && haut < n) egal = ComparerPosition(haut, cible) == 0;
    article.Position = haut;
    if (egal && article.Rang < ALimite) ALimite = article.Rang;
    PositionsSerie(ADebut, milieu, ABas, haut, ALimite);
    ADebut = milieu + 1;
    ABas = haut;
  }
}

uint32_t TIndexComparaison_::RangInsertion(const void* AContenu, uint32_t ANumero, int32_t ANiveau,
                                           TypeModeIndexation AMode) {
  TRetenueTextesCryptes retenue;
  return RangInsertionCible(Cible(AContenu, ANiveau, AMode, ANumero), AMode, ANumero);
}

uint32_t TIndexComparaison_::RangInsertionCible(const TypeCible& ACible, TypeModeIndexation AMode, uint32_t ANumero) {
  const TypeCible& cible = ACible;
  bool egal = false;
  const int32_t n = FArticlesTries.Count();
  int32_t bas = 0, haut = n;
  if (FPrefixe.Defini() && FPrefixe.FComplet && AMode == modeNonIndexe) {
    // A search mask against complete images: an article is after the mask exactly when its image is
    // not below the mask's (the mask's bits beyond its level are 0: the smallest image of its equals);
    // found without reading any article.
    bas = haut = PremiereImageNonInferieure(cible.Prefixe);
    egal = bas < n && (FPrefixes.Valeurs()[static_cast<size_t>(bas)] & cible.Masque) == cible.Prefixe;
  } else if (FPrefixe.Defini()) {
    // Images first: an article whose image (on the level's bits) is below the target's is before it,
    // one whose image is above after it; only the run of equal images is left to the comparisons.
    const uint32_t* prefixes = FPrefixes.Valeurs().data();
    const uint32_t cleHaut = cible.Prefixe | ~cible.Masque;
    bas = haut = PremiereImageNonInferieure(cible.Prefixe);
    // The end of the run of equal images, by steps doubling from its start (runs are short).
    if (haut < n && prefixes[haut] <= cleHaut) {
      int32_t dedans = haut, pas = 1;
      while (pas < n - dedans && prefixes[dedans + pas] <= cleHaut) {
        dedans += pas;
        pas *= 2;
      }
      int32_t l = dedans + 1, h = pas < n - dedans ? dedans + pas : n;
      while (l < h) {
        const int32_t m = l + (h - l) / 2;
        if (prefixes[m] <= cleHaut)
          l = m + 1;
        else
          h = m;
      }
      haut = l;
    }
  } else if (n > 0 && !ApresCible(n - 1, cible, egal)) {
    bas = n;
  }
  while (bas < haut) {
    const int32_t milieu = bas + (haut - bas) / 2;
    if (ApresCible(milieu, cible, egal))
      haut = milieu;
    else
      bas = milieu + 1;
  }
  const auto rang = static_cast<uint32_t>(haut) + 1;
  if (egal) DernierRangTrouve = rang;
  if (AMode == modeUnique) {
    // Equal keys are contiguous and the insertion point touches them: a duplicate is the nearest
    // other article on either side. The article itself (when it is placed already) is no duplicate.
    const std::span<const uint32_t> numeros = FArticlesTries.Valeurs();
    auto autreEgal = [&](int32_t APosition, int32_t APas) {
      if (APosition >= 0 && APosition < n && numeros[static_cast<size_t>(APosition)] == ANumero) APosition += APas;
      return APosition >= 0 && APosition < n && ComparerPosition(APosition, cible) == 0;
    };
    FDoublonTrouve = autreEgal(haut - 1, -1) || autreEgal(haut, 1);
  }
  return rang;
}

uint32_t TIndexComparaison_::RangExactArticle(const void* AContenu, TypeModeIndexation AMode, uint32_t ANumero) {
  if (AMode == modeNonIndexe) return 0;
  // The rank found or made current last is often the article's own (a search just before its change).
  const std::span<const uint32_t> places = FArticlesTries.Valeurs();
  if (DernierRangTrouve >= 1 && DernierRangTrouve <= places.size() && places[DernierRangTrouve - 1] == ANumero)
    return DernierRangTrouve;
  if (FPrefixe.Defini() && FPrefixe.FComplet && FModeUniforme != modeNonIndexe) {
    // Complete images and one mode: the order is the image, then the number. The article lies in the
    // run of its image, found among the images, and within it by its number, without reading any
    // article.
    const uint32_t image = FPrefixe.Calculer(AContenu);
    const auto n = static_cast<int32_t>(places.size());
    const int32_t debut = PremiereImageNonInferieure(image);
    const uint32_t* images = FPrefixes.Valeurs().data();
    int32_t fin = debut;
    while (fin < n && images[fin] == image) ++fin;
    const auto trouve = std::lower_bound(places.begin() + debut, places.begin() + fin, ANumero);
    if (trouve != places.begin() + fin && *trouve == ANumero) return static_cast<uint32_t>(trouve - places.begin()) + 1;
  }
  TRetenueTextesCryptes retenue;
  const TypeCible cible = Cible(AContenu, 0, AMode, ANumero);
  int32_t bas = 0, haut = FArticlesTries.Count();
  while (bas < haut) {
    const int32_t milieu = bas + (haut - bas) / 2;
    const uint32_t numero = FArticlesTries.Valeurs()[static_cast<size_t>(milieu)];
    if (numero == ANumero) return static_cast<uint32_t>(milieu) + 1;
    bool egal;
    const bool apres = ApresCible(milieu, cible, egal);
    if (apres)
      haut = milieu;
    else
      bas = milieu + 1;
  }
  // A comparison that is not a consistent order (reals within a tolerance) can lead the search away
  // from an article that is there: it is then looked for in the whole list, so that a change or a
  // deletion never leaves its old entry behind.
  const std::span<const uint32_t> numeros = FArticlesTries.Valeurs();
  const auto trouve = std::find(numeros.begin(), numeros.end(), ANumero);
  return trouve == numeros.end() ? 0 : static_cast<uint32_t>(trouve - numeros.begin()) + 1;
}

uint32_t TIndexComparaison_::RangDuNumero(uint32_t ANumero) {
  PlacerSiNecessaire();
  const auto n = static_cast<uint32_t>(FArticlesTries.Count());
  if (DernierRangTrouve >= 1 && DernierRangTrouve <= n && FArticlesTries.Valeurs()[DernierRangTrouve - 1] == ANumero)
    return DernierRangTrouve;
  const void* contenu = Contenu(ANumero);
  if (!contenu) return 0;
  return RangExactArticle(contenu, ModeIndexation(contenu), ANumero);
}

uint32_t TIndexComparaison_::NumeroDuRang(uint32_t ARang) {
  PlacerSiNecessaire();
  if (ARang == 0 || ARang > static_cast<uint32_t>(FArticlesTries.Count())) return 0;
  return FArticlesTries.Valeurs()[ARang - 1];
}

uint32_t TIndexComparaison_::RangArticle(const void* AMasque, uint32_t ANumeroCible, int32_t ANiveau) {
  PlacerSiNecessaire();
  return RangInsertion(AMasque, ANumeroCible, ANiveau, modeNonIndexe);
}

std::vector<uint32_t> TIndexComparaison_::NumerosArticles() {
  PlacerSiNecessaire();
  return FArticlesTries.Items();
}

uint32_t TIndexComparaison_::NumeroEgalAuRang(uint32_t ARang, const void* AMasque, int32_t ANiveau) {
  PlacerSiNecessaire();
  if (ARang == 0 || ARang > static_cast<uint32_t>(FArticlesTries.Count())) return 0;
  if (FPrefixe.Defini()) {
    const uint32_t masque = FPrefixe.MasqueNiveau(ANiveau);
    const uint32_t prefixe = FPrefixe.Calculer(AMasque) & masque;
    if ((FPrefixes.Valeurs()[ARang - 1] & masque) != prefixe) return 0;
    if (FPrefixe.Exacte(prefixe, ANiveau)) return FArticlesTries.Valeurs()[ARang - 1];
  }
  if (ImagesActives()) {
    const uint32_t numero = FArticlesTries.Valeurs()[ARang - 1];
    const void* contenu = Contenu(numero);
    return contenu && ComparerParImages(contenu, ImageALaPosition(static_cast<int32_t>(ARang) - 1, numero, contenu),
                                        AMasque, ImageDe(AMasque), ANiveau) == 0
               ? numero
               : 0;
  }
  return TIndexXi::NumeroEgalAuRang(ARang, AMasque, ANiveau);
}

uint32_t TIndexComparaison_::NombreArticlesIndex() {
  PlacerSiNecessaire();
  return static_cast<uint32_t>(FArticlesTries.Count());
}

void TIndexComparaison_::ParcoursSuivant(uint32_t& ARang, uint32_t& ANumero) {
  PlacerSiNecessaire();
  const auto n = static_cast<uint32_t>(FArticlesTries.Count());
  const uint32_t precedent = ARang++;
  if (ARang > n) {
    ANumero = 0;
  } else if (precedent >= 1 && FArticlesTries.Valeurs()[precedent - 1] == ANumero) {
    ANumero = FArticlesTries.Valeurs()[ARang - 1];
  } else {
    // The article moved or went: go on after it only when it moved towards the end.
    const uint32_t rang = RangDuNumero(ANumero);
    ANumero = rang > 0 && rang + 1 > ARang && rang + 1 <= n ? FArticlesTries.Valeurs()[rang] : 0;
  }
}

// --- Comparison index: order check ---

void TIndexComparaison_::VerifierOrdre() {
  if (!TOptionsXi::CheckIndexes()) return;
  const std::span<const uint32_t> numeros = FArticlesTries.Valeurs();
  // The images kept must be those of the articles.
  if (FPrefixe.Defini()) {
    if (FPrefixes.Count() != FArticlesTries.Count()) throw Exception(MsgErreurTri);
    for (size_t i = 0; i < numeros.size(); ++i) {
      const void* contenu = Contenu(numeros[i]);
      if (contenu && FPrefixes.Valeurs()[i] != FPrefixe.Calculer(contenu)) throw Exception(MsgErreurTri);
    }
  }
  // The images of values kept must not contradict those of the records (both taken and different).
  if (FImagesOrdre.Image) {
    if (FImagesPlaces.Count() != FArticlesTries.Count()) throw Exception(MsgErreurTri);
    for (size_t i = 0; i < numeros.size(); ++i) {
      const void* contenu = Contenu(numeros[i]);
      const uint64_t garde = FImagesPlaces.Valeurs()[i], image = contenu ? FImagesOrdre.Calculer(contenu) : 0;
      if (garde != image && garde != 0 && image != 0) throw Exception(MsgErreurTri);
    }
  }
  for (size_t i = 0; i + 1 < numeros.size(); ++i) {
    const void* premier = Contenu(numeros[i]);
    const void* second = Contenu(numeros[i + 1]);
    const int e = ComparaisonArticles(premier, second, 0);
    if (e > 0) throw Exception(MsgErreurTri);
    if (e < 0) continue;
    const TypeModeIndexation a = ModeIndexation(premier), c = ModeIndexation(second);
    if (a > c) throw Exception(MsgErreurTriModeIndexation);
    if (a == c && a == modeUnique) throw Exception(MsgErreurTriDoublon);
    if (a == c && a == modeNonUnique && numeros[i] > numeros[i + 1]) throw Exception(MsgErreurTriNumeros);
  }
}

void TIndexComparaison_::Vider() {
  FArticlesModifies.Clear();
  FArticlesTries.Clear();
  FPrefixes.Clear();
  FImagesPlaces.Clear();
  FImagesTextes.Vider();
  ImagesChangees();
}

// --- Comparison index: hooks ---

bool TIndexComparaison_::HookAvantCreation(uint32_t ANumero, const void* AContenu) {
  FModeIndexation = ModeDe(AContenu);
  if (FModeIndexation != modeUnique) return true;
  // Uniqueness is checked against every indexed article, the pending ones included.
  PlacerSiNecessaire();
  if (FPrefixe.Defini()) {
    // An image above every other (articles created in key order, a load) orders the record after
    // every article: it goes at the end and has no equal, as the bisection would find.
    FPrefixeNouveau = FPrefixe.Calculer(AContenu);
    const std::span<const uint32_t> prefixes = FPrefixes.Valeurs();
    if (prefixes.empty() || prefixes.back() < FPrefixeNouveau) {
      FNouveauRang = static_cast<uint32_t>(prefixes.size()) + 1;
      FDoublonTrouve = false;
      return true;
    }
  }
  FNouveauRang = RangInsertion(AContenu, ANumero, 0, modeUnique);
  return !FDoublonTrouve;
}

void TIndexComparaison_::HookApresCreation(uint32_t ANumero) {
  if (FModeIndexation == modeUnique) {
    // The record did not change since HookAvantCreation took its image, nor since the search of its
    // rank took the image of its text, which is kept for the searches to come.
    InsererTrie(static_cast<int32_t>(FNouveauRang) - 1, ANumero, FPrefixeNouveau);
    if (FImagesTextes.Actives())
      if (const void* contenu = Contenu(ANumero)) FImagesTextes.DuNumero(ANumero, contenu);
    VerifierOrdreSiDemande();
  } else if (FModeIndexation == modeNonUnique) {
    FArticlesModifies.Add(ANumero);
  }
}

void TIndexComparaison_::NoterAncienRang(const void* AStocke, TypeModeIndexation AAncienMode, uint32_t ANumero) {
  FAncienRang = 0;
  FHintOpAncienArticle = TypeGestionAncienArticle::opAbsentAvant;
  if (AAncienMode == modeNonIndexe) return;
  // Unique articles wait to be placed only in an index made on a filled table, until its first read.
  if (AAncienMode == modeNonUnique || FArticlesModifies.Count() > 0) {
    const int32_t position = FArticlesModifies.Find(ANumero);
    if (position >= 0) {
      FAncienRang = static_cast<uint32_t>(position);
      FHintOpAncienArticle = TypeGestionAncienArticle::opLazyAvant;
      return;
    }
  }
  FAncienRang = RangExactArticle(AStocke, AAncienMode, ANumero);
  if (FAncienRang > 0) FHintOpAncienArticle = TypeGestionAncienArticle::opPresentAvant;
}

bool TIndexComparaison_::HookAvantModification(uint32_t ANumero, const void* AStocke, const void* ANouveau) {
  FHintOpAncienArticle = TypeGestionAncienArticle::opNone;
  // An indexed uniform mode and complete images of one field (the key itself), equal: nothing moves.
  if (FModeUniforme != modeNonIndexe && FPrefixe.FComplet && FPrefixe.Defini() && !FPrefixe.Composite() &&
      FPrefixe.MemeImage(AStocke, ANouveau))
    return true;
  // The rest out of line: the case above does without saving registers (the arguments are copied
  // into the closure only on this path).
  return [ this, ANumero, AStocke, ANouveau ]() __attribute__((noinline)) {
    const TypeModeIndexation nouveau = ModeDe(ANouveau);
    const TypeModeIndexation ancien = ModeDe(AStocke);
    // Complete images are the keys themselves: equal images are equal keys.
    const bool egaux = nouveau != modeNonIndexe && ancien != modeNonIndexe &&
                       (FPrefixe.Defini() && FPrefixe.FComplet ? FPrefixe.MemeImage(AStocke, ANouveau)
                                                               : ComparaisonArticles(AStocke, ANouveau, 0) == 0);
    if (nouveau == ancien && (egaux || nouveau == modeNonIndexe)) return true;
    FModeIndexation = nouveau;
    if (nouveau == modeUnique) PlacerSiNecessaire();
    NoterAncienRang(AStocke, ancien, ANumero);
    if (nouveau != modeUnique) return true;
    FNouveauRang = RangInsertion(ANouveau, ANumero, 0, modeUnique);
    return !FDoublonTrouve;
  }
  ();
}

void TIndexComparaison_::HookApresModification(uint32_t ANumero) {
  // Nothing to do, the usual case, without saving registers: the rest out of line.
  if (FHintOpAncienArticle == TypeGestionAncienArticle::opNone) return;
  [&]() __attribute__((noinline)) {
    switch (FHintOpAncienArticle) {
      case TypeGestionAncienArticle::opNone: return;
      case TypeGestionAncienArticle::opLazyAvant:
        if (FModeIndexation == modeNonUnique) return;
        FArticlesModifies.Delete(static_cast<int32_t>(FAncienRang));
        break;
      case TypeGestionAncienArticle::opPresentAvant:
        if (FModeIndexation == modeUnique) {
          uint32_t nouveau = FNouveauRang;
          if (FAncienRang < nouveau) --nouveau;
          DeplacerTrie(static_cast<int32_t>(FAncienRang) - 1, static_cast<int32_t>(nouveau) - 1, ANumero);
          VerifierOrdreSiDemande();
          return;
        }
        SupprimerTrie(static_cast<int32_t>(FAncienRang) - 1);
        break;
      case TypeGestionAncienArticle::opAbsentAvant: break;
    }
    if (FModeIndexation == modeUnique) {
      InsererTrie(static_cast<int32_t>(FNouveauRang) - 1, ANumero);
      VerifierOrdreSiDemande();
    } else if (FModeIndexation == modeNonUnique) {
      FArticlesModifies.Add(ANumero);
    }
  }
  ();
}

bool TIndexComparaison_::HookAvantDestruction(uint32_t ANumero, const void* AStocke) {
  FModeIndexation = ModeDe(AStocke);
  NoterAncienRang(AStocke, FModeIndexation, ANumero);
  return true;
}

void TIndexComparaison_::HookApresDestruction(uint32_t) {
  if (FHintOpAncienArticle == TypeGestionAncienArticle::opLazyAvant)
    FArticlesModifies.Delete(static_cast<int32_t>(FAncienRang));
  else if (FHintOpAncienArticle == TypeGestionAncienArticle::opPresentAvant)
    SupprimerTrie(static_cast<int32_t>(FAncienRang) - 1);
}

void TIndexComparaison_::HookPrevoirCreations(uint32_t ANombre) {
  // Only where the articles of a uniform index go (the room is filled at once, so none is made that
  // may stay unused).
  const auto nombre = static_cast<int32_t>(std::min<uint32_t>(ANombre, INT32_MAX));
  if (FModeUniforme == modeUnique) {
    FArticlesTries.PrevoirAjouts(nombre);
    if (FPrefixe.Defini()) FPrefixes.PrevoirAjouts(nombre);
    if (FImagesOrdre.Image) FImagesPlaces.PrevoirAjouts(nombre);
  } else if (FModeUniforme == modeNonUnique) {
    FArticlesModifies.PrevoirAjouts(nombre);
  }
}

TObject* TIndexComparaison_::HookInitTrans() {
  FArticlesTries.InitTrans();
  FArticlesModifies.InitTrans();
  if (FPrefixe.Defini()) FPrefixes.InitTrans();
  if (FImagesOrdre.Image) FImagesPlaces.InitTrans();
  return nullptr;
}

namespace {
// The backup of a level that an index joined, made inside it.
class TNiveauRejoint : public TObject {
  NV_CLASSE(TNiveauRejoint, TObject)
};
}  // namespace

TObject* TIndexComparaison_::HookRejoindreTrans() {
  HookInitTrans();
  return new TNiveauRejoint();
}

void TIndexComparaison_::HookRollback(TObject* ABackup) {
  FArticlesModifies.Rollback();
  FArticlesTries.Rollback();
  if (FPrefixes.EnTransaction()) FPrefixes.Rollback();
  if (FImagesPlaces.EnTransaction()) FImagesPlaces.Rollback();
  ImagesChangees();
  // Made inside the level: it took in the table as the level had made it; the table is whole again
  // (see HookRejoindreTrans), and the index takes in what it holds now.
  // varies: a level the index joined holds a TNiveauRejoint, one it saw open holds nothing
  if (dynamic_cast<TNiveauRejoint*>(ABackup)) {
    Vider();
    AttendreArticlesDeLaTable();
  }
}

void TIndexComparaison_::HookCommit(TObject*) {
  FArticlesTries.Commit();
  FArticlesModifies.Commit();
  if (FPrefixes.EnTransaction()) FPrefixes.Commit();
  if (FImagesPlaces.EnTransaction()) FImagesPlaces.Commit();
}

// --- Internal index of a reference ---

TIndexComparaisonInterne_::TIndexComparaisonInterne_(TXi& AXi, const TypeComparateurChamps& AComparateur)
    : TIndexComparaison_(AXi, 0, ProcModeIndexationParDefaut(false)), FComparateur(AComparateur) {
  DefinirPrefixe(FComparateur.Prefixe());
  DefinirImagesTextes(FComparateur);
}

int TIndexComparaisonInterne_::ComparaisonArticles(const void* AContenuA, const void* AContenuB, int32_t ANiveau) {
  return FComparateur.Comparer(AContenuA, AContenuB, ANiveau <= 0 ? 0 : ANiveau);
}

std::string TIndexComparaisonInterne_::ToString() const {
  return "IndexReferencement : " + ClassName() + FComparateur.ToString();
}

}  // namespace nv
