// Taking part in skinning (see nv_skinnable.h).
#include "ui/controls/skins/nv_skinnable.h"

#include <QEvent>

#include "ui/controls/skins/controles_skin.h"
#include "ui/controls/skins/nvbs_skin_data.h"

namespace nv {

// Finds a skin data by walking up the parent widgets and hands it down the tree, where a skinnable
// child passes it on through its own setter. An adapter hangs an event filter on its control, and
// the first show starts a lookup in the parents if the control still has no skin data. Both
// setters return at once on an unchanged value and call the control's event last, after the
// children have been served. The two adapters differ in where the value lives: a field of the
// adapter, or the skin engine's control.
class TFiltrePremierAffichage : public QObject {
 public:
  TFiltrePremierAffichage(QWidget* AControl, std::function<void()> AAction) : FAction(std::move(AAction)) {
    AControl->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* AObjet, QEvent* AEvenement) override {
    if (AEvenement->type() == QEvent::Show) {
      // Removed before the action runs, so the action happens once even if it causes another show;
      // a control that finds no skin data then does not look again by itself.
      AObjet->removeEventFilter(this);
      FAction();
    }
    return false;
  }

 private:
  std::function<void()> FAction;
};

ISkinnable* SkinnableDe(QWidget* AControl) {
  // varies: any widget of a form may implement the interface
  return dynamic_cast<ISkinnable*>(AControl);
}

namespace {

TControleSkin* ControleSkinDe(QWidget* AControl) {
  // varies: the adapter serves the skin engine's four kinds of control, and leaves any other alone
  return dynamic_cast<TControleSkin*>(AControl);
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// TOutilSkinnable

bool TOutilSkinnable::ChercherSkinData(QWidget* AControl, TNvbsSkinData*& AObjetSkinData) {
  // A skinnable control without skin data does not end the search: its parents are asked next.
  if (ISkinnable* skinnable = SkinnableDe(AControl); skinnable && skinnable->IsInitialized()) {
    AObjetSkinData = skinnable->GetNvSkinData();
    return true;
  }
  return ChercherSkinDataParent(AControl, AObjetSkinData);
}

bool TOutilSkinnable::ChercherSkinDataParent(QWidget* AControl, TNvbsSkinData*& AObjetSkinData) {
  AObjetSkinData = nullptr;
  // Starts above the control, whose own skin data is never returned; skinnable parents without one
  // are stepped over.
  for (QWidget* parent = AControl ? AControl->parentWidget() : nullptr; parent; parent = parent->parentWidget())
    if (ISkinnable* skinnable = SkinnableDe(parent); skinnable && skinnable->IsInitialized()) {
      AObjetSkinData = skinnable->GetNvSkinData();
      return true;
    }
  return false;
}

void TOutilSkinnable::PropagerSkinData(QWidget* AControl, TNvbsSkinData* ASkinData) {
  if (!AControl) return;
  for (QObject* objet : AControl->children()) {
    if (!objet->isWidgetType()) continue;
    auto* enfant = static_cast<QWidget*>(objet);
    // A widget whose class is being destroyed is no longer skinnable: its children are visited.
    ISkinnable* skinnable = SkinnableDe(enfant);
    // Recursion covers only the widgets without the interface. With a new skin data, an
    // initialised child is skipped with its whole subtree; with nil, it is called too.
    if (!skinnable)
      PropagerSkinData(enfant, ASkinData);
    else if (!skinnable->IsInitialized() || !ASkinData)
      skinnable->SetNvSkinData(ASkinData);
  }
}

// ---------------------------------------------------------------------------------------------------
// TNvAdaptateurSkinnable, TNvCustomSkinnable

TNvAdaptateurSkinnable::TNvAdaptateurSkinnable(QWidget* AControl)
    : FControl(AControl), FFiltre(new TFiltrePremierAffichage(AControl, [this] { InitSiNecessaire(); })) {}

// The filter has no QObject parent, so it is freed here; Qt detaches a destroyed filter from the
// object it watched.
TNvAdaptateurSkinnable::~TNvAdaptateurSkinnable() { delete FFiltre; }

bool TNvAdaptateurSkinnable::Init() {
  TNvbsSkinData* skin = nullptr;
  const bool trouve = TOutilSkinnable::ChercherSkinDataParent(FControl, skin);
  if (trouve) SetNvSkinData(skin);
  return trouve;
}

void TNvCustomSkinnable::SetNvSkinData(TNvbsSkinData* ASkinData) {
  if (ASkinData == FNvSkinData) return;
  // Stored before the descent, so that a child looking up its parents meanwhile already finds the
  // new value.
  FNvSkinData = ASkinData;
  TOutilSkinnable::PropagerSkinData(Control(), ASkinData);
  SignalerNouveauSkin(ASkinData);
}

void TNvCustomSkinnable::ResetSkinData(bool ATraiteControleFils) {
  if (ATraiteControleFils)
    SetNvSkinData(nullptr);
  else
    FNvSkinData = nullptr;
}

// ---------------------------------------------------------------------------------------------------
// TNvBSCustomSkinnable

void TNvBSCustomSkinnable::AccederSkinData(bool AEcrire, bool APropager, TNvbsSkinData*& ASkinData) {
  TControleSkin* controle = ControleSkinDe(Control());
  if (!controle) {
    if (!AEcrire) ASkinData = nullptr;
    return;
  }
  if (!AEcrire) {
    ASkinData = controle->SkinData();
    return;
  }
  if (controle->SkinData() == ASkinData) return;
  controle->SetSkinData(ASkinData);
  const TControleSkin::EnumGenre genre = controle->Genre();
  if (!ASkinData && (genre == TControleSkin::EnumGenre::Fenetre || genre == TControleSkin::EnumGenre::Graphique))
    controle->SetNumeroObjetSkin(-1);
  if (APropager && ASkinData) TOutilSkinnable::PropagerSkinData(Control(), ASkinData);
}

TNvbsSkinData* TNvBSCustomSkinnable::GetNvSkinData() {
  TNvbsSkinData* skin = nullptr;
  AccederSkinData(false, false, skin);
  return skin;
}

void TNvBSCustomSkinnable::SetNvSkinData(TNvbsSkinData* ASkinData) {
  if (ASkinData == GetNvSkinData()) return;
  AccederSkinData(true, true, ASkinData);
  SignalerNouveauSkin(ASkinData);
}

void TNvBSCustomSkinnable::ResetSkinData(bool ATraiteControleFils) {
  // A named variable is needed because AccederSkinData takes the pointer by reference.
  TNvbsSkinData* aucune = nullptr;
  if (ATraiteControleFils)
    SetNvSkinData(nullptr);
  else
    AccederSkinData(true, false, aucune);
}

}  // namespace nv
