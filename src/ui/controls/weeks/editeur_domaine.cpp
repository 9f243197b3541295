/*
 * Builds the week-domain editor out of child panels and keeps them in step with the models that
 * hold the weeks, periods and months. A setter passes its value to a model or a field, then lays
 * the bands out again if their sizes may change, or schedules repaints if only the picture does.
 * Mouse events travel the other way: a band hands them to the editor through its callbacks, the
 * editor calls the model, and the marker widgets and the layout are rebuilt from the result.
 * DisposerPanneaux is the one place where band positions are worked out, and later steps in it
 * rely on widths set by earlier ones.
 */
#include "ui/controls/weeks/editeur_domaine.h"

#include <algorithm>
#include <cmath>

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include "core/horloge.h"
#include "ui/controls/entry/dessin_texte.h"
#include "ui/controls/entry/saisies.h"
#include "ui/controls/skinned/outils_couleurs_dessin.h"
#include "ui/controls/skins/utilitaires_affichage.h"
#include "ui/controls/weeks/bulle_domaine.h"

namespace nv {

namespace {

// Moves an unused band out of sight without changing its visible flag: one pixel at (-2, -2) lies
// wholly outside the parent, so nothing of it shows and no click can reach it.
void Parquer(QWidget& APanneau) { APanneau.setGeometry(-2, -2, 1, 1); }

int32_t HauteurPixels(const QFont& APolice) { return QFontMetrics(APolice).height(); }

}  // namespace

// ---------------------------------------------------------------------------------------------------
// TBandeDomaine

TBandeDomaine::TBandeDomaine(QWidget* AParent) : TGraphicPanel(AParent) { setMouseTracking(true); }

// The stored closure owns the moved-in callback and opens a painter for each call. The painter
// closes when the callback returns, so a callback must not keep a reference to it.
void TBandeDomaine::SetOnPaint(std::function<void(QPainter&)> APeinture) {
  OnPaint = [APeinture = std::move(APeinture)](TGraphicPanel* ASender) {
    QPainter canvas(ASender);
    APeinture(canvas);
  };
}

// The event is not passed to the base class and stays accepted, as Qt's mouse events are by
// default, so a press on a band without a callback stops here and does not reach the editor.
void TBandeDomaine::mousePressEvent(QMouseEvent* AEvenement) {
  if (OnMouseDown) OnMouseDown(AEvenement);
}

// Moves arrive with no button held too, since the constructor turns mouse tracking on; the
// callback has to work out for itself whether a drag is under way.
void TBandeDomaine::mouseMoveEvent(QMouseEvent* AEvenement) {
  if (OnMouseMove) OnMouseMove(AEvenement);
}

void TBandeDomaine::mouseReleaseEvent(QMouseEvent* AEvenement) {
  if (OnMouseUp) OnMouseUp(AEvenement);
}

// Qt sends press, release, double-click, release, so OnMouseDown and OnMouseUp have already run
// once when this is called, and OnMouseUp runs again after it.
void TBandeDomaine::mouseDoubleClickEvent(QMouseEvent* AEvenement) {
  if (OnDblClick) OnDblClick(AEvenement);
}

// ---------------------------------------------------------------------------------------------------
// TPeriodeDomaine

TPeriodeDomaine::TPeriodeDomaine(QWidget* AParent, TCustomDomaine& APere, size_t AIndice)
    : TGraphicPanel(AParent), FDomainePere(APere), FIndice(AIndice) {
  // Its mouse events go to the band beneath.
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

// Draws from the model's marker at the same index, not from the widget's own size. With a width of
// 10 and a band 20 high, the corners are (0, 0), (10, 0) and (5, 20).
void TPeriodeDomaine::DoPaint() {
  const std::vector<TMarqueurPeriode>& marqueurs = FDomainePere.FPeriodes.Marqueurs();
  // The model's list can shrink before SynchroniserMarqueurs deletes the surplus widgets; a marker
  // painted in between draws no triangle.
  if (FIndice < marqueurs.size()) {
    const int32_t largeur = marqueurs[FIndice].LargeurImage;
    // The painter is closed at the end of this block, before the base class raises OnPaint: Qt
    // allows one active painter per widget, and an OnPaint handler may open its own.
    QPainter canvas(this);
    canvas.setPen(QPen(Qt::black, 1));
    canvas.setBrush(Qt::black);
    const QPoint points[3] = {QPoint(0, 0), QPoint(largeur, 0),
                              QPoint(largeur / 2, FDomainePere.FPanelPeriodes->height())};
    canvas.drawPolygon(points, 3);
  }
  TGraphicPanel::DoPaint();
}

// ---------------------------------------------------------------------------------------------------
// TCustomDomaine

TCustomDomaine::TCustomDomaine(QWidget* AParent, TDateTime AAujourdhui)
    : TZyVCustomPanel(AParent),
      FAujourdhui(AAujourdhui),
      FModele(DateOuAujourdhui(AAujourdhui)),
      FPeriodes(FModele),
      FModeleMois(FModele),
      FPanelLibelle(new TBandeDomaine(this)),
      FPanelMois(new TMoisDomaine(*this)),
      FPanelSemaines(new TBandeDomaine(this)),
      FPanelPeriodes(new TBandeDomaine(this)),
      FPanelValeur(new TBandeDomaine(this)),
      FPanelDomaine(new TCustomPanelDomaine(*this)) {
  SetDisabledColor(clNone);
  QFont numeros("Arial");
  numeros.setPointSize(7);
  FPanelSemaines->setFont(numeros);
  FPanelLibelle->SetOnPaint([this](QPainter& ACanvas) { DessinerLibelle(ACanvas); });
  FPanelLibelle->OnMouseDown = [this](QMouseEvent* AEvenement) { SaisirLibelle(AEvenement); };
  FPanelSemaines->SetOnPaint([this](QPainter& ACanvas) { DessinerNumerosSemaines(ACanvas); });
  FPanelPeriodes->SetOnPaint([this](QPainter& ACanvas) { DessinerEtiquettes(ACanvas); });
  FPanelPeriodes->OnMouseDown = [this](QMouseEvent* AEvenement) { PeriodesMouseDown(AEvenement); };
  FPanelPeriodes->OnMouseMove = [this](QMouseEvent* AEvenement) { PeriodesMouseMove(AEvenement); };
  FPanelPeriodes->OnMouseUp = [this](QMouseEvent* AEvenement) { PeriodesMouseUp(AEvenement); };
  FPanelPeriodes->OnDblClick = [this](QMouseEvent* AEvenement) { PeriodesDblClick(AEvenement); };
  FPanelValeur->SetOnPaint([this](QPainter& ACanvas) { DessinerValeur(ACanvas); });
  // The press ends a running entry and the release opens a new one, so dragging out of the box
  // before letting go cancels the click.
  FPanelValeur->OnMouseDown = [](QMouseEvent*) { TerminerSaisieEnCours(false); };
  FPanelValeur->OnMouseUp = [this](QMouseEvent* AEvenement) {
    if (AEvenement->button() == Qt::LeftButton && FPanelValeur->rect().contains(AEvenement->position().toPoint()))
      SaisirValeur();
  };
  FPanelValeur->setVisible(false);
  // Disabled until SetValeurMinimale or SetValeurMaximale finds the value editable. A disabled
  // widget gets no mouse events, which keeps SaisirValeur from starting.
  FPanelValeur->setEnabled(false);
  InstallerEvenementsPeriodes();
  // Needed besides the layout below, which creates markers only when the period band is shown.
  SynchroniserMarqueurs();
  DisposerPanneaux();
}

TCustomDomaine::~TCustomDomaine() = default;

// Each closure tests the editor's public callback when it is called, so a handler may be set,
// replaced or cleared at any time after construction.
void TCustomDomaine::InstallerEvenementsPeriodes() {
  FPeriodes.SurSelectionPeriode = [this](int32_t ASemaine) {
    if (SurSelectionPeriode) SurSelectionPeriode(this, ASemaine);
  };
  FPeriodes.SurPostModificationDomaine = [this] { PostModificationDomaine(); };
}

void TCustomDomaine::PreModificationDomaine() {
  if (SurPreModificationDomaine) SurPreModificationDomaine(this);
}

void TCustomDomaine::PostModificationDomaine() {
  if (SurPostModificationDomaine) SurPostModificationDomaine(this);
}

// Schedules a repaint of the editor, its six panels and the markers without moving anything; a
// change of size needs DisposerPanneaux as well.
void TCustomDomaine::Invalider() {
  update();
  for (QWidget* panneau : std::initializer_list<QWidget*>{FPanelLibelle, FPanelMois, FPanelDomaine, FPanelValeur,
                                                          FPanelPeriodes, FPanelSemaines})
    panneau->update();
  for (TPeriodeDomaine* marqueur : FMarqueurs) marqueur->update();
}

// The model's false ends the setter before any repaint; the other setters that test the model's
// answer work the same way.
void TCustomDomaine::SetDomaine(const TypeDomaine& AValeur) {
  if (!FModele.SetDomaine(AValeur)) return;
  if (EditionDomaine) FPanelDomaine->update();
  FPanelLibelle->update();
}

void TCustomDomaine::SetMois(const TypeDomaineMensuel& AValeur) {
  if (!FModele.SetMois(AValeur)) return;
  if (EditionDomaine) FPanelDomaine->update();
  FPanelLibelle->update();
  FPanelMois->update();
}

void TCustomDomaine::SetMaskDomaine(const TypeDomaine& AValeur) {
  if (!FModele.SetMaskDomaine(AValeur)) return;
  FPanelLibelle->update();
  FPanelMois->update();
  if (EditionDomaine) FPanelDomaine->update();
}

void TCustomDomaine::SetDomaineMasque(const TypeDomaine& AValeur) {
  if (!FModele.SetDomaineMasque(AValeur)) return;
  if (EditionDomaine) FPanelDomaine->update();
  FPanelLibelle->update();
}

// The order matters: the model rebuilds its markers, the widgets are matched to their new number,
// then the layout gives them their places.
void TCustomDomaine::SetDomainePeriodes(const TypeDomaine& AValeur) {
  if (AValeur == FPeriodes.DomainePeriodes()) return;
  FPeriodes.SetDomainePeriodes(AValeur);
  SynchroniserMarqueurs();
  DisposerPanneaux();
  Invalider();
}

// AMarque is meant to be one of the editor's own mark sets, written in place. Assigning such a set
// directly stores the same value but schedules no repaint.
void TCustomDomaine::SetMarque(TypeDomaine& AMarque, const TypeDomaine& AValeur) {
  if (AMarque == AValeur) return;
  AMarque = AValeur;
  if (EditionDomaine) FPanelDomaine->update();
}

void TCustomDomaine::SetModeEdition(TypeModeEditionCustomDomaine AValeur) {
  if (AValeur == FModele.ModeEdition) return;
  FModele.ModeEdition = AValeur;
  // The month band is where meMois is edited, so the mode turns it on. The flag stays on when the
  // mode is left, until SetInfosMois clears it.
  if (AValeur == TypeModeEditionCustomDomaine::meMois) FInfosMois = true;
  if (EditionDomaine) FPanelDomaine->update();
  if (AfficherTotal) FPanelLibelle->update();
  DisposerPanneaux();
}

void TCustomDomaine::SetNombreSemaines(int32_t AValeur) {
  if (!FModele.SetNombreSemaines(AValeur)) return;
  if (EditionDomaine) {
    // The width of a cell depends on the number of weeks, so it is worked out again before the
    // strip and the month band are painted.
    FModele.AjusterLargeurCellule(FPanelDomaine->width());
    FPanelDomaine->update();
    FPanelMois->update();
  }
}

// False means the model did not take the date; nothing is laid out or repainted then, and the
// caller gets the answer.
bool TCustomDomaine::SetDernierJour(TDateTime AValeur) {
  if (!FModele.SetDernierJour(AValeur)) return false;
  DisposerPanneaux();
  if (EditionDomaine) {
    FModele.AjusterLargeurCellule(FPanelDomaine->width());
    FPanelDomaine->update();
    FPanelMois->update();
  }
  return true;
}

void TCustomDomaine::SetPremierJour(TDateTime AValeur) {
  if (AValeur == FModele.PremierJour()) return;
  FModele.SetPremierJour(AValeur);
  DisposerPanneaux();
  if (EditionDomaine) {
    FModele.AjusterLargeurCellule(FPanelDomaine->width());
    FPanelDomaine->update();
    FPanelMois->update();
  }
}

void TCustomDomaine::SetPremierJourTexte(const std::string& ATexte) {
  SetPremierJour(LireDateCourte(ATexte, DateOuAujourdhui(FAujourdhui)));
}

// An empty text falls back on the last day of the last week: with 4 weeks from the 1st of a month,
// 7 * 4 - 1 = 27 days later, the 28th.
bool TCustomDomaine::SetDernierJourTexte(const std::string& ATexte) {
  return SetDernierJour(LireDateCourte(ATexte, FModele.PremierJour() + 7.0 * FModele.NombreSemaines() - 1));
}

void TCustomDomaine::SetCouleurSelection(TColor AValeur) {
  // Set before the comparison, so giving the colour already in use still detaches it from the
  // editor's colour, and a later SetColor leaves it alone.
  FCustomCouleurSelection = true;
  if (AValeur == FCouleurSelection) return;
  FCouleurSelection = AValeur;
  if (EditionDomaine) FPanelDomaine->update();
}

void TCustomDomaine::SetCouleurNonSelection(TColor AValeur) {
  FCustomCouleurNonSelection = true;
  if (AValeur == FCouleurNonSelection) return;
  FCouleurNonSelection = AValeur;
  if (EditionDomaine) FPanelDomaine->update();
}

void TCustomDomaine::SetColor(TColor AValeur) {
  if (AValeur == Color()) return;
  TZyVCustomPanel::SetColor(AValeur);
  if (!FCustomCouleurSelection) FCouleurSelection = AValeur;
  if (!FCustomCouleurNonSelection) FCouleurNonSelection = AValeur;
  FPanelLibelle->update();
  FPanelDomaine->update();
}

// The layout is run because an empty label parks its band and lets the strip start further left.
void TCustomDomaine::SetLibelle(const std::string& AValeur) {
  if (AValeur == FLibelle) return;
  FLibelle = AValeur;
  DisposerPanneaux();
  FPanelLibelle->update();
}

void TCustomDomaine::SetEditionValeur(bool AValeur) {
  if (AValeur == FEditionValeur) return;
  FEditionValeur = AValeur;
  FPanelValeur->setVisible(AValeur);
  DisposerPanneaux();
}

// No layout is needed: no band's height is taken from this font, unlike the month and period
// fonts, whose heights DisposerPanneaux reads.
void TCustomDomaine::SetFontLibelle(const QFont& AValeur) {
  FPanelLibelle->setFont(AValeur);
  FPanelLibelle->update();
}

void TCustomDomaine::SetFontValeur(const QFont& AValeur) {
  FPanelValeur->setFont(AValeur);
  if (FEditionValeur) FPanelValeur->update();
}

void TCustomDomaine::SetFontInfosMois(const QFont& AValeur) {
  FPanelMois->setFont(AValeur);
  DisposerPanneaux();
}

void TCustomDomaine::SetFontInfosPeriodes(const QFont& AValeur) {
  FPanelPeriodes->setFont(AValeur);
  DisposerPanneaux();
}

void TCustomDomaine::SetFontNombres(const QFont& AValeur) {
  FPanelDomaine->setFont(AValeur);
  if (EditionDomaine) FPanelDomaine->update();
}

void TCustomDomaine::SetInfosMois(bool AValeur) {
  if (AValeur == FInfosMois) return;
  FInfosMois = AValeur;
  DisposerPanneaux();
}

void TCustomDomaine::SetInfosPeriodes(bool AValeur) {
  if (AValeur == FInfosPeriodes) return;
  FInfosPeriodes = AValeur;
  DisposerPanneaux();
}

void TCustomDomaine::SetInfosSemaines(bool AValeur) {
  if (AValeur == FInfosSemaines) return;
  FInfosSemaines = AValeur;
  DisposerPanneaux();
}

void TCustomDomaine::SetLeftDomaine(int32_t AValeur) {
  if (AValeur == FLeftDomaine) return;
  FLeftDomaine = AValeur;
  DisposerPanneaux();
}

void TCustomDomaine::SetValeur(int32_t AValeur) {
  if (AValeur == FModele.Valeur()) return;
  FModele.SetValeur(AValeur);
  if (FEditionValeur) FPanelValeur->update();
}

void TCustomDomaine::SetValeurMinimale(int32_t AValeur) {
  FModele.SetValeurMinimale(AValeur);
  // Both bounds decide whether the value can be edited, so each of the two setters refreshes the
  // enabled state, which also governs clicks and the text's shade.
  FPanelValeur->setEnabled(FModele.ValeurEditable());
  FPanelValeur->update();
}

void TCustomDomaine::SetValeurMaximale(int32_t AValeur) {
  FModele.SetValeurMaximale(AValeur);
  FPanelValeur->setEnabled(FModele.ValeurEditable());
  FPanelValeur->update();
}

void TCustomDomaine::resizeEvent(QResizeEvent* AEvenement) {
  TZyVCustomPanel::resizeEvent(AEvenement);
  DisposerPanneaux();
}

void TCustomDomaine::changeEvent(QEvent* AEvenement) {
  TZyVCustomPanel::changeEvent(AEvenement);
  if (AEvenement->type() != QEvent::EnabledChange) return;
  // The hint's state is shared between editors; testing its owner keeps one editor from closing
  // another's hint.
  if (!isEnabled() && EtatBulleDomaine().DomaineBulle == this) TerminerBulle();
  // Qt does not re-enable an explicitly disabled child along with its parent, so this has to run
  // on enabling as well as on disabling.
  FPanelLibelle->setEnabled(isEnabled());
  Invalider();
}

// Matches what the layout takes off the editor's height for the month names, except in meMois,
// where the band is made taller.
int32_t TCustomDomaine::HauteurInfos() const { return FInfosMois ? 4 + HauteurPixels(FontInfosMois()) : 0; }

// Works with three running values: a is the strip's height, y its top and c the height of the
// period band. Take h = 100, mePeriode, cells 20 wide, a month font 16 high and a period font 15
// high: the month band leaves a = 80, c = max(15, min(26, 18)) = 18, so a becomes 60 and y 19.
void TCustomDomaine::DisposerPanneaux() {
  using M = TypeModeEditionCustomDomaine;
  const int32_t w = width();
  const int32_t h = height();
  // The strip's cells as its width gives them now: a hidden strip gets its resize event only once shown.
  FModele.AjusterLargeurCellule(FPanelDomaine->width());
  const int32_t cellule = FModele.LargeurCellule();
  int32_t a = h - 2;
  if (FInfosMois) {
    int32_t hm = HauteurPixels(FontInfosMois());
    // In meMois the band is half as tall again: a font height of 16 gives 24.
    if (FModele.ModeEdition == M::meMois) hm = hm * 3 / 2;
    FPanelMois->setGeometry(1, h - hm - 5, w - 2, hm + 2);
    a = h - (hm + 2) - 2;
  } else if (SeparateursMois) {
    FPanelMois->setGeometry(1, h - 11, w - 2, 10);
    a = h - 12;
  } else
    Parquer(*FPanelMois);
  const bool periodes =
      FInfosPeriodes && (FModele.ModeEdition == M::mePeriode || FModele.ModeEdition == M::meFrequence);
  int32_t c = 0;
  int32_t y = 1;
  FPanelPeriodes->setVisible(periodes);
  if (periodes) {
    // At least the font's height, so the labels fit; beyond that, at most a third of the remaining
    // height and 2 less than a cell's width.
    c = std::max(HauteurPixels(FontInfosPeriodes()), std::min(a / 3, cellule - 2));
    a -= c + 2;
    y = c + 1;
  } else
    Parquer(*FPanelPeriodes);
  const bool semaines = FInfosSemaines && FModele.ModeEdition == M::meFrequence;
  FPanelSemaines->setVisible(semaines);
  if (semaines) {
    // The band is 20 high but moves the strip down by 14, so the two share 6 rows.
    FPanelSemaines->setGeometry(FPanelDomaine->x(), c + 1, FPanelDomaine->width(), 20);
    a -= 15;
    y += 14;
  }
  if (!FLibelle.empty()) {
    // -1 stands for an eighth of the width. With w = 400 and the value box shown, ld = 50: the
    // label is 18 wide from x = 1, the box covers 19 to 48 and the strip starts at 50.
    int32_t ld = FLeftDomaine == -1 ? w / 8 : FLeftDomaine;
    // 32 is the room the value box takes; below it the label's width, ld - 32, would be negative.
    if (FEditionValeur) ld = std::max(ld, 32);
    FPanelLibelle->setGeometry(1, y, FEditionValeur ? ld - 32 : ld - 1, a);
    FPanelValeur->setGeometry(ld - 31, 1, 30, a);
    FPanelDomaine->setGeometry(ld, y, w - ld, a);
  } else {
    Parquer(*FPanelLibelle);
    FPanelValeur->setGeometry(1, y, 30, a);
    FPanelDomaine->setGeometry(FEditionValeur ? 31 : 1, y, FEditionValeur ? w - 31 : w - 2, a);
  }
  FPanelDomaine->setVisible(EditionDomaine);
  // The strip has its final width now, so the cells are measured again. Disposer and the painting
  // that follows must not run on the earlier measure.
  FModele.AjusterLargeurCellule(FPanelDomaine->width());
  FModele.SetHauteurBande(FPanelDomaine->height());
  if (periodes) {
    // Placed after the strip because it copies its left edge and width, which keeps the markers
    // above their weeks.
    FPanelPeriodes->setGeometry(FPanelDomaine->x(), 1, FPanelDomaine->width(), c);
    FPeriodes.Disposer(FPanelDomaine->width(), c);
    SynchroniserMarqueurs();
  }
}

// Keeps widget i paired with the model's marker i. Surplus widgets are deleted from the end and
// new ones added there, so the index each widget received at construction stays right. Deleting a
// widget also takes it off its Qt parent.
void TCustomDomaine::SynchroniserMarqueurs() {
  const std::vector<TMarqueurPeriode>& marqueurs = FPeriodes.Marqueurs();
  while (FMarqueurs.size() > marqueurs.size()) {
    delete FMarqueurs.back();
    FMarqueurs.pop_back();
  }
  while (FMarqueurs.size() < marqueurs.size())
    FMarqueurs.push_back(new TPeriodeDomaine(FPanelPeriodes, *this, FMarqueurs.size()));
  for (size_t i = 0; i < marqueurs.size(); ++i) {
    TPeriodeDomaine* marqueur = FMarqueurs[i];
    marqueur->setGeometry(marqueurs[i].Left, 0, marqueurs[i].Width, FPanelPeriodes->height());
    // Also what makes a new marker appear: a child created after its parent was shown stays hidden
    // until it is made visible.
    marqueur->setVisible(marqueurs[i].Visible);
    // Raised in index order, so where two markers overlap the later one is on top.
    marqueur->raise();
    marqueur->update();
  }
  FPanelPeriodes->update();
}

std::string TCustomDomaine::TexteSemaine(int32_t ASemaine) const {
  return TMethodesCalendrier::NumeroSemaineEnChaine(ASemaine, FModele.PremierJour(), SemainesCalendaires);
}

// ---------------------------------------------------------------------------------------------------
// The label band and the value box

void TCustomDomaine::DessinerLibelle(QPainter& ACanvas) {
  QRect r = FPanelLibelle->rect();
  ACanvas.fillRect(r, CouleurQt(Color()));
  // The text is dimmed when the editor is disabled, and also when the mask leaves no week to
  // choose.
  const bool terne = !isEnabled() || FModele.MaskDomaine().EstVide();
  ACanvas.setPen(CouleurQt(EclaircirCouleur(terne, clBlack)));
  // Leaves room for the count box on the left: in a band 20 high the box covers x = 3 to 20 and
  // the text area starts at 24.
  QRect texte = r.adjusted(r.height() + 4, 0, 0, 0);
  if (LibelleEditable) {
    // Kept as the click area for SaisirLibelle, so painting is what refreshes it after a change of
    // size or of LibelleEditable.
    FRectLibelle = texte.adjusted(2, 2, -2, -2);
    ACanvas.fillRect(FRectLibelle, Qt::white);
    QRect cadre = texte;
    Frame3DZyV(ACanvas, cadre, clBtnShadow, clBtnHighlight, 2);
  } else
    FRectLibelle = QRect(-2, -2, 1, 1);
  QFont police = FPanelLibelle->font();
  police.setBold(Selectionne);
  ACanvas.setFont(police);
  DessinerTexte(ACanvas, texte.adjusted(2, 0, 0, 0), FLibelle, DT_VCENTER | DT_SINGLELINE | DT_CENTER);
  QRect boite = r.adjusted(1, 1, -1, -1);
  boite.setLeft(boite.left() + 2);
  // As wide as it is high, but at least 15 so that a count still fits in a low band.
  boite.setWidth(std::max(boite.height(), 15));
  const TColor fond = Selectionne ? FCouleurSelection : FCouleurNonSelection;
  if (EncadreNombreSemaines && FModele.ModeEdition != TypeModeEditionCustomDomaine::meMois) {
    ACanvas.fillRect(boite, CouleurQt(fond));
    QRect cadre = boite;
    Frame3DZyV(ACanvas, cadre, clBtnHighlight, clBtnShadow, 1);
  }
  // A count of 0 is left blank. The number does not depend on the frame above, so it is drawn even
  // where the box is not.
  const int32_t n = TMethodesDomaine::CompterSemaines(FModele.Domaine());
  if (AfficherTotal && EditionDomaine && n != 0) {
    ACanvas.setFont(FPanelDomaine->font());
    ACanvas.setPen(CouleurQt(CouleurTexteSurFond(fond)));
    DessinerTexte(ACanvas, boite, std::to_string(n), DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  }
}

void TCustomDomaine::SaisirLibelle(QMouseEvent* AEvenement) {
  // The callable is tested before it is called, as there may be no entry running. If it answers
  // true, the press is used up: no OnClick and no new entry.
  if (SaisieEnCours() && SaisieEnCours()()) return;
  // Raised for a press anywhere on the band, before the test that limits editing to the text area.
  if (OnClick) OnClick(this);
  if (!FRectLibelle.contains(AEvenement->position().toPoint())) return;
  std::string texte = QString::fromStdString(FLibelle).trimmed().toStdString();
  TypeToucheDeValidation touche = TypeToucheDeValidation::tvAucune;
  // The entry starts from the trimmed text but is compared with the stored label, so validating a
  // label that had outer spaces counts as a change even if nothing was typed.
  if (SaisieTexteDansRectangle(*FPanelLibelle, TypeDonneeSimple::sftString, FRectLibelle,
                               static_cast<int32_t>(LongueurLibelle), false, false, false, nullptr, touche, texte) &&
      texte != FLibelle) {
    SetLibelle(texte);
    if (SurModificationLibelle) SurModificationLibelle(this);
  }
}

void TCustomDomaine::DessinerValeur(QPainter& ACanvas) {
  const bool editable = FModele.ValeurEditable();
  ACanvas.fillRect(FPanelValeur->rect(), editable ? QColor(Qt::white) : CouleurQt(Color()));
  ACanvas.setPen(CouleurQt(EclaircirCouleur(!FPanelValeur->isEnabled(), clBlack)));
  const QRect r = FPanelValeur->rect().adjusted(2, 1, -2, 0);
  DessinerTexte(ACanvas, r, FModele.TexteValeur(), DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
}

void TCustomDomaine::SaisirValeur() {
  if (OnClick) OnClick(this);
  // Paired with PostModificationDomaine at the end, which is reached after a cancelled or
  // out-of-range entry too; a handler cannot take the second call as proof of a change.
  PreModificationDomaine();
  // A negative value is offered for editing as 999; 12 is offered as 12.
  std::string texte = FModele.Valeur() < 0 ? "999" : std::to_string(FModele.Valeur());
  TypeToucheDeValidation touche = TypeToucheDeValidation::tvAucune;
  if (SaisieNumeriqueDansRectangle(*FPanelValeur, TypeDonneeNumerique::nftInteger, FPanelValeur->rect(), "999", false,
                                   true, false, TestValidationParRetour, touche, texte, true)) {
    try {
      if (FModele.SaisirValeur(texte) == TIssueValeurDomaine::HorsIntervalle && SurSaisieValeurHorsInterval)
        SurSaisieValeurHorsInterval(this);
    } catch (...) {
      // Takes what the model or the out-of-range handler throws, so the error is dealt with here
      // in the editor.
      TraiterExceptionSaisie(std::current_exception());
    }
    FPanelValeur->update();
  }
  PostModificationDomaine();
}

void TCustomDomaine::DessinerNumerosSemaines(QPainter& ACanvas) {
  if (!(Options & Ocd_Nombres)) return;
  // Whole pixels per week, at least 1 so that no rectangle is empty in a narrow band. With a width
  // of 401 and 40 weeks, a = 10 and week 3 covers x = 22 to 31. The number of weeks must not be 0.
  const int32_t a = std::max((FPanelSemaines->width() - 1) / FModele.NombreSemaines(), 1);
  ACanvas.setPen(Qt::black);
  for (int32_t i = 1; i <= FModele.NombreSemaines(); ++i) {
    QRect r(QPoint(1 + (i - 1) * a + 1, 1), QPoint(1 + i * a, 20));
    if (i > 1) ACanvas.drawLine(r.left(), r.top() + 3, r.left(), r.bottom());
    std::string texte = TexteSemaine(i);
    // Falls back on the last character when the number and a 4-pixel margin do not fit: 12 becomes
    // 2. The text must not be empty, or substr would throw.
    if (Sur1Chiffre || QFontMetrics(ACanvas.font()).horizontalAdvance(QString::fromStdString(texte)) + 4 > r.width())
      texte = texte.substr(texte.size() - 1);
    DessinerTexte(ACanvas, r, texte, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  }
}

// ---------------------------------------------------------------------------------------------------
// The period band

void TCustomDomaine::DessinerEtiquettes(QPainter& ACanvas) {
  const std::vector<TRectangle>& etiquettes = FPeriodes.Etiquettes();
  const std::vector<TMarqueurPeriode>& marqueurs = FPeriodes.Marqueurs();
  // With fewer than two periods there is nothing to tell apart, and no label is drawn.
  if (etiquettes.size() < 2) return;
  ACanvas.setFont(FontInfosPeriodes());
  ACanvas.setPen(Qt::black);
  for (size_t k = 0; k < etiquettes.size(); ++k) {
    // Right and Bottom are exclusive here while QRect's corner points are inclusive, hence the -
    // 1: Left 10 and Right 30 give 10 to 29, 20 pixels.
    const QRect r(QPoint(etiquettes[k].Left, etiquettes[k].Top),
                  QPoint(etiquettes[k].Right - 1, etiquettes[k].Bottom - 1));
    // Label k and marker k describe the same period, so the model must keep at least as many
    // markers as labels.
    const int32_t w = marqueurs[k].NumeroSemaine;
    std::string texte = " ";
    // A period no wider than one cell gets a blank, and its name is not even asked for.
    if (SurAccederNomPeriode && r.width() > FModele.LargeurCellule()) {
      texte = SurAccederNomPeriode(this, w);
      if (QFontMetrics(ACanvas.font()).horizontalAdvance(QString::fromStdString(texte)) >= r.width() &&
          SurAccederAbreviationPeriode) {
        const std::string abreviation = SurAccederAbreviationPeriode(this, w);
        // An empty abbreviation keeps the full name, although it is too wide.
        if (!abreviation.empty()) texte = abreviation;
      }
    }
    DessinerTexte(ACanvas, r, texte, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  }
}

void TCustomDomaine::PeriodesMouseDown(QMouseEvent* AEvenement) {
  if (FModele.ModeEdition != TypeModeEditionCustomDomaine::mePeriode || FPeriodes.NumeroPeriodeDragging() == -1) return;
  // Raised for every button; the filter below limits the drag itself to the left one.
  if (OnMouseDown) OnMouseDown(this);
  if (AEvenement->button() != Qt::LeftButton || (AEvenement->buttons() & Qt::RightButton)) return;
  const int32_t n = FPeriodes.Appuyer(static_cast<int32_t>(AEvenement->position().x()));
  // Markers count from 1, so this stops both a press that took no marker and one on the first;
  // neither hides the pointer.
  if (n < 2) return;
  FMarqueurs[static_cast<size_t>(n - 1)]->raise();
  FPanelPeriodes->setCursor(Qt::BlankCursor);
}

void TCustomDomaine::PeriodesMouseMove(QMouseEvent* AEvenement) {
  if (FModele.ModeEdition != TypeModeEditionCustomDomaine::mePeriode || FPeriodes.NumeroPeriodeDragging() <= 0) return;
  // Read before Glisser, so the widget moved below is the one that was being dragged when the
  // event came in.
  const size_t i = static_cast<size_t>(FPeriodes.NumeroPeriodeDragging() - 1);
  FPeriodes.Glisser(static_cast<int32_t>(AEvenement->position().x()));
  // The widget follows the model's Left, not the pointer, so limits set by the model show on
  // screen. Only this marker moves; the full layout waits for the release.
  FMarqueurs[i]->move(FPeriodes.Marqueurs()[i].Left, 0);
}

void TCustomDomaine::PeriodesMouseUp(QMouseEvent* AEvenement) {
  if (FModele.ModeEdition != TypeModeEditionCustomDomaine::mePeriode || FPeriodes.NumeroPeriodeDragging() == -1) return;
  // The pointer is restored before the model is called, so it comes back whatever Relacher does.
  FPanelPeriodes->unsetCursor();
  FPeriodes.Relacher(static_cast<int32_t>(AEvenement->position().x()));
  SynchroniserMarqueurs();
  DisposerPanneaux();
  Invalider();
}

void TCustomDomaine::PeriodesDblClick(QMouseEvent* AEvenement) {
  if (FModele.ModeEdition != TypeModeEditionCustomDomaine::mePeriode) return;
  FPanelPeriodes->unsetCursor();
  // The hint is closed first, as the double-click may change the periods it was opened over.
  TerminerBulle();
  FPeriodes.DoubleClicBande(static_cast<int32_t>(AEvenement->position().x()));
  SynchroniserMarqueurs();
  DisposerPanneaux();
  FPanelDomaine->update();
}

}  // namespace nv
