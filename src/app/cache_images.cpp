// The image cache, the colour-dependent image list and the resource loader.
#include "app/cache_images.h"

#include <QImage>

#include <algorithm>

#include "core/extensions.h"

namespace nv {

namespace {

std::vector<std::string>& ClesDependantesCouleurs() {
  static std::vector<std::string> cles;
  return cles;
}
bool GModeDaltonien = false;
TChargeurRessource GChargeur;

TClasseGraphique ClasseOuPng(TClasseGraphique AClasse) { return AClasse ? AClasse : ClasseGraphique<TNvPngImage>(); }

std::string Cle(TClasseGraphique AClasse, const std::string& ANom) {
  return std::string(ClasseOuPng(AClasse)->Nom) + "-#" + ANom;
}

// The Qt resources of the pictures, registered by the library that holds them (none in a headless
// program: every picture is then a placeholder).
bool LireImage(const std::string& ANom, const char* AExtension, QImage& AImage) {
  return AImage.load(QString::fromStdString(":/images/" + ANom + AExtension));
}

// The resource kind of the exact class: its file extension, nil for a class without resources.
const char* ExtensionDeClasse(TClasseGraphique AClasse) {
  if (AClasse == ClasseGraphique<TBitmap>()) return ".bmp";
  if (AClasse == ClasseGraphique<TIcon>()) return ".ico";
  if (AClasse == ClasseGraphique<TNvPngImage>()) return ".png";
  return nullptr;
}

TGraphique* ChargeurParDefaut(TClasseGraphique AClasse, const std::string& ANom) {
  TGraphique* image = AClasse->Creer();
  const std::string nom = NomRessourceGraphique(AClasse, ANom);
  bool charge;
  if (AClasse == ClasseGraphique<TJPEGImage>()) {
    charge = ChargerJPEGDepuisRessource(nom, *image);
  } else if (const char* extension = ExtensionDeClasse(AClasse)) {
    QImage pixels;
    charge = LireImage(nom, extension, pixels);
    if (charge) image->SetImage(pixels);
  } else {
    return image;
  }
  if (!charge) image->SetTaille(2, 2);
  return image;
}

}  // namespace

void DeclarerImageDependanteCouleurs(TClasseGraphique AClasse, const std::string& ANom) {
  const std::string cle = Cle(AClasse, ANom);
  if (!EstImageDependanteCouleurs(cle)) ClesDependantesCouleurs().push_back(cle);
}

bool EstImageDependanteCouleurs(const std::string& ACle) {
  const auto& cles = ClesDependantesCouleurs();
  return std::find(cles.begin(), cles.end(), ACle) != cles.end();
}

bool AVarianteDaltonien(TClasseGraphique AClasse, const std::string& ANom) {
  return EstImageDependanteCouleurs(Cle(AClasse, ANom));
}

std::string NomRessourceGraphique(TClasseGraphique AClasse, const std::string& ANom) {
  return GModeDaltonien && AVarianteDaltonien(AClasse, ANom) ? "Daltonien" + ANom : ANom;
}

bool ChargerJPEGDepuisRessource(const std::string& ANom, TGraphique& AGraphic) {
  QImage pixels;
  if (!LireImage(ANom, ".jpg", pixels)) return false;
  AGraphic.SetImage(pixels);
  return true;
}

bool ModeDaltonien() { return GModeDaltonien; }

void DefinirModeDaltonien(bool AValeur) { GModeDaltonien = AValeur; }

void DefinirChargeurRessource(TChargeurRessource AChargeur) { GChargeur = std::move(AChargeur); }

TGraphique* ChargerGraphiqueDepuisRessource(TClasseGraphique AClasse, const std::string& ANom) {
  AClasse = ClasseOuPng(AClasse);
  return GChargeur ? GChargeur(AClasse, ANom) : ChargeurParDefaut(AClasse, ANom);
}

// ---------------------------------------------------------------------------------------------------
// TGestionCacheImages

TGestionCacheImages::~TGestionCacheImages() {
  for (auto& [cle, image] : FCacheImages) image->Free();
  for (auto& [cle, traitement] : FListeTraitementSurImage) traitement->Free();
}

bool TGestionCacheImages::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IGestionCacheImages>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
}

std::string TGestionCacheImages::CleImage(const std::string& ANom, TClasseGraphique AClasse) {
  return Cle(AClasse, ANom);
}

TGraphique* TGestionCacheImages::GetGraphique(TClasseGraphique AClasse, const std::string& ANom, bool ACopie) {
  AClasse = ClasseOuPng(AClasse);
  const std::string cle = CleImage(ANom, AClasse);
  TGraphique* image = nullptr;
  for (const auto& [c, g] : FCacheImages)
    if (c == cle) image = g;
  if (!image) {
    auto traitement = std::find_if(FListeTraitementSurImage.begin(), FListeTraitementSurImage.end(),
                                   [&](const auto& t) { return t.first == cle; });
    image = traitement != FListeTraitementSurImage.end() ? traitement->second->Traitement()
                                                         : ChargerGraphiqueDepuisRessource(AClasse, ANom);
    if (!image) image = AClasse->Creer();
    FCacheImages.emplace_back(cle, image);
  }
  if (!ACopie) return image;
  TGraphique* copie = AClasse->Creer();
  copie->Assign(*image);
  return copie;
}

void TGestionCacheImages::AjouterTraitementSurImage(const std::string& ACle, TTraitementImage* ATraitement) {
  if (ATraitement) FListeTraitementSurImage.emplace_back(ACle, ATraitement);
}

void TGestionCacheImages::PurgerImagesDependantesCouleurs() {
  for (size_t i = FCacheImages.size(); i-- > 0;) {
    if (!EstImageDependanteCouleurs(FCacheImages[i].first)) continue;
    FCacheImages[i].second->Free();
    FCacheImages.erase(FCacheImages.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

IPtr<IGestionCacheImages> ExtensionChargementImages() {
  return Supports<IGestionCacheImages>(TSingletonDictionnaireExtensions::GetExtension(IGestionCacheImages::IID));
}

TGraphique* ChargerGraphique(const std::string& ANom, TClasseGraphique AClasse, bool ACopie) {
  IPtr<IGestionCacheImages> cache = ExtensionChargementImages();
  return cache ? cache->GetGraphique(AClasse, ANom, ACopie) : nullptr;
}

}  // namespace nv
