/*
 * Shows a button and the current choice on a small bar, and lets the operator pick another choice
 * from a popup menu. RemplirPopupTri fills the menu and sets the starting label; a click on an
 * entry and ChoisirItem both end in ChoixItem, which changes the label and tells the owner. Each
 * entry carries its position in the list given, and that position is what the owner receives. The
 * label's text is the only record of the current choice. The menu takes its colours from the
 * panel's skin.
 */
#include "ui/server/frame_options_tri.h"

#include <QAction>
#include <QFont>

#include "app/graphiques.h"
#include "core/objet.h"
#include "core/textes_traduits.h"
#include "ui/controls/dialogs/flat_bouton_image.h"
#include "ui/controls/lists/panneaux_defilement.h"
#include "ui/controls/skinned/nv_label.h"
#include "ui/controls/skinned/nv_popup_menu.h"
#include "ui/controls/skinned/nv_skin_panel.h"
#include "ui/controls/skins/nvbs_skin_data.h"

namespace nv {

namespace {
constexpr const char* TexteCumulPar = "Cumul par : ";
}

TFrameOptionsTri::TFrameOptionsTri(QObject* AOwner, QWidget* AParent) : QWidget(AParent), FOwner(AOwner) {
  setObjectName("FrameOptionsTri");
  resize(200, 17);
  PanelTri = new TNvSkinPanel(this);
  PanelTri->setObjectName("PanelTri");
  // The handler writes into popupTri, created at the end of this constructor, so the skin must not
  // be initialised before then.
  PanelTri->OnPostInitSkinData = [this](TNvbsSkinData* ASkinData) { PanelTriPostInitSkinData(ASkinData); };
  imgBtnPopupTri = new TNvFlatBoutonImage(PanelTri);
  imgBtnPopupTri->setObjectName("imgBtnPopupTri");
  UniqueObjet<TBitmap> image(ChargerBitmapListe("choixFamille"));
  imgBtnPopupTri->SetGraphic(image.get());
  imgBtnPopupTri->move(0, 0);
  imgBtnPopupTri->OnClick = [this](QObject*) { imgBtnPopupTriClick(); };
  LabelPar = new TNvLabel(PanelTri);
  LabelPar->setObjectName("LabelPar");
  LabelPar->SetAutoSize(true);
  LabelPar->SetCaption(QString::fromStdString(TexteTraduitOuDefaut(TexteCumulPar, TexteCumulPar)));
  // Each label is placed from the measured width of its left neighbour, so captions are set before
  // positions. A button 16 wide puts LabelPar at 19; if that is 60 wide, LabelTri goes to 82.
  LabelPar->move(imgBtnPopupTri->x() + imgBtnPopupTri->width() + 3, 1);
  LabelTri = new TNvLabel(PanelTri);
  LabelTri->setObjectName("LabelTri");
  LabelTri->SetAutoSize(true);
  LabelTri->move(LabelPar->x() + LabelPar->width() + 3, 1);
  popupTri = new TNvSkinPopupMenu(this);
  popupTri->setObjectName("popupTri");
  popupTri->SetMenuItemHeight(21);
  popupTri->setFont(QFont("Arial", 9));
}

// The default only sets the label; the owner is not told. A position outside the list, such as -1,
// leaves the label empty.
void TFrameOptionsTri::RemplirPopupTri(const std::vector<std::string>& ALibelles, int32_t APositionDefaut) {
  ViderPopupMenu(*popupTri);
  LabelTri->SetCaption(QString());
  for (size_t i = 0; i < ALibelles.size(); ++i) {
    QAction* item = popupTri->addAction(QString::fromStdString(ALibelles[i]));
    item->setData(static_cast<int>(i));
    QObject::connect(item, &QAction::triggered, this, [this, item] { ChoixItem(item); });
    if (static_cast<int32_t>(i) == APositionDefaut) LabelTri->SetCaption(item->text());
  }
  popupTri->MenuAdded();
}

// Takes the same path as a click, so the owner is notified. An unknown position does nothing.
void TFrameOptionsTri::ChoisirItem(int32_t APosition) {
  for (QAction* item : popupTri->actions())
    if (item->data().toInt() == APosition) return ChoixItem(item);
}

void TFrameOptionsTri::ChoixItem(QAction* AItem) {
  // Choices are compared by text, so picking the current one again is silent, as is picking
  // another entry with the same caption.
  if (AItem->text() == LabelTri->text()) return;
  LabelTri->SetCaption(AItem->text());
  // varies: the frame's owner is any object; the selection form answers the choice.
  if (auto* proprietaire = dynamic_cast<IChoixOptionTri*>(FOwner))
    proprietaire->ChoisirOptionTri(AItem->data().toInt());
}

// Bottom left corner of the frame on the screen: a parent at (100, 50), the frame at (10, 20) in
// it and a height of 17 give (110, 87).
QPoint TFrameOptionsTri::PointPopup() const {
  const QWidget* parent = parentWidget();
  const QPoint origine = parent ? parent->mapToGlobal(pos()) : mapToGlobal(QPoint(0, 0));
  return origine + QPoint(0, height());
}

void TFrameOptionsTri::imgBtnPopupTriClick() {
  const QPoint point = PointPopup();
  // The colours the panel's skin gave stay: the skinned menu's own are not taken at this popup.
  popupTri->TNvPopupMenu::Popup(point.x(), point.y());
}

void TFrameOptionsTri::PanelTriPostInitSkinData(TNvbsSkinData* ASkinData) {
  // Without skin data the menu keeps the colours it has.
  if (!ASkinData) return;
  const TJeuxCouleurs& jeu = ASkinData->SkinJeuxCouleurs();
  popupTri->FColor = jeu.CouleurLight;
  popupTri->FBarColor = jeu.CouleurMoyen1;
  popupTri->FSelectedColor = jeu.CouleurMoyen1;
  popupTri->FSelectedBorderColor = jeu.CouleurMoyen1;
  popupTri->FEndGradientColor = jeu.CouleurMoyen2;
}

void ViderPopupMenu(TNvSkinPopupMenu& APopup) {
  // The list is fetched again on each pass because it shrinks. Deleting an action also ends its
  // connection to ChoixItem.
  while (!APopup.actions().isEmpty()) {
    QAction* item = APopup.actions().first();
    APopup.removeAction(item);
    delete item;
  }
}

}  // namespace nv
