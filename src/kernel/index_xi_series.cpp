// Comparison indexes: the creations of a series (a load), the unique articles sorted and merged into
// the placed ones a series at a time, or taken in a row when their key images climb; the bisection of
// their places is with the others in index_xi.cpp. Also the look-ups of a series of images (a replay).
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "core/comparateurs.h"
#include "core/tri_fusion.h"
#include "kernel/index_xi.h"

namespace nv {

using enum TypeModeIndexation;

// --- Comparison index: creations in series ---

namespace {

// Whether the values of a real field over the records given lie pairwise either equal or beyond the
// tolerance of AComparer (TBaseComparer::ComparerReal and its kin): over those records the tolerant
// comparison is then the exact order of the values. Sorted, the values need only be checked next to
// one another: a tolerance that takes in two values takes in every value between them.
template <class T>
bool ValeursEcartees(std::span<const void* const> AContenus, int32_t AOffset, TComparateur_ AComparer) {
  std::vector<T> valeurs;
  valeurs.reserve(AContenus.size());
  for (const void* contenu : AContenus) {
    T valeur;
    std::memcpy(&valeur, static_cast<const uint8_t*>(contenu) + AOffset, sizeof valeur);
    // NaNs are equal to one another and below every number, as the tolerant order has them.
    if (!std::isnan(valeur)) valeurs.push_back(valeur);
  }
  std::sort(valeurs.begin(), valeurs.end());
  for (size_t i = 1; i < valeurs.size(); ++i)
    if (valeurs[i - 1] < valeurs[i] && AComparer(&valeurs[i - 1], &valeurs[i]) == 0) return false;
  return true;
}

// Whether AOrdre is a consistent order over the records given: every element but those comparing
// reals within a tolerance is (TypeComparateurChamps::OrdreCoherent), and those are when their values
// lie apart.
bool OrdreCoherentSur(const TypeComparateurChamps& AOrdre, std::span<const void* const> AContenus) {
  using B = TBaseComparer;
  const size_t n = std::min(static_cast<size_t>(std::max(AOrdre.FNbChamps, 0)), AOrdre.FComparateurs.size());
  for (size_t i = 0; i < n; ++i) {
    const TypeComparateur& element = AOrdre.FComparateurs[i];
    const TComparateur_ comparer = element.FComparateur;
    bool ecartees = true;
    if (comparer == &B::ComparerReal)
      ecartees = ValeursEcartees<double>(AContenus, element.FOffset, comparer);
    else if (comparer == &B::ComparerSingle)
      ecartees = ValeursEcartees<float>(AContenus, element.FOffset, comparer);
    else if (comparer == &B::ComparerExtended)
      ecartees = ValeursEcartees<long double>(AContenus, element.FOffset, comparer);
    if (!ecartees) return false;
  }
  return true;
}

}  // namespace

uint32_t TIndexComparaison_::HookAvantCreationsEnSerie(uint32_t, std::span<void* const> AContenus) {
  FSerieParTri = false;
  if (AContenus.empty()) return 0;
  FModeSerie = ModeDe(AContenus[0]);
  uint32_t pris = 0;
  if (FModeSerie != modeUnique) {
    // A uniform index gives every article the mode of the first.
    if (FModeUniforme != modeNonIndexe) return static_cast<uint32_t>(AContenus.size());
    while (pris < AContenus.size() && ModeDe(AContenus[pris]) == FModeSerie) ++pris;
    return pris;
  }
  // The series taken last was not placed: the table asks again from the next article.
  if (FSerieAttendue) {
    FPasSerie = FPasSerie == 0 ? 1 : std::min<uint32_t>(2 * FPasSerie, 1u << 16);
    FSautsSerie = FPasSerie;
  }
  FSerieAttendue = false;
  // Uniqueness is checked against every indexed article, the pending ones included.
  PlacerSiNecessaire();
  if (FPrefixe.Defini()) pris = PrendreImagesCroissantes(AContenus);
  if (pris == AContenus.size()) return pris;
  bool coherente = (FPrefixe.Defini() && FPrefixe.FComplet) || ComparaisonCoherente();
  // An order that compares reals within a tolerance (the one DefinirImagesTextes was given, which the
  // index compares by) is consistent over records whose reals lie apart: checked over the placed
  // articles and the series' unique ones, when those placed are not many more than the series.
  const auto places = static_cast<size_t>(FArticlesTries.Count());
  if (!coherente && FOrdreImages.FNbChamps > 0 && places <= 4 * AContenus.size()) {
    std::vector<const void*> contenus;
    contenus.reserve(places + AContenus.size());
    for (const uint32_t numero : FArticlesTries.Valeurs()) contenus.push_back(Contenu(numero));
    for (void* contenu : AContenus) {
      if (ModeDe(contenu) != modeUnique) break;
      contenus.push_back(contenu);
    }
    coherente = OrdreCoherentSur(FOrdreImages, contenus);
  }
  if (!coherente) return pris;
  if (FSautsSerie > 0) {
    --FSautsSerie;
    return pris;
  }
  // A comparison that raises does so one by one, at the article where insertions one by one meet it.
  try {
    pris = PrendreSerieTriee(AContenus);
    FSerieParTri = true;
    FSerieAttendue = pris > 0;
  } catch (...) {
    FSerieTriee.clear();
  }
  return pris;
}

uint32_t TIndexComparaison_::PrendreImagesCroissantes(std::span<void* const> AContenus) {
  // Unique articles go in a row when each image is above the one before and the first above every
  // placed image: each would go at the end with no equal, as HookAvantCreation finds one at a time.
  const std::span<const uint32_t> prefixes = FPrefixes.Valeurs();
  // Room for every image at once; what the series did not take is cut off at the end.
  FPrefixesSerie.resize(AContenus.size());
  uint32_t* const sortie = FPrefixesSerie.data();
  size_t images = 0;
  bool premier = prefixes.empty();
  uint32_t precedent = premier ? 0 : prefixes.back();
  const auto prendre = [&](auto AMode, auto AImage) {
    for (void* contenu : AContenus) {
      if (AMode(contenu) != modeUnique) break;
      const uint32_t image = AImage(contenu);
      if (!premier && image <= precedent) break;
      premier = false;
      precedent = image;
      sortie[images++] = image;
    }
  };
  // The usual case of a load (the ident index: every article unique, the image an unsigned 32-bit
  // field) without the mode's and the image's general routines.
  if (FModeUniforme == modeUnique && FPrefixe.FGenre == TypePrefixeCle::TypeGenre::pcU32 && !FPrefixe.FInverse &&
      !FPrefixe.Composite()) {
    const int32_t offset = FPrefixe.FOffset;
    prendre([](const void*) { return modeUnique; },
            [offset](const void* AContenu) {
              uint32_t image;
              std::memcpy(&image, static_cast<const uint8_t*>(AContenu) + offset, sizeof image);
              return image;
            });
  } else {
    prendre([this](const void* AContenu) { return ModeDe(AContenu); },
            [this](const void* AContenu) { return FPrefixe.Calculer(AContenu); });
  }
  FPrefixesSerie.resize(images);
  return static_cast<uint32_t>(images);
}

int TIndexComparaison_::ComparerSerie(const TypeArticleSerie& A, const TypeArticleSerie& B) {
  if (FPrefixe.Defini()) {
    if (A.Prefixe != B.Prefixe) return A.Prefixe < B.Prefixe ? -1 : 1;
    if (FPrefixe.FComplet) return 0;
  }
  return ComparerParImages(A.Contenu, A.Image, B.Contenu, B.Image, 0);
}

namespace {
// An article of a series by its sort key and its rank in the series.
struct TypeCleSerie {
  uint64_t Cle;
  uint32_t Rang;
};

// The keys sorted by Cle, equal keys keeping their order: by insertion for a few, else a radix sort
// on the bytes in which the keys differ (the bytes every key shares cost nothing).
void TrierCles(std::vector<TypeCleSerie>& ACles) {
  const size_t n = ACles.size();
  if (n < 32) {
    for (size_t i = 1; i < n; ++i) {
      const TypeCleSerie cle = ACles[i];
      size_t j = i;
      for (; j > 0 && ACles[j - 1].Cle > cle.Cle; --j) ACles[j] = ACles[j - 1];
      ACles[j] = cle;
    }
    return;
  }
  uint64_t ou = 0, et = ~uint64_t{0};
  for (const TypeCleSerie& cle : ACles) {
    ou |= cle.Cle;
    et &= cle.Cle;
  }
  const uint64_t differents = ou ^ et;
  std::vector<TypeCleSerie> tampon(n);
  for (int decalage = 0; decalage < 64; decalage += 8) {
    if (((differents >> decalage) & 0xFF) == 0) continue;
    std::array<uint32_t, 256> debuts{};
    for (const TypeCleSerie& cle : ACles) ++debuts[(cle.Cle >> decalage) & 0xFF];
    uint32_t total = 0;
    for (uint32_t& debut : debuts) total += std::exchange(debut, total);
    for (const TypeCleSerie& cle : ACles) tampon[debuts[(cle.Cle >> decalage) & 0xFF]++] = cle;
    ACles.swap(tampon);
  }
}
}  // namespace

uint32_t TIndexComparaison_::PrendreSerieTriee(std::span<void* const> AContenus) {
  // The sort and the search of the places compare each article many times: its scrambled texts are
  // unscrambled once for the series.
  TRetenueTextesCryptes retenue;
  // The consistent order makes insertions one by one refuse exactly the articles whose key a placed
  // article has, or an article before them in the series; the first of them ends the series.
  FSerieTriee.clear();
  for (void* contenu : AContenus) {
    if (ModeDe(contenu) != modeUnique) break;
    FSerieTriee.push_back(
        {contenu, FPrefixe.Calculer(contenu), static_cast<uint32_t>(FSerieTriee.size()), 0, ImageDe(contenu)});
  }
  const size_t n = FSerieTriee.size();
  auto limite = static_cast<uint32_t>(n);
  // Each article's sort key: its key image above the high half of the image of its text or value, in
  // the order's direction. Keys that differ order two articles as ComparerSerie does; equal keys leave
  // them to it, except complete key images, whose equal keys are equal records. No keys when the index
  // has no images, or when an article's text or value has none (it is then compared by its record).
  const bool complet = FPrefixe.Defini() && FPrefixe.FComplet;
  const bool textes = FImagesTextes.Actives() && !complet;
  const bool valeurs = !FImagesTextes.Actives() && FImagesOrdre.Image && !complet;
  const bool inverse = textes ? FOrdreImages.FComparateurs.front().FInverse : FImagesOrdre.Inverse;
  bool parCles = FPrefixe.Defini() || textes || valeurs;
  std::vector<TypeCleSerie> cles;
  if (parCles) {
    cles.resize(n);
    for (size_t i = 0; i < n && parCles; ++i) {
      const TypeArticleSerie& article = FSerieTriee[i];
      uint64_t image = 0;
      if (textes || valeurs) {
        image = article.Image.Tete;
        if (textes ? (image & TImagesTextesCryptes::Definie) == 0 : image == 0) parCles = false;
        if (inverse) image = ~image;
      }
      cles[i] = {FPrefixe.Defini() ? uint64_t{article.Prefixe} << 32 | image >> 32 : image, static_cast<uint32_t>(i)};
    }
  }
  // The articles at APosition - 1 and APosition of FSerieTriee, whose keys are cles' at the same positions.
  const auto comparerVoisins = [&](size_t APosition) {
    if (parCles) {
      const uint64_t a = cles[APosition - 1].Cle, b = cles[APosition].Cle;
      if (a != b) return a < b ? -1 : 1;
      if (complet) return 0;
    }
    return ComparerSerie(FSerieTriee[APosition - 1], FSerieTriee[APosition]);
  };
  // Keys that climb already (a load in key order) are in order and distinct.
  size_t croissants = 1;
  while (croissants < n && comparerVoisins(croissants) < 0) ++croissants;
  if (croissants < n) {
    // Stable: equal keys stay in series order, the first of them the one insertions one by one keep.
    const auto avant = [this](const TypeArticleSerie& A, const TypeArticleSerie& B) { return ComparerSerie(A, B) < 0; };
    if (parCles) {
      TrierCles(cles);
      std::vector<TypeArticleSerie> triee(n);
      for (size_t i = 0; i < n; ++i) triee[i] = FSerieTriee[cles[i].Rang];
      FSerieTriee.swap(triee);
      // A run of equal keys, in series order, sorted by the records.
      for (size_t debut = 0; debut < n && !complet;) {
        size_t fin = debut + 1;
        while (fin < n && cles[fin].Cle == cles[debut].Cle) ++fin;
        if (fin - debut > 1) {
          std::vector<TypeArticleSerie> egaux(FSerieTriee.begin() + static_cast<ptrdiff_t>(debut),
                                              FSerieTriee.begin() + static_cast<ptrdiff_t>(fin));
          TrierFusion(egaux, avant);
          std::copy(egaux.begin(), egaux.end(), FSerieTriee.begin() + static_cast<ptrdiff_t>(debut));
        }
        debut = fin;
      }
    } else {
      TrierFusion(FSerieTriee, avant);
    }
    for (size_t i = 1; i < n; ++i) {
      const TypeArticleSerie& a = FSerieTriee[i - 1];
      const TypeArticleSerie& b = FSerieTriee[i];
      // Equal keys would be in series order: b before a in the series tells them apart already.
      if (b.Rang < limite && a.Rang < b.Rang && comparerVoisins(i) == 0) limite = b.Rang;
    }
  }
  const int32_t places = FArticlesTries.Count();
  if (places == 0 || (n > 0 && ComparerPosition(places - 1, CibleImage(FSerieTriee[0].Contenu, FSerieTriee[0].Prefixe,
                                                                       0, modeUnique, 0, FSerieTriee[0].Image)) < 0)) {
    // An empty index, or keys above every placed one (a load in key order): every article goes at the end.
    for (TypeArticleSerie& article : FSerieTriee) article.Position = places;
  } else {
    PositionsSerie(0, n, 0, places, limite);
  }
  return limite;
}

void TIndexComparaison_::HookApresCreationsEnSerie(uint32_t APremierNumero, uint32_t ANombre) {
  FSerieAttendue = false;
  FPasSerie = 0;
  if (FModeSerie == modeUnique && FSerieParTri) {
    // The articles numbered, in key order, each before the placed articles of larger keys: room for
    // the whole series, cut to the articles taken.
    const size_t n = FSerieTriee.size();
    FPositionsSerie.resize(n);
    FNumerosSerie.resize(n);
    FPrefixesSerie.resize(n);
    FImagesSerie.resize(n);
    int32_t* const positions = FPositionsSerie.data();
    uint32_t* const numeros = FNumerosSerie.data();
    uint32_t* const prefixes = FPrefixesSerie.data();
    uint64_t* const images = FImagesSerie.data();
    size_t pris = 0;
    for (const TypeArticleSerie& article : FSerieTriee) {
      if (article.Rang >= ANombre) continue;
      positions[pris] = article.Position;
      numeros[pris] = APremierNumero + article.Rang;
      prefixes[pris] = article.Prefixe;
      images[pris] = article.Image.Tete;
      ++pris;
    }
    FPositionsSerie.resize(pris);
    FNumerosSerie.resize(pris);
    FPrefixesSerie.resize(pris);
    FImagesSerie.resize(pris);
    FArticlesTries.InsererEnOrdre(FPositionsSerie, FNumerosSerie);
    if (FPrefixe.Defini()) FPrefixes.InsererEnOrdre(FPositionsSerie, FPrefixesSerie);
    if (FImagesOrdre.Image) FImagesPlaces.InsererEnOrdre(FPositionsSerie, FImagesSerie);
    ImagesChangees();
    VerifierOrdreSiDemande();
  } else if (FModeSerie == modeUnique) {
    FNumerosSerie.resize(ANombre);
    for (uint32_t i = 0; i < ANombre; ++i) FNumerosSerie[i] = APremierNumero + i;
    FArticlesTries.AjouterALaFin(FNumerosSerie);
    FPrefixes.AjouterALaFin(std::span<const uint32_t>(FPrefixesSerie.data(), ANombre));
    if (FImagesOrdre.Image) {
      FImagesSerie.resize(ANombre);
      for (uint32_t i = 0; i < ANombre; ++i) FImagesSerie[i] = FImagesOrdre.Calculer(Contenu(APremierNumero + i));
      FImagesPlaces.AjouterALaFin(FImagesSerie);
    }
    ImagesChangees();
    VerifierOrdreSiDemande();
  } else if (FModeSerie == modeNonUnique) {
    const std::span<const uint32_t> enAttente = FArticlesModifies.Valeurs();
    if (ANombre > 0 && (enAttente.empty() || enAttente.back() < APremierNumero)) {
      // New numbers above every pending one (the usual case): the set takes them at its end at once.
      FNumerosSerie.resize(ANombre);
      for (uint32_t i = 0; i < ANombre; ++i) FNumerosSerie[i] = APremierNumero + i;
      FArticlesModifies.AjouterALaFin(FNumerosSerie);
    } else {
      for (uint32_t i = 0; i < ANombre; ++i) FArticlesModifies.Add(APremierNumero + i);
    }
  }
}

void TIndexComparaison_::NumerosDesImages(const uint32_t* AImages, size_t ANombre, uint32_t* ANumeros) {
  if (!FPrefixe.Defini() || !FPrefixe.FComplet) {
    std::fill(ANumeros, ANumeros + ANombre, uint32_t{0});
    return;
  }
  PlacerSiNecessaire();
  // Nothing below changes the lists: the first guess of NumeroDeLImage here, the rest by it.
  const std::span<const uint32_t> images = FPrefixes.Valeurs();
  const uint32_t* numeros = FArticlesTries.Valeurs().data();
  const size_t longueur = images.size();
  for (size_t k = 0; k < ANombre; ++k) {
    const uint32_t image = AImages[k];
    const uint32_t devine = image - FEcartImage;
    if (devine < longueur && images[devine] == image && (devine == 0 || images[devine - 1] != image)) {
      DernierRangTrouve = devine + 1;
      ANumeros[k] = numeros[devine];
    } else {
      ANumeros[k] = NumeroDeLImage(image);
    }
  }
}

}  // namespace nv
