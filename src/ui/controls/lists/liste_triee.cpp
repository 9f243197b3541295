#include "ui/controls/lists/liste_triee.h"

#include <QMouseEvent>
#include <QPixmap>
#include <QResizeEvent>
#include <QScrollBar>

#include "ui/controls/entry/saisies.h"

namespace nv {

// ---------------------------------------------------------------------------------------------------
// The cursor

TCurseurTri::TCurseurTri(QWidget* AParent, const std::string& ARessource, TZyVSortedStringList& AListe,
                         int32_t ANumeroTri)
    : TZyVCustomPanel(AParent),
      FListe(AListe),
      FImage(new QLabel(this)),
      FLabel(new QLabel(this)),
      FNumeroTri(ANumeroTri) {
  SetBevelOuter(TBevelCut::bvNone);
  SetBevelInner(TBevelCut::bvNone);
  const QPixmap image(QString::fromStdString(":/images/" + ARessource + ".bmp"));
  FImage->setPixmap(image);
  FImage->setAttribute(Qt::WA_TranslucentBackground);
  FLargeurImage = image.width();
  FHauteurImage = image.height();
  FImage->resize(FLargeurImage, FHauteurImage);
  FImage->installEventFilter(this);
  FLabel->adjustSize();
  move(x(), 1);
  resize(FLargeurImage + FLabel->width(), height());
}

void TCurseurTri::SetLibelle(const std::string& AValue) {
  FLabel->setText(QString::fromStdString(AValue));
  FLabel->adjustSize();
  PlacerCurseur();
}

void TCurseurTri::resizeEvent(QResizeEvent* AEvenement) {
  TZyVCustomPanel::resizeEvent(AEvenement);
  FImage->move(0, (height() - FHauteurImage) / 2);
  FLabel->move(FLargeurImage, (height() - FLabel->height()) / 2);
}

void TCurseurTri::PlacerCurseur() {
  const int32_t colonne = FListe.FRegles.NumeroColonne(FNumeroTri);
  if (colonne <= 0) return;
  const int32_t gauche = GaucheCurseurTri(FListe.Liste(), colonne, FLargeurImage);
  const int32_t largeur = FLargeurImage + FLabel->width();
  if (gauche != x() || largeur != width()) setGeometry(gauche, y(), largeur, height());
}

bool TCurseurTri::eventFilter(QObject* AObjet, QEvent* AEvenement) {
  if (AObjet != FImage) return false;
  const auto position = [this, AEvenement] {
    return FImage->mapTo(this, static_cast<QMouseEvent*>(AEvenement)->position().toPoint()).x();
  };
  const int32_t barre = parentWidget() ? parentWidget()->width() : width();
  switch (AEvenement->type()) {
    case QEvent::MouseButtonPress: {
      if (static_cast<QMouseEvent*>(AEvenement)->button() != Qt::LeftButton) return true;
      // A press while an in-place entry runs only ends the entry.
      if (TerminerSaisieEnCours(false)) return true;
      FX0 = FLargeurImage / 2 - position();
      raise();
      setCursor(Qt::BlankCursor);
      FDragging = true;
      return true;
    }
    case QEvent::MouseMove: {
      if (!FDragging) return false;
      const TGlisserCurseur glisser = GlisserCurseur(x() + position() + FX0, FLargeurImage, barre, width());
      TZyVStringList& liste = FListe.Liste();
      if (glisser.Defiler != 0 && liste.horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
        liste.ModifyScrollBar(true, glisser.Defiler < 0 ? TScrollCode::scLineUp : TScrollCode::scLineDown, 0);
      if (glisser.Gauche != x()) move(glisser.Gauche, y());
      return true;
    }
    case QEvent::MouseButtonRelease: {
      if (!FDragging) return false;
      unsetCursor();
      FDragging = false;
      const int32_t a = AbscisseDepot(x() + position(), FLargeurImage, barre, width());
      const TZyVStringList& liste = FListe.Liste();
      FListe.FRegles.Deposer(FNumeroTri, liste.NomColonneALaPosition(XBandeauVersListe(liste, a)));
      PlacerCurseur();
      return true;
    }
    case QEvent::MouseButtonDblClick: FListe.FRegles.DoubleClic(FNumeroTri); return true;
    default: return false;
  }
}

// ---------------------------------------------------------------------------------------------------
// The list

TZyVSortedStringList::TZyVSortedStringList(QWidget* AParent)
    : QWidget(AParent),
      FPanelTri(new TZyVPanel(this)),
      FTri{},
      FZyVStringList(new TZyVStringList(this)),
      FRegles(*FZyVStringList) {
  FPanelTri->SetBevelOuter(TBevelCut::bvLowered);
  FPanelTri->OnPreResize = [this](QObject*) {
    for (TCurseurTri* curseur : FTri)
      if (curseur) curseur->resize(curseur->width(), FPanelTri->height() - 2);
  };
  FTri[0] = new TCurseurTri(FPanelTri, "CURSEURTRI1", *this, 1);
  FTri[1] = new TCurseurTri(FPanelTri, "CURSEURTRI2", *this, 2);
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
  SetNombreTris(0);
  const TModeleListe& modele = FZyVStringList->Modele();
  setGeometry(x(), y(), modele.ColCount() * modele.DefaultColWidth(), modele.RowCount() * modele.DefaultRowHeight());
  FZyVStringList->OnColumnMoved = [this](QObject*, int32_t AFrom, int32_t ATo) {
    PositionnerElements();
    if (OnColumnMoved) OnColumnMoved(this, AFrom, ATo);
  };
  FZyVStringList->OnColWidthsChanged = [this](QObject*) {
    PositionnerElements();
    if (OnColWidthsChanged) OnColWidthsChanged(this);
  };
  FZyVStringList->SurTailleColonneChangee = [this](QObject*, uint32_t ANumero) {
    PositionnerElements();
    if (SurTailleColonneChangee) SurTailleColonneChangee(this, ANumero);
  };
  FZyVStringList->OnTopLeftChanged = [this](QObject*) {
    PositionnerElements();
    if (OnTopLeftChanged) OnTopLeftChanged(this);
  };
}

void TZyVSortedStringList::SetNombreTris(int32_t AValue) {
  if (!FRegles.SetNombreTris(AValue)) return;
  for (int32_t tri = 1; tri <= 2; ++tri) Curseur(tri)->setVisible(tri <= FRegles.NombreTris());
  FPanelTri->setVisible(FRegles.NombreTris() > 0);
  PositionnerElements();
}

std::string TZyVSortedStringList::GetNomColonneTri(int32_t ANumeroTri) const {
  return ANumeroTri == 1 || ANumeroTri == 2 ? FRegles.NomColonne(ANumeroTri) : std::string();
}

std::string TZyVSortedStringList::GetLibelleTri(int32_t ANumeroTri) const {
  return ANumeroTri == 1 || ANumeroTri == 2 ? Curseur(ANumeroTri)->Libelle() : std::string();
}

void TZyVSortedStringList::PositionnerElements() {
  const int32_t a = FPanelTri->isVisibleTo(this) ? HauteurBandeauTriListeTriee : 0;
  FPanelTri->setGeometry(0, 0, width(), a);
  FZyVStringList->setGeometry(0, a, width(), height() - a);
  FRegles.ActualiserCurseursTri();
}

void TZyVSortedStringList::ActualiserColonnes() {
  const bool visible = isVisible();
  if (visible) hide();
  FZyVStringList->ActualiserColonnes();
  if (visible) show();
}

void TZyVSortedStringList::Invalidate() {
  update();
  FPanelTri->update();
  for (TCurseurTri* curseur : FTri) curseur->update();
  FZyVStringList->InvaliderListe();
}

void TZyVSortedStringList::resizeEvent(QResizeEvent* AEvenement) {
  QWidget::resizeEvent(AEvenement);
  PositionnerElements();
}

}  // namespace nv
