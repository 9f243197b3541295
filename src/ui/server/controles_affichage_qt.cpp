// The Qt controls of the display tree (see controles_affichage_qt.h).
#include "ui/server/controles_affichage_qt.h"

#include <QButtonGroup>
#include <QKeySequence>
#include <vector>

#include "ui/controls/skins/gestion_skin.h"
#include "ui/controls/skins/nv_skinnable.h"

namespace nv {

namespace {

// The accessible child of AObjet's collection named AID; for an empty AID, the collection's current
// child when accessible, else its first accessible one. Nil when none.
TObjetAffichage* EnfantAccessible(const TObjetAffichage* AObjet, const std::string& AID) {
  const TCollectionAffichage* enfants = AObjet ? AObjet->FCollectionAffichageFils : nullptr;
  if (!enfants) return nullptr;
  // A child asked for by name never falls back to another one: if it is missing or not accessible
  // the answer is nil.
  if (!AID.empty()) {
    TObjetAffichage* enfant = enfants->Trouver(AID);
    return enfant && enfant->GetEstAccessible() ? enfant : nullptr;
  }
  if (TObjetAffichage* courant = enfants->Courant(); courant && courant->GetEstAccessible()) return courant;
  for (size_t i = 0; i < enfants->Count(); ++i)
    if (enfants->Items(i)->GetEstAccessible()) return enfants->Items(i);
  return nullptr;
}

QString VersQString(const std::string& ATexte) { return QString::fromStdString(ATexte); }

}  // namespace

// --- TControleOngletsEtAffichagesQt --------------------------------------------------------------------

TControleOngletsEtAffichagesQt::TControleOngletsEtAffichagesQt(TFabriqueWidgetAffichage AFabrique, QWidget* AParent)
    : QWidget(AParent),
      FFabrique(std::move(AFabrique)),
      FBarre(new QTabBar(this)),
      FZone(new QStackedWidget(this)),
      FPageVide(new QWidget(FZone)) {
  FBarre->setObjectName("BarreOnglets");
  FBarre->setExpanding(false);
  FZone->setObjectName("ZoneAffichages");
  // The empty page stays in the stack for good, so there is something to show when the display
  // widgets are forgotten.
  FZone->addWidget(FPageVide);
  auto* disposition = new QVBoxLayout(this);
  disposition->setContentsMargins(0, 0, 0, 0);
  disposition->setSpacing(0);
  disposition->addWidget(FBarre);
  disposition->addWidget(FZone, 1);
  connect(FBarre, &QTabBar::currentChanged, this, [this](int AIndex) { SurOngletClique(AIndex); });
}

TControleOngletsEtAffichagesQt::~TControleOngletsEtAffichagesQt() { FMoteur = nullptr; }

// Resolves an address relative to the group: two identifiers name the tab and the display, one
// names the tab and takes its current or first accessible display, and none lets both be chosen
// that way. More than two give an empty target. The result holds both pointers or neither, so
// callers may test the tab alone.
TControleOngletsEtAffichagesQt::TCible TControleOngletsEtAffichagesQt::Resoudre(TObjetAffichage* AGroupe,
                                                                                const std::string& AAdresse) {
  if (!AGroupe || !AGroupe->GetEstAccessible()) return {};
  const std::vector<std::string> identifiants = TCollectionAffichage::SplitAdresse(AAdresse);
  if (identifiants.size() > 2) return {};
  // varies: the children of a tree are display objects of any class.
  auto* onglet = dynamic_cast<TOnglet*>(EnfantAccessible(AGroupe, identifiants.empty() ? "" : identifiants[0]));
  // varies: the children of a tab are display objects of any class.
  auto* affichage = dynamic_cast<TAffichage*>(EnfantAccessible(onglet, identifiants.size() < 2 ? "" : identifiants[1]));
  if (!onglet || !affichage) return {};
  return {onglet, affichage};
}

QWidget* TControleOngletsEtAffichagesQt::WidgetDe(const TAffichage* AAffichage) const {
  const auto trouve = FWidgets.find(AAffichage);
  return trouve == FWidgets.end() ? nullptr : trouve->second;
}

void TControleOngletsEtAffichagesQt::OublierWidgets() {
  // The stack leaves the display widgets before they are released. Their deletion waits for the
  // event loop, so a widget whose own handler led here is not destroyed under it.
  FZone->setCurrentWidget(FPageVide);
  for (auto& [affichage, widget] : FWidgets)
    if (widget) widget->deleteLater();
  FWidgets.clear();
  FGroupe = nullptr;
  FAffichage = nullptr;
  RemplirBarre(nullptr);
}

void TControleOngletsEtAffichagesQt::RemplirBarre(TObjetAffichage* AGroupe) {
  // Adding and removing tabs makes the bar emit currentChanged, which SurOngletClique would take
  // for the operator's click. The flag silences it until the bar is complete.
  FRemplissage = true;
  while (FBarre->count() > 0) FBarre->removeTab(0);
  const TCollectionAffichage* onglets = AGroupe ? AGroupe->FCollectionAffichageFils : nullptr;
  for (size_t i = 0; onglets && i < onglets->Count(); ++i) {
    const TObjetAffichage& onglet = *onglets->Items(i);
    const int index = FBarre->addTab(VersQString(onglet.FNom.empty() ? onglet.FID : onglet.FNom));
    // The tab carries its full address, since the text shown may be a name and not the identifier.
    // SurOngletClique and Montrer both read it back.
    FBarre->setTabData(index, VersQString(onglet.GetIDComplet()));
    FBarre->setTabEnabled(index, onglet.GetEstAccessible());
    // A hidden tab is still added, so the bar's positions match those of the collection.
    FBarre->setTabVisible(index, onglet.FVisible);
  }
  FRemplissage = false;
}

TOnglet* TControleOngletsEtAffichagesQt::Montrer(TObjetAffichage* AGroupe, const TCible& ACible, bool AForce) {
  if (!ACible.Onglet || !ACible.Affichage) return nullptr;
  if (AGroupe != FGroupe) RemplirBarre(AGroupe);
  FGroupe = AGroupe;
  // A reference into the map: a display never shown gets a nil entry here, and the assignments
  // below fill that same entry, so its widget is found again next time.
  QWidget*& widget = FWidgets[ACible.Affichage];
  // Forcing throws away the cached widget, so the factory makes a new one. Taking it out of the
  // stack does not delete it, hence the separate deleteLater.
  if (widget && AForce) {
    FZone->removeWidget(widget);
    widget->deleteLater();
    widget = nullptr;
  }
  if (!widget) {
    widget = FFabrique ? FFabrique(*ACible.Affichage) : nullptr;
    // A display for which the factory gives nothing gets a blank widget, cached like the others:
    // the factory is asked again only after a forced change or once the widgets are forgotten.
    if (!widget) widget = new QWidget();
    widget->setObjectName(VersQString("Affichage_" + ACible.Affichage->FID));
    FZone->addWidget(widget);
  }
  FZone->setCurrentWidget(widget);
  FAffichage = ACible.Affichage;
  // With an engine, the change of display goes through it; without one, the display object is
  // activated directly.
  if (FMoteur)
    FMoteur->ChangerAffichage(ACible.Affichage, this);
  else
    TObjetAffichage::Activer(ACible.Affichage, true, false);
  const std::string idOnglet = ACible.Onglet->GetIDComplet();
  // Selecting the tab from code also emits currentChanged, and without the flag this would start a
  // second change of display.
  FRemplissage = true;
  for (int i = 0; i < FBarre->count(); ++i)
    if (FBarre->tabData(i).toString().toStdString() == idOnglet) FBarre->setCurrentIndex(i);
  FRemplissage = false;
  return ACible.Onglet;
}

// The address is relative to the group now shown. Before a group has been shown, the target is
// empty and the answer is nil.
TOnglet* TControleOngletsEtAffichagesQt::PermuterSurAffichage(const std::string& AAdresse, bool AForce) {
  return Montrer(FGroupe, Resoudre(FGroupe, AAdresse), AForce);
}

void TControleOngletsEtAffichagesQt::SurOngletClique(int AIndex) {
  // The index is -1 when the bar has no current tab, as when its last one is removed.
  if (FRemplissage || AIndex < 0 || !FGroupe) return;
  const std::string adresse = FBarre->tabData(AIndex).toString().toStdString();
  // A choice handler takes over entirely: it receives the full address and nothing is changed
  // here.
  if (FSurChoix) {
    FSurChoix(adresse);
    return;
  }
  const std::vector<std::string> identifiants = TCollectionAffichage::SplitAdresse(adresse);
  // The full address of a tab splits into group and tab. Only the tab is passed on, because the
  // resolution starts from the current group.
  if (identifiants.size() == 2) PermuterSurAffichage(identifiants[1], false);
}

// --- TControleGroupesDeTravailQt -----------------------------------------------------------------------

TControleGroupesDeTravailQt::TControleGroupesDeTravailQt(TControleOngletsEtAffichagesQt& AOnglets, QWidget* AParent)
    : QWidget(AParent), FOnglets(AOnglets), FColonne(new QVBoxLayout(this)) {
  setObjectName("GroupesDeTravail");
  FColonne->setContentsMargins(2, 2, 2, 2);
  // The stretch stays last and keeps the buttons at the top: each button is inserted at its own
  // rank, before it.
  FColonne->addStretch(1);
}

void TControleGroupesDeTravailQt::SetGroupesDeTravail(TCollectionAffichage* AGroupes) {
  FGroupes = AGroupes;
  ConstruireBoutons();
}

void TControleGroupesDeTravailQt::ConstruireBoutons() {
  // Deleting a button at once also takes it out of the layout, so the ranks used below start again
  // from 0.
  for (auto& [id, bouton] : FBoutons) delete bouton;
  FBoutons.clear();
  for (size_t i = 0; FGroupes && i < FGroupes->Count(); ++i) {
    const TObjetAffichage& groupe = *FGroupes->Items(i);
    auto* bouton = new QToolButton(this);
    bouton->setObjectName(VersQString("GroupeDeTravail_" + groupe.FID));
    bouton->setText(VersQString(groupe.FNom.empty() ? groupe.FID : groupe.FNom));
    bouton->setCheckable(true);
    bouton->setAutoExclusive(false);
    bouton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    bouton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The keyboard reaches the first nine workgroups by Alt and their rank.
    if (i < 9) bouton->setShortcut(QKeySequence(Qt::ALT | static_cast<Qt::Key>(Qt::Key_1 + i)));
    // The identifier is copied because the click comes long after the loop, and the group is then
    // looked up again by it.
    const std::string id = groupe.FID;
    connect(bouton, &QToolButton::clicked, this, [this, id] {
      if (FSurChoix)
        FSurChoix(id);
      else
        PermuterSurAffichage(id, false);
      // A click has already toggled the checkable button. This sets the marks again from the group
      // really shown, so a refused change does not leave the wrong button checked.
      Actualiser(false);
    });
    FColonne->insertWidget(static_cast<int>(i), bouton);
    FBoutons[id] = bouton;
  }
  Actualiser(false);
}

QToolButton* TControleGroupesDeTravailQt::Bouton(const std::string& AID) const {
  const auto trouve = FBoutons.find(AID);
  return trouve == FBoutons.end() ? nullptr : trouve->second;
}

TOnglet* TControleGroupesDeTravailQt::PermuterSurAffichage(const std::string& AAdresse, bool AForce) {
  if (!FGroupes) return nullptr;
  std::vector<std::string> identifiants = TCollectionAffichage::SplitAdresse(AAdresse);
  if (identifiants.empty()) return nullptr;
  TObjetAffichage* groupe = FGroupes->Trouver(identifiants[0]);
  if (!groupe || !groupe->GetEstAccessible()) return nullptr;
  // The first identifier names the group and the others are joined again for Resoudre: three
  // identifiers leave tab and display, one leaves an empty remainder and so the default tab and
  // display. Four leave three, which Resoudre refuses.
  std::string reste;
  if (identifiants.size() >= 2) {
    reste = identifiants[1];
    for (size_t i = 2; i < identifiants.size(); ++i)
      reste = TCollectionAffichage::FabriqueAdresse(reste, identifiants[i]);
  }
  const TControleOngletsEtAffichagesQt::TCible cible = TControleOngletsEtAffichagesQt::Resoudre(groupe, reste);
  // A refused target returns before Montrer, so the group and display on screen stay as they were.
  if (!cible.Onglet) return nullptr;
  TOnglet* onglet = FOnglets.Montrer(groupe, cible, AForce);
  Actualiser(false);
  return onglet;
}

void TControleGroupesDeTravailQt::Actualiser(bool AComplet) {
  if (AComplet) {
    // Rebuilding deletes the buttons, which must not happen under one of their clicks.
    bool memeGroupes = FGroupes && FBoutons.size() == FGroupes->Count();
    for (size_t i = 0; memeGroupes && i < FGroupes->Count(); ++i)
      memeGroupes = FBoutons.count(FGroupes->Items(i)->FID) != 0;
    if (!memeGroupes) {
      ConstruireBoutons();
      return;
    }
  }
  for (size_t i = 0; FGroupes && i < FGroupes->Count(); ++i) {
    const TObjetAffichage& groupe = *FGroupes->Items(i);
    QToolButton* bouton = Bouton(groupe.FID);
    if (!bouton) continue;
    bouton->setVisible(groupe.FVisible);
    bouton->setEnabled(groupe.GetEstAccessible());
    // The checked button is the one whose group is the very object shown by the tabs, compared by
    // address.
    bouton->setChecked(FOnglets.Groupe() == &groupe);
  }
}

void TControleGroupesDeTravailQt::ReinitialiserSkinFenetre() {
  ISkinnable* fenetre = SkinnableDe(window());
  if (!fenetre) return;
  // The window's skin data is reset before the new data is set; when there is no skin manager,
  // only the reset takes place.
  fenetre->ResetSkinData(true);
  if (IPtr<IGestionSkin> gestion = GetGestionSkin()) fenetre->SetNvSkinData(gestion->GetSkinData(1));
}

}  // namespace nv
