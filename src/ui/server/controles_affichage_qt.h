// The two controls of the main window that show the display tree (ui/display/objets_affichage.h) and
// that the display engine drives (ui/display/controles_affichage.h), over Qt widgets.
//
// `TControleOngletsEtAffichagesQt` (the tabs-and-displays control, `IControleOngletsEtAffichages`): a
// tab bar of the shown workgroup's tabs over a stacked area that shows the current display's widget. It
// is also the client zone the composition shows its display in. A switch takes an address within the
// workgroup, "tab.display": an empty tab is the workgroup's current tab (else its first accessible
// one), a missing or empty display the tab's current display (else its first accessible one). An
// address that names nothing accessible answers nil and changes nothing; otherwise the display's
// widget is shown (made on first showing by the window's maker, made again when the switch is forced),
// the display is given to the engine (`ChangerAffichage`, which makes it current in the tree) and the
// tab is answered.
//
// `TControleGroupesDeTravailQt` (the workgroups control, `IControleCollectionAffichage`): a column of
// checkable buttons, one per workgroup of the tree (the first nine reached by Alt and their rank), over
// the tabs-and-displays control. A switch takes
// a whole address, "workgroup.tab.display" (or "workgroup", "workgroup.tab"): a workgroup unknown or
// not accessible, or a rest that names nothing accessible in it, answers nil and changes nothing;
// otherwise the workgroup's button is checked, its tabs shown and the rest switched to.
//
// A click on a button or a tab asks the address chosen of the window's switch (`SurChoix`, by default
// the control's own switch; the main window routes it through the display engine).
//
// Stable object names, for the tests and the scripts that find them: a workgroup's button is
// "GroupeDeTravail_<ID>", the tab bar "BarreOnglets", the stacked area "ZoneAffichages"; each tab's data
// is its full identifier.
//
// Ownership: Qt widgets (their parent deletes them); the tree and the engine are borrowed and must
// outlive the controls, or be given nil first. The displays' widgets are the stacked area's. Main
// thread only.
#pragma once

#include <functional>
#include <map>
#include <string>

#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

#include "ui/display/controles_affichage.h"
#include "ui/display/moteur_affichage.h"
#include "ui/display/objets_affichage.h"

namespace nv {

// Makes the widget of a display; nil: an empty page.
using TFabriqueWidgetAffichage = std::function<QWidget*(TAffichage& AAffichage)>;
// The choice of an address by a click.
using TChoixAdresseAffichage = std::function<void(const std::string& AAdresse)>;

class TControleOngletsEtAffichagesQt : public QWidget,
                                       public IControleOngletsEtAffichages,
                                       public TZoneClientAffichage {
 public:
  explicit TControleOngletsEtAffichagesQt(TFabriqueWidgetAffichage AFabrique, QWidget* AParent = nullptr);
  ~TControleOngletsEtAffichagesQt() override;

  // The engine given each display shown (nil: the display is only made current in the tree).
  void SetMoteur(IMoteurAffichage* AMoteur) { FMoteur = AMoteur; }
  void SetSurChoix(TChoixAdresseAffichage ASurChoix) { FSurChoix = std::move(ASurChoix); }

  // The tab and display an address within AGroupe names; both nil when it names nothing accessible.
  struct TCible {
    TOnglet* Onglet = nullptr;
    TAffichage* Affichage = nullptr;
  };
  static TCible Resoudre(TObjetAffichage* AGroupe, const std::string& AAdresse);
  // Shows the workgroup's tabs and that display (see the top of this file); answers the tab.
  TOnglet* Montrer(TObjetAffichage* AGroupe, const TCible& ACible, bool AForce);

  TOnglet* PermuterSurAffichage(const std::string& AAdresse, bool AForce) override;
  bool GetVisible() const override { return !isHidden(); }
  void SetVisible(bool AVisible) override { setVisible(AVisible); }

  // The workgroup whose tabs are shown, the display shown and its widget; nil when none.
  TObjetAffichage* Groupe() const { return FGroupe; }
  TAffichage* AffichageMontre() const { return FAffichage; }
  QWidget* WidgetMontre() const { return FZone->currentWidget(); }
  // The widget made for that display; nil when none was made.
  QWidget* WidgetDe(const TAffichage* AAffichage) const;
  // Forgets the widgets made (the tree is about to change or go).
  void OublierWidgets();
  QTabBar* BarreOnglets() const { return FBarre; }

 private:
  void RemplirBarre(TObjetAffichage* AGroupe);
  void SurOngletClique(int AIndex);

  TFabriqueWidgetAffichage FFabrique;
  IMoteurAffichage* FMoteur = nullptr;
  TChoixAdresseAffichage FSurChoix;
  QTabBar* FBarre;
  QStackedWidget* FZone;
  QWidget* FPageVide;
  TObjetAffichage* FGroupe = nullptr;
  TAffichage* FAffichage = nullptr;
  std::map<const TAffichage*, QWidget*> FWidgets;
  bool FRemplissage = false;
};

class TControleGroupesDeTravailQt : public QWidget, public IControleCollectionAffichage {
 public:
  explicit TControleGroupesDeTravailQt(TControleOngletsEtAffichagesQt& AOnglets, QWidget* AParent = nullptr);

  // The workgroups shown (nil: none); their buttons are made again.
  void SetGroupesDeTravail(TCollectionAffichage* AGroupes);
  void SetSurChoix(TChoixAdresseAffichage ASurChoix) { FSurChoix = std::move(ASurChoix); }

  TOnglet* PermuterSurAffichage(const std::string& AAdresse, bool AForce) override;
  // Complete: the buttons made again from the tree; else their flags and checks brought up to date.
  void Actualiser(bool AComplet) override;
  void Repaint() override { repaint(); }
  bool GetEnabled() const override { return isEnabled(); }
  void SetEnabled(bool AEnabled) override { setEnabled(AEnabled); }
  void ReinitialiserSkinFenetre() override;

  // The button of that workgroup; nil when none.
  QToolButton* Bouton(const std::string& AID) const;

 private:
  void ConstruireBoutons();

  TControleOngletsEtAffichagesQt& FOnglets;
  TCollectionAffichage* FGroupes = nullptr;
  TChoixAdresseAffichage FSurChoix;
  QVBoxLayout* FColonne;
  std::map<std::string, QToolButton*> FBoutons;
};

}  // namespace nv
