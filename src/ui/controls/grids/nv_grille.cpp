/*
 * Keeps two skinned scroll bars, the hidden bars of a scroll area and the grid's top-left cell in
 * step. The skinned bars hold the position: the ScrollBar overrides read and set it, and a change
 * of value comes back by signal to BarreSkinneeDeplacee, which moves the scroll area and then
 * applies the cell-boundary rule. The handlers share the last position of each axis and
 * FCorrection, which tells a corrective move from an ordinary one. Ranges must match the sizes of
 * the cell zone and scroll box before a position is set. Skin colours arrive through a callback
 * registered in the constructor.
 */
#include "ui/controls/grids/nv_grille.h"

#include <algorithm>
#include <vector>

#include <QFontMetrics>
#include <QScrollBar>

#include "ui/controls/skins/nvbs_skin_data.h"

namespace nv {

// ---------------------------------------------------------------------------------------------------
// TNvGrilleScrollBox

TNvGrilleScrollBox::TNvGrilleScrollBox(TNvCustomGrille* AGrilleMere, QWidget* AParent)
    : TNvSkinPanel(AParent), FGrilleMere(AGrilleMere) {
  SetBevelOuter(TPanelBevel::bvNone);
  SetBevelInner(TPanelBevel::bvNone);
  setFrameShape(QFrame::NoFrame);
  FSkinScrollBox = new TNvbsSkinScrollBox(this);
  FSkinScrollBox->setFrameShape(QFrame::NoFrame);
  FSkinScrollBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  FSkinScrollBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  FSkinScrollBox->setWidgetResizable(false);
  FHorzScrollBar = new TNvbsSkinScrollBar(this);
  FHorzScrollBar->setOrientation(Qt::Horizontal);
  FHorzScrollBar->setFocusPolicy(Qt::NoFocus);
  FVertScrollBar = new TNvbsSkinScrollBar(this);
  FVertScrollBar->setOrientation(Qt::Vertical);
  FVertScrollBar->setFocusPolicy(Qt::NoFocus);
  FHorzScrollBar->resize(FHorzScrollBar->width(), HauteurControleSkinne);
  FVertScrollBar->resize(HauteurControleSkinne, FVertScrollBar->height());
}

// A horizontal bar takes no width from the view, so the answer is 0. The vertical bar's real width
// counts only once it has skin data; until then the standard skinned size stands in.
int32_t TNvGrilleScrollBox::GetLargeurScrollBar(bool AHorz) const {
  if (AHorz) return 0;
  return FVertScrollBar->SkinData() ? FVertScrollBar->width() : HauteurControleSkinne;
}

int32_t TNvGrilleScrollBox::GetHauteurScrollBar(bool AHorz) const {
  if (!AHorz) return 0;
  return FHorzScrollBar->SkinData() ? FHorzScrollBar->height() : HauteurControleSkinne;
}

// ---------------------------------------------------------------------------------------------------
// TNvCustomGrille

TNvCustomGrille::TNvCustomGrille(QWidget* AParent) : TCustomGrille(AParent, false), TSkinnableDelegue(this) {
  // The callback captures this, and the adapter that holds it is a base of the same object, so
  // neither outlives the other.
  SetOnInitialiseSkinData([this](TNvbsSkinData* ASkinData) { InitialiserCouleursSkin(ASkinData); });
  // Virtual calls made here reach this class's overrides, CreerPanelClient among them; made from
  // the base constructor they would not.
  ConstruireVue();
  QFont police = font();
  police.setPointSize(8);
  police.setBold(false);
  police.setItalic(false);
  police.setUnderline(false);
  police.setStrikeOut(false);
  setFont(police);
  SetGrilleBevelWidth(0);
  SetCell3D(false);
  // Lines start in the background colour, so they do not show until InitialiserCouleursSkin picks
  // a colour.
  SetLinesColor(Color());
  SetBevelInner(TBevelCut::bvNone);
  SetBevelOuter(TBevelCut::bvNone);
}

// The context keeps a raw pointer to the grid, so it is destroyed first, while the grid's other
// members and bases still exist.
TNvCustomGrille::~TNvCustomGrille() { FContexteGrille.reset(); }

// The panel must be a TNvGrilleScrollBox, because Vue() casts PanelClient to it without a check.
// valueChanged also fires for values set by code, so SetPositionScrollBar and the corrections pass
// through BarreSkinneeDeplacee too.
QWidget* TNvCustomGrille::CreerPanelClient() {
  auto* vue = new TNvGrilleScrollBox(this, PanelGrille);
  QObject::connect(vue->HorzScrollBar(), &QScrollBar::valueChanged, this,
                   [this](int AValeur) { BarreSkinneeDeplacee(true, AValeur); });
  QObject::connect(vue->VertScrollBar(), &QScrollBar::valueChanged, this,
                   [this](int AValeur) { BarreSkinneeDeplacee(false, AValeur); });
  QObject::connect(vue->HorzScrollBar(), &QScrollBar::sliderReleased, this,
                   [this] { FinChangementBarreHorizontale(); });
  QObject::connect(vue->VertScrollBar(), &QScrollBar::sliderReleased, this, [this] { FinChangementBarreVerticale(); });
  return vue;
}

QScrollArea* TNvCustomGrille::GetParentGrille() { return Vue() ? Vue()->SkinScrollBox() : nullptr; }

void TNvCustomGrille::InitialiserPanelClient() {
  if (!Vue() || !Vue()->SkinScrollBox()) return;
  TCustomGrille::InitialiserPanelClient();
}

void TNvCustomGrille::PanelClientRepositionne() {
  TNvGrilleScrollBox* vue = Vue();
  // isHidden looks at the bar's own flag, so the layout is right even while the window itself is
  // not yet shown; isVisible would be false then.
  const bool verticale = !vue->VertScrollBar()->isHidden();
  const bool horizontale = !vue->HorzScrollBar()->isHidden();
  const int32_t w = vue->width() - (verticale ? vue->VertScrollBar()->width() : 0);
  const int32_t h = vue->height() - (horizontale ? vue->HorzScrollBar()->height() : 0);
  // With a view of 400 by 300 and both bars 16 thick, the box gets 384 by 284. The bars stop at
  // its edges and leave the corner free.
  vue->SkinScrollBox()->setGeometry(0, 0, w, h);
  if (verticale) vue->VertScrollBar()->setGeometry(w, 0, vue->VertScrollBar()->width(), h);
  if (horizontale) vue->HorzScrollBar()->setGeometry(0, h, w, vue->HorzScrollBar()->height());
  // Comes last because the ranges are computed from the box size just set.
  AjusterBornesBarres();
}

// The largest position is the part of the zone that does not fit: a zone 1000 wide in a box of 384
// gives 0 to 616, and a zone that fits gives 0 to 0. The scroll area's hidden bars get the same
// ranges, or they would clamp the values copied to them.
void TNvCustomGrille::AjusterBornesBarres() {
  TNvGrilleScrollBox* vue = Vue();
  const QSize zone = ZoneCliente->size();
  const QSize visible = vue->SkinScrollBox()->size();
  vue->HorzScrollBar()->setRange(0, std::max(0, zone.width() - visible.width()));
  vue->VertScrollBar()->setRange(0, std::max(0, zone.height() - visible.height()));
  vue->SkinScrollBox()->horizontalScrollBar()->setRange(0, std::max(0, zone.width() - visible.width()));
  vue->SkinScrollBox()->verticalScrollBar()->setRange(0, std::max(0, zone.height() - visible.height()));
}

TNvbsSkinScrollBar* TNvCustomGrille::Barre(bool AHorz) const {
  return AHorz ? Vue()->HorzScrollBar() : Vue()->VertScrollBar();
}

int32_t TNvCustomGrille::GetPositionScrollBar(bool AHorz) const { return Barre(AHorz)->value(); }

TGrilleCoord TNvCustomGrille::TopLeftCoord() const {
  return TopLeftTronque(GetPositionScrollBar(true), GetPositionScrollBar(false), ColWidth(), RowHeight());
}

bool TNvCustomGrille::GetVisibiliteScrollBar(bool AHorz) const { return !Barre(AHorz)->isHidden(); }

void TNvCustomGrille::SetVisibiliteScrollBar(bool AHorz, bool AVisible) { Barre(AHorz)->setVisible(AVisible); }

int32_t TNvCustomGrille::GetIncrementScrollBar(bool AHorz) const { return Barre(AHorz)->singleStep(); }

void TNvCustomGrille::SetIncrementScrollBar(bool AHorz, int32_t AIncrement) {
  Barre(AHorz)->setSingleStep(AIncrement);
  // A page is one cell less than what is visible, so one column or row stays in view as a
  // landmark: 7 visible columns of 50 give a page of 300.
  Barre(AHorz)->setPageStep(AHorz ? (VisibleCol() - 1) * ColWidth() : (VisibleRow() - 1) * RowHeight());
}

int32_t TNvCustomGrille::GetLargeurScrollBar(bool AHorz) const { return Vue()->GetLargeurScrollBar(AHorz); }
int32_t TNvCustomGrille::GetHauteurScrollBar(bool AHorz) const { return Vue()->GetHauteurScrollBar(AHorz); }

void TNvCustomGrille::SetPositionScrollBar(bool AHorz, int32_t APosition) {
  // setValue clamps to the current range, so a range left from a smaller zone would cut the
  // position short.
  AjusterBornesBarres();
  Barre(AHorz)->setValue(APosition);
}

void TNvCustomGrille::BarreSkinneeDeplacee(bool AHorz, int32_t AValeur) {
  QScrollBar* interne =
      AHorz ? Vue()->SkinScrollBox()->horizontalScrollBar() : Vue()->SkinScrollBox()->verticalScrollBar();
  // Done before the FCorrection test, so the scroll area follows corrective moves as well.
  interne->setValue(AValeur);
  if (FCorrection) return;
  int32_t& ancienne = AHorz ? FAnciennePositionH : FAnciennePositionV;
  int32_t corrigee = -1;
  if (ChangementBarre(AHorz, ancienne, corrigee) && corrigee >= 0) {
    // setValue emits valueChanged at once and re-enters this method. If the bar is at 163 and the
    // boundary is 150, the nested run scrolls the area to 150 and returns at the flag, without
    // applying the rule again.
    FCorrection = true;
    Barre(AHorz)->setValue(corrigee);
    FCorrection = false;
  }
  // Read back from the bar, so that the next move is compared with the corrected value and not
  // with AValeur.
  ancienne = Barre(AHorz)->value();
}

bool TNvCustomGrille::ChangementBarre(bool AHorz, int32_t AAncienne, int32_t& APositionCorrigee) {
  const int32_t pas = Barre(AHorz)->singleStep();
  if (!CorrigerChangementBarre(AAncienne, Barre(AHorz)->value(), pas, APositionCorrigee)) return false;
  // TopLeftMoved takes the former cell. Only the moved axis differs, so it is rebuilt from the old
  // position: 100 with a step of 50 gives 2. The bar is not yet back on its boundary at this
  // point.
  TGrilleCoord ancien = TopLeftCoord();
  (AHorz ? ancien.X : ancien.Y) = AAncienne / pas;
  TopLeftMoved(ancien);
  return true;
}

bool TNvCustomGrille::ChangementBarreHorizontale(int32_t AAncienne, int32_t& APositionCorrigee) {
  return ChangementBarre(true, AAncienne, APositionCorrigee);
}

bool TNvCustomGrille::ChangementBarreVerticale(int32_t AAncienne, int32_t& APositionCorrigee) {
  return ChangementBarre(false, AAncienne, APositionCorrigee);
}

void TNvCustomGrille::FinChangementBarre(bool AHorz) {
  // Taken before the rounding, since TopLeftMoved is given the coordinate from before the move.
  const TGrilleCoord note = TopLeftCoord();
  const int32_t pas = Barre(AHorz)->singleStep();
  const int32_t position = Barre(AHorz)->value();
  if (pas <= 0) return;
  // Integer division drops the part of a cell: 130 with a step of 50 becomes 100. The test on pas
  // above keeps a zero step from dividing.
  const int32_t arrondie = (position / pas) * pas;
  if (arrondie == position) return;
  FCorrection = true;
  Barre(AHorz)->setValue(arrondie);
  FCorrection = false;
  (AHorz ? FAnciennePositionH : FAnciennePositionV) = arrondie;
  TopLeftMoved(note);
}

void TNvCustomGrille::FinChangementBarreHorizontale() { FinChangementBarre(true); }
void TNvCustomGrille::FinChangementBarreVerticale() { FinChangementBarre(false); }

TColor TNvCustomGrille::GetCouleurSeparateur() const {
  TNvbsSkinData* skin = const_cast<TNvCustomGrille*>(this)->Adaptateur().GetNvSkinData();
  return skin ? skin->SkinJeuxCouleurs().CouleurClaire : clBlack;
}

// Without skin data the grid keeps its own colour and only the lines turn black.
// SetForceLinesColor just stores its flag, so a change shows when this runs again.
void TNvCustomGrille::InitialiserCouleursSkin(TNvbsSkinData* ASkinData) {
  SetColor(ASkinData ? ASkinData->SkinJeuxCouleurs().CouleurLight : Color());
  const TColor lignes = (FForceLinesColor || !ASkinData) ? clBlack : ASkinData->SkinJeuxCouleurs().CouleurLight;
  SetLinesColor(lignes);
  SetLinesColorCadre(lignes);
}

uint32_t TNvCustomGrille::AgrandissementGabaritPossible(int32_t, bool) { return 0; }

// While there is no context, because the factory is empty or returned null, each call asks again.
// The grid owns the result.
TContexteGrille* TNvCustomGrille::ContexteGrille() {
  if (!FContexteGrille) {
    if (TClasseContexteGrille classe = GetClasseContexteGrille()) FContexteGrille = classe(this);
  }
  return FContexteGrille.get();
}

int32_t TNvCustomGrille::ContexteDAffichage() {
  TContexteGrille* contexte = ContexteGrille();
  return contexte ? contexte->Contexte() : -1;
}

void TNvCustomGrille::showEvent(QShowEvent* AEvenement) {
  TCustomGrille::showEvent(AEvenement);
  Adaptateur().InitSiNecessaire();
}

void TNvCustomGrille::paintEvent(QPaintEvent* AEvenement) {
  // Comes before the base painting so that the cells are drawn with the skin's colours.
  Adaptateur().InitSiNecessaire();
  TCustomGrille::paintEvent(AEvenement);
}

// ---------------------------------------------------------------------------------------------------
// Utilities

int32_t MesurerLargeurTexte(const QFont& APolice, const std::string& ATexte) {
  return QFontMetrics(APolice).horizontalAdvance(QString::fromStdString(ATexte));
}

namespace {

std::vector<QWidget*> OrdreTabulation(QWidget* AConteneur) {
  std::vector<QWidget*> ordre;
  // Qt's focus chain is a ring through the whole window, so the walk ends on coming back to the
  // container, and widgets outside it are filtered out.
  for (QWidget* w = AConteneur->nextInFocusChain(); w && w != AConteneur; w = w->nextInFocusChain()) {
    if (AConteneur->isAncestorOf(w) && std::find(ordre.begin(), ordre.end(), w) == ordre.end()) ordre.push_back(w);
  }
  return ordre;
}

}  // namespace

QWidget* ControleSuivant(QWidget* AConteneur, QWidget* ACourant, bool AAvant, bool AVerifierTabStop,
                         bool AVerifierParent) {
  if (!AConteneur) return nullptr;
  const std::vector<QWidget*> ordre = OrdreTabulation(AConteneur);
  const int32_t n = static_cast<int32_t>(ordre.size());
  if (n == 0) return nullptr;
  const auto trouve = std::find(ordre.begin(), ordre.end(), ACourant);
  // When ACourant is null or not in the list, the start is chosen so that the first step lands on
  // an end: with 4 controls, forward goes from 3 to 0 and backward from 0 to 3.
  int32_t depart = trouve != ordre.end() ? static_cast<int32_t>(trouve - ordre.begin()) : (AAvant ? n - 1 : 0);
  for (int32_t i = 1; i <= n; ++i) {
    // Adding n keeps the backward index from going negative, where % would give a negative result.
    // At i = n both directions are back at the start.
    const int32_t indice = AAvant ? (depart + i) % n : (depart - i + n) % n;
    QWidget* w = ordre[static_cast<size_t>(indice)];
    // isVisibleTo ignores whether the container itself is shown, so a hidden page can be searched
    // too.
    const bool focus = w->isEnabled() && w->isVisibleTo(AConteneur) && w->focusPolicy() != Qt::NoFocus;
    if (!focus) continue;
    if (AVerifierTabStop && (w->focusPolicy() & Qt::TabFocus) == 0) continue;
    if (AVerifierParent && w->parentWidget() != AConteneur) continue;
    return w;
  }
  return nullptr;
}

}  // namespace nv
