// The image cache: one shared instance of every image loaded from the program's resources or computed
// by a registered treatment, and the dropping of the images that depend on the colour mode.
//
// An image is a picture (`TGraphique`, graphiques.h) of some graphic class (`TClasseGraphique`, the PNG
// class `TNvPngImage` by default); its key is the class name, "-#" and the image name. `GetGraphique` answers the
// cached image (owned by the cache: the caller must not free it) or, with a copy asked, a new image of the class
// assigned from it (owned by the caller). The first treatment registered under a key is the one used.
// An image declared colour-dependent is dropped by `PurgerImagesDependantesCouleurs` and loaded again,
// in the colour mode then in force, on its next request.
//
// Resources are read from the program's Qt resources, by the exact class of the picture: a bitmap
// from ":/images/<name>.bmp", an icon from ".ico", a PNG image from ".png", a JPEG image from ".jpg";
// a picture of any other class is answered empty. A picture may have a colour-blind variant: a second
// resource of the same kind named "Daltonien" and the name, loaded instead in colour-blind mode for a
// class and name registered with `DeclarerImageDependanteCouleurs` only. A missing or damaged resource
// gives a 2 x 2 picture, cached like any other. The loader can be replaced (tests).
//
// The cache is a self-destroying interfaced object registered by the graphical layer as the
// `IGestionCacheImages` extension; it owns its images and treatments. Main thread only, no lock.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/graphiques.h"
#include "core/objet_interfacable.h"

namespace nv {

// A computed image: `Traitement` answers a new image, owned by the caller.
class TTraitementImage : public TObject {
  NV_CLASSE(TTraitementImage, TObject)
 public:
  virtual TGraphique* Traitement() = 0;
};

// Colour-dependent images (those with a colour-blind variant), kept in a process-wide list of keys,
// and the colour-blind mode.
void DeclarerImageDependanteCouleurs(TClasseGraphique AClasse, const std::string& ANom);
bool EstImageDependanteCouleurs(const std::string& ACle);
// Whether the class and name have a colour-blind variant (their key is in the list).
bool AVarianteDaltonien(TClasseGraphique AClasse, const std::string& ANom);
bool ModeDaltonien();
void DefinirModeDaltonien(bool AValeur);
// The resource a picture of that class and name is loaded from: "Daltonien" and the name in
// colour-blind mode for a registered variant, the name otherwise.
std::string NomRessourceGraphique(TClasseGraphique AClasse, const std::string& ANom);
// Loads the JPEG resource of that name into the picture; false when there is none or it is damaged.
bool ChargerJPEGDepuisRessource(const std::string& ANom, TGraphique& AGraphic);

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
