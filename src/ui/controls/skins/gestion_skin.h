// The skin manager (`IGestionSkin`, `TGestionSkin` and its two descendants): the one object of the
// process through which windows get their look. It owns the skin data by skin number (0: the server's
// main window, 1: every other window), knows the catalogue of the 21 colour sets sorted by name,
// remembers a default set per number, makes forms and gives them a skin, and colours popup menus.
//
// Construction: the skin file's name is made a path in the program's folder; a missing file tells the
// operator "Le fichier de skin n'est pas installé !" once (AfficherMessageOperateur) and every skin
// data is then made empty (controls draw without skin pictures); a damaged one tells the operator its
// fault, the same way. Then `CreerSkins`: for numbers 0 and 1, a skin data loaded from the file, given
// the product's images, the eight common images and the reference set "Olive". With an event bus, the
// manager follows `TJeuCouleursFenetreChangeEvent`: skin 1 takes the raised set, skin 0 never does.
//
// Forms: a class of form (`TClasseFiche`) makes a widget with an owner; `CreerFiche` and
// `AppliquerSkin` need a window implementing `ISkinnable` (EInvalidCast for a widget that is not a
// window, EIntfCastError without the interface; the form made is then the caller's). Errors: a skin
// number without skin data, a negative catalogue position: EListError "Argument hors limites"; no
// default set recorded for a number: EListError "Elément introuvable".
//
// The manager destroys itself at its last interface release; the skin data it hands out stay its own
// and must not outlive it. `GetGestionSkin` answers the registered manager, nil when none (a headless
// program: callers then work unskinned). Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <QWidget>

#include "core/evenements.h"
#include "core/jeux_couleurs.h"
#include "core/objet_interfacable.h"
#include "ui/controls/skins/nvbs_skin_data.h"

namespace nv {

class TNvPopupMenu;

// A class of form: its name and how to make one with an owner.
struct TClasseFicheInfo {
  const char* Nom;
  QObject* (*Creer)(QWidget* AOwner);
};
using TClasseFiche = const TClasseFicheInfo*;
template <class T>
TClasseFiche ClasseFiche(const char* ANom) {
  static const TClasseFicheInfo info{ANom, [](QWidget* AOwner) -> QObject* { return new T(AOwner); }};
  return &info;
}

inline constexpr const char* MsgFichierSkinAbsent = "Le fichier de skin n'est pas installé !";

struct IGestionSkin : virtual IInterface {
  static constexpr TGUID IID = Guid("{963E875E-9014-4F46-8E76-BC030FBE1F9A}");
  // A new skin data, loaded from the skin file when there is one, skin effects off; the caller's.
  virtual TNvbsSkinData* CreerSkinData() = 0;
  virtual TNvbsSkinData* GetSkinData(int32_t ANumeroSkin) = 0;
  // The form made by the class with the owner, skinned with that number, not shown.
  virtual QWidget* CreerFiche(TClasseFiche AClasse, QWidget* AOwner, int32_t ANumeroSkin) = 0;
  // The form made without owner into AReference, skinned with number 1.
  virtual void CreerFicheApplication(TClasseFiche AClasse, QWidget*& AReference) = 0;
  virtual void AppliquerSkin(QWidget* AFiche, int32_t ANumeroSkin) = 0;
  virtual void InitialiserCouleursMenu(TNvPopupMenu* AMenu, int32_t ANumeroSkin) = 0;
  virtual void InitialiserCouleursMenuDegrade(TNvPopupMenu* AMenu, int32_t ANumeroSkin) = 0;
  // The image itself, nil when that skin data has none of that name.
  virtual TBitmap* GetImageSkinnee(const std::string& ANomImage, int32_t ANumeroSkin) = 0;
  virtual void GetJeuxCouleursSkin(int32_t ANumeroSkin, TJeuxCouleurs& AJeuxCouleurs) = 0;
  virtual TNvbsSkinData* GetSkinDataCourant() = 0;
  virtual void GetJeuxCouleursParDefaut(int32_t ANumeroSkin, TJeuxCouleurs& AJeuxCouleurs) = 0;
  // Records the default set of the number and gives it to that skin data (its pictures recoloured).
  virtual void SetJeuxCouleursParDefaut(int32_t ANumeroSkin, const TJeuxCouleurs& AJeuxCouleurs) = 0;
  // The bitmap resource recoloured from "Olive" to that skin data's set; the caller's.
  virtual TBitmap* CreerBitmapSkinne(const std::string& ANomImage, int32_t ANumeroSkin,
                                     bool AChangeSeulementCouleursDuJeuDeCouleur) = 0;
  virtual void AjouterImagesCommunes(TNvbsSkinData* ASkinData) = 0;
  virtual int32_t GetNombreJeuxCouleurs() = 0;
  // Empty past the end.
  virtual void GetNomJeuxCouleurs(int32_t ARang, std::string& ANom) = 0;
  // The first set of that name ignoring case; false, the set untouched, when none.
  virtual bool ChercherJeuxCouleurs(const std::string& ANom, TJeuxCouleurs& AJeuxCouleurs) = 0;
  // "Souris" past the end.
  virtual void GetJeuxCouleurs(int32_t ARang, TJeuxCouleurs& AJeuxCouleurs) = 0;
};

class TGestionSkin : public TObjetInterfacable, public virtual IGestionSkin {
  NV_CLASSE(TGestionSkin, TObjetInterfacable)
 public:
  TGestionSkin(std::string ANomFileSkin, TMulticastEventsManager* AGestionnaireEvenements);
  ~TGestionSkin() override;
  void AfterConstruction() override;

  TNvbsSkinData* CreerSkinData() override;
  TNvbsSkinData* GetSkinData(int32_t ANumeroSkin) override;
  QWidget* CreerFiche(TClasseFiche AClasse, QWidget* AOwner, int32_t ANumeroSkin) override;
  void CreerFicheApplication(TClasseFiche AClasse, QWidget*& AReference) override;
  void AppliquerSkin(QWidget* AFiche, int32_t ANumeroSkin) override;
  void InitialiserCouleursMenu(TNvPopupMenu* AMenu, int32_t ANumeroSkin) override;
  void InitialiserCouleursMenuDegrade(TNvPopupMenu* AMenu, int32_t ANumeroSkin) override;
  TBitmap* GetImageSkinnee(const std::string& ANomImage, int32_t ANumeroSkin) override;
  void GetJeuxCouleursSkin(int32_t ANumeroSkin, TJeuxCouleurs& AJeuxCouleurs) override;
  TNvbsSkinData* GetSkinDataCourant() override { return GetSkinData(1); }
  void GetJeuxCouleursParDefaut(int32_t ANumeroSkin, TJeuxCouleurs& AJeuxCouleurs) override;
  void SetJeuxCouleursParDefaut(int32_t ANumeroSkin, const TJeuxCouleurs& AJeuxCouleurs) override;
  TBitmap* CreerBitmapSkinne(const std::string& ANomImage, int32_t ANumeroSkin,
                             bool AChangeSeulementCouleursDuJeuDeCouleur) override;
  void AjouterImagesCommunes(TNvbsSkinData* ASkinData) override;
  int32_t GetNombreJeuxCouleurs() override { return static_cast<int32_t>(FListeCouleurs.size()); }
  void GetNomJeuxCouleurs(int32_t ARang, std::string& ANom) override;
  bool ChercherJeuxCouleurs(const std::string& ANom, TJeuxCouleurs& AJeuxCouleurs) override;
  void GetJeuxCouleurs(int32_t ARang, TJeuxCouleurs& AJeuxCouleurs) override;

  // The skin file in use: a path in the program's folder, empty when it is missing.
  const std::string& NomFileSkin() const { return FNomFileSkin; }
  // The eight images every skin data gets, in order.
  static const std::vector<std::string>& ImagesCommunes();
  void SurChangementJeuCouleurs(const TJeuxCouleurs& AJeuxCouleurs);

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;
  virtual void CreerSkins() = 0;
  // Replaces the skin data of the number (the former one freed), after the common images and the
  // reference set.
  void SetSkinData(int32_t ANumeroSkin, TNvbsSkinData* ASkinData);
  // The bitmap resource of that name, a 2 x 2 placeholder when it cannot be loaded; the caller's.
  static TBitmap* ChargerBitmap(const std::string& ANom);

 private:
  void VerifierFichierSkin();

  std::string FNomFileSkin;
  std::vector<UniqueObjet<TNvbsSkinData>> FListSkinData;
  std::vector<TJeuxCouleurs> FListeCouleurs;
  std::map<int32_t, TJeuxCouleurs> FJeuxCouleursParDefaut;
  TMulticastEventsManager* FGestionnaireEvenements;  // not owned
  bool FAbonne = false;
};

class TGestionSkinDravon : public TGestionSkin {
  NV_CLASSE(TGestionSkinDravon, TGestionSkin)
 public:
  using TGestionSkin::TGestionSkin;

 protected:
  // Numbers 0 then 1: a skin data, the product's images, then SetSkinData.
  void CreerSkins() override;
  virtual void AjouterImagesProduit(TNvbsSkinData* ASkinData, int32_t ANumeroSkin) = 0;
  // Adds the bitmap resource of that name to the skin data, not recoloured.
  void AjouterImage(TNvbsSkinData* ASkinData, const std::string& ANom);
};

class TGestionSkinServeurGraphiqueZYV : public TGestionSkinDravon {
  NV_CLASSE(TGestionSkinServeurGraphiqueZYV, TGestionSkinDravon)
 public:
  using TGestionSkinDravon::TGestionSkinDravon;
  // The product's images of a skin number (none past 1).
  static const std::vector<std::string>& ImagesProduit(int32_t ANumeroSkin);

 protected:
  void AjouterImagesProduit(TNvbsSkinData* ASkinData, int32_t ANumeroSkin) override;
};

// The registered skin manager, nil when none. EIntfCastError for a registered object without the
// interface.
IPtr<IGestionSkin> GetGestionSkin();

// Installs, for the graphical server application, the maker of its skin manager: a
// TGestionSkinServeurGraphiqueZYV on the skin file, without event bus, with the default sets
// "Menthe" (0) and "Souris" (1).
void InstallerGestionSkinServeur();

}  // namespace nv
