/*
 * Draws the period calendars and turns mouse events into calls on their models. A press on the
 * strip goes to the model, then SetSelectionne brings the background colour and the label's text
 * in line and the panels are repainted. Setters that change the layout write the model first and
 * then call DisposerPanneaux, which reads the placements back from it. The composite holds one
 * model for its two calendars, relays their callbacks with the calendar's rank and pushes its
 * colours and selection flag down to the calendars in use.
 */
#include "ui/controls/weeks/choix_periode.h"

#include <algorithm>
#include <cmath>

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>

#include "core/horloge.h"
#include "ui/controls/entry/dessin_texte.h"
#include "ui/controls/skinned/outils_couleurs_dessin.h"
#include "ui/controls/skins/nvbs_skin_data.h"
#include "ui/controls/skins/utilitaires_affichage.h"
#include "ui/controls/weeks/modele_mois.h"

namespace nv {

namespace {

// Right and Bottom lie one past the last pixel, while a QRect built from two points includes both,
// hence the -1: Left 0 and Right 10 give pixels 0 to 9, a width of 10.
QRect VersQRectChoixPeriode(const TRectangle& A) {
  return QRect(QPoint(A.Left, A.Top), QPoint(A.Right - 1, A.Bottom - 1));
}
QRect VersQRectChoixPeriode(const TPlacement& A) { return QRect(A.Left, A.Top, A.Width, A.Height); }

// Qt returns -1 as the point size of a font set in pixels; 8 points then stand in for it.
int32_t TaillePoints(const QFont& APolice) { return APolice.pointSize() > 0 ? APolice.pointSize() : 8; }

constexpr size_t LongueurMaxTexteAjuste = 255;

}  // namespace

// Only a text with DT_CENTER is fitted; any other is drawn in ARect with the painter's font as it
// is. Texts are cut to 255 UTF-16 units before they are measured.
void DessinerTexteAjuste(QPainter& ACanvas, const QRect& ARect, const std::string& ATexte, int32_t AMax, int32_t AMin,
                         uint16_t AFlags) {
  const QString texte = QString::fromStdString(ATexte).left(static_cast<int>(LongueurMaxTexteAjuste));
  QRect rect = ARect;
  uint16_t flags = AFlags;
  if (AFlags & DT_CENTER) {
    QFont police = ACanvas.font();
    // The + 1 turns Qt's inclusive edges back into exclusive ones. The lambda gives AjusterTexte
    // the text's width and height at a trial size, never below 1 point because Qt rejects sizes of
    // 0 or less.
    const TTexteAjuste ajuste =
        AjusterTexte(TRectangle{ARect.left(), ARect.top(), ARect.right() + 1, ARect.bottom() + 1}, TaillePoints(police),
                     AMax, AMin, true, [&police, &texte](int32_t ATaille, int32_t& ALargeur, int32_t& AHauteur) {
                       QFont f = police;
                       f.setPointSize(std::max(ATaille, 1));
                       const QFontMetrics mesure(f);
                       ALargeur = mesure.horizontalAdvance(texte);
                       AHauteur = mesure.height();
                     });
    police.setPointSize(std::max(ajuste.Taille, 1));
    ACanvas.setFont(police);
    rect = VersQRectChoixPeriode(ajuste.Rectangle);
    // When the fit reports that the text is not to be centred, the flag is dropped so that the
    // text starts at the left of the rectangle returned.
    if (!ajuste.Centre) flags = static_cast<uint16_t>(flags & ~DT_CENTER);
  }
  // DT_NOPREFIX keeps an ampersand in a period's name as a plain character instead of a shortcut
  // mark.
  flags |= DT_NOPREFIX;
  if (!(flags & DT_WORDBREAK)) flags |= DT_SINGLELINE;
  DessinerTexte(ACanvas, rect, texte.toStdString(), flags);
}

// ---------------------------------------------------------------------------------------------------
// TCustomPanelPeriode

TCustomPanelPeriode::TCustomPanelPeriode(TNvChoixPeriode& APere) : QWidget(&APere), FDomainePere(APere) {
  QFont police("Arial");
  police.setPointSize(7);
  setFont(police);
  // Without tracking, Qt sends moves only while a button is held, and Survoler would miss plain
  // hovering.
  setMouseTracking(true);
}

void TCustomPanelPeriode::resizeEvent(QResizeEvent*) {
  // The cell width lives in the model but follows the strip's real width. Painting and the search
  // for the week under the mouse both depend on it, so it is refreshed at each resize.
  FDomainePere.Modele().AjusterLargeurCellule(width());
  update();
}

void TCustomPanelPeriode::paintEvent(QPaintEvent* AEvenement) {
  TNvChoixPeriode& c = FDomainePere;
  const TModeleChoixPeriode& modele = c.Modele();
  QPainter canvas(this);
  canvas.fillRect(rect(), CouleurQt(c.Couleur()));
  const std::vector<TypeDomaine> periodes = modele.Periodes();
  const int32_t l = modele.LargeurCellule();
  for (size_t k = 0; k < periodes.size(); ++k) {
    const TypeDomaine& d = periodes[k];
    const QRect r = VersQRectChoixPeriode(modele.RectanglePeriode(k, height()));
    // The callbacks come first and the model's defaults serve only when none is set. The default
    // colour goes by rank from 1, so the period at index 0 asks for colour 1.
    TColor couleur = c.SurAccederCouleurPeriode ? c.SurAccederCouleurPeriode(&c, d)
                                                : TModeleChoixPeriode::CouleurPeriode(static_cast<int32_t>(k + 1));
    const std::string nom = c.SurAccederNomPeriode ? c.SurAccederNomPeriode(&c, d) : TModeleChoixPeriode::NomPeriode(d);
    // With both pens equal to the fill, the outline blends into the box; only a period left out of
    // the selection gets the two-tone edge.
    TColor p1 = couleur, p2 = couleur;
    bool gras = false;
    switch (modele.EtatPeriode(d)) {
      case TEtatPeriodeChoix::SansSelection: break;
      case TEtatPeriodeChoix::Choisie: gras = true; break;
      case TEtatPeriodeChoix::NonChoisie:
        couleur = c.CouleurSelection();
        p1 = c.JeuxCouleurs.CouleurLegere;
        p2 = c.JeuxCouleurs.CouleurFoncee;
        break;
    }
    // The painter clips anyway; this test saves drawing boxes outside the damaged area. The colour
    // and name callbacks above have already run for them.
    if (!AEvenement->rect().intersects(r)) continue;
    canvas.setBrush(CouleurQt(couleur));
    canvas.setPen(CouleurQt(p1));
    // A one-pixel pen draws the right and bottom edges one pixel beyond the rectangle's size, so
    // the outline is shrunk by one to stay inside r.
    const QRect contour = r.adjusted(0, 0, -1, -1);
    canvas.drawRoundedRect(contour, 3, 3);
    if (p2 != p1) {
      // A light outline with a dark bottom and right edge.
      QRegion bords(QRect(QPoint(r.left(), r.bottom() - 1), QPoint(r.right(), r.bottom())));
      bords += QRect(QPoint(r.right(), r.top() + 1), QPoint(r.right(), r.bottom()));
      // The same outline is drawn a second time in the dark colour, and the clip lets through only
      // the two bottom rows and the last column. The clip must be lifted afterwards or the
      // hatching, week lines and name would be cut to that edge.
      canvas.setClipRegion(bords);
      canvas.setPen(CouleurQt(p2));
      canvas.drawRoundedRect(contour, 3, 3);
      canvas.setClipping(false);
    }
    // Hatched only when the whole period lies in the greyed domain: weeks 3 to 5 against greyed
    // weeks 1 to 10 leave nothing and are hatched, but against 4 to 10 week 3 remains and they are
    // not. An empty period would pass the subtraction trivially, so it is excluded first.
    if (!d.EstVide() && (d - modele.DomaineGrise()).EstVide()) {
      canvas.setPen(Qt::black);
      DessinerHachures(canvas, r, 4, clBlack, clBlack);
    }
    canvas.setPen(QPen(CouleurQt(modele.Selectionne() ? c.CouleurSelection() : c.CouleurNonSelection()), 1));
    // One line on the last pixel of each week: with cells of 20 pixels and a box from 40 that is
    // 60 wide, the lines fall at 59, 79 and 99.
    for (int32_t i = 1; i <= r.width() / l; ++i)
      canvas.drawLine(r.left() + i * l - 1, r.top(), r.left() + i * l - 1, r.bottom());
    QFont police = canvas.font();
    // The painter's font carries over from one box to the next, so bold is written both on and
    // off; otherwise the boxes after the chosen one would stay bold.
    police.setBold(gras);
    canvas.setFont(police);
    canvas.setPen(CouleurQt(CouleurTexteSurFond(couleur)));
    DessinerTexteAjuste(canvas, r, nom, 20, 8, DT_CENTER | DT_VCENTER);
  }
}

void TCustomPanelPeriode::mousePressEvent(QMouseEvent* AEvenement) {
  TNvChoixPeriode& c = FDomainePere;
  // The model must take the click first, because SetSelectionne reads the label's state from it.
  // The parent is repainted as well; it is null when the calendar is a window of its own.
  c.Modele().Cliquer(static_cast<int32_t>(AEvenement->position().x()));
  c.SetSelectionne(true);
  c.Invalider();
  if (c.parentWidget()) c.parentWidget()->update();
}

void TCustomPanelPeriode::mouseMoveEvent(QMouseEvent* AEvenement) {
  const TModeleChoixPeriode& modele = FDomainePere.Modele();
  const int32_t x = static_cast<int32_t>(AEvenement->position().x());
  const int32_t y = static_cast<int32_t>(AEvenement->position().y());
  // A point above or below the band counts as no week, -1, just as leaving the strip does.
  Survoler(modele.EstDansBande(x, y, height()) ? modele.SemaineEnX(x) : -1);
}

void TCustomPanelPeriode::leaveEvent(QEvent*) { Survoler(-1); }

// Acts only when the week changes, so moves inside one cell cost nothing. SurCelluleMouseMove is
// told of the exit too, with the domain the model gives for week -1, while the hint callback is
// not called then and the tip becomes empty.
void TCustomPanelPeriode::Survoler(int32_t ASemaine) {
  if (ASemaine == FSemaineMove) return;
  FSemaineMove = ASemaine;
  TNvChoixPeriode& c = FDomainePere;
  const TypeDomaine d = c.Modele().DomaineDeSemaine(ASemaine);
  if (c.SurCelluleMouseMove) c.SurCelluleMouseMove(&c, d);
  if (!c.CellHint || !c.SurAccederInfoFantome) return;
  const std::string texte = ASemaine == -1 ? std::string() : c.SurAccederInfoFantome(&c, d);
  if (texte != toolTip().toStdString()) {
    // A tip already on screen would keep its old text, so it is hidden before the new one is set.
    QToolTip::hideText();
    setToolTip(QString::fromStdString(texte));
  }
}

// Forgetting the week makes the next move report again, even if the mouse is still over the same
// week.
void TCustomPanelPeriode::mouseReleaseEvent(QMouseEvent*) { FSemaineMove = -1; }

// ---------------------------------------------------------------------------------------------------
// TNvChoixPeriode

TNvChoixPeriode::TNvChoixPeriode(QWidget* AParent, TDateTime AAujourdhui, TModeleChoixPeriode* AModele)
    : QWidget(AParent),
      TSkinnableDelegue(this),
      FAujourdhui(AAujourdhui),
      FModelePropre(AModele ? nullptr : std::make_unique<TModeleChoixPeriode>(DateOuAujourdhui(AAujourdhui))),
      FModele(AModele ? AModele : FModelePropre.get()),
      FPanelLibelle(new TBandeDomaine(this)),
      FPanelMois(new TBandeDomaine(this)),
      FPanelDomaine(new TCustomPanelPeriode(*this)) {
  Adaptateur().SetOnInitialiseSkinData([this](TNvbsSkinData* ASkin) { InitialiserSkinData(ASkin); });
  // A model passed in belongs to the composite, which listens to it itself, so its callback is
  // left alone. Here the domain passes by reference, and a handler's change reaches the object the
  // model handed over.
  if (FModelePropre)
    FModele->SurSelectionPeriode = [this](TypeDomaine& ADomaine) {
      if (SurSelectionPeriode) SurSelectionPeriode(this, ADomaine);
    };
  FPanelLibelle->SetOnPaint([this](QPainter& ACanvas) { DessinerLibelle(ACanvas); });
  FPanelLibelle->OnMouseDown = [this](QMouseEvent*) {
    // The label reacts only when the model keeps a place for it and the calendar is selected.
    if (FModele->LeftDomaine == 0 || !FModele->Selectionne()) return;
    FModele->CliquerLibelle();
    SetSelectionne(false);
    Invalider();
  };
  FPanelMois->SetOnPaint([this](QPainter& ACanvas) { DessinerMois(ACanvas); });
  // A child is shown along with its parent unless hidden explicitly; SetInfosMois makes the band
  // visible.
  FPanelMois->setVisible(false);
}

TNvChoixPeriode::~TNvChoixPeriode() = default;

void TNvChoixPeriode::InitialiserSkinData(TNvbsSkinData* ASkinData) {
  JeuxCouleurs = ASkinData->SkinJeuxCouleurs();
  // Only the current background changes here. The next SetSelectionne replaces it with the
  // selection or non-selection colour.
  FCouleur = JeuxCouleurs.CouleurLight;
  update();
}

void TNvChoixPeriode::Invalider() {
  update();
  FPanelLibelle->update();
  FPanelMois->update();
  FPanelDomaine->update();
}

void TNvChoixPeriode::SetDomainePeriodes(const TypeDomaine& AValeur) {
  if (AValeur == FModele->DomainePeriodes()) return;
  FModele->SetDomainePeriodes(AValeur);
  DisposerPanneaux();
  FPanelDomaine->update();
}

void TNvChoixPeriode::SetMaskDomaine(const TypeDomaine& AValeur) {
  if (AValeur == FModele->MaskDomaine()) return;
  FModele->SetMaskDomaine(AValeur);
  Invalider();
}

// There is no early return for an unchanged value: callers rely on this method to recompute the
// background and the label's text after the model has changed.
void TNvChoixPeriode::SetSelectionne(bool AValeur) {
  FModele->SetSelectionne(AValeur);
  FCouleur = AValeur ? FCouleurSelection : FCouleurNonSelection;
  FTexteLibelle = FModele->LeftDomaine != 0 ? FModele->Libelle : std::string();
  FPanelLibelle->update();
  update();
}

void TNvChoixPeriode::SetNombreSemaines(int32_t AValeur) {
  // The model's answer decides: when it returns false, neither the layout nor the painting is
  // touched.
  if (!FModele->SetNombreSemaines(AValeur)) return;
  DisposerPanneaux();
  Invalider();
}

bool TNvChoixPeriode::SetDernierJour(TDateTime AValeur) {
  if (!FModele->SetDernierJour(AValeur)) return false;
  DisposerPanneaux();
  Invalider();
  return true;
}

void TNvChoixPeriode::SetPremierJourTexte(const std::string& ATexte) {
  const TDateTime date = LireDateCourte(ATexte, DateOuAujourdhui(FAujourdhui));
  if (date == FModele->PremierJour()) return;
  FModele->SetPremierJour(date);
  DisposerPanneaux();
  Invalider();
}

bool TNvChoixPeriode::SetDernierJourTexte(const std::string& ATexte) {
  // The fallback date is the last day of the last week: with 10 weeks it is the first day + 69.
  return SetDernierJour(LireDateCourte(ATexte, FModele->PremierJour() + 7.0 * FModele->NombreSemaines() - 1));
}

void TNvChoixPeriode::SetInfosMois(bool AValeur) {
  if (AValeur == FModele->InfosMois) return;
  FModele->InfosMois = AValeur;
  FPanelMois->setVisible(AValeur);
  DisposerPanneaux();
}

void TNvChoixPeriode::SetLibelle(const std::string& AValeur) {
  if (AValeur == FModele->Libelle) return;
  FModele->Libelle = AValeur;
  DisposerPanneaux();
}

void TNvChoixPeriode::SetCouleurSelection(TColor AValeur) {
  if (AValeur == FCouleurSelection) return;
  FCouleurSelection = AValeur;
  if (FModele->Selectionne()) FCouleur = AValeur;
  Invalider();
}

void TNvChoixPeriode::SetCouleurNonSelection(TColor AValeur) {
  if (AValeur == FCouleurNonSelection) return;
  FCouleurNonSelection = AValeur;
  FCouleur = AValeur;
  Invalider();
}

void TNvChoixPeriode::SelectionDirecteDuDomaine(const TypeDomaine& AValeur) {
  FModele->SelectionDirecteDuDomaine(AValeur);
  // The model may have changed its own flag during the direct selection, so the flag is read back
  // and not assumed.
  SetSelectionne(FModele->Selectionne());
  Invalider();
}

bool TNvChoixPeriode::AjouterDomaine(const TypeDomaine& ADomaine) {
  const bool resultat = FModele->AjouterDomaine(ADomaine);
  FPanelDomaine->update();
  return resultat;
}

void TNvChoixPeriode::EffacerLesDomaines() {
  FModele->EffacerLesDomaines();
  FPanelDomaine->update();
}

// Callers must have updated the model beforehand, since the placements come from it. A new strip
// size also leads to the strip's resizeEvent, which adjusts the cell width.
void TNvChoixPeriode::DisposerPanneaux() {
  FModele->DisposerPanneaux(width(), height(), QFontMetrics(FontInfosMois).height());
  FPanelLibelle->setVisible(FModele->LibelleVisible());
  if (FModele->LibelleVisible()) FPanelLibelle->setGeometry(VersQRectChoixPeriode(FModele->PlacementLibelle()));
  FPanelMois->setGeometry(VersQRectChoixPeriode(FModele->PlacementMois()));
  FPanelDomaine->setGeometry(VersQRectChoixPeriode(FModele->PlacementBande()));
  // The label lies under the strip, which stands above it.
  FPanelDomaine->raise();
}

void TNvChoixPeriode::resizeEvent(QResizeEvent*) { DisposerPanneaux(); }

void TNvChoixPeriode::paintEvent(QPaintEvent*) {
  // Must precede the fill, because the skin's first initialisation sets FCouleur.
  Adaptateur().InitSiNecessaire();
  QPainter canvas(this);
  canvas.fillRect(rect(), CouleurQt(FCouleur));
}

void TNvChoixPeriode::DessinerLibelle(QPainter& ACanvas) {
  ACanvas.fillRect(FPanelLibelle->rect(), CouleurQt(FCouleur));
  ACanvas.setPen(Qt::black);
  DessinerTexte(ACanvas, FPanelLibelle->rect(), FTexteLibelle, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

void TNvChoixPeriode::DessinerMois(QPainter& ACanvas) {
  const QRect r = FPanelMois->rect().adjusted(1, 1, -1, -1);
  ACanvas.setBrush(CouleurQt(FCouleur));
  ACanvas.setPen(Qt::black);
  if (!FModele->InfosMois) return;
  const TModeleChoixPeriode& m = *FModele;
  const TDateTime premier = m.PremierJour();
  const TDateTime fin = premier + 7.0 * m.NombreSemaines() - 1;
  int annee = 0, mois = 0, jour = 0;
  DecoderDate(premier, annee, mois, jour);
  // Starts at the first of the month that holds the first day, so the first cell can begin at a
  // negative x and be clipped by the panel.
  TDateTime d = EncoderDate(annee, mois, 1);
  // Scale in thousandths of a pixel per day, which keeps the arithmetic in integers. With cells of
  // 20 pixels and 10 weeks, 200 pixels over 69 days give about 2899, and the last day falls at x =
  // 200. The minimum of 1 keeps a very narrow strip from giving a zero scale.
  const int32_t s = std::max(MulDiv(m.LargeurCellule() * m.NombreSemaines(), 1000,
                                    static_cast<int32_t>(JourEntier(fin) - JourEntier(premier))),
                             1);
  const auto xDe = [&](TDateTime ADate) {
    return MulDiv(s, static_cast<int32_t>(JourEntier(ADate) - JourEntier(premier)), 1000);
  };
  ACanvas.setFont(FontInfosMois);
  // One choice for all the months, so long and short names are never mixed. At a scale of 2899 a
  // month of 31 days takes about 90 pixels, so a reference name wider than 82 switches to the
  // short ones.
  const bool courts =
      MulDiv(s, 31, 1000) < QFontMetrics(FontInfosMois).horizontalAdvance(QString::fromUtf8(NomsMoisLongs[8])) + 8;
  // The separators stop at three quarters of the height: a panel 18 pixels high leaves 16 inside
  // the margins, and the lines run from 2 to 14.
  const int32_t bas = r.top() + 1 + (r.bottom() + 1 - r.top()) * 3 / 4;
  int32_t x = xDe(d);
  ACanvas.drawLine(x, r.top() + 1, x, bas);
  while (d < fin) {
    DecoderDate(d, annee, mois, jour);
    // d moves to the first of the next month while mois still holds the month being drawn, whose
    // name is needed below. The loop ends once d reaches the last day, so a month starting on that
    // very day gets its line but no name.
    d += TMethodesCalendrier::NombreJours(annee, mois);
    const int32_t x0 = x;
    x = xDe(d);
    // Three pixels are left on each side so that the fill does not erase the separators.
    const QRect cellule(QPoint(x0 + 3, r.top() + 1), QPoint(x - 3, r.bottom()));
    ACanvas.fillRect(cellule, CouleurQt(FCouleur));
    DessinerTexte(ACanvas, cellule, courts ? NomsMoisCourts[mois - 1] : NomsMoisLongs[mois - 1],
                  DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    ACanvas.drawLine(x, r.top() + 1, x, bas);
  }
}

// ---------------------------------------------------------------------------------------------------
// TNvChoixPeriodes

TNvChoixPeriodes::TNvChoixPeriodes(QWidget* AParent, TDateTime AAujourdhui)
    : TNvCustomPanelArrondi(AParent),
      TSkinnableDelegue<TNvCustomSkinnable>(this),
      FModele(DateOuAujourdhui(AAujourdhui)),
      FPanelLibelle(new TBandeDomaine(this)) {
  TSkinnableDelegue<TNvCustomSkinnable>::Adaptateur().SetOnInitialiseSkinData(
      [this](TNvbsSkinData* ASkin) { InitialiserSkinData(ASkin); });
  SetRayonCourbure(6);
  SetCoinsArrondis(TCoinsArrondis{TCoinsArrondisKind::akHautGauche, TCoinsArrondisKind::akBasGauche,
                                  TCoinsArrondisKind::akHautDroit, TCoinsArrondisKind::akBasDroit});
  SetParentRayonCourbure(false);
  SetParentCoinsArrondis(false);
  SetBordure(true);
  for (uint32_t rang = 1; rang <= 2; ++rang) {
    // Both calendars are created at once and stay hidden until SetNombreCalendrier shows them.
    // Each points into FModele, a member that is destroyed before Qt deletes the child widgets, so
    // a calendar's destructor must not use its model.
    auto* calendrier = new TNvChoixPeriode(this, AAujourdhui, &FModele.Calendrier(rang));
    calendrier->CellHint = true;
    calendrier->SurAccederNomPeriode = [this, rang](QObject* ASender, const TypeDomaine& ADomaine) {
      // The composite's callback is looked up at each call, so it can be set after construction.
      // As this forwarder is always set, a missing callback gives an empty name, not the model's
      // default; in the same way the colour falls back to white.
      return SurAccederNomPeriode ? SurAccederNomPeriode(ASender, rang, ADomaine) : std::string();
    };
    calendrier->SurAccederInfoFantome = [this, rang](QObject* ASender, const TypeDomaine& ADomaine) {
      return SurAccederInfoFantome ? SurAccederInfoFantome(ASender, rang, ADomaine) : std::string();
    };
    calendrier->SurAccederCouleurPeriode = [this, rang](QObject* ASender, const TypeDomaine& ADomaine) {
      return SurAccederCouleurPeriode ? SurAccederCouleurPeriode(ASender, rang, ADomaine) : TColor{clWhite};
    };
    calendrier->hide();
    FCalendriers[rang - 1] = calendrier;
  }
  FModele.SurSelectionPeriode = [this](uint32_t ACalendrier, TypeDomaine& ADomaine) {
    if (SurSelectionPeriode) SurSelectionPeriode(this, ACalendrier, ADomaine);
  };
  FPanelLibelle->SetOnPaint([this](QPainter& ACanvas) {
    ACanvas.fillRect(FPanelLibelle->rect(), CouleurQt(FModele.Selectionne ? FCouleurSelection : FCouleurNonSelection));
    ACanvas.setPen(Qt::black);
    DessinerTexte(ACanvas, FPanelLibelle->rect(), FTexteLibelle, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  });
  FPanelLibelle->OnMouseDown = [this](QMouseEvent*) {
    FModele.CliquerLibelle();
    // The model decides the new state; SetSelectionne then spreads it to the calendars, the
    // background and the label.
    SetSelectionne(FModele.Selectionne);
  };
  SetColor(FCouleurNonSelection);
}

void TNvChoixPeriodes::InitialiserSkinData(TNvbsSkinData* ASkinData) {
  const TJeuxCouleurs& jeu = ASkinData->SkinJeuxCouleurs();
  GetCouleurBordure()->SetCouleurActive(jeu.CouleurFoncee);
  GetCouleurBordure()->SetCouleurInactive(jeu.CouleurFoncee);
  if (jeu.CouleurLight != FCouleurSelection) {
    FCouleurSelection = jeu.CouleurLight;
    if (FModele.Selectionne) SetColor(FCouleurSelection);
    FPanelLibelle->update();
  }
  // Only the calendars in use receive the colour here; one added later gets it in
  // SetNombreCalendrier.
  for (uint32_t i = 1; i <= FModele.NombreCalendrier(); ++i) Calendrier(i).SetCouleurSelection(FCouleurSelection);
}

bool TNvChoixPeriodes::SetNombreCalendrier(uint32_t AValeur) {
  const uint32_t ancien = FModele.NombreCalendrier();
  if (!FModele.SetNombreCalendrier(AValeur)) return false;
  // Only newly added calendars need the current colours: going from 1 to 2 updates calendar 2, and
  // going back to 1 skips the loop and just hides it.
  for (uint32_t i = ancien + 1; i <= AValeur; ++i) {
    Calendrier(i).SetCouleurSelection(FCouleurSelection);
    Calendrier(i).SetCouleurNonSelection(FCouleurNonSelection);
  }
  for (uint32_t i = 1; i <= 2; ++i) Calendrier(i).setVisible(i <= AValeur);
  DisposerPanneaux();
  return true;
}

void TNvChoixPeriodes::SetSelectionne(bool AValeur) {
  FModele.Selectionne = AValeur;
  for (uint32_t i = 1; i <= FModele.NombreCalendrier(); ++i) Calendrier(i).SetSelectionne(AValeur);
  SetColor(AValeur ? FCouleurSelection : FCouleurNonSelection);
  FTexteLibelle = FModele.LeftDomaine != 0 ? FLibelle : std::string();
  FPanelLibelle->update();
}

void TNvChoixPeriodes::SetLibelle(const std::string& AValeur) {
  if (AValeur == FLibelle) return;
  FLibelle = AValeur;
  DisposerPanneaux();
}

bool TNvChoixPeriodes::SelectionDirecteDuDomaine(uint32_t ACalendrier, const TypeDomaine& ADomaine) {
  if (!FModele.SelectionDirecteDuDomaine(ACalendrier, ADomaine)) return false;
  SetSelectionne(FModele.Selectionne);
  // Both calendars are repainted whichever one was named; Qt ignores the request for a hidden one.
  for (TNvChoixPeriode* calendrier : FCalendriers) calendrier->Invalider();
  return true;
}

bool TNvChoixPeriodes::AjouterDomaineCalendrier(uint32_t ACalendrier, const TypeDomaine& ADomaine) {
  const bool resultat = FModele.AjouterDomaineCalendrier(ACalendrier, ADomaine);
  for (TNvChoixPeriode* calendrier : FCalendriers) calendrier->Invalider();
  return resultat;
}

void TNvChoixPeriodes::EffacerLesDomaines(uint32_t ACalendrier) {
  FModele.EffacerLesDomaines(ACalendrier);
  for (TNvChoixPeriode* calendrier : FCalendriers) calendrier->Invalider();
}

void TNvChoixPeriodes::EffacerTousLesDomaines() {
  FModele.EffacerTousLesDomaines();
  for (TNvChoixPeriode* calendrier : FCalendriers) calendrier->Invalider();
}

bool TNvChoixPeriodes::LeTexteRentreDansLeDomaine(const std::string& ATexte, const TypeDomaine& ADomaine) const {
  // The width is measured in this panel's own font, not at the size the strip would fit the name
  // to.
  return FModele.LeTexteRentreDansLeDomaine(QFontMetrics(font()).horizontalAdvance(QString::fromStdString(ATexte)),
                                            ADomaine);
}

void TNvChoixPeriodes::DisposerPanneaux() {
  if (FModele.NombreCalendrier() == 0) return;
  // The month font of calendar 1 sets the band height for the whole layout. Each calendar then
  // arranges its own panels from its resizeEvent when its size changes.
  FModele.DisposerPanneaux(width(), height(), QFontMetrics(Calendrier(1).FontInfosMois).height());
  for (uint32_t i = 1; i <= FModele.NombreCalendrier(); ++i)
    Calendrier(i).setGeometry(VersQRectChoixPeriode(FModele.PlacementCalendrier(i)));
  FPanelLibelle->setGeometry(VersQRectChoixPeriode(FModele.PlacementLibelle()));
}

void TNvChoixPeriodes::resizeEvent(QResizeEvent* AEvenement) {
  TNvCustomPanelArrondi::resizeEvent(AEvenement);
  DisposerPanneaux();
}

void TNvChoixPeriodes::paintEvent(QPaintEvent* AEvenement) {
  // The skin has to be in place before the base class paints, since it sets the border and
  // background colours.
  TSkinnableDelegue<TNvCustomSkinnable>::Adaptateur().InitSiNecessaire();
  TNvCustomPanelArrondi::paintEvent(AEvenement);
}

}  // namespace nv
