// The display of one category of functional rights (`TAffichageDroitsFonctionnels`) and the Qt panel
// that holds its controls (`TPanelControlesDroitsQt`).
//
// The display owns the category object shown (none before the first category, or for a code without
// class, such as 255 when the frame has no category selected) and lays out one control per visible
// right, in declaration order:
//   - a boolean right: a check box "SB" + key, caption the right's label, left offset by level (5, 25,
//     45, 65), tab orders 1, 2, 3 ..., enabled when editing is allowed, the category's switch is on (or
//     absent) and all the right's ancestors are on; ticked without firing its handler;
//   - a number right: an edit "SE" + key, 30 wide, 0..52, at most 2 characters, enabled when editing
//     is allowed and its ancestors are on (a switched-off category greys check boxes only), and its
//     label "SL" + key 2 pixels right of it; no tab order of its own;
//   - each control 5 pixels below the previous; the parent takes the height reached and the widest
//     right edge + 5 (0 by 0 for a category without visible right); the hidden switch is never shown.
// A refresh reads the record again and sets each control's enabled state and value by name.
//
// The 33 category classes are the catalogue's categories, listed in a fixed order
// (`ListeClasses`); a code finds its class there (`IndiceClasseCategorie`, -1 for none).
//
// Ownership: the display owns its category; the parent given to `AfficherLesDroits` is borrowed and
// must outlive the display's next call (the frame owns both). `TPanelControlesDroitsQt` owns the
// controls it makes through its panel; freed controls are deleted later, so that a control may free
// the display from its own click. Threads: the GUI thread.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "users/gestion_administration_droits.h"

#include <QPointer>
#include <QWidget>

namespace nv {

class TAffichageDroitsFonctionnels : public IAffichageDroitsFonctionnels {
 public:
  TAffichageDroitsFonctionnels();
  ~TAffichageDroitsFonctionnels() override;

  void InitialiserLesDroits(const std::string& ANomGroupeSelect, TypeCategoriesAutorisations ACategorieAutorisation,
                            const TypeDroitsFonctionnelsZYV& AValDefautDroits,
                            const TypeDroitsFonctionnelsZYV& ADroitsZyv, std::string& ALibelleCategorie,
                            bool& AAvecGestionGlobale, bool& AValGestionGlobale) override;
  void AfficherLesDroits(const TypeDroitsFonctionnelsZYV& ADroitsZyv, IParentControlesDroits& AParent,
                         bool AEtatAutorise, const TSurModificationDroit& AOnClickProcedure) override;
  void ActualiserLesDroits(bool AEtatAutorise, const TypeDroitsFonctionnelsZYV& ADroitsZyv) override;
  bool MiseAJourDroit(const std::string& ANomDroit, const TValeurDroit& AValeur,
                      TypeDroitsFonctionnelsZYV& ADroitsZyv) override;
  bool GetValeurDroit(const std::string& ANomDroit, TValeurDroit& AValeur) override;

  // The category classes in their fixed order, and the position of a code's class (-1: none).
  const std::vector<const TCategorieCatalogue*>& ListeClasses() const { return FListeClasses; }
  int32_t IndiceClasseCategorie(TypeCategoriesAutorisations ACategorie) const;

  // The category shown (none before the first, or for a code without class).
  TCategorieDroitsFonctionnels* Categorie() const { return FCategorieDroits.get(); }
  // The controls as last set: check boxes, number edits and their labels, in display order.
  const std::vector<TControleDroit>& CasesACocher() const { return FSBDroit; }
  const std::vector<TControleDroit>& EditionsNombre() const { return FPanelNbDroit; }
  const std::vector<TControleDroit>& LibellesNombre() const { return FLabelPanelNbDroit; }

 private:
  void RemplirListeClasses();
  void CreerCategorie(const std::string& ANomGroupeSelect, TypeCategoriesAutorisations ACategorie,
                      const TypeDroitsFonctionnelsZYV& AValDefautDroits, const TypeDroitsFonctionnelsZYV& ADroitsZyv);
  void LibererControles();
  TControleDroit& CreerCaseACocher(const TCategorieDroitsFonctionnels::TDroitFonctionnel& ADroit,
                                   const TypeDroitsFonctionnelsZYV& ADroitsZyv, int32_t AHaut, int32_t AOrdreTab,
                                   bool AEtatAutorise, const TSurModificationDroit& AOnClick);
  void CreerEditionNombre(const TCategorieDroitsFonctionnels::TDroitFonctionnel& ADroit, int32_t AHaut,
                          bool AEtatAutorise, const TSurModificationDroit& AOnClick);
  // Position in FSBDroit (a check box) or FPanelNbDroit (a number edit) of the control of that name; -1.
  static int32_t IndiceControle(const std::vector<TControleDroit>& AControles, const std::string& ANom);

  std::vector<const TCategorieCatalogue*> FListeClasses;
  std::unique_ptr<TCategorieDroitsFonctionnels> FCategorieDroits;
  std::vector<TControleDroit> FSBDroit;
  std::vector<TControleDroit> FPanelNbDroit;
  std::vector<TControleDroit> FLabelPanelNbDroit;
  IParentControlesDroits* FParent = nullptr;
};

// The Qt panel of the rights controls: check boxes, spin boxes and labels made as children of the
// panel at the places the display gives.
class TPanelControlesDroitsQt : public IParentControlesDroits {
 public:
  explicit TPanelControlesDroitsQt(QWidget* APanel) : FPanel(APanel) {}
  ~TPanelControlesDroitsQt() override;

  void CreerControle(TControleDroit& AControle, const TSurModificationDroit& ASurModification) override;
  void ActualiserControle(const TControleDroit& AControle) override;
  void LibererControles() override;
  void SetTaille(int32_t ALargeur, int32_t AHauteur) override;

  // The control of that name, null when none.
  QWidget* Controle(const std::string& ANom) const;
  QWidget* Panel() const { return FPanel; }

 private:
  QPointer<QWidget> FPanel;
  std::map<std::string, QPointer<QWidget>> FControles;
};

}  // namespace nv
