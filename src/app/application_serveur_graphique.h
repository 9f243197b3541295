// The graphical server application: the class of the chain just under the server application. It
// gives the server its colour options, its skin, the images that depend on the colour mode and the
// letter images drawn on top of resource images.
//
// The skin manager and the writing of a letter on an image belong to the windows: the windowed layer
// installs their maker and painter; headless, there is no skin and the letter images are their resource
// pictures. The product's graphical application (application_client_serveur_graphique.h) calls the
// hooks: `InitialiserSkin` from its `Initialize`, then `EnregistrerImages` and
// `EnregistrerTraitementsImages` from its `LancerApplication`, in that order.
//
// Extensions: the colour options from Initialize, the skin (when a maker is installed) from
// InitialiserSkin; both removed by Finalize (before the inherited one). Ownership: the registry holds
// them. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/application_client_serveur_graphique.h"
#include "app/cache_images.h"

namespace nv {

inline constexpr const char* NomFichierSkinServeur = "ZYVSkin2010.skn";
inline constexpr const char* PoliceLettresImages = "Arial";

// The colour options: the colour-blind (accessibility) mode. Changing it sets the process's
// colour-blind flag and drops the cached images that have a colour-blind variant, so that their next
// request loads the right one.
struct IOptionsCouleurs : virtual IInterface {
  static constexpr TGUID IID = Guid("{2DC114FB-30CC-454C-8FE0-B4AD45F17FB0}");
  // A value equal to the current one does nothing.
  virtual void SetAccessibilite(bool AValue) = 0;
  virtual bool GetAccessibilite() = 0;
};

class TOptionsCouleurs : public TObjetInterfacable, public virtual IOptionsCouleurs {
  NV_CLASSE(TOptionsCouleurs, TObjetInterfacable)
 public:
  // The mode is off.
  explicit TOptionsCouleurs(bool ADetacher) : TObjetInterfacable(ADetacher) {}
  void SetAccessibilite(bool AValue) override;
  bool GetAccessibilite() override { return FAccessibilite; }
  // The colour-blind flag := the mode, then the registered image cache purged of its images with a
  // variant.
  virtual void AppliquerAccessibilite();

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;

 private:
  bool FAccessibilite = false;
};

// The skin manager of the server, made by the windowed layer: the maker answers the manager on the
// skin file of that name (its default colour sets given) and the identity it is registered under.
// Without a maker (headless) there is no skin manager and every window goes unskinned.
struct TGestionSkinCreee {
  TGUID Identite;
  IPtr<IInterface> Gestion;
};
using TCreateurGestionSkin = std::function<TGestionSkinCreee(const std::string& ANomFichierSkin)>;
// Answers the former maker.
TCreateurGestionSkin InstallerCreateurGestionSkin(TCreateurGestionSkin ACreateur);

// One letter drawn on a resource image.
struct TDefinitionLettreImage {
  const char* NomImage;
  const char* CleLettre;
  TColor Couleur;
  int32_t Taille;
  const char* ImageSupport;
};

// Draws a text on a resource picture: the picture of the class and resource name, then the text
// written over it. The writing itself belongs to the windows (fonts need the windowed application): it
// goes through the installable painter; without one the resource picture is answered as it is.
class TTraitementImageEcriture : public TTraitementImage {
  NV_CLASSE(TTraitementImageEcriture, TTraitementImage)
 public:
  using TPeintre = std::function<void(TGraphique& AGraphic, const std::string& ATexte, const std::string& AFontName,
                                      TFontStyles AFontStyle, TColor AFontColor, int32_t AFontSize)>;
  TTraitementImageEcriture(TClasseGraphique AClassGraphic, std::string ANomRessource, std::string ATexte,
                           std::string AFontName, uint32_t AFontSize, TColor AFontColor, TFontStyles AFontStyle);
  TGraphique* Traitement() override;
  // Answers the former painter.
  static TPeintre SetPeintre(TPeintre APeintre);

  TClasseGraphique FClassGraphic;
  std::string FTexte;
  std::string FNomRessource;
  std::string FFontName;
  uint32_t FFontSize;
  TColor FFontColor;
  TFontStyles FFontStyle;
};

class TApplicationServeurGraphiqueZYV : public TApplicationClientServeurGraphiqueZYV {
  NV_CLASSE(TApplicationServeurGraphiqueZYV, TApplicationClientServeurGraphiqueZYV)
 public:
  using TApplicationClientServeurGraphiqueZYV::TApplicationClientServeurGraphiqueZYV;

  // After the inherited work (which creates the skin and registers the display engine), the parameter
  // engines (CreerMoteursAffichageParametres), then the colour options (accessibility off).
  // The skin is registered under the identity its maker gave.
  void Initialize() override;
  void Finalize() override;
  void InitialiserSkin() override;
  // The operator takes or leaves the exclusive mode of the served base (mode_exclusif_operateur.h).
  using TApplicationClientServeurGraphiqueZYV::ChangeModeExclusif;
  bool ChangeModeExclusif(bool AOn, TypeActionExclusive AAction, bool AMessageAvecNecessite,
                          const std::string& AChaineCommande, bool AbSilencieux) override;
  void EnregistrerImages() override;
  // Registers in the image cache (when one is registered) the letter treatments.
  void EnregistrerTraitementsImages() override;
  void TraiterImageRessource(const std::string& ANom, TClasseGraphique AClasse, TGraphique* AImage) override {
    TApplicationClientServeurGraphiqueZYV::TraiterImageRessource(ANom, AClasse, AImage);
  }

  static const std::vector<std::string>& ImagesDependantesCouleurs();
  static const std::vector<TDefinitionLettreImage>& LettresImages();

 private:
  bool FSkinEnregistre = false;
  TGUID FIdentiteSkin{};
};

}  // namespace nv
