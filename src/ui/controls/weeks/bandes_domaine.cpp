// The week strip and the month band of the week-domain editor: their painting and their mouse.
#include <algorithm>

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "ui/controls/entry/dessin_texte.h"
#include "ui/controls/entry/saisies.h"
#include "ui/controls/skinned/outils_couleurs_dessin.h"
#include "ui/controls/skins/utilitaires_affichage.h"
#include "ui/controls/weeks/bulle_domaine.h"
#include "ui/controls/weeks/editeur_domaine.h"

namespace nv {

namespace {

using M = TypeModeEditionCustomDomaine;

// QRect's two-corner constructor takes inclusive corners, while TRectangle excludes its right and
// bottom: Left 10 and Right 20 give pixels 10 to 19, a width of 10.
QRect VersQRect(const TRectangle& A) { return QRect(QPoint(A.Left, A.Top), QPoint(A.Right - 1, A.Bottom - 1)); }

TModificateursDomaine Modificateurs(const QMouseEvent* AEvenement) {
  return TModificateursDomaine{(AEvenement->modifiers() & Qt::ShiftModifier) != 0,
                               (AEvenement->modifiers() & Qt::ControlModifier) != 0};
}

int32_t X(const QMouseEvent* AEvenement) { return static_cast<int32_t>(AEvenement->position().x()); }

// A rectangle drawn as the platform does: filled with the brush, outlined with the pen, right and
// bottom excluded.
void Rectangle(QPainter& ACanvas, const QRect& ARect, TColor APinceau, TColor APlume) {
  ACanvas.setPen(CouleurQt(APlume));
  ACanvas.setBrush(CouleurQt(APinceau));
  // A one-pixel pen makes QPainter's outline one pixel wider and taller than the rectangle given.
  // Taking one off each keeps the outline inside the cell, so that neighbours do not overlap.
  ACanvas.drawRect(ARect.adjusted(0, 0, -1, -1));
}

// The text, or its last character when asked or when it does not fit.
std::string Raccourcir(const QPainter& ACanvas, const std::string& ATexte, int32_t ALargeur, bool ASur1Chiffre) {
  if (ATexte.empty()) return ATexte;
  // The 4 is a margin: "12" is written whole only if its width plus 4 fits, otherwise it becomes
  // "2".
  if (ASur1Chiffre || QFontMetrics(ACanvas.font()).horizontalAdvance(QString::fromStdString(ATexte)) + 4 > ALargeur)
    return ATexte.substr(ATexte.size() - 1);
  return ATexte;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// TCustomPanelDomaine

TCustomPanelDomaine::TCustomPanelDomaine(TCustomDomaine& APere) : TZyVCustomPanel(&APere), FDomainePere(APere) {
  SetBevelOuter(TBevelCut::bvNone);
  SetDisabledColor(clNone);
  QFont police("Arial");
  police.setPointSize(7);
  setFont(police);
  // Without tracking, Qt sends move events only while a button is held, and the hovering part of
  // mouseMoveEvent would not run.
  setMouseTracking(true);
}

// The bubble was started on this panel, so it is ended before the panel goes.
TCustomPanelDomaine::~TCustomPanelDomaine() { TerminerBulle(); }

// Shows the bubble for a week, with the text the handler returns; it does nothing when cell hints
// are off or no handler is set.
void TCustomPanelDomaine::RelancerBulle(int32_t ASemaine) {
  TCustomDomaine& d = FDomainePere;
  if (!d.FModele.CellHint || !d.SurAccederInfoFantome) return;
  DebuterBulle(*this, d, d.HauteurInfos(), d.FPanelLibelle->font());
  const TRectangle cellule = d.FModele.RectangleSemaine(ASemaine);
  // The bubble is anchored to the cell's top right corner in period mode and to its top left
  // corner otherwise. The model works in strip coordinates, hence the conversion to the screen.
  const QPoint coin(d.FModele.ModeEdition == M::mePeriode ? cellule.Right : cellule.Left, cellule.Top);
  PlacerBulle(d.SurAccederInfoFantome(&d, ASemaine), mapToGlobal(coin));
}

void TCustomPanelDomaine::resizeEvent(QResizeEvent* AEvenement) {
  // The model holds the cell geometry used both for painting and for finding the week under the
  // mouse, so it must learn the new size before the repaint.
  FDomainePere.FModele.AjusterLargeurCellule(width());
  FDomainePere.FModele.SetHauteurBande(height());
  TZyVCustomPanel::resizeEvent(AEvenement);
  update();
}

void TCustomPanelDomaine::paintEvent(QPaintEvent* AEvenement) {
  TZyVCustomPanel::paintEvent(AEvenement);
  QPainter canvas(this);
  // These three colours live across the loop and are passed by reference: a week's period colour
  // is worked out from the one before it, so the weeks must be walked in order from 1.
  TColor periode = 0x008000;
  TColor clair = clWhite;
  TColor fonce = clWhite;
  for (int32_t i = 1; i <= FDomainePere.FModele.NombreSemaines(); ++i) {
    const QRect cellule = VersQRect(FDomainePere.FModele.RectangleSemaine(i));
    if (!AEvenement->rect().intersects(cellule)) {
      // The period colour still follows the weeks skipped.
      if (FDomainePere.SurAccederCouleurPeriode)
        periode = FDomainePere.SurAccederCouleurPeriode(&FDomainePere, i);
      else if (FDomainePere.ModeEdition() == M::mePeriode)
        periode = FDomainePere.FPeriodes.CouleurPeriode(i, periode);
      continue;
    }
    PeindreSemaine(canvas, i, periode, clair, fonce);
  }
}

// Picks the week's colours, then paints fill, overlays, frame and marks, in that order, each over
// the last. There are three ways through: configurable colours, a disabled control and the
// ordinary case.
void TCustomPanelDomaine::PeindreSemaine(QPainter& ACanvas, int32_t i, TColor& P, TColor& AClair, TColor& AFonce) {
  TCustomDomaine& d = FDomainePere;
  const TModeleDomaine& modele = d.FModele;
  const M mode = modele.ModeEdition;
  // The handler has the last word on the period colour; without it, the periods are consulted in
  // period mode only.
  if (d.SurAccederCouleurPeriode)
    P = d.SurAccederCouleurPeriode(&d, i);
  else if (mode == M::mePeriode)
    P = d.FPeriodes.CouleurPeriode(i, P);
  // Colours put red in the low byte, so this value is red: a holiday stands out in frequency mode.
  if (mode == M::meFrequence && d.DomaineFerie.Contient(i)) P = 0x0000FF;
  const bool enabled = d.isEnabled();
  // Dimming happens only if GriserSiInerte is set, and then for a week outside the mask, a
  // disabled control or month mode.
  const bool g = d.GriserSiInerte && (!modele.MaskDomaine().Contient(i) || !enabled || mode == M::meMois);
  // In month mode no week is drawn as chosen, even when the domain contains it.
  const bool choisie = modele.Domaine().Contient(i) && mode != M::meMois;
  const bool periodes = mode == M::mePeriode || mode == M::meFrequence;
  QRect cellule = VersQRect(modele.RectangleSemaine(i));
  TColor pinceau = clBtnFace;
  const TColor plume = EclaircirCouleur(g, clBlack);
  // Tested before the disabled case, so configurable colours apply to a disabled control too. This
  // path ends without the marks.
  if (d.AvecCouleursParametrables) {
    if (choisie) {
      if (periodes)
        pinceau = AssombrirCouleur(g, P);
      else {
        // A handler, when set, chooses the colour of the active cell; the selection colour is the
        // fallback. Inert cells follow the same rule below.
        pinceau =
            AssombrirCouleur(g, d.SurCouleurCelluleActive ? d.SurCouleurCelluleActive(this, i) : d.CouleurSelection());
        AClair = EclaircirCouleur(g, clBtnHighlight);
        AFonce = EclaircirCouleur(g, clBlack);
      }
    } else {
      pinceau = periodes ? P : (d.SurCouleurCelluleInerte ? d.SurCouleurCelluleInerte(this, i) : d.CouleurInerte);
      AClair = EclaircirCouleur(g, clBtnHighlight);
      AFonce = EclaircirCouleur(g, clBlack);
    }
    Rectangle(ACanvas, cellule, pinceau, plume);
    if (choisie && (d.Options & Ocd_Rect3d)) {
      QRect cadre = cellule;
      Frame3DZyV(ACanvas, cadre, AClair, AFonce, 1);
    }
    return;
  }
  // A disabled cell is flat: inert colour and outline, no hatching and no 3D frame, but still its
  // marks.
  if (!enabled) {
    Rectangle(ACanvas, cellule, d.CouleurInerte, plume);
    PeindreMarques(ACanvas, i, cellule, d.CouleurInerte);
    return;
  }
  if (periodes) {
    pinceau = P;
    AClair = EclaircirCouleur(g, clBtnHighlight);
    AFonce = EclaircirCouleur(g, clBlack);
  } else if (choisie) {
    pinceau = AssombrirCouleur(g, d.CouleurSelection());
    AClair = EclaircirCouleur(g, clBtnHighlight);
    AFonce = EclaircirCouleur(g, clBlack);
  } else {
    pinceau = EclaircirCouleur(g, d.DomaineFond.Contient(i) ? d.CouleurFond : d.CouleurNonSelection());
    // Light and dark are swapped with respect to a chosen week, so the 3D frame gives the two
    // states opposite relief.
    AClair = EclaircirCouleur(g, clBlack);
    AFonce = EclaircirCouleur(g, clBtnHighlight);
  }
  Rectangle(ACanvas, cellule, pinceau, plume);
  // Hatching goes over the fill but under the frame and the marks, which must stay readable.
  if (d.DomaineGrise.Contient(i)) {
    ACanvas.setPen(CouleurQt(plume));
    DessinerHachures(ACanvas, cellule, 4, plume, plume);
  }
  // A light green block set in by one pixel on each side: the cell's outline stays visible and any
  // hatching inside it is covered.
  if (d.DomaineUnePlaceLibreDansSemaineHorsDomaine.Contient(i) && !modele.Domaine().Contient(i))
    Rectangle(ACanvas, cellule.adjusted(1, 1, -1, -1), 0xBBFFBB, 0xBBFFBB);
  if (modele.MaskDomaine().Contient(i) && mode != M::meMois && (d.Options & Ocd_Rect3d)) {
    // The frame is given a copy, so that the marks below still get the full cell.
    QRect cadre = cellule;
    Frame3DZyV(ACanvas, cadre, AClair, AFonce, 1);
  }
  PeindreMarques(ACanvas, i, cellule, pinceau);
}

// At most one mark per week, the first that applies: "F" for a holiday, "S", a cross, the rank
// among the rounds, the number, then the letter. The order of the tests is the order of priority.
// The fill colour is passed in so that several marks can pick a pen colour against it.
void TCustomPanelDomaine::PeindreMarques(QPainter& ACanvas, int32_t i, const QRect& ACellule, TColor pinceau) {
  TCustomDomaine& d = FDomainePere;
  const M mode = d.FModele.ModeEdition;
  // The same painter serves all the weeks, so the font changed for "F" or "S" is put back at the
  // end; otherwise the following cells would inherit it.
  const QFont police = ACanvas.font();
  // All four offsets are equal, so the rectangle is moved by one pixel right and down, not shrunk.
  const QRect texte = ACellule.adjusted(1, 1, 1, 1);
  // A hard cross always hides the holiday mark; a soft one does so only when FeriesSurCroixSouples
  // is off.
  if (d.DomaineFerie.Contient(i) && !d.DomaineCroixDures.Contient(i) &&
      (d.FeriesSurCroixSouples || !d.DomaineCroixSouples.Contient(i))) {
    QFont f = police;
    QRect r = ACellule;
    // A cell wider than 8 pixels gets a heavy font and one more pixel all round. A narrower one
    // gets a font one point smaller, held at 1 or more because Qt refuses a size of 0.
    if (ACellule.width() > 8) {
      r.adjust(-1, -1, 1, 1);
      f.setFamily("Arial Black");
    } else {
      f.setPointSize(std::max(f.pointSize() - 1, 1));
      f.setFamily("Arial");
    }
    ACanvas.setFont(f);
    const TColor couleur = mode == M::meFrequence ? CouleurSurReference(clWhite, pinceau)
                           : mode == M::mePeriode ? clWhite
                                                  : CouleurSurReference(clRed, pinceau);
    ACanvas.setPen(CouleurQt(couleur));
    DessinerTexte(ACanvas, r, "F", DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  } else if (d.DomaineUnePlaceLibreAvecProblemeSalleHorsDomaine.Contient(i)) {
    QFont f = police;
    f.setPointSize(f.pointSize() + 1);
    f.setBold(true);
    ACanvas.setFont(f);
    ACanvas.setPen(CouleurQt(CouleurSurReference(clRed, pinceau)));
    DessinerTexte(ACanvas, texte, "S", DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  } else if (d.DomaineCroixDures.Contient(i) || d.DomaineCroixSouples.Contient(i)) {
    const bool dure = d.DomaineCroixDures.Contient(i);
    // Here right and bottom are the excluded edges, one past the cell's last pixel, which the
    // offsets below count on.
    QRect r(QPoint(ACellule.left(), ACellule.top()), QPoint(ACellule.right() + 1, ACellule.bottom() + 1));
    // The offsets are negative, and a larger one makes a smaller cross. For edges 0 and 15, a hard
    // cross has dx = -5 and runs from 4 to 10; a soft one has dx = -6 and runs from 5 to 9.
    const int32_t dx = dure ? (r.left() - r.right()) / 3 : 2 * (r.left() - r.right()) / 5;
    const int32_t dy = dure ? (r.top() - r.bottom()) / 3 : 2 * (r.top() - r.bottom()) / 5;
    const int32_t gauche = r.left() - dx - 1, haut = r.top() - dy - 1, droite = r.right() + dx, bas = r.bottom() + dy;
    ACanvas.setPen(QPen(CouleurQt(CouleurSurReference(dure ? clRed : 0xFF0000, pinceau)), 1));
    // Each diagonal is drawn twice, one pixel lower the second time, to thicken it.
    ACanvas.drawLine(gauche, haut, droite, bas);
    ACanvas.drawLine(gauche, haut + 1, droite, bas + 1);
    ACanvas.drawLine(gauche, bas, droite, haut);
    ACanvas.drawLine(gauche, bas + 1, droite, haut + 1);
  } else if (d.DomaineRonds.Contient(i)) {
    ACanvas.setPen(Qt::white);
    // The number shown is the week's place within DomaineRonds, not its number in the strip.
    const std::string rang = std::to_string(TMethodesDomaine::RangSemaine(i, d.DomaineRonds));
    DessinerTexte(ACanvas, texte, Raccourcir(ACanvas, rang, texte.width(), d.Sur1Chiffre),
                  DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  } else if (d.Options & Ocd_Nombres) {
    // A handler's text is written as it comes; only the built-in week text is shortened to fit the
    // cell.
    const std::string nombre = d.SurAccederValeurCellule
                                   ? d.SurAccederValeurCellule(&d, i)
                                   : Raccourcir(ACanvas, d.TexteSemaine(i), texte.width(), d.Sur1Chiffre);
    ACanvas.setPen(mode == M::mePeriode ? CouleurQt(CouleurTexteSurFond(pinceau)) : QColor(Qt::black));
    DessinerTexte(ACanvas, texte, nombre, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  } else if ((d.Options & Ocd_Textes) && i <= static_cast<int32_t>(d.TexteDomaine.size())) {
    ACanvas.setPen(Qt::black);
    DessinerTexte(ACanvas, texte, std::string(1, d.TexteDomaine[static_cast<size_t>(i - 1)]),
                  DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  }
  ACanvas.setFont(police);
}

void TCustomPanelDomaine::mousePressEvent(QMouseEvent* AEvenement) {
  TCustomDomaine& d = FDomainePere;
  const M mode = d.FModele.ModeEdition;
  // The entry in progress is ended first, whatever the mode, because it is the first operand; if
  // that returns true the press goes no further. The three modes listed do not edit weeks by
  // pressing here.
  if (TerminerSaisieEnCours(false) || mode == M::mePeriode || mode == M::meFrequence || mode == M::meMois) return;
  // Told of any button, before the test that keeps only the left one.
  if (d.OnMouseDown) d.OnMouseDown(&d);
  if (AEvenement->button() != Qt::LeftButton || (AEvenement->buttons() & Qt::RightButton)) return;
  // The model decides whether the press starts an edit; a refusal means no click event, no
  // notification and no repaint.
  if (!d.FModele.Appuyer(X(AEvenement), Modificateurs(AEvenement))) return;
  if (d.OnClick) d.OnClick(&d);
  d.PreModificationDomaine();
  update(VersQRect(d.FModele.ZoneAInvalider()));
  if (d.AfficherTotal) d.FPanelLibelle->update();
}

void TCustomPanelDomaine::mouseMoveEvent(QMouseEvent* AEvenement) {
  TCustomDomaine& d = FDomainePere;
  if (AEvenement->buttons() & Qt::RightButton) return;
  // A drag with the left button feeds the edit and returns, so the hovering code below runs only
  // outside a drag. A negative week means there is nothing to refresh.
  if (d.FModele.EnCoursDEdition() && (AEvenement->buttons() & Qt::LeftButton)) {
    const int32_t s = d.FModele.Glisser(X(AEvenement), Modificateurs(AEvenement));
    if (s < 0) return;
    update(VersQRect(d.FModele.ZoneAInvalider()));
    if (d.AfficherTotal) d.FPanelLibelle->update();
    if (d.SurCelluleMouseMove) d.SurCelluleMouseMove(&d, s);
    RelancerBulle(s);
    return;
  }
  // Survoler returning false ends the handling here; otherwise s is the week under the mouse, or
  // -1 when there is none, and the handler is told in both cases.
  int32_t s = -1;
  if (!d.FModele.Survoler(X(AEvenement), static_cast<int32_t>(AEvenement->position().y()), s)) return;
  if (d.SurCelluleMouseMove) d.SurCelluleMouseMove(&d, s);
  if (!d.FModele.CellHint || !d.SurAccederInfoFantome) return;
  if (s == -1)
    TerminerBulle();
  else
    RelancerBulle(s);
}

void TCustomPanelDomaine::leaveEvent(QEvent*) {
  TCustomDomaine& d = FDomainePere;
  int32_t s = -1;
  // The point (-1, -1) tells the model the mouse is over no cell. During an edit the hover is left
  // alone, since a drag may go outside the strip.
  if (d.FModele.EnCoursDEdition() || !d.FModele.Survoler(-1, -1, s)) return;
  if (d.SurCelluleMouseMove) d.SurCelluleMouseMove(&d, -1);
  if (d.FModele.CellHint && d.SurAccederInfoFantome) TerminerBulle();
}

void TCustomPanelDomaine::mouseReleaseEvent(QMouseEvent* AEvenement) {
  TCustomDomaine& d = FDomainePere;
  // In period mode a press does nothing, so the choice of a period is reported here, on release.
  if (d.FModele.ModeEdition == M::mePeriode && d.SurSelectionPeriode)
    d.SurSelectionPeriode(&d, d.FModele.SemaineEnX(X(AEvenement)));
  TerminerBulle();
  if (d.FModele.Relacher(X(AEvenement), Modificateurs(AEvenement))) {
    // These calls only queue a paint, so what appears also reflects any change made by
    // PostModificationDomaine below.
    update();
    d.FPanelLibelle->update();
    // A handler of the event may change the cell hint for its own work: the strip keeps its own.
    const bool bulle = d.FModele.CellHint;
    d.PostModificationDomaine();
    d.FModele.CellHint = bulle;
  }
}

void TCustomPanelDomaine::mouseDoubleClickEvent(QMouseEvent* AEvenement) {
  DoubleClic(FDomainePere.FModele.SemaineEnX(X(AEvenement)));
}

// Takes a week rather than a mouse event, so that DoubleClicSurDeuxSemaines can replay it without
// a mouse.
void TCustomPanelDomaine::DoubleClic(int32_t ASemaine) {
  TCustomDomaine& d = FDomainePere;
  if (d.FModele.ModeEdition == M::mePeriode) {
    // The bubble and the remembered hover go first, as they refer to the cells before the change.
    // The periods are then altered, the markers and panels brought into line with them, and the
    // repaint asked for last.
    TerminerBulle();
    d.FModele.OublierSurvol();
    d.FPeriodes.DoubleClicSemaine(ASemaine);
    d.SynchroniserMarqueurs();
    d.DisposerPanneaux();
    d.Invalider();
  } else if (d.FModele.ModeEdition == M::meFrequence && d.OnDblClick)
    d.OnDblClick(&d, ASemaine);
}

// For week 12, handles 12 and then 13, each as a complete double click: the second acts on the
// state the first one left.
void TCustomPanelDomaine::DoubleClicSurDeuxSemaines(int32_t ASemaine) {
  DoubleClic(ASemaine);
  DoubleClic(ASemaine + 1);
}

// ---------------------------------------------------------------------------------------------------
// TMoisDomaine

TMoisDomaine::TMoisDomaine(TCustomDomaine& APere) : TZyVCustomPanel(&APere), FDomainePere(APere) {
  SetBevelOuter(TBevelCut::bvNone);
}

// The last argument is the strip's left edge seen from this band: with the strip at 40 and the
// band at 10, it is 30. That is how months line up with the weeks they cover.
void TMoisDomaine::CalculerEchelle() {
  FDomainePere.FModeleMois.CalculerEchelle(width(), height(), FDomainePere.FPanelDomaine->x() - x());
}

void TMoisDomaine::paintEvent(QPaintEvent* AEvenement) {
  TZyVCustomPanel::paintEvent(AEvenement);
  TCustomDomaine& d = FDomainePere;
  const TModeleDomaine& modele = d.FModele;
  TModeleMoisDomaine& mois = d.FModeleMois;
  QPainter canvas(this);
  const QRect r = rect().adjusted(1, 1, -1, -1);
  const bool inactif = !d.isEnabled();
  canvas.setPen(CouleurQt(EclaircirCouleur(inactif, clBlack)));
  // Must precede the reads of LargeurMoisMax, Gauche and XDate below, which depend on the current
  // size and position.
  CalculerEchelle();
  canvas.setFont(d.FontInfosMois());
  // Index 8 is September, whose name serves as the yardstick, with 8 pixels to spare. The choice
  // holds for all months, so long and short names are not mixed.
  const bool courts =
      mois.LargeurMoisMax() < QFontMetrics(canvas.font()).horizontalAdvance(QString::fromUtf8(NomsMoisLongs[8])) + 8;
  // Where the separators stop when names are shown, three quarters down: for a band 41 pixels
  // high, r runs from 1 to 39 and this gives 1 + 29 + 1 = 31.
  const int32_t tiers = r.top() + (r.bottom() + 1 - r.top()) * 3 / 4 + 1;
  int32_t x = mois.Gauche();
  canvas.drawLine(x, r.top() + 1, x, tiers);
  TDateTime date = mois.PremierJourBande();
  // The last day of the last week: for 52 weeks, the first day plus 363.
  const TDateTime fin = modele.PremierJour() + 7.0 * modele.NombreSemaines() - 1;
  // Here i is the month's rank in the band and m its number in the calendar. If the band starts in
  // September, i = 5 goes with m = 1; selection bits follow i, names follow m.
  for (int32_t i = 1; date < fin; ++i) {
    int annee = 0, m = 0, jour = 0;
    DecoderDate(date, annee, m, jour);
    // The date moves on before XDate is called, so x becomes the month's right edge while
    // precedent keeps its left one.
    date += TMethodesCalendrier::NombreJours(annee, m);
    const int32_t precedent = x;
    x = mois.XDate(date);
    const int32_t haut = modele.ModeEdition == M::meMois ? r.top() + 3 : r.top() + 1;
    const QRect cellule(QPoint(precedent + 3, haut), QPoint(x - 3, r.bottom()));
    // The shift is done before the mask: bit i of FMois tells whether the month of rank i is
    // chosen. Ranks start at 1, so bit 0 is not read here.
    const bool choisi = (modele.Mois().FMois >> i & 1) != 0;
    const TColor fond = inactif
                            ? d.CouleurInerte
                            : (modele.ModeEdition == M::meMois && choisi ? d.CouleurMoisSelection : d.CouleurFondMois);
    canvas.fillRect(cellule, CouleurQt(fond));
    if (d.InfosMois()) {
      DessinerTexte(canvas, cellule, courts ? NomsMoisCourts[m - 1] : NomsMoisLongs[m - 1],
                    DT_CENTER | DT_VCENTER | DT_SINGLELINE);
      canvas.drawLine(x, r.top() + 1, x, tiers);
    } else
      canvas.drawLine(x, r.top(), x, r.bottom());
    if (modele.ModeEdition == M::meMois && (d.Options & Ocd_Rect3d)) {
      const bool g = d.GriserSiInerte && inactif;
      const TColor clair = EclaircirCouleur(g, clBtnHighlight), fonce = EclaircirCouleur(g, clBlack);
      QRect cadre = cellule;
      // The two colours trade places with the selection, which gives chosen and other months
      // opposite relief.
      Frame3DZyV(canvas, cadre, choisi ? clair : fonce, choisi ? fonce : clair, 1);
    }
  }
}

void TMoisDomaine::mousePressEvent(QMouseEvent* AEvenement) {
  TCustomDomaine& d = FDomainePere;
  if (TerminerSaisieEnCours(false) || d.FModele.ModeEdition != M::meMois) return;
  if (d.OnMouseDown) d.OnMouseDown(&d);
  if (AEvenement->button() != Qt::LeftButton || (AEvenement->buttons() & Qt::RightButton)) return;
  // Worked out again so that the x of the press is matched to a month with the present geometry.
  CalculerEchelle();
  if (!d.FModeleMois.Appuyer(X(AEvenement), Modificateurs(AEvenement))) return;
  if (d.OnClick) d.OnClick(&d);
  d.PreModificationDomaine();
  update();
  d.FPanelDomaine->update();
}

void TMoisDomaine::mouseMoveEvent(QMouseEvent* AEvenement) {
  TCustomDomaine& d = FDomainePere;
  if ((AEvenement->buttons() & Qt::RightButton) || !d.FModeleMois.EnCoursDEdition()) return;
  // A negative result means the drag changed nothing to show, so neither panel is repainted.
  if (d.FModeleMois.Glisser(X(AEvenement), Modificateurs(AEvenement)) < 0) return;
  update();
  d.FPanelDomaine->update();
  if (d.AfficherTotal) d.FPanelLibelle->update();
}

void TMoisDomaine::mouseReleaseEvent(QMouseEvent* AEvenement) {
  TCustomDomaine& d = FDomainePere;
  // Without an edit for the model to close, the release is ignored and PostModificationDomaine is
  // not called.
  if (!d.FModeleMois.Relacher(X(AEvenement), Modificateurs(AEvenement))) return;
  update();
  d.FPanelDomaine->update();
  d.FPanelLibelle->update();
  d.PostModificationDomaine();
}

}  // namespace nv
