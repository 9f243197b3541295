/*
 * Wraps a string list in a skinned frame: a sort band above it, a panel with scroll bar and
 * buttons at the right, and another with labels at the bottom. The inner list keeps the model, and
 * the frame lays out the parts, colours them and forwards operations to them. Sorting goes through
 * FRegles, which reaches the cursors and the form's handlers through hooks set in the constructor.
 * Colours start as the olive set and are replaced when skin data arrives. The static functions at
 * the end let drawing code find the frame from the inner list and ask it for cell colours.
 */
#include "ui/controls/lists/nv_skin_liste.h"

#include <algorithm>

#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QResizeEvent>
#include <QToolTip>

#include "app/graphiques.h"
#include "kernel/xi_courant.h"
#include "ui/controls/dialogs/flat_bouton_image.h"
#include "ui/controls/entry/saisies.h"
#include "ui/controls/lists/gestes_liste.h"
#include "ui/controls/lists/menu_contextuel.h"
#include "ui/controls/lists/panneaux_defilement.h"
#include "ui/controls/skinned/nv_popup_menu.h"
#include "ui/controls/skinned/outils_couleurs_dessin.h"
#include "ui/controls/skins/nvbs_skin_data.h"

namespace nv {

// ---------------------------------------------------------------------------------------------------
// Construction and layout

TNvSkinListe::TNvSkinListe(QWidget* AParent)
    : TNvPanelArrondi(AParent),
      FNvSkinnable(this),
      FZyVStringList(new TZyVStringList(this)),
      FPanelTri(new QWidget(this)),
      FPanelDroite(new TNvAscenseurVListe(this, *this)),
      FPanelBas(new TNvAscenseurHListe(this, *this)),
      FRegles(*FZyVStringList) {
  // Skin data can arrive after construction, so the colours are applied again from this callback.
  // A null skin leaves the present ones in place.
  FNvSkinnable.SetOnInitialiseSkinData([this](TNvbsSkinData* ASkin) {
    if (ASkin) AppliquerCouleurs(ASkin->SkinJeuxCouleurs(), true);
  });
  SetCoinsArrondis(TCoinsArrondis{TCoinsArrondisKind::akBasDroit});
  SetRayonCourbure(8);
  FPanelTri->setAutoFillBackground(true);
  // Clicks on the band reach the list through eventFilter, since the band is a plain QWidget
  // without a class of its own.
  FPanelTri->installEventFilter(this);
  // The inner list shows no bars because the right and bottom panels carry them.
  FZyVStringList->SetScrollBars(TScrollStyle::ssNone);
  // GetNvSkinListeFromZyvStringList relies on this mark. Without it the static colour functions
  // would treat the inner list as standing outside a skinned list.
  FZyVStringList->SetEstNvSkinListe(true);
  FZyVStringList->SetBorderStyle(TBorderStyle::bsNone);
  FLibelleExtraction = std::make_unique<TInfosLibelle>(*this, FPanelBas->LabelExtraction());
  FLibelleSelection = std::make_unique<TInfosLibelle>(*this, FPanelBas->LabelSelection());
  // Sorts are numbered 1 and 2 but stored at 0 and 1. A number other than 2 falls on the first
  // slot.
  FRegles.CurseurExiste = [this](int32_t ANumeroTri) { return FTri[ANumeroTri == 2 ? 1 : 0] != nullptr; };
  FRegles.PlacerCurseur = [this](int32_t ANumeroTri) {
    if (TCurseurTri<TNvSkinListe>* curseur = FTri[ANumeroTri == 2 ? 1 : 0]) curseur->PlacerCurseur();
  };
  // The form's handler is tested when the sort happens, so it can be set or replaced after
  // construction.
  FRegles.SurTrierColonnes = [this](TypeTrisChanges ATris) {
    if (SurTrierColonnes) SurTrierColonnes(this, ATris);
  };
  FRegles.SurInverserTri = [this](TypeTrisChanges ATris) {
    if (SurInverserTri) SurInverserTri(this, ATris);
  };
  FRegles.ApresTri = [this] { FZyVStringList->InvaliderListe(); };
  SetScrollBars(TScrollStyle::ssBoth);
  FPanelDroite->ActualiserLibellesNiveaux();
  FRegles.InitialiserNombreTris(2);
  SetNombreTris(0);
  const TModeleListe& modele = FZyVStringList->Modele();
  // The position is kept and the size follows the model. For 5 columns of 64 and 5 rows of 24 it
  // would be 320 by 120.
  setGeometry(x(), y(), modele.ColCount() * modele.DefaultColWidth(), modele.RowCount() * modele.DefaultRowHeight());
  InstallerRelais();
  // The skinned columns of the inner list draw their non-editable cells in this list's colour.
  FZyVStringList->SurCouleurNonEditable = [this] { return GetCouleurNonEditable(FZyVStringList); };
  // The pictures are already drawn in olive, so passing false here skips recolouring them.
  AppliquerCouleurs(JeuxCouleursOlive(), false);
  InstallerRelaisGlisser();
}

// The members go before the child widgets that the QWidget base deletes, so the context menu
// object can still detach its hook from a popup menu that is a child of this list.
TNvSkinListe::~TNvSkinListe() = default;

// Runs in two parts: colours that apply with or without a skin, then, when ASkin is true, those
// that need skin data. It can be called again at any time, since it just overwrites the previous
// colours.
void TNvSkinListe::AppliquerCouleurs(const TJeuxCouleurs& AJeu, bool ASkin) {
  SetColor(AJeu.CouleurMoyen1);
  TZyVStringList& liste = *FZyVStringList;
  liste.SetFixedColor(AJeu.CouleurLight);
  liste.SetCouleurFontFixe(AJeu.CouleurFoncee);
  // The cell background and the selection don't come from the colour set, so they stay the same
  // under every skin.
  liste.SetColor(clWhite);
  liste.SetCouleurSelection(clHighlight);
  liste.SetCouleurHorsListe(AJeu.CouleurLight);
  liste.SetCouleurTrait(AJeu.CouleurMoyen1);
  liste.SetCouleurTraitFixe(AJeu.CouleurMoyen1);
  liste.SetCreateColor(clWhite);
  FPanelDroite->SetColor(AJeu.CouleurMoyen1);
  FPanelBas->SetColor(AJeu.CouleurMoyen1);
  const auto colorer = [](QLabel& ALabel, TColor AFond) {
    QPalette palette = ALabel.palette();
    palette.setColor(QPalette::Window, CouleurQt(AFond));
    palette.setColor(QPalette::WindowText, Qt::white);
    ALabel.setPalette(palette);
  };
  colorer(FPanelBas->LabelExtraction(), AJeu.CouleurFoncee);
  colorer(FPanelBas->LabelSelection(), clGray);
  QPalette palette = FPanelTri->palette();
  palette.setColor(QPalette::Window, CouleurQt(AJeu.CouleurLight));
  FPanelTri->setPalette(palette);
  if (!ASkin) return;
  // The menu exists just when two sorts have been asked for. One created later takes its colours
  // in ConstruireMenuTri.
  if (FPopupMenuTri) ColorerMenuTri(AJeu);
  // Replaces the white set above for the creation row, so this has to come after it.
  liste.SetCreateColor(InitCreateColor());
  liste.SetCouleurFontCreation(InitCreateFontColor());
  // The pictures drawn in "Olive" take the skin's shades.
  FPanelDroite->RecolorerImages();
  for (TCurseurTri<TNvSkinListe>* curseur : FTri)
    if (curseur) curseur->RecolorerImage();
}

void TNvSkinListe::ChangeCouleurBitmap(TBitmap& ABitmap) {
  // Without skin data the bitmap keeps its olive shades, which are also the source shades of the
  // conversion below.
  if (!SkinInitialized()) return;
  FNvSkinnable.GetNvSkinData()->ChangeCouleurBitmap(&ABitmap, JeuxCouleursOlive(), nullptr, false);
}

void TNvSkinListe::resizeEvent(QResizeEvent* AEvenement) {
  TNvPanelArrondi::resizeEvent(AEvenement);
  // The parts are placed before the ranges are computed, because the ranges depend on how much the
  // inner list can show.
  PositionnerElements();
  FPanelDroite->MettreAJourPlage();
  FPanelBas->MettreAJourPlage();
}

void TNvSkinListe::PositionnerElements() {
  const int32_t W = width(), H = height();
  // The flags are 0 or 1 and multiply the sizes, so a hidden panel takes no room. Asking for
  // visibility relative to this widget gives the right answer even before the list itself is
  // shown.
  const int32_t T = FPanelTri->isVisibleTo(this) ? 1 : 0;
  const int32_t R = FPanelDroite->isVisibleTo(this) ? 1 : 0;
  const int32_t B = FPanelBas->isVisibleTo(this) ? 1 : 0;
  FPanelTri->setGeometry(1, 1, W - 2, HauteurBandeauTriSkinne * T);
  FPanelDroite->setGeometry(W - 17 * R, 14 * T, 17 * R, H - 17 * B - 14 * T);
  FPanelBas->setGeometry(0, H - 17 * B, W - 17 * R, 17 * B);
  const int32_t haut = 1 + 14 * T;
  // With all panels shown in 300 by 200, the right panel is at (283,14), 17 wide and 169 high, and
  // the bottom one at (0,183), 283 wide. The inner list is then at (1,15), 282 wide and 168 high.
  // Where a panel is hidden, one pixel is left for the frame's edge.
  FZyVStringList->setGeometry(1, haut, R ? W - 18 : W - 2, B ? H - haut - 17 : H - haut - 1);
  // The cursors stand above their columns, so they are placed again once the list has its new
  // geometry.
  FRegles.ActualiserCurseursTri();
  MettreAJourCoins();
}

void TNvSkinListe::MettreAJourCoins() {
  // The rounded corner belongs to the place where the two panels meet. With either one hidden no
  // corner is rounded.
  const bool deux = FPanelDroite->isVisibleTo(this) && FPanelBas->isVisibleTo(this);
  SetCoinsArrondis(deux ? TCoinsArrondis{TCoinsArrondisKind::akBasDroit} : TCoinsArrondis{});
}

void TNvSkinListe::CorrigerHautGauche() {
  TModeleListe& modele = FZyVStringList->Modele();
  // The last column that scrolls lies before the right fixed ones: with 10 columns and 2 fixed at
  // the right it is column 7. The last row is simply the count less one.
  const TListCoord max = CalculerHautGaucheMax(
      modele, {modele.ColCount() - modele.RightFixedCols() - 1, modele.RowCount() - 1}, FZyVStringList->DrawInfo());
  int32_t gauche = modele.LeftCol(), haut = modele.TopRow();
  // The position is pulled back when it lies too far, for example from column 7 to a maximum of 4,
  // which fills the space left after a shrink or a widening. A maximum inside the fixed columns is
  // ignored, since the scrolled part can't start there.
  if (max.X < gauche && max.X >= modele.FixedCols()) gauche = max.X;
  if (max.Y < haut && max.Y >= modele.FixedRows()) haut = max.Y;
  FZyVStringList->DeplacerHautGauche(gauche, haut);
}

TScrollStyle TNvSkinListe::ScrollBars() const {
  // Visibility is asked relative to each bar's own panel, so the answer reflects the setting even
  // while the panel or the whole list is hidden.
  const bool v = FPanelDroite->Barre().isVisibleTo(FPanelDroite), h = FPanelBas->Barre().isVisibleTo(FPanelBas);
  return v && h ? TScrollStyle::ssBoth
         : v    ? TScrollStyle::ssVertical
         : h    ? TScrollStyle::ssHorizontal
                : TScrollStyle::ssNone;
}

void TNvSkinListe::SetScrollBars(TScrollStyle AValue) {
  FPanelDroite->Barre().setVisible(AValue == TScrollStyle::ssVertical || AValue == TScrollStyle::ssBoth);
  FPanelBas->Barre().setVisible(AValue == TScrollStyle::ssHorizontal || AValue == TScrollStyle::ssBoth);
  FPanelDroite->MettreAJourVisibilite();
  FPanelBas->MettreAJourVisibilite();
}

void TNvSkinListe::SetBordureSimple(bool AValue) {
  FZyVStringList->SetBorderStyle(AValue ? TBorderStyle::bsSingle : TBorderStyle::bsNone);
}

// ---------------------------------------------------------------------------------------------------
// Forwarded operations with an effect of their own

uint32_t TNvSkinListe::ApresDefinition(uint32_t ANumero) {
  // A new column changes the total width, so the horizontal range is refreshed. The number passes
  // through unchanged, which lets the defining methods return it in the same expression.
  FPanelBas->MettreAJourPlage();
  return ANumero;
}

uint32_t TNvSkinListe::DefinirColonne(const std::string& ANom, int32_t ALargeur, TZyVDrawCellProc ATitre,
                                      TZyVDrawCellProc ACreation, TZyVDrawCellProc ACellule, TZyVEditCellProc AEdition,
                                      const std::string& AHint) {
  return ApresDefinition(FZyVStringList->DefinirColonne(ANom, ALargeur, std::move(ATitre), std::move(ACreation),
                                                        std::move(ACellule), std::move(AEdition), AHint));
}

uint32_t TNvSkinListe::DefinirColonneMM(const std::string& ANom, int32_t ALargeur, int32_t ALargeurMM,
                                        TZyVDrawCellProc ATitre, TZyVDrawCellProc ACreation, TZyVDrawCellProc ACellule,
                                        TZyVEditCellProc AEdition, const std::string& AHint) {
  return ApresDefinition(FZyVStringList->DefinirColonneMM(ANom, ALargeur, ALargeurMM, std::move(ATitre),
                                                          std::move(ACreation), std::move(ACellule),
                                                          std::move(AEdition), AHint));
}

void TNvSkinListe::ActualiserColonnes() { ActualiserColonnesMasquees(*this, *FZyVStringList); }

void TNvSkinListe::Invalidate() {
  update();
  FPanelTri->update();
  for (TCurseurTri<TNvSkinListe>* curseur : FTri)
    if (curseur) curseur->update();
  FZyVStringList->InvaliderListe();
}

TNvFlatBoutonImage* TNvSkinListe::AjouterUnBouton(Qt::Orientation AKind, int32_t APosition) {
  // A vertical kind means the right panel, and anything else the bottom one. EnleverUnBouton must
  // be given the same kind, because each panel handles its own buttons.
  return AKind == Qt::Vertical ? FPanelDroite->AjouterUnBouton(APosition) : FPanelBas->AjouterUnBouton(APosition);
}

void TNvSkinListe::EnleverUnBouton(Qt::Orientation AKind, TNvFlatBoutonImage* ABouton) {
  if (AKind == Qt::Vertical)
    FPanelDroite->EnleverUnBouton(ABouton);
  else
    FPanelBas->EnleverUnBouton(ABouton);
}

void TNvSkinListe::paintEvent(QPaintEvent* AEvenement) {
  // The skin is set up before the base class draws, so the first painting already has the skin's
  // colours.
  FNvSkinnable.InitSiNecessaire();
  TNvPanelArrondi::paintEvent(AEvenement);
}

bool TNvSkinListe::LigneSelectionneeSous(QPoint APoint) const {
  const TModeleListe& modele = FZyVStringList->Modele();
  // The point is in this widget's coordinates, so the inner list's top is taken off before asking
  // for the cell. Just the row of the answer is used.
  const TListCoord cellule = FZyVStringList->MouseCoord(APoint.x(), APoint.y() - FZyVStringList->y());
  // With one title row, grid row 1 is data row 1, and the title row gives 0, which the test below
  // rejects.
  const int32_t ligne = cellule.Y - modele.FixedRows() + 1;
  return cellule.Y >= 0 && ligne > 0 && modele.LaLigneEstSelectionnee(static_cast<uint32_t>(ligne));
}

void TNvSkinListe::OuvrirMenuContextuel(QPoint APointEcran) {
  // varies: the list's menu is any menu a form gives it, the library's own popup menus most often
  if (auto* menu = dynamic_cast<TNvPopupMenu*>(PopupMenu)) {
    // The component must be set before opening: TMenuContextuel::InitialiserPopup runs just before
    // the menu shows and looks for the skin through it. Callers must have checked that PopupMenu
    // is set.
    menu->SetPopupComponent(this);
    menu->Popup(APointEcran.x(), APointEcran.y());
  } else {
    PopupMenu->popup(APointEcran);
  }
}

void TNvSkinListe::contextMenuEvent(QContextMenuEvent* AEvenement) {
  if (!PopupMenu) {
    TNvPanelArrondi::contextMenuEvent(AEvenement);
    return;
  }
  // A keyboard request has no meaningful mouse position, so the menu opens at the list's top left
  // corner, whatever rows are selected.
  if (AEvenement->reason() == QContextMenuEvent::Keyboard) {
    OuvrirMenuContextuel(mapToGlobal(QPoint(0, 0)));
    AEvenement->accept();
    return;
  }
  if (!rect().contains(AEvenement->pos())) {
    TNvPanelArrondi::contextMenuEvent(AEvenement);
    return;
  }
  // Over a row that is not selected nothing opens, and the request goes no further.
  if (LigneSelectionneeSous(AEvenement->pos())) OuvrirMenuContextuel(AEvenement->globalPos());
  AEvenement->accept();
}

// ---------------------------------------------------------------------------------------------------
// Sizes

int32_t TNvSkinListe::LargeurTotale() const {
  const TModeleListe& modele = FZyVStringList->Modele();
  const int32_t lh = FZyVStringList->DrawInfo().EffectiveHorzLineWidth;
  int32_t largeur = 1;
  // Lines lie between columns, so the last one adds none. Three columns of 64 with lines of 1 and
  // a right panel of 17 give 1 + 192 + 2 + 17 = 212, or 196 when the panel is hidden and one pixel
  // takes its place.
  for (int32_t i = 0; i < modele.ColCount(); ++i) largeur += modele.ColWidths(i) + (i < modele.ColCount() - 1 ? lh : 0);
  largeur += FPanelDroite->isVisibleTo(this) ? FPanelDroite->width() : 1;
  // A single border adds 4 to the total. HauteurTotale and LargeurHabillage use the same figure,
  // so the three must change together.
  return largeur + (BordureSimple() ? 4 : 0);
}

int32_t TNvSkinListe::HauteurTotale() const {
  const TModeleListe& modele = FZyVStringList->Modele();
  const int32_t lv = FZyVStringList->DrawInfo().EffectiveVertLineWidth;
  int32_t hauteur = 1;
  // Every row is visited because heights may differ, so the cost grows with the row count.
  for (int32_t j = 0; j < modele.RowCount(); ++j)
    hauteur += modele.RowHeights(j) + (j < modele.RowCount() - 1 ? lv : 0);
  if (FPanelTri->isVisibleTo(this)) hauteur += FPanelTri->height() + 1;
  hauteur += FPanelBas->isVisibleTo(this) ? FPanelBas->height() : 1;
  return hauteur + (BordureSimple() ? 4 : 0);
}

int32_t TNvSkinListe::LargeurHabillage() const {
  const int32_t colonnes = FZyVStringList->Modele().ColCount();
  // This is LargeurTotale without the column widths: for the three columns of 64 in the example
  // there, 1 + 2 + 17 = 20, and 20 + 192 = 212. The test keeps an empty list from counting a
  // negative number of lines.
  int32_t largeur = 1 + (colonnes >= 2 ? FZyVStringList->DrawInfo().EffectiveHorzLineWidth * (colonnes - 1) : 0);
  largeur += FPanelDroite->isVisibleTo(this) ? FPanelDroite->width() : 1;
  return largeur + (BordureSimple() ? 4 : 0);
}

QRect TNvSkinListe::ZoneLibreBas() const {
  const TListZyVDrawInfo info = FZyVStringList->DrawInfo();
  // A QRect built from two points includes both corners, hence the -1. When the rows reach the
  // bottom of the list the top passes the bottom and the rectangle is empty.
  return QRect(QPoint(info.EffectiveHorzLineWidth, info.ListBoundaryY + info.EffectiveVertLineWidth),
               QPoint(info.ListWidth - 1, info.ListHeight - 1));
}

// ---------------------------------------------------------------------------------------------------
// Sorts

TCurseurTri<TNvSkinListe>* TNvSkinListe::GetCurseurTri(int32_t ANumeroTri) {
  // The reference to the slot lets the new cursor be stored in place. Cursors are created at first
  // need, which is why other methods test FTri for null.
  TCurseurTri<TNvSkinListe>*& curseur = FTri[ANumeroTri == 2 ? 1 : 0];
  if (!curseur) curseur = new TCurseurTri<TNvSkinListe>(*this, FPanelTri, ANumeroTri == 2 ? 2 : 1);
  return curseur;
}

void TNvSkinListe::SetNombreTris(int32_t AValue) {
  if (FRegles.SetNombreTris(AValue)) {
    // Cursors beyond the count are hidden, not destroyed, so a second sort that is switched off
    // and on again finds its label as it was.
    for (int32_t tri = 1; tri <= 2; ++tri) {
      if (tri <= FRegles.NombreTris())
        GetCurseurTri(tri)->show();
      else if (FTri[tri - 1])
        FTri[tri - 1]->hide();
    }
    FPanelTri->setVisible(FRegles.NombreTris() > 0);
    // The band may have appeared or gone, which moves the top of the inner list and of the right
    // panel.
    PositionnerElements();
  }
  // Done even when the count is unchanged, so the menu also picks up labels changed since the last
  // call.
  ConstruireMenuTri();
}

std::string TNvSkinListe::GetLibelleTri(int32_t ANumeroTri) const {
  if (ANumeroTri != 1 && ANumeroTri != 2) return {};
  // Reading does not create a cursor: a sort that has never been used gives an empty label.
  const TCurseurTri<TNvSkinListe>* curseur = FTri[ANumeroTri - 1];
  return curseur ? curseur->Libelle() : std::string();
}

void TNvSkinListe::SetLibelleTri(int32_t ANumeroTri, const std::string& ALibelle) {
  // Writing creates the cursor when needed, so a label can be set before its sort is switched on.
  // Other numbers are ignored.
  if (ANumeroTri == 1 || ANumeroTri == 2) GetCurseurTri(ANumeroTri)->SetLibelle(ALibelle);
}

std::string TNvSkinListe::GetNomColonneTri(int32_t ANumeroTri) const {
  if (ANumeroTri != 1 && ANumeroTri != 2) return {};
  return FTri[ANumeroTri - 1] ? FRegles.NomColonne(ANumeroTri) : std::string();
}

void TNvSkinListe::SetNomColonneTri(int32_t ANumeroTri, const std::string& ANom) {
  if (ANumeroTri != 1 && ANumeroTri != 2) return;
  // The cursor is made first so that the hooks given to FRegles find it when the column name is
  // set.
  GetCurseurTri(ANumeroTri);
  FRegles.SetNomColonne(ANumeroTri, ANom);
}

std::vector<std::string> TNvSkinListe::ClicBandeauTri(int32_t AX) {
  // The column is remembered because with two sorts the choice comes later, from the menu, when
  // the click position is gone. MenuTriClick reads it back.
  FNomColonnePopupTri = FZyVStringList->NomColonneALaPosition(XBandeauVersListe(*FZyVStringList, AX));
  if (FRegles.NombreTris() == 1) {
    // With a single sort there is nothing to choose, so the column is applied at once. The empty
    // result tells eventFilter that no menu is needed.
    MenuTriClick(1);
    return {};
  }
  if (FRegles.NombreTris() < 2) return {};
  std::vector<std::string> libelles;
  for (int32_t tri = 1; tri <= FRegles.NombreTris(); ++tri) libelles.push_back(GetLibelleTri(tri));
  return LibellesMenuTri(libelles);
}

TNvSkinPopupMenu* TNvSkinListe::PopupContextuel() {
  if (!FPopupContextuel) {
    FPopupContextuel = new TNvSkinPopupMenu(this);
    // The new menu takes the place of the one set before on the frame, and the inner list gets the
    // same one. Later calls return it without touching either property again.
    PopupMenu = FPopupContextuel;
    FZyVStringList->PopupMenu = FPopupContextuel;
  }
  return FPopupContextuel;
}

TMenuContextuel* TNvSkinListe::MenuContextuel() {
  // Asking for the context menu therefore also creates and installs the popup menu it fills.
  if (!FMenuContextuel) FMenuContextuel = std::make_unique<TMenuContextuel>(PopupContextuel());
  return FMenuContextuel.get();
}

QLabel* TNvSkinListe::ImageCurseurTri(int32_t ANumeroTri) const {
  const TCurseurTri<TNvSkinListe>* curseur = ANumeroTri == 1 || ANumeroTri == 2 ? FTri[ANumeroTri - 1] : nullptr;
  return curseur ? curseur->Image() : nullptr;
}

void TNvSkinListe::MenuTriClick(int32_t ANumeroTri) {
  GetCurseurTri(ANumeroTri);
  // The remembered column is handed over as if the cursor had been dropped on it, so click, menu
  // and drag share the same rules.
  FRegles.Deposer(ANumeroTri == 2 ? 2 : 1, FNomColonnePopupTri);
}

// ---------------------------------------------------------------------------------------------------
// Buttons

using TBouton = TNvAscenseurVListe::TBouton;

// The right panel holds the state of these buttons, and this class keeps no copy that could drift
// from it.
bool TNvSkinListe::AvecBoutonCle() const { return FPanelDroite->AvecBouton(TBouton::Cle); }
void TNvSkinListe::SetAvecBoutonCle(bool AValue) { FPanelDroite->SetAvecBouton(TBouton::Cle, AValue); }
bool TNvSkinListe::AvecBoutonCrayon() const { return FPanelDroite->AvecBouton(TBouton::Crayon); }
void TNvSkinListe::SetAvecBoutonCrayon(bool AValue) { FPanelDroite->SetAvecBouton(TBouton::Crayon, AValue); }
bool TNvSkinListe::AvecBoutonPoubelle() const { return FPanelDroite->AvecBouton(TBouton::Poubelle); }
void TNvSkinListe::SetAvecBoutonPoubelle(bool AValue) { FPanelDroite->SetAvecBouton(TBouton::Poubelle, AValue); }

bool TNvSkinListe::AvecBoutonDeploiement() const { return FPanelDroite->AvecBouton(TBouton::Deploiement); }
void TNvSkinListe::SetAvecBoutonDeploiement(bool AValue) { FPanelDroite->SetAvecBouton(TBouton::Deploiement, AValue); }
bool TNvSkinListe::AvecBoutonStat() const { return FPanelDroite->AvecBouton(TBouton::Stat); }
void TNvSkinListe::SetAvecBoutonStat(bool AValue) { FPanelDroite->SetAvecBouton(TBouton::Stat, AValue); }

namespace {

// These helpers accept a missing button: it counts as not pressed, has an empty hint, and ignores
// what is set on it.
bool BoutonEnfonce(const TNvFlatBoutonImage* ABouton) { return ABouton && ABouton->Down(); }
void Enfoncer(TNvFlatBoutonImage* ABouton, bool AValue) {
  if (ABouton) ABouton->SetDown(AValue);
}
std::string HintBouton(const TNvFlatBoutonImage* ABouton) { return ABouton ? ABouton->Hint() : std::string(); }
void DefinirHintBouton(TNvFlatBoutonImage* ABouton, const std::string& AValue) {
  if (ABouton) ABouton->SetHint(AValue);
}

}  // namespace

bool TNvSkinListe::EstDeployee() const { return BoutonEnfonce(FPanelDroite->Bouton(TBouton::Deploiement)); }
// The state lives in the button itself, so a value set before the button exists is lost. Switch
// the button on first.
void TNvSkinListe::SetEstDeployee(bool AValue) { Enfoncer(FPanelDroite->Bouton(TBouton::Deploiement), AValue); }
bool TNvSkinListe::EstStatistique() const { return BoutonEnfonce(FPanelDroite->Bouton(TBouton::Stat)); }
void TNvSkinListe::SetEstStatistique(bool AValue) { Enfoncer(FPanelDroite->Bouton(TBouton::Stat), AValue); }
std::string TNvSkinListe::HintBoutonCle() const { return HintBouton(FPanelDroite->Bouton(TBouton::Cle)); }
void TNvSkinListe::SetHintBoutonCle(const std::string& AValue) {
  DefinirHintBouton(FPanelDroite->Bouton(TBouton::Cle), AValue);
}
std::string TNvSkinListe::HintBoutonDeploiement() const {
  return HintBouton(FPanelDroite->Bouton(TBouton::Deploiement));
}
void TNvSkinListe::SetHintBoutonDeploiement(const std::string& AValue) {
  DefinirHintBouton(FPanelDroite->Bouton(TBouton::Deploiement), AValue);
}
std::string TNvSkinListe::HintBoutonStat() const { return HintBouton(FPanelDroite->Bouton(TBouton::Stat)); }
void TNvSkinListe::SetHintBoutonStat(const std::string& AValue) {
  DefinirHintBouton(FPanelDroite->Bouton(TBouton::Stat), AValue);
}

std::string TNvSkinListe::HintPourBoutonPoubelle() const {
  const TNvFlatBoutonImage* bouton = FPanelDroite->Bouton(TBouton::Poubelle);
  return bouton ? bouton->Hint() : std::string();
}

void TNvSkinListe::SetHintPourBoutonPoubelle(const std::string& AValue) {
  TNvFlatBoutonImage* bouton = FPanelDroite->Bouton(TBouton::Poubelle);
  if (!bouton) return;
  bouton->SetHint(AValue);
  // An empty text also turns the hint off, so no empty box appears over the button.
  bouton->SetShowHint(!AValue.empty());
}

bool TNvSkinListe::BoutonPoubelleEnabled() const {
  const TNvFlatBoutonImage* bouton = FPanelDroite->Bouton(TBouton::Poubelle);
  return bouton && bouton->isEnabled();
}

void TNvSkinListe::SetBoutonPoubelleEnabled(bool AValue) {
  TNvFlatBoutonImage* bouton = FPanelDroite->Bouton(TBouton::Poubelle);
  if (!bouton) return;
  bouton->setEnabled(AValue);
  // The panel's visibility is worked out again after each change of the enabled state.
  FPanelDroite->MettreAJourVisibilite();
}

int32_t TNvSkinListe::NombreNiveaux() const { return FPanelDroite->NombreNiveaux(); }
void TNvSkinListe::SetNombreNiveaux(int32_t AValue) { FPanelDroite->SetNombreNiveaux(AValue); }
int32_t TNvSkinListe::NiveauCourant() const { return FPanelDroite->NiveauCourant(); }
void TNvSkinListe::SetNiveauCourant(int32_t AValue) { FPanelDroite->SetNiveauCourant(AValue); }
bool TNvSkinListe::AvecBoutonSansCumul() const { return FPanelDroite->AvecBoutonSansCumul(); }
void TNvSkinListe::SetAvecBoutonSansCumul(bool AValue) { FPanelDroite->SetAvecBoutonSansCumul(AValue); }

// ---------------------------------------------------------------------------------------------------
// Hints, the bar's click, simulated clicks

void TNvSkinListe::EffacerHint() {
  // The inner list carries the tooltip, so the text is removed there as well as from the screen.
  // Otherwise Qt could show it again by itself.
  FZyVStringList->setToolTip(QString());
  QToolTip::hideText();
  // Columns and rows are numbered from 1, so 0 matches no cell and the next movement counts as
  // entering a new one.
  FDerniereColonneHint = 0;
  FDerniereLigneHint = 0;
}

void TNvSkinListe::MettreAJourHintCellule(QPoint APoint) {
  const TModeleListe& modele = FZyVStringList->Modele();
  const TListCoord cellule = FZyVStringList->MouseCoord(APoint.x(), APoint.y());
  const int32_t colonne = cellule.X + 1;
  // Both numbers start at 1. With one title row, grid cell (2,3) is column 3, data row 3, while
  // the title row gives 0 and clears the hint.
  const int32_t ligne = cellule.Y - modele.FixedRows() + 1;
  if (cellule.X < 0 || cellule.Y < 0 || colonne <= 0 || ligne <= 0) {
    EffacerHint();
    return;
  }
  // The form's handler is not asked again while the mouse stays in a cell whose hint is shown.
  // ForcerMAJZyVHint breaks through that once and is then reset.
  if (colonne == FDerniereColonneHint && ligne == FDerniereLigneHint && !ForcerMAJZyVHint) return;
  ForcerMAJZyVHint = false;
  std::string nomColonne;
  int32_t largeurSup = 0;
  if (SurAccederHint)
    FZyVStringList->setToolTip(QString::fromStdString(
        SurAccederHint(this, static_cast<uint32_t>(colonne), static_cast<uint32_t>(ligne), nomColonne, largeurSup)));
  // When the form authorises the hint it is shown without the width test.
  if (!(SurAutoriserHint && SurAutoriserHint(this, static_cast<uint32_t>(ligne), nomColonne))) {
    // Shown only when the text does not fit its column.
    const int32_t numero = FZyVStringList->GetNumeroColonneParNom(nomColonne);
    // A name that matches no column falls back to the width of the first column.
    const int32_t largeurColonne =
        numero > 0 ? FZyVStringList->GetLargeurColonne(static_cast<uint32_t>(numero)) : modele.ColWidths(0);
    // Four pixels of the column are kept back. In a column of 64, a text of 60 fits and shows
    // nothing, while one of 61 brings the hint up. Clearing also forgets the cell, so the next
    // movement inside it runs the test again.
    if (FZyVStringList->fontMetrics().horizontalAdvance(FZyVStringList->toolTip()) + largeurSup <= largeurColonne - 4) {
      EffacerHint();
      return;
    }
  }
  QToolTip::showText(FZyVStringList->viewport()->mapToGlobal(APoint), FZyVStringList->toolTip(), FZyVStringList);
  FDerniereColonneHint = colonne;
  FDerniereLigneHint = ligne;
}

bool TNvSkinListe::eventFilter(QObject* AObjet, QEvent* AEvenement) {
  // The filter returns false on every path, so the band still handles its own events. It acts on
  // release, not on press.
  if (AObjet != FPanelTri || AEvenement->type() != QEvent::MouseButtonRelease) return false;
  auto* souris = static_cast<QMouseEvent*>(AEvenement);
  if (souris->button() != Qt::LeftButton) return false;
  const std::vector<std::string> libelles = ClicBandeauTri(souris->position().toPoint().x());
  // Nothing is left to do after a single sort, or when there is no menu to show.
  if (libelles.empty() || !FPopupMenuTri) return false;
  // Two sorts: the menu of choices at the click, its items with the cursors' labels of now.
  RemplirMenuTri(libelles);
  const QPoint ecran = FPanelTri->mapToGlobal(souris->position().toPoint());
  FPopupMenuTri->Popup(ecran.x(), ecran.y());
  return false;
}

void TNvSkinListe::ColorerMenuTri(const TJeuxCouleurs& AJeu) {
  // The menu must exist already: AppliquerCouleurs tests it, and ConstruireMenuTri calls this
  // right after creating it.
  FPopupMenuTri->FColor = AJeu.CouleurMoyen1;
  FPopupMenuTri->FBarColor = AJeu.CouleurMoyen1;
  FPopupMenuTri->FSelectedColor = AJeu.CouleurFoncee;
  FPopupMenuTri->FSelectedBorderColor = AJeu.CouleurMoyen1;
}

void TNvSkinListe::RemplirMenuTri(const std::vector<std::string>& ALibelles) {
  // The old items are removed first, so filling at every click doesn't pile them up.
  FPopupMenuTri->clear();
  for (size_t i = 0; i < ALibelles.size(); ++i)
    FPopupMenuTri->addAction(QString::fromStdString(ALibelles[i]), this,
                             [this, tri = static_cast<int32_t>(i) + 1] { MenuTriClick(tri); });
}

void TNvSkinListe::ConstruireMenuTri() {
  if (!FPopupMenuTri) {
    // The menu is created the first time two sorts are in force. After that it is kept and
    // refilled even if the count drops.
    if (FRegles.NombreTris() < 2) return;
    FPopupMenuTri = new TNvSkinPopupMenu(this);
    FPopupMenuTri->FDegrade = false;
    FPopupMenuTri->FBarWidth = 10;
    // The skin may have been applied before this menu existed, so its colours are chosen here and
    // not left to AppliquerCouleurs.
    const TJeuxCouleurs* skin = SkinInitialized() ? JeuSkin() : nullptr;
    ColorerMenuTri(skin ? *skin : JeuxCouleursOlive());
  }
  std::vector<std::string> libelles;
  for (int32_t tri = 1; tri <= FRegles.NombreTris(); ++tri) libelles.push_back(GetLibelleTri(tri));
  RemplirMenuTri(LibellesMenuTri(libelles));
}

void TNvSkinListe::SimulerClicLigne(uint32_t ALigne) {
  const TModeleListe& modele = FZyVStringList->Modele();
  const int32_t row = static_cast<int32_t>(ALigne) + modele.FixedRows() - 1;
  const TListZyVDrawInfo info = FZyVStringList->DrawInfo();
  // A row that is scrolled away or partly hidden gets no click, because its centre might not be on
  // screen. Nothing is scrolled and no error is raised, so a caller who needs the click must bring
  // the row into view first.
  if (row >= modele.RowCount() || row < modele.TopRow() || row > info.LastFullVisibleRow ||
      modele.LeftCol() > info.LastFullVisibleCol)
    return;
  const TListRect rect = FZyVStringList->CellRect(modele.LeftCol(), row);
  const QPoint centre((rect.Left + rect.Right) / 2, (rect.Top + rect.Bottom) / 2);
  // Keys the user is really holding count too, so a simulated click during a Shift press is a
  // Shift click.
  const Qt::KeyboardModifiers touches = QApplication::keyboardModifiers() | FModificateursSimules;
  QWidget* cible = FZyVStringList->viewport();
  for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    // As in a real click, the release reports the left button as its cause but no button still
    // held.
    QMouseEvent evenement(type, centre, cible->mapToGlobal(centre), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, touches);
    // sendEvent delivers at once, so the list's handlers have finished on return, and an event on
    // the stack is enough.
    QApplication::sendEvent(cible, &evenement);
  }
}

void TNvSkinListe::SimulerClicLignes(const std::vector<uint32_t>& ALignes) {
  // Several rows are clicked with Control held, a single one plainly. The modifier is cleared
  // afterwards so that later calls to SimulerClicLigne are plain again.
  if (ALignes.size() > 1) FModificateursSimules = Qt::ControlModifier;
  for (const uint32_t ligne : ALignes) SimulerClicLigne(ligne);
  FModificateursSimules = Qt::NoModifier;
}

// ---------------------------------------------------------------------------------------------------
// Class functions

TNvSkinListe* TNvSkinListe::GetNvSkinListeFromZyvStringList(const QObject* AZyvStringList) {
  // varies: the drawing procedures of the forms hand any list that draws
  const auto* liste = dynamic_cast<const TZyVStringList*>(AZyvStringList);
  // A null object, another kind of list, or a string list used on its own all end here with null,
  // which the colour functions take as their cue for a fallback colour.
  if (!liste || !liste->EstNvSkinListe()) return nullptr;
  // varies: a string list marked as inner list may still sit in another parent
  return dynamic_cast<TNvSkinListe*>(liste->parentWidget());
}

TNvSkinListe* TNvSkinListe::GetNvSkinListeMere(QWidget* ATarget) {
  // The search begins with the target itself, so a skinned list is its own answer. A null target
  // gives null.
  for (QWidget* widget = ATarget; widget; widget = widget->parentWidget())
    // varies: any control of a form, up its parents
    if (auto* liste = dynamic_cast<TNvSkinListe*>(widget)) return liste;
  return nullptr;
}

const TJeuxCouleurs* TNvSkinListe::JeuSkin() const {
  const TNvbsSkinData* skin = const_cast<TNvCustomSkinnable&>(FNvSkinnable).GetNvSkinData();
  // Null means no skin data, and each caller picks its own fallback. The pointer refers to the
  // skin's data, so it is used at once and not kept.
  return skin ? &skin->SkinJeuxCouleurs() : nullptr;
}

TColor TNvSkinListe::GetCouleurSelonNiveau(const QObject* AZyvStringList, int32_t ANiveau, int32_t ANombreNiveau) {
  const TNvSkinListe* liste = GetNvSkinListeFromZyvStringList(AZyvStringList);
  if (!liste) return 0x00FFFFFF;
  // Passing -1 means the list's own number of levels.
  if (ANombreNiveau == -1) ANombreNiveau = liste->NombreNiveaux();
  // Before the skin the list shows the "Olive" colours of its construction.
  const TJeuxCouleurs olive = JeuxCouleursOlive();
  const TJeuxCouleurs& jeu = liste->JeuSkin() ? *liste->JeuSkin() : olive;
  // The colour depends on the distance from the deepest level. With 3 levels, level 3 gives
  // CouleurLight, level 2 CouleurClaire, level 1 CouleurMoyen2 and level 0 CouleurFoncee. Level 4,
  // one beyond the last, still gets CouleurLight, and distances outside -1 to 4 give white.
  switch (ANombreNiveau - ANiveau) {
    case -1:
    case 0: return jeu.CouleurLight;
    case 1: return jeu.CouleurClaire;
    case 2: return jeu.CouleurMoyen2;
    case 3: return jeu.CouleurFoncee;
    case 4: return jeu.CouleurSombre;
    default: return 0x00FFFFFF;
  }
}

namespace {

// The colour of a skinned list's cell: from the skin's set, grey without skin data, white elsewhere.
template <typename F>
TColor CouleurCellule(const QObject* AZyvStringList, F ASelonJeu, TColor ASansSkin = 0x00808080,
                      TColor AAutre = 0x00FFFFFF) {
  const TNvSkinListe* liste = TNvSkinListe::GetNvSkinListeFromZyvStringList(AZyvStringList);
  if (!liste) return AAutre;
  // The set is fetched before the skin test. Without a skin it is the fallback set of
  // GetJeuxCouleurs, and the lambda is not called.
  const TJeuxCouleurs jeu = TNvSkinListe::GetJeuxCouleurs(AZyvStringList);
  return const_cast<TNvSkinListe*>(liste)->NvSkinInformations().GetNvSkinData() ? ASelonJeu(jeu) : ASansSkin;
}

}  // namespace

TJeuxCouleurs TNvSkinListe::GetJeuxCouleurs(const QObject* AZyvStringList) {
  const TNvSkinListe* liste = GetNvSkinListeFromZyvStringList(AZyvStringList);
  // The fallback here is not the olive set used by GetCouleurSelonNiveau, so the two functions can
  // differ for a list without skin data.
  return liste && liste->JeuSkin() ? *liste->JeuSkin() : JeuxCouleursSouris();
}

TColor TNvSkinListe::GetCouleurNonEditable(const QObject* A) {
  // The constructor hands this to the inner list through SurCouleurNonEditable, so the list's own
  // columns and the forms' drawing code agree on the colour.
  return CouleurCellule(A, [](const TJeuxCouleurs& J) { return J.CouleurLegere; });
}
TColor TNvSkinListe::GetCouleurCelluleTotaleNote(const QObject* A, bool ATotalDeTotal) {
  // A total of totals takes a stronger shade than a plain total. GetCouleurFontTotaleNote must be
  // given the same flag, since it picks white text for the first and black for the second.
  return CouleurCellule(
      A, [ATotalDeTotal](const TJeuxCouleurs& J) { return ATotalDeTotal ? J.CouleurMoyen2 : J.CouleurLegere; });
}
TColor TNvSkinListe::GetCouleurFontTotaleNote(const QObject* A, bool ATotalDeTotal) {
  return CouleurCellule(
      A, [ATotalDeTotal](const TJeuxCouleurs&) -> TColor { return ATotalDeTotal ? 0x00FFFFFF : 0x00000000; });
}
TColor TNvSkinListe::GetCouleurCelluleTitre(const QObject* A) {
  // Title cells use the same two colours that AppliquerCouleurs gives the fixed cells and their
  // text, so cells drawn by a form match the list's own titles.
  return CouleurCellule(A, [](const TJeuxCouleurs& J) { return J.CouleurLight; });
}
TColor TNvSkinListe::GetCouleurFontTitre(const QObject* A) {
  return CouleurCellule(A, [](const TJeuxCouleurs& J) { return J.CouleurFoncee; });
}
TColor TNvSkinListe::GetCouleurCelluleTotale(const QObject* A) {
  return CouleurCellule(A, [](const TJeuxCouleurs& J) { return J.CouleurFoncee; });
}
TColor TNvSkinListe::GetCouleurFontTotale(const QObject* A) {
  return CouleurCellule(A, [](const TJeuxCouleurs&) -> TColor { return 0x00FFFFFF; });
}
TColor TNvSkinListe::GetCouleurRepetitionsCumul(const QObject* A) {
  // Both fallbacks are given here, so an object outside a skinned list gets grey, where the other
  // callers of CouleurCellule get white.
  return CouleurCellule(
      A, [](const TJeuxCouleurs& J) { return J.CouleurMoyen1; }, 0x00808080, 0x00808080);
}

}  // namespace nv
