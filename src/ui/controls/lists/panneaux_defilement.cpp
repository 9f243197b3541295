/*
 * Runs the scroll panels along the skinned list's right and bottom edges, with the bar, buttons
 * and counters each one holds. The bars count in pixels from 1, while the list scrolls by whole
 * rows or columns, so free functions convert between the two from the model's sizes. A user's step
 * goes through Defiler and a thumb drag through SuiviPouce to the list; the list's own changes
 * come back through MettreAJourPlage and SynchroniserPosition. FDragging keeps the two directions
 * apart, and the bar is frozen while a cell is being edited. Whatever shows, hides or resizes an
 * element must end in a new layout, since the bar takes the room left by the others.
 */
#include "ui/controls/lists/panneaux_defilement.h"

#include <algorithm>

#include <QPainter>
#include <QResizeEvent>

#include "app/cache_images.h"
#include "app/graphiques.h"
#include "ui/controls/dialogs/flat_bouton_image.h"
#include "ui/controls/entry/saisies.h"
#include "ui/controls/lists/gestes_liste.h"
#include "ui/controls/lists/nv_skin_liste.h"
#include "ui/controls/skinned/outils_couleurs_dessin.h"

namespace nv {

namespace {

// Full scale of the position Defiler hands to ModifyScrollBar, except for a single column, whose
// position stays in pixels.
constexpr int32_t EchelleDefilement = 32767;

// This helper and the next two pick the axis, so that each calculation below is written once for
// rows and columns.
int32_t Taille(const TModeleListe& AModele, bool AVertical, int32_t AIndex) {
  return AVertical ? AModele.RowHeights(AIndex) : AModele.ColWidths(AIndex);
}
int32_t Fixes(const TModeleListe& AModele, bool AVertical) {
  return AVertical ? AModele.FixedRows() : AModele.FixedCols();
}
int32_t Nombre(const TModeleListe& AModele, bool AVertical) {
  return AVertical ? AModele.RowCount() : AModele.ColCount();
}

// Indexed by rank: 0 to 4 are the level buttons, 5 is the button for level 0.
const char* const ImagesNiveaux[6] = {"CumulLight", "CumulClair",  "CumulMoyen",
                                      "CumulFonce", "CumulSombre", "CumulSans"};

}  // namespace

// The caller owns the result; both callers here hold it in a UniqueObjet.
TBitmap* ChargerBitmapListe(const std::string& ANom) {
  UniqueObjet<TGraphique> image(ChargerGraphiqueDepuisRessource(ClasseGraphique<TBitmap>(), ANom));
  auto* bitmap = Creer<TBitmap>();
  if (image) bitmap->Assign(*image);
  // A missing or empty image becomes a 2 by 2 bitmap, so callers get neither null nor an empty
  // bitmap.
  if (bitmap->Vide()) bitmap->SetTaille(2, 2);
  return bitmap;
}

// Max is the length of the scrolled rows or columns with the lines between them, and Page is what
// the fixed ones leave visible. With 10 rows of 20 pixels, 1 of them fixed, lines of 1 and a list
// 100 high, Max is 9 * 20 + 8 = 188 and Page is 100 - 21 = 79.
TPlageAscenseur CalculerPlageAscenseur(const TModeleListe& AModele, bool AVertical, int32_t ALigne,
                                       int32_t ATailleListe) {
  const int32_t fixes = Fixes(AModele, AVertical), nombre = Nombre(AModele, AVertical);
  int32_t max = 0;
  // No line is counted after the last row.
  for (int32_t i = fixes; i < nombre; ++i) max += Taille(AModele, AVertical, i) + (i < nombre - 1 ? ALigne : 0);
  // Max and Page stay at 1 or more, even for an empty list or one smaller than its fixed rows.
  max = std::max(max, 1);
  int32_t visible = ATailleListe;
  for (int32_t i = 0; i < fixes; ++i) visible -= Taille(AModele, AVertical, i) + ALigne;
  visible = std::max(visible, 0);
  TPlageAscenseur plage;
  plage.Max = max;
  plage.Page = std::max(std::min(visible, max), 1);
  // Enabled only when the contents are longer than the page: equal lengths leave nothing to
  // scroll.
  plage.Enabled = plage.Max - 1 >= plage.Page;
  return plage;
}

// Start of the first visible row, counted from 1. With rows of 20, lines of 1 and one fixed row,
// TopRow 3 gives 1 + 2 * 21 = 43.
int32_t PositionAscenseur(const TModeleListe& AModele, bool AVertical, int32_t ALigne) {
  const int32_t premier = AVertical ? AModele.TopRow() : AModele.LeftCol();
  int32_t position = 1;
  for (int32_t i = Fixes(AModele, AVertical); i < premier; ++i) position += Taille(AModele, AVertical, i) + ALigne;
  return position;
}

// Walks the rows, adding sizes until the running total reaches the position. With the same rows,
// position 30 passes 22 but not 43, and gives row 2. The result can equal the number of rows, so
// the caller must bound it.
int32_t LigneDepuisPosition(const TModeleListe& AModele, bool AVertical, int32_t ALigne, int32_t APosition,
                            int32_t AMax, int32_t APage) {
  int32_t r = Fixes(AModele, AVertical);
  int32_t s = 1;
  while (r < Nombre(AModele, AVertical)) {
    s += Taille(AModele, AVertical, r) + ALigne;
    if (APosition > s) {
      ++r;
      continue;
    }
    // The thumb at its end: one past the row whose bottom reaches the position.
    if (APosition == AMax - APage + 1) ++r;
    // For Max 188 and Page 79 the end is 110, which falls in row 6. Rows 6 to 9 need 83 pixels,
    // more than the page, so row 7 is returned and the last row can be seen whole.
    break;
  }
  return r;
}

bool DefilementPermis(int32_t AMax, int32_t APage, int32_t APosition, TScrollCode ACode) {
  // Contents that fit in the page refuse every code.
  if (AMax <= APage) return false;
  return ACode == TScrollCode::scLineUp || APosition + APage - 1 < AMax;
}

// ---------------------------------------------------------------------------------------------------
// The bar

TBarreAscenseurListe::TBarreAscenseurListe(QWidget* AParent) : TNvbsSkinScrollBar(AParent) {
  // A change of the user's own (drag, arrows, page) is undone while it is refused.
  connect(this, &QAbstractSlider::actionTriggered, this, [this](int) {
    // Qt emits actionTriggered after moving the slider position but before the value follows, so
    // putting the position back here cancels the change. This connection is made before the
    // panel's own and therefore runs first.
    if (!PositionAutorisee()) setSliderPosition(value());
  });
}

// Returns false only when the move is refused; a position already reached counts as success.
bool TBarreAscenseurListe::DefinirPosition(int32_t APosition) {
  if (!PositionAutorisee()) return false;
  if (APosition != value()) setValue(APosition);
  return true;
}

// ---------------------------------------------------------------------------------------------------
// The panels

TNvAscenseurListe::TNvAscenseurListe(QWidget* AParent, TNvSkinListe& AListe, Qt::Orientation AKind)
    : QWidget(AParent), FListeMere(AListe), FScrollBar(new TBarreAscenseurListe(this)), FKind(AKind) {
  FScrollBar->setOrientation(AKind);
  // Clicking the bar must not take the keyboard focus from the list.
  FScrollBar->setFocusPolicy(Qt::NoFocus);
  // While a cell is being edited, neither the user nor DefinirPosition may move the bar.
  FScrollBar->OnChangementPositionAutorise = [this](QObject*) { return !FListeMere.Liste().Gestes().EnEdition(); };
  connect(FScrollBar, &QAbstractSlider::actionTriggered, this, [this](int AAction) {
    if (!FScrollBar->PositionAutorisee()) return;
    switch (AAction) {
      case QAbstractSlider::SliderPageStepSub:
        // Cleared before the step in each case, because SynchroniserPosition does nothing while it
        // is set and the bar could not follow the list.
        FDragging = false;
        Defiler(TScrollCode::scPageUp);
        break;
      case QAbstractSlider::SliderPageStepAdd:
        FDragging = false;
        Defiler(TScrollCode::scPageDown);
        break;
      case QAbstractSlider::SliderSingleStepAdd:
        FDragging = false;
        Defiler(TScrollCode::scLineDown);
        break;
      case QAbstractSlider::SliderSingleStepSub:
        FDragging = false;
        Defiler(TScrollCode::scLineUp);
        break;
      // Thumb moves also arrive here as an action; they are handled through sliderMoved instead.
      default: break;
    }
  });
  connect(FScrollBar, &QAbstractSlider::sliderPressed, this, [this] { FDragging = true; });
  connect(FScrollBar, &QAbstractSlider::sliderReleased, this, [this] {
    // The flag must fall first, or the synchronisation would return at once. The thumb then goes
    // from where it was dropped to the start of the first visible row or column.
    FDragging = false;
    SynchroniserPosition();
  });
  connect(FScrollBar, &QAbstractSlider::sliderMoved, this, [this](int) { SuiviPouce(); });
}

void TNvAscenseurListe::SetColor(TColor AValue) {
  FColor = AValue;
  update();
}

void TNvAscenseurListe::paintEvent(QPaintEvent*) {
  QPainter peintre(this);
  peintre.fillRect(rect(), CouleurQt(FColor));
}

void TNvAscenseurListe::resizeEvent(QResizeEvent* AEvenement) {
  QWidget::resizeEvent(AEvenement);
  DisposerElements();
}

// A position outside 0 to the current count, such as -1, appends the button. The panel is its Qt
// parent and so deletes it, unless EnleverUnBouton does so earlier.
TNvFlatBoutonImage* TNvAscenseurListe::AjouterUnBouton(int32_t APosition) {
  auto* bouton = new TNvFlatBoutonImage(this);
  // Shown before the layout, since the vertical panel places only visible buttons.
  bouton->show();
  if (APosition >= 0 && APosition <= static_cast<int32_t>(FListeBoutonSup.size()))
    FListeBoutonSup.insert(FListeBoutonSup.begin() + APosition, bouton);
  else
    FListeBoutonSup.push_back(bouton);
  DisposerElements();
  return bouton;
}

void TNvAscenseurListe::EnleverUnBouton(TNvFlatBoutonImage* ABouton) {
  const auto trouve = std::find(FListeBoutonSup.begin(), FListeBoutonSup.end(), ABouton);
  // A button that was not added through AjouterUnBouton is left alone, not deleted.
  if (trouve == FListeBoutonSup.end()) return;
  // Taken out of the list before it is deleted, so that the layout never meets a dead pointer.
  FListeBoutonSup.erase(trouve);
  delete ABouton;
  DisposerElements();
}

void TNvAscenseurListe::Defiler(TScrollCode ACode) {
  const int32_t max = FScrollBar->maximum(), page = FScrollBar->pageStep();
  if (!DefilementPermis(max, page, FScrollBar->value(), ACode)) return;
  TZyVStringList& liste = FListeMere.Liste();
  const bool unique = !Vertical() && liste.Modele().ColCount() == 1;
  // A single column scrolls by pixels and passes the value as it is. Otherwise the value is
  // scaled: 50 with Max 188 and Page 79 gives 50 * 32767 / 109 = 15030. The product is made in 64
  // bits because a long list would overflow 32, and the result is capped because the value can go
  // beyond max - page.
  const int32_t position =
      unique ? FScrollBar->value()
             : std::min<int32_t>(EchelleDefilement, static_cast<int32_t>(int64_t{FScrollBar->value()} *
                                                                         EchelleDefilement / std::max(1, max - page)));
  liste.ModifyScrollBar(!Vertical(), ACode, position);
}

void TNvAscenseurListe::MettreAJourPlage() {
  // The top left cell is corrected first, before the sizes are read.
  FListeMere.CorrigerHautGauche();
  const TZyVStringList& liste = FListeMere.Liste();
  const TListZyVDrawInfo info = liste.DrawInfo();
  const int32_t ligne = Vertical() ? info.EffectiveVertLineWidth : info.EffectiveHorzLineWidth;
  const TPlageAscenseur plage = CalculerPlageAscenseur(
      liste.Modele(), Vertical(), ligne, Vertical() ? liste.viewport()->height() : liste.viewport()->width());
  // The changes below emit no signal, so they cannot be taken for a move by the user.
  const QSignalBlocker bloqueur(FScrollBar);
  // Read before setRange, which may itself change the value to fit the new bounds.
  const int32_t position = FScrollBar->value();
  FScrollBar->setRange(1, plage.Max);
  FScrollBar->setPageStep(plage.Page);
  // Set directly rather than through DefinirPosition, which would refuse during an edit and return
  // without setting anything.
  FScrollBar->setValue(std::clamp(position, 1, plage.Max));
  FScrollBar->setEnabled(plage.Enabled);
}

void TNvAscenseurListe::SynchroniserPosition() {
  const TZyVStringList& liste = FListeMere.Liste();
  // During a drag the thumb belongs to the pointer. With a single column the bar shows a pixel
  // offset, which reaches it through the list's OnColOffSetChange, not a sum of column widths.
  if (FDragging || (!Vertical() && liste.Modele().ColCount() == 1)) return;
  const TListZyVDrawInfo info = liste.DrawInfo();
  const int32_t ligne = Vertical() ? info.EffectiveVertLineWidth : info.EffectiveHorzLineWidth;
  const QSignalBlocker bloqueur(FScrollBar);
  FScrollBar->DefinirPosition(PositionAscenseur(liste.Modele(), Vertical(), ligne));
}

void TNvAscenseurListe::SuiviPouce() {
  if (!FDragging) return;
  TZyVStringList& liste = FListeMere.Liste();
  TModeleListe& modele = liste.Modele();
  if (!Vertical() && modele.ColCount() == 1) {
    // Lowered for the call only, because the OnColOffSetChange handler ignores offsets while the
    // bar is being dragged. It is raised again since the button is still held.
    FDragging = false;
    liste.ModifyScrollBar(true, TScrollCode::scTrack, FScrollBar->sliderPosition());
    FDragging = true;
    return;
  }
  const TListZyVDrawInfo info = liste.DrawInfo();
  const int32_t ligne = Vertical() ? info.EffectiveVertLineWidth : info.EffectiveHorzLineWidth;
  const int32_t r = LigneDepuisPosition(modele, Vertical(), ligne, FScrollBar->sliderPosition(), FScrollBar->maximum(),
                                        FScrollBar->pageStep());
  // Bounds the result of LigneDepuisPosition, which can be one past the last row.
  const int32_t dernier = Nombre(modele, Vertical()) - 1;
  if (Vertical())
    liste.DeplacerHautGauche(modele.LeftCol(), std::min(r, dernier));
  else
    liste.DeplacerHautGauche(std::min(r, dernier), modele.TopRow());
}

TNvAscenseurHListe::TNvAscenseurHListe(QWidget* AParent, TNvSkinListe& AListe)
    : TNvAscenseurListe(AParent, AListe, Qt::Horizontal),
      FLabelExtraction(new QLabel(this)),
      FLabelSelection(new QLabel(this)) {
  FScrollBar->setObjectName("hscrollbar");
  // Starting widths; TInfosLibelle changes them later.
  for (auto [label, largeur] : {std::pair{FLabelExtraction, 50}, {FLabelSelection, 20}}) {
    label->setAlignment(Qt::AlignCenter);
    label->setAutoFillBackground(true);
    label->resize(largeur, label->height());
  }
}

// Places from left to right the selection counter, the extraction counter, the added buttons, then
// the bar. With a height of 17 and counters of 20 and 50, x goes from 1 to 22, then 73, and the
// bar starts at 72.
void TNvAscenseurHListe::DisposerElements() {
  const int32_t a = height() - 2;
  int32_t x = 1;
  if (FLabelSelection->isVisibleTo(this)) {
    FLabelSelection->setGeometry(1, 1, FLabelSelection->width(), a);
    x = FLabelSelection->width() + 2;
  }
  if (FLabelExtraction->isVisibleTo(this)) {
    FLabelExtraction->setGeometry(x, 1, FLabelExtraction->width(), a);
    x += FLabelExtraction->width() + 1;
  }
  for (TNvFlatBoutonImage* bouton : FListeBoutonSup) {
    bouton->setGeometry(x, 1, a, a);
    x += bouton->width() + 1;
  }
  if (FScrollBar->isVisibleTo(this)) FScrollBar->setGeometry(x - 1, 0, width() - x, height() - 1);
}

void TNvAscenseurHListe::MettreAJourVisibilite() {
  // isVisibleTo tells whether a part would show if the panel did. isVisible would be false for
  // every part of a hidden panel, which could then never come back.
  setVisible(FScrollBar->isVisibleTo(this) || FLabelExtraction->isVisibleTo(this) ||
             FLabelSelection->isVisibleTo(this));
  DisposerElements();
  // The panel may have appeared or gone, so the list shares out its room again.
  FListeMere.PositionnerElements();
}

TNvAscenseurVListe::TNvAscenseurVListe(QWidget* AParent, TNvSkinListe& AListe)
    : TNvAscenseurListe(AParent, AListe, Qt::Vertical) {
  FScrollBar->setObjectName("vscrollbar");
}

TNvAscenseurVListe::~TNvAscenseurVListe() = default;

TNvFlatBoutonImage* TNvAscenseurVListe::CreerBouton(const std::string& AImage) {
  auto* bouton = new TNvFlatBoutonImage(this);
  UniqueObjet<TBitmap> image(ChargerBitmapListe(AImage));
  FListeMere.ChangeCouleurBitmap(*image);
  bouton->SetGraphic(image.get());
  bouton->SetShowHint(true);
  // Drops the entries whose button has been deleted, so that the list does not grow as buttons
  // come and go.
  std::erase_if(FImages, [](const auto& AImageBouton) { return !AImageBouton.first; });
  // The image name is kept so that RecolorerImages can load it again.
  FImages.emplace_back(bouton, AImage);
  return bouton;
}

void TNvAscenseurVListe::RecolorerImages() {
  for (const auto& [bouton, nom] : FImages) {
    if (!bouton) continue;
    // Loaded afresh each time: ChangeCouleurBitmap alters the bitmap it is given, so new colours
    // must start from the resource image.
    UniqueObjet<TBitmap> image(ChargerBitmapListe(nom));
    FListeMere.ChangeCouleurBitmap(*image);
    bouton->SetGraphic(image.get());
    bouton->update();
  }
}

// Gives the address of the field, not the button, so that SetAvecBouton can fill it or reset it to
// null.
TNvFlatBoutonImage** TNvAscenseurVListe::Champ(TBouton AKind) {
  switch (AKind) {
    case TBouton::Cle: return &FBoutonCle;
    case TBouton::Crayon: return &FBoutonCrayon;
    case TBouton::Poubelle: return &FBoutonPoubelle;
    case TBouton::Deploiement: return &FBoutonDeploiement;
    case TBouton::Stat: return &FBoutonStat;
  }
  return &FBoutonCle;
}

bool TNvAscenseurVListe::AvecBouton(TBouton AKind) const {
  const TNvFlatBoutonImage* bouton = Bouton(AKind);
  return bouton && bouton->isVisibleTo(this);
}

// Creates the button on first use and deletes it when it is no longer wanted. The click handlers
// look up the list's events at each click, so these may be assigned after the button is made.
void TNvAscenseurVListe::SetAvecBouton(TBouton AKind, bool AAvec) {
  TNvFlatBoutonImage*& bouton = *Champ(AKind);
  if (AAvec) {
    if (!bouton) {
      static const char* const images[] = {"ClefPourListe", "CrayonPourListe", "PoubellePourListe", "DeployerPourListe",
                                           "BtnListeVide"};
      // Indexed by the value of TBouton, so the names must stay in the order of its enumerators.
      bouton = CreerBouton(images[static_cast<int>(AKind)]);
      TNvSkinListe& liste = FListeMere;
      switch (AKind) {
        case TBouton::Cle:
          bouton->OnClick = [&liste](QObject*) {
            if (liste.OnBoutonCleClick) liste.OnBoutonCleClick(&liste);
          };
          break;
        case TBouton::Crayon:
          bouton->SetGroupIndex(1);
          bouton->OnClick = [&liste, bouton](QObject*) {
            // An entry in progress is validated, and that is all the click does.
            if (TerminerSaisieEnCours(false)) return;
            if (liste.OnBoutonCrayonClick) liste.OnBoutonCrayonClick(&liste);
            // Raised again once the event has been handled, so the pencil does not stay pressed.
            bouton->SetDown(false);
          };
          break;
        case TBouton::Poubelle:
          bouton->OnClick = [&liste](QObject*) {
            if (liste.OnBoutonPoubelleClick) liste.OnBoutonPoubelleClick(&liste);
          };
          break;
        case TBouton::Deploiement:
          bouton->SetGroupIndex(2);
          bouton->SetAllowAllUp(true);
          bouton->OnClick = [&liste](QObject*) {
            // Without a handler the click does nothing, and an entry in progress is not ended
            // either.
            if (!liste.OnBoutonDeploiementClick) return;
            // Unlike the pencil, this button ends the entry and then carries on with its own
            // event.
            TerminerSaisieEnCours(false);
            liste.OnBoutonDeploiementClick(&liste);
          };
          break;
        case TBouton::Stat:
          bouton->SetCaption("%");
          bouton->SetPolice(TFont{"arial", 9, {TFontStyle::fsBold}, clBlack});
          bouton->SetGroupIndex(3);
          bouton->SetAllowAllUp(true);
          bouton->OnClick = [&liste](QObject*) {
            if (liste.OnBoutonStatClick) liste.OnBoutonStatClick(&liste);
          };
          break;
      }
    }
    bouton->show();
  } else {
    delete bouton;
    // The layout and visibility tests read null as no button, and a later call can create it
    // again.
    bouton = nullptr;
  }
  MettreAJourVisibilite();
}

void TNvAscenseurVListe::CliquerNiveau(int32_t ATag) {
  // With 3 levels, ranks 0, 1 and 2 give levels 3, 2 and 1; rank 5 gives level 0. It is set before
  // the event, so the handler reads the new level.
  FNiveauCourant = ATag == 5 ? 0 : FNombreNiveaux - ATag;
  if (FListeMere.OnBoutonNiveauClick) FListeMere.OnBoutonNiveauClick(&FListeMere);
}

// Accepts 0 to 5 and rebuilds all the level buttons. The level 0 button survives a change of
// count, except when the count falls to 0.
void TNvAscenseurVListe::SetNombreNiveaux(int32_t AValue) {
  if (AValue < 0 || AValue > 5 || AValue == FNombreNiveaux) return;
  // Still runs on the old count, which is why FNombreNiveaux changes only afterwards.
  for (int32_t rang = 0; rang < FNombreNiveaux; ++rang) {
    delete FBoutonCumul[rang];
    FBoutonCumul[rang] = nullptr;
  }
  FNombreNiveaux = AValue;
  if (AValue == 0) {
    delete FBoutonCumul[5];
    FBoutonCumul[5] = nullptr;
    MettreAJourVisibilite();
  } else {
    for (int32_t rang = 0; rang < AValue; ++rang) {
      TNvFlatBoutonImage* bouton = CreerBouton(ImagesNiveaux[rang]);
      bouton->resize(15, 15);
      bouton->OnClick = [this, rang](QObject*) { CliquerNiveau(rang); };
      // Must be visible before ActualiserLibellesNiveaux, which skips hidden buttons.
      bouton->show();
      FBoutonCumul[rang] = bouton;
    }
    ActualiserLibellesNiveaux();
  }
  // Back to level 1, or to 0 when there are no levels.
  FNiveauCourant = AValue <= 1 ? AValue : 1;
}

void TNvAscenseurVListe::SetNiveauCourant(int32_t AValue) {
  if (AValue < 0 || AValue > FNombreNiveaux || AValue == FNiveauCourant) return;
  // Level 0 can be chosen only while its button is shown.
  if (AValue == 0 && !AvecBoutonSansCumul()) return;
  FNiveauCourant = AValue;
}

bool TNvAscenseurVListe::AvecBoutonSansCumul() const { return FBoutonCumul[5] && FBoutonCumul[5]->isVisibleTo(this); }

void TNvAscenseurVListe::SetAvecBoutonSansCumul(bool AValue) {
  if (AValue) {
    if (FNombreNiveaux <= 0) return;
    if (!FBoutonCumul[5]) {
      FBoutonCumul[5] = CreerBouton(ImagesNiveaux[5]);
      FBoutonCumul[5]->resize(15, 15);
      FBoutonCumul[5]->OnClick = [this](QObject*) { CliquerNiveau(5); };
    }
    FBoutonCumul[5]->show();
  } else if (FBoutonCumul[5]) {
    // Hidden, not deleted, so that it can be shown again without being rebuilt.
    FBoutonCumul[5]->hide();
  }
}

void TNvAscenseurVListe::ActualiserLibellesNiveaux() {
  for (int32_t rang = 0; rang < 5; ++rang) {
    TNvFlatBoutonImage* bouton = FBoutonCumul[rang];
    if (!bouton || !bouton->isVisibleTo(this)) continue;
    // The same count as in CliquerNiveau, so the caption is the level the click selects.
    bouton->SetCaption(std::to_string(FNombreNiveaux - rang));
    bouton->SetPolice(TFont{"arial", 8, {TFontStyle::fsBold}, clBlack});
    bouton->update();
  }
  if (FNombreNiveaux == 0) SetAvecBoutonSansCumul(false);
  MettreAJourVisibilite();
}

void TNvAscenseurVListe::DisposerElements() {
  const int32_t a = width() - 2;
  int32_t y = 1;
  // Places a button at y and moves y past it; returns false, leaving y alone, for an absent or
  // hidden one. With a width of 17, a button at 1 takes 15 pixels and, with a gap of 4, the next
  // starts at 20.
  const auto placer = [&](TNvFlatBoutonImage* ABouton, int32_t AEcart) {
    if (!ABouton || !ABouton->isVisibleTo(this)) return false;
    ABouton->setGeometry(1, y, a, a);
    y += ABouton->height() + AEcart;
    return true;
  };
  placer(FBoutonCle, 4);
  placer(FBoutonCrayon, 4);
  placer(FBoutonPoubelle, 4);
  placer(FBoutonDeploiement, 4);
  placer(FBoutonStat, 4);
  bool niveau = false;
  // From rank 5 down, so level 0 is on top, then level 1 and upwards. placer must stay on the left
  // of the ||, or the first button placed would keep the others from being placed.
  for (int32_t rang = 5; rang >= 0; --rang) niveau = placer(FBoutonCumul[rang], 1) || niveau;
  // Brings the gap of 1 after the last level button to the 4 used between the others.
  if (niveau) y += 3;
  for (TNvFlatBoutonImage* bouton : FListeBoutonSup) placer(bouton, 1);
  if (FScrollBar->isVisibleTo(this)) FScrollBar->setGeometry(0, y - 1, width() - 1, height() - y);
}

void TNvAscenseurVListe::MettreAJourVisibilite() {
  const auto visible = [this](const TNvFlatBoutonImage* ABouton) { return ABouton && ABouton->isVisibleTo(this); };
  setVisible(FScrollBar->isVisibleTo(this) || visible(FBoutonCle) || visible(FBoutonCrayon) ||
             visible(FBoutonPoubelle) || visible(FBoutonDeploiement) || visible(FBoutonStat) || FNombreNiveaux > 0);
  DisposerElements();
  FListeMere.PositionnerElements();
}

// ---------------------------------------------------------------------------------------------------
// The counters

void TInfosLibelle::SetCaption(const std::string& AValue) {
  FLabel.setText(QString::fromStdString(AValue));
  if (!FAutosize) return;
  // 10 pixels of margin: a text 23 wide gives a label of 33. The bottom panel is laid out again
  // because what follows the label moves with it.
  FLabel.resize(FLabel.fontMetrics().horizontalAdvance(FLabel.text()) + 10, FLabel.height());
  FListeMere.PanelBas().DisposerElements();
}

void TInfosLibelle::SetAutosize(bool AValue) {
  FAutosize = AValue;
  // Turning it off keeps the present width until SetWidth changes it.
  if (!AValue) return;
  FLabel.resize(FLabel.fontMetrics().horizontalAdvance(FLabel.text()), FLabel.height());
  FListeMere.PanelBas().DisposerElements();
}

void TInfosLibelle::SetWidth(int32_t AValue) {
  // The text decides the width while autosizing, so a width given then is ignored.
  if (FAutosize) return;
  FLabel.resize(AValue, FLabel.height());
  FListeMere.PanelBas().DisposerElements();
}

void TInfosLibelle::SetVisible(bool AValue) {
  FLabel.setVisible(AValue);
  // More than a layout is needed: the counter may be the only thing that keeps the bottom panel
  // shown.
  FListeMere.PanelBas().MettreAJourVisibilite();
}

}  // namespace nv
