// The graphical server application: the class of the chain just under the server application. It
// gives the server its colour options, its skin, the images that depend on the colour mode and the
// letter images drawn on top of resource images.
//
// There is no window system yet: the skin, the colour options and the drawing of a letter on an image
// are objects behind interfaces (registered as extensions), and the application runs headless. The
// graphical product layer `TApplicationClientServeurGraphiqueZYV` is reduced here to the frame that
// calls the hooks: `CreerGestionSkin` from its `Initialize`, then `DeclarerImagesDependantesCouleurs`
// and `DeclarerTraitementsImages` from its `LancerApplication`, in that order.
//
// Extensions: the colour options from Initialize, the skin from CreerGestionSkin; both removed by
// Finalize (before the inherited one). Ownership: the registry holds them. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/application_client_serveur.h"
#include "app/cache_images.h"

namespace nv {

inline constexpr const char* NomFichierSkinServeur = "ZYVSkin2010.skn";
inline constexpr const char* PoliceLettresImages = "Arial";
inline constexpr uint32_t CouleurBlanc = 0xFFFFFF;
inline constexpr uint32_t CouleurNoir = 0;

struct IOptionsCouleurs : virtual IInterface {
  static constexpr TGUID IID = Guid("{2DC114FB-30CC-454C-8FE0-B4AD45F17FB0}");
  virtual bool GetModeAccessibilite() = 0;
  virtual void SetModeAccessibilite(bool AValeur) = 0;
};

struct IGestionSkin : virtual IInterface {
  static constexpr TGUID IID = Guid("{963E875E-9014-4F46-8E76-BC030FBE1F9A}");
  virtual std::string GetNomFichierSkin() = 0;
  // The numbers of the colour sets it was given, in order.
  virtual std::vector<int32_t> GetJeuxCouleurs() = 0;
};

class TOptionsCouleurs : public TObjetInterfacable, public virtual IOptionsCouleurs {
  NV_CLASSE(TOptionsCouleurs, TObjetInterfacable)
 public:
  explicit TOptionsCouleurs(bool AModeAccessibilite) : TObjetInterfacable(true), FMode(AModeAccessibilite) {}
  bool GetModeAccessibilite() override { return FMode; }
  void SetModeAccessibilite(bool AValeur) override { FMode = AValeur; }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;

 private:
  bool FMode;
};

// The server's skin manager over its skin file.
class TGestionSkinServeurGraphiqueZYV : public TObjetInterfacable, public virtual IGestionSkin {
  NV_CLASSE(TGestionSkinServeurGraphiqueZYV, TObjetInterfacable)
 public:
  explicit TGestionSkinServeurGraphiqueZYV(std::string AFichier)
      : TObjetInterfacable(true), FFichier(std::move(AFichier)) {}
  void AjouterJeuCouleurs(int32_t ANumero) { FJeux.push_back(ANumero); }
  std::string GetNomFichierSkin() override { return FFichier; }
  std::vector<int32_t> GetJeuxCouleurs() override { return FJeux; }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;

 private:
  std::string FFichier;
  std::vector<int32_t> FJeux;
};

// One letter drawn on a resource image.
struct TDefinitionLettreImage {
  const char* NomImage;
  const char* CleLettre;
  uint32_t Couleur;
  int32_t Taille;
  const char* ImageSupport;
};

// Draws a translated letter on a resource image. The drawing itself belongs to the windows: it goes
// through the installable painter; without one the support image is answered as it is.
class TTraitementImageEcriture : public TTraitementImage {
  NV_CLASSE(TTraitementImageEcriture, TTraitementImage)
 public:
  using TPeintre = std::function<void(TGraphique& AImage, const TTraitementImageEcriture& ATraitement)>;
  TTraitementImageEcriture(std::string ATexte, std::string APolice, bool AGras, uint32_t ACouleur, int32_t ATaille,
                           std::string AImageSupport);
  TGraphique* Traitement() override;
  static void SetPeintre(TPeintre APeintre);

  std::string Texte;
  std::string Police;
  bool Gras;
  uint32_t Couleur;
  int32_t Taille;
  std::string ImageSupport;
};

// The frame of the graphical product layer: the hooks and when they are called.
class TApplicationClientServeurGraphiqueZYV : public TApplicationClientServeur {
  NV_CLASSE(TApplicationClientServeurGraphiqueZYV, TApplicationClientServeur)
 public:
  using TApplicationClientServeur::TApplicationClientServeur;
  void Initialize() override;
  void LancerApplication() override;

  virtual void CreerGestionSkin() {}
  virtual void DeclarerImagesDependantesCouleurs() {}
  virtual void DeclarerTraitementsImages() {}
  virtual void TraiterImageRessource(const std::string&, TClasseGraphique, TGraphique*) {}
};

class TApplicationServeurGraphiqueZYV : public TApplicationClientServeurGraphiqueZYV {
  NV_CLASSE(TApplicationServeurGraphiqueZYV, TApplicationClientServeurGraphiqueZYV)
 public:
  using TApplicationClientServeurGraphiqueZYV::TApplicationClientServeurGraphiqueZYV;

  // After the inherited work (which creates the skin), registers the colour options (accessibility off).
  void Initialize() override;
  void Finalize() override;
  void CreerGestionSkin() override;
  void DeclarerImagesDependantesCouleurs() override;
  // Registers in the image cache (when one is registered) the letter treatments.
  void DeclarerTraitementsImages() override;
  void TraiterImageRessource(const std::string& ANom, TClasseGraphique AClasse, TGraphique* AImage) override {
    TApplicationClientServeurGraphiqueZYV::TraiterImageRessource(ANom, AClasse, AImage);
  }

  static const std::vector<std::string>& ImagesDependantesCouleurs();
  static const std::vector<TDefinitionLettreImage>& LettresImages();
};

}  // namespace nv
