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

bool TGlisseurCurseurTri::Traiter(QWidget& ACurseur, QEvent* AEvenement, int32_t AX, int32_t ALargeurImage,
                                  int32_t AEcart, bool ADepotAuCentre, const TZyVStringList& AListe,
                                  TReglesTri& ARegles, int32_t ANumeroTri,
                                  const std::function<void(TScrollCode)>& ADefiler) {
  const int32_t barre = ACurseur.parentWidget() ? ACurseur.parentWidget()->width() : ACurseur.width();
  switch (AEvenement->type()) {
    case QEvent::MouseButtonPress:
      if (static_cast<QMouseEvent*>(AEvenement)->button() != Qt::LeftButton) return true;
      // A press while an in-place entry runs only ends the entry.
      if (TerminerSaisieEnCours(false)) return true;
      X0 = ALargeurImage / 2 - AX - AEcart;
      ACurseur.raise();
      ACurseur.setCursor(Qt::BlankCursor);
      Dragging = true;
      return true;
    case QEvent::MouseMove: {
      if (!Dragging) return false;
      const TGlisserCurseur glisser = GlisserCurseur(ACurseur.x() + AX + X0, ALargeurImage, barre, ACurseur.width());
      if (glisser.Defiler != 0) ADefiler(glisser.Defiler < 0 ? TScrollCode::scLineUp : TScrollCode::scLineDown);
      if (glisser.Gauche != ACurseur.x()) ACurseur.move(glisser.Gauche, ACurseur.y());
      return true;
    }
    case QEvent::MouseButtonRelease: {
      if (!Dragging) return false;
      ACurseur.unsetCursor();
      Dragging = false;
      const int32_t a =
          AbscisseDepot(ACurseur.x() + AX + (ADepotAuCentre ? X0 : 0), ALargeurImage, barre, ACurseur.width());
      ARegles.Deposer(ANumeroTri, AListe.NomColonneALaPosition(XBandeauVersListe(AListe, a)));
      return true;
    }
    case QEvent::MouseButtonDblClick: ARegles.DoubleClic(ANumeroTri); return true;
    default: return false;
  }
}

bool TCurseurTri::eventFilter(QObject* AObjet, QEvent* AEvenement) {
  if (AObjet != FImage || !TGlisseurCurseurTri::EstSouris(AEvenement)) return false;
  const int32_t x = FImage->mapTo(this, static_cast<QMouseEvent*>(AEvenement)->position().toPoint()).x();
  TZyVStringList& liste = FListe.Liste();
  return FGlisseur.Traiter(*this, AEvenement, x, FLargeurImage, 0, false, liste, FListe.FRegles, FNumeroTri,
                           [&liste](TScrollCode ACode) {
                             if (liste.horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
                               liste.ModifyScrollBar(true, ACode, 0);
                           });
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
