// The image cache: one shared instance of every image loaded from the program's resources or computed
// by a registered treatment, and the dropping of the images that depend on the colour mode.
//
// An image is a `TGraphique` of some graphic class (`TClasseGraphique`, the PNG class `TNvPngImage` by
// default); its key is the class name, "-#" and the image name. `GetGraphique` answers the cached image
// (owned by the cache: the caller must not free it) or, with a copy asked, a new image of the class
// assigned from it (owned by the caller). The first treatment registered under a key is the one used.
// An image declared colour-dependent is dropped by `PurgerImagesDependantesCouleurs` and loaded again,
// in the colour mode then in force, on its next request.
//
// Images are held as the bytes of their file with their size; drawing them belongs to the windows.
// Resources are read from the program's Qt resources (":/images/<name>.png", with a "_daltonien"
// variant in colour-blind mode); a missing one gives an empty 2 x 2 image, cached like any other. The
// loader can be replaced (tests).
//
// The cache is a self-destroying interfaced object registered by the graphical layer as the
// `IGestionCacheImages` extension; it owns its images and treatments. Main thread only, no lock.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/objet_interfacable.h"

namespace nv {

class TGraphique : public TObject {
  NV_CLASSE(TGraphique, TObject)
 public:
  virtual void Assign(const TGraphique& ASource) {
    FLargeur = ASource.FLargeur;
    FHauteur = ASource.FHauteur;
    FDonnees = ASource.FDonnees;
  }
  int32_t Largeur() const { return FLargeur; }
  int32_t Hauteur() const { return FHauteur; }
  const std::string& Donnees() const { return FDonnees; }
  void Definir(int32_t ALargeur, int32_t AHauteur, std::string ADonnees) {
    FLargeur = ALargeur;
    FHauteur = AHauteur;
    FDonnees = std::move(ADonnees);
  }

 private:
  int32_t FLargeur = 0;
  int32_t FHauteur = 0;
  std::string FDonnees;
};

class TNvPngImage : public TGraphique {
  NV_CLASSE(TNvPngImage, TGraphique)
};

// A graphic class: its name and how to create an empty image of it.
struct TClasseGraphiqueInfo {
  const char* Nom;
  TGraphique* (*Creer)();
};
using TClasseGraphique = const TClasseGraphiqueInfo*;
template <class T>
TClasseGraphique ClasseGraphique() {
  static const TClasseGraphiqueInfo info{T::ClasseStatique().Nom, [] { return static_cast<TGraphique*>(Creer<T>()); }};
  return &info;
}

// A computed image: `Traitement` answers a new image, owned by the caller.
class TTraitementImage : public TObject {
  NV_CLASSE(TTraitementImage, TObject)
 public:
  virtual TGraphique* Traitement() = 0;
};

// Colour-dependent images, kept in a process-wide list of keys, and the colour-blind mode.
void DeclarerImageDependanteCouleurs(TClasseGraphique AClasse, const std::string& ANom);
bool EstImageDependanteCouleurs(const std::string& ACle);
bool ModeDaltonien();
void DefinirModeDaltonien(bool AValeur);

// Loads an image of the class from the program's resources (see above). The loader in use can be
// replaced; an empty one restores the default. Answers a new image owned by the caller.
using TChargeurRessource = std::function<TGraphique*(TClasseGraphique AClasse, const std::string& ANom)>;
void DefinirChargeurRessource(TChargeurRessource AChargeur);
TGraphique* ChargerGraphiqueDepuisRessource(TClasseGraphique AClasse, const std::string& ANom);

struct IGestionCacheImages : virtual IInterface {
  static constexpr TGUID IID = Guid("{61D38BE1-8361-4210-A72C-F5B20F6DD396}");
  // AClasse nil: the PNG class.
  virtual TGraphique* GetGraphique(TClasseGraphique AClasse, const std::string& ANom, bool ACopie) = 0;
  // The cache owns the treatment.
  virtual void AjouterTraitementSurImage(const std::string& ACle, TTraitementImage* ATraitement) = 0;
  virtual std::string CleImage(const std::string& ANom, TClasseGraphique AClasse) = 0;
  virtual void PurgerImagesDependantesCouleurs() = 0;
};

class TGestionCacheImages : public TObjetInterfacable, public virtual IGestionCacheImages {
  NV_CLASSE(TGestionCacheImages, TObjetInterfacable)
 public:
  TGestionCacheImages() : TObjetInterfacable(true) {}
  ~TGestionCacheImages() override;

  TGraphique* GetGraphique(TClasseGraphique AClasse, const std::string& ANom, bool ACopie) override;
  void AjouterTraitementSurImage(const std::string& ACle, TTraitementImage* ATraitement) override;
  std::string CleImage(const std::string& ANom, TClasseGraphique AClasse) override;
  void PurgerImagesDependantesCouleurs() override;

  size_t NombreImages() const { return FCacheImages.size(); }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;

 private:
  std::vector<std::pair<std::string, TGraphique*>> FCacheImages;                    // owned
  std::vector<std::pair<std::string, TTraitementImage*>> FListeTraitementSurImage;  // owned
};

// The registered cache; nil when none.
IPtr<IGestionCacheImages> ExtensionChargementImages();
// GetGraphique of the registered cache; nil when none is registered.
TGraphique* ChargerGraphique(const std::string& ANom, TClasseGraphique AClasse, bool ACopie);

}  // namespace nv
