// Comparison indexes: the key images kept next to the entries (and the images of the texts or values
// heading the order), the runs of equal keys read in place, and the lazy placement of the pending
// non-unique articles (one by one for a few, otherwise sorted and merged in one pass).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/chaines.h"
#include "core/comparateurs.h"
#include "core/tri_fusion.h"
#include "core/type_info.h"
#include "kernel/index_xi.h"

namespace nv {

using enum TypeModeIndexation;

// --- Comparison index: key images ---

void TIndexComparaison_::DefinirPrefixe(const TypePrefixeCle& APrefixe) {
  if (FArticlesTries.EnTransaction() || FArticlesModifies.EnTransaction()) throw Exception(MsgPrefixeEnTransaction);
  FPrefixe = APrefixe.Defini() ? APrefixe : TypePrefixeCle{};
  std::vector<uint32_t> prefixes;
  if (FPrefixe.Defini()) {
    prefixes.reserve(static_cast<size_t>(FArticlesTries.Count()));
    for (uint32_t numero : FArticlesTries.Valeurs()) prefixes.push_back(FPrefixe.Calculer(Contenu(numero)));
  }
  FPrefixes.Assign(prefixes);
  if (prefixes.empty()) FPrefixes.Grow(0);
  ImagesChangees();
  // The images of a second element follow key images of the first: taken again for the new ones.
  if (FImagesOrdre.Image && FImagesOrdre.Element > 0) DefinirImagesTextes(FOrdreImages);
}

namespace {
// The image of a text compared ignoring case (TBaseComparer::ComparerTexte): ImageAsciiSansCasse with
// the high bit set, 0 for a text holding another character.
uint64_t ImageTexteSansCasse(const void* ATexte) {
  uint64_t image = 0;
  if (!ImageAsciiSansCasse(*static_cast<const std::string*>(ATexte), image)) return 0;
  return image | uint64_t{1} << 63;
}

// The images of the values of an element for its routine: the type's own (for the type's comparer), or
// those of the texts ignoring case; nil when none.
TImageOrdre_ ImagesDeLElement(const TypeComparateur& AElement) {
  if (!AElement.FComparateur) return nullptr;
  if (AElement.FComparateur == &TBaseComparer::ComparerTexte) return &ImageTexteSansCasse;
  const TTypeInfo* info = AElement.FField ? AElement.FField->TypeInfo() : nullptr;
  return info && info->ImageOrdre && AElement.FComparateur == info->Comparateur ? info->ImageOrdre : nullptr;
}
}  // namespace

void TIndexComparaison_::DefinirImagesTextes(const TypeComparateurChamps& AOrdre) {
  FImagesTextes.Definir(AOrdre);
  FImagesOrdre = {};
  FOrdreImages = AOrdre;
  if (!FImagesTextes.Actives() && AOrdre.FNbChamps > 0 && !AOrdre.FComparateurs.empty()) {
    // After key images that hold the first element whole (one integer of this order), its second element.
    const TypePrefixeCle prefixe = AOrdre.Prefixe();
    const bool premierTenu = FPrefixe.Defini() && !FPrefixe.Composite() && prefixe.Defini() &&
                             prefixe.FGenre == FPrefixe.FGenre && prefixe.FOffset == FPrefixe.FOffset &&
                             prefixe.FInverse == FPrefixe.FInverse;
    const int32_t element = premierTenu ? 1 : 0;
    if (element < AOrdre.FNbChamps && static_cast<size_t>(element) < AOrdre.FComparateurs.size()) {
      const TypeComparateur& champ = AOrdre.FComparateurs[static_cast<size_t>(element)];
      if (const TImageOrdre_ image = ImagesDeLElement(champ))
        FImagesOrdre = {image, champ.FOffset, champ.FInverse, element};
    }
  }
  ReprendreImagesPlaces();
}

void TIndexComparaison_::ReprendreImagesPlaces() {
  std::vector<uint64_t> images;
  if (FImagesOrdre.Image) {
    images.reserve(static_cast<size_t>(FArticlesTries.Count()));
    for (uint32_t numero : FArticlesTries.Valeurs()) images.push_back(FImagesOrdre.Calculer(Contenu(numero)));
  }
  FImagesPlaces.Assign(images);
  if (images.empty()) FImagesPlaces.Grow(0);
}

void TIndexComparaison_::InsererTrie(int32_t APosition, uint32_t ANumero) {
  InsererTrie(APosition, ANumero, FPrefixe.Defini() ? FPrefixe.Calculer(Contenu(ANumero)) : 0);
}

void TIndexComparaison_::InsererTrie(int32_t APosition, uint32_t ANumero, uint32_t APrefixe) {
  FArticlesTries.Insert(APosition, ANumero);
  if (FPrefixe.Defini()) FPrefixes.Insert(APosition, APrefixe);
  if (FImagesOrdre.Image) FImagesPlaces.Insert(APosition, FImagesOrdre.Calculer(Contenu(ANumero)));
  ImagesChangees();
}

void TIndexComparaison_::SupprimerTrie(int32_t APosition) {
  FArticlesTries.Delete(APosition);
  if (FPrefixe.Defini()) FPrefixes.Delete(APosition);
  if (FImagesOrdre.Image) FImagesPlaces.Delete(APosition);
  ImagesChangees();
}

std::span<const uint32_t> TIndexComparaison_::NumerosEgaux(const void* AMasque, int32_t ANiveau) {
  PlacerSiNecessaire();
  if (FPrefixe.Defini()) {
    // Images that settle equality on the level: the run is that of the equal images (on the level's bits),
    // which starts at the first image not below the mask's (its bits beyond the level are 0), found
    // among the images alone; no article is read, no target made.
    const uint32_t masque = FPrefixe.MasqueNiveau(ANiveau);
    const uint32_t prefixe = FPrefixe.Calculer(AMasque) & masque;
    if (FPrefixe.Exacte(prefixe, ANiveau)) return NumerosDuPrefixe(prefixe, masque);
  }
  TRetenueTextesCryptes retenue;
  // One target for the search of the run's start and for its walk.
  const TypeCible cible = Cible(AMasque, ANiveau, modeNonIndexe, 0);
  const uint32_t rang = RangInsertionCible(cible, modeNonIndexe, 0);
  const std::span<const uint32_t> numeros = FArticlesTries.Valeurs();
  const auto debut = static_cast<int32_t>(rang) - 1;
  const auto n = static_cast<int32_t>(numeros.size());
  int32_t fin = debut;
  while (fin < n && ComparerPosition(fin, cible) == 0) ++fin;
  return numeros.subspan(static_cast<size_t>(debut), static_cast<size_t>(fin - debut));
}

std::span<const uint32_t> TIndexComparaison_::NumerosDuPrefixe(uint32_t AImage, uint32_t AMasque) {
  const std::span<const uint32_t> numeros = FArticlesTries.Valeurs();
  const uint32_t* prefixes = FPrefixes.Valeurs().data();
  const auto n = static_cast<int32_t>(numeros.size());
  const int32_t debut = PremiereImageNonInferieure(AImage);
  int32_t fin = debut;
  while (fin < n && (prefixes[fin] & AMasque) == AImage) ++fin;
  if (fin > debut) DernierRangTrouve = static_cast<uint32_t>(debut) + 1;
  return numeros.subspan(static_cast<size_t>(debut), static_cast<size_t>(fin - debut));
}

namespace {
// Moves the value at ADe of a list so that it ends at AVers. A move in place shifts every value between
// the two places. Taken out and put in again, the value shifts the values on the shorter side of ADe (near
// the front, those before it, into room the list keeps before its first value) and those after AVers. A key
// whose head changes (a year, a state) goes from near one end of the order to near the other, every value
// of its old group in between: the second way is taken when it shifts fewer values and the insertion has
// room without growing the list.
template <class T>
void DeplacerDansListe(TListe_Transactionnelle<T>& AListe, int32_t ADe, int32_t AVers) {
  const int32_t n = AListe.Count();
  const int64_t enPlace = ADe < AVers ? AVers - ADe : ADe - AVers;
  const bool retraitDevant = ADe < n / 2;
  const int64_t retrait = retraitDevant ? ADe : n - ADe - 1;
  const int64_t insertion = (n - 1) - AVers;
  const bool place = !retraitDevant || n < AListe.Capacity();
  const bool dansLaListe = ADe >= 0 && AVers >= 0 && ADe < n && AVers < n;
  if (dansLaListe && ADe != AVers && place && retrait + insertion < enPlace) {
    const T valeur = AListe.Delete(ADe);
    AListe.Insert(AVers, valeur);
  } else {
    AListe.MovePos(ADe, AVers);
  }
}
}  // namespace

void TIndexComparaison_::DeplacerTrie(int32_t ADe, int32_t AVers, uint32_t ANumero) {
  DeplacerDansListe(FArticlesTries, ADe, AVers);
  ImagesChangees();
  // The article moved because its key changed: its images go along and are taken anew.
  if (FPrefixe.Defini()) {
    DeplacerDansListe(FPrefixes, ADe, AVers);
    FPrefixes.Remplacer(AVers, FPrefixe.Calculer(Contenu(ANumero)));
  }
  if (FImagesOrdre.Image) {
    DeplacerDansListe(FImagesPlaces, ADe, AVers);
    FImagesPlaces.Remplacer(AVers, FImagesOrdre.Calculer(Contenu(ANumero)));
  }
}

// --- Comparison index: lazy placement ---

void TIndexComparaison_::PlacerArticlesModifies() {
  VerifierOrdreSiDemande();
  if (FPrefixe.Defini() && FPrefixe.FComplet && FModeUniforme != modeNonIndexe)
    PlacerParPrefixes();
  else
    PlacerParComparaisons();
  VerifierOrdreSiDemande();
  FArticlesModifies.Clear();
  // A bulk load leaves a large empty array behind: give it back (inside a level the journal holds
  // the array already).
  if (!FArticlesModifies.EnTransaction() && FArticlesModifies.Capacity() > 1024) FArticlesModifies.Grow(0);
}

namespace {
// Sorts keys (image << 32 | number) whose numbers ascend already: a stable sort on the image alone
// (one counting pass per byte of the image that varies) gives the order of the whole keys.
void TrierParPrefixes(std::vector<uint64_t>& ACles) {
  std::vector<uint64_t> tampon(ACles.size());
  for (int octet = 0; octet < 4; ++octet) {
    const int decalage = 32 + 8 * octet;
    size_t comptes[257] = {};
    for (uint64_t cle : ACles) ++comptes[((cle >> decalage) & 0xFF) + 1];
    if (std::find(std::begin(comptes) + 1, std::end(comptes), ACles.size()) != std::end(comptes)) continue;
    for (int i = 1; i < 257; ++i) comptes[i] += comptes[i - 1];
    for (uint64_t cle : ACles) tampon[comptes[(cle >> decalage) & 0xFF]++] = cle;
    ACles.swap(tampon);
  }
}
}  // namespace

void TIndexComparaison_::PlacerParPrefixes() {
  // Complete images and one mode: the order is the image, then the number, one 64-bit key each. The
  // pending numbers come in ascending order (a sorted set).
  std::vector<uint64_t> cles;
  cles.reserve(static_cast<size_t>(FArticlesModifies.Count()));
  for (uint32_t numero : FArticlesModifies.Valeurs())
    if (const void* contenu = Contenu(numero)) cles.push_back(uint64_t{FPrefixe.Calculer(contenu)} << 32 | numero);
  if (cles.size() <= 8) {
    for (uint64_t cle : cles) {
      const auto numero = static_cast<uint32_t>(cle);
      InsererTrie(static_cast<int32_t>(RangInsertion(Contenu(numero), numero, 0, FModeUniforme)) - 1, numero);
    }
    return;
  }
  TrierParPrefixes(cles);
  const auto m = static_cast<int32_t>(cles.size());
  if (FArticlesTries.Count() == 0) {
    // A load into an empty index: the sorted keys are the whole order.
    FArticlesTries.AssignerPar(m, [&](uint32_t* ANumeros) {
      for (int32_t i = 0; i < m; ++i) ANumeros[i] = static_cast<uint32_t>(cles[static_cast<size_t>(i)]);
    });
    FPrefixes.AssignerPar(m, [&](uint32_t* APrefixes) {
      for (int32_t i = 0; i < m; ++i) APrefixes[i] = static_cast<uint32_t>(cles[static_cast<size_t>(i)] >> 32);
    });
    // Equal complete images leave nothing to compare: the images of values (when on) taken again.
    if (FImagesOrdre.Image) ReprendreImagesPlaces();
    ImagesChangees();
    return;
  }
  // Merged with the placed ones in one pass (the order of inserting them one by one).
  const std::span<const uint32_t> places = FArticlesTries.Valeurs();
  const std::span<const uint32_t> prefixes = FPrefixes.Valeurs();
  std::vector<uint32_t> fusion, fusionPrefixes;
  fusion.reserve(places.size() + cles.size());
  fusionPrefixes.reserve(places.size() + cles.size());
  size_t i = 0;
  for (size_t j = 0; j < places.size(); ++j) {
    const uint64_t place = uint64_t{prefixes[j]} << 32 | places[j];
    for (; i < cles.size() && cles[i] < place; ++i) {
      fusion.push_back(static_cast<uint32_t>(cles[i]));
      fusionPrefixes.push_back(static_cast<uint32_t>(cles[i] >> 32));
    }
    fusion.push_back(places[j]);
    fusionPrefixes.push_back(prefixes[j]);
  }
  for (; i < cles.size(); ++i) {
    fusion.push_back(static_cast<uint32_t>(cles[i]));
    fusionPrefixes.push_back(static_cast<uint32_t>(cles[i] >> 32));
  }
  FArticlesTries.Assign(fusion);
  FPrefixes.Assign(fusionPrefixes);
  if (FImagesOrdre.Image) ReprendreImagesPlaces();
  ImagesChangees();
}

void TIndexComparaison_::PlacerParComparaisons() {
  struct Element {
    uint32_t Numero;
    uint32_t Prefixe;
    const void* Contenu;
    TypeModeIndexation Mode;
    TypeImageTexte Image;
  };
  const bool prefixes = FPrefixe.Defini();
  std::vector<Element> aPlacer;
  aPlacer.reserve(static_cast<size_t>(FArticlesModifies.Count()));
  for (uint32_t numero : FArticlesModifies.Valeurs()) {
    const void* contenu = Contenu(numero);
    if (!contenu) continue;
    const TypeModeIndexation mode = ModeIndexation(contenu);
    if (mode != modeNonIndexe) aPlacer.push_back({numero, FPrefixe.Calculer(contenu), contenu, mode, ImageDe(contenu)});
  }
  if (aPlacer.size() <= 8) {
    for (const Element& e : aPlacer)
      InsererTrie(static_cast<int32_t>(RangInsertion(e.Contenu, e.Numero, 0, e.Mode)) - 1, e.Numero);
    return;
  }
  // Many at once: sort them in index order and merge them with the placed ones in one pass (the
  // same order as inserting them one by one, without a shift of the list per article). Different
  // images decide without reading the articles.
  auto cles = [&](const Element& A, const Element& B) {
    if (prefixes && A.Prefixe != B.Prefixe) return A.Prefixe < B.Prefixe ? -1 : 1;
    if (prefixes && FPrefixe.FComplet) return 0;
    return ComparerParImages(A.Contenu, A.Image, B.Contenu, B.Image, 0);
  };
  auto avant = [&](const Element& A, const Element& B) {
    const int c = cles(A, B);
    if (c != 0) return c < 0;
    return A.Mode != B.Mode ? A.Mode < B.Mode : A.Numero < B.Numero;
  };
  // The table's comparison need not be a consistent order (reals within a tolerance, a method of the
  // table): a sort that stays in range whatever it answers.
  TrierFusion(aPlacer, avant);
  const std::span<const uint32_t> places = FArticlesTries.Valeurs();
  const bool images = FImagesOrdre.Image != nullptr;
  std::vector<uint32_t> fusion, fusionPrefixes;
  std::vector<uint64_t> fusionImages;
  fusion.reserve(places.size() + aPlacer.size());
  if (prefixes) fusionPrefixes.reserve(places.size() + aPlacer.size());
  if (images) fusionImages.reserve(places.size() + aPlacer.size());
  auto ajouter = [&](const Element& e) {
    fusion.push_back(e.Numero);
    if (prefixes) fusionPrefixes.push_back(e.Prefixe);
    if (images) fusionImages.push_back(e.Image.Tete);
  };
  size_t i = 0, j = 0;
  for (; j < places.size() && i < aPlacer.size(); ++j) {
    const void* contenu = Contenu(places[j]);
    const Element place{places[j], prefixes ? FPrefixes.Valeurs()[j] : 0, contenu, ModeIndexation(contenu),
                        ImageALaPosition(static_cast<int32_t>(j), places[j], contenu)};
    while (i < aPlacer.size() && avant(aPlacer[i], place)) ajouter(aPlacer[i++]);
    ajouter(place);
  }
  // Once the pending ones are placed, the rest of the placed ones follow as they are.
  fusion.insert(fusion.end(), places.begin() + static_cast<std::ptrdiff_t>(j), places.end());
  if (prefixes)
    fusionPrefixes.insert(fusionPrefixes.end(), FPrefixes.Valeurs().begin() + static_cast<std::ptrdiff_t>(j),
                          FPrefixes.Valeurs().end());
  if (images)
    fusionImages.insert(fusionImages.end(), FImagesPlaces.Valeurs().begin() + static_cast<std::ptrdiff_t>(j),
                        FImagesPlaces.Valeurs().end());
  for (; i < aPlacer.size(); ++i) ajouter(aPlacer[i]);
  FArticlesTries.Assign(fusion);
  if (prefixes) FPrefixes.Assign(fusionPrefixes);
  if (images) FImagesPlaces.Assign(fusionImages);
  ImagesChangees();
}

}  // namespace nv
