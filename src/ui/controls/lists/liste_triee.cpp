/*
 * Builds a list widget from a sort bar with two cursors above an inner string list, and keeps the
 * three aligned. The constructor creates the children, connects the sort rules to the cursors and
 * to this widget's events, then installs the relays that pass on the inner list's events. A change
 * in the number of sorts, a resize, or a column or scroll event all end in the same layout
 * routine, which sizes the bar and list before the cursors are placed. Drag settings are kept on
 * the inner list's drag control.
 */
#include "ui/controls/lists/liste_triee.h"

#include <QResizeEvent>

namespace nv {

// ---------------------------------------------------------------------------------------------------
// The list

TZyVSortedStringList::TZyVSortedStringList(QWidget* AParent)
    : QWidget(AParent),
      FPanelTri(new TZyVPanel(this)),
      FTri{},
      FZyVStringList(new TZyVStringList(this)),
      FRegles(*FZyVStringList) {
  FPanelTri->SetBevelOuter(TBevelCut::bvLowered);
  // FTri starts as null pointers and the cursors are made after this handler is set, hence the
  // null test for a resize that comes early.
  FPanelTri->OnPreResize = [this](QObject*) {
    for (TCurseurTri<TZyVSortedStringList>* curseur : FTri)
      if (curseur) curseur->resize(curseur->width(), FPanelTri->height() - 2);
  };
  FTri[0] = new TCurseurTri<TZyVSortedStringList>(*this, FPanelTri, 1);
  FTri[1] = new TCurseurTri<TZyVSortedStringList>(*this, FPanelTri, 2);
  FRegles.PlacerCurseur = [this](int32_t ANumeroTri) { Curseur(ANumeroTri)->PlacerCurseur(); };
  FRegles.SurTrierColonnes = [this](TypeTrisChanges ATris) {
    if (SurTrierColonnes) SurTrierColonnes(this, ATris);
  };
  FRegles.SurInverserTri = [this](TypeTrisChanges ATris) {
    if (SurInverserTri) SurInverserTri(this, ATris);
  };
  FRegles.ApresTri = [this] {
    FPanelTri->InvalidateChilds();
    FZyVStringList->InvaliderListe();
  };
  FRegles.InitialiserNombreTris(2);
  // Uses this widget's setter, not the rules' one, because it also hides the cursors and the bar.
  SetNombreTris(0);
  const TModeleListe& modele = FZyVStringList->Modele();
  setGeometry(x(), y(), modele.ColCount() * modele.DefaultColWidth(), modele.RowCount() * modele.DefaultRowHeight());
  new TRelaisSourisClavier(*FZyVStringList, *this, *this);
  // The layout first for the columns moved or resized and the list scrolled; nothing before the others.
  TPreparationsRelais preparations;
  preparations.ColonneDeplacee = preparations.LargeursChangees =
      preparations.HautGaucheChange = [this] { PositionnerElements(); };
  InstallerRelaisEvenements(*FZyVStringList, *this, *this, *this, preparations);
}

void TZyVSortedStringList::SetNombreTris(int32_t AValue) {
  if (!FRegles.SetNombreTris(AValue)) return;
  // With one sort, cursor 1 shows and cursor 2 is hidden. Visibility must be settled before the
  // layout, which reads it to size the bar.
  for (int32_t tri = 1; tri <= 2; ++tri) Curseur(tri)->setVisible(tri <= FRegles.NombreTris());
  FPanelTri->setVisible(FRegles.NombreTris() > 0);
  PositionnerElements();
}

std::string TZyVSortedStringList::GetNomColonneTri(int32_t ANumeroTri) const {
  return ANumeroTri == 1 || ANumeroTri == 2 ? FRegles.NomColonne(ANumeroTri) : std::string();
}

std::string TZyVSortedStringList::GetLibelleTri(int32_t ANumeroTri) const {
  // Curseur gives the first cursor for any number but 2, so without this range test 7 would return
  // the first label.
  return ANumeroTri == 1 || ANumeroTri == 2 ? Curseur(ANumeroTri)->Libelle() : std::string();
}

void TZyVSortedStringList::PositionnerElements() {
  // isVisibleTo ignores whether the list itself is shown yet, so a layout before the first show
  // already reserves the bar. At height 300 the inner list gets 280 pixels with the bar, 300
  // without.
  const int32_t a = FPanelTri->isVisibleTo(this) ? HauteurBandeauTriListeTriee : 0;
  FPanelTri->setGeometry(0, 0, width(), a);
  FZyVStringList->setGeometry(0, a, width(), height() - a);
  FRegles.ActualiserCurseursTri();
}

void TZyVSortedStringList::ActualiserColonnes() { ActualiserColonnesMasquees(*this, *FZyVStringList); }

void TZyVSortedStringList::Invalidate() {
  update();
  FPanelTri->update();
  for (TCurseurTri<TZyVSortedStringList>* curseur : FTri) curseur->update();
  FZyVStringList->InvaliderListe();
}

void TZyVSortedStringList::resizeEvent(QResizeEvent* AEvenement) {
  QWidget::resizeEvent(AEvenement);
  PositionnerElements();
}

TDragMode TZyVSortedStringList::DragMode() const { return TGlisserControle::Attacher(*FZyVStringList).DragMode(); }

void TZyVSortedStringList::SetDragMode(TDragMode AValue) {
  TGlisserControle::Attacher(*FZyVStringList).SetDragMode(AValue);
}

const QCursor& TZyVSortedStringList::DragCursor() const {
  return TGlisserControle::Attacher(*FZyVStringList).DragCursor();
}

void TZyVSortedStringList::SetDragCursor(const QCursor& AValue) {
  TGlisserControle::Attacher(*FZyVStringList).SetDragCursor(AValue);
}

}  // namespace nv
