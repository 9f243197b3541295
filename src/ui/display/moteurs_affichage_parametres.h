// The engines of the parameter windows: the parameters engine (`TMoteurAffichageParametre`,
// `IMoteurAffichageParametre`) and the preferences engine (`TMoteurAffichageParametresPref`,
// `IMoteurAffichageParametresPref`), menu engines whose workgroups are the categories of the parameter
// windows (`TGroupesParametres`) and whose tabs are their pages (`TOngletParametre`); their composition
// (`TCompositionAffichageParametre`) answers 1285 to the composition's integer query.
//
// `TGroupesParametres::AfficherFicheParametres` (creation mode, category, page) opens the parameters
// window of the registered parameters engine on a page: nothing without a window maker
// (`FenetreParametresClass`), for an unknown category, or for a page that the category lacks or that is
// not a parameter page; otherwise the page is activated with its parents (the category alone without a
// page), not from the user interface, and the window made is given the workgroups and the mode and
// shown modally when it supports `IFenetreParametres`. It never raises: an exception on the way is
// swallowed. Workgroups of the registered engine that are not parameter workgroups raise EInvalidCast.
//
// The parameter workgroups' colour set starts as a copy of the process's default set; a new one given
// (`SetJeuxCouleurs`) goes to every workgroup.
//
// A parameter page's activation is asked of its workgroups (`OnQueryActivation`), which accept.
// `TMoteurAffichageParametre::Actualiser` has the workgroups control's window take its skin again first.
//
// Ownership as the engines'. Main thread only.
#pragma once

#include <cstdint>
#include <functional>

#include "ui/display/moteur_affichage_menu.h"

namespace nv {

class TGroupesParametres;

struct IMoteurAffichageParametre : virtual IMoteurAffichageMenu {
  static constexpr TGUID IID = Guid("{45697901-81DA-4069-A9B9-21A7D0B52F6D}");
  virtual bool GetAffichageDoitEtreRaffrechis() = 0;
  virtual void SetAffichageDoitEtreRaffrechis(bool AValeur) = 0;
};

// The preferences engine's interface: the same operations.
struct IMoteurAffichageParametresPref : virtual IMoteurAffichageParametre {
  static constexpr TGUID IID = Guid("{D3366AE5-CD7D-4D0F-A8C7-2597D76C9C3D}");
};

// The parameters window.
struct IFenetreParametres : virtual IInterface {
  static constexpr TGUID IID = Guid("{7DFCC2AB-D737-47BA-B83F-166C39C4B790}");
  virtual void SetGroupesParametres(TGroupesParametres* AGroupes, bool AModeCreation) = 0;
  virtual void AfficherModal() = 0;
};

// Makes the parameters window (the windows give their form's making by the skin manager); empty: none.
using TClasseFenetreParametres = std::function<IPtr<IInterface>()>;

class TMoteurAffichageParametre : public TMoteurAffichageMenu, public virtual IMoteurAffichageParametre {
  NV_CLASSE(TMoteurAffichageParametre, TMoteurAffichageMenu)
 public:
  using TMoteurAffichageMenu::TMoteurAffichageMenu;

  bool GetAffichageDoitEtreRaffrechis() override { return FAffichageDoitEtreRaffrechis; }
  void SetAffichageDoitEtreRaffrechis(bool AValeur) override { FAffichageDoitEtreRaffrechis = AValeur; }
  void Actualiser() override;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;

 private:
  bool FAffichageDoitEtreRaffrechis = false;
};

class TMoteurAffichageParametresPref : public TMoteurAffichageParametre, public virtual IMoteurAffichageParametresPref {
  NV_CLASSE(TMoteurAffichageParametresPref, TMoteurAffichageParametre)
 public:
  using TMoteurAffichageParametre::TMoteurAffichageParametre;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;
};

inline constexpr int32_t GenreCompositionParametre = 1285;

class TCompositionAffichageParametre : public TNvCompositionAffichage {
  NV_CLASSE(TCompositionAffichageParametre, TNvCompositionAffichage)
 public:
  int32_t GenreComposition() const override { return GenreCompositionParametre; }
};

class TGroupesParametres : public TNvGroupesDeTravail {
  NV_CLASSE(TGroupesParametres, TNvGroupesDeTravail)
 public:
  // The colour set: a copy of the process's default one (core/jeux_couleurs.h).
  explicit TGroupesParametres(TObject* AOwner = nullptr);

  // The colour set of the parameter categories.
  const TJeuxCouleurs& JeuxCouleurs() const { return FJeuxCouleurs; }
  // Stores the set and gives it to every workgroup.
  void SetJeuxCouleurs(const TJeuxCouleurs& AJeuxCouleurs);

  // The activation query of the pages: the answer below.
  virtual void OnQueryActivation(TObjetAffichage* AObjetAffichage, bool AFromUserInterface, bool& AActivate);

  const TClasseFenetreParametres& FenetreParametresClass() const { return FFenetreParametresClass; }
  void SetFenetreParametresClass(TClasseFenetreParametres AClasse) { FFenetreParametresClass = std::move(AClasse); }

  // The registered parameters engine's window on a page; see the head of this file.
  static void AfficherFicheParametres(bool AModeCreation, const std::string& ACategorie,
                                      const std::string& ASousOnglet);
  void AfficherLaFicheParametres(bool AModeCreation, const std::string& ACategorie, const std::string& ASousOnglet);

 protected:
  // Accepts the activation.
  virtual void RepondreActivation(TObjetAffichage* AObjetAffichage, bool AFromUserInterface, bool& AActivate);

 private:
  TJeuxCouleurs FJeuxCouleurs;
  TClasseFenetreParametres FFenetreParametresClass;
};

// A page of a parameter window.
class TOngletParametre : public TOnglet {
  NV_CLASSE(TOngletParametre, TOnglet)
 public:
  // When ACollection's workgroup belongs to parameter workgroups, the page's activation is asked of them.
  TOngletParametre(TCollectionAffichage* ACollection, std::string AID);

  // The class of the frame that shows the page; nil when none is given.
  const TClasse* ClassFrame() const { return FClassFrame; }
  void SetClassFrame(const TClasse* AClasse) { FClassFrame = AClasse; }
  int32_t Infos() const { return FInfos; }
  void SetInfos(int32_t AInfos) { FInfos = AInfos; }
  // The identifier of the workgroup that holds the page; empty when none.
  std::string IDCategorie() const;

 private:
  const TClasse* FClassFrame = nullptr;
  int32_t FInfos = -1;
};

// The engine registered under IMoteurAffichageParametre; nil when none. Raises EIntfCastError when the
// registered object lacks the interface.
IPtr<IMoteurAffichageParametre> GetMoteurAffichageParametre();

}  // namespace nv
