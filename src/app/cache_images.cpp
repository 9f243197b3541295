// The image cache, the colour-dependent image list and the resource loader.
#include "app/cache_images.h"

#include <QFile>

#include <algorithm>

#include "core/extensions.h"
#include "core/octets.h"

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

bool LireRessource(const std::string& ANom, std::string& AOctets) {
  QFile f(QString::fromStdString(":/images/" + ANom + ".png"));
  if (!f.open(QIODevice::ReadOnly)) return false;
  const QByteArray octets = f.readAll();
  AOctets.assign(octets.constData(), static_cast<size_t>(octets.size()));
  return true;
}

// The size written in a PNG header; 0 x 0 when the bytes are not a PNG.
void TaillePng(const std::string& AOctets, int32_t& ALargeur, int32_t& AHauteur) {
  ALargeur = AHauteur = 0;
  if (AOctets.size() < 24 || AOctets.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) return;
  ALargeur = LireGrosBoutiste<int32_t>(&AOctets[16]);
  AHauteur = LireGrosBoutiste<int32_t>(&AOctets[20]);
}

TGraphique* ChargeurParDefaut(TClasseGraphique AClasse, const std::string& ANom) {
  TGraphique* image = ClasseOuPng(AClasse)->Creer();
  std::string octets;
  if ((GModeDaltonien && LireRessource(ANom + "_daltonien", octets)) || LireRessource(ANom, octets)) {
    int32_t largeur, hauteur;
    TaillePng(octets, largeur, hauteur);
    image->Definir(largeur, hauteur, std::move(octets));
  } else {
    image->Definir(2, 2, std::string());
  }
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

bool ModeDaltonien() { return GModeDaltonien; }

void DefinirModeDaltonien(bool AValeur) { GModeDaltonien = AValeur; }

void DefinirChargeurRessource(TChargeurRessource AChargeur) { GChargeur = std::move(AChargeur); }

TGraphique* ChargerGraphiqueDepuisRessource(TClasseGraphique AClasse, const std::string& ANom) {
  return GChargeur ? GChargeur(ClasseOuPng(AClasse), ANom) : ChargeurParDefaut(AClasse, ANom);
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
