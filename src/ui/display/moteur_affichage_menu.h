// The display engine with a menu (`TMoteurAffichageMenu`, `IMoteurAffichageMenu`): it fills a menu with
// an entry per object of its tree and keeps the entries ticked and shown as the tree changes; choosing an
// entry activates its object and opens the engine's modal window, when it has one.
//
// `RemplirMenu` (item): for each workgroup in order, its entry (its name in ASCII upper case; a bar
// break when its identifier is the engine's `ID_GroupeDeTravailCesure`), then the entries of all its
// descendants, depth first, each the object's name after three blanks, all in the same item; a separator
// between two workgroups. Each entry is tagged with its object and checked when the object is current.
// The item's click becomes the menu update: the tree's Update, then each entry visible when its object
// is active and its parent visible, checked when current and not a workgroup; a separator visible
// exactly when the entry before it is visible (as just updated) and the entry after it is visible (as
// it stood) and does not start a new column.
//
// Choosing an entry: `TObjetAffichage::Activer` (object, with its parents, from the user interface);
// then, when the engine has a modal window maker (`ClasseFicheModale`), the window it makes is given the
// engine and shown when it supports `IFicheMoteurAffichageMenu`, and released afterwards.
//
// The menu's click handlers hold the engine without a reference: the menu must not outlive it. Main
// thread only.
#pragma once

#include <functional>
#include <string>

#include "ui/display/menu_affichage.h"
#include "ui/display/moteur_affichage.h"

namespace nv {

struct IMoteurAffichageMenu;

// The modal window opened after a menu choice.
struct IFicheMoteurAffichageMenu : virtual IInterface {
  static constexpr TGUID IID = Guid("{45FE4440-683B-4412-A725-43BCF0B02335}");
  virtual void SetMoteurAffichage(IMoteurAffichageMenu* AMoteur) = 0;
  virtual void Afficher() = 0;
};

// Makes the modal window of a menu choice (the windows give their form's making by the skin manager);
// empty: no window.
using TClasseFicheModale = std::function<IPtr<IInterface>()>;

struct IMoteurAffichageMenu : virtual IMoteurAffichage {
  static constexpr TGUID IID = Guid("{E1506738-8B68-40BB-9AB7-5AEC6D083866}");
  virtual void RemplirMenu(TNvMenuItem& AMenuItem) = 0;
  virtual std::string GetID_GroupeDeTravailCesure() = 0;
  virtual void SetID_GroupeDeTravailCesure(const std::string& AID) = 0;
  virtual TClasseFicheModale GetClasseFicheModale() = 0;
  virtual void SetClasseFicheModale(TClasseFicheModale AClasse) = 0;
};

class TMoteurAffichageMenu : public TMoteurAffichage, public virtual IMoteurAffichageMenu {
  NV_CLASSE(TMoteurAffichageMenu, TMoteurAffichage)
 public:
  using TMoteurAffichage::TMoteurAffichage;

  void RemplirMenu(TNvMenuItem& AMenuItem) override;
  std::string GetID_GroupeDeTravailCesure() override { return FID_GroupeDeTravailCesure; }
  void SetID_GroupeDeTravailCesure(const std::string& AID) override { FID_GroupeDeTravailCesure = AID; }
  TClasseFicheModale GetClasseFicheModale() override { return FClasseFicheModale; }
  void SetClasseFicheModale(TClasseFicheModale AClasse) override { FClasseFicheModale = std::move(AClasse); }

  // The menu update: what the item's click runs before it opens.
  void MettreAJourMenu(TNvMenuItem& AMenuItem);

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;

 private:
  TNvMenuItem* AjouterEntree(TNvMenuItem& AParent, TObjetAffichage& AObjet, bool AGroupe);
  void AjouterDescendants(TNvMenuItem& AParent, const TObjetAffichage& AObjet);
  void ChoisirEntree(const TNvMenuItem& AEntree);

  std::string FID_GroupeDeTravailCesure;
  TClasseFicheModale FClasseFicheModale;
};

}  // namespace nv
